// The back end's storage: accounts and their identities, sessions, per-player data, title data and news,
// the cloud tables, the achievements, the granted store transactions and the gift catalogues with each player's
// inventory of gifts, behind one interface so the same rules run on SQLite or a server
// database. Synchronous; only the back end's worker thread calls it.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BackendStore {
 public:
  using Attributes = std::map<std::string, std::string>;
  struct Account {
    std::string playerId;
    bool banned = false;
    std::string banReason;
    std::vector<std::string> identities;  // "provider:subject"
  };
  struct News {
    std::string id;
    std::string title;
    std::string body;
  };

  // An item of a catalogue; customData is the operators' text (the game reads it as JSON).
  struct CatalogItem {
    std::string itemId;
    std::string displayName;
    std::string description;
    std::string customData;
  };
  // One item instance in a player's inventory. expiration is "yyyyMMddHHmmss" UTC or empty (none);
  // consumed marks an item opened for a holder that has not acknowledged it yet.
  struct InventoryItem {
    std::string instanceId;
    std::string itemId;
    std::string catalogVersion;
    std::string displayName;
    std::string expiration;
    bool consumed = false;
  };

  virtual ~BackendStore() = default;

  // The account that owns the identity, if any.
  virtual std::optional<std::string> FindIdentity(const std::string& provider, const std::string& subject) = 0;
  // A new account holding the identity, in one transaction; its player id.
  virtual std::string CreateAccount(const std::string& provider, const std::string& subject) = 0;
  // Adds the identity to the account; false when another account holds it already.
  virtual bool LinkIdentity(const std::string& playerId, const std::string& provider, const std::string& subject) = 0;
  virtual std::optional<Account> GetAccount(const std::string& playerId) = 0;
  virtual std::vector<Account> ListAccounts() = 0;
  // False when there is no such account.
  virtual bool SetBanned(const std::string& playerId, bool banned, const std::string& reason) = 0;
  // Deletes the account, its identities, sessions, data and achievements; false when there is none.
  virtual bool DeleteAccount(const std::string& playerId) = 0;

  // Gives the identity another subject (a custom id kept in plain by an older back end, now kept as its
  // hash); false when there is none, or the new subject is taken.
  virtual bool ReplaceIdentitySubject(const std::string& provider, const std::string& from, const std::string& to) = 0;

  // Sessions are kept by the hash of their ticket, never by the ticket. Times are "yyyyMMddHHmmss" UTC.
  // Opens a session used now, and ends every session unused since then.
  virtual void OpenSession(const std::string& ticketHash, const std::string& playerId, const std::string& now,
                           const std::string& since) = 0;
  // The session's player when it was last used at or after since; its last use becomes now. A session
  // unused since then is ended.
  virtual std::optional<std::string> SessionPlayer(const std::string& ticketHash, const std::string& now,
                                                   const std::string& since) = 0;

  virtual Attributes GetUserData(const std::string& playerId) = 0;
  // Every pair in one transaction: all are stored or none.
  virtual void UpdateUserData(const std::string& playerId, const Attributes& values) = 0;
  // Deletes one key of the player's data (support); false when it was not there.
  virtual bool RemoveUserData(const std::string& playerId, const std::string& key) = 0;

  virtual Attributes GetTitleData() = 0;
  virtual void SetTitleData(const std::string& key, const std::string& value) = 0;
  virtual std::vector<News> GetNews() = 0;
  virtual void AddNews(const News& news) = 0;

  // One item of a cloud table by its key, or nothing.
  virtual std::optional<Attributes> GetItem(const std::string& table, const std::string& key) = 0;
  virtual void PutItem(const std::string& table, const std::string& key, const Attributes& attributes) = 0;
  // Adds delta to the item's decimal attribute in one transaction; false when the item or the attribute is
  // missing or not a whole number.
  virtual bool AddToAttribute(const std::string& table, const std::string& key, const std::string& attribute,
                              int64_t delta) = 0;
  // The same, once per sendId of the table: the id is kept in the same transaction, and an id already
  // kept adds nothing and answers true (a repeated send is taken, not counted again).
  virtual bool AddToAttributeOnce(const std::string& table, const std::string& key, const std::string& attribute,
                                  int64_t delta, const std::string& sendId) = 0;

  virtual void AddAchievement(const std::string& subject, const std::string& achievementId) = 0;
  virtual std::vector<std::string> Achievements(const std::string& subject) = 0;

  // What a store transaction is to the player and the device (holder) that asks, in one transaction:
  // new (then held for that player and device until it reports the grant), held for them and not
  // granted yet (a redelivery after a kill: theirs to grant), or granted before or another's (never
  // granted again).
  enum class PurchaseClaim { Held, Granted };
  virtual PurchaseClaim ClaimPurchase(const std::string& playerId, const std::string& transactionId,
                                      const std::string& productId, const std::string& holder) = 0;
  // The device has its grant on disk: the transaction held for that player and device is granted. True
  // also when it was granted before by them; false when it is not theirs.
  virtual bool MarkPurchaseGranted(const std::string& playerId, const std::string& transactionId,
                                   const std::string& holder) = 0;
  // Whether the transaction was granted.
  virtual bool HasPurchase(const std::string& transactionId) = 0;
  struct Purchase {
    std::string transactionId, playerId, productId, holder;
    bool granted = false;
  };
  // Every store transaction, oldest first (support).
  virtual std::vector<Purchase> ListPurchases() = 0;

  // Adds or replaces an item of a catalogue; a catalogue keeps its items in the order first added.
  virtual void PutCatalogItem(const std::string& catalogVersion, const CatalogItem& item) = 0;
  virtual std::vector<CatalogItem> GetCatalog(const std::string& catalogVersion) = 0;
  // Puts an instance of a catalogue item into the player's inventory (its display name copied), in one
  // transaction; false when the player or the item is missing or the instance id is taken.
  virtual bool GrantItem(const std::string& playerId, const std::string& catalogVersion, const std::string& itemId,
                         const std::string& instanceId, const std::string& expiration) = 0;
  // The player's items in the order granted: those not consumed and not expired at now ("yyyyMMddHHmmss"),
  // then those consumed for holder and not acknowledged (an empty holder has none).
  virtual std::vector<InventoryItem> GetInventory(const std::string& playerId, const std::string& holder,
                                                  const std::string& now) = 0;
  // In one transaction: the player's item of that instance, not consumed and not expired, is consumed, kept
  // for the holder until it acknowledges it, or gone at once for an empty holder. False when there is none.
  virtual bool ConsumeItem(const std::string& playerId, const std::string& instanceId, const std::string& holder,
                           const std::string& now) = 0;
  // Forgets the player's item consumed for holder; false when there is none.
  virtual bool ForgetConsumed(const std::string& playerId, const std::string& instanceId, const std::string& holder) = 0;

  // Values the back end keeps for itself (its signing key).
  virtual std::optional<std::string> GetMeta(const std::string& key) = 0;
  virtual void SetMeta(const std::string& key, const std::string& value) = 0;
};

}  // namespace platform
