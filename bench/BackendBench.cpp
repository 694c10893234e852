// The back end's cloud upload (a save's nine files as one player's data, one transaction) through the
// store, against the same rows written by a bare loop over one prepared statement on a connection of
// its own: on SQLite, and on a throw-away PostgreSQL server where the server programs are installed.
//
// Each iteration writes the bare rows and then the store's, one after the other, so both see the same
// machine; the reported time is the store's, "ratio" is the store's total over the bare total of the
// same run and "cpu_ratio" the same for this process's processor time (the server's is not in it).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/PostgresBackendStore.h"
#include "platform/SqliteBackendStore.h"
#include "tests/game/PostgresTestServer.h"

namespace fs = std::filesystem;

namespace {

using Rows = std::map<std::string, std::string>;

// The nine save files an upload sends, at sizes a player some weeks in holds (about 60 KB in all).
Rows UploadRows(int round) {
  const std::pair<const char*, size_t> files[] = {
      {"ItemInfo", 16000}, {"DollInfo", 6000},     {"SaveData", 12000},      {"QuestInfo", 5000},   {"HarvestInfo", 3000},
      {"CustomerInfo", 4000}, {"InteriorInfo", 8000}, {"CustomInterior", 2000}, {"MiniQuestInfo", 1000},
  };
  Rows rows;
  for (const auto& [key, size] : files) {
    std::string value = "{\"round\":" + std::to_string(round) + ",\"data\":\"";
    value.append(size, static_cast<char>('a' + round % 26));
    rows[key] = value + "\"}";
  }
  return rows;
}

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Times bare and then store for each iteration, reporting the store's wall time and both ratios.
void Paired(benchmark::State& state, const std::function<void(const Rows&)>& bare,
            const std::function<void(const Rows&)>& store) {
  using Clock = std::chrono::steady_clock;
  double bareWall = 0, storeWall = 0, bareCpu = 0, storeCpu = 0;
  int round = 0;
  for (auto _ : state) {
    const Rows rows = UploadRows(++round);
    const auto t0 = Clock::now();
    const double c0 = CpuSeconds();
    bare(rows);
    const auto t1 = Clock::now();
    const double c1 = CpuSeconds();
    store(rows);
    const auto t2 = Clock::now();
    const double c2 = CpuSeconds();
    const double storeSeconds = std::chrono::duration<double>(t2 - t1).count();
    bareWall += std::chrono::duration<double>(t1 - t0).count();
    storeWall += storeSeconds;
    bareCpu += c1 - c0;
    storeCpu += c2 - c1;
    state.SetIterationTime(storeSeconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = 9;
  state.counters["store_ms"] = 1000.0 * storeWall / n;
  state.counters["bare_ms"] = 1000.0 * bareWall / n;
  state.counters["ratio"] = bareWall > 0 ? storeWall / bareWall : 0.0;
  state.counters["cpu_ratio"] = bareCpu > 0 ? storeCpu / bareCpu : 0.0;
}

// The bare SQLite side: its own connection to the same file, the statement prepared once.
class BareSqlite {
 public:
  explicit BareSqlite(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) throw std::runtime_error("open");
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    Prepare("BEGIN IMMEDIATE", &begin_);
    Prepare("COMMIT", &commit_);
    Prepare("INSERT INTO user_data (player_id, key, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
            &insert_);
  }
  ~BareSqlite() {
    for (sqlite3_stmt* st : {begin_, commit_, insert_}) sqlite3_finalize(st);
    sqlite3_close(db_);
  }
  void Write(const std::string& player, const Rows& rows) {
    Step(begin_);
    for (const auto& [key, value] : rows) {
      sqlite3_bind_text(insert_, 1, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert_, 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      Step(insert_);
    }
    Step(commit_);
  }

 private:
  void Prepare(const char* sql, sqlite3_stmt** st) {
    if (sqlite3_prepare_v2(db_, sql, -1, st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  void Step(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

void BM_SqliteUpload(benchmark::State& state) {
  char tmpl[] = "/tmp/teashop-backend-bench-XXXXXX";
  const fs::path dir = mkdtemp(tmpl);
  const std::string path = (dir / "backend.sqlite3").string();
  {
    platform::SqliteBackendStore store(path);
    const std::string player = store.CreateAccount("Custom", "bench-store");
    const std::string barePlayer = store.CreateAccount("Custom", "bench-bare");
    BareSqlite bare(path);
    Paired(
        state, [&](const Rows& rows) { bare.Write(barePlayer, rows); },
        [&](const Rows& rows) { store.UpdateUserData(player, rows); });
  }
  fs::remove_all(dir);
}

// The bare PostgreSQL side: its own connection, the statement prepared once.
class BarePostgres {
 public:
  explicit BarePostgres(const std::string& connection) : conn_(PQconnectdb(connection.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn_));
    Check(PQprepare(conn_, "upload",
                    "INSERT INTO user_data (player_id, key, value) VALUES ($1, $2, $3) "
                    "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
                    0, nullptr));
    Check(PQprepare(conn_, "begin", "BEGIN", 0, nullptr));
    Check(PQprepare(conn_, "commit", "COMMIT", 0, nullptr));
  }
  ~BarePostgres() { PQfinish(conn_); }
  void Write(const std::string& player, const Rows& rows) {
    Check(PQexecPrepared(conn_, "begin", 0, nullptr, nullptr, nullptr, 0));
    for (const auto& [key, value] : rows) {
      const char* values[] = {player.c_str(), key.c_str(), value.c_str()};
      Check(PQexecPrepared(conn_, "upload", 3, values, nullptr, nullptr, 0));
    }
    Check(PQexecPrepared(conn_, "commit", 0, nullptr, nullptr, nullptr, 0));
  }

 private:
  void Check(PGresult* result) {
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!ok) throw std::runtime_error(PQerrorMessage(conn_));
  }
  PGconn* conn_;
};

void BM_PostgresUpload(benchmark::State& state) {
  store_test::PostgresTestServer& server = store_test::PostgresTestServer::Get();
  if (!server.running()) {
    state.SkipWithError(server.reason().c_str());
    return;
  }
  const std::string connection = server.NewDatabase();
  platform::PostgresBackendStore store(connection);
  const std::string player = store.CreateAccount("Custom", "bench-store");
  const std::string barePlayer = store.CreateAccount("Custom", "bench-bare");
  BarePostgres bare(connection);
  Paired(
      state, [&](const Rows& rows) { bare.Write(barePlayer, rows); },
      [&](const Rows& rows) { store.UpdateUserData(player, rows); });
}

BENCHMARK(BM_SqliteUpload)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PostgresUpload)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
