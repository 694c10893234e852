// A plain value that carries an item's code from where a tea is made or restored to the tray.
#pragma once

namespace game {

class ItemData {
 public:
  explicit ItemData(int itemCode) : m_iItemCode(itemCode) {}
  virtual ~ItemData() = default;

  int ITEMCODE() const { return m_iItemCode; }

  int m_iItemCode = 0;
};

}  // namespace game
