// What the mini-quests ask of the back end: the shared record of a theme (the cloud table
// "MiniQuest"), adding served teas to it (the function "event_new_material") and the reward mail.
// The game's wiring chooses the implementation; answers come on a later frame, on the main thread.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class MiniQuestServer {
 public:
  // (theme key, "Count", "Goal"); ("", -1, -1) on any failure, a missing record included.
  using FuncMiniQuestEvent = std::function<void(const std::string& key, int count, int goal)>;
  // Whether the back end took the amount.
  using FuncSent = std::function<void(bool taken)>;

  virtual ~MiniQuestServer() = default;
  virtual void Get_MiniQuestEvent(const std::string& key, FuncMiniQuestEvent answer) = 0;
  // Adds amount to the theme's shared count. sendId names this amount: a send repeated after a
  // failure carries the same id, so the back end adds it once however often it arrives.
  virtual void Set_MiniQuestEvent(const std::string& key, int amount, const std::string& sendId, FuncSent done) = 0;
  // Hands the mailbox a mail listed as "LOCAL_" + key, unless its expiry ("yyyyMMddHHmmss") is not
  // later than now (UTC + 9 h) or the player took it before.
  virtual void Add_LocalMail(const std::string& key, const std::string& title, const std::string& content,
                             const std::string& expiry, const std::vector<std::string>& items,
                             const std::vector<int>& counts) = 0;
};

}  // namespace game
