/*
 * Feeds one scrolling grid from two lists laid end to end: catalogue doll codes first, custom slot
 * keys after them. A filter button rebuilds those lists, reloads the grid and then prepares the
 * shared item popup from the first entry. The favourites view has its own pair of lists, and
 * GetCellCount, SetCell and FirstEntry must choose the pair by m_isFavoriteMode in the same way,
 * or the count and the cells drift apart. m_itemDataDict remembers for each catalogue code whether
 * the book holds it.
 */
#include "game/story/DollBookUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/BookItem.h"
#include "game/story/BookDollSlots.h"
#include "game/story/ButtonBookItem.h"
#include "game/story/ItemPopupUI.h"
#include "game/story/NoteFavoriteButton.h"
#include "game/story/UI_Book.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

namespace {

using engine::Color;
using engine::UiBuilder;

constexpr Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
// The list starts under the filters and the row of the favourites switch.
constexpr float kListTop = 184.0f;
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }


}  // namespace

DollBookUI* DollBookUI::Layout(engine::GameObject* page, engine::GameObject* itemPopup) {
  auto* list = page->AddComponent<DollBookUI>();
  list->m_bookPopup = itemPopup;

  engine::RectTransform* filters = UiBuilder::CreateRect(page, "Filters", {1000.0f, 80.0f});
  UiBuilder::Place(filters, {0.5f, 1.0f}, {0.0f, 0.0f});
  engine::GameObject* row = filters->gameObject();
  // Buttons 236 wide set 254 apart leave gaps of 18, and the last one ends at 762 + 236 = 998,
  // just inside the row's 1000.
  list->m_allButtonText = FilterButton(row, "BtnAll", 0.0f, 236.0f, [list] { list->OnClick_All(); });
  list->m_defineButtonText = FilterButton(row, "BtnDefine", 254.0f, 236.0f, [list] { list->OnClick_Define(); });
  list->m_customButtonText = FilterButton(row, "BtnCustom", 508.0f, 236.0f, [list] { list->OnClick_Custom(); });
  list->m_seasonPassButtonText = FilterButton(row, "BtnSeasonPass", 762.0f, 236.0f, [list] { list->OnClick_SeasonPass(); });

  // Under the filters: the favourites switch on the left, the slot count on the right.
  NoteFavoriteButton* favourite = NoteFavoriteButton::Layout(page);
  UiBuilder::Place(UiBuilder::RectOf(favourite), {0.0f, 1.0f}, {0.0f, -92.0f});
  list->m_setFavoriteButton = favourite;
  list->m_slotCountText = UiBuilder::CreateText(page, "SlotCount", "", 28, engine::TextAnchor::MiddleRight, {600.0f, 80.0f});
  list->m_slotCountText->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(list->m_slotCountText.get()), {1.0f, 1.0f}, {0.0f, -92.0f});

  engine::RectTransform* area = UiBuilder::CreateRect(page, "ListArea", {1000.0f, 1200.0f});
  UiBuilder::Fill(area, 0.0f, 0.0f, 0.0f, kListTop);
  list->m_itemScorllSize = area;
  RecycleScrollRect* scroll = RecycleScrollRect::Layout(area->gameObject(), "List", {1000.0f, 1200.0f}, ButtonBookItem::CellTemplate());
  UiBuilder::Fill(UiBuilder::RectOf(scroll));
  scroll->IsGrid = true;
  scroll->Segment = 4;
  scroll->Padding = {20.0f, 10.0f};
  scroll->Spacing = {20.0f, 20.0f};
  list->m_scrollRect = scroll;

  engine::Image* warning = UiBuilder::CreateImage(area->gameObject(), "Warning", Color{1.0f, 0.98f, 0.93f, 1.0f}, {800.0f, 200.0f});
  warning->raycastTarget = false;
  list->m_warningText = UiBuilder::CreateText(warning->gameObject(), "Text", "", 36, engine::TextAnchor::MiddleCenter, {760.0f, 180.0f});
  list->m_warningText->color = Constant::g_colDarkMain;
  warning->gameObject()->SetActive(false);

  // Lives outside the scroll list and starts hidden; it only carries a BookItem that FirstEntry
  // can bind without waiting for a real cell.
  engine::GameObject* probe = engine::GameObject::Create("FirstEntry", page, true);
  probe->SetActive(false);
  list->m_probe = probe->AddComponent<BookItem>();
  return list;
}

// Reads the labels anew at each showing and falls back to the all filter, so a filter chosen
// earlier does not survive closing the tab.
void DollBookUI::OnEnable() {
  Set_FavoriteButton();
  if (m_allButtonText) m_allButtonText->text = Text("system_0136");
  if (m_defineButtonText) m_defineButtonText->text = Text("system_0108");
  if (m_customButtonText) m_customButtonText->text = Text("system_0109");
  if (m_seasonPassButtonText) m_seasonPassButtonText->text = Text("system_0529");
  m_customDollSlotCount = Get_CurrentCount();
  OnClick_All();
}

int DollBookUI::Get_CurrentCount() { return BookDollSlots::CurrentCount(); }

int DollBookUI::Get_MaxCount() { return BookDollSlots::MaxCount(); }

void DollBookUI::Init() {
  // False keeps the season dolls in, because the all filter lists them beside the others.
  Reset_ItemCodeList(false);
  Reset_CustomDollCode();
}

// Walks the doll codes of the catalogue and keeps the released ones; checkSP also drops the season
// dolls. The dictionary is only added to or overwritten here, so it may know more codes than the
// list: the list alone decides what is shown. Init_FavoriteItemList comes last, when both are
// filled.
void DollBookUI::Reset_ItemCodeList(bool checkSP) {
  m_itemCodeList.clear();
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  const int today = TimeManager::Get_GameToday();
  for (int code : items->Get_ItemCodes_By_SubInfo("doll", "doll", "spine")) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // A code without item info is not dropped at once; it goes through the release and season
    // checks with an empty note.
    const std::string note = info ? info->m_strNote : std::string();
    if (!BookDollSlots::IsReleased(note, today)) continue;
    if (checkSP && BookDollSlots::IsSeasonDoll(note)) continue;
    m_itemDataDict[code] = save->Book_Contain("Doll", code);
    m_itemCodeList.push_back(code);
  }
  Init_FavoriteItemList();
}

// The counterpart of Reset_ItemCodeList(true): the same walk, but only season dolls stay, and
// IsReleased is asked with its last argument false.
void DollBookUI::Reset_ItemCodeList_Season() {
  m_itemCodeList.clear();
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  const int today = TimeManager::Get_GameToday();
  for (int code : items->Get_ItemCodes_By_SubInfo("doll", "doll", "spine")) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    const std::string note = info ? info->m_strNote : std::string();
    if (!BookDollSlots::IsSeasonDoll(note) || !BookDollSlots::IsReleased(note, today, false)) continue;
    m_itemDataDict[code] = save->Book_Contain("Doll", code);
    m_itemCodeList.push_back(code);
  }
  Init_FavoriteItemList();
}

// The order matters: the slot count shapes the keys, and both the favourites and the written count
// are taken from the finished key list.
void DollBookUI::Reset_CustomDollCode() {
  m_customDollSlotCount = Get_CurrentCount();
  m_customDollCodeList = BookDollSlots::SlotKeys(m_customDollSlotCount, Get_MaxCount());
  Init_FavoriteDollCodeList();
  Write_SlotCount();
}

void DollBookUI::Write_SlotCount() {
  if (!m_slotCountText) return;
  int kept = 0;
  // Only keys that start with "Note_" count as kept dolls; the other keys in the list add nothing.
  for (const std::string& key : m_customDollCodeList) kept += key.rfind("Note_", 0) == 0 ? 1 : 0;
  std::string text = Text("book_doll_slots");
  // Each placeholder is three characters long and only its first occurrence is replaced: "{0}/{1}"
  // with 3 kept dolls and 15 slots becomes "3/15". A text without a placeholder is shown without
  // that number.
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(kept));
  const size_t of = text.find("{1}");
  if (of != std::string::npos) text.replace(of, 3, std::to_string(m_customDollSlotCount));
  m_slotCountText->text = text;
}

// Filters the current key list in its own order, so it has to run again whenever the keys or the
// favourite marks change.
void DollBookUI::Init_FavoriteDollCodeList() {
  m_favoriteCustomDollCodeList.clear();
  for (const std::string& key : m_customDollCodeList)
    if (Check_IsFavorite(key)) m_favoriteCustomDollCodeList.push_back(key);
}

// A doll the book holds is looked up in the doll favourites; one that is not held, or has no
// dictionary entry, is left to the base class.
bool DollBookUI::Check_IsFavorite(int _itemCode) {
  auto it = m_itemDataDict.find(_itemCode);
  if (it != m_itemDataDict.end() && it->second) {
    return SaveManager::instance()->FavoriteBook_Contain(SaveManager::m_strBookDoll_Favorite, _itemCode);
  }
  return BookUIList::Check_IsFavorite(_itemCode);
}

bool DollBookUI::Check_IsFavorite(const std::string& _key) {
  return SaveManager::instance()->FavoriteBook_Contain(SaveManager::m_strBookCustomDoll_Favorite, _key);
}

int DollBookUI::GetCellCount() {
  if (m_isFavoriteMode) return static_cast<int>(m_favoriteItemList.size() + m_favoriteCustomDollCodeList.size());
  return static_cast<int>(m_itemCodeList.size() + m_customDollCodeList.size());
}

// The index runs through the codes first and then through the keys: with 10 codes and 16 keys, 9
// is the last catalogue doll, 10 is keys[0] and 25 is keys[15]. An index beyond both lists only
// renames the cell.
void DollBookUI::SetCell(engine::RectTransform* cell, int index) {
  if (!cell || index < 0) return;
  const std::vector<int>& codes = m_isFavoriteMode ? m_favoriteItemList : m_itemCodeList;
  const std::vector<std::string>& keys = m_isFavoriteMode ? m_favoriteCustomDollCodeList : m_customDollCodeList;
  // Named by position, so that scripts and logs can tell the cells apart.
  cell->gameObject()->setName("Cell" + std::to_string(index));
  const size_t i = static_cast<size_t>(index);
  if (i < codes.size()) {
    const auto found = m_itemDataDict.find(codes[i]);
    Set_BookItemUI(cell->gameObject(), codes[i], found != m_itemDataDict.end() && found->second);
    return;
  }
  // The branch above has returned for smaller indices, so this unsigned subtraction cannot wrap
  // round.
  if (i - codes.size() < keys.size()) Set_CustomDollUI(cell->gameObject(), keys[i - codes.size()]);
}

void DollBookUI::Set_CustomDollUI(engine::GameObject* cell, const std::string& _key) {
  auto* item = cell->GetComponent<BookItem>();
  auto* button = cell->GetComponent<ButtonBookItem>();
  if (_key == BookDollSlots::kAddSlotKey) {
    // Bound to no doll first, so that a reused cell shows nothing of its last entry.
    if (item) item->SetItemInfo(_key, nullptr, false);
    if (button) button->Enable_AddIcon();
    return;
  }
  // Cells are reused, so a badge left on by an earlier entry is switched off before a custom doll
  // is bound.
  if (NewIcon* badge = cell->GetComponentInChildren<NewIcon>(true)) badge->IsActive(false);
  if (!item) return;
  std::shared_ptr<SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(_key);
  // A slot holds a doll only if its record exists and its first part code is not 0; the emptiness
  // test must stand before the read of index 0. Any other slot is bound with a null record and
  // shown as empty. FirstEntry applies the same test.
  const bool kept = record && !record->m_iPartsCodes.empty() && record->m_iPartsCodes[0] != 0;
  item->SetItemInfo(_key, kept ? record : nullptr, kept);
}

void DollBookUI::RefreshSlot() {
  BookUIList::RefreshSlot();
  // The favourites view has its own warning; the all view of an empty filter says it is empty.
  if (!m_isFavoriteMode) Set_EmptyNotice(GetCellCount() == 0);
  // A hidden page skips the reload; OnEnable runs the all filter at the next showing and so comes
  // back here.
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  m_scrollRect->DoAwake(this);
  m_scrollRect->ClearCache();
  m_scrollRect->ReloadData();
}

// The custom favourites are rebuilt before the base class step, so that slots marked or unmarked
// since the last rebuild are listed correctly.
void DollBookUI::Display_All() {
  Init_FavoriteDollCodeList();
  BookUIList::Display_All();
}

void DollBookUI::Display_Favorite() {
  Init_FavoriteDollCodeList();
  BookUIList::Display_Favorite();
  // Favourite slots are listed even without a favourite doll: no warning over them.
  if (!m_favoriteCustomDollCodeList.empty()) SetWarning(false);
}

// Each filter handler greys all four labels before it darkens its own, so one label at a time
// stands out.
void DollBookUI::ChangeColor_Default() {
  for (engine::Text* label : {m_allButtonText.get(), m_defineButtonText.get(), m_customButtonText.get(), m_seasonPassButtonText.get()})
    if (label) label->color = Constant::g_colGrey;
}

void DollBookUI::OnClick_All() {
  // Looked up on the first run and then kept.
  if (!m_bookUI) m_bookUI = GetComponentInParent<UI_Book>(true);
  ChangeColor_Default();
  ClearItemBook();
  Init();
  RefreshSlot();
  if (m_allButtonText) m_allButtonText->color = Constant::g_colDarkMain;
  CheckAndDisplay_ItemPopup();
}

// Predefined dolls only: season dolls are left out by the true below, and both key lists are
// emptied, since GetCellCount adds the keys to the codes in either view.
void DollBookUI::OnClick_Define() {
  ChangeColor_Default();
  ClearItemBook();
  m_customDollCodeList.clear();
  m_favoriteCustomDollCodeList.clear();
  Reset_ItemCodeList(true);
  RefreshSlot();
  if (m_defineButtonText) m_defineButtonText->color = Constant::g_colDarkMain;
  CheckAndDisplay_ItemPopup();
}

void DollBookUI::OnClick_Custom() {
  ChangeColor_Default();
  ClearItemBook();
  // With both code lists empty, the cells and FirstEntry can only come from the custom slots.
  m_itemCodeList.clear();
  m_favoriteItemList.clear();
  Reset_CustomDollCode();
  RefreshSlot();
  if (m_customButtonText) m_customButtonText->color = Constant::g_colDarkMain;
  if (m_bookPopup) {
    BookItem* first = FirstEntry();
    // FirstEntry passes on a record only when its parts list has a first code other than 0, so
    // index 0 exists whenever there is a record. An empty first slot therefore hides the popup
    // instead of opening it on nothing.
    const bool kept = first && first->DOLLINFO() && first->DOLLINFO()->m_iPartsCodes[0] >= 1;
    m_bookPopup->SetActive(kept);
    if (kept) {
      if (auto* popup = m_bookPopup->GetComponent<ItemPopupUI>()) popup->Init(first);
    }
  }
  if (UI_Book* book = BookUI()) book->Set_PopupAnim(false);
}

void DollBookUI::OnClick_SeasonPass() {
  if (!m_bookUI) m_bookUI = GetComponentInParent<UI_Book>(true);
  ChangeColor_Default();
  ClearItemBook();
  m_itemCodeList.clear();
  // Both key lists are emptied so that no custom slots trail behind the season dolls.
  m_customDollCodeList.clear();
  m_favoriteCustomDollCodeList.clear();
  Reset_ItemCodeList_Season();
  RefreshSlot();
  if (m_seasonPassButtonText) m_seasonPassButtonText->color = Constant::g_colDarkMain;
  CheckAndDisplay_ItemPopup();
}

// Each call binds and returns the same probe, so a pointer from an earlier call shows the new
// entry too; use it before asking again. Null means there is no probe or nothing to list.
BookItem* DollBookUI::FirstEntry() {
  if (!m_probe) return nullptr;
  if (GetCellCount() == 0) return nullptr;
  const std::vector<int>& codes = m_isFavoriteMode ? m_favoriteItemList : m_itemCodeList;
  const std::vector<std::string>& keys = m_isFavoriteMode ? m_favoriteCustomDollCodeList : m_customDollCodeList;
  if (!codes.empty()) {
    auto found = m_itemDataDict.find(codes.front());
    m_probe->SetItemInfo(codes.front(), found != m_itemDataDict.end() && found->second);
    return m_probe.get();
  }
  // The count above was not zero and codes is empty, so keys has at least one entry.
  std::shared_ptr<SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(keys.front());
  const bool kept = record && !record->m_iPartsCodes.empty() && record->m_iPartsCodes[0] != 0;
  m_probe->SetItemInfo(keys.front(), kept ? record : nullptr, kept);
  return m_probe.get();
}

// Has to follow the rebuilding of the lists, since FirstEntry reads them as they stand.
void DollBookUI::CheckAndDisplay_ItemPopup() {
  if (!m_bookPopup) return;
  BookItem* first = FirstEntry();
  if (!first) {
    // Nothing to show (a filter with no doll released yet): no popup; the page says it is empty.
    m_bookPopup->SetActive(false);
    engine::Log::Info("DollBookUI: the filter leaves no doll to list");
    return;
  }
  if (!m_bookPopup->activeInHierarchy()) m_bookPopup->SetActive(true);
  if (auto* popup = m_bookPopup->GetComponent<ItemPopupUI>()) popup->Init(first);
}

void DollBookUI::Refresh_DollBook() {
  // No keys means that a filter without custom slots is showing; rebuilding them here would mix
  // slots into that view.
  if (m_customDollCodeList.empty()) return;
  Reset_CustomDollCode();
  RefreshSlot();
  Set_Value();
}

void DollBookUI::Set_Value() {
  // The lambda takes the object as a parameter and captures nothing: parameters are copied into
  // the coroutine's frame, while captures would be gone with the temporary lambda once the
  // coroutine is suspended.
  StartCoroutine(
      [](DollBookUI* self) -> engine::Routine {
        co_await engine::WaitEndOfFrame();
        // Checked after the wait, because the scroll list may have been destroyed in the meantime.
        if (!self->m_scrollRect) co_return;
        // The last index is read after the wait, so it fits the lists of that moment: 10 dolls and
        // 16 keys jump to 25.
        self->m_scrollRect->JumpTo(self->GetCellCount() - 1);
      }(this),
      "Set_Value");
}

}  // namespace game
