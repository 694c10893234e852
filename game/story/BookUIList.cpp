/*
 * Holds the shared working of the book's lists: showing and hiding the page, switching between all
 * items and favourites, and binding the scroll list's cells. The virtual steps here are mostly
 * neutral defaults which a list kind replaces, and the shared methods call them after setting the
 * mode flag. A tap goes from the cell into Display_Popup, which fills the popup and then refreshes
 * the favourite marks of the cells.
 */
#include "game/story/BookUIList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/BookItem.h"
#include "game/story/ButtonBookItem.h"
#include "game/story/ItemPopupUI.h"
#include "game/story/NoteFavoriteButton.h"
#include "game/story/UI_Book.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

namespace {

// How far the list's bottom edge rises while the item popup is raised.
constexpr float kRaisedBottom = 580.0f;

// Moves a rectangle's bottom edge to that offset from its anchors, its top edge staying.
void SetBottomOffset(engine::RectTransform* rt, float bottom) {
  // The top edge is worked out from the present size and position, so repeated calls do not drift.
  // With stretched anchors, pivot 0.5, position 0 and size 0, a bottom of 580 gives top 0, height
  // -580 and position 290; a bottom of 0 then brings back 0 and 0.
  const engine::Vector2 size = rt->sizeDelta();
  const engine::Vector2 pos = rt->anchoredPosition();
  const float pivot = rt->pivot().y;
  const float top = pos.y + size.y * (1.0f - pivot);
  const float height = top - bottom;
  rt->setSizeDelta({size.x, height});
  rt->setAnchoredPosition({pos.x, bottom + height * pivot});
}

}  // namespace

UI_Book* BookUIList::BookUI() {
  // Looked up on first need and cached; inactive parents count too, so it works while the book is
  // hidden.
  if (!m_bookUI) m_bookUI = gameObject()->GetComponentInParent<UI_Book>(true);
  return m_bookUI.get();
}

void BookUIList::SetWarning(bool shown) {
  // The text's parent is the panel that is switched, so background and text appear together. A
  // text without a parent is left as it is.
  if (!m_warningText) return;
  if (engine::Transform* panel = m_warningText->transform()->parent()) panel->gameObject()->SetActive(shown);
}

// Init runs before the clearing, so an override must not bind cells there that are meant to stay:
// ClearItemBook would destroy them. The popup is activated before it is given the first active
// cell's item; with no such cell it keeps its content.
void BookUIList::OnEnable() {
  m_bookUI = gameObject()->GetComponentInParent<UI_Book>(true);
  Init();
  ClearItemBook();
  if (!m_bookPopup) return;
  if (!m_bookPopup->activeSelf()) m_bookPopup->SetActive(true);
  BookItem* first = gameObject()->GetComponentInChildren<BookItem>(false);
  auto* popup = m_bookPopup->GetComponent<ItemPopupUI>();
  if (popup && first) popup->Init(first);
}

void BookUIList::OnDisable() {
  // Torn down with the scene: the managers it would call are going too.
  if (gameObject()->destroyPending()) return;
  UIManager::instance()->Clear_NewItemCodeList();
  ClearItemBook();
}

// This destroys the tracked cell objects, whereas RefreshSlot only forgets them. The references
// are tested because a cell may already be gone.
void BookUIList::ClearItemBook() {
  for (const engine::Ref<engine::GameObject>& cell : m_itemBookList) {
    if (cell) engine::GameObject::Destroy(cell.get());
  }
  m_itemBookList.clear();
  m_isFavoriteMode = false;
  if (m_setFavoriteButton) m_setFavoriteButton->SetMode();
  SetWarning(false);
}

// Keeps the order of m_itemCodeList. The list is rebuilt whole, so a favourite removed since the
// last call drops out.
void BookUIList::Init_FavoriteItemList() {
  m_favoriteItemList.clear();
  for (int code : m_itemCodeList) {
    if (Check_IsFavorite(code)) m_favoriteItemList.push_back(code);
  }
}

void BookUIList::Init() {}

void BookUIList::Set_FavoriteButton() {
  if (m_setFavoriteButton) m_setFavoriteButton->Init_FavoriteButton(this);
}

void BookUIList::Set_BookItemUI(engine::GameObject* _obj, int _itemCode, bool _isFounded) {
  if (!_obj) return;
  NewIcon* badge = _obj->GetComponentInChildren<NewIcon>(true);
  // A scroll cell is reused for other items, so the badge of the previous item is put out before
  // the new code is looked up.
  if (badge) badge->IsActive(false);
  if (auto* item = _obj->GetComponent<BookItem>()) item->SetItemInfo(_itemCode, _isFounded);
  const std::vector<int>& fresh = UIManager::instance()->NewItemCodes();
  if (badge && std::find(fresh.begin(), fresh.end(), _itemCode) != fresh.end()) badge->IsActive(true);
  // Rebinding the same cell must not enter it twice, so the objects are compared by identity.
  const bool tracked = std::any_of(m_itemBookList.begin(), m_itemBookList.end(),
                                   [_obj](const engine::Ref<engine::GameObject>& cell) { return cell.get() == _obj; });
  if (!tracked) m_itemBookList.emplace_back(_obj);
}

void BookUIList::RefreshSlot() { m_itemBookList.clear(); }

// The popup rises even without an item. A found cell is shown by its catalogue code if it has one,
// else by its custom doll data; an unfound cell without a catalogue entry leaves the popup's
// content unchanged.
void BookUIList::Display_Popup(BookItem* bookItem) {
  if (UI_Book* book = BookUI()) book->Set_PopupAnim(true);
  ItemPopupUI* popup = m_bookPopup ? m_bookPopup->GetComponent<ItemPopupUI>() : nullptr;
  if (bookItem && popup) {
    if (bookItem->m_isFounded) {
      if (bookItem->m_itemInfo) {
        popup->ChangeFoundedMode(bookItem->m_itemInfo->m_iItemCode);
      } else if (bookItem->m_info) {
        popup->ChangeFoundedMode(bookItem->m_info);
      }
    } else if (bookItem->m_itemInfo) {
      popup->ChangeUnFoundedMode(bookItem->m_itemInfo->m_iItemCode);
    }
  }
  Refresh_CurrentSlot();
}

void BookUIList::Refresh_CurrentSlot() {
  if (!m_scrollRect) return;
  for (ScrollRectCell& cell : m_scrollRect->AllCells()) {
    if (!cell.Item) continue;
    if (auto* button = cell.Item->GetComponent<ButtonBookItem>()) button->Reset_FavoriteMark();
  }
}

// Only the bottom edge moves, making room for the popup below; closing puts it back at offset 0.
void BookUIList::Set_Size(bool _isOpen) {
  if (m_itemScorllSize) SetBottomOffset(m_itemScorllSize, _isOpen ? kRaisedBottom : 0.0f);
}

void BookUIList::OnClick_SetFavorite() {
  const bool wasOn = m_isFavoriteMode;
  // Flipped before the display call, so an override of either display step already reads the new
  // mode.
  m_isFavoriteMode = !m_isFavoriteMode;
  if (wasOn) {
    Display_All();
  } else {
    Display_Favorite();
  }
}

void BookUIList::Set_DisplayMode(bool _favoriteMode) {
  m_isFavoriteMode = _favoriteMode;
  if (_favoriteMode) {
    Display_Favorite();
  } else {
    Display_All();
  }
}

void BookUIList::Update_BookItem() {
  if (m_isFavoriteMode) {
    Display_Favorite();
  } else {
    Display_All();
  }
}

void BookUIList::Display_Favorite() {
  m_cantDisplay = false;
  Init_FavoriteItemList();
  // With nothing to list, the warning takes the page and the popup is lowered.
  if (m_favoriteItemList.empty()) {
    m_cantDisplay = true;
    if (m_warningText) m_warningText->text = PopupManager::instance()->GetOutputContext("system_0492");
    SetWarning(true);
    if (UI_Book* book = BookUI()) book->Set_PopupAnim(false);
  }
  RefreshSlot();
}

void BookUIList::Display_All() {
  m_cantDisplay = false;
  SetWarning(false);
  // The favourites are collected in this view as well, so m_favoriteItemList is current in both
  // modes.
  Init_FavoriteItemList();
  RefreshSlot();
}

void BookUIList::Set_EmptyNotice(bool _isEmpty) {
  if (_isEmpty && m_warningText) m_warningText->text = PopupManager::instance()->GetOutputContext("book_list_empty");
  SetWarning(_isEmpty);
}

// By default nothing is a favourite, so the favourites view stays empty unless a list kind
// overrides this.
bool BookUIList::Check_IsFavorite(int /*_itemCode*/) { return false; }

// Takes the selection off every cell, so the caller marks the new one afterwards.
void BookUIList::Reset_Select() {
  if (!m_scrollRect) return;
  for (ScrollRectCell& cell : m_scrollRect->AllCells()) {
    if (!cell.Item) continue;
    if (auto* button = cell.Item->GetComponent<ButtonBookItem>()) button->Reset_Marker();
  }
}

engine::Text* BookUIList::FilterButton(engine::GameObject* parent, const std::string& name, float x, float width,
                                       std::function<void()> onClick) {
  using engine::UiBuilder;
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {width, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), {0.0f, 1.0f}, {x, 0.0f});
  button->onClick.AddListener(std::move(onClick));
  engine::Transform* label = button->transform()->Find("Text");
  // The label is the button's child named "Text"; without it the answer is null, which a caller
  // has to allow for.
  auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (text) text->fontSize = 32;
  return text;
}

}  // namespace game
