// The back end's storage on a PostgreSQL server (what a live service runs): the same schema and rules as
// the SQLite store, reached through libpq with every value passed as a parameter and every statement
// prepared once on the connection.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/BackendStore.h"

struct pg_conn;
struct pg_result;

namespace platform {

class PostgresBackendStore : public BackendStore {
 public:
  // Connects with the connection string (libpq's keyword=value form or a URI) and migrates the schema.
  // Throws std::runtime_error when the server cannot be reached or the schema cannot be brought forward.
  explicit PostgresBackendStore(const std::string& connection);
  ~PostgresBackendStore() override;
  PostgresBackendStore(const PostgresBackendStore&) = delete;
  PostgresBackendStore& operator=(const PostgresBackendStore&) = delete;

  int SchemaVersion();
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
  class Result;
  class Transaction;
  // Runs one statement with text parameters ($1, $2, ...), prepared on its first run.
  Result Run(const char* sql, const std::vector<std::string>& params = {});
  // The name the statement is prepared under on this connection.
  const std::string& Prepared(const char* sql);
  // The result, or the server's reason thrown when it failed.
  Result Checked(pg_result* result);
  void Migrate();

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> statements_;
  pg_conn* conn_ = nullptr;
};

}  // namespace platform
