// The player's id on the game back-end, set by the login and read by mails, the ban check and the
// cloud functions.
#pragma once
#include <string>

namespace game {

class Datas {
 public:
  // Empty until the login sets it.
  static inline std::string m_serverId;
  static const std::string& SERVER_ID() { return m_serverId; }
  static void SERVER_ID(std::string id) { m_serverId = std::move(id); }
};

}  // namespace game
