// The mini-quest tables: the themes ("JsonMiniQuestTheme.json") and their quests
// ("JsonMiniQuestList.json"), each in table order, the first row of a key kept.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

class Database_MiniQuest {
 public:
  static constexpr const char* kThemeTable = "JsonMiniQuestTheme.json";
  static constexpr const char* kQuestTable = "JsonMiniQuestList.json";

  struct MiniGameQuestData {
    std::string m_code;
    std::string m_contextCode;
    std::string m_preQuestCode;
    std::string m_conditionItem;
    int m_conditionCount = 0;
    std::string m_rewardItem;
    int m_rewardCount = 0;
  };
  struct ThemeData {
    std::string m_code;
    std::string m_titleCode;
    std::string m_contextCode;
    std::string m_contextSub;
    std::string m_themeItem1;
    std::string m_themeItem2;
    std::string m_colorCode;
    std::string m_startDate;
    std::string m_endDate;
    std::string m_rewardCode;
    // Quest key to quest, in table order.
    std::vector<std::pair<std::string, MiniGameQuestData>> m_questDataDict;
    const MiniGameQuestData* Quest(const std::string& key) const;
  };

  // Reads both tables once.
  void Init_Database();
  void Set_ThemeData();
  void Set_QuestListData();
  const std::vector<ThemeData>& ThemeDict() const { return m_themeDataDict; }
  const ThemeData* Theme(const std::string& key) const;
  bool m_isInit = false;

 private:
  ThemeData* ThemeOf(const std::string& key);
  std::vector<ThemeData> m_themeDataDict;
};

}  // namespace game
