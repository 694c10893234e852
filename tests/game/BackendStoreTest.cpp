// The back end on SQLite: its schema and migrations, the rules of logins (bans refused by the back end
// itself), identities and sessions, the player data, the cloud tables and functions, and the service
// that answers on a later frame.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "platform/BackendCrypto.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"
#include "platform/SqliteBackendStore.h"

namespace {

using platform::BackendReply;
using platform::GameBackend;
using platform::SqliteBackendStore;

class BackendStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = "/tmp/backend-test-XXXXXX";
    dir_ = mkdtemp(tmpl.data());
    path_ = (dir_ / "backend.sqlite3").string();
    backend_ = std::make_unique<GameBackend>(std::make_unique<SqliteBackendStore>(path_));
  }
  void TearDown() override {
    backend_.reset();
    std::filesystem::remove_all(dir_);
  }
  BackendReply Guest(const std::string& device = "device-1") { return backend_->LoginWithCustomId(device, true); }

  std::filesystem::path dir_;
  std::string path_;
  std::unique_ptr<GameBackend> backend_;
};

TEST_F(BackendStoreTest, TheSchemaIsMigratedOnceAndKeptAcrossOpenings) {
  auto& store = static_cast<SqliteBackendStore&>(backend_->store());
  EXPECT_EQ(store.SchemaVersion(), SqliteBackendStore::LatestSchemaVersion());
  const BackendReply guest = Guest();
  ASSERT_TRUE(guest.ok);
  backend_ = std::make_unique<GameBackend>(std::make_unique<SqliteBackendStore>(path_));
  // The same device finds the same account in the file opened again.
  EXPECT_EQ(Guest().playerId, guest.playerId);
}

// Opening a file already at this build's schema writes nothing: a start's first commit waits for the disk,
// and every question to the back end waits behind it.
TEST_F(BackendStoreTest, AFileAtTheSchemaIsOpenedWithoutAWrite) {
  ASSERT_TRUE(Guest().ok);
  backend_.reset();
  const std::filesystem::path log = path_ + "-wal";
  std::error_code ec;
  ASSERT_EQ(std::filesystem::file_size(log, ec) > 0 && !ec, false) << "the closed store left its log unmerged";
  SqliteBackendStore store(path_);
  EXPECT_EQ(store.SchemaVersion(), SqliteBackendStore::LatestSchemaVersion());
  const auto logged = std::filesystem::file_size(log, ec);
  EXPECT_TRUE(ec || logged == 0) << "opening wrote " << logged << " bytes to the log";
}

TEST_F(BackendStoreTest, AFileFromANewerBuildIsRefused) {
  backend_.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_THROW(SqliteBackendStore{path_}, std::runtime_error);
}

// The service: answers come on a later frame, on the main thread, never inside the call.
TEST_F(BackendStoreTest, TheServiceAnswersOnALaterFrameAndFailsWhenToldTo) {
  engine::Engine engine;
  auto service = std::make_shared<platform::BackendService>((dir_ / "service.sqlite3").string(), "");
  int answers = 0;
  BackendReply last;
  auto keep = [&](const BackendReply& r) {
    ++answers;
    last = r;
  };
  service->LoginWithCustomId("device-1", true, keep);
  EXPECT_EQ(answers, 0);
  service->WaitIdle();
  EXPECT_EQ(answers, 0);
  engine.mainQueue().Drain();
  ASSERT_EQ(answers, 1);
  EXPECT_TRUE(last.ok);

  service->FailCalls("GetUserData", 1, GameBackend::kServiceError);
  service->GetUserData(last.ticket, last.playerId, keep);
  engine.mainQueue().Drain();
  EXPECT_EQ(last.errorCode, GameBackend::kServiceError);
  service->SetOffline(true);
  service->GetTime(keep);
  engine.mainQueue().Drain();
  EXPECT_FALSE(last.ok);
  EXPECT_EQ(last.errorName, "NetworkError");
  service->SetOffline(false);

  // A late answer waits its frames.
  service->SetDelayFrames(2);
  service->GetTime(keep);
  service->WaitIdle();
  const int before = answers;
  engine.mainQueue().Drain();
  engine.mainQueue().Drain();
  EXPECT_EQ(answers, before);
  engine.mainQueue().Drain();
  EXPECT_EQ(answers, before + 1);
  EXPECT_TRUE(last.ok);
}

TEST_F(BackendStoreTest, AWriteAskedBeforeTheEndReachesTheStore) {
  std::string ticket;
  {
    engine::Engine engine;
    auto service = std::make_shared<platform::BackendService>((dir_ / "end.sqlite3").string(), "");
    service->LoginWithCustomId("device-1", true, [&](const BackendReply& r) { ticket = r.ticket; });
    service->WaitIdle();
    engine.mainQueue().Drain();
    service->UpdateUserData(ticket, {{"SaveData", "{\"a\":1}"}}, nullptr);
  }
  GameBackend reopened(std::make_unique<SqliteBackendStore>((dir_ / "end.sqlite3").string()));
  const BackendReply guest = reopened.LoginWithCustomId("device-1", false);
  EXPECT_EQ(reopened.GetUserData(guest.ticket, guest.playerId).data.at("SaveData"), "{\"a\":1}");
}

}  // namespace
