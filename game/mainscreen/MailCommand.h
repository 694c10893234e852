// The command words a mail may carry in place of item names: which row of the command table a name
// matches, what it targets, and carrying it out (features opened, resets, stories restored, book
// entries, running timers finished, an achievement).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/QuestOpen.h"

namespace game {

class MailCommand {
 public:
  // The rows of the command table, in the order they are tried.
  enum class Kind {
    None = 0,
    Quest,
    SeasonPass_Reset,
    DollMileage_Reset,
    Story,
    Chat,
    Remove_NoteTea,
    Remove_NoteDoll,
    NoteTea,
    NoteDoll,
    Complete_Harvest,
    Reset_Penguin,
    Complete_Adventure,
    Reset_MagicTag,
    Complete_Spin,
    Complete_Roast,
    Tutorial_Achieve,
  };

  // The first row whose test holds for the name (exact characters, case included); None for none.
  // A story or chat word counts only as a leading "Story_" or "Chat_" followed by a customer name.
  static Kind Match(const std::string& name);
  // The features a quest word opens, one per feature word it holds, in the table's order.
  static std::vector<QuestOpen> QuestFeatures(const std::string& name);
  // The customer a story or chat word names; none when the word has no name after its prefix.
  static std::optional<std::string> Customer(const std::string& name);
  // The item code a book word targets (its last "/" part: a code of 1 or more, else a variable
  // name); none when the catalogue has no such item.
  static std::optional<int> BookTarget(const std::string& name);

  // Carries the word out with the count at its place; a name that matches no row does nothing.
  static void Run(const std::string& name, int count);

  // The timer commands: each fetches its area and ignores any failure inside.
  static void Complete_Harvest();
  static void Complete_Adventure();
  static void Complete_Spinning();
  static void Complete_Roast();
  static void Reset_Penguin();
  static void Reset_MileageShop();
};

}  // namespace game
