// Grants each gift-box mail once, whatever is killed when: the back end consumes the gift first,
// then the grant and the gift's id land in one local commit; a gift consumed and never granted
// (a kill between the two, or a save that could not be written before the game ended) is granted
// at the next start, and a granted one is then acknowledged, so the back end forgets it.
#pragma once
#include <string>
#include <vector>

#include "game/mainscreen/MailGrant.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"

namespace game {

class MailGiftLedger {
 public:
  // General key of the granted gifts the back end has not forgotten yet: their ids joined by "/".
  static constexpr const char* kGrantedKey = "MailGranted";

  static std::vector<std::string> Ids();
  static bool Granted(const std::string& id);
  // Grants the mail and records its id in one commit; nothing (logged) for an id recorded before.
  static MailGrant::Result Grant_Once(const UI_Post::MAILINFO& info);
  // At each start, with the back end's consumed gifts: a recorded one is acknowledged and
  // forgotten once the back end has; one not recorded is granted now, with its reward popup.
  // Recorded ids the back end no longer holds are forgotten.
  static void Complete(const std::vector<ServerManager::GiftMail>& consumed);

 private:
  static void Save(const std::vector<std::string>& ids);
  static void Forget(const std::string& id);
};

}  // namespace game
