/*
 * Lists the garden items the player owns for the current mode and charges for the one picked. The
 * full Initialize stores the mode and callback and shows the matching filter bar; the filters come
 * back through the short Initialize, which reuses both. Each fill ends in Fill, which may add a
 * shop button as the last cell. Func_MouseUp acts on the current slot: an item is paid for in
 * Buy_HarvestItem and then passed on through Get_SelectItemCode, and other cells lead to the shop.
 */
#include "game/garden/SelectScroll_Harvest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/garden/Item_HarvestScroll.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/SelectScroll_Category.h"
#include "game/widgets/SelectScroll_CategoryBtn.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;
using Mode = Area_Harvest::Mode;

SelectScroll_Harvest* SelectScroll_Harvest::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_HarvestScroll* cell = Item_UI::LayoutAs<Item_HarvestScroll>(holder, "Cell");
  // The way to the shop over a pot, dirt or seed the player lacks.
  engine::Text* plus = engine::UiBuilder::CreateText(cell->gameObject(), "AddIcon", "+", 90, engine::TextAnchor::MiddleCenter,
                                                     {200.0f, 200.0f});
  // The plus does not catch clicks, so they reach the cell beneath it.
  plus->raycastTarget = false;
  plus->gameObject()->SetActive(false);
  cell->m_addIcon = plus->gameObject();
  auto* picker = SelectScroll::LayoutAs<SelectScroll_Harvest>(parent, name, cell->gameObject());
  UI_ScrollAddIcon* add = UI_ScrollAddIcon::Layout(picker->gameObject(), "AddButton");
  // Stays hidden as a template; Fill copies it into the row and shows the copy.
  add->gameObject()->SetActive(false);
  picker->m_addButton = add->gameObject();
  const char* bars[2] = {"PotButtons", "SeedButtons"};
  for (int b = 0; b < 2; ++b) {
    GameObject* bar = engine::UiBuilder::CreateRect(picker->gameObject(), bars[b], {900.0f, 90.0f})->gameObject();
    engine::UiBuilder::Place(engine::UiBuilder::RectOf(bar), {0.5f, 1.0f}, {0.0f, 120.0f});
    auto* category = bar->AddComponent<SelectScroll_Category>();
    const std::vector<std::string> labels = b == 0 ? std::vector<std::string>{"All", "S", "M", "L"}
                                                   : std::vector<std::string>{"All", "Normal", "Special"};
    for (size_t i = 0; i < labels.size(); ++i) {
      // The label serves twice: "S" names the button and, in lower case, asks for the text
      // "garden_filter_s".
      const std::string word = PopupManager::instance()->GetOutputContext("garden_filter_" + TextUtil::ToLower(labels[i]));
      engine::Button* button = engine::UiBuilder::CreateButton(bar, labels[i], word, {200.0f, 80.0f});
      // Centres fall at 110, 330, 550 and 770. With buttons 200 wide that leaves gaps of 20, and a
      // fourth button ends at 870, inside the 900 bar.
      engine::UiBuilder::Place(engine::UiBuilder::RectOf(button), {0.0f, 0.5f}, {110.0f + 220.0f * static_cast<float>(i), 0.0f});
      auto* btn = button->gameObject()->AddComponent<SelectScroll_CategoryBtn>();
      btn->m_image = button->GetComponent<engine::Image>();
      category->m_btns.emplace_back(btn);
      engine::Ref<SelectScroll_Harvest> self = picker;
      engine::Ref<SelectScroll_CategoryBtn> me = btn;
      // The bar and button numbers are captured by value, so each listener keeps its own: b = 0, i
      // = 2 asks for "middle" pots, and i = 0 lists everything in both bars. The Refs let a click
      // do nothing once the picker or button is gone.
      button->onClick.AddListener([self, me, b, i] {
        if (me) me->OnClick_Button();
        if (!self) return;
        if (i == 0) self->OnClick_All();
        else if (b == 0) self->Change_SubInfo("pot", i == 1 ? "small" : i == 2 ? "middle" : "large");
        else self->Change_SubInfo("seed", i == 1 ? "" : "special");
      });
    }
    // Both bars start hidden; the full Initialize shows the one its mode needs.
    bar->SetActive(false);
    (b == 0 ? picker->m_potButtons : picker->m_seedButtons) = category;
  }
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_Harvest::RemapReferences(const engine::CloneMap& map) {
  SelectScroll::RemapReferences(map);
  // A copied picker must drive its own button and bars, not those of the picker it was copied
  // from.
  m_addButton = map.Map(m_addButton.get());
  m_potButtons = map.Map(m_potButtons.get());
  m_seedButtons = map.Map(m_seedButtons.get());
}

// Keeps the given order and drops codes that are unknown or not held. A listed cell can still fall
// to zero while shown, when Buy_HarvestItem takes the last one.
std::vector<int> SelectScroll_Harvest::Owned(const std::vector<int>& codes) {
  std::vector<int> out;
  for (int code : codes) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    if (info && info->m_iItemCount > 0) out.push_back(code);
  }
  return out;
}

void SelectScroll_Harvest::Fill(const std::vector<int>& codes) {
  // No shop button in Dry mode or during the tutorial.
  if (m_mode != Mode::Dry && !TutorialManager::instance()->m_isTuto && m_addButton && m_root) {
    std::string sub = TextUtil::ToLower(Area_Harvest::Name(m_mode));
    // The mode's name doubles as the shop's sub category, except that Plant mode uses items filed
    // under "seed".
    if (sub == "plant") sub = "seed";
    GameObject* go = GameObject::Instantiate(m_addButton.get(), m_root->transform());
    go->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
    go->GetComponent<UI_ScrollAddIcon>()->Init(this, ItemManager::SHOP_TYPE::material, "harvest", sub);
    go->SetActive(true);
    m_itemObjectList.emplace_back(go);
  }
  (void)codes;
  // Runs after the button has joined the list, so the snap positions count it too; the row then
  // starts at its first cell.
  RebuildSnapTable();
  m_currentIndex = 0;
  if (m_scrollbar) m_scrollbar->setValue(0.0f);
}

void SelectScroll_Harvest::Initialize(const std::vector<int>& codes, Func _func, engine::Vector3 _vPos, Mode _mode) {
  // Both bars go first, since the last showing may have been for another mode.
  if (m_potButtons) m_potButtons->gameObject()->SetActive(false);
  if (m_seedButtons) m_seedButtons->gameObject()->SetActive(false);
  m_mode = _mode;
  // Copied before the next line moves _func away; the filters need it for every later refill.
  m_funcHarvest = _func;
  SelectScroll::Initialize(Owned(codes), std::move(_func), _vPos, false);
  Fill(codes);
  SelectScroll_Category* bar = _mode == Mode::Pot ? m_potButtons.get() : _mode == Mode::Plant ? m_seedButtons.get() : nullptr;
  if (bar) {
    bar->gameObject()->SetActive(true);
    // A new showing is unfiltered, so the mark goes back to the first button, "All".
    bar->Change_UnSelectButtons();
    if (!bar->m_btns.empty() && bar->m_btns.front()) bar->m_btns.front()->Set_Select(true);
  }
}

// Refills in place with the stored mode and callback. The bars are left alone, so the filter just
// clicked keeps its mark.
void SelectScroll_Harvest::Initialize(const std::vector<int>& codes) {
  SelectScroll::Initialize(Owned(codes), m_funcHarvest, transform()->position(), false);
  Fill(codes);
}

void SelectScroll_Harvest::OnClick_All() {
  ItemManager* items = ItemManager::instance();
  std::vector<int> codes;
  // Only these two modes have a bar; in another mode the list of codes stays empty.
  if (m_mode == Mode::Pot || m_mode == Mode::Plant) {
    codes = items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("harvest"),
                                                m_mode == Mode::Pot ? "pot" : "seed");
  }
  Initialize(codes);
}

void SelectScroll_Harvest::Change_SubInfo(const std::string& subCategory, const std::string& subInfo) {
  Initialize(ItemManager::instance()->Get_ItemCodes_By_SubInfo("harvest", subCategory, subInfo));
}

void SelectScroll_Harvest::Func_MouseUp() {
  GameObject* slot = CurrentSlot();
  if (!slot) return;
  // The shop button is a slot like the items, so the component found on the slot decides what the
  // release does.
  if (auto* cell = slot->GetComponent<Item_HarvestScroll>()) {
    if (cell->CanSelect()) Buy_HarvestItem(cell);
    else cell->OnClick_Add();
  } else if (auto* add = slot->GetComponent<UI_ScrollAddIcon>()) {
    add->GoToShop();
    gameObject()->SetActive(false);
  }
}

void SelectScroll_Harvest::Buy_HarvestItem(Item_HarvestScroll* cell) {
  if (!cell || !cell->m_itemInfo) return;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo& info = *cell->m_itemInfo;
  const std::string& sub = info.m_strSubCategory;
  // Price and stock are separate charges, and an item may have both, one or neither. A price of 50
  // with a maximum of 0 costs 50 and no stock; a price of 0 with a maximum of 99 and 3 held costs
  // no money and leaves 2.
  bool priced = info.m_iUsePrice >= 1;
  bool counted = info.m_iItemMaxCount >= 1;
  // A refused item is still passed on through Get_SelectItemCode, but costs neither money nor
  // stock. With no m_canPlace set, nothing is refused here.
  if (m_canPlace && !m_canPlace(info.m_iItemCode)) {
    Get_SelectItemCode();
    return;
  }
  // Both conditions before any charge: a counted item with none left costs nothing.
  if (priced && items->Dollar() < info.m_iUsePrice) return;
  if (counted && info.m_iItemCount < 1) return;
  SoundManager* sound = SoundManager::instance();
  if (priced) {
    sound->Play_Audio(sub == "dirt" ? "sfx_dirt" : sub == "seed" ? "sfx_plant" : "sfx_pot", false);
    items->Dollar(items->Dollar() - info.m_iUsePrice);
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Dollar", -info.m_iUsePrice);
  }
  if (counted) {
    if (sub == "dirt") {
      sound->Play_Audio("sfx_dirt", false);
    } else if (sub == "seed") {
      sound->Play_Audio("sfx_plant", false);
      if (info.m_strVariableName == "TeaTree_Seed") QuestManager::instance()->Check_ClearQuest("MQuest_0008");
    } else {
      sound->Play_Audio(sub == "pot" ? "sfx_pot" : "sfx_plant", false);
    }
    items->Remove_Item(info.m_iItemCode, 1);
  }
  // Money and stock are settled before the selection goes on, and the redraws come last so that
  // they show what is left.
  Get_SelectItemCode();
  UIManager::instance()->Refresh();
  cell->Refresh();
}

}  // namespace game
