// Turns a product's item code into its goods: the package table's rows, the re-release sale and the
// products the game knows itself (heart and gold bundles, ticket packs, kits).
#pragma once
#include <optional>
#include <string>
#include <utility>

namespace game {

class StoreManager;

class PackGranter {
 public:
  enum class RowResult { NoRow, Granted, Failed };

  // Grants the product through the first source that knows it, then refreshes the screens. A
  // package row that fails part-way ends the grant there: another source of the same product
  // would give its goods a second time.
  static bool Pack_Item(StoreManager& store, int itemCode);
  // The product's package row, pair by pair; the pairs before a bad one stay granted.
  static RowResult Grant_Row(StoreManager& store, int itemCode);
  // One pair of a row; false for a name that is neither a catalogue item nor "_buff", or a count
  // below one.
  static bool Add_Item_fromData(StoreManager& store, const std::string& itemName, int itemCount);
  // One of the product and one of its platform twin when that exists.
  static void Add_PairCode(StoreManager& store, int itemCode);
  // A package row that can no longer give what it is sold for: one of its capped goods has no room left
  // for its count (a shelf pack whose shelf is already built). Managed offers answer to their own
  // listing rules, pattern sets to their own checks, and a code without a row is never spent.
  static bool Is_Spent(const StoreManager& store, int itemCode);
  // The products the game itself knows; false (nothing granted) for any other name.
  static bool Grant_BuiltIn(const std::string& name);
  // An interior package by its whole name (never a name that merely begins like one): its items,
  // with the refund for what cannot be held.
  static bool Grant_InteriorPackage(StoreManager& store, const std::string& name);

 private:
  // The kit's end time, today's mail and the day marked as taken.
  static void Start_Subscription();
  // Fever seconds for the first hall: added to a running fever when extend, else from now.
  static void Give_Buff(float seconds, bool extend);
  static void Add_ByName(const std::string& name, int count);
  // The money (its item code and count) a product holds alone, as a heart pack holds its hearts;
  // nothing for a product of anything else.
  static std::optional<std::pair<int, int>> Single_Good(const StoreManager& store, int itemCode);
  // The getting popup of the product (none for 0), the open shop list and the shelves.
  static void Refresh_Screens(StoreManager& store, int itemCode);
};

}  // namespace game
