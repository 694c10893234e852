/*
 * Builds an item card and fills it for one of two places: the list of items put into the bowl
 * (isInput true) or the inventory. Build lays out an empty card, and Init_Item then binds an item,
 * its gauge amount and the click handler. A click on an inventory card offers its item to
 * UI_Yarnbowl; a click on a list card takes the item out and lowers the gauge. m_isScroll selects
 * the path, both for clicks and for the two refresh methods.
 */
#include "game/events/Item_UI_Yarnbowl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/events/SetCount_EventTrigger_Yarnbowl.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/events/UI_Yarnbowl_Scroll.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

// The card comes back without an item or a click handler, so Init_Item has to run before it is of
// use.
Item_UI_Yarnbowl* Item_UI_Yarnbowl::Build(GameObject* parent, const std::string& name) {
  engine::Image* card = UiBuilder::CreateImage(parent, name, engine::Color{1.0f, 0.97f, 0.92f, 1.0f}, {190.0f, 250.0f});
  FramePicture::Dress(card, "panel_card", card->color);
  GameObject* go = card->gameObject();
  auto* entry = go->AddComponent<Item_UI_Yarnbowl>();
  entry->m_itemUI = Item_UI::Layout(go, "Item", {150.0f, 150.0f});
  engine::RectTransform* item = UiBuilder::RectOf(entry->m_itemUI.get());
  UiBuilder::Place(item, {0.5f, 1.0f}, {0.0f, -88.0f});
  // Centred on its spot, so a tall picture grows evenly up and down.
  item->setPivot({0.5f, 0.5f});
  // The count stays readable over a picture taller than the slot.
  if (entry->m_itemUI->m_textCount) entry->m_itemUI->m_textCount->transform()->SetAsLastSibling();
  // Some pictures come at their own size: the slot is scaled to keep them on the card, above the name.
  entry->m_itemUI->transform()->setLocalScale({0.55f, 0.55f, 1.0f});
  // The card takes the touches: the slot inside only shows the item.
  for (engine::Graphic* g : entry->m_itemUI->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  // Two lines for a long name, between the picture and the amount.
  entry->m_nameText = UiBuilder::CreateText(go, "Name", "", kNameSize, engine::TextAnchor::MiddleCenter, {180.0f, 50.0f});
  entry->m_nameText->raycastTarget = false;
  entry->m_nameText->lineSpacing = 0.9f;
  UiBuilder::Place(UiBuilder::RectOf(entry->m_nameText.get()), {0.5f, 0.0f}, {0.0f, 64.0f});
  entry->m_gaugeAmount = UiBuilder::CreateText(go, "Amount", "", 26, engine::TextAnchor::MiddleCenter, {180.0f, 36.0f});
  entry->m_gaugeAmount->raycastTarget = false;
  entry->m_gaugeAmount->color = engine::Color{0.8f, 0.36f, 0.5f, 1.0f};
  UiBuilder::Place(UiBuilder::RectOf(entry->m_gaugeAmount.get()), {0.5f, 0.0f}, {0.0f, 22.0f});
  entry->m_specialIcon = UiBuilder::CreateImage(go, "Special", engine::Color::white(), {48.0f, 48.0f});
  entry->m_specialIcon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(entry->m_specialIcon.get()), {0.0f, 1.0f}, {30.0f, -30.0f});
  // Hidden until Display_Special finds an icon for the item.
  entry->m_specialIcon->gameObject()->SetActive(false);
  entry->m_trigger = go->AddComponent<SetCount_EventTrigger_Yarnbowl>();
  return entry;
}

// Points a cloned card at its own widgets. The bowl screen and the list are not parts of the card,
// so Init_Item looks them up among its parents.
void Item_UI_Yarnbowl::RemapReferences(const engine::CloneMap& map) {
  m_itemUI = map.Map(m_itemUI.get());
  m_nameText = map.Map(m_nameText.get());
  m_gaugeAmount = map.Map(m_gaugeAmount.get());
  m_trigger = map.Map(m_trigger.get());
  m_specialIcon = map.Map(m_specialIcon.get());
}

void Item_UI_Yarnbowl::Init_Item(engine::ScrollRect* scroll, int itemCode, int fillValue, int count, bool isInput) {
  m_itemCode = itemCode;
  // Set before the refresh calls below: Refresh returns at once unless it is true, and
  // Refresh_Inven unless it is false.
  m_isScroll = isInput;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (m_itemUI) m_itemUI->Init_Item_Count(itemCode, count);
  if (!m_yarnbowl) m_yarnbowl = GetComponentInParent<UI_Yarnbowl>(true);
  // Items of category "tea_mat" are placed 30 units higher. The others are given a zero offset, so
  // a card used again does not keep the lift.
  if (m_yarnbowl && m_itemUI) m_itemUI->Set_Pos(info && info->m_strCategory == "tea_mat" ? engine::Vector3{0.0f, 30.0f, 0.0f} : engine::Vector3{});
  if (isInput) {
    Refresh(count);
    m_scroll = GetComponentInParent<UI_Yarnbowl_Scroll>(true);
  } else {
    Refresh_Inven(count);
  }
  if (m_nameText) {
    // Starts again from the full size, or a card that once held a long name would keep its small
    // text for a short one.
    m_nameText->text = info ? info->m_strKorName : "";
    // A long name (Japanese ones run longest) shrinks until it fits its two lines.
    m_nameText->fontSize = kNameSize;
    // The loop also stops at kNameMinSize, so an extremely long name may still be taller than its
    // box.
    const float height = UiBuilder::RectOf(m_nameText.get())->sizeDelta().y;
    while (m_nameText->fontSize > kNameMinSize && m_nameText->preferredHeight() > height) --m_nameText->fontSize;
  }
  // Kept for the click: a list card that shows "+5" takes 5 off the gauge when it is removed.
  m_amount = fillValue;
  if (m_gaugeAmount) m_gaugeAmount->text = "+" + std::to_string(fillValue);
  if (m_trigger) {
    // The handler holds a Ref and tests it before the call, instead of relying on a bare this
    // pointer.
    engine::Ref<Item_UI_Yarnbowl> self(this);
    m_trigger->Init_EventTrigger(scroll, [self] {
      if (self) self->OnClick_Item();
    });
  }
  Display_Special();
}

void Item_UI_Yarnbowl::Display_Special() {
  if (!m_specialIcon) return;
  // Hidden first, so that leaving early, for an unknown item or a note with no icon, does not show
  // the previous item's mark.
  m_specialIcon->gameObject()->SetActive(false);
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  if (!info) return;
  std::string icon;
  // "SP_" counts anywhere in the note and is tested first, so "SP_Halloween" gets the star. The
  // other notes must match in full.
  if (info->m_strNote.find("SP_") != std::string::npos) icon = "icon_star";
  else if (info->m_strNote == "Yarnbowl") icon = "icon_yarnbowl";
  else if (info->m_strNote == "Halloween") icon = "icon_halloweencandy";
  else if (info->m_strNote == "25_summer") icon = "icon_volleyball";
  if (icon.empty()) return;
  m_specialIcon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, icon);
  m_specialIcon->gameObject()->SetActive(true);
}

void Item_UI_Yarnbowl::Refresh(int count) {
  if (!m_isScroll || !m_itemUI || !m_itemUI->m_textCount) return;
  // In the list a single item shows no number: a count of 3 shows "3", a count of 1 hides the
  // text.
  m_itemUI->m_textCount->gameObject()->SetActive(count != 1);
  m_itemUI->m_textCount->text = std::to_string(count);
}

void Item_UI_Yarnbowl::Refresh_Inven(int count) {
  if (m_isScroll || !m_itemUI || !m_itemUI->m_textCount) return;
  // The inventory shows its number even at 1 or 0, and turns the text back on if it was hidden.
  m_itemUI->m_textCount->gameObject()->SetActive(true);
  m_itemUI->m_textCount->text = std::to_string(count);
}

void Item_UI_Yarnbowl::OnClick_Item() {
  if (!m_yarnbowl) m_yarnbowl = GetComponentInParent<UI_Yarnbowl>(true);
  if (!m_yarnbowl) return;
  if (m_isScroll) {
    // Without a list the item is not removed, but the gauge still goes down by the card's amount.
    if (m_scroll) m_scroll->Remove_Item(m_itemCode);
    m_yarnbowl->Change_GaugeValue(-m_amount);
    return;
  }
  // The effect plays only if the bowl screen accepts the item. The gauge is not touched here,
  // unlike on removal.
  if (m_yarnbowl->Add_Item_Scroll(m_itemCode)) m_yarnbowl->Start_Effect_Remain();
}

}  // namespace game
