// One interior package of the package table: its name, its shop tab, its items with their copies and
// the package's own unit price of each.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct ItemPriceData {
  std::string m_priceType;
  int32_t m_price = 0;
};

struct InteriorPackageData {
  InteriorPackageData() = default;
  InteriorPackageData(std::string name, std::string category) : m_variableName(std::move(name)), m_category(std::move(category)) {}

  // The copies of an item; 0 for an item the package lacks.
  int32_t Count(int32_t code) const {
    for (const auto& [c, n] : m_packageItemsDict)
      if (c == code) return n;
    return 0;
  }
  const ItemPriceData* Price(int32_t code) const {
    for (const auto& [c, p] : m_packageItemPriceDict)
      if (c == code) return &p;
    return nullptr;
  }

  std::string m_variableName;
  std::string m_category;
  // In the order each code first appears in the item table.
  std::vector<std::pair<int32_t, int32_t>> m_packageItemsDict;
  std::vector<std::pair<int32_t, ItemPriceData>> m_packageItemPriceDict;
};

}  // namespace game
