// Stand-in until the collection book is built; then rewritten: one book cell.
// Until then: one book cell showing an item's picture and name.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SaveDollInfo.h"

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
  // filled in by the book list work: a custom doll slot's binding, and what it is bound to.
  void SetItemInfo(const std::string& key, std::shared_ptr<SaveDollInfo> info, bool isFound) {
    m_itemCode = 0;
    m_key = key;
    m_info = std::move(info);
    m_isFound = isFound;
  }
  bool IsFounded() const { return m_isFound; }
  int ITEM_CODE() const { return m_itemCode; }
  const std::shared_ptr<SaveDollInfo>& DOLLINFO() const { return m_info; }
  const std::string& KEY() const { return m_key; }

  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_name;
  int m_itemCode = 0;
  bool m_isFound = false;
  // filled in by the book list work.
  std::shared_ptr<SaveDollInfo> m_info;
  std::string m_key;
};

}  // namespace game
