/*
 * Keeps the back end's data in PostgreSQL through libpq. The constructor connects and migrates the
 * schema; after that, methods pass SQL and text parameters to Run, which prepares each distinct
 * statement once, executes it and turns a server error into an exception. Transaction groups
 * statements that must succeed together and rolls back unless committed. The connection and the
 * statement cache are shared by the methods, so two threads must not use one store at the same
 * time.
 */
#include "platform/PostgresBackendStore.h"

#include <libpq-fe.h>

#include <charconv>
#include <stdexcept>

#include "platform/BackendCrypto.h"

namespace platform {

namespace {

// The same schema as the SQLite store, one script per version; never edit one that has shipped.
const char* const kMigrations[] = {
    R"sql(
    CREATE TABLE accounts (
      player_id TEXT PRIMARY KEY,
      created_at TIMESTAMPTZ NOT NULL DEFAULT now(),
      banned BOOLEAN NOT NULL DEFAULT false,
      ban_reason TEXT NOT NULL DEFAULT '');
    CREATE TABLE identities (
      provider TEXT NOT NULL,
      subject TEXT NOT NULL,
      player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
      PRIMARY KEY (provider, subject));
    CREATE TABLE sessions (
      ticket_hash TEXT PRIMARY KEY,
      player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
      opened_at TIMESTAMPTZ NOT NULL DEFAULT now());
    CREATE TABLE user_data (
      player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
      key TEXT NOT NULL,
      value TEXT NOT NULL,
      PRIMARY KEY (player_id, key));
    CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE news (
      seq BIGSERIAL PRIMARY KEY,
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
      granted_at TIMESTAMPTZ NOT NULL DEFAULT now());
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
      seq BIGSERIAL,
      display_name TEXT NOT NULL,
      description TEXT NOT NULL,
      custom_data TEXT NOT NULL,
      PRIMARY KEY (catalog_version, item_id));
    CREATE TABLE inventory (
      seq BIGSERIAL PRIMARY KEY,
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
    ALTER TABLE purchases ADD COLUMN granted BOOLEAN NOT NULL DEFAULT true;
    ALTER TABLE sessions ADD COLUMN last_used TEXT NOT NULL DEFAULT '';
    )sql",
};

}  // namespace

// Sole owner of a libpq result, freed with the object. It can be moved but not copied, so one
// result isn't cleared twice.
class PostgresBackendStore::Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  ~Result() { PQclear(result_); }
  // The source is left with null, which PQclear accepts.
  Result(Result&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  int Rows() const { return PQntuples(result_); }
  // Values arrive as text, and an SQL NULL reads as an empty string. The row must be below Rows().
  std::string Text(int row, int column) const { return PQgetvalue(result_, row, column); }
  int Changed() const {
    const char* n = PQcmdTuples(result_);
    // libpq gives the count as text, empty for commands that have none, such as CREATE TABLE;
    // those count as 0.
    return n && *n ? std::stoi(n) : 0;
  }

 private:
  PGresult* result_;
};

// Opens a transaction for its scope: an early return or an exception before Commit undoes the
// work. Don't nest them, as PostgreSQL ignores a second BEGIN with a warning and the inner COMMIT
// would end the outer transaction.
class PostgresBackendStore::Transaction {
 public:
  explicit Transaction(PostgresBackendStore& store) : store_(store) { store_.Run("BEGIN"); }
  ~Transaction() {
    // Goes to libpq directly, because Run may throw, which a destructor must not do, and can't
    // prepare a statement inside a failed transaction.
    if (!done_) PQclear(PQexec(store_.conn_, "ROLLBACK"));
  }
  void Commit() {
    store_.Run("COMMIT");
    // Set after COMMIT has succeeded; if it throws, the destructor still rolls back.
    done_ = true;
  }

 private:
  PostgresBackendStore& store_;
  bool done_ = false;
};

PostgresBackendStore::PostgresBackendStore(const std::string& connection) {
  conn_ = PQconnectdb(connection.c_str());
  if (PQstatus(conn_) != CONNECTION_OK) {
    // Copied first, since the message belongs to the connection that PQfinish frees.
    const std::string why = PQerrorMessage(conn_);
    PQfinish(conn_);
    conn_ = nullptr;
    throw std::runtime_error("back-end store: cannot reach the PostgreSQL server: " + why);
  }
  try {
    Migrate();
  } catch (...) {
    // The destructor doesn't run for an object whose constructor throws, so the connection is
    // closed here.
    PQfinish(conn_);
    conn_ = nullptr;
    throw;
  }
}

PostgresBackendStore::~PostgresBackendStore() { PQfinish(conn_); }

// Runs one statement with $1, $2 and so on filled from params in order. The sql must hold a single
// statement, as PQprepare takes no more; the migration scripts therefore bypass this method. The
// pointers in values refer to the strings in params, which outlive the call.
PostgresBackendStore::Result PostgresBackendStore::Run(const char* sql, const std::vector<std::string>& params) {
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const std::string& p : params) values.push_back(p.c_str());
  const std::string& name = Prepared(sql);
  PGresult* result = PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
  return Checked(result);
}

// Gives the server-side name for a statement, preparing it at first use. The lookup is by the
// SQL's text, so equal text from two methods shares one name: the first is "s1", the next new one
// "s2".
const std::string& PostgresBackendStore::Prepared(const char* sql) {
  if (auto at = statements_.find(std::string_view(sql)); at != statements_.end()) return at->second;
  // Named for this connection only; the server keeps it until the connection ends, whatever becomes of
  // the transaction it was prepared in. Its parameters' types come from where they stand.
  std::string name = "s" + std::to_string(statements_.size() + 1);
  // A failure throws before the cache gets an entry, so the next call tries to prepare it again.
  Checked(PQprepare(conn_, name.c_str(), sql, 0, nullptr));
  return statements_.emplace(sql, std::move(name)).first->second;
}

// Takes over the result: wrapped on success, freed before the throw on failure. A null result, as
// libpq returns when it is out of memory, has an error status too, and its reason is then read
// from the connection.
PostgresBackendStore::Result PostgresBackendStore::Checked(PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    const std::string why = result ? PQresultErrorMessage(result) : PQerrorMessage(conn_);
    PQclear(result);
    throw std::runtime_error("back-end store: " + why);
  }
  return Result(result);
}

// The version is the number of scripts, currently 5, so appending a script raises it.
int PostgresBackendStore::LatestSchemaVersion() { return static_cast<int>(std::size(kMigrations)); }

int PostgresBackendStore::SchemaVersion() {
  Result r = Run("SELECT version FROM schema_version");
  // No row means that no migration has been committed yet.
  return r.Rows() ? std::stoi(r.Text(0, 0)) : 0;
}

// Brings the schema to the latest version in one transaction, so a failing script leaves the
// database at the version it had. PostgreSQL rolls back table changes as well.
void PostgresBackendStore::Migrate() {
  // Runs before the transaction because the table must exist before it can be locked.
  Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  Transaction tx(*this);
  // One migrator at a time, whoever else connects.
  Run("LOCK TABLE schema_version IN EXCLUSIVE MODE");
  // Read after the lock is held: a store that waited for another migrator then sees the version
  // that one wrote and doesn't repeat its scripts.
  Result r = Run("SELECT version FROM schema_version");
  const int at = r.Rows() ? std::stoi(r.Text(0, 0)) : 0;
  // A schema from a newer build is refused rather than used with statements that may not fit it.
  if (at > LatestSchemaVersion()) {
    throw std::runtime_error("back-end store: the server's schema " + std::to_string(at) + " is newer than this build's");
  }
  // Script v leads to version v + 1. From version 3, the scripts at index 3 and 4 run, giving
  // versions 4 and 5.
  for (int v = at; v < LatestSchemaVersion(); ++v) {
    // PQexec accepts several statements in one string. It stops at the first failure and returns
    // that result, so one status covers the script.
    PGresult* script = PQexec(conn_, kMigrations[v]);
    const bool ok = PQresultStatus(script) == PGRES_COMMAND_OK;
    const std::string why = ok ? "" : PQresultErrorMessage(script);
    PQclear(script);
    if (!ok) throw std::runtime_error("back-end store: migration " + std::to_string(v + 1) + " failed: " + why);
  }
  // Delete and insert leave exactly one row, also when the table was empty.
  Run("DELETE FROM schema_version");
  Run("INSERT INTO schema_version (version) VALUES ($1)", {std::to_string(LatestSchemaVersion())});
  tx.Commit();
}

std::optional<std::string> PostgresBackendStore::FindIdentity(const std::string& provider, const std::string& subject) {
  Result r = Run("SELECT player_id FROM identities WHERE provider = $1 AND subject = $2", {provider, subject});
  if (!r.Rows()) return std::nullopt;
  return r.Text(0, 0);
}

// Creates the account and its first identity together. If the identity is already taken, its
// primary key makes the second insert throw, and the account row is rolled back with it.
std::string PostgresBackendStore::CreateAccount(const std::string& provider, const std::string& subject) {
  Transaction tx(*this);
  std::string id = BackendCrypto::RandomHex(8);
  // The cast keeps the argument in the range toupper accepts.
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Run("INSERT INTO accounts (player_id) VALUES ($1)", {id});
  Run("INSERT INTO identities (provider, subject, player_id) VALUES ($1, $2, $3)", {provider, subject, id});
  tx.Commit();
  return id;
}

// True when the identity now belongs to this player, whether newly linked or theirs before; false
// when another player has it. A playerId without an account breaks the foreign key and throws.
bool PostgresBackendStore::LinkIdentity(const std::string& playerId, const std::string& provider, const std::string& subject) {
  Transaction tx(*this);
  Result r = Run("INSERT INTO identities (provider, subject, player_id) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                 {provider, subject, playerId});
  tx.Commit();
  if (r.Changed() > 0) return true;
  // The insert changed nothing, so the identity exists already and its owner decides the answer. A
  // missing identity compares unequal to any id.
  return FindIdentity(provider, subject) == playerId;
}

std::optional<BackendStore::Account> PostgresBackendStore::GetAccount(const std::string& playerId) {
  Result r = Run("SELECT banned, ban_reason FROM accounts WHERE player_id = $1", {playerId});
  if (!r.Rows()) return std::nullopt;
  // PostgreSQL writes a boolean as "t" or "f" in text results. The identities are filled in below,
  // each as "provider:subject".
  Account account{playerId, r.Text(0, 0) == "t", r.Text(0, 1), {}};
  Result ids = Run("SELECT provider, subject FROM identities WHERE player_id = $1 ORDER BY provider, subject", {playerId});
  for (int i = 0; i < ids.Rows(); ++i) account.identities.push_back(ids.Text(i, 0) + ":" + ids.Text(i, 1));
  return account;
}

std::vector<BackendStore::Account> PostgresBackendStore::ListAccounts() {
  Result r = Run("SELECT player_id FROM accounts ORDER BY created_at, player_id");
  std::vector<Account> accounts;
  for (int i = 0; i < r.Rows(); ++i) {
    // Each account is read by its own queries, so one deleted since the list was taken is skipped.
    if (auto account = GetAccount(r.Text(i, 0))) accounts.push_back(std::move(*account));
  }
  return accounts;
}

bool PostgresBackendStore::SetBanned(const std::string& playerId, bool banned, const std::string& reason) {
  // PostgreSQL counts matched rows, not altered values: repeating the same ban still answers true,
  // and false means that there is no such player.
  return Run("UPDATE accounts SET banned = $1, ban_reason = $2 WHERE player_id = $3", {banned ? "true" : "false", reason, playerId})
             .Changed() > 0;
}

bool PostgresBackendStore::DeleteAccount(const std::string& playerId) {
  // Identities, sessions, user data and inventory go too, by ON DELETE CASCADE. Purchases have no
  // reference to the account and stay, so their transaction ids remain known.
  return Run("DELETE FROM accounts WHERE player_id = $1", {playerId}).Changed() > 0;
}

bool PostgresBackendStore::ReplaceIdentitySubject(const std::string& provider, const std::string& from,
                                                  const std::string& to) {
  Transaction tx(*this);
  // A subject already in use is not taken over, and this also answers false when from and to are
  // the same existing subject. Returning here rolls back, with nothing written so far.
  if (FindIdentity(provider, to)) return false;
  const bool replaced =
      Run("UPDATE identities SET subject = $3 WHERE provider = $1 AND subject = $2", {provider, from, to}).Changed() > 0;
  tx.Commit();
  return replaced;
}

// Ends the sessions of all players last used before since, then opens the new one. Times are
// compared as text, so now and since must come in one format that sorts by time.
void PostgresBackendStore::OpenSession(const std::string& ticketHash, const std::string& playerId, const std::string& now,
                                       const std::string& since) {
  Transaction tx(*this);
  // Rows from before the last_used column hold '', which sorts before any other text, so they are
  // ended as well.
  Run("DELETE FROM sessions WHERE last_used < $1", {since});
  Run("INSERT INTO sessions (ticket_hash, player_id, last_used) VALUES ($1, $2, $3)", {ticketHash, playerId, now});
  tx.Commit();
}

std::optional<std::string> PostgresBackendStore::SessionPlayer(const std::string& ticketHash, const std::string& now,
                                                               const std::string& since) {
  // Used now only when used since then; one unused for longer is ended.
  Result r = Run("UPDATE sessions SET last_used = $2 WHERE ticket_hash = $1 AND last_used >= $3 RETURNING player_id",
                 {ticketHash, now, since});
  // Checking and renewing were one UPDATE, so the session can't expire between the two.
  if (r.Rows()) return r.Text(0, 0);
  // The ticket is unknown or too old. Testing the age again means that just the old one is
  // removed.
  Run("DELETE FROM sessions WHERE ticket_hash = $1 AND last_used < $2", {ticketHash, since});
  return std::nullopt;
}

// An unknown player and one without data both give an empty map.
BackendStore::Attributes PostgresBackendStore::GetUserData(const std::string& playerId) {
  Attributes data;
  Result r = Run("SELECT key, value FROM user_data WHERE player_id = $1", {playerId});
  for (int i = 0; i < r.Rows(); ++i) data[r.Text(i, 0)] = r.Text(i, 1);
  return data;
}

// Merges: keys in values are added or overwritten, and others keep what they have. The transaction
// makes the update all or nothing, and a key for an unknown player throws on the foreign key.
void PostgresBackendStore::UpdateUserData(const std::string& playerId, const Attributes& values) {
  Transaction tx(*this);
  for (const auto& [key, value] : values) {
    Run("INSERT INTO user_data (player_id, key, value) VALUES ($1, $2, $3) "
        "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
        {playerId, key, value});
  }
  tx.Commit();
}

bool PostgresBackendStore::RemoveUserData(const std::string& playerId, const std::string& key) {
  return Run("DELETE FROM user_data WHERE player_id = $1 AND key = $2", {playerId, key}).Changed() > 0;
}

BackendStore::Attributes PostgresBackendStore::GetTitleData() {
  Attributes data;
  Result r = Run("SELECT key, value FROM title_data");
  for (int i = 0; i < r.Rows(); ++i) data[r.Text(i, 0)] = r.Text(i, 1);
  return data;
}

void PostgresBackendStore::SetTitleData(const std::string& key, const std::string& value) {
  // The upsert makes setting a key twice keep one row with the later value.
  Run("INSERT INTO title_data (key, value) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = excluded.value", {key, value});
}

std::vector<BackendStore::News> PostgresBackendStore::GetNews() {
  std::vector<News> news;
  // Ordered by insertion. AddNews leaves seq alone when it updates an entry, so edited news keeps
  // its place.
  Result r = Run("SELECT news_id, title, body FROM news ORDER BY seq");
  for (int i = 0; i < r.Rows(); ++i) news.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2)});
  return news;
}

void PostgresBackendStore::AddNews(const News& news) {
  Run("INSERT INTO news (news_id, title, body) VALUES ($1, $2, $3) "
      "ON CONFLICT (news_id) DO UPDATE SET title = excluded.title, body = excluded.body",
      {news.id, news.title, news.body});
}

std::optional<BackendStore::Attributes> PostgresBackendStore::GetItem(const std::string& table, const std::string& key) {
  Result r = Run("SELECT name, value FROM cloud_attributes WHERE tbl = $1 AND item_key = $2", {table, key});
  // An item exists only as its attribute rows, so one stored without attributes reads as none.
  if (!r.Rows()) return std::nullopt;
  Attributes item;
  for (int i = 0; i < r.Rows(); ++i) item[r.Text(i, 0)] = r.Text(i, 1);
  return item;
}

// Replaces the whole item: attributes missing from the new set are gone, and an empty set removes
// the item. Until the commit, other connections still see the old one.
void PostgresBackendStore::PutItem(const std::string& table, const std::string& key, const Attributes& attributes) {
  Transaction tx(*this);
  Run("DELETE FROM cloud_attributes WHERE tbl = $1 AND item_key = $2", {table, key});
  for (const auto& [name, value] : attributes) {
    Run("INSERT INTO cloud_attributes (tbl, item_key, name, value) VALUES ($1, $2, $3, $4)", {table, key, name, value});
  }
  tx.Commit();
}

// Adds delta to a number stored as text: "40" with delta 2 becomes "42". The caller must have a
// transaction open, because the FOR UPDATE lock lasts until it ends; without one, another writer
// could come between the read and the write.
bool PostgresBackendStore::AddInTransaction(const std::string& table, const std::string& key, const std::string& attribute,
                              int64_t delta) {
  Result r = Run("SELECT value FROM cloud_attributes WHERE tbl = $1 AND item_key = $2 AND name = $3 FOR UPDATE",
                 {table, key, attribute});
  if (!r.Rows()) return false;
  const std::string text = r.Text(0, 0);
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits 64 bits. "12a", " 12", "+12" and an empty value are
  // refused and left as they are.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  Run("UPDATE cloud_attributes SET value = $1 WHERE tbl = $2 AND item_key = $3 AND name = $4",
      {std::to_string(value + delta), table, key, attribute});
  return true;
}

bool PostgresBackendStore::AddToAttribute(const std::string& table, const std::string& key, const std::string& attribute,
                              int64_t delta) {
  Transaction tx(*this);
  // False for a missing attribute or one that isn't a number; the transaction then rolls back.
  if (!AddInTransaction(table, key, attribute, delta)) return false;
  tx.Commit();
  return true;
}

// Adds delta once per sendId, so a sender that got no reply can safely repeat the call. Ids are
// taken per table, not per item: the same id sent for another key of that table counts as a
// repeat.
bool PostgresBackendStore::AddToAttributeOnce(const std::string& table, const std::string& key,
                                              const std::string& attribute, int64_t delta, const std::string& sendId) {
  Transaction tx(*this);
  // The item's row is locked first (FOR UPDATE): two sends of one id wait for each other and the second
  // finds the id taken.
  if (!AddInTransaction(table, key, attribute, 0)) return false;
  // A repeat answers true, since its add was made earlier. Leaving without a commit undoes just
  // the add of 0 that took the lock.
  if (Run("SELECT 1 FROM taken_sends WHERE tbl = $1 AND send_id = $2", {table, sendId}).Rows()) return true;
  if (!AddInTransaction(table, key, attribute, delta)) return false;
  // In the same transaction as the add, so the id can't be marked taken without the amount being
  // added, or the other way round.
  Run("INSERT INTO taken_sends (tbl, send_id) VALUES ($1, $2)", {table, sendId});
  tx.Commit();
  return true;
}

void PostgresBackendStore::AddAchievement(const std::string& subject, const std::string& achievementId) {
  // Adding an achievement the subject already has changes nothing.
  Run("INSERT INTO achievements (subject, achievement_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {subject, achievementId});
}

std::vector<std::string> PostgresBackendStore::Achievements(const std::string& subject) {
  std::vector<std::string> ids;
  Result r = Run("SELECT achievement_id FROM achievements WHERE subject = $1 ORDER BY achievement_id", {subject});
  for (int i = 0; i < r.Rows(); ++i) ids.push_back(r.Text(i, 0));
  return ids;
}

BackendStore::PurchaseClaim PostgresBackendStore::ClaimPurchase(const std::string& playerId, const std::string& transactionId,
                                                                const std::string& productId, const std::string& holder) {
  // A new transaction is held for the asker; one already there is theirs only while held for them.
  Run("INSERT INTO purchases (transaction_id, player_id, product_id, holder, granted) VALUES ($1, $2, $3, $4, false) "
      "ON CONFLICT DO NOTHING",
      {transactionId, playerId, productId, holder});
  // Held only for the same player and holder, and only until the grant is reported. Device A
  // claiming T1 gets Held, and Held again if it retries; device B gets Granted for T1, as does A
  // after MarkPurchaseGranted.
  Result r = Run("SELECT 1 FROM purchases WHERE transaction_id = $1 AND player_id = $2 AND holder = $3 AND NOT granted",
                 {transactionId, playerId, holder});
  return r.Rows() ? PurchaseClaim::Held : PurchaseClaim::Granted;
}

// Only the holder that claimed the purchase can report it. A repeated report still matches the
// row, so it answers true again and renews granted_at.
bool PostgresBackendStore::MarkPurchaseGranted(const std::string& playerId, const std::string& transactionId,
                                               const std::string& holder) {
  return Run("UPDATE purchases SET granted = true, granted_at = now() WHERE transaction_id = $1 AND player_id = $2 AND holder = $3",
             {transactionId, playerId, holder})
             .Changed() > 0;
}

bool PostgresBackendStore::HasPurchase(const std::string& transactionId) {
  // A purchase that is held but not yet reported as granted doesn't count.
  return Run("SELECT 1 FROM purchases WHERE transaction_id = $1 AND granted", {transactionId}).Rows() > 0;
}

std::vector<BackendStore::Purchase> PostgresBackendStore::ListPurchases() {
  std::vector<Purchase> purchases;
  // For a purchase still held, granted_at is the time of its claim, from the column's default.
  Result r = Run("SELECT transaction_id, player_id, product_id, holder, granted FROM purchases ORDER BY granted_at, transaction_id");
  for (int i = 0; i < r.Rows(); ++i) purchases.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4) == "t"});
  return purchases;
}

// Overwriting an item keeps its seq, so it stays in its place in GetCatalog's order.
void PostgresBackendStore::PutCatalogItem(const std::string& catalogVersion, const CatalogItem& item) {
  Run("INSERT INTO catalog_items (catalog_version, item_id, display_name, description, custom_data) VALUES ($1, $2, $3, $4, $5) "
      "ON CONFLICT (catalog_version, item_id) DO UPDATE SET display_name = excluded.display_name, "
      "description = excluded.description, custom_data = excluded.custom_data",
      {catalogVersion, item.itemId, item.displayName, item.description, item.customData});
}

std::vector<BackendStore::CatalogItem> PostgresBackendStore::GetCatalog(const std::string& catalogVersion) {
  std::vector<CatalogItem> items;
  Result r = Run("SELECT item_id, display_name, description, custom_data FROM catalog_items WHERE catalog_version = $1 ORDER BY seq",
                 {catalogVersion});
  for (int i = 0; i < r.Rows(); ++i) items.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3)});
  return items;
}

// One statement both checks and inserts: an unknown player or catalogue item selects no row, and
// an instanceId already in use conflicts, so each gives false. The display name is copied, so a
// later catalogue change doesn't rename gifts already granted.
bool PostgresBackendStore::GrantItem(const std::string& playerId, const std::string& catalogVersion, const std::string& itemId,
                                     const std::string& instanceId, const std::string& expiration) {
  Result r = Run("INSERT INTO inventory (instance_id, player_id, catalog_version, item_id, display_name, expiration) "
                 "SELECT $1, a.player_id, c.catalog_version, c.item_id, c.display_name, $5 FROM accounts a, catalog_items c "
                 "WHERE a.player_id = $2 AND c.catalog_version = $3 AND c.item_id = $4 ON CONFLICT DO NOTHING RETURNING seq",
                 {instanceId, playerId, catalogVersion, itemId, expiration});
  return r.Rows() > 0;
}

// Lists the gifts still open to the player, then those consumed for this holder but not yet
// acknowledged, so a device interrupted after consuming finds them again. An expiration of ''
// means none; others are compared with now as text, and one equal to now has passed. An empty
// holder sees no consumed gifts.
std::vector<BackendStore::InventoryItem> PostgresBackendStore::GetInventory(const std::string& playerId, const std::string& holder,
                                                                            const std::string& now) {
  std::vector<InventoryItem> items;
  Result r = Run("SELECT instance_id, item_id, catalog_version, display_name, expiration, consumed_for IS NOT NULL "
                 "FROM inventory WHERE player_id = $1 AND "
                 "((consumed_for IS NULL AND (expiration = '' OR expiration > $2)) OR (consumed_for = $3 AND $3 <> '')) "
                 "ORDER BY consumed_for IS NOT NULL, seq",
                 {playerId, now, holder});
  for (int i = 0; i < r.Rows(); ++i) {
    // The sixth column tells whether the gift is already consumed.
    items.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4), r.Text(i, 5) == "t"});
  }
  return items;
}

bool PostgresBackendStore::ConsumeItem(const std::string& playerId, const std::string& instanceId, const std::string& holder,
                                       const std::string& now) {
  // One statement: two devices consuming the same gift wait for each other's row lock, and the second
  // finds it consumed.
  if (holder.empty()) {
    // Without a holder nobody will acknowledge the gift, so it is deleted at once.
    return Run("DELETE FROM inventory WHERE player_id = $1 AND instance_id = $2 AND consumed_for IS NULL AND "
               "(expiration = '' OR expiration > $3)",
               {playerId, instanceId, now})
               .Changed() > 0;
  }
  // Marked rather than deleted: GetInventory keeps showing it to this holder until ForgetConsumed
  // removes it. False means that it is unknown, expired or consumed already.
  return Run("UPDATE inventory SET consumed_for = $4 WHERE player_id = $1 AND instance_id = $2 AND consumed_for IS NULL AND "
             "(expiration = '' OR expiration > $3)",
             {playerId, instanceId, now, holder})
             .Changed() > 0;
}

// The holder's acknowledgement, which finally deletes the gift. An unconsumed gift has NULL in
// consumed_for, which equals nothing, so it can't be removed this way.
bool PostgresBackendStore::ForgetConsumed(const std::string& playerId, const std::string& instanceId, const std::string& holder) {
  return Run("DELETE FROM inventory WHERE player_id = $1 AND instance_id = $2 AND consumed_for = $3", {playerId, instanceId, holder})
             .Changed() > 0;
}

std::optional<std::string> PostgresBackendStore::GetMeta(const std::string& key) {
  Result r = Run("SELECT value FROM meta WHERE key = $1", {key});
  // Tells a key that was never set from one set to an empty value.
  if (!r.Rows()) return std::nullopt;
  return r.Text(0, 0);
}

void PostgresBackendStore::SetMeta(const std::string& key, const std::string& value) {
  Run("INSERT INTO meta (key, value) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = excluded.value", {key, value});
}

}  // namespace platform
