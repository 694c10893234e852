/*
 * Makes a fresh IdLedger on kKey for every call, so this class holds no ids between calls and all
 * its callers work on the one list under that key.
 */
#include "game/online/PurchaseLedger.h"

#include "game/core/IdLedger.h"

namespace game {

namespace {

IdLedger Ledger() { return IdLedger(PurchaseLedger::kKey); }

}  // namespace

std::vector<std::string> PurchaseLedger::Ids() { return Ledger().Ids(); }

bool PurchaseLedger::Granted(const std::string& transactionId) { return Ledger().Holds(transactionId); }

void PurchaseLedger::Add(const std::string& transactionId) { Ledger().Add(transactionId); }

void PurchaseLedger::Forget(const std::string& transactionId) { Ledger().Forget(transactionId); }

void PurchaseLedger::Keep_Only(const std::vector<std::string>& pendingIds) { Ledger().Keep_Only(pendingIds); }

}  // namespace game
