// The one-time corrections of old saves: every package compensation and the starter tea as one row of
// a table, and the one runner that grants, marks and announces each of them.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

class ItemManager;

class ItemCorrections {
 public:
  using Rows = std::vector<std::pair<std::string, int>>;

  // The rows of the table, in the order the first frame runs them.
  enum Member {
    StarterTea,
    Rain,
    Piyo,
    Opera,
    Hotelvacance,
    Atlantis_pre,
    Atlantis,
    Atlantis_post,
    Cupcake,
    Alice,
    RomanticRenaissance,
    End
  };

  // When a member's popup step runs.
  enum class Popup { AfterGrant, ItsScreen, Never };
  // What a member does besides granting its rows.
  enum class Extra { None, AtlantisSwap, AtlantisRepair };

  // One correction. Its key goes from empty to "True" once the grant step ran, then to "display"
  // once the popup step found it due.
  struct Row {
    Member member;
    // The grant step's name in log lines.
    const char* step;
    const char* key;
    // The player owns the package when one of these counts is above 0.
    std::vector<std::string> packages;
    // Granted in order, and listed in the same order by the popup.
    Rows grant;
    // The popup's picture; none: the popup step only marks the key.
    const char* image = nullptr;
    Popup popup = Popup::AfterGrant;
    // Each count is granted once per package held.
    bool perPackage = false;
    // The save goes to the cloud after the grant, for owners and non-owners alike.
    bool upload = false;
    // A non-owner is not marked, and every item granted must exist.
    bool onlyOwners = false;
    Extra extra = Extra::None;
  };

  static const std::vector<Row>& Table();
  static const Row& Of(Member member);

  explicit ItemCorrections(ItemManager& items) : m_items(items) {}

  // Every correction of the first frame, in order; a step that fails is logged and keeps its key.
  void RunAll();
  // Without the ice machine, no ice is kept and the kitchen stops offering it.
  void Ice();
  // A missing package item throws: the step fails and its key stays as it was.
  bool Owns(Member member);
  bool IsDue(Member member);
  void Grant(Member member);
  void Display(Member member, bool heartsGranted = false);

 private:
  // The rows with their counts for what the player holds.
  Rows Scaled(const Row& row);
  // The cup of the 2408 package already held is paid in hearts; true when they were granted.
  bool HeartsForHeldCup();
  // Takes back what the 2407 package gave to those who never bought it, or hearts from those who did.
  void TakeBackHotelvacance();
  // Counts the take-back left below zero go back to none, not bought.
  void RepairTakeBack();
  void ShowCompensation(const std::string& key, const std::string& image, const Rows& rows);

  ItemManager& m_items;
};

}  // namespace game
