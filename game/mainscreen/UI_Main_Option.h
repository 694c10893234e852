// The option button of the main screen and the two volume sliders that both option windows (the
// game's and the demo's) carry: a slider's value is the volume times 100, saved as it moves.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class UI_Main_Option : public engine::Component {
 public:
  // Shows m_optionGameObject, except while the hall is being decorated.
  void OnClick();
  // A slider moved: its number, the sound manager's volume (saved) and the number's colour.
  void OnValueChange_SFX();
  void OnValueChange_BGM();
  // The windows' first showing: the sliders take the sound manager's volumes times 100, their maxima
  // and their numbers, effects before music each step.
  void Init_Sliders();
  // Grey for a silenced volume, gold for any other.
  static engine::Color VolumeColor(float value);
  // Opens the address of the setting (the maker's pages); a setting not given is logged.
  static void Open_Link(const std::string& setting);

  engine::Ref<engine::GameObject> m_optionGameObject;
  float m_fSFXSound_Max = 100.0f;
  float m_fBGMSound_Max = 100.0f;
  engine::Ref<engine::Text> m_SFXSoundText;
  engine::Ref<engine::Text> m_BGMSoundText;
  engine::Ref<engine::Slider> m_SFXSlider;
  engine::Ref<engine::Slider> m_BGMSlider;
  float m_fSFXSoundValue = 0.0f;
  float m_fBGMSoundValue = 0.0f;
};

}  // namespace game
