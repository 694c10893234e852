// One day of a check-in calendar: the day's reward, its stamp (collected, missed), the collect button
// on a checked day and the make-up button on a missed one.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DailyCheckEvent;
class Item_UI;

class Popup_DailyCheckSlot : public engine::Component {
 public:
  // What a make-up costs, and what the player must hold before it is offered.
  static constexpr int kMakeUpPrice = 3;
  static constexpr int kMakeUpNeeds = 4;
  // The type of a day's count under its picture; a long one ("100.00") is set smaller to fit the card.
  static constexpr int kCountSize = 22;

  // A cell under parent: background, shadow, day label, item, stamp and its three buttons.
  static Popup_DailyCheckSlot* Layout(engine::GameObject* parent, const std::string& name);

  void Init_CheckSlot(DailyCheckEvent* event, int day, int itemCode, int count, int labelOffset);
  void Init_CheckSlot_Accumulate(DailyCheckEvent* event, int day, int itemCode, int count) { Init_CheckSlot(event, day, itemCode, count, 0); }
  void Set_Stamp(bool past, bool checked, bool notReceived);
  void Reset_CheckSlot();
  void OnClick_Get();
  void OnClick_Reset();
  void OnClick_Check();
  void Check();
  void OnClick();
  int Day() const { return m_date; }
  // The item's picture with its count written under it ("Dollar" in hundredths as "{0:N2}").
  static void ShowItem(Item_UI* item, engine::Text* countText, int itemCode, int count);
  // A cell's count label, width wide, its foot y over the cell's; a light edge keeps it read over the picture.
  static engine::Text* CountLabel(engine::GameObject* cell, float width, float y);

  engine::Ref<DailyCheckEvent> m_dailyCheckEvent;
  engine::Ref<engine::Text> m_dateText, m_countText;
  int m_date = 0;
  engine::Ref<Item_UI> m_item;
  int m_itemCode = 0;
  int m_itemCount = 0;
  engine::Ref<engine::Image> m_stamp;
  engine::Ref<engine::GameObject> m_today;
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Image> m_shadow;
  engine::SpritePtr m_stamp_fail, m_stamp_check;
  engine::Ref<engine::GameObject> m_resetButton, m_resetGet, m_getButton;

 private:
  void RefreshParent();
};

}  // namespace game
