/*
 * Fills three code-to-text dictionaries from per-language JSON tables and answers lookups from
 * them. Awake loads all three for the language current at that moment, and a getter loads its own
 * dictionary again when it finds it empty. The loads all end in LoadPairs, which adds and does not
 * clear, so loading another language over a filled dictionary keeps the earlier text of every code
 * both share.
 */
#include "game/data/OutputManager.h"

#include "game/data/TableReader.h"

namespace game {

namespace {

// The prefix brings its own underscore: "JsonSeasonVote_" and a language named "X" give
// "JsonSeasonVote_X.json".
std::string TableName(const std::string& prefix, LanguageManager::Language language) {
  return prefix + LanguageManager::Name(language) + ".json";
}

// Adds (key column, text column) of every row, first text of a code winning; a missing table
// leaves the dictionary as it was.
void LoadPairs(OrderedDict<std::string>& dict, const std::string& fileName,
               std::initializer_list<std::pair<const char*, const char*>> columns) {
  const std::vector<TableReader::Row>* rows = TableReader::Read(fileName);
  if (!rows) return;
  for (const TableReader::Row& row : *rows) {
    for (const auto& [key, text] : columns) {
      if (!row.cells.HasKey(key)) continue;  // a row without its key names no code
      // One row can feed several codes: an item row adds its name and its description as two
      // separate entries of the same dictionary.
      dict.TryAdd(TableReader::Text(row.cells, key), TableReader::Text(row.cells, text));
    }
  }
}

// Falls back to the code only when it has no entry; a stored empty text comes back empty.
std::string Lookup(const OrderedDict<std::string>& dict, const std::string& code) {
  const std::string* text = dict.Find(code);
  return text ? *text : code;
}

}  // namespace

LanguageManager::Language OutputManager::CurrentLanguage() { return LanguageManager::instance()->m_currentLanguage; }

void OutputManager::Awake() {
  const LanguageManager::Language language = CurrentLanguage();
  Load_VoteData(language);
  Load_JsonItemDatas(language);
  Load_JsonCustomers(language);
}

std::string OutputManager::Get_ItemOutput(const std::string& _code) {
  // If no table could be read the count stays 0, so the next call tries the files again.
  if (m_itemOutputDict.Count() < 1) Load_JsonItemDatas(CurrentLanguage());
  return Lookup(m_itemOutputDict, _code);
}

std::string OutputManager::Get_VoteOutput(const std::string& _code) {
  if (m_voteOutput.Count() < 1) Load_VoteData(CurrentLanguage());
  return Lookup(m_voteOutput, _code);
}

std::string OutputManager::Get_CustomerOutput(const std::string& _code) {
  if (m_customer.Count() < 1) Load_JsonCustomers(CurrentLanguage());
  return Lookup(m_customer, _code);
}

void OutputManager::Load_JsonItemDatas(LanguageManager::Language _language) {
  // The order decides ties: a code found in two of these tables keeps the text of the earlier one.
  for (const char* prefix : {"JsonItemName_", "JsonTeaItemName_", "JsonDollItemName_", "JsonInteriorItemName_"}) {
    Load_JsonItemData(prefix, _language);
  }
}

void OutputManager::Load_JsonItemData(const std::string& _jsonFile, LanguageManager::Language _language) {
  LoadPairs(m_itemOutputDict, TableName(_jsonFile, _language), {{"ItemNameCode", "Name"}, {"ItemInfoCode", "ItemInfo"}});
}

void OutputManager::Load_VoteData(LanguageManager::Language language) {
  LoadPairs(m_voteOutput, TableName("JsonSeasonVote_", language), {{"NameOutput", "Context"}});
}

void OutputManager::Load_JsonCustomers(LanguageManager::Language _language) {
  for (const char* prefix :
       {"JsonQuestMan_", "JsonCustomer12_", "JsonCustomer11_", "JsonCustomer10_", "JsonCustomer9_", "JsonCustomer8_",
        "JsonCustomer7_", "JsonCustomer6_", "JsonCustomerCommon_", "JsonCustomerAnimal_1_", "JsonCustomerAnimal_2_",
        "JsonCustomerAnimal_3_", "JsonCustomerAnimal_4_"}) {
    Load_JsonCustomerData(prefix, _language);
  }
}

void OutputManager::Load_JsonCustomerData(const std::string& _jsonFile, LanguageManager::Language _language) {
  LoadPairs(m_customer, TableName(_jsonFile, _language), {{"Code", "Context"}});
}

}  // namespace game
