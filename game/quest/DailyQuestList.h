// The day's list of daily quests: drawing it from the quest table, reading its saved text, and
// writing its entries into the rows and records.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

class QuestManager;

class DailyQuestList {
 public:
  // The general key the list is saved under.
  static constexpr const char* kListKey = "DailyQuestList";
  static constexpr int kSlots = 5;
  // The final quest of the day: the first daily row, never drawn into a list.
  static constexpr const char* kFinalCode = "DQuest_0001";

  explicit DailyQuestList(QuestManager& quests) : m_quests(quests) {}

  // A new list text for today: "yyyyMMdd-" and five entries joined by "/" (an entry is empty when
  // no quest could be found for its slot).
  std::string Make();
  // One random candidate of the category among the given daily codes, or "".
  std::string DrawCode(const std::vector<std::string>& codes, int category);
  // A catalogue item for the reward placeholders "Seed", "spethread" and "Dirt"; any other text as is.
  std::string DrawReward(const std::string& placeholder);
  // Whether the material shop sells the item today.
  bool OnSaleToday(int itemCode);
  // Writes an entry's reward (and drawn tea) into its row.
  void ApplyEntry(const std::string& entry);
  // A fresh record: deadline that many seconds ahead, the slot, the first need count as target.
  // False (nothing written) when the table does not know the code.
  bool CreateRecord(const std::string& code, float seconds, int slot);

  // ---- reading a saved list ----
  // The day before the first "-", when it is a number.
  static std::optional<int> Day(const std::string& list);
  // The entries after the first "-", in order, empty ones kept.
  static std::vector<std::string> Entries(const std::string& list);
  static std::string CodeOf(const std::string& entry);
  static std::vector<std::string> Split(const std::string& text, char separator);
  // A daily code's category: its number divided by 100.
  static int Category(const std::string& code);

 private:
  std::vector<int> Categories();
  // What the slot's category cannot give any more, any untaken candidate of the other categories.
  std::string Fallback(const std::vector<std::string>& codes, const std::vector<int>& categories,
                       const std::vector<std::string>& taken);
  std::vector<std::string> Candidates(const std::vector<std::string>& codes, int category);
  bool RequirePasses(const std::string& required);
  // The tea a "Serve" daily asks for, drawn as the kitchen draws a customer's order.
  std::string DrawTea();
  // One of the kitchen's orderable teas that is no story tea and no dated release, or -1.
  int DrawOrderableTea(const std::vector<int>& orderable);
  int Draw(int min, int max);

  QuestManager& m_quests;
};

}  // namespace game
