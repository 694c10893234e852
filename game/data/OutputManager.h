// Turns the name codes of the data tables into texts in the player's language: item names and
// descriptions, season and vote texts, and customer lines. A code without a text shows as itself.
#pragma once
#include <string>

#include "game/core/LanguageManager.h"
#include "game/core/Singleton.h"
#include "game/data/OrderedDict.h"

namespace game {

class OutputManager : public Singleton<OutputManager> {
 public:
  static constexpr const char* kTypeName = "OutputManager";

  // Loads the season-vote, item and customer text tables of the current language.
  void Awake() override;

  // The text of a code, or the code itself; each loads its family first while it is still empty.
  std::string Get_ItemOutput(const std::string& _code);
  std::string Get_VoteOutput(const std::string& _code);
  std::string Get_CustomerOutput(const std::string& _code);

  // The four item tables: JsonItemName_, JsonTeaItemName_, JsonDollItemName_, JsonInteriorItemName_.
  void Load_JsonItemDatas(LanguageManager::Language _language);
  void Load_JsonItemData(const std::string& _jsonFile, LanguageManager::Language _language);
  void Load_VoteData(LanguageManager::Language language);
  // The thirteen customer text tables, the quest man's first.
  void Load_JsonCustomers(LanguageManager::Language _language);
  void Load_JsonCustomerData(const std::string& _jsonFile, LanguageManager::Language _language);

  // The first text stored for a code wins, within a table and across tables.
  OrderedDict<std::string> m_itemOutputDict;
  OrderedDict<std::string> m_voteOutput;
  OrderedDict<std::string> m_customer;

 private:
  static LanguageManager::Language CurrentLanguage();
};

}  // namespace game
