#include "platform/SqliteBackendStore.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "platform/BackendCrypto.h"

namespace platform {

namespace {

// Each entry moves the schema one version forward; a file at version N runs the scripts after N. Never edit
// a script that has shipped: add one.
const char* const kMigrations[] = {
    // 1: accounts, identities, sessions, player data, title data, news, cloud tables, achievements.
    R"sql(
    CREATE TABLE accounts (
      player_id TEXT PRIMARY KEY,
      created_at TEXT NOT NULL DEFAULT (strftime('%Y%m%d%H%M%S','now')),
      banned INTEGER NOT NULL DEFAULT 0,
      ban_reason TEXT NOT NULL DEFAULT '');
    CREATE TABLE identities (
      provider TEXT NOT NULL,
      subject TEXT NOT NULL,
      player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
      PRIMARY KEY (provider, subject));
    CREATE TABLE sessions (
      ticket_hash TEXT PRIMARY KEY,
      player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
      opened_at TEXT NOT NULL DEFAULT (strftime('%Y%m%d%H%M%S','now')));
    CREATE TABLE user_data (
      player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
      key TEXT NOT NULL,
      value TEXT NOT NULL,
      PRIMARY KEY (player_id, key));
    CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE news (
      seq INTEGER PRIMARY KEY AUTOINCREMENT,
      news_id TEXT NOT NULL UNIQUE,
      title TEXT NOT NULL,
      body TEXT NOT NULL);
    CREATE TABLE cloud_attributes (
      tbl TEXT NOT NULL,
      item_key TEXT NOT NULL,
      name TEXT NOT NULL,
      value TEXT NOT NULL,
      PRIMARY KEY (tbl, item_key, name));
    CREATE TABLE achievements (
      subject TEXT NOT NULL,
      achievement_id TEXT NOT NULL,
      PRIMARY KEY (subject, achievement_id));
    CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    )sql",
    // 2: the store transactions granted, one row each.
    R"sql(
    CREATE TABLE purchases (
      transaction_id TEXT PRIMARY KEY,
      player_id TEXT NOT NULL,
      product_id TEXT NOT NULL,
      granted_at TEXT NOT NULL DEFAULT (strftime('%Y%m%d%H%M%S','now')));
    )sql",
    // 3: the send ids a counting function has taken, so a repeated send adds once.
    R"sql(
    CREATE TABLE taken_sends (
      tbl TEXT NOT NULL,
      send_id TEXT NOT NULL,
      PRIMARY KEY (tbl, send_id));
    )sql",
    // 4: the gift catalogues and each player's inventory of gifts; a consumed gift waits for its holder's
    // acknowledgement.
    R"sql(
    CREATE TABLE catalog_items (
      catalog_version TEXT NOT NULL,
      item_id TEXT NOT NULL,
      seq INTEGER NOT NULL,
      display_name TEXT NOT NULL,
      description TEXT NOT NULL,
      custom_data TEXT NOT NULL,
      PRIMARY KEY (catalog_version, item_id));
    CREATE TABLE inventory (
      seq INTEGER PRIMARY KEY AUTOINCREMENT,
      instance_id TEXT NOT NULL UNIQUE,
      player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
      catalog_version TEXT NOT NULL,
      item_id TEXT NOT NULL,
      display_name TEXT NOT NULL,
      expiration TEXT NOT NULL DEFAULT '',
      consumed_for TEXT);
    CREATE INDEX inventory_player ON inventory (player_id);
    )sql",
    // 5: a purchase is held for the device that asked until it reports the grant on its disk (the rows
    // before were granted); sessions end after a day without use (those before are ended).
    R"sql(
    ALTER TABLE purchases ADD COLUMN holder TEXT NOT NULL DEFAULT '';
    ALTER TABLE purchases ADD COLUMN granted INTEGER NOT NULL DEFAULT 1;
    ALTER TABLE sessions ADD COLUMN last_used TEXT NOT NULL DEFAULT '';
    )sql",
};

}  // namespace

// One statement of the store's cache, lent for one use with its parameters bound by position; handed back
// reset and unbound. A statement already lent (a nested use of the same text) is prepared afresh for this use.
class SqliteBackendStore::Statement {
 public:
  Statement(SqliteBackendStore& store, const char* sql) : db_(store.db_) {
    auto at = store.statements_.find(std::string_view(sql));
    const bool made = at == store.statements_.end();
    if (made) at = store.statements_.emplace(sql, Cached{}).first;
    Cached& cached = at->second;
    if (!made && !cached.lent) {
      stmt_ = cached.stmt;
      lent_ = &cached.lent;
    } else {
      // Only the cache's own copy lives on; a nested use's copy goes with it.
      const unsigned flags = made ? SQLITE_PREPARE_PERSISTENT : 0;
      if (sqlite3_prepare_v3(db_, sql, -1, flags, &stmt_, nullptr) != SQLITE_OK) {
        const std::string why = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt_);
        if (made) store.statements_.erase(at);
        throw std::runtime_error("back-end store: " + why);
      }
      if (made) {
        cached.stmt = stmt_;
        lent_ = &cached.lent;
      }
    }
    if (lent_) *lent_ = true;
  }
  ~Statement() {
    if (!lent_) {
      sqlite3_finalize(stmt_);
      return;
    }
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    *lent_ = false;
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int at, const std::string& text) {
    Check(sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int at, int64_t value) {
    Check(sqlite3_bind_int64(stmt_, at, value));
    return *this;
  }
  // True while a row is there.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("back-end store: ") + sqlite3_errmsg(db_));
  }
  void Run() {
    while (Step()) {
    }
  }
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  int Changes() const { return sqlite3_changes(db_); }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw std::runtime_error(std::string("back-end store: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool* lent_ = nullptr;  // the cache's flag while this is the cache's copy
};

// Commits when Commit is called, rolls back when left without it.
class SqliteBackendStore::Transaction {
 public:
  explicit Transaction(SqliteBackendStore& store) : store_(store) { Statement(store_, "BEGIN IMMEDIATE").Run(); }
  ~Transaction() {
    if (!done_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    Statement(store_, "COMMIT").Run();
    done_ = true;
  }

 private:
  SqliteBackendStore& store_;
  bool done_ = false;
};

SqliteBackendStore::SqliteBackendStore(const std::string& path) {
  if (path != ":memory:") {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  }
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("back-end store: cannot open " + path + ": " + why);
  }
  // Two games (two devices) may share the file: wait for the other's write instead of failing.
  sqlite3_busy_timeout(db_, 5000);
  try {
    Exec("PRAGMA foreign_keys = ON");
    if (path != ":memory:") {
      Exec("PRAGMA journal_mode = WAL");
      // With the log, a commit need not reach the disk before it returns: a crash of the game or the
      // server keeps every commit, only a power cut can lose the last ones, and never the file.
      Exec("PRAGMA synchronous = NORMAL");
    }
    Migrate();
  } catch (...) {
    Close();
    throw;
  }
}

SqliteBackendStore::~SqliteBackendStore() { Close(); }

void SqliteBackendStore::Close() {
  for (auto& [sql, cached] : statements_) sqlite3_finalize(cached.stmt);
  statements_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteBackendStore::Exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("back-end store: " + why);
  }
}

int SqliteBackendStore::LatestSchemaVersion() { return static_cast<int>(std::size(kMigrations)); }

int SqliteBackendStore::SchemaVersion() {
  Statement st(*this, "PRAGMA user_version");
  return st.Step() ? static_cast<int>(st.Int(0)) : 0;
}

void SqliteBackendStore::Migrate() {
  Transaction tx(*this);
  const int at = SchemaVersion();
  if (at > LatestSchemaVersion()) {
    throw std::runtime_error("back-end store: the file's schema " + std::to_string(at) + " is newer than this build's " +
                             std::to_string(LatestSchemaVersion()));
  }
  // A file already at this build's schema is left unwritten: a write here would be the first commit of a
  // fresh log, which waits for the disk, and the splash's version question waits behind it.
  if (at == LatestSchemaVersion()) return;
  for (int v = at; v < LatestSchemaVersion(); ++v) Exec(kMigrations[v]);
  // user_version takes no parameter; the number is ours.
  Exec("PRAGMA user_version = " + std::to_string(LatestSchemaVersion()));
  tx.Commit();
}

std::string SqliteBackendStore::NewPlayerId() {
  std::string id = BackendCrypto::RandomHex(8);
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

std::optional<std::string> SqliteBackendStore::FindIdentity(const std::string& provider, const std::string& subject) {
  Statement st(*this, "SELECT player_id FROM identities WHERE provider = ?1 AND subject = ?2");
  st.Bind(1, provider).Bind(2, subject);
  if (!st.Step()) return std::nullopt;
  return st.Text(0);
}

std::string SqliteBackendStore::CreateAccount(const std::string& provider, const std::string& subject) {
  Transaction tx(*this);
  const std::string id = NewPlayerId();
  Statement(*this, "INSERT INTO accounts (player_id) VALUES (?1)").Bind(1, id).Run();
  Statement(*this, "INSERT INTO identities (provider, subject, player_id) VALUES (?1, ?2, ?3)")
      .Bind(1, provider).Bind(2, subject).Bind(3, id).Run();
  tx.Commit();
  return id;
}

bool SqliteBackendStore::LinkIdentity(const std::string& playerId, const std::string& provider, const std::string& subject) {
  Transaction tx(*this);
  if (auto owner = FindIdentity(provider, subject)) {
    return *owner == playerId;
  }
  Statement(*this, "INSERT INTO identities (provider, subject, player_id) VALUES (?1, ?2, ?3)")
      .Bind(1, provider).Bind(2, subject).Bind(3, playerId).Run();
  tx.Commit();
  return true;
}

std::optional<BackendStore::Account> SqliteBackendStore::GetAccount(const std::string& playerId) {
  Statement st(*this, "SELECT banned, ban_reason FROM accounts WHERE player_id = ?1");
  st.Bind(1, playerId);
  if (!st.Step()) return std::nullopt;
  Account account{playerId, st.Int(0) != 0, st.Text(1), {}};
  Statement ids(*this, "SELECT provider, subject FROM identities WHERE player_id = ?1 ORDER BY provider, subject");
  ids.Bind(1, playerId);
  while (ids.Step()) account.identities.push_back(ids.Text(0) + ":" + ids.Text(1));
  return account;
}

std::vector<BackendStore::Account> SqliteBackendStore::ListAccounts() {
  std::vector<std::string> ids;
  {
    Statement st(*this, "SELECT player_id FROM accounts ORDER BY created_at, player_id");
    while (st.Step()) ids.push_back(st.Text(0));
  }
  std::vector<Account> accounts;
  for (const std::string& id : ids) {
    if (auto account = GetAccount(id)) accounts.push_back(std::move(*account));
  }
  return accounts;
}

bool SqliteBackendStore::SetBanned(const std::string& playerId, bool banned, const std::string& reason) {
  Statement st(*this, "UPDATE accounts SET banned = ?1, ban_reason = ?2 WHERE player_id = ?3");
  st.Bind(1, int64_t{banned ? 1 : 0}).Bind(2, reason).Bind(3, playerId).Run();
  return st.Changes() > 0;
}

bool SqliteBackendStore::DeleteAccount(const std::string& playerId) {
  Transaction tx(*this);
  Statement st(*this, "DELETE FROM accounts WHERE player_id = ?1");
  st.Bind(1, playerId).Run();
  const bool deleted = st.Changes() > 0;
  tx.Commit();
  return deleted;
}

bool SqliteBackendStore::ReplaceIdentitySubject(const std::string& provider, const std::string& from, const std::string& to) {
  Transaction tx(*this);
  if (FindIdentity(provider, to)) return false;
  Statement st(*this, "UPDATE identities SET subject = ?3 WHERE provider = ?1 AND subject = ?2");
  st.Bind(1, provider).Bind(2, from).Bind(3, to).Run();
  if (st.Changes() == 0) return false;
  tx.Commit();
  return true;
}

void SqliteBackendStore::OpenSession(const std::string& ticketHash, const std::string& playerId, const std::string& now,
                                     const std::string& since) {
  Transaction tx(*this);
  Statement(*this, "DELETE FROM sessions WHERE last_used < ?1").Bind(1, since).Run();
  Statement(*this, "INSERT INTO sessions (ticket_hash, player_id, last_used) VALUES (?1, ?2, ?3)")
      .Bind(1, ticketHash).Bind(2, playerId).Bind(3, now).Run();
  tx.Commit();
}

std::optional<std::string> SqliteBackendStore::SessionPlayer(const std::string& ticketHash, const std::string& now,
                                                             const std::string& since) {
  Transaction tx(*this);
  Statement st(*this, "SELECT player_id, last_used FROM sessions WHERE ticket_hash = ?1");
  st.Bind(1, ticketHash);
  if (!st.Step()) return std::nullopt;
  const std::string player = st.Text(0);
  if (st.Text(1) < since) {
    Statement(*this, "DELETE FROM sessions WHERE ticket_hash = ?1").Bind(1, ticketHash).Run();
    tx.Commit();
    return std::nullopt;
  }
  Statement(*this, "UPDATE sessions SET last_used = ?2 WHERE ticket_hash = ?1").Bind(1, ticketHash).Bind(2, now).Run();
  tx.Commit();
  return player;
}

BackendStore::Attributes SqliteBackendStore::GetUserData(const std::string& playerId) {
  Attributes data;
  Statement st(*this, "SELECT key, value FROM user_data WHERE player_id = ?1");
  st.Bind(1, playerId);
  while (st.Step()) data[st.Text(0)] = st.Text(1);
  return data;
}

void SqliteBackendStore::UpdateUserData(const std::string& playerId, const Attributes& values) {
  Transaction tx(*this);
  for (const auto& [key, value] : values) {
    Statement(*this, "INSERT INTO user_data (player_id, key, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value")
        .Bind(1, playerId).Bind(2, key).Bind(3, value).Run();
  }
  tx.Commit();
}

bool SqliteBackendStore::RemoveUserData(const std::string& playerId, const std::string& key) {
  Statement st(*this, "DELETE FROM user_data WHERE player_id = ?1 AND key = ?2");
  st.Bind(1, playerId).Bind(2, key).Run();
  return st.Changes() > 0;
}

BackendStore::Attributes SqliteBackendStore::GetTitleData() {
  Attributes data;
  Statement st(*this, "SELECT key, value FROM title_data");
  while (st.Step()) data[st.Text(0)] = st.Text(1);
  return data;
}

void SqliteBackendStore::SetTitleData(const std::string& key, const std::string& value) {
  Statement(*this, "INSERT INTO title_data (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value")
      .Bind(1, key).Bind(2, value).Run();
}

std::vector<BackendStore::News> SqliteBackendStore::GetNews() {
  std::vector<News> news;
  Statement st(*this, "SELECT news_id, title, body FROM news ORDER BY seq");
  while (st.Step()) news.push_back({st.Text(0), st.Text(1), st.Text(2)});
  return news;
}

void SqliteBackendStore::AddNews(const News& news) {
  Statement(*this, "INSERT INTO news (news_id, title, body) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (news_id) DO UPDATE SET title = excluded.title, body = excluded.body")
      .Bind(1, news.id).Bind(2, news.title).Bind(3, news.body).Run();
}

std::optional<BackendStore::Attributes> SqliteBackendStore::GetItem(const std::string& table, const std::string& key) {
  Statement st(*this, "SELECT name, value FROM cloud_attributes WHERE tbl = ?1 AND item_key = ?2");
  st.Bind(1, table).Bind(2, key);
  Attributes item;
  while (st.Step()) item[st.Text(0)] = st.Text(1);
  if (item.empty()) return std::nullopt;
  return item;
}

void SqliteBackendStore::PutItem(const std::string& table, const std::string& key, const Attributes& attributes) {
  Transaction tx(*this);
  Statement(*this, "DELETE FROM cloud_attributes WHERE tbl = ?1 AND item_key = ?2").Bind(1, table).Bind(2, key).Run();
  for (const auto& [name, value] : attributes) {
    Statement(*this, "INSERT INTO cloud_attributes (tbl, item_key, name, value) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, table).Bind(2, key).Bind(3, name).Bind(4, value).Run();
  }
  tx.Commit();
}

bool SqliteBackendStore::AddInTransaction(const std::string& table, const std::string& key, const std::string& attribute,
                              int64_t delta) {
  Statement st(*this, "SELECT value FROM cloud_attributes WHERE tbl = ?1 AND item_key = ?2 AND name = ?3");
  st.Bind(1, table).Bind(2, key).Bind(3, attribute);
  if (!st.Step()) return false;
  const std::string text = st.Text(0);
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  Statement(*this, "UPDATE cloud_attributes SET value = ?1 WHERE tbl = ?2 AND item_key = ?3 AND name = ?4")
      .Bind(1, std::to_string(value + delta)).Bind(2, table).Bind(3, key).Bind(4, attribute).Run();
  return true;
}

bool SqliteBackendStore::AddToAttribute(const std::string& table, const std::string& key, const std::string& attribute,
                              int64_t delta) {
  Transaction tx(*this);
  if (!AddInTransaction(table, key, attribute, delta)) return false;
  tx.Commit();
  return true;
}

bool SqliteBackendStore::AddToAttributeOnce(const std::string& table, const std::string& key, const std::string& attribute,
                                            int64_t delta, const std::string& sendId) {
  Transaction tx(*this);
  Statement seen(*this, "SELECT 1 FROM taken_sends WHERE tbl = ?1 AND send_id = ?2");
  seen.Bind(1, table).Bind(2, sendId);
  if (seen.Step()) return true;
  if (!AddInTransaction(table, key, attribute, delta)) return false;
  Statement(*this, "INSERT INTO taken_sends (tbl, send_id) VALUES (?1, ?2)").Bind(1, table).Bind(2, sendId).Run();
  tx.Commit();
  return true;
}

void SqliteBackendStore::AddAchievement(const std::string& subject, const std::string& achievementId) {
  Statement(*this, "INSERT OR IGNORE INTO achievements (subject, achievement_id) VALUES (?1, ?2)")
      .Bind(1, subject).Bind(2, achievementId).Run();
}

std::vector<std::string> SqliteBackendStore::Achievements(const std::string& subject) {
  std::vector<std::string> ids;
  Statement st(*this, "SELECT achievement_id FROM achievements WHERE subject = ?1 ORDER BY achievement_id");
  st.Bind(1, subject);
  while (st.Step()) ids.push_back(st.Text(0));
  return ids;
}

BackendStore::PurchaseClaim SqliteBackendStore::ClaimPurchase(const std::string& playerId, const std::string& transactionId,
                                                              const std::string& productId, const std::string& holder) {
  Transaction tx(*this);
  Statement st(*this, "SELECT player_id, holder, granted FROM purchases WHERE transaction_id = ?1");
  st.Bind(1, transactionId);
  if (st.Step()) {
    const bool theirs = st.Text(0) == playerId && st.Text(1) == holder && st.Int(2) == 0;
    return theirs ? PurchaseClaim::Held : PurchaseClaim::Granted;
  }
  Statement(*this, "INSERT INTO purchases (transaction_id, player_id, product_id, holder, granted) VALUES (?1, ?2, ?3, ?4, 0)")
      .Bind(1, transactionId).Bind(2, playerId).Bind(3, productId).Bind(4, holder).Run();
  tx.Commit();
  return PurchaseClaim::Held;
}

bool SqliteBackendStore::MarkPurchaseGranted(const std::string& playerId, const std::string& transactionId,
                                             const std::string& holder) {
  Statement st(*this, "UPDATE purchases SET granted = 1, granted_at = strftime('%Y%m%d%H%M%S','now') "
                    "WHERE transaction_id = ?1 AND player_id = ?2 AND holder = ?3");
  st.Bind(1, transactionId).Bind(2, playerId).Bind(3, holder).Run();
  return st.Changes() > 0;
}

bool SqliteBackendStore::HasPurchase(const std::string& transactionId) {
  Statement st(*this, "SELECT 1 FROM purchases WHERE transaction_id = ?1 AND granted = 1");
  st.Bind(1, transactionId);
  return st.Step();
}

std::vector<BackendStore::Purchase> SqliteBackendStore::ListPurchases() {
  std::vector<Purchase> purchases;
  Statement st(*this, "SELECT transaction_id, player_id, product_id, holder, granted FROM purchases ORDER BY granted_at, transaction_id");
  while (st.Step()) purchases.push_back({st.Text(0), st.Text(1), st.Text(2), st.Text(3), st.Int(4) != 0});
  return purchases;
}

void SqliteBackendStore::PutCatalogItem(const std::string& catalogVersion, const CatalogItem& item) {
  Statement(*this, "INSERT INTO catalog_items (catalog_version, item_id, seq, display_name, description, custom_data) "
                 "VALUES (?1, ?2, (SELECT COALESCE(MAX(seq), 0) + 1 FROM catalog_items), ?3, ?4, ?5) "
                 "ON CONFLICT (catalog_version, item_id) DO UPDATE SET display_name = excluded.display_name, "
                 "description = excluded.description, custom_data = excluded.custom_data")
      .Bind(1, catalogVersion).Bind(2, item.itemId).Bind(3, item.displayName).Bind(4, item.description).Bind(5, item.customData)
      .Run();
}

std::vector<BackendStore::CatalogItem> SqliteBackendStore::GetCatalog(const std::string& catalogVersion) {
  std::vector<CatalogItem> items;
  Statement st(*this, "SELECT item_id, display_name, description, custom_data FROM catalog_items WHERE catalog_version = ?1 ORDER BY seq");
  st.Bind(1, catalogVersion);
  while (st.Step()) items.push_back({st.Text(0), st.Text(1), st.Text(2), st.Text(3)});
  return items;
}

bool SqliteBackendStore::GrantItem(const std::string& playerId, const std::string& catalogVersion, const std::string& itemId,
                                   const std::string& instanceId, const std::string& expiration) {
  Transaction tx(*this);
  Statement item(*this, "SELECT display_name FROM catalog_items WHERE catalog_version = ?1 AND item_id = ?2");
  item.Bind(1, catalogVersion).Bind(2, itemId);
  if (!item.Step() || !GetAccount(playerId)) return false;
  Statement st(*this, "INSERT INTO inventory (instance_id, player_id, catalog_version, item_id, display_name, expiration) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO NOTHING");
  st.Bind(1, instanceId).Bind(2, playerId).Bind(3, catalogVersion).Bind(4, itemId).Bind(5, item.Text(0)).Bind(6, expiration).Run();
  if (st.Changes() == 0) return false;
  tx.Commit();
  return true;
}

std::vector<BackendStore::InventoryItem> SqliteBackendStore::GetInventory(const std::string& playerId, const std::string& holder,
                                                                          const std::string& now) {
  std::vector<InventoryItem> items;
  Statement st(*this, "SELECT instance_id, item_id, catalog_version, display_name, expiration, consumed_for IS NOT NULL "
                    "FROM inventory WHERE player_id = ?1 AND "
                    "((consumed_for IS NULL AND (expiration = '' OR expiration > ?2)) OR (consumed_for = ?3 AND ?3 <> '')) "
                    "ORDER BY consumed_for IS NOT NULL, seq");
  st.Bind(1, playerId).Bind(2, now).Bind(3, holder);
  while (st.Step()) items.push_back({st.Text(0), st.Text(1), st.Text(2), st.Text(3), st.Text(4), st.Int(5) != 0});
  return items;
}

bool SqliteBackendStore::ConsumeItem(const std::string& playerId, const std::string& instanceId, const std::string& holder,
                                     const std::string& now) {
  Transaction tx(*this);
  const char* sql = holder.empty()
                        ? "DELETE FROM inventory WHERE player_id = ?1 AND instance_id = ?2 AND consumed_for IS NULL AND "
                          "(expiration = '' OR expiration > ?3)"
                        : "UPDATE inventory SET consumed_for = ?4 WHERE player_id = ?1 AND instance_id = ?2 AND "
                          "consumed_for IS NULL AND (expiration = '' OR expiration > ?3)";
  Statement st(*this, sql);
  st.Bind(1, playerId).Bind(2, instanceId).Bind(3, now);
  if (!holder.empty()) st.Bind(4, holder);
  st.Run();
  if (st.Changes() == 0) return false;
  tx.Commit();
  return true;
}

bool SqliteBackendStore::ForgetConsumed(const std::string& playerId, const std::string& instanceId, const std::string& holder) {
  Statement st(*this, "DELETE FROM inventory WHERE player_id = ?1 AND instance_id = ?2 AND consumed_for = ?3");
  st.Bind(1, playerId).Bind(2, instanceId).Bind(3, holder).Run();
  return st.Changes() > 0;
}

std::optional<std::string> SqliteBackendStore::GetMeta(const std::string& key) {
  Statement st(*this, "SELECT value FROM meta WHERE key = ?1");
  st.Bind(1, key);
  if (!st.Step()) return std::nullopt;
  return st.Text(0);
}

void SqliteBackendStore::SetMeta(const std::string& key, const std::string& value) {
  Statement(*this, "INSERT INTO meta (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value")
      .Bind(1, key).Bind(2, value).Run();
}

}  // namespace platform
