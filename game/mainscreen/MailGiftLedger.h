// Grants each gift-box mail once, whatever is killed when: the back end consumes the gift first,
// then the grant and the gift's id land in one local commit; a gift consumed and never granted
// (a kill between the two, or a save that could not be written before the game ended) is granted
// at the next start, and a granted one is then acknowledged, so the back end forgets it.
#pragma once
#include <string>
#include <vector>

#include "game/mainscreen/MailGrant.h"
#include "game/mainscreen/UI_Post.h"

namespace game {

class MailGiftLedger {
 public:
  // General key of the granted gifts the back end has not forgotten yet: their ids joined by "/".
  static constexpr const char* kGrantedKey = "MailGranted";

  static std::vector<std::string> Ids();
  static bool Granted(const std::string& id);
  // Grants the mail and records its id in one commit; nothing (logged) for an id recorded before.
  static MailGrant::Result Grant_Once(const UI_Post::MAILINFO& info);
  // After each login, with the gifts the back end keeps consumed for this device: a recorded one is
  // acknowledged and forgotten once the back end has; one not recorded is granted now, with its reward
  // popup. Recorded ids the back end no longer holds are forgotten.
  static void Complete(const std::vector<UI_Post::MAILINFO>& consumed);

 private:
  static void Save(const std::vector<std::string>& ids);
  static void Forget(const std::string& id);
};

}  // namespace game
