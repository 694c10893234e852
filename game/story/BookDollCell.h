// The look of a doll-tab cell (and of the popup's own item view) until the list's cell button draws
// dolls: a found doll's figure, the placeholder of one not found, a custom slot's silhouette, or
// the add-slot mark, from the cell's BookItem.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BookItem;

class BookDollCell : public engine::Cloneable<BookDollCell> {
 public:
  // The views under go (a cell or the popup's item view), bound to this component.
  static BookDollCell* Build(engine::GameObject* go, engine::Vector2 size);
  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the cell's button to OnClick_WithNote (a copied cell binds its own).
  void Awake() override;

  // A tap in the doll list: the add-slot cell offers slots, any other shows its entry in the popup.
  void OnClick_WithNote();
  // One slot for hearts while "item_MyDoll" can still be bought, else the package of twelve.
  void GoToStore();
  void Buy_Slot();
  void Buy_Slot_Package();

  // Redraws from the item: catalogue doll or kept custom doll (found or not), empty slot.
  void Draw(const BookItem& item);
  // The add-slot cell: only the add mark shows.
  void Enable_AddIcon();
  // The empty slot's silhouette: past the free and heart-bought slots, the package one.
  static std::string Get_Shillute(const std::string& key);

  engine::Ref<engine::GameObject> m_note;
  engine::Ref<engine::GameObject> m_dollUI;
  engine::Ref<engine::GameObject> m_unknownUI_doll;
  engine::Ref<engine::Image> m_dollSilhouette;
  engine::Ref<engine::GameObject> m_addIcon;
  // The name under the picture; "???" for a doll not found, nothing for an empty slot.
  engine::Ref<engine::Text> m_label;
};

}  // namespace game
