/*
 * Reads the shop tables from their JSON files and answers which goods a tab lists and on what
 * terms. Rows are kept by item code, ad gifts by category; list getters filter the codes, while
 * data getters hand out pointers into the tables, which a re-read makes stale. Several lists fold
 * the platform variant of an item into its base item, so the two appear as one entry. Item counts
 * and the current season are looked up at each query, so the same call can list different goods
 * later. The material, currency and package tables must be read before they are queried; the
 * special ones load on demand.
 */
#include "game/store/StoreCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/data/TableReader.h"
#include "game/season/SeasonPassManager.h"

namespace game {

namespace {

constexpr const char* kIosSuffix = "_IOS";

// Null means the table could not be read; callers then return before clearing, which keeps the
// rows they already have.
const std::vector<TableReader::Row>* Rows(const char* file) {
  auto rows = TableReader::Read(file);
  if (!rows) engine::Log::Error(std::string("StoreCatalogue: the table ") + file + " cannot be read");
  return rows;
}

std::optional<int> Code(const std::string& text) { return TableReader::WholeNumber(text); }

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& text) {
  if (!Contains(list, text)) list.push_back(text);
}

void AddOnce(std::vector<int>& list, int code) {
  if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
}

// A past season's good priced "sesson" is sold for hearts once that season is over.
void PastSeasonRule(const std::string& note, const std::string& firstPrice, std::string& priceType) {
  // For example, a good with note "A" priced "sesson" becomes "heart" when the season is "B" and
  // "A" is a past one. A first price of "0" is left alone, and so is a season that is neither
  // current nor past.
  if (note.empty() || priceType != "sesson" || firstPrice == "0") return;
  SeasonPassManager* season = SeasonPassManager::instance();
  if (note != season->m_currentSeasonCode && season->Is_PrevSeasonItem(note)) priceType = "heart";
}

// The item code a row is keyed by: "ItemCode", or "Code" in the package table.
const std::string& KeyText(const PackageData& row) { return row.code; }
// The plain overload above wins for PackageData; any other row type read through ReadKeyed needs
// an itemcode member or an overload of its own.
template <class Row>
const std::string& KeyText(const Row& row) { return row.itemcode; }

// Replaces the table by the file's rows, the first row of a code kept; a missing file changes nothing.
template <class Row>
void ReadKeyed(const char* file, ShopTable<int, Row>& into) {
  auto rows = Rows(file);
  if (!rows) return;
  into.clear();
  for (const TableReader::Row& row : *rows) {
    Row data = Row::FromRow(row.cells);
    // A row whose code is not a whole number is skipped without a log entry. The code is parsed
    // before the row is moved into the table.
    if (auto code = Code(KeyText(data))) into.Add(*code, std::move(data));
  }
}

const std::string& Current_Season() { return SeasonPassManager::instance()->m_currentSeasonCode; }

}  // namespace

void StoreCatalogue::Read_Tables() {
  Read_Materior();
  Read_Interior();
  Read_Currency();
  Read_Special();
  Read_SpecialAD();
  Read_SpecialFree();
  Read_Package();
}

void StoreCatalogue::Read_Materior() { ReadKeyed("JsonShopData_Materior.json", m_materiorShopDataDict); }

void StoreCatalogue::Read_Interior() { ReadKeyed("JsonShopData_Interior.json", m_interiorShopDataDict); }

// Not read through ReadKeyed, because here a repeated code is meaningful: it adds a tab to the
// product instead of being ignored.
void StoreCatalogue::Read_Currency() {
  auto rows = Rows("JsonShopData_CurrencyShop.json");
  if (!rows) return;
  m_currencyShopDataDict.clear();
  for (const TableReader::Row& row : *rows) {
    const std::string codeText = TableReader::Text(row.cells, "ItemCode");
    const std::string category = TableReader::Text(row.cells, "CategoryOutput");
    const std::string sub = TableReader::Text(row.cells, "SubCategoryOutput");
    auto code = Code(codeText);
    if (!code) {
      engine::Log::Warning("StoreCatalogue: a currency row's item code \"" + codeText + "\" is no number");
      continue;
    }
    // Rows 5/A/x and 5/B/y give one product 5 with categories {A, B} and sub-categories {x, y}.
    // Its other fields stay those of the first row.
    if (CurrencyShopData* first = m_currencyShopDataDict.Find(*code)) {
      // A later row of the same product lists it under one more tab.
      first->categoryoutput.push_back(category);
      first->subcategoryoutput.push_back(sub);
    } else {
      // Skipping here also passes over the tab entry below, so this product alone never creates a
      // category or sub-category.
      if (codeText == "117") continue;  // a retired product the table still carries
      CurrencyShopData data = CurrencyShopData::FromRow(row.cells);
      // Both lists start with this row's single entry, ready for later rows of the same code to
      // append to.
      data.categoryoutput = {category};
      data.subcategoryoutput = {sub};
      m_currencyShopDataDict.Add(*code, std::move(data));
    }
    // Reached by first and repeated rows alike, so each tab a product is listed under is known to
    // the category getters.
    AddOnce(m_currencyCategoryDict[category], sub);
  }
}

void StoreCatalogue::Read_Special() { ReadKeyed("JsonShopData_SpecialShop.json", m_specialShopDataDict); }

void StoreCatalogue::Read_SpecialFree() { ReadKeyed("JsonShopData_SpecialShop_free.json", m_specialShop_freeDataDict); }

// Gifts are named in the table, not numbered, so ItemManager must already hold the items or the
// rows are dropped with a warning. One category can hold several gifts, in file order.
void StoreCatalogue::Read_SpecialAD() {
  auto rows = Rows("JsonShopData_SpecialShop_AD.json");
  if (!rows) return;
  m_specialShop_adDataDict.clear();
  for (const TableReader::Row& row : *rows) {
    const std::string name = TableReader::Text(row.cells, "ItemCode");
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    if (!info || info->m_iItemCode <= 0) {
      engine::Log::Warning("StoreCatalogue: the ad gift \"" + name + "\" is no item");
      continue;
    }
    m_specialShop_adDataDict[TableReader::Text(row.cells, "CategoryOutput")].push_back(
        SpecialShopData_AD{info->m_iItemCode, TableReader::Text(row.cells, "Count"), TableReader::Text(row.cells, "Note")});
  }
}

void StoreCatalogue::Read_Package() { ReadKeyed("Json_ShopPackage.json", m_packageDataDict); }

// ---- platform variants ----

std::string StoreCatalogue::Convert_IOS(const std::string& name) {
  // An empty result means there is no such variant, so the caller has to fall back on the plain
  // name.
  const std::string variant = name + kIosSuffix;
  return ItemManager::instance()->Get_ItemInfo(variant) ? variant : std::string();
}

int StoreCatalogue::Convert_IOS(int code) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
  // Two different misses: an unknown item gives -1, while a known item without a variant gives its
  // own code back.
  if (!info) return -1;
  ItemManager::ItemInfo* variant = items->Get_ItemInfo(info->m_strVariableName + kIosSuffix);
  return variant ? variant->m_iItemCode : code;
}

std::string StoreCatalogue::Remove_IOS(const std::string& name) {
  if (name.find(kIosSuffix) == std::string::npos) return name;
  // "box_IOS" is cut at its last underscore to "box". The shorter name is only used if it is an
  // item; otherwise the full name is returned.
  const size_t cut = name.rfind('_');
  const std::string base = name.substr(0, cut);
  return ItemManager::instance()->Get_ItemInfo(base) ? base : name;
}

// The reverse of Convert_IOS for codes, except that an unknown code comes back unchanged rather
// than as -1.
int StoreCatalogue::Revert_IOS(int code) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
  if (!info || info->m_strVariableName.find(kIosSuffix) == std::string::npos) return code;
  ItemManager::ItemInfo* base = items->Get_ItemInfo(Remove_IOS(info->m_strVariableName));
  return base ? base->m_iItemCode : code;
}

// If 40 is the variant of 12, the codes 40, 7, 12 become 12, 7: the base takes the place of
// whichever came first, and the second is dropped.
std::vector<int> StoreCatalogue::Fold(const std::vector<int>& codes) {
  std::vector<int> out;
  for (int code : codes) AddOnce(out, Revert_IOS(code));
  return out;
}

// Lets the interior lists keep showing a good the player owns after its season has ended. An
// unknown code counts as not held.
bool StoreCatalogue::Held(int code) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  return info && info->m_iItemCount > 0;
}

// ---- material shop ----

std::vector<int> StoreCatalogue::Get_MateriorShopItemCodeData() const { return Fold(m_materiorShopDataDict.Keys()); }

std::vector<std::string> StoreCatalogue::Get_MateriorShop_Category() const {
  std::vector<std::string> out;
  for (int code : m_materiorShopDataDict.Keys()) {
    const std::string& category = m_materiorShopDataDict.Find(code)->categoryoutput;
    // "All" is not returned as a category of its own.
    if (category != "All") AddOnce(out, category);
  }
  return out;
}

std::vector<int> StoreCatalogue::Get_MateriorShopItemCodeData_Category(const std::string& category) const {
  std::vector<int> out;
  for (int code : m_materiorShopDataDict.Keys()) {
    if (m_materiorShopDataDict.Find(code)->categoryoutput != category) continue;
    // The name and count checked are those of the row's own item, variant or not; only the code
    // put in the list is turned into the base.
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    const int base = Revert_IOS(code);
    if (info) {
      // A random box is listed only while one is held; a slot pack only until one is bought.
      if (info->m_strVariableName.find("Random") != std::string::npos) {
        if (info->m_iItemCount < 1) continue;
      } else if (info->m_strVariableName.find("pack_addtea") != std::string::npos) {
        if (info->m_iItemCount > 0) continue;
      }
    }
    // A base and its variant can both pass the checks above, so the code is added only once.
    AddOnce(out, base);
  }
  return out;
}

std::vector<std::string> StoreCatalogue::Get_MateriorShop_SubCategory(const std::string& category) const {
  // "all" comes first and is present even for a category that has no sub-categories.
  std::vector<std::string> out{"all"};
  for (int code : m_materiorShopDataDict.Keys()) {
    const MateriorShopData* row = m_materiorShopDataDict.Find(code);
    if (row->categoryoutput == category && !row->subcategoryoutput.empty()) AddOnce(out, row->subcategoryoutput);
  }
  return out;
}

// Goes by the sub-category alone: the held-count conditions of the category list are not applied
// here.
std::vector<int> StoreCatalogue::Get_MateriorShopItemCode_SubCategory(const std::string& subCategory) const {
  std::vector<int> codes;
  for (int code : m_materiorShopDataDict.Keys())
    if (m_materiorShopDataDict.Find(code)->subcategoryoutput == subCategory) codes.push_back(code);
  return Fold(codes);
}

const MateriorShopData* StoreCatalogue::Get_MateriorShopData(int code) {
  MateriorShopData* row = m_materiorShopDataDict.Find(code);
  if (!row) return nullptr;
  // The price type is changed in the table itself, so it stays changed until the table is read
  // again. The material price is a list, and only its first entry is tested.
  PastSeasonRule(row->note, row->price.empty() ? std::string() : row->price.front(), row->pricetype);
  return row;
}

// ---- interior shop ----

std::vector<int> StoreCatalogue::Get_InteriorShopItemCodesData(const std::string& type) const {
  std::vector<int> out;
  for (int code : m_interiorShopDataDict.Keys()) {
    const InteriorShopData* row = m_interiorShopDataDict.Find(code);
    // An empty type stands for every type.
    if (!type.empty() && row->type != type) continue;
    // Goods without a note are permanent, and those noted with a season show during that season.
    // The date plays no part here, unlike in Get_InteriorShopItemCodes_Type.
    const bool listed = row->note.empty() || row->note.find("foolsday") != std::string::npos || row->note == Current_Season();
    if (listed || Held(code)) out.push_back(code);
  }
  return out;
}

std::vector<std::string> StoreCatalogue::Get_InteriorShop_Category(const std::string& type) const {
  // Unlike the item lists, the tabs ignore season and ownership, so a tab may be offered while its
  // list is empty.
  std::vector<std::string> out{"all"};
  for (int code : m_interiorShopDataDict.Keys()) {
    const InteriorShopData* row = m_interiorShopDataDict.Find(code);
    if (row->type == type) AddOnce(out, row->categoryoutput);
  }
  return out;
}

std::vector<int> StoreCatalogue::Get_InteriorShopItemCodes_Category(const std::string& category) const {
  // "all" is no category of the table but a request for the whole shop, across all types.
  if (category == "all") return Get_InteriorShopItemCodesData("");
  std::vector<int> out;
  for (int code : m_interiorShopDataDict.Keys()) {
    const InteriorShopData* row = m_interiorShopDataDict.Find(code);
    if (row->categoryoutput != category) continue;
    if (row->note.empty() || row->note == Current_Season() || Held(code)) out.push_back(code);
  }
  return out;
}

std::vector<int> StoreCatalogue::Get_InteriorShopItemCodes_Type(const std::string& type, int localDate) const {
  std::vector<int> out;
  for (int code : m_interiorShopDataDict.Keys()) {
    const InteriorShopData* row = m_interiorShopDataDict.Find(code);
    if (row->type != type) continue;
    bool listed = row->note.empty();
    // "foolsday" goods are tied to a single local date, passed in as year, month and day in one
    // number. On other days only a held one is listed.
    if (!listed && row->note.find("foolsday") != std::string::npos) listed = localDate == 20250401;
    else if (!listed) listed = row->note == Current_Season();
    if (listed || Held(code)) out.push_back(code);
  }
  return out;
}

const InteriorShopData* StoreCatalogue::Get_InteriorShopData(int code) {
  // Loads the table on first use; the interior lists do not, and stay empty until it has been
  // read.
  if (m_interiorShopDataDict.empty()) Read_Interior();
  InteriorShopData* row = m_interiorShopDataDict.Find(code);
  if (!row) return nullptr;
  PastSeasonRule(row->note, row->price, row->pricetype);
  return row;
}

// ---- currency shop ----

std::vector<int> StoreCatalogue::Get_CurrencyShopItemCodes() const { return Fold(m_currencyShopDataDict.Keys()); }

std::vector<std::string> StoreCatalogue::Get_CurrencyShop_Category() const { return m_currencyCategoryDict.Keys(); }

// Returns a copy, and an empty list for a category no row has named.
std::vector<std::string> StoreCatalogue::Get_CurrencyShop_SubCategory(const std::string& category) const {
  const std::vector<std::string>* subs = m_currencyCategoryDict.Find(category);
  return subs ? *subs : std::vector<std::string>{};
}

std::vector<int> StoreCatalogue::Get_CurrencyShopItemCode_Category(const std::string& category) const {
  std::vector<int> codes;
  // Codes below 1 are kept out of the category lists, though Get_CurrencyShopItemCodes still
  // returns them.
  for (int code : m_currencyShopDataDict.Keys())
    if (code >= 1 && Contains(m_currencyShopDataDict.Find(code)->categoryoutput, category)) codes.push_back(code);
  return Fold(codes);
}

// Matches the sub-category under any category; the overload with two arguments narrows it to one.
std::vector<int> StoreCatalogue::Get_CurrencyShopItemCode_SubCategory(const std::string& subCategory) const {
  std::vector<int> codes;
  for (int code : m_currencyShopDataDict.Keys())
    if (Contains(m_currencyShopDataDict.Find(code)->subcategoryoutput, subCategory)) codes.push_back(code);
  return Fold(codes);
}

std::vector<int> StoreCatalogue::Get_CurrencyShopItemCode_SubCategory(const std::string& category,
                                                                      const std::string& subCategory) const {
  std::vector<int> codes;
  for (int code : m_currencyShopDataDict.Keys()) {
    const CurrencyShopData* row = m_currencyShopDataDict.Find(code);
    if (Contains(row->categoryoutput, category) && Contains(row->subcategoryoutput, subCategory)) codes.push_back(code);
  }
  return Fold(codes);
}

// The codes are not folded, so a platform variant is returned under its own code.
std::vector<int> StoreCatalogue::Get_CurrencyShopItemCode_SubInfo(const std::string& subInfo) const {
  std::vector<int> out;
  for (int code : m_currencyShopDataDict.Keys())
    if (m_currencyShopDataDict.Find(code)->subinfo == subInfo) out.push_back(code);
  return out;
}

// Null for a code that is not in the table, including one that was skipped while reading.
const CurrencyShopData* StoreCatalogue::Get_CurrencyShopData(int code) const { return m_currencyShopDataDict.Find(code); }

// ---- special shop ----

std::vector<int> StoreCatalogue::Get_SpecialShopItemCodes() {
  // An empty table is taken as not yet read. If the file cannot be read the table stays empty, so
  // the next call tries again.
  if (m_specialShopDataDict.empty()) Read_Special();
  return m_specialShopDataDict.Keys();
}

std::vector<int> StoreCatalogue::Get_SpecialShop_freeItemCodes() {
  if (m_specialShop_freeDataDict.empty()) Read_SpecialFree();
  return m_specialShop_freeDataDict.Keys();
}

std::vector<int> StoreCatalogue::Get_SpecialShopItemCodes_Category(const std::string& category) {
  std::vector<int> out;
  // The inner call loads the table if needed and returns its own keys, which is why the lookup
  // below is used without a null test.
  for (int code : Get_SpecialShopItemCodes())
    if (m_specialShopDataDict.Find(code)->category == category) out.push_back(code);
  return out;
}

const SpecialShopData* StoreCatalogue::Get_SpecialShopData(int code) {
  if (m_specialShopDataDict.empty()) Read_Special();
  return m_specialShopDataDict.Find(code);
}

// Looks only in the free table; a code sold in the paid categories is found through
// Get_SpecialShopData.
const SpecialShopData* StoreCatalogue::Get_SpecialShop_freeData(int code) {
  if (m_specialShop_freeDataDict.empty()) Read_SpecialFree();
  return m_specialShop_freeDataDict.Find(code);
}

// Hands out a copy, so the caller's list outlives a re-read. A category without gifts gives an
// empty one.
std::vector<SpecialShopData_AD> StoreCatalogue::Get_SpecialItemList_AD_Category(const std::string& category) {
  if (m_specialShop_adDataDict.empty()) Read_SpecialAD();
  const std::vector<SpecialShopData_AD>* list = m_specialShop_adDataDict.Find(category);
  return list ? *list : std::vector<SpecialShopData_AD>{};
}

// The package table is keyed by item code, so the name is first resolved through ItemManager. Null
// covers an unknown name, an item without a positive code and an item that is no package.
const PackageData* StoreCatalogue::Get_PackageData(const std::string& variableName) const {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  if (!info || info->m_iItemCode <= 0) return nullptr;
  return m_packageDataDict.Find(info->m_iItemCode);
}

}  // namespace game
