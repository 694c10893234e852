/*
 * Builds and runs the book's tea page: a row of filters, a scrolling grid of teas and the popup of
 * the tea picked from it. The recipe table is turned into pairs of recipe code and book code, a
 * filter reduces these to an ordered list of book codes, and the scroll list draws its cells from
 * that list or from the favourites. The order of steps matters: the codes are settled first, then
 * the cells are reloaded, and only then is a tea chosen for the popup, because that choice reads
 * the cells.
 */
#include "game/story/ItemListBookUI.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/JsonManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/story/BookItem.h"
#include "game/story/BookTeaRules.h"
#include "game/story/ButtonBookItem.h"
#include "game/story/ItemPopupUI.h"
#include "game/story/NoteFavoriteButton.h"
#include "game/story/UI_Book.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr const char* kRecipeTable = "JsonRecipeData.json";
// The width one cell takes in a row of the list.
constexpr float kCellPitch = 230.0f;


}  // namespace

// The component goes onto the page itself, while the popup is only remembered so that
// CheckAndDisplay_ItemPopup can show, hide and fill it.
ItemListBookUI* ItemListBookUI::Layout(engine::GameObject* page, engine::GameObject* itemPopup) {
  engine::GameObject* go = page;
  auto* list = go->AddComponent<ItemListBookUI>();
  list->m_bookPopup = itemPopup;

  engine::RectTransform* filters = UiBuilder::CreateRect(go, "Filters", {1000.0f, 80.0f});
  UiBuilder::Place(filters, {0.5f, 1.0f}, {0.0f, 0.0f});
  // Each button is 160 wide with a gap of 8, hence offsets of 0, 168, 336 and 504. The callbacks
  // hold the bare list pointer, so the buttons must not outlive this component; they sit under the
  // same page.
  list->m_allButtonText = FilterButton(filters->gameObject(), "BtnAll", 0.0f, 160.0f, [list] { list->OnClick_All(); });
  list->m_hotButtonText = FilterButton(filters->gameObject(), "BtnHot", 168.0f, 160.0f, [list] { list->OnClick_Hot(); });
  list->m_iceButtonText = FilterButton(filters->gameObject(), "BtnIce", 336.0f, 160.0f, [list] { list->OnClick_Ice(); });
  list->m_seasonButtonText = FilterButton(filters->gameObject(), "BtnSeason", 504.0f, 160.0f, [list] { list->OnClick_Season(); });
  NoteFavoriteButton* favourite = NoteFavoriteButton::Layout(filters->gameObject());
  UiBuilder::Place(UiBuilder::RectOf(favourite), {1.0f, 0.5f}, {0.0f, 0.0f});
  list->m_setFavoriteButton = favourite;

  engine::RectTransform* area = UiBuilder::CreateRect(go, "ListArea", {1000.0f, 1280.0f});
  UiBuilder::Fill(area, 0.0f, 0.0f, 0.0f, 100.0f);
  list->m_itemScorllSize = area;
  RecycleScrollRect* scroll = RecycleScrollRect::Layout(area->gameObject(), "List", {1000.0f, 1280.0f}, ButtonBookItem::CellTemplate());
  UiBuilder::Fill(UiBuilder::RectOf(scroll));
  scroll->IsGrid = true;
  // Four cells to a row. Move_ItemPos works out its own row length from the page width and
  // kCellPitch (1000 / 230 gives 4), so a change here has to be matched there.
  scroll->Segment = 4;
  scroll->Padding = {20.0f, 10.0f};
  scroll->Spacing = {20.0f, 20.0f};
  list->m_scrollRect = scroll;

  engine::Image* warning = UiBuilder::CreateImage(area->gameObject(), "Warning", engine::Color{1.0f, 0.98f, 0.93f, 1.0f}, {800.0f, 200.0f});
  // The notice lies in the same area as the list, so it must not catch touches meant for the
  // cells.
  warning->raycastTarget = false;
  list->m_warningText = UiBuilder::CreateText(warning->gameObject(), "Text", "", 36, engine::TextAnchor::MiddleCenter, {760.0f, 180.0f});
  list->m_warningText->color = Constant::g_colDarkMain;
  warning->gameObject()->SetActive(false);
  return list;
}

// Each opening starts again from the unfiltered view. OnClick_All comes last because it also finds
// the owning book, colours the labels and picks the tea for the popup, which Init alone does not
// do.
void ItemListBookUI::OnEnable() {
  Set_FavoriteButton();
  Init();
  PopupManager* popups = PopupManager::instance();
  if (m_allButtonText) m_allButtonText->text = popups->GetOutputContext("system_0136");
  if (m_iceButtonText) m_iceButtonText->text = popups->GetOutputContext("system_0351");
  if (m_hotButtonText) m_hotButtonText->text = popups->GetOutputContext("system_0350");
  if (m_seasonButtonText) m_seasonButtonText->text = popups->GetOutputContext("system_0528");
  OnClick_All();
}

void ItemListBookUI::Init() {
  BookUIList::Init();
  Set_Items("");
}

void ItemListBookUI::LoadJsonData() {
  const JsonNode table = JsonManager::instance()->Get_JsonData(kRecipeTable, true);
  // On failure m_recipeDict stays empty, so the next Set_Items tries to read the table again.
  if (!table) {
    engine::Log::Warning("ItemListBookUI: the recipe table cannot be read");
    return;
  }
  m_itemBookList.clear();
  for (int i = 0; i < table.Count(); ++i) {
    const JsonNode row = table[i];
    const int code = row["ItemCode"].AsInt();
    const int book = row["Book"].AsInt();
    // m_recipeDict_isHot doubles as the set of codes already seen: when a recipe code is repeated
    // the first row wins. Rows without a positive recipe code and book code are dropped.
    if (code <= 0 || book <= 0 || m_recipeDict_isHot.count(code)) continue;
    m_recipeDict.emplace_back(code, book);
    m_recipeDict_isHot[code] = row["HotnIce"].Value() == "1";
  }
}

// Rebuilds the list for one filter, an empty kind meaning all teas. The recipe table is read only
// while m_recipeDict is empty; the save is read on each call, so a newly learned tea shows up.
void ItemListBookUI::Set_Items(const std::string& _kind) {
  m_itemCodeList.clear();
  if (m_recipeDict.empty()) LoadJsonData();
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  BookTeaRules::Seasons seasons;
  seasons.isPrevSeason = [](const std::string& note) { return SeasonPassManager::instance()->Is_PrevSeasonItem(note); };
  seasons.summerRunning = MileageShopManager::instance()->CurrentMileageDate(MileageShopManager::MileageShop_Type::SUMMER);
  // The teas made come first, the one made last at the top, then the rest in the book's order: the page
  // opens on the tea just made rather than on a page of unknown ones.
  const std::vector<int> learned = save->Get_SaveBookInfo(SaveManager::m_strBookTea).value_or(std::vector<int>{});
  // Keyed by book code, since that is what the list holds, while the learned list holds recipe
  // codes.
  std::map<int, size_t> madeAt;
  for (const auto& [recipe, book] : m_recipeDict) {
    // Several recipes may share a book code. The first one to pass both checks below stands for it
    // and decides its found mark.
    if (std::find(m_itemCodeList.begin(), m_itemCodeList.end(), book) != m_itemCodeList.end()) continue;
    ItemManager::ItemInfo* info = items->Get_ItemInfo(recipe);
    const std::string note = info ? info->m_strNote : std::string();
    if (!BookTeaRules::IsReleased(note, TimeManager::Get_GameToday(), seasons)) continue;
    if (!BookTeaRules::PassesFilter(_kind, note, m_recipeDict_isHot[recipe])) continue;
    m_itemCodeList.push_back(book);
    const auto at = std::find(learned.begin(), learned.end(), recipe);
    // Marks are overwritten but not cleared between filters, so SetCell can still look up a
    // favourite that the current filter leaves out.
    m_itemDataDict[book] = at != learned.end();
    if (at != learned.end()) madeAt[book] = static_cast<size_t>(at - learned.begin());
  }
  // A later position in the learned list sorts first, and two teas not made compare as equal, so
  // the stable sort keeps them in table order. With books 1, 2, 3, 4 and madeAt 2 at 0 and 4 at 1,
  // the result is 4, 2, 1, 3.
  std::stable_sort(m_itemCodeList.begin(), m_itemCodeList.end(), [&madeAt](int a, int b) {
    const auto ma = madeAt.find(a), mb = madeAt.find(b);
    if (ma == madeAt.end() || mb == madeAt.end()) return ma != madeAt.end() && mb == madeAt.end();
    return ma->second > mb->second;
  });
  Init_FavoriteItemList();
  RefreshSlot();
}

// All labels are greyed before the chosen one is darkened, so one at most stands out. The popup is
// settled last, from the cells of the new list.
void ItemListBookUI::SwitchFilter(engine::Text* label, const std::string& kind) {
  ChangeColor_Default();
  if (label) label->color = Constant::g_colDarkMain;
  m_itemCodeList.clear();
  ClearItemBook();
  if (kind.empty()) {
    Init();
  } else {
    Set_Items(kind);
  }
  CheckAndDisplay_ItemPopup();
}

void ItemListBookUI::OnClick_All() {
  if (!m_bookUI) m_bookUI = gameObject()->GetComponentInParent<UI_Book>(true);
  SwitchFilter(m_allButtonText.get(), "");
}

void ItemListBookUI::OnClick_Hot() { SwitchFilter(m_hotButtonText.get(), "Hot"); }

void ItemListBookUI::OnClick_Ice() { SwitchFilter(m_iceButtonText.get(), "Ice"); }

void ItemListBookUI::OnClick_Season() { SwitchFilter(m_seasonButtonText.get(), "Season"); }

void ItemListBookUI::ChangeColor_Default() {
  for (engine::Text* label : {m_allButtonText.get(), m_iceButtonText.get(), m_hotButtonText.get(), m_seasonButtonText.get()}) {
    if (label) label->color = Constant::g_colGrey;
  }
}

void ItemListBookUI::CheckAndDisplay_ItemPopup() {
  // A filter that lists nothing has no first tea: the popup goes rather than show a stale one (the
  // page says the filter is empty, see RefreshSlot).
  if (m_bookPopup) {
    // The page opens on the tea learned last, with its recipe; else on the first tea found; only a
    // book of unknown teas opens on an unknown one.
    BookItem* first = nullptr;
    BookItem* found = nullptr;
    BookItem* newest = nullptr;
    const std::vector<int> learned = SaveManager::instance()->Get_SaveBookInfo(SaveManager::m_strBookTea).value_or(std::vector<int>{});
    size_t newestAt = 0;
    if (m_scrollRect) {
      for (const auto& cell : m_scrollRect->AllCells()) {
        BookItem* item = cell.Item ? cell.Item->GetComponent<BookItem>() : nullptr;
        if (!item) continue;
        if (!first) first = item;
        if (!item->IsFounded()) continue;
        if (!found) found = item;
        const auto at = std::find(learned.begin(), learned.end(), item->ITEM_CODE());
        // newestAt holds the position plus one, leaving 0 for "none yet"; otherwise a tea at
        // position 0 could not win. With found teas at positions 0 and 3, first 1 beats 0, then 4
        // beats 1.
        if (at != learned.end() && static_cast<size_t>(at - learned.begin()) + 1 > newestAt) {
          newestAt = static_cast<size_t>(at - learned.begin()) + 1;
          newest = item;
        }
      }
    }
    if (newest) first = newest;
    else if (found) first = found;
    m_bookPopup->SetActive(first != nullptr);
    if (first) {
      if (auto* popup = m_bookPopup->GetComponent<ItemPopupUI>()) popup->Init(first);
    }
  }
  if (m_bookUI) m_bookUI->Set_PopupAnim(false);
}

int ItemListBookUI::GetCellCount() {
  return static_cast<int>(m_isFavoriteMode ? m_favoriteItemList.size() : m_itemCodeList.size());
}

// Uses the same choice of list as GetCellCount, so that count and content agree; an index outside
// that list leaves the cell untouched.
void ItemListBookUI::SetCell(engine::RectTransform* cell, int index) {
  const std::vector<int>& codes = m_isFavoriteMode ? m_favoriteItemList : m_itemCodeList;
  if (!cell || index < 0 || index >= static_cast<int>(codes.size())) return;
  const int code = codes[static_cast<size_t>(index)];
  // Named by position, so that scripts and logs can tell the cells apart.
  cell->gameObject()->setName("Cell" + std::to_string(index));
  const auto found = m_itemDataDict.find(code);
  // A code without a mark is shown as not found.
  Set_BookItemUI(cell->gameObject(), code, found != m_itemDataDict.end() && found->second);
}

void ItemListBookUI::RefreshSlot() {
  BookUIList::RefreshSlot();
  // The favourites view has its own warning; the all-teas view of an empty filter says it is empty.
  if (!m_isFavoriteMode) Set_EmptyNotice(m_itemCodeList.empty());
  // A hidden page skips the reload; OnEnable rebuilds the list when it opens.
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  // The scroll list is given this page as its source before it is told to reload.
  m_scrollRect->DoAwake(this);
  m_scrollRect->ClearCache();
  m_scrollRect->ReloadData();
}

bool ItemListBookUI::Check_IsFavorite(int _itemCode) {
  const auto found = m_itemDataDict.find(_itemCode);
  // Only a found tea is looked up in the saved tea favourites; the base class answers for the
  // others.
  if (found != m_itemDataDict.end() && found->second) {
    return SaveManager::instance()->FavoriteBook_Contain(SaveManager::m_strBookTea_Favorite, _itemCode);
  }
  return BookUIList::Check_IsFavorite(_itemCode);
}

// Scrolls to the row of a tea counted from 1: with four per row, 4 is still in row 0 and 5 is in
// row 1. An index beyond the last row leaves row at 0, the top.
void ItemListBookUI::Move_ItemPos(int _index) {
  if (!m_scrollBar) return;
  const float width = engine::UiBuilder::RectOf(gameObject())->size().x;
  // At least one per row, so a page narrower than a cell does not lead to a division by zero.
  const int perRow = std::max(1, static_cast<int>(width / kCellPitch));
  const int rows = static_cast<int>(std::ceil(static_cast<float>(m_itemBookList.size()) / static_cast<float>(perRow)));
  // With fewer than two rows there is nothing to scroll.
  if (rows < 2) {
    m_scrollBar->setValue(1.0f);
    return;
  }
  int row = 0;
  for (int k = 0; k < rows; ++k) {
    if ((k + 1) * perRow >= _index) {
      row = k;
      break;
    }
  }
  // Row 0 gives 1 and the last row gives 0. With five rows of four, index 9 falls in row 2 and
  // gives 1 - 2/4 = 0.5.
  m_scrollBar->setValue(1.0f - static_cast<float>(row) / static_cast<float>(rows - 1));
}

}  // namespace game
