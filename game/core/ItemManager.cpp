/*
 * Builds the item catalogue from a JSON table, overlays the saved counts, and answers lookups,
 * changes and filters on it. Awake loads the catalogue and then the pack contents, whose names
 * resolve against it; Start then runs the corrections of old saves. The list owns the records,
 * while the code and name maps only point into it, so callers hold raw pointers to shared, mutable
 * records. Adding, removing and setting currencies change a record in memory first and then save
 * it. HeartTea and Cotton_SpecialTea are mirrors of Heart and Cotton_Special, and their counts are
 * copied over whenever the originals change here.
 */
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
#include "game/core/IOnlineServices.h"
#include "game/core/ISeasonEvents.h"
#include "game/core/IShopCatalogue.h"
#include "game/core/ITutorialProgress.h"
#include "game/core/ItemCorrections.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/data/OutputManager.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/data/MateriorShopData.h"

namespace game {

namespace {

// The text is the save key itself, colon and trailing space included; changing one character would
// leave the value in existing saves unread.
constexpr const char* kUseHeartDateKey = "UseHeartDate : ";
constexpr const char* kEarningKey = "EarningAmount";

// Counts are 32-bit; a sum that leaves the range stops at its edge instead of wrapping.
int Saturate(int64_t value) {
  // Callers widen to 64 bits before they add or subtract, since a 32-bit sum would already have
  // overflowed by the time it got here. For example 2147483000 + 1000 arrives intact and comes
  // back as 2147483647.
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
}

// Returns at least one piece: an empty text gives one empty piece, and "a,,b" gives "a", "" and
// "b". Empty pieces are kept, so a stray comma in a list of numbers shows up as a parse failure
// instead of vanishing.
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

// A whole decimal integer and nothing else.
std::optional<int> ParseDecimal(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus sign but no plus, so a leading plus is stepped over by hand.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // Requiring ptr to reach the end rejects "12a" and "1.5", where from_chars would be content with
  // the leading digits. A number beyond the range of int comes back as an error in ec, so it gives
  // no value either.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

// A cell read as a number and truncated toward zero; a text that is no number counts as 0.
int CellInt(const JsonNode& cell) {
  const double value = cell.AsDouble();
  // NaN and infinity have to leave before the cast below, because converting them to an integer is
  // undefined.
  if (!std::isfinite(value)) return 0;
  // The clamp to 9.0e18 keeps the double inside the 64-bit range so that the cast is defined, and
  // Saturate then narrows it to 32 bits. 12.9 gives 12, -3.7 gives -3 and 1e12 gives 2147483647.
  return Saturate(static_cast<int64_t>(std::clamp(std::trunc(value), -9.0e18, 9.0e18)));
}

// "a,b/c,d" into prices and counts; false when a piece is no decimal integer.
bool ReadSpecialPrice(const JsonNode& row, const char* column, std::optional<std::vector<int>>& prices,
                      std::optional<std::vector<int>>& counts) {
  // An absent or empty cell is valid and leaves both lists unset, which differs from a list that
  // was read and is empty.
  if (!row.HasKey(column)) return true;
  const std::string text = row.MemberValue(column);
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
  // Without a slash, substr(0, npos) takes the whole text as prices and the counts become a set
  // but empty list. "100,250/10,30" gives prices {100, 250} and counts {10, 30}. The two lengths
  // are not compared, so code that pairs them by index has to check.
  if (!parse(text.substr(0, slash), p)) return false;
  if (slash != std::string::npos && !parse(text.substr(slash + 1), c)) return false;
  // Both halves are parsed into locals and handed over only here, so a malformed cell never leaves
  // the record with prices but no matching counts.
  prices = std::move(p);
  counts = std::move(c);
  return true;
}

// Keeps the order of first appearance, which is the order the callers return; the linear search
// suits the short lists of categories.
void PushDistinct(std::vector<std::string>& list, const std::string& text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

}  // namespace

std::string ItemManager::Name(SHOP_TYPE type) {
  // The enum's value is the index, so the array has to follow the enum's order. The texts are also
  // data: Get_ItemCodes_By_ShopType compares them with the table's ShopType cells, so renaming one
  // here empties that shop's list. A value outside 0 to 6 comes back as its number, 9 as "9".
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
  // A second manager gives itself up and returns before loading, so it builds no catalogue of its
  // own beside the one in use.
  if (instance() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  Load_JsonData();
  // The two currency records are looked up once and kept as pointers. They stay valid because the
  // list holds each record on the heap and Load_JsonData refuses to fill a list that already has
  // items. If one is missing, its getter reports 0 and its setter logs and changes nothing.
  m_iDollarInfo = Get_ItemInfo(std::string("Dollar"));
  m_iHeartInfo = Get_ItemInfo(std::string("Heart"));
  if (!m_iDollarInfo || !m_iHeartInfo) engine::Log::Error("ItemManager: the catalogue lacks Dollar or Heart");
  // The mirror's own saved count is overwritten, because Refresh_HeartTea changes a mirror in
  // memory without saving it and its record can lag behind the original.
  if (ItemInfo* heartTea = Get_ItemInfo(std::string("HeartTea"))) heartTea->m_iItemCount = Heart();
  ItemInfo* cotton = Get_ItemInfo(std::string("Cotton_Special"));
  if (ItemInfo* cottonTea = Get_ItemInfo(std::string("Cotton_SpecialTea")); cotton && cottonTea) {
    cottonTea->m_iItemCount = cotton->m_iItemCount;
    // The tea counts as bought whatever its saved record says.
    cottonTea->m_isBuying = true;
  }
  Load_JsonData_RandomItem();
}

void ItemManager::Start() {
  if (m_isCorrected) return;
  // Set before the run, so a further Start does nothing even if the run was left early.
  m_isCorrected = true;
  Corrections().RunAll();
}

// ---- loading ------------------------------------------------------------------------------------

bool ItemManager::ReadRow(const JsonNode& row, int position, ItemInfo& info) const {
  // Text cells are read straight from the row, without a handle each: the start reads hundreds of rows.
  auto text = [&row](const char* column) { return row.MemberValue(column); };
  // A cell that is no number gives code 0. Load_JsonData keeps the first row of a code, so at most
  // one such row gets into the catalogue.
  info.m_iItemCode = CellInt(row["ItemCode"]);
  // Absent and the null literal count as no name.
  if (row["VariableName"].IsNull() || (info.m_strVariableName = text("VariableName")).empty()) {
    engine::Log::Error("ItemManager: " + std::string(kItemTable) + " row " + std::to_string(position) +
                       " has no VariableName; the load stops here");
    return false;
  }
  info.m_strCategory = text("Category");
  info.m_strSubCategory = text("SubCategory");
  info.m_strSubInfo = text("SubInfo");
  // The table holds text codes of the localised name tables; an unknown code stays as the name.
  OutputManager* output = OutputManager::instance();
  // OutputManager is used without a check, so it has to exist before the first load, including a
  // load set off by a lookup.
  info.m_strKorName = output->Get_ItemOutput(text("KorName"));
  info.m_strKorInfo = output->Get_ItemOutput(text("ItemInfo"));
  info.m_strSpineName = text("SpineName");
  info.m_strMainSpriteName = text("SpriteName");
  const std::string& name = info.m_strVariableName;
  // For these three the item's own name replaces whatever the SpriteName cell held, so editing
  // that cell has no effect on them.
  if (name == "HalloweenCandy" || name == "LuckyBag" || name == "Candycane") info.m_strMainSpriteName = name;
  if (row.HasKey("ColorTint")) info.m_colTint = Split(text("ColorTint"), ',');
  info.m_canDelete = TextUtil::IsTrue(text("Delete"));
  info.m_iPriceDollar = CellInt(row["DollarPrice"]);
  info.m_iPriceHeart = CellInt(row["HeartPrice"]);
  // The checks come after the name was read so that the log can give it. A bad dollar list already
  // ends the row, and the heart list is then not looked at.
  if (!ReadSpecialPrice(row, "SpeDollarPrice", info.m_iSpecialDollarPrice, info.m_iSpecialDollarCount) ||
      !ReadSpecialPrice(row, "SpeHeartPrice", info.m_iSpecialHeartPrice, info.m_iSpecialHeartCount)) {
    engine::Log::Error("ItemManager: " + std::string(kItemTable) + " row " + std::to_string(position) + " (" + name +
                       ") has a special price that is no list of integers; the load stops here");
    return false;
  }
  info.m_iUsePrice = CellInt(row["UsePrice"]);
  info.m_strNote = text("Note");
  info.m_strPrerequisite = text("Prerequisite");
  info.m_iItemMaxCount = CellInt(row["ItemMaxCount"]);
  // Left unset when the column is absent, and Get_ItemCodes_By_ShopType skips such items. An empty
  // cell gives a single empty piece, which matches no shop name.
  if (row.HasKey("ShopType")) info.m_strShopType = Split(text("ShopType"), ',');
  return true;
}

void ItemManager::Load_JsonData() {
  JsonNode table = JsonManager::instance()->Get_JsonData(kItemTable, true);
  if (table.IsNull()) {
    engine::Log::Error("ItemManager: " + std::string(kItemTable) + " cannot be read; the catalogue stays empty");
    return;
  }
  // A filled catalogue is never rebuilt, since that would destroy records to which m_iDollarInfo,
  // m_iHeartInfo and callers hold pointers.
  if (!m_itemList.empty()) return;
  m_itemDict.clear();
  m_itemKeyDict.clear();
  SaveManager* save = SaveManager::instance();
  int position = 0;
  for (const JsonNode& row : table.Children()) {
    // Counted before any row is skipped, so the position in a log line is the row's place in the
    // table, starting at 1.
    ++position;
    JsonNode isUse = row["IsUse"];
    // Only a numeric 0 takes a row out; a cell that is no number leaves the item in.
    if (isUse.IsNumber() && isUse.AsDouble() == 0.0) continue;
    auto info = std::make_unique<ItemInfo>();
    // A row that cannot be read ends the load instead of being skipped: the items before it stay
    // usable and everything after it is missing, so the position of a bad row decides how much of
    // the catalogue is lost.
    if (!ReadRow(row, position, *info)) break;
    // An item without a saved record keeps the defaults of ItemInfo.
    if (std::optional<SaveManager::SaveItemInfo> saved = save->Get_SaveItemInfo(info->m_iItemCode, false)) {
      info->m_iItemCount = saved->m_iItemCount;
      info->m_isBuying = saved->m_isBuying;
      info->m_iEnduarance = saved->m_iEnduarance;
    }
    // The first row with a code wins; a later one is dropped here, before either map or the list
    // sees it.
    if (m_itemDict.count(info->m_iItemCode)) continue;
    m_itemDict[info->m_iItemCode] = info.get();
    // emplace does not overwrite, so when two items share a name the name leads to the first one
    // and the second is reached by its code alone.
    m_itemKeyDict.emplace(info->m_strVariableName, info->m_iItemCode);
    // The map took its raw pointer before this move. Moving the unique_ptr hands over ownership
    // but leaves the record at the same address, so the pointer stays good.
    m_itemList.push_back(std::move(info));
  }
  engine::Log::Info("ItemManager: " + std::to_string(m_itemList.size()) + " items in the catalogue");
}

void ItemManager::Load_JsonData_RandomItem() {
  // Rows are appended per pack, so a second load would list each content twice.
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
    // A count that is no whole number becomes 0, and the content still takes part in the draw.
    data.m_itemCount = ParseDecimal(row["Count"].Value()).value_or(0);
    if (!content) continue;
    data.m_itemCode = content->m_iItemCode;
    // The pack's entry is created here, after both names were resolved. A pack whose contents are
    // all unknown therefore has no entry, and Is_PackItem answers false for it.
    m_randomDict[pack->m_iItemCode].push_back(std::move(data));
  }
}

// ---- lookups ------------------------------------------------------------------------------------

ItemManager::ItemInfo* ItemManager::Get_ItemInfo(int itemCode) {
  // A lookup may come before Awake, so it loads the catalogue itself. An unknown code is logged
  // and gives null, unlike the lookup by name below, which gives null silently and leaves the
  // report to its caller.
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
  // Load_JsonData fills both maps together, so this branch is reached only if a later change lets
  // them drift apart.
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
  // The count may be negative or 0 as far as this method is concerned; the item is marked as
  // bought in either case.
  info->m_iItemCount = Saturate(static_cast<int64_t>(info->m_iItemCount) + count);
  info->m_isBuying = true;
  Check_Tutorial(info, count);
  if (TextUtil::Contains(info->m_strNote, "SP_")) {
    SaveManager::instance()->Save_GeneralInfo(info->m_strVariableName + "_GetData", std::to_string(info->m_iItemCount));
  }
  if (info->m_strVariableName == "Starpowder") ISeasonEvents::Get().StarpowderChanged();
  UIManager::instance()->SetActive_NewIcon_inStore(info->m_iItemCode);
  // A maximum of 0 or less means no limit. With a maximum of 10, holding 8 and adding 5 gives 13,
  // which is cut to 10.
  if (info->m_iItemMaxCount > 0 && info->m_iItemCount > info->m_iItemMaxCount) info->m_iItemCount = info->m_iItemMaxCount;
  // Has to follow the cap, because it copies the count into the mirror, and the save after it then
  // records the final count.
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

// The balance is not checked: holding 2 and removing 5 leaves -3, so a caller that must not
// overspend compares first. True means the removal was carried out, not that enough was held.
bool ItemManager::Remove_Item(ItemInfo* info, int count) {
  if (m_itemList.empty()) Load_JsonData();
  if (!info) {
    engine::Log::Error("There is no ItemInfo. Please Check itemCode");
    return false;
  }
  ItemInfo* handled = info;
  if (info->m_strVariableName == "HeartTea") {
    // Spending the mirror spends real hearts. With 50 hearts, removing 3 HeartTea calls Heart(47),
    // which notes the date, saves Heart and copies 47 back to the mirror. handled stays HeartTea,
    // so the code below saves the mirror's record as well.
    Heart(Saturate(static_cast<int64_t>(Heart()) - count));
  } else {
    if (info->m_strVariableName == "Cotton_SpecialTea") {
      // From here on the removal works on Cotton_Special; its new count reaches the tea through
      // the mirror step below, and the record saved is the one of Cotton_Special.
      handled = Get_ItemInfo(std::string("Cotton_Special"));
      if (!handled) {
        engine::Log::Error("ItemManager: Cotton_SpecialTea has no Cotton_Special to spend");
        return false;
      }
    }
    handled->m_iItemCount = Saturate(static_cast<int64_t>(handled->m_iItemCount) - count);
  }
  if (handled->m_strVariableName == "Heart") {
    // Removing Heart directly does not pass through the Heart setter, so the mirror has to be
    // brought level here.
    if (ItemInfo* mirror = Get_ItemInfo(std::string("HeartTea"))) mirror->m_iItemCount = handled->m_iItemCount;
  } else if (handled->m_strVariableName == "Cotton_Special") {
    if (ItemInfo* mirror = Get_ItemInfo(std::string("Cotton_SpecialTea"))) mirror->m_iItemCount = handled->m_iItemCount;
  }
  // Counts one use per call whatever the amount: removing 5 hints at once adds 1 to the tally.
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
  // Taking away exactly what is held ends at 0, also from a negative count: -3 minus -3 is 0.
  Remove_Item(it->second, it->second->m_iItemCount);
  return true;
}

void ItemManager::Check_Tutorial(ItemInfo* info, int count) {
  ITutorialProgress::Get().ItemGained(info->m_strVariableName, count);
}

// ---- currencies ---------------------------------------------------------------------------------

int ItemManager::Dollar() const { return m_iDollarInfo ? m_iDollarInfo->m_iItemCount : 0; }

// Sets the balance, it does not add to it; a caller that earns 500 passes Dollar() + 500. The
// value is stored as given, with no lower bound.
void ItemManager::Dollar(int value) {
  if (!m_iDollarInfo) {
    engine::Log::Error("ItemManager: no Dollar item; money not changed");
    return;
  }
  m_iDollarInfo->m_iItemCount = value;
  SaveRecord(*m_iDollarInfo);
  RefreshMoney();
  IOnlineServices& server = IOnlineServices::Get();
  struct Step {
    int atLeast;
    ACHICVE achieve;
  };
  static constexpr Step kSteps[] = {{30001, ACHICVE::GOLD1},     {100001, ACHICVE::GOLD2},   {1000001, ACHICVE::GOLD3},
                                    {10000001, ACHICVE::GOLD4},  {100000001, ACHICVE::GOLD5}, {999999901, ACHICVE::GOLD6}};
  for (const Step& step : kSteps) {
    // Stopping at the first threshold not reached relies on the steps being in ascending order.
    // 150000 reports GOLD1 and GOLD2 and stops at 1000001. The reached steps are reported again at
    // each later change, as nothing here remembers them.
    if (value < step.atLeast) break;
    server.Achieve(step.achieve);
  }
}

int ItemManager::Heart() const { return m_iHeartInfo ? m_iHeartInfo->m_iItemCount : 0; }

void ItemManager::Heart(int value) {
  if (!m_iHeartInfo) {
    engine::Log::Error("ItemManager: no Heart item; hearts not changed");
    return;
  }
  // The old count is needed to tell spending from earning, so this comes before the assignment. A
  // value equal to the old one or above it leaves the stored date alone.
  if (value < m_iHeartInfo->m_iItemCount) {
    SaveManager::instance()->Save_GeneralInfo(kUseHeartDateKey, TimeManager::instance()->Get_LocalTime_By_String());
  }
  m_iHeartInfo->m_iItemCount = value;
  Refresh_HeartTea(m_iHeartInfo);
  SaveRecord(*m_iHeartInfo);
  RefreshMoney();
}

// Copies one way, from the original to its mirror. Any other item, the mirrors included, returns
// without a refresh of the interface, which is why Add_Item can call it for whatever it adds.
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
  // Stops at 0 but has no upper limit: 3 with an amount of -5 gives 0.
  info->m_iEnduarance = std::max(0, Saturate(static_cast<int64_t>(info->m_iEnduarance) + amount));
  SaveRecord(*info);
  return true;
}

bool ItemManager::Change_Enduarance_Max(int itemCode, int value) {
  ItemInfo* info = Get_ItemInfo(itemCode);
  if (!info) return false;
  // Replaces the value outright instead of shifting it, with a negative one stored as 0.
  info->m_iEnduarance = std::max(0, value);
  SaveRecord(*info);
  return true;
}

// ---- queries ------------------------------------------------------------------------------------

std::vector<ItemManager::ItemInfo*> ItemManager::InfosOf(const std::vector<int>& codes, const char* query) {
  // All or nothing: the first unknown code throws, and the queries that call this catch it and
  // return an empty list instead of a partial one. The result keeps the order of the codes and
  // their duplicates; the query name serves only the log line.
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
  // Scans the catalogue as it stands, in table order, and does not load it first.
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
    if (TextUtil::Contains(info->m_strCategory, text)) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_ConatinsName(const std::string& text) {
  std::vector<int> codes;
  for (const auto& info : m_itemList) {
    if (TextUtil::Contains(info->m_strVariableName, text)) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::FilterSubCategory(const std::vector<ItemInfo*>& infos, const std::string& subCategory) const {
  std::vector<int> codes;
  for (const ItemInfo* info : infos) {
    const std::string& sub = info->m_strSubCategory;
    // Groups some kinds under another when they are asked for: "tea" also finds flowertea, and
    // "etc" also finds nontea, dilution and add. It works one way only, so asking for "flowertea"
    // finds no plain tea. Get_SubCategorys_InCategory leaves out the same four names, so the two
    // have to change together.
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
    // Compares exactly, without the grouping of FilterSubCategory: "tea" brings no flowertea here,
    // while the overload that takes codes does.
    if (info->m_strSubCategory == subCategory) codes.push_back(info->m_iItemCode);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_SubInfo(const std::string& category, const std::string& subCategory,
                                                       const std::string& subInfo) {
  std::vector<int> codes;
  for (int code : FilterSubCategory(Get_ItemInfos_By_Category(category), subCategory)) {
    // at() cannot throw here, because the codes come from the list and Load_JsonData enters each
    // item of the list into the map.
    if (m_itemDict.at(code)->m_strSubInfo == subInfo) codes.push_back(code);
  }
  return codes;
}

std::vector<int> ItemManager::Get_ItemCodes_By_Season(const std::string& category, const std::string& subCategory,
                                                      const std::string& subInfo, bool includeSeason) {
  IShopCatalogue& store = IShopCatalogue::Get();
  std::vector<int> codes;
  for (int code : Get_ItemCodes_By_SubInfo(category, subCategory, subInfo)) {
    // Only what the material shop sells has a season: its row's note names it ("SP_...").
    const MateriorShopData* row = store.MaterialRow(code);
    // Items the material shop does not sell are left out for both values of includeSeason.
    if (!row) continue;
    // rfind with position 0 tests the start of the text only. The flag picks one side and does not
    // widen the result: true gives just the seasonal items, false just the others.
    if ((row->note.rfind("SP_", 0) == 0) == includeSeason) codes.push_back(code);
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
      // An item sold in several shops, such as "material,special", turns up in the query of each
      // of them.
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
  // The list opens with a text that is no sub category of an item. No codes at all therefore still
  // give one entry, while an unknown code gives none, and a caller that filters by an entry has to
  // treat the first one apart.
  std::vector<std::string> subs{PopupManager::instance()->GetOutputContext("system_0136")};
  try {
    for (ItemInfo* info : InfosOf(codes, "Get_SubCategorys_InCategory")) {
      const std::string& sub = info->m_strSubCategory;
      if (info->m_strCategory != category) continue;
      // FilterSubCategory finds these under "tea" or "etc", so entries of their own would show the
      // same items twice. fruittea is not grouped there and keeps its entry.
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
    // Lists the sub categories as they are in the table, including the four that the overload with
    // a category leaves out.
    for (ItemInfo* info : InfosOf(codes, "Get_SubCategorys_InCategory")) PushDistinct(subs, info->m_strSubCategory);
  } catch (const std::out_of_range&) {
    return {};
  }
  return subs;
}

bool ItemManager::Is_RefrigeratorMat(const ItemInfo* info) const {
  if (!info) return false;
  static const char* const kCold[] = {"Whippedcream", "Milk", "Buttercream", "Iceflower", "Caramel", "RoseCordial", "FlowerIce"};
  // The comparison is exact, so the spelling has to agree with the table's Prerequisite cells. A
  // new cold item without this prerequisite that is not of the fruit kind needs its name in the
  // list above.
  if (info->m_strPrerequisite == "machine_refridgerator" || info->m_strSubInfo == "fruit") return true;
  return std::any_of(std::begin(kCold), std::end(kCold), [&](const char* n) { return info->m_strVariableName == n; });
}

bool ItemManager::Is_RefrigeratorMat(const std::string& variableName) {
  const ItemInfo* info = Get_ItemInfo(variableName);
  // The lookup by name is silent, so the unknown name is logged here; the null is then passed on
  // and answers false.
  if (!info) engine::Log::Error("ItemManager: Is_RefrigeratorMat of unknown item " + variableName);
  return Is_RefrigeratorMat(info);
}

bool ItemManager::Is_RefrigeratorMat(int itemCode) { return Is_RefrigeratorMat(static_cast<const ItemInfo*>(Get_ItemInfo(itemCode))); }

bool ItemManager::Is_PackItem(int itemCode) const { return m_randomDict.count(itemCode) > 0; }

const ItemManager::RandomItemData* ItemManager::Get_PackItem(int packCode) const {
  auto it = m_randomDict.find(packCode);
  if (it == m_randomDict.end() || it->second.empty()) return nullptr;
  // Relies on Range leaving out its upper end: with 3 contents the index has to be 0, 1 or 2. The
  // pointer returned leads into the manager's own table, so the caller reads it and does not free
  // it.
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
  // Unlike the steps in Dollar, these are checked to the end without a break, so their order does
  // not matter. 12 uses of item_hint report both USE_ITEM_HINT2 and USE_ITEM_HINT1.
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
  // Stays 1 when nothing is stored yet, as this call is the first use.
  int uses = 1;
  if (!stored.empty()) {
    std::optional<int> before = ParseDecimal(stored);
    if (!before) {
      engine::Log::Error("ItemManager: general " + key + " is no count (\"" + stored + "\"); use not counted");
      // An unreadable tally is left as it is in the save and not restarted, so no achievement is
      // reported for the item until the value is readable again.
      return;
    }
    uses = Saturate(static_cast<int64_t>(*before) + 1);
  }
  save->Save_GeneralInfo(key, std::to_string(uses));
  IOnlineServices& server = IOnlineServices::Get();
  for (const Step& step : *steps) {
    if (uses >= step.atLeast) server.Achieve(step.achieve);
  }
}

void ItemManager::Dollar_Achivement(int amount) {
  // Sums of 0 or less do not touch the total, so it never falls, and the overflow check below can
  // count on a positive amount.
  if (amount < 1) return;
  SaveManager* save = SaveManager::instance();
  const std::string stored = save->Get_GeneralInfo(kEarningKey);
  // The running total in hundredths, 64-bit so the top thresholds can be reached; a total that is no
  // whole number counts as 0 from here on.
  int64_t before = 0;
  if (!stored.empty()) {
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), before);
    if (ec != std::errc() || end != stored.data() + stored.size() || before < 0) {
      engine::Log::Error("ItemManager: general EarningAmount is no amount (\"" + stored + "\"); counted from 0");
      // Needed although before began at 0: from_chars may have stored the leading digits of a text
      // such as "12x", or a negative number.
      before = 0;
    }
  }
  // Compares against the maximum less the amount, because adding first could overflow before the
  // check. A total at the limit stays there.
  const int64_t total = before > std::numeric_limits<int64_t>::max() - amount ? std::numeric_limits<int64_t>::max() : before + amount;
  save->Save_GeneralInfo(kEarningKey, std::to_string(total));
  const int64_t units = total / 100;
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
  IOnlineServices& server = IOnlineServices::Get();
  for (const Step& step : kSteps) {
    // The comparison is strict and on whole units: a total of 999 hundredths is 9 units and
    // reports nothing, 1000 is 10 units and reports EARNINGS1. A total of 100000 is 1000 units and
    // reports EARNINGS1 to EARNINGS5.
    if (units > step.above) server.Achieve(step.achieve);
  }
}

std::vector<std::string> ItemManager::Get_DollPaperNames(const std::string& dollVariableName) {
  const std::vector<std::string> pieces = Split(dollVariableName, '_');
  // The pattern is the piece after the first underscore, and later pieces are ignored:
  // "doll_cat_big" gives "cat" and so "paper_tail_cat" and the rest. "doll" has no second piece
  // and "doll_" has an empty one, so both are refused.
  if (pieces.size() < 2 || pieces[1].empty()) {
    engine::Log::Error("ItemManager: doll item " + dollVariableName + " names no pattern; no paper parts");
    return {};
  }
  const std::string& pattern = pieces[1];
  return {"paper_tail_" + pattern, "paper_leg_" + pattern, "paper_body_" + pattern, "paper_head_" + pattern,
          "paper_ear_" + pattern};
}

// ---- dated corrections: each forwards to its row of the correction table ----------------------

namespace {
using C = ItemCorrections;
}

// A new object per call costs little, since it holds only a reference to this manager. Progress is
// kept in the save under each row's key, so nothing is lost when the object goes away.
ItemCorrections ItemManager::Corrections() { return ItemCorrections(*this); }

void ItemManager::Ice_Exception() { Corrections().Ice(); }
void ItemManager::StartTea2_Exception() { Corrections().Grant(C::StarterTea); }

void ItemManager::TestItem() {
  // Adds through the code, so the gain is saved and announced like any other; without the item in
  // the catalogue nothing happens.
  if (ItemInfo* seed = Get_ItemInfo(std::string("Random4_Seed"))) Add_Item(seed->m_iItemCode, 30);
}

// The package methods from here on come in fours: the grant, whether the player owns the package,
// the popup step, and whether that popup is due. They catch nothing, so a failure that RunAll
// would log reaches the caller when one of them is called directly.
void ItemManager::RainPackageException() { Corrections().Grant(C::Rain); }
bool ItemManager::Can_RainPackage() { return Corrections().Owns(C::Rain); }
void ItemManager::Display_RainPackageException() { Corrections().Display(C::Rain); }
bool ItemManager::Can_DisplayRainPackage() { return Corrections().IsDue(C::Rain); }

void ItemManager::PiyoPackageException() { Corrections().Grant(C::Piyo); }
bool ItemManager::Can_PiyoPackage() { return Corrections().Owns(C::Piyo); }
void ItemManager::Display_PiyoPackageException() { Corrections().Display(C::Piyo); }
bool ItemManager::Can_DisplayPiyoPackage() { return Corrections().IsDue(C::Piyo); }

void ItemManager::OperaPackageException() { Corrections().Grant(C::Opera); }
bool ItemManager::Can_OperaPackage() { return Corrections().Owns(C::Opera); }
void ItemManager::Display_OperaPackageException() { Corrections().Display(C::Opera); }
bool ItemManager::Can_DisplayOperaPackage() { return Corrections().IsDue(C::Opera); }

void ItemManager::HotelvacancePackageException() { Corrections().Grant(C::Hotelvacance); }
bool ItemManager::Can_HotelvacancePackage() { return Corrections().Owns(C::Hotelvacance); }
void ItemManager::Display_HotelvacancePackageException() { Corrections().Display(C::Hotelvacance); }
bool ItemManager::Can_DisplayHotelvacancePackage() { return Corrections().IsDue(C::Hotelvacance); }

// The three Atlantis corrections are separate rows of the table, so granting or displaying one
// does not stand in for the other two.
void ItemManager::AtlantisPackageException_pre() { Corrections().Grant(C::Atlantis_pre); }
bool ItemManager::Can_AtlantisPackage_pre() { return Corrections().Owns(C::Atlantis_pre); }
void ItemManager::Display_AtlantisPackageException_pre() { Corrections().Display(C::Atlantis_pre); }
bool ItemManager::Can_DisplayAtlantisPackage_pre() { return Corrections().IsDue(C::Atlantis_pre); }

void ItemManager::AtlantisPackageException() { Corrections().Grant(C::Atlantis); }
bool ItemManager::Can_AtlantisPackage() { return Corrections().Owns(C::Atlantis); }
// The one popup step here that passes on whether hearts were granted; the others leave the flag at
// its default of false.
void ItemManager::Display_AtlantisPackageException(bool heartsGranted) { Corrections().Display(C::Atlantis, heartsGranted); }
bool ItemManager::Can_DisplayAtlantisPackage() { return Corrections().IsDue(C::Atlantis); }

void ItemManager::AtlantisPackageException_post() { Corrections().Grant(C::Atlantis_post); }
bool ItemManager::Can_AtlantisPackage_post() { return Corrections().Owns(C::Atlantis_post); }
void ItemManager::Display_AtlantisPackageException_post() { Corrections().Display(C::Atlantis_post); }
bool ItemManager::Can_DisplayAtlantisPackage_post() { return Corrections().IsDue(C::Atlantis_post); }

void ItemManager::CupcakePackageException() { Corrections().Grant(C::Cupcake); }
bool ItemManager::Can_CupcakePackage() { return Corrections().Owns(C::Cupcake); }
void ItemManager::Display_CupcakePackageException() { Corrections().Display(C::Cupcake); }
bool ItemManager::Can_DisplayCupcakePackage() { return Corrections().IsDue(C::Cupcake); }

void ItemManager::AlicePackageException() { Corrections().Grant(C::Alice); }
bool ItemManager::Can_AlicePackage() { return Corrections().Owns(C::Alice); }
void ItemManager::Display_AlicePackageException() { Corrections().Display(C::Alice); }
bool ItemManager::Can_DisplayAlicePackage() { return Corrections().IsDue(C::Alice); }

void ItemManager::RomanticRenaissancePackageException() { Corrections().Grant(C::RomanticRenaissance); }
bool ItemManager::Can_RomanticRenaissancePackage() { return Corrections().Owns(C::RomanticRenaissance); }
void ItemManager::Display_RomanticRenaissancePackageException() { Corrections().Display(C::RomanticRenaissance); }
bool ItemManager::Can_DisplayRomanticRenaissancePackage() { return Corrections().IsDue(C::RomanticRenaissance); }

}  // namespace game
