/*
 * Loads the customer, story, profile, post-process and adventure tables into dictionaries and
 * answers queries about them. Awake runs the loaders in a fixed order; a failing loader reports
 * through Stop and returns false, which ends the sequence. Queries turn a customer's name into an
 * enum value with Match and pick that customer's dictionary, often returning references into it. A
 * name without a table can give an empty result, while a missing profile, adventure, post-process
 * row or chapter of a known customer makes Fail log and throw. The adventure and dry item getters
 * load their tables themselves when these are still empty.
 */
#include "game/data/DataBaseManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IShopBanners.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/data/ICustomerRules.h"
#include "game/data/OutputManager.h"
#include "game/data/TableReader.h"

namespace game {

using CUSTOMERS = DataBaseManager::CUSTOMERS;

namespace {

constexpr const char* kPostProcessTable = "JsonPostProcess.json";
constexpr const char* kAdventureTable = "JsonAdventure.json";

// Customers that have a story table. StoryDictFor and ChatDictFor index their arrays by enum value
// minus customer6, so these values must stay consecutive and in this order, with the animals last.
constexpr CUSTOMERS kStoryCustomers[] = {CUSTOMERS::customer6, CUSTOMERS::customer7, CUSTOMERS::customer8,
                                         CUSTOMERS::customer9, CUSTOMERS::customer10, CUSTOMERS::customer11,
                                         CUSTOMERS::customer12, CUSTOMERS::Animal_1, CUSTOMERS::Animal_2,
                                         CUSTOMERS::Animal_3, CUSTOMERS::Animal_4};

// Relies on the enum order: a value added after Animal_4 would count as an animal too.
bool IsAnimal(CUSTOMERS c) { return c >= CUSTOMERS::Animal_1; }

// The speaker a name stands for among the candidates, compared in lower case.
template <size_t N>
std::optional<CUSTOMERS> Match(const std::string& name, const CUSTOMERS (&candidates)[N]) {
  // Both sides are lowered, so "CUSTOMER7" finds customer7. A name outside the candidates gives
  // nullopt, which each caller turns into its own fallback.
  const std::string lower = TextUtil::ToLower(name);
  for (CUSTOMERS c : candidates) {
    if (TextUtil::ToLower(DataBaseManager::Name(c)) == lower) return c;
  }
  return std::nullopt;
}

// Ends a lookup that has no sensible result. Being noreturn, it lets callers dereference a pointer
// right after their null check without another branch.
[[noreturn]] void Fail(const std::string& what) {
  engine::Log::Error("DataBase: " + what);
  throw std::out_of_range("DataBase: " + what);
}

std::string LanguageName(LanguageManager::Language language) { return LanguageManager::Name(language); }

// Without a slash, find gives npos and substr keeps the whole text: "Spring/2" becomes "Spring",
// and "Spring" stays as it is.
std::string BeforeSlash(const std::string& text) { return text.substr(0, text.find('/')); }

}  // namespace

// These texts are also parts of file names, such as "Json_customer6.json", and the words Match
// compares against, so changing one breaks both loading and lookup for that customer.
std::string DataBaseManager::Name(CUSTOMERS customer) {
  switch (customer) {
    case CUSTOMERS::questman: return "questman";
    case CUSTOMERS::customerCommon: return "customerCommon";
    case CUSTOMERS::customer6: return "customer6";
    case CUSTOMERS::customer7: return "customer7";
    case CUSTOMERS::customer8: return "customer8";
    case CUSTOMERS::customer9: return "customer9";
    case CUSTOMERS::customer10: return "customer10";
    case CUSTOMERS::customer11: return "customer11";
    case CUSTOMERS::customer12: return "customer12";
    case CUSTOMERS::Animal_1: return "Animal_1";
    case CUSTOMERS::Animal_2: return "Animal_2";
    case CUSTOMERS::Animal_3: return "Animal_3";
    case CUSTOMERS::Animal_4: return "Animal_4";
  }
  // Reached only by a value outside the listed enumerators. With no default case, a compiler can
  // warn when a new enumerator is left out.
  return "";
}

// Maps a customer to the dictionary that holds its lines; loading and queries both go through
// here, so they agree on the table. A value outside the list falls back to the common one.
DataBaseManager::CustomerTable& DataBaseManager::CustomerDict(CUSTOMERS customer) {
  switch (customer) {
    case CUSTOMERS::questman: return m_costomerQuestmanDict;
    case CUSTOMERS::customerCommon: return m_costomerCommonDict;
    case CUSTOMERS::customer6: return m_costomerDict6;
    case CUSTOMERS::customer7: return m_costomerDict7;
    case CUSTOMERS::customer8: return m_costomerDict8;
    case CUSTOMERS::customer9: return m_costomerDict9;
    case CUSTOMERS::customer10: return m_costomerDict10;
    case CUSTOMERS::customer11: return m_costomerDict11;
    case CUSTOMERS::customer12: return m_costomerDict12;
    case CUSTOMERS::Animal_1: return m_animalDict1;
    case CUSTOMERS::Animal_2: return m_animalDict2;
    case CUSTOMERS::Animal_3: return m_animalDict3;
    case CUSTOMERS::Animal_4: return m_animalDict4;
  }
  return m_costomerCommonDict;
}

// Returns null for a name without a story table, which includes "hana", "questman" and the common
// customer; several queries use that null to choose another source.
DataBaseManager::StoryTable* DataBaseManager::StoryDictFor(const std::string& customer) {
  std::optional<CUSTOMERS> c = Match(customer, kStoryCustomers);
  if (!c) return nullptr;
  StoryTable* tables[] = {&m_customerStoryDict6, &m_customerStoryDict7, &m_customerStoryDict8,
                          &m_customerStoryDict9, &m_customerStoryDict10, &m_customerStoryDict11,
                          &m_customerStoryDict12, &m_animalStoryDict1, &m_animalStoryDict2,
                          &m_animalStoryDict3, &m_animalStoryDict4};
  // customer6 gives index 0, customer12 gives 6 and Animal_4 gives 10, the last of the eleven
  // entries. Array order and enum order must change together.
  return tables[static_cast<int>(*c) - static_cast<int>(CUSTOMERS::customer6)];
}

DataBaseManager::StoryTable* DataBaseManager::ChatDictFor(const std::string& customer) {
  std::optional<CUSTOMERS> c = Match(customer, kStoryCustomers);
  // Animals have no chat dictionary, and the array below ends at customer12, so letting Animal_1
  // through would read index 7 of a seven-entry array.
  if (!c || IsAnimal(*c)) return nullptr;
  StoryTable* tables[] = {&m_customerChatDict6,  &m_customerChatDict7,  &m_customerChatDict8, &m_customerChatDict9,
                          &m_customerChatDict10, &m_customerChatDict11, &m_customerChatDict12};
  return tables[static_cast<int>(*c) - static_cast<int>(CUSTOMERS::customer6)];
}

// Returns false so that a loader can report and leave in one statement. Rows stored before the
// failure stay in their dictionary.
bool DataBaseManager::Stop(const std::string& table, const std::string& why) {
  engine::Log::Error("DataBase: " + table + " " + why + "; the tables after it are not loaded");
  // The first failure is kept; a later one, for example from a getter that loads on demand, is
  // logged but does not replace the name.
  if (m_loadStoppedAt.empty()) m_loadStoppedAt = table;
  return false;
}

// ---- creation sequence --------------------------------------------------------------------------

void DataBaseManager::Awake() {
  // LanguageManager must exist before this runs. The language is read once, so the localized
  // tables loaded below all use the same one.
  const LanguageManager::Language language = LanguageManager::instance()->m_currentLanguage;
  // Every step needs the ones before it to have run in full; the first failure ends the sequence.
  if (!GetCustomersDataFromJson(language)) return;
  if (!GetPostprocessDataFromJson()) return;
  if (!GetAdventureDataFromJson(m_adventureDataDict)) return;
  if (!GetCustomerStoryDataFromJson(language)) return;
  if (!GetCustomerInfoDataFromJson(m_customerInfoDataDict, language)) return;
  if (!GetWebtoonDataFromJson(m_webtoonStoryDataDict, language)) return;
  if (!GetHanaDataFromJson(m_hanaStoryDict, language)) return;
  // The entry rules are loaded by another class that just reports success, so the failure is
  // recorded here in its name.
  if (!ICustomerRules::Get().LoadEntryRules()) {
    Stop("JsonCustomerData.json", "cannot be read");
    return;
  }
  bool bannersRead = false;
  // Success comes back through bannersRead, not through the returned controller, which is stored
  // even when the tables could not be read.
  m_bannerDatabaseController = IShopBanners::Get().AddTablesTo(gameObject(), bannersRead);
  if (!bannersRead) Stop("banner tables", "cannot be read");
}

// ---- customer tables ----------------------------------------------------------------------------

bool DataBaseManager::GetCustomersDataFromJson(LanguageManager::Language) {
  // One unreadable table ends the loop, so the customers after it in this list keep empty
  // dictionaries.
  for (CUSTOMERS c : {CUSTOMERS::customerCommon, CUSTOMERS::customer6, CUSTOMERS::customer7, CUSTOMERS::customer8,
                      CUSTOMERS::customer9, CUSTOMERS::customer10, CUSTOMERS::customer11, CUSTOMERS::customer12,
                      CUSTOMERS::questman, CUSTOMERS::Animal_1, CUSTOMERS::Animal_2, CUSTOMERS::Animal_3,
                      CUSTOMERS::Animal_4}) {
    if (!GetCustomerDataFromJson(CustomerDict(c), c)) return false;
  }
  return true;
}

// Fills a two-level dictionary: item code first, then line number within that item.
// Check_CustomerData runs once after the whole table is in, because it needs the final count of
// lines for each item.
bool DataBaseManager::GetCustomerDataFromJson(CustomerTable& _dict, CUSTOMERS _customer) {
  const std::string table = "Json_" + Name(_customer) + ".json";
  const std::vector<TableReader::Row>* rows = TableReader::Read(table);
  if (!rows) return Stop(table, "cannot be read");
  // Both managers have to exist by now, since context texts and item codes are resolved through
  // them row by row.
  OutputManager* output = OutputManager::instance();
  ItemManager* items = ItemManager::instance();
  for (const TableReader::Row& row : *rows) {
    // Rows whose id contains "Story" are no item lines and are left out of this dictionary.
    if (TextUtil::Contains(row.id, "Story")) continue;
    const JsonNode& cells = row.cells;
    CustomerInfo info;
    info.m_strCode = TableReader::Text(cells, "Code");
    info.m_strSubInfo = TableReader::Text(cells, "SubInfo");
    info.m_strKind = TableReader::Text(cells, "Kind");
    info.m_strItemCode = TableReader::Text(cells, "ItemCode");
    info.m_strAnimation = TableReader::Text(cells, "Animation");
    info.m_strContext = output->Get_CustomerOutput(TableReader::Text(cells, "Context"));
    info.m_strButtonIcon = TableReader::Text(cells, "ButtonIcon");
    info.m_strNote = TableReader::Text(cells, "Note");
    if (info.m_strKind == "order") {
      // Order rows may name their item in a form that ItemManager resolves; storing the number as
      // text gives a key that Get_CustomerTeaList can parse. An item that is not found keeps the
      // cell's own text.
      if (ItemManager::ItemInfo* item = items->Get_ItemInfo(info.m_strItemCode)) {
        info.m_strItemCode = std::to_string(item->m_iItemCode);
      }
    }
    // Copied out before the record is moved into the dictionary, so the key does not depend on a
    // string that may already have been emptied.
    const std::string subInfo = info.m_strSubInfo;
    // The first line of an item with a given number wins.
    _dict.TryAdd(info.m_strItemCode, {}).first->TryAdd(subInfo, std::move(info));
  }
  Check_CustomerData(_dict);
  return true;
}

// Makes sure that an item's n lines carry numbers from 1 to n. One number out of range renumbers
// the whole item in its current order: keys "1", "2" and "5" have n = 3, so they become "1", "2"
// and "3".
void DataBaseManager::Check_CustomerData(CustomerTable& _dict) {
  for (auto& [itemCode, lines] : _dict) {
    const int n = lines.Count();
    bool inRange = true;
    for (const auto& [number, line] : lines) {
      // An empty number counts as 1, and text that is no whole number becomes 0, which is out of
      // range and forces the renumbering.
      const int value = number.empty() ? 1 : TableReader::WholeNumber(number).value_or(0);
      if (value < 1 || value > n) inRange = false;
    }
    if (inRange) continue;
    // The new set is built aside and swapped in after the loop, because replacing lines while
    // iterating over it would break the iteration. The keys change, but each line's own
    // m_strSubInfo keeps the cell's text.
    CustomerLines renumbered;
    int next = 1;
    for (auto& [number, line] : lines) renumbered.TryAdd(std::to_string(next++), line);
    lines = std::move(renumbered);
  }
}

// ---- story and chat tables ----------------------------------------------------------------------

bool DataBaseManager::GetCustomerStoryDataFromJson(LanguageManager::Language _language) {
  // Story tables are all read before the first chat table. The dictionary pointer cannot be null,
  // since Name(c) is matched against the same list this loop walks.
  for (CUSTOMERS c : kStoryCustomers) {
    StoryTable* dict = StoryDictFor(Name(c));
    if (!GetCustomerStoryDataFromJson(*dict, c, _language)) return false;
  }
  for (CUSTOMERS c : kStoryCustomers) {
    // Skipping animals is required, because ChatDictFor returns null for them and the next line
    // dereferences its result.
    if (IsAnimal(c)) continue;
    if (!GetCustomerChatDataFromJson(*ChatDictFor(Name(c)), c, _language)) return false;
  }
  return true;
}

bool DataBaseManager::GetCustomerStoryDataFromJson(StoryTable& _dict, CUSTOMERS _customer,
                                                   LanguageManager::Language _language) {
  return LoadStoryTable(_dict, "Json_" + Name(_customer) + "_Story_" + LanguageName(_language) + ".json", true);
}

bool DataBaseManager::GetCustomerChatDataFromJson(StoryTable& _dict, CUSTOMERS _customer,
                                                  LanguageManager::Language _language) {
  return LoadStoryTable(_dict, "Json_" + Name(_customer) + "_Chat_" + LanguageName(_language) + ".json", false);
}

// Shared by story and chat tables, grouping rows by chapter and then by key. The required flag
// matters for an unreadable file only; a repeated key stops the load in both cases.
bool DataBaseManager::LoadStoryTable(StoryTable& dict, const std::string& fileName, bool required) {
  const std::vector<TableReader::Row>* rows = TableReader::Read(fileName);
  // An unreadable chat table counts as success and leaves its dictionary empty, so a customer
  // without a chat file does not end the load sequence.
  if (!rows) return required ? Stop(fileName, "cannot be read") : true;
  for (const TableReader::Row& row : *rows) {
    StoryCommonData data = StoryCommonData::FromRow(row.cells);
    // Creates the chapter on its first row and finds it again on later ones, so a chapter's rows
    // need not stand together in the table.
    StoryChapter& chapter = *dict.TryAdd(data.chapter, {}).first;
    // Key and chapter are copied because the record is moved into the dictionary, while the error
    // text still needs both.
    const std::string key = data.key;
    const std::string chapterName = data.chapter;
    if (!chapter.TryAdd(key, std::move(data)).second) {
      return Stop(fileName, "repeats the key \"" + key + "\" in chapter \"" + chapterName + "\"");
    }
  }
  return true;
}

// ---- profiles and cut-scenes --------------------------------------------------------------------

bool DataBaseManager::GetCustomerInfoDataFromJson(OrderedDict<CustomerInfoData>& _dict,
                                                  LanguageManager::Language _language) {
  const std::string table = "JsonCustomerInfo_" + LanguageName(_language) + ".json";
  const std::vector<TableReader::Row>* rows = TableReader::Read(table);
  if (!rows) return Stop(table, "cannot be read");
  for (const TableReader::Row& row : *rows) {
    CustomerInfoData data = CustomerInfoData::FromRow(row.cells);
    const std::string code = data.code;
    // Here a repeat is an error, unlike in the customer line tables, where the first row is kept
    // and loading goes on.
    if (!_dict.TryAdd(code, std::move(data)).second) return Stop(table, "repeats the code \"" + code + "\"");
  }
  return true;
}

bool DataBaseManager::GetWebtoonDataFromJson(OrderedDict<webtoonData>& _dict, LanguageManager::Language _language) {
  return LoadWebtoonTable(_dict, "JsonWebtoonStory_" + LanguageName(_language) + ".json");
}

bool DataBaseManager::GetHanaDataFromJson(OrderedDict<webtoonData>& _dict, LanguageManager::Language _language) {
  return LoadWebtoonTable(_dict, "JsonHanaStory_" + LanguageName(_language) + ".json");
}

// The webtoon and hana tables share one row format, so they differ just in file name and target
// dictionary. Rows are keyed by code.
bool DataBaseManager::LoadWebtoonTable(OrderedDict<webtoonData>& dict, const std::string& fileName) {
  const std::vector<TableReader::Row>* rows = TableReader::Read(fileName);
  if (!rows) return Stop(fileName, "cannot be read");
  for (const TableReader::Row& row : *rows) {
    webtoonData data = webtoonData::FromRow(row.cells);
    const std::string code = data.code;
    if (!dict.TryAdd(code, std::move(data)).second) return Stop(fileName, "repeats the code \"" + code + "\"");
  }
  return true;
}

// ---- post-process and adventures ----------------------------------------------------------------

bool DataBaseManager::GetPostprocessDataFromJson() {
  // The && chain stops at the first type that fails, so Plant and Roasting stay unread when Dry
  // cannot be loaded.
  return GetPostprocessData(m_postProcessDryDict, "Dry") && GetPostprocessData(m_postProcessPlantDict, "Plant") &&
         GetPostprocessData(m_postProcessRoastingDict, "Roasting");
}

// Goes through the whole shared table and keeps the rows of one category, so each type has its own
// dictionary and the same item may appear once in each.
bool DataBaseManager::GetPostprocessData(OrderedDict<PostProcessInfo>& _dict, const std::string& _type) {
  const std::vector<TableReader::Row>* rows = TableReader::Read(kPostProcessTable);
  if (!rows) return Stop(kPostProcessTable, "cannot be read");
  ItemManager* items = ItemManager::instance();
  for (const TableReader::Row& row : *rows) {
    const JsonNode& cells = row.cells;
    if (TableReader::Text(cells, "Category") != _type) continue;
    PostProcessInfo info;
    info.m_strCategory = TableReader::Text(cells, "Category");
    for (const std::string& piece : TableReader::Split(TableReader::Text(cells, "RewardItemCode"))) {
      // An empty or unknown reward is stored as 0 instead of being dropped, so the later rewards
      // keep their positions in the list.
      ItemManager::ItemInfo* item = piece.empty() ? nullptr : items->Get_ItemInfo(piece);
      info.m_iRewardCode.push_back(item ? item->m_iItemCode : 0);
    }
    const std::string itemCode = TableReader::Text(cells, "ItemCode");
    // A row without an item is skipped quietly; this test must come before the number check, which
    // would otherwise treat the empty cell as an error and stop the load.
    if (itemCode.empty()) continue;
    std::optional<int> code = TableReader::WholeNumber(itemCode);
    if (!code) return Stop(kPostProcessTable, "row \"" + row.id + "\" has an ItemCode that is no whole number");
    info.m_iItemCode = *code;
    info.m_colTint = TableReader::Text(cells, "ColorTint");
    for (const std::string& piece : TableReader::Split(TableReader::Text(cells, "Time"))) {
      // An empty piece holds its place with 0: pieces "10", "" and "30" give 10, 0 and 30. Text
      // that is not a number stops the load instead.
      if (piece.empty()) {
        info.m_Time.push_back(0);
        continue;
      }
      std::optional<int> time = TableReader::WholeNumber(piece);
      if (!time) return Stop(kPostProcessTable, "row \"" + row.id + "\" has a Time that is no whole number");
      info.m_Time.push_back(*time);
    }
    // A reload meets the rows it already holds; those stay as they are.
    if (!_dict.TryAdd(itemCode, std::move(info)).second && !m_reloadingPostProcess) {
      return Stop(kPostProcessTable, "repeats the " + _type + " item \"" + itemCode + "\"");
    }
  }
  return true;
}

// Expects an empty dictionary, because a code it already holds counts as repeated and ends the
// load. The getters below therefore call it only while the dictionary is empty.
bool DataBaseManager::GetAdventureDataFromJson(OrderedDict<AdventureData>& _dict) {
  const std::vector<TableReader::Row>* rows = TableReader::Read(kAdventureTable);
  if (!rows) return Stop(kAdventureTable, "cannot be read");
  for (const TableReader::Row& row : *rows) {
    AdventureData data = AdventureData::FromRow(row.cells);
    const std::string code = data.code;
    if (!_dict.TryAdd(code, std::move(data)).second) return Stop(kAdventureTable, "repeats the code \"" + code + "\"");
  }
  return true;
}

namespace {

DataBaseManager::PostProcessInfo& PostProcessRow(OrderedDict<DataBaseManager::PostProcessInfo>& dict, int itemCode,
                                                 const char* category) {
  // Rows are keyed by the text of their ItemCode cell, so this finds a row only if the cell is
  // written as std::to_string writes the number.
  DataBaseManager::PostProcessInfo* info = dict.Find(std::to_string(itemCode));
  if (!info) Fail(std::string("no ") + category + " row for item " + std::to_string(itemCode));
  return *info;
}

std::vector<int> CodesOf(const OrderedDict<DataBaseManager::PostProcessInfo>& dict) {
  std::vector<int> codes;
  // The loader accepts no key that fails WholeNumber, so the 0 is a mere fallback that lets the
  // optional be read without a test.
  for (const auto& entry : dict) codes.push_back(TableReader::WholeNumber(entry.first).value_or(0));
  return codes;
}

}  // namespace

// Like its two siblings, returns the stored row itself: changes made through the reference
// persist, and an item without a row throws.
DataBaseManager::PostProcessInfo& DataBaseManager::Get_PlantInfo(int _itemCode) {
  return PostProcessRow(m_postProcessPlantDict, _itemCode, "Plant");
}
DataBaseManager::PostProcessInfo& DataBaseManager::Get_DryInfo(int _itemCode) {
  return PostProcessRow(m_postProcessDryDict, _itemCode, "Dry");
}
DataBaseManager::PostProcessInfo& DataBaseManager::Get_RostingInfo(int _itemCode) {
  return PostProcessRow(m_postProcessRoastingDict, _itemCode, "Roasting");
}

std::vector<int> DataBaseManager::Get_PlantItemCode() { return CodesOf(m_postProcessPlantDict); }
std::vector<int> DataBaseManager::Get_RoastingItemCode() { return CodesOf(m_postProcessRoastingDict); }

std::vector<int> DataBaseManager::Get_DryItemCode() {
  if (m_postProcessDryDict.empty()) {
    // Dry may be empty while Plant or Roasting already hold rows. The flag makes their repeated
    // items pass unchanged instead of stopping the reload, and is cleared afterwards so that
    // repeats count as errors again.
    m_reloadingPostProcess = true;
    GetPostprocessDataFromJson();
    m_reloadingPostProcess = false;
  }
  // The reload's result is not examined: if the table could not be read, the caller gets an empty
  // list and the failure is in the log.
  return CodesOf(m_postProcessDryDict);
}

// Works even when Awake stopped before the adventure table, because it loads the table on first
// need. An unknown code throws after that attempt.
AdventureData& DataBaseManager::Get_AdventureData(const std::string& _code) {
  if (m_adventureDataDict.empty()) GetAdventureDataFromJson(m_adventureDataDict);
  AdventureData* data = m_adventureDataDict.Find(_code);
  if (!data) Fail("no adventure " + _code);
  return *data;
}

// Returns a copy of the keys, so the caller may change the list freely.
std::vector<std::string> DataBaseManager::Get_AdventureCodes() {
  if (m_adventureDataDict.empty()) GetAdventureDataFromJson(m_adventureDataDict);
  return m_adventureDataDict.Keys();
}

// ---- customer queries ---------------------------------------------------------------------------

std::vector<std::string> DataBaseManager::Get_Customers() {
  std::vector<std::string> customers;
  for (const auto& entry : m_customerInfoDataDict) {
    if (entry.first.empty()) continue;
    // The profile code doubles as the name given to the view rule, so a customer without a profile
    // row is not considered here at all.
    if (ICustomerRules::Get().CanView(entry.first)) customers.push_back(entry.first);
  }
  // Added last, without a profile row or a view check, so the result has at least this one entry.
  customers.push_back("hana");
  return customers;
}

// Looks in the customer's own table first and in the common one second. For "Customer7" and item
// "12", customer7's lines win if there are any; otherwise the common lines for "12" are returned.
// A name without its own table goes straight to the common one.
const DataBaseManager::CustomerLines& DataBaseManager::Get_CustomerInfo(const std::string& _customerName,
                                                                         const std::string& _itemName) {
  static constexpr CUSTOMERS kOwnTables[] = {
      CUSTOMERS::customer6,  CUSTOMERS::customer7,  CUSTOMERS::customer8, CUSTOMERS::customer9,
      CUSTOMERS::customer10, CUSTOMERS::customer11, CUSTOMERS::customer12, CUSTOMERS::questman,
      CUSTOMERS::Animal_1,   CUSTOMERS::Animal_2,   CUSTOMERS::Animal_3,  CUSTOMERS::Animal_4};
  if (std::optional<CUSTOMERS> c = Match(_customerName, kOwnTables)) {
    if (const CustomerLines* lines = CustomerDict(*c).Find(_itemName)) return *lines;
  }
  if (const CustomerLines* lines = m_costomerCommonDict.Find(_itemName)) return *lines;
  engine::Log::Error("DataBase: no lines of " + _customerName + " about item " + _itemName);
  // A shared empty set instead of an exception, so callers can loop over the result without a
  // test.
  return m_noLines;
}

std::vector<int> DataBaseManager::Get_CustomerTeaList(const std::string& _customerName) {
  std::optional<CUSTOMERS> c = Match(_customerName, kStoryCustomers);
  // Binds to a stored dictionary without copying it. The candidates are the story customers, so
  // "questman" gets the common table here, although Get_CustomerInfo does look in its own.
  const CustomerTable& table = c ? CustomerDict(*c) : m_costomerCommonDict;
  std::vector<int> teas;
  for (const auto& entry : table) {
    // Keys that are no whole number, such as item texts that were never resolved to a code, are
    // left out.
    if (std::optional<int> code = TableReader::WholeNumber(entry.first)) teas.push_back(*code);
  }
  return teas;
}

// Returns the stored profile for reading or editing. The lookup uses the name as given, without
// the lower-casing that Match does, and throws when there is none.
CustomerInfoData& DataBaseManager::Get_CustomerInfoData(const std::string& _customer) {
  CustomerInfoData* data = m_customerInfoDataDict.Find(_customer);
  if (!data) Fail("no customer profile " + _customer);
  return *data;
}

// ---- chapters -----------------------------------------------------------------------------------

namespace {

std::vector<std::string> ChapterKeys(const DataBaseManager::StoryTable& table) {
  std::vector<std::string> chapters;
  for (const auto& entry : table) {
    // Rows with an empty chapter cell are stored under an empty key; that group is not offered as
    // a chapter.
    if (!entry.first.empty()) chapters.push_back(entry.first);
  }
  return chapters;
}

// The name on a chapter's title rows, the last one winning, cut before its first "/".
std::string TitleName(const DataBaseManager::StoryChapter& rows) {
  std::string name;
  for (const auto& entry : rows) {
    if (entry.second.templet == "Title") name = entry.second.korcontext;
  }
  return BeforeSlash(name);
}

}  // namespace

// The strict lookup: a missing chapter throws with the customer's name in the message, whereas
// ItemList passes over chapters it does not find.
DataBaseManager::StoryChapter& DataBaseManager::ChapterOf(StoryTable& table, const std::string& customer,
                                                          const std::string& chapter) {
  StoryChapter* rows = table.Find(chapter);
  if (!rows) Fail(customer + " has no chapter " + chapter);
  return *rows;
}

// Story customers list the chapters of their own table. Any other name, not just "hana", gets the
// hana pages whose code contains "title", such as "HanaStory_1_title".
std::vector<std::string> DataBaseManager::Get_Chapters(const std::string& _customer) {
  if (StoryTable* story = StoryDictFor(_customer)) return ChapterKeys(*story);
  std::vector<std::string> chapters;
  for (const auto& entry : m_hanaStoryDict) {
    if (!entry.first.empty() && TextUtil::Contains(entry.first, "title")) chapters.push_back(entry.first);
  }
  return chapters;
}

// There is no hana fallback for chats: animals and unknown names get an empty list.
std::vector<std::string> DataBaseManager::Get_Chapters_Chat(const std::string& _customer) {
  if (StoryTable* chat = ChatDictFor(_customer)) return ChapterKeys(*chat);
  return {};
}

// Two kinds of miss behave differently: a name without a story table gets the shared empty
// chapter, while a known customer with an unknown chapter throws.
const DataBaseManager::StoryChapter& DataBaseManager::Get_DataDict(const std::string& _customer,
                                                                    const std::string& _chapter) {
  if (StoryTable* story = StoryDictFor(_customer)) return ChapterOf(*story, _customer, _chapter);
  return m_noRows;
}

// An animal has no chat table and so gets the empty chapter, whatever chapter is asked for.
const DataBaseManager::StoryChapter& DataBaseManager::Get_DataDict_Chat(const std::string& _customer,
                                                                         const std::string& _chapter) {
  if (StoryTable* chat = ChatDictFor(_customer)) return ChapterOf(*chat, _customer, _chapter);
  return m_noRows;
}

std::string DataBaseManager::Get_ChapterName(const std::string& _customer, const std::string& _chapter) {
  if (StoryTable* story = StoryDictFor(_customer)) return TitleName(ChapterOf(*story, _customer, _chapter));
  std::string name;
  // For names without a story table the chapter is taken as a hana page code, and a page that does
  // not exist gives an empty name instead of throwing.
  if (const webtoonData* page = m_hanaStoryDict.Find(_chapter)) name = page->script2kor;
  return BeforeSlash(name);
}

std::string DataBaseManager::Get_ChapterName_Chat(const std::string& _customer, const std::string& _chapter) {
  StoryTable* table = ChatDictFor(_customer);
  if (!table) {
    std::optional<CUSTOMERS> c = Match(_customer, kStoryCustomers);
    // An animal's name is looked up in its story table instead, so a chapter missing there throws.
    // Other names without a chat table get an empty text.
    if (c && IsAnimal(*c)) table = StoryDictFor(_customer);
  }
  if (!table) return "";
  return TitleName(ChapterOf(*table, _customer, _chapter));
}

// ---- requirements -------------------------------------------------------------------------------

namespace {

// Conditions of one hana chapter, each entry in the same "name,count" form that Paired builds from
// table rows, so callers can split both kinds alike.
struct HanaRequirement {
  const char* chapter;
  std::vector<std::string> entries;
};

const std::vector<HanaRequirement>& HanaRequirements() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. Chapter names are compared exactly, so they must match the page codes letter for
  // letter.
  static const std::vector<HanaRequirement> table = {
      {"HanaStory_1_title", {"chapter3Count,7"}},
      {"HanaStory_2_title", {"openChapter,1", "diaryCount,15"}},
      {"HanaStory_3_title", {"chapter4Count,7"}},
      {"HanaStory_4_title", {"chapter5Count,7"}},
      {"HanaStory_5_title", {"chapter6Count,7"}},
      {"HanaStory_6_title", {"chapter7Count,7"}},
      {"HanaStory_7_title",
       {"chapter8Count,7", "presentHana_BraveTea,1", "presentHana_SupportTea,1", "presentHana_SincerityTea,1"}},
      {"HanaStory_8_title",
       {"chapter9Count,7", "presentHana_BraveTea,3", "presentHana_SupportTea,3", "presentHana_SincerityTea,3",
        "adventureHanaCount,10"}},
      {"HanaStory_9_title",
       {"chapter10Count,7", "presentHana_BraveTea,10", "presentHana_SupportTea,10", "presentHana_SincerityTea,10",
        "adventureHanaCount,30"}},
      {"HanaStory_10_title",
       {"adventureHanaCount,50", "presentHana_BraveTea,10", "presentHana_SupportTea,10",
        "presentHana_SincerityTea,10", "harvestHeartCount,5"}},
  };
  return table;
}

// "name,count" for every piece of names; fails outright when the counts run out first.
std::vector<std::string> Paired(const std::vector<std::string>& names, const std::vector<std::string>& counts,
                                const char* kind) {
  std::vector<std::string> entries;
  for (size_t i = 0; i < names.size(); ++i) {
    // Names "a" and "b" with the single count "2" give "a,2" and then fail at b. Counts beyond the
    // last name are ignored.
    if (i >= counts.size()) Fail(std::string("a title row gives fewer counts than names for ") + kind);
    entries.push_back(names[i] + "," + counts[i]);
  }
  return entries;
}

}  // namespace

// Collects up to three requirement lists under fixed keys; a requirement that is absent has no key
// at all, rather than an empty list.
OrderedDict<std::vector<std::string>> DataBaseManager::RequireInfoOf(const StoryChapter& rows) {
  // Stands in when the chapter has no title row, so the tests below need no null check and the
  // result is empty. It outlives its use, since info stores copies.
  StoryCommonData blank;
  const StoryCommonData* title = &blank;
  for (const auto& entry : rows) {
    if (entry.second.templet == "Title") {
      // The first title row decides here, while TitleName takes the name from the last one.
      title = &entry.second;
      break;
    }
  }
  OrderedDict<std::vector<std::string>> info;
  // A list whose first piece is empty counts as absent, even if later pieces hold text. Of the
  // story requirement just the first piece is passed on.
  if (!title->requirestory.empty() && !title->requirestory.front().empty()) {
    info.TryAdd("RequireStory", {title->requirestory.front()});
  }
  if (!title->requireitem.empty() && !title->requireitem.front().empty()) {
    info.TryAdd("RequireItem", Paired(title->requireitem, title->requireitemcount, "RequireItem"));
  }
  if (!title->requirepresent.empty() && !title->requirepresent.front().empty()) {
    info.TryAdd("RequirePresent", Paired(title->requirepresent, title->requirepresentcount, "RequirePresent"));
  }
  return info;
}

OrderedDict<std::vector<std::string>> DataBaseManager::Get_RequireInfo(const std::string& _customer,
                                                                       const std::string& _chapter) {
  // This test is exact, so "Hana" falls through to the table path and gets an empty result. Hana's
  // entries are filed under the chapter's name instead of "RequireItem" and the like, and an
  // unlisted chapter gives an empty dictionary.
  if (_customer == "hana") {
    OrderedDict<std::vector<std::string>> info;
    for (const HanaRequirement& r : HanaRequirements()) {
      if (_chapter == r.chapter) info.TryAdd(r.chapter, r.entries);
    }
    return info;
  }
  return RequireInfoOf(Get_DataDict(_customer, _chapter));
}

// Names without a chat table, animals included, reach RequireInfoOf with the empty chapter and so
// get no requirements; a known customer's missing chapter throws.
OrderedDict<std::vector<std::string>> DataBaseManager::Get_RequireInfo_Chat(const std::string& _customer,
                                                                            const std::string& _chapter) {
  if (_customer == "hana") return {};
  return RequireInfoOf(Get_DataDict_Chat(_customer, _chapter));
}

// ---- item and present lists ---------------------------------------------------------------------

std::vector<std::string> DataBaseManager::ItemList(StoryTable* table, const std::vector<std::string>& chapters,
                                                   bool present) {
  // Collects items or presents from the title rows of the given chapters, each piece once, in the
  // order first met: chapters listing A, B and then B, C give A, B, C. A null table gives an empty
  // list.
  std::vector<std::string> items;
  if (!table) return items;
  for (const std::string& chapter : chapters) {
    const StoryChapter* rows = table->Find(chapter);
    if (!rows) continue;
    for (const auto& entry : *rows) {
      if (entry.second.templet != "Title") continue;
      // Both branches name stored lists, so the loop runs over the chosen one without copying it.
      // The pieces are bare names, with no counts attached.
      for (const std::string& piece : present ? entry.second.requirepresent : entry.second.requireitem) {
        if (piece.empty() || std::find(items.begin(), items.end(), piece) != items.end()) continue;
        items.push_back(piece);
      }
    }
  }
  return items;
}

namespace {

bool Lists(const std::vector<std::string>& chapters, const std::string& chapter) {
  return std::find(chapters.begin(), chapters.end(), chapter) != chapters.end();
}

}  // namespace

std::vector<std::string> DataBaseManager::Get_CustomerRequireItemList(const std::string& _customer) {
  // The chapters already open, and the next one to open.
  std::vector<std::string> walked;
  // Stays true until the first closed chapter, so exactly one closed chapter can be added on its
  // strength.
  bool allOpenSoFar = true;
  ICustomerRules& story = ICustomerRules::Get();
  for (const std::string& chapter : Get_Chapters(_customer)) {
    const bool open = story.ChapterOpen(_customer, chapter);
    // With chapters open, open, closed, closed, the first three are walked. A chapter that is open
    // behind a closed one is still included. Setting the flag before this line would lose the next
    // chapter to open.
    if (open || allOpenSoFar) walked.push_back(chapter);
    if (!open) allOpenSoFar = false;
  }
  // For hana the chapters exist but the table pointer is null, so the list is empty.
  return ItemList(StoryDictFor(_customer), walked, false);
}

// Separates two empty answers: nullopt means the customer has no such chapter, while an empty list
// means the chapter exists but asks for no items. Whether the chapter is open does not matter
// here.
std::optional<std::vector<std::string>> DataBaseManager::Get_CustomerRequireItemList(const std::string& _customer,
                                                                                     const std::string& _chapter) {
  if (!Lists(Get_Chapters(_customer), _chapter)) return std::nullopt;
  return ItemList(StoryDictFor(_customer), {_chapter}, false);
}

// Covers all chat chapters, without the open test applied to story chapters.
std::vector<std::string> DataBaseManager::Get_CustomerRequireItemList_Chat(const std::string& _customer) {
  return ItemList(ChatDictFor(_customer), Get_Chapters_Chat(_customer), false);
}

std::optional<std::vector<std::string>> DataBaseManager::Get_CustomerRequireItemList_Chat(
    const std::string& _customer, const std::string& _chapter) {
  if (!Lists(Get_Chapters_Chat(_customer), _chapter)) return std::nullopt;
  return ItemList(ChatDictFor(_customer), {_chapter}, false);
}

// Takes the presents of all story chapters, including ones still closed, unlike the item list
// above.
std::vector<std::string> DataBaseManager::Get_CustomerPresentItemList(const std::string& _customer) {
  return ItemList(StoryDictFor(_customer), Get_Chapters(_customer), true);
}

// The chapter is checked against Get_Chapters first, so an unknown one yields nullopt and not an
// empty list.
std::optional<std::vector<std::string>> DataBaseManager::Get_CustomerPresentItemList(const std::string& _customer,
                                                                                     const std::string& _chapter) {
  if (!Lists(Get_Chapters(_customer), _chapter)) return std::nullopt;
  return ItemList(StoryDictFor(_customer), {_chapter}, true);
}

std::vector<std::string> DataBaseManager::Get_CustomerPresentItemList_Chat(const std::string& _customer) {
  return ItemList(ChatDictFor(_customer), Get_Chapters_Chat(_customer), true);
}

// For a name without a chat table the chapter list is empty, so the answer is nullopt for whatever
// chapter is asked.
std::optional<std::vector<std::string>> DataBaseManager::Get_CustomerPresentItemList_Chat(
    const std::string& _customer, const std::string& _chapter) {
  if (!Lists(Get_Chapters_Chat(_customer), _chapter)) return std::nullopt;
  return ItemList(ChatDictFor(_customer), {_chapter}, true);
}

}  // namespace game
