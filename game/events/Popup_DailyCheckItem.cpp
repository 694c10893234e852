/*
 * Draws one streak reward: Layout creates the parts, Init_CheckItem fills them and Reset_CheckSlot
 * shows or hides the stamp. It saves nothing and does not work out what is due; the popup passes
 * that in. Picture and count go through Popup_DailyCheckSlot's helpers, so both kinds of cell
 * write them alike.
 */
#include "engine/resources/Resources.h"
#include "game/events/Popup_DailyCheckItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/events/EventLayout.h"
#include "game/events/Popup_DailyCheckSlot.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::UiBuilder;

Popup_DailyCheckItem* Popup_DailyCheckItem::Layout(engine::GameObject* parent, const std::string& name) {
  // A drawn card, tinted the day's colour.
  engine::Image* bg = UiBuilder::CreateImage(parent, name, engine::Resources::GetSprite("UI", "panel_card"), {140.0f, 150.0f});
  bg->type = engine::Image::Type::Sliced;
  bg->color = Constant::Convert_HexToColor("FFF0E7");
  engine::GameObject* go = bg->gameObject();
  auto* cell = go->AddComponent<Popup_DailyCheckItem>();
  cell->m_dateText = EventLayout::Label(go, "Date", 24, {130.0f, 30.0f}, {0.5f, 1.0f}, {0.0f, -16.0f});
  cell->m_item = Item_UI::Layout(go, "Item", {128.0f, 128.0f});
  UiBuilder::Place(UiBuilder::RectOf(cell->m_item.get()), {0.5f, 0.5f}, {0.0f, 4.0f});
  // Halves the 128-unit picture to 64, leaving room on the card for the day above and the count
  // below.
  cell->m_item->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
  cell->m_countText = Popup_DailyCheckSlot::CountLabel(go, 120.0f, 20.0f);
  cell->m_stamp = UiBuilder::CreateImage(go, "Stamp", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "dailycheck_stamp_check"),
                                         {84.0f, 84.0f});
  // The stamp sits on the same spot as the picture, so it is kept from catching taps.
  cell->m_stamp->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(cell->m_stamp.get()), {0.5f, 0.5f}, {0.0f, 4.0f});
  return cell;
}

void Popup_DailyCheckItem::Init_CheckItem(int days, int itemCode, int count, bool canReceive) {
  m_date = days;
  m_itemCode = itemCode;
  m_itemCount = count;
  Popup_DailyCheckSlot::ShowItem(m_item.get(), m_countText.get(), itemCode, count);
  // The streak it needs, as "3" over the cell.
  if (m_dateText) m_dateText->text = std::to_string(days);
  Reset_CheckSlot(canReceive);
}

void Popup_DailyCheckItem::Reset_CheckSlot(bool canReceive) {
  // The stamp means taken, hence the negation. A reward not reached yet arrives as true and stays
  // unstamped.
  if (m_stamp) m_stamp->gameObject()->SetActive(!canReceive);
}

}  // namespace game
