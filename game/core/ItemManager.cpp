#include "game/core/ItemManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/data/OutputManager.h"
#include "game/hall/AreaManager.h"
#include "game/interior/InteriorManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/core/UIManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

using ACHICVE = AchieveController::ACHICVE;

constexpr const char* kUseHeartDateKey = "UseHeartDate : ";
constexpr const char* kEarningKey = "EarningAmount";

// Counts are 32-bit; a sum that leaves the range stops at its edge instead of wrapping.
int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A whole decimal integer and nothing else.
std::optional<int> ParseDecimal(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

// A cell read as a number and truncated toward zero; a text that is no number counts as 0.
int CellInt(const JsonNode& cell) {
  const double value = cell.AsDouble();
  if (!std::isfinite(value)) return 0;
  return Saturate(static_cast<int64_t>(std::clamp(std::trunc(value), -9.0e18, 9.0e18)));
}

// "a,b/c,d" into prices and counts; false when a piece is no decimal integer.
bool ReadSpecialPrice(const JsonNode& row, const char* column, std::optional<std::vector<int>>& prices,
                      std::optional<std::vector<int>>& counts) {
  if (!row.HasKey(column)) return true;
  const std::string text = row[column].Value();
  if (text.empty()) return true;
  const size_t slash = text.find('/');
  auto parse = [](const std::string& part, std::vector<int>& out) {
    for (const std::string& piece : Split(part, ',')) {
      std::optional<int> v = ParseDecimal(piece);
      if (!v) return false;
      out.push_back(*v);
    }
    return true;
  };
  std::vector<int> p;
  std::vector<int> c;
  if (!parse(text.substr(0, slash), p)) return false;
  if (slash != std::string::npos && !parse(text.substr(slash + 1), c)) return false;
  prices = std::move(p);
  counts = std::move(c);
  return true;
}

void PushDistinct(std::vector<std::string>& list, const std::string& text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

// A correction cannot go on without an item it names.
struct MissingItem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

std::string ItemManager::Name(SHOP_TYPE type) {
  static const char* const names[] = {"currency", "material", "interior", "interior_deco", "special", "doll_deco", "end"};
  const int i = static_cast<int>(type);
  return i >= 0 && i <= 6 ? names[i] : std::to_string(i);
}

std::string ItemManager::Name(CATEGORY category) {
  static const char* const names[] = {"Currency", "Cup", "tea_mat", "Tea"};
  const int i = static_cast<int>(category);
  return i >= 0 && i <= 3 ? names[i] : std::to_string(i);
}

std::string ItemManager::Name(TeaMat_SUB_CATEGORY sub) {
  static const char* const names[] = {"cup", "add", "dilution", "etc", "nontea", "fruittea", "flowertea", "tea"};
  const int i = static_cast<int>(sub);
  return i >= 0 && i <= 7 ? names[i] : std::to_string(i);
}

// ---- creation -----------------------------------------------------------------------------------

void ItemManager::Awake() {
  if (instance() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  Load_JsonData();
  m_iDollarInfo = Get_ItemInfo(std::string("Dollar"));
  m_iHeartInfo = Get_ItemInfo(std::string("Heart"));
  if (!m_iDollarInfo || !m_iHeartInfo) engine::Log::Error("ItemManager: the catalogue lacks Dollar or Heart");
  if (ItemInfo* heartTea = Get_ItemInfo(std::string("HeartTea"))) heartTea->m_iItemCount = Heart();
  ItemInfo* cotton = Get_ItemInfo(std::string("Cotton_Special"));
  if (ItemInfo* cottonTea = Get_ItemInfo(std::string("Cotton_SpecialTea")); cotton && cottonTea) {
    cottonTea->m_iItemCount = cotton->m_iItemCount;
    cottonTea->m_isBuying = true;
  }
  Load_JsonData_RandomItem();
}

void ItemManager::Start() {
  if (m_isCorrected) return;
  m_isCorrected = true;
  RunStep("Ice_Exception", [this] { Ice_Exception(); });
  RunStep("StartTea2_Exception", [this] { StartTea2_Exception(); });
  RunStep("RainPackageException", [this] { RainPackageException(); });
  RunStep("PiyoPackageException", [this] { PiyoPackageException(); });
  RunStep("OperaPackageException", [this] { OperaPackageException(); });
  RunStep("HotelvacancePackageException", [this] { HotelvacancePackageException(); });
  RunStep("AtlantisPackageException_pre", [this] { AtlantisPackageException_pre(); });
  RunStep("AtlantisPackageException", [this] { AtlantisPackageException(); });
  RunStep("AtlantisPackageException_post", [this] { AtlantisPackageException_post(); });
  RunStep("CupcakePackageException", [this] { CupcakePackageException(); });
  RunStep("AlicePackageException", [this] { AlicePackageException(); });
  RunStep("RomanticRenaissancePackageException", [this] { RomanticRenaissancePackageException(); });
}

template <class F>
void ItemManager::RunStep(const char* name, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ItemManager: ") + name + " stopped: " + e.what());
  }
}

// ---- loading ------------------------------------------------------------------------------------

bool ItemManager::ReadRow(const JsonNode& row, int position, ItemInfo& info) const {
  const std::string where = "ItemManager: " + std::string(kItemTable) + " row " + std::to_string(position);
  info.m_iItemCode = CellInt(row["ItemCode"]);
  if (!row.HasKey("VariableName") || row["VariableName"].IsNull() || row["VariableName"].Value().empty()) {
    engine::Log::Error(where + " has no VariableName; the load stops here");
    return false;
  }
  info.m_strVariableName = row["VariableName"].Value();
  info.m_strCategory = row["Category"].Value();
  info.m_strSubCategory = row["SubCategory"].Value();
  info.m_strSubInfo = row["SubInfo"].Value();
  // The table holds text codes of the localised name tables; an unknown code stays as the name.
  OutputManager* output = OutputManager::instance();
  info.m_strKorName = output->Get_ItemOutput(row["KorName"].Value());
  info.m_strKorInfo = output->Get_ItemOutput(row["ItemInfo"].Value());
  info.m_strSpineName = row["SpineName"].Value();
  info.m_strMainSpriteName = row["SpriteName"].Value();
  const std::string& name = info.m_strVariableName;
  if (name == "HalloweenCandy" || name == "LuckyBag" || name == "Candycane") info.m_strMainSpriteName = name;
  if (row.HasKey("ColorTint")) info.m_colTint = Split(row["ColorTint"].Value(), ',');
  info.m_canDelete = row["Delete"].Value() == "True";
  info.m_iPriceDollar = CellInt(row["DollarPrice"]);
  info.m_iPriceHeart = CellInt(row["HeartPrice"]);
  if (!ReadSpecialPrice(row, "SpeDollarPrice", info.m_iSpecialDollarPrice, info.m_iSpecialDollarCount) ||
      !ReadSpecialPrice(row, "SpeHeartPrice", info.m_iSpecialHeartPrice, info.m_iSpecialHeartCount)) {
    engine::Log::Error(where + " (" + name + ") has a special price that is no list of integers; the load stops here");
    return false;
  }
  info.m_iUsePrice = CellInt(row["UsePrice"]);
  info.m_strNote = row["Note"].Value();
  info.m_strPrerequisite = row["Prerequisite"].Value();
  info.m_iItemMaxCount = CellInt(row["ItemMaxCount"]);
  if (row.HasKey("ShopType")) info.m_strShopType = Split(row["ShopType"].Value(), ',');
  return true;
}

void ItemManager::Load_JsonData() {
  JsonNode table = JsonManager::instance()->Get_JsonData(kItemTable, true);
  if (table.IsNull()) {
    engine::Log::Error("ItemManager: " + std::string(kItemTable) + " cannot be read; the catalogue stays empty");
    return;
  }
  if (!m_itemList.empty()) return;
  m_itemDict.clear();
  m_itemKeyDict.clear();
  SaveManager* save = SaveManager::instance();
  int position = 0;
  for (const JsonNode& row : table.Children()) {
    ++position;
    JsonNode isUse = row["IsUse"];
    if (isUse.IsNumber() && isUse.AsDouble() == 0.0) continue;
    auto info = std::make_unique<ItemInfo>();
    if (!ReadRow(row, position, *info)) break;
    if (std::optional<SaveManager::SaveItemInfo> saved = save->Get_SaveItemInfo(info->m_iItemCode, false)) {
      info->m_iItemCount = saved->m_iItemCount;
      info->m_isBuying = saved->m_isBuying;
      info->m_iEnduarance = saved->m_iEnduarance;
    }
    if (m_itemDict.count(info->m_iItemCode)) continue;
    m_itemDict[info->m_iItemCode] = info.get();
    m_itemKeyDict.emplace(info->m_strVariableName, info->m_iItemCode);
    m_itemList.push_back(std::move(info));
  }
  engine::Log::Info("ItemManager: " + std::to_string(m_itemList.size()) + " items in the catalogue");
}

void ItemManager::Load_JsonData_RandomItem() {
  if (!m_randomDict.empty()) return;
  JsonNode table = JsonManager::instance()->Get_JsonData(kRandomItemTable, true);
  if (table.IsNull()) {
    engine::Log::Warning("ItemManager: " + std::string(kRandomItemTable) + " cannot be read; no pack has contents");
    return;
  }
  for (const JsonNode& row : table.Children()) {
    ItemInfo* pack = Get_ItemInfo(row["SeedVariableName"].Value());
    if (!pack) continue;
    ItemInfo* content = Get_ItemInfo(row["ItemVariableName"].Value());
    RandomItemData data;
    data.m_output = row["Output"].Value();
    data.m_itemCount = ParseDecimal(row["Count"].Value()).value_or(0);
    if (!content) continue;
    data.m_itemCode = content->m_iItemCode;
    m_randomDict[pack->m_iItemCode].push_back(std::move(data));
  }
}

// ---- lookups ------------------------------------------------------------------------------------

ItemManager::ItemInfo* ItemManager::Get_ItemInfo(int itemCode) {
  if (m_itemList.empty()) Load_JsonData();
  auto it = m_itemDict.find(itemCode);
  if (it != m_itemDict.end()) return it->second;
  engine::Log::Error(std::to_string(itemCode) + "Code  is not assigned to ItemInfo. Please Check itemCode");
  return nullptr;
}

ItemManager::ItemInfo* ItemManager::Get_ItemInfo(const std::string& variableName) {
  if (m_itemList.empty()) Load_JsonData();
  auto it = m_itemKeyDict.find(variableName);
  if (it == m_itemKeyDict.end()) return nullptr;
  auto found = m_itemDict.find(it->second);
  if (found == m_itemDict.end()) {
    engine::Log::Error("Getting ItemCode Error VariableName : " + variableName + " Error is : no record of code " +
                       std::to_string(it->second));
    return nullptr;
  }
  return found->second;
}

// ---- adding and removing ------------------------------------------------------------------------

void ItemManager::SaveRecord(const ItemInfo& info) { SaveManager::instance()->Save_ItemInfo(info); }

void ItemManager::RefreshMoney() { UIManager::instance()->Refresh(); }

bool ItemManager::Add_Item(ItemInfo* info, int count) {
  if (m_itemList.empty()) Load_JsonData();
  if (!info) {
    engine::Log::Error("There is no ItemInfo. Please Check itemCode");
    return false;
  }
  info->m_iItemCount = Saturate(static_cast<int64_t>(info->m_iItemCount) + count);
  info->m_isBuying = true;
  Check_Tutorial(info, count);
  if (Contains(info->m_strNote, "SP_")) {
    SaveManager::instance()->Save_GeneralInfo(info->m_strVariableName + "_GetData", std::to_string(info->m_iItemCount));
  }
  if (info->m_strVariableName == "Starpowder") SeasonPassManager::instance()->Refresh_Get_New();
  UIManager::instance()->SetActive_NewIcon_inStore(info->m_iItemCode);
  if (info->m_iItemMaxCount > 0 && info->m_iItemCount > info->m_iItemMaxCount) info->m_iItemCount = info->m_iItemMaxCount;
  Refresh_HeartTea(info);
  SaveRecord(*info);
  return true;
}

bool ItemManager::Add_Item(int itemCode, int count) {
  auto it = m_itemDict.find(itemCode);
  if (it == m_itemDict.end()) {
    engine::Log::Error("ItemManager: cannot add " + std::to_string(count) + " of unknown item " + std::to_string(itemCode));
    return false;
  }
  return Add_Item(it->second, count);
}

bool ItemManager::Remove_Item(ItemInfo* info, int count) {
  if (m_itemList.empty()) Load_JsonData();
  if (!info) {
    engine::Log::Error("There is no ItemInfo. Please Check itemCode");
    return false;
  }
  ItemInfo* handled = info;
  if (info->m_strVariableName == "HeartTea") {
    Heart(Saturate(static_cast<int64_t>(Heart()) - count));
  } else {
    if (info->m_strVariableName == "Cotton_SpecialTea") {
      handled = Get_ItemInfo(std::string("Cotton_Special"));
      if (!handled) {
        engine::Log::Error("ItemManager: Cotton_SpecialTea has no Cotton_Special to spend");
        return false;
      }
    }
    handled->m_iItemCount = Saturate(static_cast<int64_t>(handled->m_iItemCount) - count);
  }
  if (handled->m_strVariableName == "Heart") {
    if (ItemInfo* mirror = Get_ItemInfo(std::string("HeartTea"))) mirror->m_iItemCount = handled->m_iItemCount;
  } else if (handled->m_strVariableName == "Cotton_Special") {
    if (ItemInfo* mirror = Get_ItemInfo(std::string("Cotton_SpecialTea"))) mirror->m_iItemCount = handled->m_iItemCount;
  }
  Use_AchivementItem(handled->m_strVariableName);
  SaveRecord(*handled);
  return true;
}

bool ItemManager::Remove_Item(int itemCode, int count) {
  if (m_itemList.empty()) Load_JsonData();
  auto it = m_itemDict.find(itemCode);
  if (it == m_itemDict.end()) {
    engine::Log::Error("ItemManager: cannot remove " + std::to_string(count) + " of unknown item " + std::to_string(itemCode));
    return false;
  }
  return Remove_Item(it->second, count);
}

bool ItemManager::Remove_Item(int itemCode) {
  if (m_itemList.empty()) Load_JsonData();
  auto it = m_itemDict.find(itemCode);
  if (it == m_itemDict.end()) {
    engine::Log::Error("ItemManager: cannot remove unknown item " + std::to_string(itemCode));
    return false;
  }
  Remove_Item(it->second, it->second->m_iItemCount);
  return true;
}

void ItemManager::Check_Tutorial(ItemInfo* info, int count) {
  if (InteriorManager::instance()->MODE()) return;
  const std::string& name = info->m_strVariableName;
  if (name == "Soul_Downy" || name == "Soul_Saddy" || name == "Soul_Nightmare") {
    TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::CATCH_OOL, count, true);
  } else if (name == "item_addhall") {
    TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::HALL_EXPAND, count, true);
  }
}

// ---- currencies ---------------------------------------------------------------------------------

int ItemManager::Dollar() const { return m_iDollarInfo ? m_iDollarInfo->m_iItemCount : 0; }

void ItemManager::Dollar(int value) {
  if (!m_iDollarInfo) {
    engine::Log::Error("ItemManager: no Dollar item; money not changed");
    return;
  }
  m_iDollarInfo->m_iItemCount = value;
  SaveRecord(*m_iDollarInfo);
  RefreshMoney();
  ServerManager* server = ServerManager::instance();
  struct Step {
    int atLeast;
    ACHICVE achieve;
  };
  static constexpr Step kSteps[] = {{30001, ACHICVE::GOLD1},     {100001, ACHICVE::GOLD2},   {1000001, ACHICVE::GOLD3},
                                    {10000001, ACHICVE::GOLD4},  {100000001, ACHICVE::GOLD5}, {999999901, ACHICVE::GOLD6}};
  for (const Step& step : kSteps) {
    if (value < step.atLeast) break;
    server->Acheive(step.achieve);
  }
}

int ItemManager::Heart() const { return m_iHeartInfo ? m_iHeartInfo->m_iItemCount : 0; }

void ItemManager::Heart(int value) {
  if (!m_iHeartInfo) {
    engine::Log::Error("ItemManager: no Heart item; hearts not changed");
    return;
  }
  if (value < m_iHeartInfo->m_iItemCount) {
    SaveManager::instance()->Save_GeneralInfo(kUseHeartDateKey, TimeManager::instance()->Get_LocalTime_By_String());
  }
  m_iHeartInfo->m_iItemCount = value;
  Refresh_HeartTea(m_iHeartInfo);
  SaveRecord(*m_iHeartInfo);
  RefreshMoney();
}

void ItemManager::Refresh_HeartTea(ItemInfo* info) {
  if (!info) return;
  const char* mirrorName = info->m_strVariableName == "Heart"            ? "HeartTea"
                           : info->m_strVariableName == "Cotton_Special" ? "Cotton_SpecialTea"
                                                                         : nullptr;
  if (!mirrorName) return;
  if (ItemInfo* mirror = Get_ItemInfo(std::string(mirrorName))) mirror->m_iItemCount = info->m_iItemCount;
  RefreshMoney();
}

bool ItemManager::Change_Enduarance(int itemCode, int amount) {
  ItemInfo* info = Get_ItemInfo(itemCode);
  if (!info) return false;
  info->m_iEnduarance = std::max(0, Saturate(static_cast<int64_t>(info->m_iEnduarance) + amount));
  SaveRecord(*info);
  return true;
}

bool ItemManager::Change_Enduarance_Max(int itemCode, int value) {
  ItemInfo* info = Get_ItemInfo(itemCode);
  if (!info) return false;
  info->m_iEnduarance = std::max(0, value);
  SaveRecord(*info);
  return true;
}

// ---- queries ------------------------------------------------------------------------------------

std::vector<ItemManager::ItemInfo*> ItemManager::InfosOf(const std::vector<int>& codes, const char* query) {
  std::vector<ItemInfo*> infos;
  for (int code : codes) {
    auto it = m_itemDict.find(code);
    if (it == m_itemDict.end()) {
      engine::Log::Error(std::string("ItemManager: ") + query + " was given unknown item " + std::to_string(code) +
                         "; no result");
      throw std::out_of_range("unknown item " + std::to_string(code));
    }
    infos.push_back(it->second);
  }
  return infos;
}

std::vector<int> ItemManager::Get_ItemCodes_By_Category(const std::string& category) {
  std::vector<int> codes;
  for (const auto& info : m_itemList) {
    if (info->m_strCategory == category) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_Category(const std::vector<int>& codes, const std::string& category) {
  if (m_itemList.empty()) Load_JsonData();
  std::vector<int> found;
  try {
    for (ItemInfo* info : InfosOf(codes, "Get_ItemCodes_By_Category")) {
      if (info->m_strCategory == category) found.push_back(info->m_iItemCode);
    }
  } catch (const std::out_of_range&) {
    return {};
  }
  return found;
}

std::vector<ItemManager::ItemInfo*> ItemManager::Get_ItemInfos_By_Category(const std::string& category) {
  std::vector<ItemInfo*> infos;
  for (const auto& info : m_itemList) {
    if (info->m_strCategory == category) infos.push_back(info.get());
  }
  return infos;
}

std::vector<int> ItemManager::Get_ItemCodes_By_CategoryContains(const std::string& text) {
  std::vector<int> codes;
  for (const auto& info : m_itemList) {
    if (Contains(info->m_strCategory, text)) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_ConatinsName(const std::string& text) {
  std::vector<int> codes;
  for (const auto& info : m_itemList) {
    if (Contains(info->m_strVariableName, text)) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::FilterSubCategory(const std::vector<ItemInfo*>& infos, const std::string& subCategory) const {
  std::vector<int> codes;
  for (const ItemInfo* info : infos) {
    const std::string& sub = info->m_strSubCategory;
    const bool match = sub == subCategory || (sub == "flowertea" && subCategory == "tea") ||
                       ((sub == "nontea" || sub == "dilution" || sub == "add") && subCategory == "etc");
    if (match) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_SubCategory(const std::vector<int>& codes, const std::string& subCategory) {
  if (m_itemList.empty()) Load_JsonData();
  try {
    return FilterSubCategory(InfosOf(codes, "Get_ItemCodes_By_SubCategory"), subCategory);
  } catch (const std::out_of_range&) {
    return {};
  }
}

std::vector<int> ItemManager::Get_ItemCodes_By_SubCategory(const std::string& subCategory, bool /*onlyBought*/) {
  std::vector<int> codes;
  for (const auto& info : m_itemList) {
    if (info->m_strSubCategory == subCategory) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_SubInfo(const std::string& category, const std::string& subCategory,
                                                       const std::string& subInfo) {
  std::vector<int> codes;
  for (int code : FilterSubCategory(Get_ItemInfos_By_Category(category), subCategory)) {
    if (m_itemDict.at(code)->m_strSubInfo == subInfo) codes.push_back(code);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_Season(const std::string& category, const std::string& subCategory,
                                                      const std::string& subInfo, bool includeSeason) {
  StoreManager* store = StoreManager::instance();
  std::vector<int> codes;
  for (int code : Get_ItemCodes_By_SubInfo(category, subCategory, subInfo)) {
    std::optional<std::string> note = store->Get_MateriorShopNote(code);
    if (!note) continue;
    if ((note->rfind("SP_", 0) == 0) == includeSeason) codes.push_back(code);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_ShopType(SHOP_TYPE type) {
  if (m_itemList.empty()) Load_JsonData();
  const std::string name = Name(type);
  std::vector<int> codes;
  for (const auto& info : m_itemList) {
    if (!info->m_strShopType) continue;
    for (const std::string& shop : *info->m_strShopType) {
      if (shop == name) codes.push_back(info->m_iItemCode);
    }
  }
  return codes;
}

std::vector<std::string> ItemManager::Get_Categorys_InShop(const std::vector<int>& codes) {
  if (m_itemList.empty()) Load_JsonData();
  std::vector<std::string> categories;
  try {
    for (ItemInfo* info : InfosOf(codes, "Get_Categorys_InShop")) PushDistinct(categories, info->m_strCategory);
  } catch (const std::out_of_range&) {
    return {};
  }
  return categories;
}

std::vector<std::string> ItemManager::Get_SubInfo_InCategory(const std::string& category) {
  if (m_itemList.empty()) Load_JsonData();
  std::vector<std::string> subInfos;
  for (ItemInfo* info : Get_ItemInfos_By_Category(category)) PushDistinct(subInfos, info->m_strSubInfo);
  return subInfos;
}

std::vector<std::string> ItemManager::Get_SubCategorys_InCategory(const std::vector<int>& codes, const std::string& category) {
  if (m_itemList.empty()) Load_JsonData();
  std::vector<std::string> subs{PopupManager::instance()->GetOutputContext("system_0136")};
  try {
    for (ItemInfo* info : InfosOf(codes, "Get_SubCategorys_InCategory")) {
      const std::string& sub = info->m_strSubCategory;
      if (info->m_strCategory != category) continue;
      if (sub == "flowertea" || sub == "nontea" || sub == "dilution" || sub == "add") continue;
      PushDistinct(subs, sub);
    }
  } catch (const std::out_of_range&) {
    return {};
  }
  return subs;
}

std::vector<std::string> ItemManager::Get_SubCategorys_InCategory(const std::vector<int>& codes) {
  if (m_itemList.empty()) Load_JsonData();
  std::vector<std::string> subs{PopupManager::instance()->GetOutputContext("system_0136")};
  try {
    for (ItemInfo* info : InfosOf(codes, "Get_SubCategorys_InCategory")) PushDistinct(subs, info->m_strSubCategory);
  } catch (const std::out_of_range&) {
    return {};
  }
  return subs;
}

bool ItemManager::Is_RefrigeratorMat(const ItemInfo* info) const {
  if (!info) return false;
  static const char* const kCold[] = {"Whippedcream", "Milk", "Buttercream", "Iceflower", "Caramel", "RoseCordial", "FlowerIce"};
  if (info->m_strPrerequisite == "machine_refridgerator" || info->m_strSubInfo == "fruit") return true;
  return std::any_of(std::begin(kCold), std::end(kCold), [&](const char* n) { return info->m_strVariableName == n; });
}

bool ItemManager::Is_RefrigeratorMat(const std::string& variableName) {
  const ItemInfo* info = Get_ItemInfo(variableName);
  if (!info) engine::Log::Error("ItemManager: Is_RefrigeratorMat of unknown item " + variableName);
  return Is_RefrigeratorMat(info);
}

bool ItemManager::Is_RefrigeratorMat(int itemCode) { return Is_RefrigeratorMat(static_cast<const ItemInfo*>(Get_ItemInfo(itemCode))); }

bool ItemManager::Is_PackItem(int itemCode) const { return m_randomDict.count(itemCode) > 0; }

const ItemManager::RandomItemData* ItemManager::Get_PackItem(int packCode) const {
  auto it = m_randomDict.find(packCode);
  if (it == m_randomDict.end() || it->second.empty()) return nullptr;
  const int index = engine::Random::Range(0, static_cast<int>(it->second.size()));
  return &it->second[static_cast<size_t>(index)];
}

// ---- achievements -------------------------------------------------------------------------------

void ItemManager::Use_AchivementItem(const std::string& variableName) {
  if (m_itemList.empty()) Load_JsonData();
  struct Step {
    int atLeast;
    ACHICVE achieve;
  };
  static const std::vector<Step> kHint = {{100, ACHICVE::USE_ITEM_HINT4}, {50, ACHICVE::USE_ITEM_HINT3},
                                          {10, ACHICVE::USE_ITEM_HINT2}, {1, ACHICVE::USE_ITEM_HINT1}};
  static const std::vector<Step> kSupp = {{500, ACHICVE::USE_ITEM_SUPP5}, {100, ACHICVE::USE_ITEM_SUPP4},
                                          {50, ACHICVE::USE_ITEM_SUPP3}, {10, ACHICVE::USE_ITEM_SUPP2},
                                          {1, ACHICVE::USE_ITEM_SUPP1}};
  static const std::vector<Step> kTimer = {{500, ACHICVE::USE_ITEM_TIMER5}, {100, ACHICVE::USE_ITEM_TIMER4},
                                           {50, ACHICVE::USE_ITEM_TIMER3}, {10, ACHICVE::USE_ITEM_TIMER2},
                                           {1, ACHICVE::USE_ITEM_TIMER1}};
  const std::vector<Step>* steps = variableName == "item_hint"          ? &kHint
                                   : variableName == "item_supplement1" ? &kSupp
                                   : variableName == "item_timer1"      ? &kTimer
                                                                        : nullptr;
  if (!steps) return;
  SaveManager* save = SaveManager::instance();
  const std::string key = "use_" + variableName;
  const std::string stored = save->Get_GeneralInfo(key);
  int uses = 1;
  if (!stored.empty()) {
    std::optional<int> before = ParseDecimal(stored);
    if (!before) {
      engine::Log::Error("ItemManager: general " + key + " is no count (\"" + stored + "\"); use not counted");
      return;
    }
    uses = Saturate(static_cast<int64_t>(*before) + 1);
  }
  save->Save_GeneralInfo(key, std::to_string(uses));
  ServerManager* server = ServerManager::instance();
  for (const Step& step : *steps) {
    if (uses >= step.atLeast) server->Acheive(step.achieve);
  }
}

void ItemManager::Dollar_Achivement(int amount) {
  if (amount < 1) return;
  SaveManager* save = SaveManager::instance();
  const std::string stored = save->Get_GeneralInfo(kEarningKey);
  int64_t sum = amount;
  if (!stored.empty()) {
    std::optional<int> before = ParseDecimal(stored);
    if (!before) {
      engine::Log::Error("ItemManager: general EarningAmount is no amount (\"" + stored + "\"); earnings not counted");
      return;
    }
    sum += *before;
  }
  const int total = Saturate(sum);
  save->Save_GeneralInfo(kEarningKey, std::to_string(total));
  const float scaled = static_cast<float>(total) * 0.01f;
  const int64_t units = static_cast<int64_t>(scaled);
  struct Step {
    int64_t above;
    ACHICVE achieve;
  };
  static constexpr Step kSteps[] = {
      {99999999, ACHICVE::EARNINGS14}, {49999999, ACHICVE::EARNINGS13}, {9999999, ACHICVE::EARNINGS12},
      {4999999, ACHICVE::EARNINGS11},  {999999, ACHICVE::EARNINGS10},   {99999, ACHICVE::EARNINGS9},
      {49999, ACHICVE::EARNINGS8},     {9999, ACHICVE::EARNINGS7},      {4999, ACHICVE::EARNINGS6},
      {999, ACHICVE::EARNINGS5},       {499, ACHICVE::EARNINGS4},       {299, ACHICVE::EARNINGS3},
      {99, ACHICVE::EARNINGS2},        {9, ACHICVE::EARNINGS1}};
  ServerManager* server = ServerManager::instance();
  for (const Step& step : kSteps) {
    if (units > step.above) server->Acheive(step.achieve);
  }
}

std::vector<std::string> ItemManager::Get_DollPaperNames(const std::string& dollVariableName) {
  const std::vector<std::string> pieces = Split(dollVariableName, '_');
  if (pieces.size() < 2 || pieces[1].empty()) {
    engine::Log::Error("ItemManager: doll item " + dollVariableName + " names no pattern; no paper parts");
    return {};
  }
  const std::string& pattern = pieces[1];
  return {"paper_tail_" + pattern, "paper_leg_" + pattern, "paper_body_" + pattern, "paper_head_" + pattern,
          "paper_ear_" + pattern};
}

// ---- dated corrections --------------------------------------------------------------------------

ItemManager::ItemInfo& ItemManager::Require(const std::string& variableName) {
  ItemInfo* info = Get_ItemInfo(variableName);
  if (!info) throw MissingItem("the catalogue has no " + variableName);
  return *info;
}

int ItemManager::CountOf(const std::string& variableName) { return Require(variableName).m_iItemCount; }

void ItemManager::Grant(const std::string& variableName, int count) { Add_Item(Get_ItemInfo(variableName), count); }

void ItemManager::ShowCompensation(const std::string& key, const std::string& image,
                                   const std::vector<std::pair<std::string, int>>& rows) {
  std::vector<NoticeItemInfo> list;
  for (const auto& [name, count] : rows) list.push_back({Require(name).m_iItemCode, count});
  const int seasonPass = Require("SeasonPass").m_iItemCode;
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0021"), "", seasonPass, PopupNotice::POPUP_TYPE::NORMAL,
                                {image, ""});
  popups->Initiate_GettingPopup_SetItemList(list);
  SaveManager::instance()->Save_GeneralInfo(key, "display");
  engine::Log::Info("ItemManager: compensation " + key + " shown");
}

namespace {

std::string General(const char* key) { return SaveManager::instance()->Get_GeneralInfo(key); }
void SetGeneral(const char* key, const char* value) { SaveManager::instance()->Save_GeneralInfo(key, value); }

constexpr const char* kRainKey = "RainPackageException_1207";
constexpr const char* kPiyoKey = "PiyoPackageException_1211";
constexpr const char* kOperaKey = "OperaPackageException_0125";
constexpr const char* kHotelKey = "HotelvacancePackageException_241209";
constexpr const char* kAtlantisPreKey = "AtlantisPackageException_241220_pre";
constexpr const char* kAtlantisKey = "AtlantisPackageException_241216";
constexpr const char* kAtlantisPostKey = "AtlantisPackageException_241220_post";
constexpr const char* kCupcakeKey = "CupcakePackageException_241223";
constexpr const char* kAliceKey = "AlicePackageException_250316";
constexpr const char* kRomanticKey = "RomanticRenaissancePackageException_250316";
constexpr const char* kStarterTeaKey = "kit_startertea2_0701";

const std::vector<std::pair<std::string, int>> kRainRows = {{"ceiling_42", 1}, {"ceiling_43", 1}, {"ceiling_44", 1}, {"ceiling_45", 1}};

// Two of each pattern part of the sets, ten of each thread, then the special cotton.
std::vector<std::pair<std::string, int>> PatternPack(const std::vector<int>& sets, const std::vector<std::string>& threads,
                                                     int cotton) {
  std::vector<std::pair<std::string, int>> rows;
  for (int set : sets) {
    for (const char* part : {"head", "body", "ear", "leg", "tail"}) {
      rows.emplace_back("paper_" + std::string(part) + "_" + std::to_string(set), 2);
    }
  }
  for (const std::string& thread : threads) rows.emplace_back(thread, 10);
  rows.emplace_back("Cotton_Special", cotton);
  return rows;
}

const std::vector<std::pair<std::string, int>>& AliceRows() {
  static const auto rows = PatternPack({34, 35, 36}, {"spethread_900", "spethread_18", "spethread_1"}, 36);
  return rows;
}

const std::vector<std::pair<std::string, int>>& RomanticRows() {
  static const auto rows = PatternPack({37, 38, 39}, {"spethread_42", "spethread_29", "spethread_30"}, 30);
  return rows;
}

}  // namespace

void ItemManager::Ice_Exception() {
  const ItemInfo& machine = Require("machine_ice");
  if (machine.m_iItemCount >= 1 || machine.m_isBuying) return;
  ItemInfo& ice = Require("Ice");
  Remove_Item(ice.m_iItemCode);
  ice.m_isBuying = false;
  SaveRecord(ice);
  AreaManager* areas = AreaManager::instance();
  Area* kitchen = nullptr;
  try {
    kitchen = areas->Get_Area(AreaManager::Area_Flag::Kitchen);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("ItemManager: no kitchen to rebuild its recipes: ") + e.what());
  }
  if (auto* k = dynamic_cast<Area_Kitchen*>(kitchen)) k->Initialize_Recipe();
}

void ItemManager::StartTea2_Exception() {
  if (CountOf("kit_startertea2") <= 0 || !General(kStarterTeaKey).empty()) return;
  Add_Item(Require("item_timer1").m_iItemCode, 50);
  Add_Item(Require("item_supplement1").m_iItemCode, 50);
  SetGeneral(kStarterTeaKey, "True");
}

void ItemManager::TestItem() {
  if (ItemInfo* seed = Get_ItemInfo(std::string("Random4_Seed"))) Add_Item(seed->m_iItemCode, 30);
}

// Rain: the 2306 interior package; its popup waits for the interior shop.
bool ItemManager::Can_RainPackage() { return CountOf("package_interior_2306") > 0; }
bool ItemManager::Can_DisplayRainPackage() { return Can_RainPackage() && General(kRainKey) == "True"; }
void ItemManager::RainPackageException() {
  if (!General(kRainKey).empty()) return;
  if (Can_RainPackage()) {
    for (const auto& [name, count] : kRainRows) Grant(name, count);
  }
  SetGeneral(kRainKey, "True");
}
void ItemManager::Display_RainPackageException() {
  if (!Can_DisplayRainPackage()) return;
  ShowCompensation(kRainKey, "SeasonPass_SP_2306", kRainRows);
}

// Piyo: the 2307 tea package; its popup waits for the inventory screen.
bool ItemManager::Can_PiyoPackage() { return CountOf("package_tea_2307") > 0; }
bool ItemManager::Can_DisplayPiyoPackage() { return Can_PiyoPackage() && General(kPiyoKey) == "True"; }
void ItemManager::PiyoPackageException() {
  if (!General(kPiyoKey).empty()) return;
  if (Can_PiyoPackage()) Grant("Forsythias_permanent", 1);
  SetGeneral(kPiyoKey, "True");
}
void ItemManager::Display_PiyoPackageException() {
  if (!Can_DisplayPiyoPackage()) return;
  ShowCompensation(kPiyoKey, "SeasonPass_SP_2307", {{"Forsythias_permanent", 1}});
}

// Opera: the 2211 interior package; its popup waits for the interior shop.
bool ItemManager::Can_OperaPackage() { return CountOf("package_interior_2211") > 0; }
bool ItemManager::Can_DisplayOperaPackage() { return Can_OperaPackage() && General(kOperaKey) == "True"; }
void ItemManager::OperaPackageException() {
  if (!General(kOperaKey).empty()) return;
  if (Can_OperaPackage()) Grant("deco_180", 1);
  SetGeneral(kOperaKey, "True");
}
void ItemManager::Display_OperaPackageException() {
  if (!Can_DisplayOperaPackage()) return;
  ShowCompensation(kOperaKey, "SeasonPass_SP_2211", {{"deco_180", 1}});
}

// Hotelvacance: the 2407 packages, granted once per package held.
bool ItemManager::Can_HotelvacancePackage() { return CountOf("package_all_2407") > 0 || CountOf("package_doll_2407") > 0; }
bool ItemManager::Can_DisplayHotelvacancePackage() { return Can_HotelvacancePackage() && General(kHotelKey) == "True"; }
void ItemManager::HotelvacancePackageException() {
  if (!General(kHotelKey).empty()) return;
  if (Can_HotelvacancePackage()) {
    const int n = CountOf("package_all_2407") + CountOf("package_doll_2407");
    Grant("head_d_16", n);
    Grant("leg_b_49", n);
    Grant("paper_tail_118", 3 * n);
    Grant("paper_tail_119", 3 * n);
  }
  SetGeneral(kHotelKey, "True");
  Display_HotelvacancePackageException();
}
void ItemManager::Display_HotelvacancePackageException() {
  if (!Can_DisplayHotelvacancePackage()) return;
  const int n = CountOf("package_all_2407") + CountOf("package_doll_2407");
  ShowCompensation(kHotelKey, "SeasonPass_SP_2407",
                   {{"head_d_16", n}, {"leg_b_49", n}, {"paper_tail_118", 3 * n}, {"paper_tail_119", 3 * n}});
}

// Atlantis: the 2408 packages, in three steps.
bool ItemManager::Can_AtlantisPackage_pre() { return CountOf("package_all_2408") > 0 || CountOf("package_tea_2408") > 0; }
bool ItemManager::Can_DisplayAtlantisPackage_pre() { return Can_AtlantisPackage_pre() && General(kAtlantisPreKey) == "True"; }
void ItemManager::AtlantisPackageException_pre() {
  if (!General(kAtlantisPreKey).empty()) return;
  if (Can_AtlantisPackage_pre() && CountOf("package_all_2408") + CountOf("package_tea_2408") > 0) Grant("Heart", 20);
  SetGeneral(kAtlantisPreKey, "True");
  Display_AtlantisPackageException_pre();
}
void ItemManager::Display_AtlantisPackageException_pre() {
  if (!Can_DisplayAtlantisPackage_pre()) return;
  ShowCompensation(kAtlantisPreKey, "SeasonPass_SP_2408", {{"Heart", 20}});
}

bool ItemManager::Can_AtlantisPackage() { return Can_AtlantisPackage_pre(); }
bool ItemManager::Can_DisplayAtlantisPackage() { return Can_AtlantisPackage() && General(kAtlantisKey) == "True"; }
void ItemManager::AtlantisPackageException() {
  if (!General(kAtlantisKey).empty()) return;
  bool heartsGranted = false;
  if (Can_AtlantisPackage()) {
    heartsGranted = CountOf("Cup_Atlantis") > 0;
    if (heartsGranted) Grant("Heart", 50);
    Grant("Cup_Atlantis", 1);
    Grant("SeaEssence_permanent", 1);
    if (CountOf("package_all_2407") + CountOf("package_tea_2407") < 1) {
      Remove_Item(Get_ItemInfo(std::string("Cup_hotelvacance")), 1);
      Remove_Item(Get_ItemInfo(std::string("FlowerIce_permanent")), 1);
    } else {
      Remove_Item(m_iHeartInfo, 80);
    }
  }
  SetGeneral(kAtlantisKey, "True");
  Display_AtlantisPackageException(heartsGranted);
  RefreshMoney();
}
void ItemManager::Display_AtlantisPackageException(bool heartsGranted) {
  if (!Can_DisplayAtlantisPackage()) return;
  std::vector<std::pair<std::string, int>> rows = {{"Cup_Atlantis", 1}, {"SeaEssence_permanent", 1}};
  if (heartsGranted) rows.emplace_back("Heart", 50);
  ShowCompensation(kAtlantisKey, "SeasonPass_SP_2408", rows);
}

bool ItemManager::Can_AtlantisPackage_post() { return Can_AtlantisPackage_pre(); }
bool ItemManager::Can_DisplayAtlantisPackage_post() { return Can_AtlantisPackage_post() && General(kAtlantisPostKey) == "True"; }
void ItemManager::AtlantisPackageException_post() {
  if (!General(kAtlantisPostKey).empty()) return;
  if (Can_AtlantisPackage_post()) {
    // The second step may have left these below zero for players who never had them.
    for (const char* name : {"Cup_hotelvacance", "FlowerIce_permanent"}) {
      ItemInfo* info = Get_ItemInfo(std::string(name));
      if (!info || info->m_iItemCount >= 1) continue;
      info->m_iItemCount = 0;
      info->m_isBuying = false;
      SaveRecord(*info);
    }
  }
  SetGeneral(kAtlantisPostKey, "True");
  Display_AtlantisPackageException_post();
}
void ItemManager::Display_AtlantisPackageException_post() {
  if (!Can_DisplayAtlantisPackage_post()) return;
  SetGeneral(kAtlantisPostKey, "display");
}

// Cupcake: the 2409 packages.
bool ItemManager::Can_CupcakePackage() { return CountOf("package_all_2409") > 0 || CountOf("package_doll_2409") > 0; }
bool ItemManager::Can_DisplayCupcakePackage() { return Can_CupcakePackage() && General(kCupcakeKey) == "True"; }
void ItemManager::CupcakePackageException() {
  if (!General(kCupcakeKey).empty()) return;
  if (Can_CupcakePackage()) Grant("spethread_45", 15);
  SetGeneral(kCupcakeKey, "True");
  Display_CupcakePackageException();
}
void ItemManager::Display_CupcakePackageException() {
  if (!Can_DisplayCupcakePackage()) return;
  ShowCompensation(kCupcakeKey, "SeasonPass_SP_2409", {{"spethread_45", 15}});
}

// Alice: the 2110 packages; the grant is uploaded at once.
bool ItemManager::Can_AlicePackage() { return CountOf("package_all_2110") > 0 || CountOf("package_doll_2110") > 0; }
bool ItemManager::Can_DisplayAlicePackage() { return Can_AlicePackage() && General(kAliceKey) == "True"; }
void ItemManager::AlicePackageException() {
  if (!General(kAliceKey).empty()) return;
  if (Can_AlicePackage()) {
    for (const auto& [name, count] : AliceRows()) Grant(name, count);
  }
  ServerManager::instance()->Cloud_Save(false);
  SetGeneral(kAliceKey, "True");
  Display_AlicePackageException();
}
void ItemManager::Display_AlicePackageException() {
  if (!Can_DisplayAlicePackage()) return;
  ShowCompensation(kAliceKey, "SeasonPass_SP_2110", AliceRows());
}

// Romantic Renaissance: the 2111 packages; the grant is uploaded at once.
bool ItemManager::Can_RomanticRenaissancePackage() { return CountOf("package_all_2111") > 0 || CountOf("package_doll_2111") > 0; }
bool ItemManager::Can_DisplayRomanticRenaissancePackage() {
  return Can_RomanticRenaissancePackage() && General(kRomanticKey) == "True";
}
void ItemManager::RomanticRenaissancePackageException() {
  if (!General(kRomanticKey).empty()) return;
  if (Can_RomanticRenaissancePackage()) {
    for (const auto& [name, count] : RomanticRows()) Grant(name, count);
  }
  ServerManager::instance()->Cloud_Save(false);
  SetGeneral(kRomanticKey, "True");
  Display_RomanticRenaissancePackageException();
}
void ItemManager::Display_RomanticRenaissancePackageException() {
  if (!Can_DisplayRomanticRenaissancePackage()) return;
  ShowCompensation(kRomanticKey, "SeasonPass_SP_2111", RomanticRows());
}

}  // namespace game
