/*
 * Fills a snapping strip with the interior items that may be shown and keeps hall and info panel
 * in step with it. InitStoreSlotList builds the slots and raises m_isFirst, which holds back the
 * base's frame step until InitPos has scrolled to the item in use. From then on Func_Center passes
 * the centred item to InteriorManager, and scrolling after a press inside the strip refreshes the
 * info panel. Codes badged as new are remembered and taken off the UIManager's shared list when
 * the picker hides.
 */
#include "game/interior/SelectScroll_Shop.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/Item_InteriorDecoShop.h"
#include "game/interior/PopupInteriorShopInfo.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::GameObject;

SelectScroll_Shop* SelectScroll_Shop::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_InteriorDecoShop* cell = Item_InteriorDecoShop::Layout(holder, "Cell");
  auto* picker = SelectScroll::LayoutAs<SelectScroll_Shop>(parent, name, cell->gameObject());
  picker->m_rect = engine::UiBuilder::RectOf(picker->transform()->Require("Scroll").gameObject());
  // The cell template sits under this holder, so the holder may go only after LayoutAs has used
  // it.
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_Shop::RemapReferences(const engine::CloneMap& map) {
  SelectScroll::RemapReferences(map);
  // m_rect is a plain pointer, so it is remapped through its game object and the rect is fetched
  // again from the copy.
  if (m_rect) m_rect = engine::UiBuilder::RectOf(map.Map(m_rect->gameObject()));
}

void SelectScroll_Shop::Awake() {
  SelectScroll::Awake();
  if (m_scrollbar) m_scrollbar->onValueChanged.AddListener([this](float v) { OnScrollValueChange(v); });
}

void SelectScroll_Shop::OnFrame() {
  // Until InitPos is done the snap table may still belong to the earlier slots, so the base must
  // not snap by it.
  if (m_isFirst) return;
  SelectScroll::OnFrame();
}

void SelectScroll_Shop::OnHide() {
  SelectScroll::OnHide();
  Remove_GetItemCode();
}

void SelectScroll_Shop::InitStoreSlotList(const std::vector<int>& codes, const std::string& subCategory) {
  m_isFirst = true;
  DestroySlots();
  m_categoryType = subCategory;
  m_currentCategoryItemsCodes.clear();
  for (int code : codes) {
    if (!CanDisplay_Interior(code)) continue;
    AddItem(code);
    // Codes are stored in the order their slots are added, because InitPos uses a code's index
    // here as its snap position.
    m_currentCategoryItemsCodes.push_back(code);
  }
  Set_Pos();
}

// The checks run from the narrowest rule to the widest, and the first that applies decides. An
// item without a shop row or item info is not listed.
bool SelectScroll_Shop::CanDisplay_Interior(int itemCode) const {
  const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(itemCode);
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!row || !info) return false;
  bool owned = info->m_iItemCount > 0;
  if (info->m_strVariableName == "deco_kitty" || info->m_strVariableName == "deco_doggy") return owned;
  SeasonPassManager* season = SeasonPassManager::instance();
  const std::string& note = row->note;
  // With this price type an item of the current season is listed only when owned. One from another
  // season must count as a previous season's, and then be owned or pass Can_Display.
  if (row->pricetype == "sesson") {
    if (note == season->m_currentSeasonCode) return owned;
    if (!season->Is_PrevSeasonItem(note)) return false;
    return owned || season->Can_Display(note);
  }
  if (note.empty()) return true;
  // A note with "SP" that equals the current season code skips this test and goes on to the date
  // check.
  if (TextUtil::Contains(note, "SP") && note != season->m_currentSeasonCode) {
    return season->Is_PrevSeasonItem(note) && (owned || season->Can_Display(note));
  }
  TimeManager::DateTime now = TimeManager::Get_GameTime();
  int today = StoreManager::Parse_Date(TextFormat::FormatDate(now, TimeManager::kTimeTextFormat));
  std::optional<int> date = TableReader::WholeNumber(note);
  // The comparison is strict, so an item is still listed for everyone when its date equals today;
  // once today's number is higher, only an owned one stays. A note that is no whole number sets no
  // limit.
  if (date && *date < today) return owned;
  return true;
}

void SelectScroll_Shop::AddItem(int itemCode) {
  if (!m_itemObject || !m_root) return;
  GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
  go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  auto* cell = go->GetComponent<Item_InteriorDecoShop>();
  // A reference to the shared list, not a copy; it is only read here, and Remove_GetItemCode
  // erases from it later.
  std::vector<int>& got = UIManager::instance()->m_getItemCodes;
  bool isNew = std::find(got.begin(), got.end(), itemCode) != got.end();
  if (cell) {
    cell->SetUI(itemCode, this);
    cell->Set_NewIcon(isNew);
  }
  // Remembered once per code even if the list is filled again, so that Remove_GetItemCode knows
  // which badges were shown here.
  if (isNew && std::find(m_thisShopGetItemCodes.begin(), m_thisShopGetItemCodes.end(), itemCode) == m_thisShopGetItemCodes.end())
    m_thisShopGetItemCodes.push_back(itemCode);
  go->SetActive(true);
  m_itemObjectList.emplace_back(go);
}

namespace {
engine::Routine InitPos(SelectScroll_Shop* self, engine::Ref<SelectScroll_Shop> alive) {
  co_await engine::WaitFrames(2);
  // The picker may be destroyed during the wait, so self must not be touched before this test.
  if (!alive) co_return;
  InteriorManager* interior = InteriorManager::instance();
  int inUse = self->m_categoryType == "coaster" ? interior->m_iCurrentCoaster
              : self->m_categoryType == "wall"  ? interior->m_iCurrentWall
                                                : interior->m_iCurrentTable;
  // Stays 0, the first slot, when the item in use is not listed. With codes 11, 12, 13 and 12 in
  // use it becomes 1.
  int index = 0;
  for (size_t i = 0; i < self->m_currentCategoryItemsCodes.size(); ++i) {
    if (self->m_currentCategoryItemsCodes[i] == inUse) index = static_cast<int>(i);
  }
  // m_pos is read just below, so it has to be rebuilt for the new slots first. The size test
  // covers an empty strip.
  self->RebuildSnapTable();
  if (self->m_scrollbar && index < static_cast<int>(self->m_pos.size()))
    self->m_scrollbar->setValue(self->m_pos[static_cast<size_t>(index)]);
  // Cleared even when there was nothing to scroll to, or OnFrame would stay blocked.
  self->m_isFirst = false;
}
}  // namespace

void SelectScroll_Shop::Set_Pos() {
  // A hidden picker runs no routines; it is placed when the page shows it (OnShow).
  if (gameObject()->activeInHierarchy()) StartCoroutine(InitPos(this, this), "Init_Pos");
}

void SelectScroll_Shop::OnShow() {
  SelectScroll::OnShow();
  // m_isFirst is still set when the slots were filled while hidden or the positioning never
  // finished, so it is started here.
  if (m_isFirst) Set_Pos();
}

ItemManager::ItemInfo* SelectScroll_Shop::GetCurrentItemInfo() const {
  GameObject* slot = CurrentSlot();
  auto* cell = slot ? slot->GetComponent<Item_InteriorDecoShop>() : nullptr;
  return cell ? cell->m_itemInfo : nullptr;
}

void SelectScroll_Shop::ResetDatas() {
  for (auto& go : m_itemObjectList) {
    if (!go) continue;
    if (auto* cell = go->GetComponent<Item_InteriorDecoShop>()) cell->SetUI(cell->ITEM_CODE(), this);
  }
}

bool SelectScroll_Shop::IsInScrollRectArea(engine::Vector3 point) const {
  if (!m_rect) return false;
  auto corners = m_rect->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right. The point is compared without
  // conversion, so it must be in the same coordinates as the corners; a point on the edge is
  // outside.
  return point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y && point.y < corners[2].y;
}

namespace {
engine::Routine ShowInfoAtFrameEnd(SelectScroll_Shop* self, engine::Ref<SelectScroll_Shop> alive) {
  co_await engine::WaitEndOfFrame();
  if (!alive) co_return;
  GameObject* panel = StoreManager::instance()->m_interiorStorePopup.get();
  // The current slot is read after the wait, not when the scrollbar moved. Without a current cell
  // the info is null, and the panel keeps its earlier item.
  if (auto* info = panel ? panel->GetComponent<PopupInteriorShopInfo>() : nullptr) info->DisplayItemInfo(self->GetCurrentItemInfo());
}
}  // namespace

void SelectScroll_Shop::OnScrollValueChange(float /*value*/) {
  // Scrolling by code, as in InitPos, leaves the panel alone unless a press inside the strip is
  // still held.
  if (!m_isSelected || !gameObject()->activeInHierarchy()) return;
  StartCoroutine(ShowInfoAtFrameEnd(this, this));
}

void SelectScroll_Shop::Remove_GetItemCode() {
  std::vector<int>& got = UIManager::instance()->m_getItemCodes;
  if (got.empty()) {
    m_thisShopGetItemCodes.clear();
    return;
  }
  // Only codes badged by this picker are erased, so new items of the other pickers keep their
  // entries; a code already gone is skipped.
  for (int code : m_thisShopGetItemCodes) {
    auto it = std::find(got.begin(), got.end(), code);
    if (it != got.end()) got.erase(it);
  }
}

void SelectScroll_Shop::Func_Center(int i) {
  if (i < 0 || i >= SlotCount()) return;
  auto* cell = m_root->transform()->GetChild(i)->gameObject()->GetComponent<Item_InteriorDecoShop>();
  if (!cell || !cell->m_itemInfo) return;
  using Type = InteriorManager::InteriorType;
  // Any category other than "coaster" and "wall" counts as a table, the same reading InitPos uses
  // to find the item in use.
  Type type = m_categoryType == "coaster" ? Type::Coaster : m_categoryType == "wall" ? Type::Wall : Type::Table;
  InteriorManager::instance()->Change_InteriorDeco(type, cell->ITEM_CODE());
}

void SelectScroll_Shop::Func_MouseDown() {
  engine::Vector2 p = engine::Input::mousePosition();
  m_isSelected = IsInScrollRectArea({p.x, p.y, 0.0f});
}

}  // namespace game
