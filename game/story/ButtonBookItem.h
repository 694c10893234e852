// The button of one book-list cell: draws its BookItem found or unknown, marks favourites and the
// selection, opens the item popup on a tap, sells custom doll slots from the add-slot cell, and serves
// today's-menu list of the hall as its tea cell.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BookItem;
class ItemPopupUI;
class NewIcon;
class UI_TodayMenuPopup;

class ButtonBookItem : public engine::Cloneable<ButtonBookItem> {
 public:
  // The cell template of the book lists (hidden, no parent): the content "Note" with the tea group
  // (cups and tea), the doll group, the placeholders and the silhouette; the favourite background,
  // the marker, the new badge and the "AddIcon".
  static engine::GameObject* CellTemplate();

  // Binds the cell's own button to OnClick (a copied cell binds itself again); starts unselected.
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Finds the "AddIcon" and "Note" children, once.
  void Set_Object();
  // Draws the picture of the item and resets selection and favourite marks.
  void Initiate(BookItem* _bookItem);
  void SetFoundedMode();
  void SetUnknownMode();
  void SetButtonUI_tea(const std::string& _strImageName);
  void SetButtonUI_doll(int _itemCode);
  void SetButtonUI_doll(const SaveManager::SaveDollInfo& _info);
  // Greys the tea: it cannot be chosen for today's menu.
  void Set_ItemTint();
  void Reset_ItemTint();
  // The add-slot cell of the custom dolls.
  void Enable_AddIcon();
  bool IsFavorite() const;
  void Reset_FavoriteMark();
  void Reset_Marker();
  void Set_Marker(bool _isActive);
  // Hides today's-menu selection frame.
  void Reset_Select();

  void OnClick();
  bool OnClick_WithTodayMenu();
  void OnClick_WithNote();
  void GoToStore();
  void Buy_Slot();
  void Buy_Slot_Package();
  std::string Get_Shillute() const;
  void Set_Parent();

  BookItem* Book() const { return m_bookItem.get(); }

  engine::Ref<BookItem> m_bookItem;
  engine::Ref<engine::Image> m_beverageImage;
  engine::Ref<engine::GameObject> m_marker;
  bool m_isSelect = false;
  engine::Ref<engine::Image> m_dollSilhouette;
  // The doll view (a skeleton under a canvas).
  engine::Ref<engine::GameObject> m_dollUI;
  engine::Ref<engine::GameObject> m_unknownUI_tea;
  engine::Ref<engine::GameObject> m_unknownUI_doll;
  engine::Ref<engine::GameObject> m_select;
  engine::Ref<engine::GameObject> m_baseColor;
  engine::Ref<engine::GameObject> m_addIcon;
  // The cell's content, the child "Note".
  engine::Ref<engine::GameObject> m_note;
  engine::Ref<UI_TodayMenuPopup> m_todayMenu;
  engine::Ref<NewIcon> newIcon;
  engine::Ref<ItemPopupUI> m_itemDisplayPopup;
  // The item's name under the picture, where the cell has one (today's menu).
  engine::Ref<engine::Text> m_name;

 private:
  NewIcon* Badge();
  // The tea picture and its cups in one colour.
  void TintTea(engine::Color colour);
};

}  // namespace game
