// An older quest-clear watcher kept for scenes that still carry it: its own copy of the quest table, and
// every 0.2 s the quest tab's badge raised while one of up to three tracked quests has a need the player
// can meet. Nothing reads its answers; it runs only where an object carries it.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/questData.h"

namespace game {

class QuestClearManager : public Singleton<QuestClearManager> {
 public:
  static constexpr const char* kTypeName = "QuestClearManager";
  static constexpr float kCheckPeriod = 0.2f;
  static constexpr int kTrackedSlots = 3;

  // Its copy of the quest table; loaded first while it is empty.
  std::map<std::string, questData>& QuestDataDic();
  std::map<std::string, bool>& ClearData() { return m_clearDatas; }
  // Tracks these codes (and the item a need without a catalogue item stands for), then checks again.
  void Set_QuestCodes(const std::vector<std::string>& codes, int itemCode);

  void Start() override;
  void OnDisable() override;
  // One pass of the check: how many tracked needs are met; the badge follows. -1 when a tracked code
  // has no row (the badge keeps its state).
  int CheckIsClear();

  std::map<std::string, questData> m_questDataDic;
  std::map<std::string, bool> m_clearDatas;
  std::vector<std::string> m_currentQuestCode;
  int m_randomItemCode = 0;

 private:
  void Load_JsonData();
  void StartCheck();
  void StopCheck();
  int StockOrTray(int itemCode, int count) const;
};

}  // namespace game
