/*
 * Loads the mini quest themes and their quests from two tables, once, and answers lookups by key.
 * Themes are read first because each quest row is filed under the theme it names, and a row whose
 * theme is not loaded is dropped. Both lists are searched from the front, and the first row with a
 * given key wins.
 */
#include "game/events/Database_MiniQuest.h"

#include "engine/core/Log.h"
#include "game/data/TableReader.h"

namespace game {

namespace {
// Text that yields no whole number, such as an empty cell, counts as 0.
int Count(const std::string& text) { return TableReader::WholeNumber(text).value_or(0); }
}  // namespace

// The result points into the theme's own list, so take it after loading has finished; null means
// the theme has no such quest.
const Database_MiniQuest::MiniGameQuestData* Database_MiniQuest::ThemeData::Quest(const std::string& key) const {
  for (const auto& [k, quest] : m_questDataDict)
    if (k == key) return &quest;
  return nullptr;
}

void Database_MiniQuest::Init_Database() {
  if (m_isInit) return;
  // Set before reading, so a table that fails to load is not tried again by a later call.
  m_isInit = true;
  Set_ThemeData();
  Set_QuestListData();
}

// The writable twin of Theme, which the loading uses to spot repeated keys and to attach quests.
Database_MiniQuest::ThemeData* Database_MiniQuest::ThemeOf(const std::string& key) {
  for (ThemeData& theme : m_themeDataDict)
    if (theme.m_code == key) return &theme;
  return nullptr;
}

const Database_MiniQuest::ThemeData* Database_MiniQuest::Theme(const std::string& key) const {
  for (const ThemeData& theme : m_themeDataDict)
    if (theme.m_code == key) return &theme;
  return nullptr;
}

void Database_MiniQuest::Set_ThemeData() {
  const auto rows = TableReader::Read(kThemeTable);
  if (!rows) {
    // The quest pass still runs after this, but finds no theme to attach its rows to.
    engine::Log::Error(std::string("MiniQuest: the table ") + kThemeTable + " cannot be read; no theme runs");
    return;
  }
  for (const TableReader::Row& row : *rows) {
    const JsonNode& c = row.cells;
    const std::string key = TableReader::Text(c, "themeKey");
    if (key.empty() || ThemeOf(key)) continue;
    ThemeData theme;
    theme.m_code = key;
    theme.m_titleCode = TableReader::Text(c, "themeTitleOutput");
    theme.m_contextCode = TableReader::Text(c, "themeContextOutput");
    theme.m_contextSub = TableReader::Text(c, "contextSub");
    theme.m_themeItem1 = TableReader::Text(c, "themeItem1");
    theme.m_themeItem2 = TableReader::Text(c, "themeItem2");
    theme.m_colorCode = TableReader::Text(c, "color");
    theme.m_startDate = TableReader::Text(c, "startDate");
    theme.m_endDate = TableReader::Text(c, "endDate");
    theme.m_rewardCode = TableReader::Text(c, "rewardCode");
    m_themeDataDict.push_back(std::move(theme));
  }
}

void Database_MiniQuest::Set_QuestListData() {
  const auto rows = TableReader::Read(kQuestTable);
  if (!rows) {
    engine::Log::Error(std::string("MiniQuest: the table ") + kQuestTable + " cannot be read; the themes have no quests");
    return;
  }
  for (const TableReader::Row& row : *rows) {
    const JsonNode& c = row.cells;
    ThemeData* theme = ThemeOf(TableReader::Text(c, "themeKey"));
    const std::string key = TableReader::Text(c, "questKey");
    // Quest keys need to be unique only within their theme; two themes may use the same one.
    if (!theme || key.empty() || theme->Quest(key)) continue;
    MiniGameQuestData quest;
    quest.m_code = key;
    quest.m_contextCode = TableReader::Text(c, "contextOutput");
    quest.m_preQuestCode = TableReader::Text(c, "preQuestKey");
    quest.m_conditionItem = TableReader::Text(c, "conditionItem");
    quest.m_conditionCount = Count(TableReader::Text(c, "conditionItemCount"));
    quest.m_rewardItem = TableReader::Text(c, "rewardItem");
    quest.m_rewardCount = Count(TableReader::Text(c, "rewardItemCount"));
    theme->m_questDataDict.emplace_back(key, std::move(quest));
  }
}

}  // namespace game
