// The collection book screen: its four tabs and their pages, the title, and the swipe lock while shown.
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/BookType.h"

namespace engine {
class Text;
}

namespace game {

class BookUIList;
class DollBookUI;
class UI_Main;

class UI_Book : public engine::Component {
 public:
  using BOOK_TYPE = BookType;

  // Builds the book screen (hidden) and its button on the main screen, and hands both to it.
  static UI_Book* Layout(UI_Main* main);

  // Shows that tab's page and selects its button; clears the tab's badge.
  void ChangeCategory(BOOK_TYPE type);
  // Reopens the last tab (the quests at the first opening).
  void Open_Note();
  // The profile of that customer on the customer page; callers show the customer tab first.
  void Open_CustomerPage(const std::string& customerName);
  void ButtonStateClear();
  // Raises or lowers the item popup of the two list tabs; the list under it follows 0.5 s later.
  void Set_PopupAnim(bool _isOpen);
  void OnClick_PopHandle();
  // The current list redisplayed in its mode, or only its cells' favourite marks.
  void Refresh_ItemList();
  void Refresh_ItemList_FavoriteMark();
  // After a slot package was granted: the doll tab, when shown, rebuilds its custom slots.
  void Refresh_CustomDollSlot();
  DollBookUI* DollList() const;
  // Lets the player swipe between areas again.
  void Set_DisableBook();
  BOOK_TYPE CurrentBookType() const { return m_currentBookType; }

  void OnEnable() override;
  void OnDisable() override;

  // By BOOK_TYPE; any may be empty while the book is not laid out.
  std::array<engine::Ref<engine::GameObject>, 4> m_buttons;
  std::array<engine::Ref<engine::GameObject>, 4> m_bookUIs;
  engine::Ref<engine::Text> m_titleText;
  // The item popup shared by the tea and doll tabs.
  engine::Ref<engine::GameObject> m_itemInfoPopup;
  bool m_isOpen = false;
  BOOK_TYPE m_currentBookType = BOOK_TYPE::ITEM;
  BOOK_TYPE m_type = BOOK_TYPE::QUEST;

 private:
  // The list base of the tea or doll tab; none on the others.
  BookUIList* CurrentList() const;
  void Set_Size_Cor();
  // Whether this book locked the swipe, so closing it only undoes its own lock.
  bool m_lockedSwipe = false;
};

}  // namespace game
