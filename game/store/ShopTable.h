// One shop table held by item code, enumerated in the order its rows were first added.
#pragma once
#include <map>
#include <vector>

namespace game {

template <class Key, class Row>
class ShopTable {
 public:
  // Adds the row under the key unless the key is already held; true when it was added.
  bool Add(const Key& key, Row row) {
    if (m_rows.count(key)) return false;
    m_order.push_back(key);
    m_rows.emplace(key, std::move(row));
    return true;
  }
  // The row of the key, made empty (and put last) when new.
  Row& operator[](const Key& key) {
    if (!m_rows.count(key)) m_order.push_back(key);
    return m_rows[key];
  }
  Row* Find(const Key& key) {
    auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : &it->second;
  }
  const Row* Find(const Key& key) const {
    auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : &it->second;
  }
  bool Contains(const Key& key) const { return m_rows.count(key) > 0; }
  bool empty() const { return m_order.empty(); }
  size_t size() const { return m_order.size(); }
  void clear() {
    m_rows.clear();
    m_order.clear();
  }
  // The keys in table order.
  const std::vector<Key>& Keys() const { return m_order; }

 private:
  std::map<Key, Row> m_rows;
  std::vector<Key> m_order;
};

}  // namespace game
