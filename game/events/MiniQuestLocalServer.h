// Stand-in until the online services carry the mini-quest counts; then deleted, the game's wiring
// handing the mini-quests the back end's own calls. Until then: the cloud table "MiniQuest" kept as
// "MiniQuestCloud.json" in the data folder, beside the game's save and not part of it, each theme's
// record made with its goal on first use; every call recorded; without a network every call fails.
#pragma once
#include <string>
#include <vector>

#include "game/events/MiniQuestServer.h"

namespace game {

class MiniQuestLocalServer : public MiniQuestServer {
 public:
  static constexpr const char* kFileName = "MiniQuestCloud";
  // The goal a theme's record starts with.
  static constexpr int kDefaultGoal = 3000;

  void Get_MiniQuestEvent(const std::string& key, FuncMiniQuestEvent answer) override;
  void Set_MiniQuestEvent(const std::string& key, int amount, const std::string& sendId, FuncSent done) override;
  void Add_LocalMail(const std::string& key, const std::string& title, const std::string& content,
                     const std::string& expiry, const std::vector<std::string>& items,
                     const std::vector<int>& counts) override;

  // The shared count of a theme as the table holds it; -1 without a record.
  int Count(const std::string& key);
  // Sets a theme's record (tests and scripts: another community's progress).
  void Set_Record(const std::string& key, int count, int goal);
  // While set, or while the device reaches no network, every read and send fails.
  bool m_fails = false;
};

}  // namespace game
