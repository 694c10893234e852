// Stand-in until the collection book is built; then rewritten: one book cell.
// Until then: one book cell showing an item's picture and name.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BookItem : public engine::Cloneable<BookItem> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  // Shows the item: its kitchen picture and name when found, a blank cell otherwise.
  void SetItemInfo(int itemCode, bool isFound);
  int ItemCode() const { return m_itemCode; }

  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_name;
  int m_itemCode = 0;
  bool m_isFound = false;
};

}  // namespace game
