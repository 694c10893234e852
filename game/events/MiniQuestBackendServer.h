// The mini-quests' back end: the theme records of the cloud table "MiniQuest" and the function
// "event_new_material" through the ServerManager, the reward mail through the mailbox. Without a
// network every read and send fails, on a later frame like any answer (the ServerManager sees to it).
#pragma once
#include <string>
#include <vector>

#include "game/events/MiniQuestServer.h"

namespace game {

class MiniQuestBackendServer : public MiniQuestServer {
 public:
  void Get_MiniQuestEvent(const std::string& key, FuncMiniQuestEvent answer) override;
  void Set_MiniQuestEvent(const std::string& key, int amount, const std::string& sendId, FuncSent done) override;
  void Add_LocalMail(const std::string& key, const std::string& title, const std::string& content,
                     const std::string& expiry, const std::vector<std::string>& items,
                     const std::vector<int>& counts) override;
};

}  // namespace game
