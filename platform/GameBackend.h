// The back end's rules over its store: logins by device id or provider identity (refused to a banned
// account), linking, session checks on every player call, the player data, title data and news, the cloud
// tables and functions, the sign-in providers' signed tokens, the achievements and the gift box (a
// catalogue and each player's inventory). Synchronous; the
// back-end service runs it on its worker thread, tests and teashop-backend call it directly.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/BackendStore.h"

namespace platform {

// What every back-end call answers: success with its fields, or an error with the back end's code.
struct BackendReply {
  bool ok = false;
  int errorCode = 0;        // 0 for a transport failure, else the back end's code
  std::string errorName;    // "AccountNotFound", ...
  std::string errorMessage;
  std::string playerId;
  std::string ticket;       // a login's session ticket; kept in memory only
  bool created = false;     // the login made the account
  std::map<std::string, std::string> data;
  std::vector<BackendStore::News> news;
  std::vector<BackendStore::CatalogItem> catalog;
  std::vector<BackendStore::InventoryItem> inventory;
  std::optional<BackendStore::Attributes> item;
  std::string text;         // a function's output, the time, a token
};

class GameBackend {
 public:
  // The error codes the game tests and the others the back end answers.
  static constexpr int kAccountNotFound = 1001;
  static constexpr int kAccountBanned = 1002;
  static constexpr int kInvalidRequest = 1000;
  static constexpr int kNotAuthorized = 1089;
  static constexpr int kLinkedAccountAlreadyClaimed = 1011;
  static constexpr int kInvalidIdentityToken = 1012;
  static constexpr int kFunctionNotFound = 1300;
  static constexpr int kServiceError = 1100;
  static constexpr int kInvalidReceipt = 1200;
  static constexpr int kItemNotFound = 1047;
  // The catalogue the operators' gifts come from.
  static constexpr const char* kGiftCatalog = "GiftBox2";
  // The limits of one player-data update.
  static constexpr size_t kMaxDataKeys = 20;
  static constexpr size_t kMaxValueBytes = 2 * 1024 * 1024;
  // The most one send of the counting functions may add: the votes one vote popup sells at once, the
  // teas of a theme served between two sends.
  static constexpr int64_t kMostVotesASend = 50;
  static constexpr int64_t kMostTeasASend = 100000;
  // A session ends after a day without use.
  static constexpr int64_t kSessionSeconds = 24 * 60 * 60;

  // Identity providers, as stored beside an identity.
  static constexpr const char* kCustom = "custom";
  static constexpr const char* kGoogle = "google";
  static constexpr const char* kApple = "apple";
  static constexpr const char* kFacebook = "facebook";

  explicit GameBackend(std::unique_ptr<BackendStore> store);

  // Loads the starting data file (title data, news, cloud table items, bans by identity) once per store;
  // data already loaded is not loaded again, except its catalogues, which a store made before them takes once.
  // False, with the reason, when the file cannot be read.
  bool Seed(const std::string& seedPath, std::string* why = nullptr);

  // Provider identities: a token the provider hands its user (valid ten minutes) and its check.
  std::string MintToken(const std::string& provider, const std::string& subject);
  std::optional<std::string> VerifyToken(const std::string& provider, const std::string& token);

  // Logs in with a custom id (the guest's device id) or a provider token; create makes the account when
  // none holds the identity. A banned account is refused (kAccountBanned).
  BackendReply LoginWithCustomId(const std::string& customId, bool create);
  BackendReply LoginWithProvider(const std::string& provider, const std::string& token, bool create);
  // Adds a provider identity to the session's account.
  BackendReply LinkProvider(const std::string& ticket, const std::string& provider, const std::string& token);

  BackendReply UpdateUserData(const std::string& ticket, const std::map<std::string, std::string>& values);
  // Only the session's own player's data.
  BackendReply GetUserData(const std::string& ticket, const std::string& playerId);
  BackendReply GetTitleData(const std::string& ticket);
  BackendReply GetTitleNews(const std::string& ticket);
  BackendReply GetTime();

  // The gift box. A catalogue's items (catalog); the session player's inventory (inventory): the gifts
  // not consumed, then those consumed for this holder (the device) and not acknowledged.
  BackendReply GetCatalogItems(const std::string& ticket, const std::string& catalogVersion);
  BackendReply GetUserInventory(const std::string& ticket, const std::string& holder);
  // Opens (consumes) the session player's gift: kept for the holder until it acknowledges the grant, or
  // gone at once for an empty holder. kItemNotFound for a gift not there (consumed before, another
  // player's, expired): a gift is consumed once, whichever device asks.
  BackendReply UnlockContainerInstance(const std::string& ticket, const std::string& instanceId, const std::string& holder);
  // The holder has kept the grant of a consumed gift: the back end forgets it.
  BackendReply AcknowledgeGift(const std::string& ticket, const std::string& instanceId, const std::string& holder);
  // The operators' side: a gift of the gift catalogue into a player's inventory (a new instance id when
  // none is given); false when the player or the item is missing or the id is taken.
  bool SendGift(const std::string& playerId, const std::string& itemId, std::string instanceId = "",
                const std::string& expiration = "");

  // The cloud tables (read by anyone) and functions (a session's only; the ban check only of its own
  // account).
  BackendReply GetItem(const std::string& table, const std::string& key);
  BackendReply InvokeFunction(const std::string& ticket, const std::string& name, const std::string& payload);

  // The game services' achievements of a provider identity's subject.
  BackendReply ReportAchievement(const std::string& googleToken, const std::string& achievementId);
  BackendReply ListAchievements(const std::string& googleToken);

  // The device store's receipt of a transaction (the local billing has the back end sign it) and the check
  // of a purchase: the receipt must be the store's for that transaction and product. created true: the
  // transaction is held for the session's player and this device (holder), which grants it; false: it
  // was granted before, or is another's, and grants nothing.
  std::string MintReceipt(const std::string& transactionId, const std::string& productId);
  BackendReply ValidatePurchase(const std::string& ticket, const std::string& transactionId, const std::string& productId,
                                const std::string& receipt, const std::string& holder);
  // The device has the purchase's grant on its disk: the back end records it granted.
  BackendReply ReportPurchaseGranted(const std::string& ticket, const std::string& transactionId, const std::string& holder);

  // The subject a guest's custom id is kept under: its hash, never the id.
  static std::string CustomSubject(const std::string& customId);
  // Tests: the back end's clock runs this many seconds ahead of the system's.
  void ShiftClock(int64_t seconds) { clockShift_ += seconds; }

  BackendStore& store() { return *store_; }

 private:
  BackendReply LoginIdentity(const std::string& provider, const std::string& subject, bool create);
  std::optional<std::string> SessionPlayer(const std::string& ticket);
  std::string SigningKey();
  // "yyyyMMddHHmmss" UTC of the back end's clock, that many seconds ago.
  std::string UtcNow(int64_t secondsAgo = 0) const;

  std::unique_ptr<BackendStore> store_;
  std::string signingKey_;
  int64_t clockShift_ = 0;
};

}  // namespace platform
