// The anniversary reward button of the ten-day check-in: the decoration's picture (a hint while
// locked) and its take button.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class Popup_DailyCheck_ResetEvent;

class Popup_DailyCheck_TotalGetPack : public engine::Component {
 public:
  static constexpr const char* m_packVariableName = "deco_4thanniversary";

  static Popup_DailyCheck_TotalGetPack* Layout(engine::GameObject* parent, Popup_DailyCheck_ResetEvent* popup, int hint);

  void Refresh_Index();
  void Set_Button();
  void Set_Button(bool canTake);
  void OnClick_ImageButton();
  int Get_CurrentIndex() const { return m_currentPageIndex; }
  // The player owns no anniversary decoration yet.
  bool Chcek_Get_Reward() const;
  void OnClick_ReciveDailyPack();

  engine::Ref<Popup_DailyCheck_ResetEvent> m_resetEvent;
  int m_currentPageIndex = 1;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Button> m_imageButton, m_button;
  engine::Ref<engine::Image> m_buttonImage, m_baseImage;
  bool m_buttonAnim = false;
  bool m_findButton = false;
};

}  // namespace game
