/*
 * Loads the interior packages from two tables, answers the shops' questions about them and grants
 * a bought package. The first table gives the packages, the second their items, places and prices,
 * matched by package name, so they must be read in that order. Granting compares each item's count
 * with what the player may still hold, adds what fits and pays back in dollars or hearts for items
 * that do not fit in full. Lookups run through the lists in table order, and that order is also
 * the one the shops receive.
 */
#include "game/interior/InteriorPackageController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/data/InteriorShopData.h"
#include "game/data/TableReader.h"
#include "game/interior/InteriorSetPopup.h"
#include "game/interior/InteriorSetPopupUI.h"
#include "game/interior/InteriorShopController.h"
#include "game/online/PurchaseManager.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

constexpr const char* kPackageTable = "JsonInteriorPackageShopData.json";
constexpr const char* kItemTable = "JsonInteriorPackageData.json";

// A position cell: a number, or 0 for anything else.
float Decimal(const std::string& text) {
  // The whole cell must be a number, with trailing spaces allowed: "1.5 " gives 1.5, while "1.5a",
  // an empty cell and "inf" all give 0.
  const char* begin = text.c_str();
  char* end = nullptr;
  const float value = std::strtof(begin, &end);
  if (end == begin || !std::isfinite(value)) return 0.0f;
  while (*end == ' ') ++end;
  return *end == '\0' ? value : 0.0f;
}

const std::vector<InteriorRecord>& NoRecords() {
  // One shared static list, so that Get_InteriorDataList can return a reference that stays valid
  // for an unknown name.
  static const std::vector<InteriorRecord> none;
  return none;
}

}  // namespace

void InteriorPackageController::Awake() {
  // Must run first: an item row whose package is not yet in the catalogue is passed over by the
  // second call.
  GetData_FromInteriorShopPackageJson();
  GetData_FromInteriorPackageJson();
}

void InteriorPackageController::GetData_FromInteriorShopPackageJson() {
  const auto rows = TableReader::Read(kPackageTable);
  if (!rows) {
    engine::Log::Warning(std::string("Interior: package table ") + kPackageTable + " cannot be read; no packages");
    return;
  }
  for (const TableReader::Row& row : *rows) {
    std::string name = TableReader::Text(row.cells, "PackageVariableName");
    // The first row of a name wins; a repeated name is skipped together with its category.
    if (Get_InteriorPackData(name)) continue;
    m_interiorPackageSellDataDict.emplace_back(std::move(name), TableReader::Text(row.cells, "CategoryOutput"));
  }
}

void InteriorPackageController::GetData_FromInteriorPackageJson() {
  const auto rows = TableReader::Read(kItemTable);
  if (!rows) {
    engine::Log::Warning(std::string("Interior: package item table ") + kItemTable + " cannot be read");
    return;
  }
  ItemManager* items = ItemManager::instance();
  for (const TableReader::Row& row : *rows) {
    // A missing or unreadable code becomes 0 and is rejected by the check below, along with codes
    // the ItemManager does not know.
    const int code = TableReader::WholeNumber(TableReader::Text(row.cells, "Code")).value_or(0);
    const std::string name = TableReader::Text(row.cells, "PackageName");
    if (code <= 0 || !items->Get_ItemInfo(code)) {
      engine::Log::Warning("Interior: package item row " + row.id + " names no item");
      continue;
    }
    auto list = std::find_if(m_interiorPosDataDict.begin(), m_interiorPosDataDict.end(), [&name](const auto& e) { return e.first == name; });
    if (list == m_interiorPosDataDict.end()) {
      // The position list is made before the package is looked up, so a name absent from the
      // package table still gets a list, which stays empty.
      m_interiorPosDataDict.emplace_back(name, std::vector<InteriorRecord>{});
      list = std::prev(m_interiorPosDataDict.end());
    }
    auto package = std::find_if(m_interiorPackageSellDataDict.begin(), m_interiorPackageSellDataDict.end(),
                                [&name](const InteriorPackageData& p) { return p.m_variableName == name; });
    if (package == m_interiorPackageSellDataDict.end()) continue;
    InteriorRecord record;
    record.itemCode = code;
    record.x = Decimal(TableReader::Text(row.cells, "xPos"));
    record.y = Decimal(TableReader::Text(row.cells, "yPos"));
    record.use = true;
    list->second.push_back(record);
    // Each row adds a position, but copies of one item share a single count. Two rows with the
    // same code give two records and one entry with count 2.
    auto counted = std::find_if(package->m_packageItemsDict.begin(), package->m_packageItemsDict.end(), [code](const auto& e) { return e.first == code; });
    if (counted == package->m_packageItemsDict.end()) package->m_packageItemsDict.emplace_back(code, 1);
    else counted->second += 1;
    // The price is taken from the first row of an item; later copies do not change it.
    if (!package->Price(code)) {
      ItemPriceData price;
      price.m_priceType = TableReader::Text(row.cells, "PriceType");
      price.m_price = TableReader::WholeNumber(TableReader::Text(row.cells, "Price")).value_or(0);
      package->m_packageItemPriceDict.emplace_back(code, price);
    }
  }
}

// An empty category selects all packages; any other text must match exactly.
std::vector<std::string> InteriorPackageController::Get_PackageNames(const std::string& category) const {
  std::vector<std::string> names;
  for (const InteriorPackageData& p : m_interiorPackageSellDataDict)
    if (category.empty() || p.m_category == category) names.push_back(p.m_variableName);
  return names;
}

std::vector<std::string> InteriorPackageController::Get_PackageCategorys() const {
  std::vector<std::string> tabs{"all"};
  for (const InteriorPackageData& p : m_interiorPackageSellDataDict)
    if (std::find(tabs.begin() + 1, tabs.end(), p.m_category) == tabs.end()) tabs.push_back(p.m_category);
  tabs.push_back("SET");
  return tabs;
}

// Returns a pointer into the catalogue's own storage, or null for an unknown name. Adding packages
// can move that storage, so the pointer should not be kept across a load.
const InteriorPackageData* InteriorPackageController::Get_InteriorPackData(const std::string& name) const {
  // The whole name: "pack_interior_addslot" is no package because a package name begins the same way.
  for (const InteriorPackageData& p : m_interiorPackageSellDataDict)
    if (p.m_variableName == name) return &p;
  return nullptr;
}

const std::vector<InteriorRecord>& InteriorPackageController::Get_InteriorDataList(const std::string& name) const {
  for (const auto& [key, list] : m_interiorPosDataDict)
    if (key == name) return list;
  return NoRecords();
}

// How many of itemCount copies exceed the limit. A negative maximum means held once: 1 if the item
// is owned, otherwise 0. A maximum of 0 sets no limit. With a maximum of 5, 3 owned and 4 offered,
// 4 + 3 - 5 = 2 do not fit; with 2 offered the sum is exactly 5 and the result is 0.
int InteriorPackageController::CantBuyCount(int maxCount, int owned, int itemCount) {
  if (maxCount < 0 && owned > 0) return 1;
  if (maxCount <= 0) return 0;
  if (itemCount + owned < maxCount) return 0;
  return itemCount + owned - maxCount;
}

int InteriorPackageController::Get_CantBuyCount(int itemCode, int itemCount) const {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return 0;
  return CantBuyCount(info->m_iItemMaxCount, info->m_iItemCount, itemCount);
}

// The interior shop's row goes before the package's own price, even when its price cell is
// unreadable and counts as 0. The type is lowered in case because AllBuy compares it with "dollar"
// and "heart". With neither source the price is 0 and the type empty, which refunds nothing.
ItemPriceData InteriorPackageController::UnitPrice(const InteriorPackageData& package, int itemCode) {
  ItemPriceData price;
  if (const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(itemCode)) {
    price.m_price = TableReader::WholeNumber(row->price).value_or(0);
    price.m_priceType = TextUtil::ToLower(row->pricetype);
  } else if (const ItemPriceData* own = package.Price(itemCode)) {
    price.m_price = own->m_price;
    price.m_priceType = TextUtil::ToLower(own->m_priceType);
  }
  return price;
}

InteriorPackageController::Refund InteriorPackageController::All_Buy(const std::string& name) {
  const InteriorPackageData* package = Get_InteriorPackData(name);
  if (!package) {
    engine::Log::Warning("Interior: no package named \"" + name + "\" to grant");
    return {};
  }
  return AllBuy(package);
}

InteriorPackageController::Refund InteriorPackageController::AllBuy(const InteriorPackageData* package) {
  Refund refund;
  if (!package) return refund;
  // A copy: granting saves and refreshes screens that may read the catalogue again.
  const InteriorPackageData data = *package;
  const std::string priceText = PurchaseManager::instance()->Get_Pricing(data.m_variableName);
  ItemManager* items = ItemManager::instance();
  for (const auto& [code, count] : data.m_packageItemsDict) {
    if (!items->Get_ItemInfo(code)) continue;
    // Worked out before Add_Item, which changes the owned count this reads. The result may exceed
    // count: with a maximum of 5, 6 owned and 1 offered it is 2, and the test on count - cannot
    // then keeps a negative amount from being added.
    const int cannot = Get_CantBuyCount(code, count);
    // Nothing is paid back when the PurchaseManager has no price text for the package; the items
    // are still granted.
    if (cannot >= 1 && !priceText.empty()) {
      // One unit price per item that does not fit, whatever the number of copies.
      const ItemPriceData price = UnitPrice(data, code);
      if (price.m_priceType == "dollar") refund.dollar += price.m_price;
      else if (price.m_priceType == "heart") refund.heart += price.m_price;
    }
    // Only what can be held: an item held once and held already is not added a second time (the
    // store caps the others at their maximum anyway).
    if (count - cannot > 0) items->Add_Item(code, count - cannot);
  }
  // Paid after the loop in one sum per currency, so the balance is set once and the effect plays
  // once however many items were refunded.
  if (refund.dollar > 0) {
    items->Dollar(items->Dollar() + refund.dollar);
    CurrencyItemPurchase::Money_Effect("Dollar", refund.dollar);
  }
  if (refund.heart >= 1) {
    items->Heart(items->Heart() + refund.heart);
    CurrencyItemPurchase::Money_Effect("Heart", refund.heart);
  }
  // A purchase for real money lands frames after the popup asked for it: the shop shows what came.
  if (InteriorShopController* shops = InteriorShopController::Current()) {
    InteriorSetPopup* popup = shops->InteriorSetPopup();
    // An open set popup with its panel showing is refreshed in place; otherwise the package shop
    // is. Without a current shop controller there is nothing to redraw.
    if (popup && popup->IsOpen() && popup->m_interiorSetPopupUI && popup->m_interiorSetPopupUI->gameObject()->activeSelf())
      popup->m_interiorSetPopupUI->Refresh();
    else
      shops->Refresh_PackageShop();
  }
  engine::Log::Info("Interior: package " + data.m_variableName + " granted, refund " + std::to_string(refund.dollar) + " dollars " +
                    std::to_string(refund.heart) + " hearts");
  return refund;
}

}  // namespace game
