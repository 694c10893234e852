/*
 * Builds and runs one cell of the accessory list, which is either an owned accessory or the add
 * cell. m_isAdd decides between the two: Enable_AddIcon and Enable_Item switch it together with
 * the visible parts, and the tap handler and Code read it. A tap goes to the UI_DollAcc screen
 * found among the cell's parents, which is looked up on first use and then kept. The accessory's
 * data comes from the Item_UI base, so it has to be set before the name or event icon is drawn.
 */
#include "game/doll/UI_DollAcc_Item.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_DollAcc.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;

UI_DollAcc_Item* UI_DollAcc_Item::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  auto* cell = Item_UI::LayoutAs<UI_DollAcc_Item>(parent, name, size, true, false);
  GameObject* go = cell->gameObject();
  // Raycasts are off on each part added here so that taps fall through to the cell. The frame is
  // 12 larger than the cell both ways, so a cell 100 wide gets a frame of 112, a rim of 6 on
  // either side, and as first sibling it draws behind the picture.
  engine::Image* frame = UiBuilder::CreateImage(go, "Select", Color{0.93f, 0.55f, 0.45f, 0.55f}, {size.x + 12.0f, size.y + 12.0f});
  frame->raycastTarget = false;
  frame->transform()->SetAsFirstSibling();
  cell->m_select = frame->gameObject();
  engine::Text* plus = UiBuilder::CreateText(go, "AddIcon", "+", 90, engine::TextAnchor::MiddleCenter, size);
  plus->color = Color{0.55f, 0.42f, 0.33f, 1.0f};
  plus->raycastTarget = false;
  cell->m_addIcon = plus->gameObject();
  engine::Image* special = UiBuilder::CreateImage(go, "Special", Color::white(), {40.0f, 40.0f});
  special->raycastTarget = false;
  special->transform()->setLocalPosition({-55.0f, 5.0f, 0.0f});
  cell->m_specialIcon = special;
  // Two lines for the name: the longer Japanese names wrap instead of running out of the cell.
  engine::Text* label = UiBuilder::CreateText(go, "Name", "", 21, engine::TextAnchor::MiddleCenter, {size.x + 6.0f, 52.0f});
  label->color = Color{0.33f, 0.22f, 0.15f, 1.0f};
  label->raycastTarget = false;
  label->lineSpacing = 0.95f;
  UiBuilder::Place(UiBuilder::RectOf(label), {0.5f, 1.0f}, {0.0f, -28.0f});
  if (cell->m_sprite) cell->m_sprite->transform()->setLocalPosition({0.0f, -32.0f, 0.0f});
  cell->m_name = label;
  engine::Image* mark = UiBuilder::CreateImage(go, "New", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {24.0f, 24.0f});
  mark->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mark), {1.0f, 1.0f}, {4.0f, 4.0f});
  cell->m_newIcon = mark->gameObject();
  cell->m_newIcon->SetActive(false);
  // m_itemUI is the picture's own object, so Enable_AddIcon can hide it while the cell stays
  // active.
  if (cell->m_sprite) cell->m_itemUI = cell->m_sprite->gameObject();
  return cell;
}

UI_DollAcc_Item::UI_DollAcc_Item(const UI_DollAcc_Item& o)
    : engine::Cloneable<UI_DollAcc_Item, Item_UI>(o),
      m_uiDollAcc(o.m_uiDollAcc),
      m_itemUI(o.m_itemUI),
      m_addIcon(o.m_addIcon),
      m_select(o.m_select),
      m_specialIcon(o.m_specialIcon),
      m_newIcon(o.m_newIcon),
      m_name(o.m_name),
      m_isAdd(o.m_isAdd) {}

void UI_DollAcc_Item::RemapReferences(const engine::CloneMap& map) {
  // The picture and count belong to the base class, which has to remap them itself.
  Item_UI::RemapReferences(map);
  m_itemUI = map.Map(m_itemUI.get());
  m_addIcon = map.Map(m_addIcon.get());
  m_select = map.Map(m_select.get());
  m_specialIcon = map.Map(m_specialIcon.get());
  m_newIcon = map.Map(m_newIcon.get());
  m_name = map.Map(m_name.get());
}

void UI_DollAcc_Item::OnClick() {
  if (!m_uiDollAcc) m_uiDollAcc = GetComponentInParent<UI_DollAcc>(true);
  if (m_isAdd) {
    // During a tutorial the add cell does nothing; the return below still applies, so it never
    // falls into the accessory path.
    if (m_uiDollAcc && !UIManager::instance()->IsTutorialActive()) m_uiDollAcc->OnClick_GotoDecoShop();
    return;
  }
  OnClick_Item();
}

void UI_DollAcc_Item::OnClick_Item() {
  if (!m_uiDollAcc) m_uiDollAcc = GetComponentInParent<UI_DollAcc>(true);
  ItemManager::ItemInfo* item = ITEM_INFO();
  // A cell with no item stops here, before the screen or the new marks are touched.
  if (!m_uiDollAcc || !item) return;
  m_uiDollAcc->Set_Acc(*item);
  Set_NewIcon(false);
  UIManager::instance()->Remove_GetStoreItemList(item->m_iItemCode);
  m_uiDollAcc->TurnOff_New(item->m_iItemCode);
}

void UI_DollAcc_Item::Set_Select(bool selected) {
  if (m_sprite) m_sprite->color = selected ? Constant::g_colLightGrey : Color::white();
  if (m_select) m_select->SetActive(selected);
}

void UI_DollAcc_Item::Set_NewIcon(bool on) {
  if (m_newIcon) m_newIcon->SetActive(on);
}

void UI_DollAcc_Item::Display_Special() {
  if (!m_specialIcon) return;
  // Hidden first, since a reused cell may still show its previous accessory's icon, and both early
  // returns below leave it hidden.
  m_specialIcon->gameObject()->SetActive(false);
  const ItemManager::ItemInfo* item = ITEM_INFO();
  if (!item) return;
  const std::string& note = item->m_strNote;
  std::string icon;
  // This tests for a substring while the others need the whole note: SP_01 gives the star,
  // Halloween the candy, and Halloween_2 no icon.
  if (TextUtil::Contains(note, "SP_")) icon = "icon_star";
  else if (note == "Yarnbowl") icon = "icon_yarnbowl";
  else if (note == "Halloween") icon = "icon_halloweencandy";
  else if (note == "25_summer") icon = "icon_volleyball";
  if (icon.empty()) return;
  m_specialIcon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, icon);
  m_specialIcon->gameObject()->SetActive(true);
}

void UI_DollAcc_Item::Enable_AddIcon() {
  m_isAdd = true;
  m_itemInfo = nullptr;
  if (m_itemUI) m_itemUI->SetActive(false);
  if (m_textCount) m_textCount->gameObject()->SetActive(false);
  if (m_addIcon) m_addIcon->SetActive(true);
  if (m_specialIcon) m_specialIcon->gameObject()->SetActive(false);
  if (m_name) m_name->text.clear();
  Set_Select(false);
  Set_NewIcon(false);
}

// Brings back what Enable_AddIcon hid, except the event icon, selection and new mark, which have
// their own setters. The name is written only when an item is already set.
void UI_DollAcc_Item::Enable_Item() {
  m_isAdd = false;
  if (m_itemUI) {
    m_itemUI->SetActive(true);
    // The picture keeps inside its cell, whatever size its sprite brings.
    if (auto* rect = UiBuilder::RectOf(m_itemUI.get())) rect->setSizeDelta({84.0f, 84.0f});
  }
  if (m_textCount) m_textCount->gameObject()->SetActive(true);
  if (m_addIcon) m_addIcon->SetActive(false);
  if (m_name && ITEM_INFO()) m_name->text = ITEM_INFO()->m_strKorName;
}

int UI_DollAcc_Item::Code() const { return m_isAdd ? 0 : ITEM_CODE(); }

void UI_DollAcc_Item::Set_Count(int count) {
  if (m_textCount) m_textCount->text = std::to_string(count);
}

}  // namespace game
