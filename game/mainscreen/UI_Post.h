// Stand-in until the mailbox is built; then rewritten: the mailbox and its mails.
// Until then: the kit mails, kept as their days under the general key the mailbox will read.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class UI_Post : public engine::Component {
 public:
  static constexpr const char* m_subscriptionKitCode = "kit_subscription_Mail";

  // Appends "/" and the day (yyyyMMdd) to "kit_subscription_Mail" and saves it; recorded.
  static void Add_Mail_forKit(int date);
  // The days of the untaken kit mails, in the order added.
  static std::vector<int> Kit_Days();
};

}  // namespace game
