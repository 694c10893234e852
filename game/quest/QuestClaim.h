// What a claim does to the player's things: pays a quest's rewards, takes its needs from the stock, the
// tray or the doll shelf, and counts teas handed over from the tray for the quest giver's chapters.
#pragma once
#include <string>
#include <vector>

namespace game {

class Inventory;
class DollShelf;
class QuestManager;
struct questData;

class QuestClaim {
 public:
  // At most this many Hearts per reward entry.
  static constexpr int kMaxHeartReward = 20;

  explicit QuestClaim(QuestManager& quests) : m_quests(quests) {}

  // Pays every reward entry of the quest (the row's count texts are normalised as they are read).
  void GetReward(const std::string& code);
  // The catalogue code of each reward entry (0 where the entry names no item).
  std::vector<int> GetRewardItemCode(const std::string& code);
  // How many of each reward entry the claim pays, in the same order (money in hundredths); ask before
  // the claim, while a random tea's reward can still be priced.
  std::vector<int> GetRewardItemCount(const std::string& code);
  // Takes the quest's needs; a need that cannot be met is skipped and the claim goes on.
  void ClearQuest(const std::string& code);
  // Money paid by a reward that follows the random tea's price ("완성"), in hundredths; 0 for others.
  int RandomTeaReward(const std::string& code);

  // Counts a hand-over toward the customer's story ("" key) or chat ("Chat") requirements.
  static void Set_RequiretInfo(const std::string& customer, const std::string& itemName, const std::string& key, int count);

 private:
  static Inventory* Tray();
  static DollShelf* Shelf();
  // Stock first, else the tray when it holds all of it (recorded for the owner); else nothing.
  void TakeItem(int itemCode, int count, int recordCount, const std::string& owner);
  void TakeDolls(int itemCode, int count);

  QuestManager& m_quests;
};

}  // namespace game
