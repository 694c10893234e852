// The back end's storage in one SQLite file: the schema made and moved forward by numbered migration
// scripts, every statement parameterised and prepared once, each change to a player one transaction.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/BackendStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteBackendStore : public BackendStore {
 public:
  // Opens (creating when needed, folders included) the file; ":memory:" keeps it in memory. Throws
  // std::runtime_error when the file cannot be opened or migrated.
  explicit SqliteBackendStore(const std::string& path);
  ~SqliteBackendStore() override;
  SqliteBackendStore(const SqliteBackendStore&) = delete;
  SqliteBackendStore& operator=(const SqliteBackendStore&) = delete;

  // The schema version the file is at after opening.
  int SchemaVersion();
  // The number of migration scripts this build knows.
  static int LatestSchemaVersion();

  std::optional<std::string> FindIdentity(const std::string& provider, const std::string& subject) override;
  std::string CreateAccount(const std::string& provider, const std::string& subject) override;
  bool LinkIdentity(const std::string& playerId, const std::string& provider, const std::string& subject) override;
  std::optional<Account> GetAccount(const std::string& playerId) override;
  std::vector<Account> ListAccounts() override;
  bool SetBanned(const std::string& playerId, bool banned, const std::string& reason) override;
  bool DeleteAccount(const std::string& playerId) override;
  bool ReplaceIdentitySubject(const std::string& provider, const std::string& from, const std::string& to) override;
  void OpenSession(const std::string& ticketHash, const std::string& playerId, const std::string& now,
                   const std::string& since) override;
  std::optional<std::string> SessionPlayer(const std::string& ticketHash, const std::string& now,
                                           const std::string& since) override;
  Attributes GetUserData(const std::string& playerId) override;
  void UpdateUserData(const std::string& playerId, const Attributes& values) override;
  bool RemoveUserData(const std::string& playerId, const std::string& key) override;
  Attributes GetTitleData() override;
  void SetTitleData(const std::string& key, const std::string& value) override;
  std::vector<News> GetNews() override;
  void AddNews(const News& news) override;
  std::optional<Attributes> GetItem(const std::string& table, const std::string& key) override;
  void PutItem(const std::string& table, const std::string& key, const Attributes& attributes) override;
  bool AddToAttribute(const std::string& table, const std::string& key, const std::string& attribute,
                      int64_t delta) override;
  bool AddToAttributeOnce(const std::string& table, const std::string& key, const std::string& attribute, int64_t delta,
                          const std::string& sendId) override;
  void AddAchievement(const std::string& subject, const std::string& achievementId) override;
  std::vector<std::string> Achievements(const std::string& subject) override;
  PurchaseClaim ClaimPurchase(const std::string& playerId, const std::string& transactionId, const std::string& productId,
                              const std::string& holder) override;
  bool MarkPurchaseGranted(const std::string& playerId, const std::string& transactionId, const std::string& holder) override;
  bool HasPurchase(const std::string& transactionId) override;
  std::vector<Purchase> ListPurchases() override;
  void PutCatalogItem(const std::string& catalogVersion, const CatalogItem& item) override;
  std::vector<CatalogItem> GetCatalog(const std::string& catalogVersion) override;
  bool GrantItem(const std::string& playerId, const std::string& catalogVersion, const std::string& itemId,
                 const std::string& instanceId, const std::string& expiration) override;
  std::vector<InventoryItem> GetInventory(const std::string& playerId, const std::string& holder,
                                          const std::string& now) override;
  bool ConsumeItem(const std::string& playerId, const std::string& instanceId, const std::string& holder,
                   const std::string& now) override;
  bool ForgetConsumed(const std::string& playerId, const std::string& instanceId, const std::string& holder) override;
  std::optional<std::string> GetMeta(const std::string& key) override;
  void SetMeta(const std::string& key, const std::string& value) override;

 private:
  // Adds delta to the attribute inside the caller's transaction; false when it is missing or no whole number.
  bool AddInTransaction(const std::string& table, const std::string& key, const std::string& attribute, int64_t delta);
  class Statement;
  class Transaction;
  void Exec(const std::string& sql);
  void Migrate();
  std::string NewPlayerId();
  void Close();

  // Each statement text prepared once and kept until the store closes; lent out one use at a time.
  struct Cached {
    sqlite3_stmt* stmt = nullptr;
    bool lent = false;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, Cached, TextHash, std::equal_to<>> statements_;
  sqlite3* db_ = nullptr;
};

}  // namespace platform
