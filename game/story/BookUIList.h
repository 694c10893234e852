// The base of the book's tea and doll lists: the codes shown and whether each is found, the
// favourites view with its empty warning, the binding and taps of cells, and the list's size under
// the item popup.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BookItem;
class NoteFavoriteButton;
class RecycleScrollRect;
class UI_Book;

class BookUIList : public engine::Component {
 public:
  // The showing step of a list kind that has none of its own; the hiding step of both kinds.
  void OnEnable() override;
  void OnDisable() override;

  // Removes the cells bound so far, returns to the all-items view and hides the warning.
  void ClearItemBook();
  virtual void Init_FavoriteItemList();
  virtual void Init();
  virtual void RefreshSlot();
  virtual void Set_Size(bool _isOpen);
  virtual void Display_Favorite();
  virtual void Display_All();
  virtual bool Check_IsFavorite(int _itemCode);

  void Set_FavoriteButton();
  // Binds one cell of the scroll list to a catalogue item.
  void Set_BookItemUI(engine::GameObject* _obj, int _itemCode, bool _isFounded);
  // A tapped cell shown in the item popup, which rises.
  void Display_Popup(BookItem* bookItem);
  void Refresh_CurrentSlot();
  void OnClick_SetFavorite();
  void Set_DisplayMode(bool _favoriteMode);
  void Update_BookItem();
  bool IsFavoriteMode() const { return m_isFavoriteMode; }
  bool CanDisplay_ItemPopup() const { return m_cantDisplay; }
  void Reset_Select();
  // The warning panel with the empty-list text while the current filter lists nothing (hidden
  // otherwise), so a list kind never leaves a blank page.
  void Set_EmptyNotice(bool _isEmpty);

  engine::Ref<engine::GameObject> m_itemSlot;
  engine::Ref<engine::GameObject> m_itemRoot;
  engine::Ref<engine::GameObject> m_bookPopup;
  engine::Ref<UI_Book> m_bookUI;
  std::vector<int> m_favoriteItemList;
  engine::Ref<engine::Text> m_warningText;
  engine::Ref<NoteFavoriteButton> m_setFavoriteButton;
  std::vector<engine::Ref<engine::GameObject>> m_itemBookList;
  std::vector<int> m_itemCodeList;
  std::map<int, bool> m_itemDataDict;
  bool m_isFavoriteMode = false;
  bool m_cantDisplay = false;
  // Plain: it lives as long as the list's own layout.
  engine::RectTransform* m_itemScorllSize = nullptr;
  float m_sizeBottom = 0.0f;
  float m_scrollValue = 0.0f;
  engine::Ref<RecycleScrollRect> m_scrollRect;

 protected:
  UI_Book* BookUI();
  void SetWarning(bool shown);
  // One of a list's filter buttons, its top-left corner at x on the filter row; answers its label.
  static engine::Text* FilterButton(engine::GameObject* parent, const std::string& name, float x, float width,
                                    std::function<void()> onClick);
};

}  // namespace game
