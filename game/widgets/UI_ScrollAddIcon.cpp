/*
 * Gives a picker a slot that leads to the shop. One of the two Init calls stores the owner and the
 * shop page: with a SelectScroll_Parent a tap takes the base class's click path, and that picker's
 * Click_SelectItem calls GoToShop; with a SelectScroll the slot only asks to be centred.
 */
#include "game/widgets/UI_ScrollAddIcon.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Pictures.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/IShopAccess.h"
#include "game/widgets/ITutorialState.h"
#include "game/widgets/SelectScroll.h"
#include "game/widgets/SelectScroll_Parent.h"

namespace game {

UI_ScrollAddIcon* UI_ScrollAddIcon::Layout(engine::GameObject* parent, const std::string& name) {
  auto* slot = Item_UI::LayoutAs<UI_ScrollAddIcon>(parent, name, {200.0f, 200.0f}, false, false);
  // The drawn add mark stands where a listed item's picture would; the bare "+" only when it is missing,
  // as the picture's place would otherwise show a plain white box.
  engine::Transform* place = slot->transform()->Find("Sprite");
  // Without a "Sprite" child picture stays null, and the slot falls back to the "+" even if the
  // mark exists.
  engine::Image* picture = place ? place->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (engine::SpritePtr mark = Pictures::Find("Icon", "icon_add"); mark && picture) {
    picture->sprite = std::move(mark);
    picture->preserveAspect = true;
    return slot;
  }
  if (picture) picture->color = engine::Color::clear();
  engine::Text* plus = engine::UiBuilder::CreateText(slot->gameObject(), "Plus", "+", 96);
  // Keeps the label from catching taps meant for the slot beneath it.
  plus->raycastTarget = false;
  return slot;
}

void UI_ScrollAddIcon::Init(SelectScroll_Parent* picker, ItemManager::SHOP_TYPE type, const std::string& category,
                            const std::string& subCategory) {
  m_selectScroll2 = picker;
  m_type = type;
  m_category = category;
  m_subCategory = subCategory;
}

void UI_ScrollAddIcon::Init(SelectScroll* scroll, ItemManager::SHOP_TYPE type, const std::string& category,
                            const std::string& subCategory) {
  m_selectScroll = scroll;
  m_type = type;
  m_category = category;
  m_subCategory = subCategory;
}

void UI_ScrollAddIcon::GoToShop() {
  // Click_SelectItem still closes the picker when this returns early.
  if (ITutorialState::Running()) return;
  IShopAccess::Get().Open_Shop(m_type, m_category, m_subCategory);
}

void UI_ScrollAddIcon::OnClick() {
  // Leaves before the tutorial test below, since GoToShop makes that test itself on this path.
  if (m_selectScroll2) {
    Item_SelectScroll::OnClick();
    return;
  }
  if (ITutorialState::Running()) return;
  if (m_selectScroll) m_selectScroll->ChangeCenter(gameObject());
}

void UI_ScrollAddIcon::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  // Centres on the press already, without OnClick's tutorial test.
  if (m_selectScroll) m_selectScroll->ChangeCenter(gameObject());
}

// Set_ItemSelected writes this to the picker's label when the add slot is selected, as it does an
// item's name.
std::string UI_ScrollAddIcon::Get_Name() { return PopupManager::instance()->GetOutputContext("system_0407"); }

}  // namespace game
