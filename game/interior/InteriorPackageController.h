// The interior package catalogue, read once from its two tables: the packages with their items,
// positions and prices, how many copies the player could not hold, and granting a bought package
// with a refund for what does not fit.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorPackageData.h"

namespace game {

class InteriorPackageController : public engine::Cloneable<InteriorPackageController> {
 public:
  // What a grant refunds: dollars in hundredths and hearts.
  struct Refund {
    int dollar = 0;
    int heart = 0;
  };

  // Reads the package table, then the item table (item rows of a package not yet known are dropped).
  void Awake() override;

  void GetData_FromInteriorShopPackageJson();
  void GetData_FromInteriorPackageJson();

  int Get_PackageCount() const { return static_cast<int>(m_interiorPackageSellDataDict.size()); }
  // Every package for the empty text, else those of exactly that category; table order.
  std::vector<std::string> Get_PackageNames(const std::string& category) const;
  // "all", each category in package order, "SET".
  std::vector<std::string> Get_PackageCategorys() const;
  // The package of exactly that name, or none.
  const InteriorPackageData* Get_InteriorPackData(const std::string& name) const;
  // The package's copies with their first-hall positions; empty for an unknown name.
  const std::vector<InteriorRecord>& Get_InteriorDataList(const std::string& name) const;
  // How many of itemCount further copies of the item would not fit the player's holding.
  int Get_CantBuyCount(int itemCode, int itemCount) const;
  // The rule itself: max below 0 is held once, 0 is no limit.
  static int CantBuyCount(int maxCount, int owned, int itemCount);
  // The unit price and its lower-case currency: the interior shop's row when it has one, else the
  // package's own price.
  static ItemPriceData UnitPrice(const InteriorPackageData& package, int itemCode);

  // Grants the package of that name; nothing for a name no package has.
  Refund All_Buy(const std::string& name);
  // Adds every item as far as it can be held; with a store price for the package, one unit price
  // comes back for each item that does not fit.
  Refund AllBuy(const InteriorPackageData* package);

 private:
  std::vector<InteriorPackageData> m_interiorPackageSellDataDict;
  std::vector<std::pair<std::string, std::vector<InteriorRecord>>> m_interiorPosDataDict;
};

}  // namespace game
