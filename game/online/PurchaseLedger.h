// The store transactions this device has granted and the store may still hand over again: a grant and its
// transaction id land in one commit, so a purchase delivered again after a kill is granted only when its id
// is not here. An id goes once the store has forgotten the purchase.
#pragma once
#include <string>
#include <vector>

namespace game {

class PurchaseLedger {
 public:
  // General key of the ids, joined by "/".
  static constexpr const char* kKey = "PurchaseGranted";

  static std::vector<std::string> Ids();
  static bool Granted(const std::string& transactionId);
  // Records the id; call it in the commit that holds the grant.
  static void Add(const std::string& transactionId);
  static void Forget(const std::string& transactionId);
  // Forgets every id the store no longer holds (confirmed before a kill let the ledger forget it).
  static void Keep_Only(const std::vector<std::string>& pendingIds);
};

}  // namespace game
