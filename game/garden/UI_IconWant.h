// The want bubble over a harvest slot: an item icon, or a radial timer with its time text, that can be tapped.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/ResourceManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Harvest_Slot;

class UI_IconWant : public engine::Cloneable<UI_IconWant> {
 public:
  using DelegateFunc = std::function<void()>;

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The icon form: the timer form, then the item icon in place of the time text.
  void Initialize(const std::string& _strIconName, float _fFullTime, float _fLastTime, ResourceManager::ATLAS _eAtlas,
                  bool _isTimerActive);
  // The timer form: back home, the time text and (while active) the radial timer.
  void Initialize(float _fFullTime, float _fLastTime, bool _isTimerActive);
  // The timer form at the resting place of the slot.
  void Rest_Set(float _fFullTime, float _fLastTime, bool _isTimerActive);
  void Rest_Restore();
  void isTimerOn(bool on);
  // The fill and the time-left text from the two times; nothing with a full time of 0.
  void Set_TimerImage();
  // Time left as minutes and seconds, "5:01" (rounded up to the next second); digits read alike in
  // every language.
  static std::string TimerText(float seconds);
  void Set_HarvestSlot(Harvest_Slot* slot) { m_harvestSlot = slot; }
  void Set_ClickEffect(DelegateFunc func) { m_funcClick = std::move(func); }
  void OnClick();
  void Refresh(float lastTime) { m_fLastTime = lastTime; }

  DelegateFunc m_funcClick;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textTime;
  engine::Ref<engine::Image> m_imgTimer;
  float m_fFullTime = 0.0f;
  float m_fLastTime = 0.0f;
  bool m_isTimerActive = false;
  engine::Vector3 m_vOriginPos{};
  engine::Ref<engine::GameObject> AddIconPos;
  engine::Ref<engine::GameObject> OriginPos;
  bool m_isInit = false;
  engine::Ref<Harvest_Slot> m_harvestSlot;

 private:
  void EnsureStarted();
};

}  // namespace game
