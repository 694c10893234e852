// The shop tables of the store read into rows by item code, the platform variants folded onto their
// base products, and every list the shop screens ask of them.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/data/CurrencyShopData.h"
#include "game/data/InteriorShopData.h"
#include "game/data/MateriorShopData.h"
#include "game/data/PackageData.h"
#include "game/data/SpecialShopData.h"
#include "game/store/ShopTable.h"
#include "game/store/SpecialShopData_AD.h"

namespace game {

class StoreCatalogue {
 public:
  // Reads the seven tables in the order material, interior, currency, special, ad gifts, free, package.
  // A table that cannot be read leaves its rows as they were (and is logged).
  void Read_Tables();
  void Read_Materior();
  void Read_Interior();
  void Read_Currency();
  void Read_Special();
  void Read_SpecialAD();
  void Read_SpecialFree();
  void Read_Package();

  // Platform variants: an item named as another followed by "_IOS" is that product in the other store.
  static std::string Convert_IOS(const std::string& name);
  static int Convert_IOS(int code);
  static std::string Remove_IOS(const std::string& name);
  static int Revert_IOS(int code);
  // Codes in order with each variant replaced by its base and repeats dropped.
  static std::vector<int> Fold(const std::vector<int>& codes);

  // Material shop.
  std::vector<int> Get_MateriorShopItemCodeData() const;
  std::vector<std::string> Get_MateriorShop_Category() const;
  std::vector<int> Get_MateriorShopItemCodeData_Category(const std::string& category) const;
  std::vector<std::string> Get_MateriorShop_SubCategory(const std::string& category) const;
  std::vector<int> Get_MateriorShopItemCode_SubCategory(const std::string& subCategory) const;
  // The row after the past-season rule; null when the shop does not sell the item.
  const MateriorShopData* Get_MateriorShopData(int code);

  // Interior shop (season rules A, B and C on its "Note").
  std::vector<int> Get_InteriorShopItemCodesData(const std::string& type) const;
  std::vector<std::string> Get_InteriorShop_Category(const std::string& type) const;
  std::vector<int> Get_InteriorShopItemCodes_Category(const std::string& category) const;
  std::vector<int> Get_InteriorShopItemCodes_Type(const std::string& type, int localDate) const;
  const InteriorShopData* Get_InteriorShopData(int code);

  // Currency shop.
  std::vector<int> Get_CurrencyShopItemCodes() const;
  std::vector<std::string> Get_CurrencyShop_Category() const;
  std::vector<std::string> Get_CurrencyShop_SubCategory(const std::string& category) const;
  std::vector<int> Get_CurrencyShopItemCode_Category(const std::string& category) const;
  std::vector<int> Get_CurrencyShopItemCode_SubCategory(const std::string& subCategory) const;
  std::vector<int> Get_CurrencyShopItemCode_SubCategory(const std::string& category, const std::string& subCategory) const;
  std::vector<int> Get_CurrencyShopItemCode_SubInfo(const std::string& subInfo) const;
  const CurrencyShopData* Get_CurrencyShopData(int code) const;

  // Special shop.
  std::vector<int> Get_SpecialShopItemCodes();
  std::vector<int> Get_SpecialShop_freeItemCodes();
  std::vector<int> Get_SpecialShopItemCodes_Category(const std::string& category);
  const SpecialShopData* Get_SpecialShopData(int code);
  const SpecialShopData* Get_SpecialShop_freeData(int code);
  std::vector<SpecialShopData_AD> Get_SpecialItemList_AD_Category(const std::string& category);

  // The package row of the item with that variable name; null without one.
  const PackageData* Get_PackageData(const std::string& variableName) const;

  ShopTable<int, MateriorShopData> m_materiorShopDataDict;
  ShopTable<int, InteriorShopData> m_interiorShopDataDict;
  ShopTable<int, SpecialShopData> m_specialShopDataDict;
  ShopTable<std::string, std::vector<SpecialShopData_AD>> m_specialShop_adDataDict;
  ShopTable<int, SpecialShopData> m_specialShop_freeDataDict;
  ShopTable<int, CurrencyShopData> m_currencyShopDataDict;
  ShopTable<int, PackageData> m_packageDataDict;
  // Currency sub-categories per category, both in first-seen order.
  ShopTable<std::string, std::vector<std::string>> m_currencyCategoryDict;

 private:
  // Whether the player holds at least one of the item.
  static bool Held(int code);
};

}  // namespace game
