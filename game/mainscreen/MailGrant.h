// Taking a mail's goods: every catalogue item it names is granted with its count (doll packs
// unpacked, products unpacked by the store) and every other name runs as a command word.
#pragma once
#include <string>
#include <vector>

#include "game/mainscreen/UI_Post.h"

namespace game {

class MailGrant {
 public:
  // What a take gave, for the reward popup.
  struct Result {
    std::vector<int> m_rewardCodes;    // items at places 0 to 2
    std::vector<int> m_rewardCounts;   // the count granted of each of them
    std::vector<std::string> m_rewardNames;  // one place per name; empty where no item stood
    bool m_repair = false;  // the mail holds "item_Dummy_Restore"
    bool m_granted = false;
  };
  static constexpr const char* kRepairItem = "item_Dummy_Restore";

  // The mail has names, its first name is not empty text.
  static bool CanTake(const UI_Post::MAILINFO& info);
  // CanTake, and as many counts as names.
  static bool CanGrant(const UI_Post::MAILINFO& info);
  // Grants and runs the mail's names in order; nothing for a mail that cannot be granted.
  static Result Grant(const UI_Post::MAILINFO& info);
  // The reward popup of a take that granted something ("toast_0153" over the rewards).
  static void Show_Reward(const Result& result);
};

}  // namespace game
