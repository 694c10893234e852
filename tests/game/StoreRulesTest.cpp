// The back end's rules on each store it runs on, SQLite and PostgreSQL (a throw-away local server; the
// PostgreSQL cases are skipped, saying why, where its programs are absent): logins refused to a banned
// account by the back end itself, tokens, identities linked as themselves, sessions, player data kept
// verbatim, the cloud tables and their functions, the starting data.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/BackendCrypto.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"
#include "platform/SqliteBackendStore.h"
#include "tests/game/PostgresTestServer.h"

namespace {

using platform::BackendReply;
using platform::GameBackend;
using platform::SqliteBackendStore;

class StoreRulesTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string tmpl = "/tmp/store-rules-XXXXXX";
    dir_ = mkdtemp(tmpl.data());
    if (auto store = NewStore()) backend_ = std::make_unique<GameBackend>(std::move(store));
  }
  void TearDown() override {
    backend_.reset();
    std::filesystem::remove_all(dir_);
  }
  std::unique_ptr<platform::BackendStore> NewStore() {
    if (std::string(GetParam()) == "sqlite") return std::make_unique<SqliteBackendStore>(":memory:");
    store_test::PostgresTestServer& server = store_test::PostgresTestServer::Get();
    if (!server.running()) {
      std::cout << "PostgreSQL store tests skipped: " << server.reason() << "\n";
      return nullptr;
    }
    return platform::BackendService::OpenStore(server.NewDatabase());
  }
  BackendReply Guest(const std::string& device = "device-1") { return backend_->LoginWithCustomId(device, true); }

  std::filesystem::path dir_;
  std::unique_ptr<GameBackend> backend_;
};

#define SKIP_WITHOUT_STORE() \
  if (!backend_) GTEST_SKIP() << store_test::PostgresTestServer::Get().reason()

TEST_P(StoreRulesTest, LoginsCreateFindRefuseAndBan) {
  SKIP_WITHOUT_STORE();
  EXPECT_EQ(backend_->LoginWithCustomId("device-1", false).errorCode, GameBackend::kAccountNotFound);
  const BackendReply made = Guest();
  ASSERT_TRUE(made.ok);
  EXPECT_TRUE(made.created);
  EXPECT_FALSE(made.ticket.empty());
  const BackendReply again = Guest();
  EXPECT_FALSE(again.created);
  EXPECT_EQ(again.playerId, made.playerId);
  EXPECT_NE(again.ticket, made.ticket);
  EXPECT_EQ(backend_->LoginWithCustomId("", true).errorCode, GameBackend::kInvalidRequest);

  // A banned account cannot log in, whatever the client checks.
  ASSERT_TRUE(backend_->store().SetBanned(made.playerId, true, "cheating"));
  EXPECT_EQ(Guest().errorCode, GameBackend::kAccountBanned);
  const BackendReply ban = backend_->InvokeFunction(made.ticket, "check_ban:prod", nlohmann::json{{"id", made.playerId}}.dump());
  ASSERT_TRUE(ban.ok);
  EXPECT_EQ(nlohmann::json::parse(ban.text)["isBanned"], true);
  backend_->store().SetBanned(made.playerId, false, "");
  const BackendReply back = Guest();
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(nlohmann::json::parse(backend_->InvokeFunction(back.ticket, "check_ban:prod", nlohmann::json{{"id", made.playerId}}.dump()).text)["isBanned"],
            false);
}

TEST_P(StoreRulesTest, ProviderTokensAreCheckedAndNeverStored) {
  SKIP_WITHOUT_STORE();
  const std::string token = backend_->MintToken(GameBackend::kGoogle, "alice");
  EXPECT_EQ(backend_->VerifyToken(GameBackend::kGoogle, token), std::optional<std::string>("alice"));
  struct Case {
    const char* what;
    std::string provider;
    std::string token;
  };
  std::string forged = token;
  forged.back() = forged.back() == '0' ? '1' : '0';
  const Case refused[] = {
      {"another provider's token", GameBackend::kApple, token},
      {"a changed signature", GameBackend::kGoogle, forged},
      {"a bare name", GameBackend::kGoogle, "alice"},
      {"nothing", GameBackend::kGoogle, ""},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(backend_->VerifyToken(c.provider, c.token), std::nullopt);
    EXPECT_EQ(backend_->LoginWithProvider(c.provider, c.token, true).errorCode, GameBackend::kInvalidIdentityToken);
  }
  // Another back end (another signing key) refuses this one's tokens.
  GameBackend other(std::make_unique<SqliteBackendStore>(":memory:"));
  EXPECT_EQ(other.VerifyToken(GameBackend::kGoogle, token), std::nullopt);

  const BackendReply login = backend_->LoginWithProvider(GameBackend::kGoogle, token, true);
  ASSERT_TRUE(login.ok);
  // The store keeps the ticket's hash, never the ticket.
  const std::string now = "29991231000000";
  EXPECT_EQ(backend_->store().SessionPlayer(login.ticket, now, ""), std::nullopt);
  EXPECT_EQ(backend_->store().SessionPlayer(platform::BackendCrypto::Sha256Hex(login.ticket), now, ""), login.playerId);
}

TEST_P(StoreRulesTest, AnIdentityIsLinkedAsItselfAndOnlyOnce) {
  SKIP_WITHOUT_STORE();
  const BackendReply guest = Guest();
  const std::string apple = backend_->MintToken(GameBackend::kApple, "apple-user");
  // Not known yet: the login without creation answers "not found", so the game links it.
  EXPECT_EQ(backend_->LoginWithProvider(GameBackend::kApple, apple, false).errorCode, GameBackend::kAccountNotFound);
  ASSERT_TRUE(backend_->LinkProvider(guest.ticket, GameBackend::kApple, apple).ok);
  EXPECT_EQ(backend_->LoginWithProvider(GameBackend::kApple, backend_->MintToken(GameBackend::kApple, "apple-user"), false).playerId,
            guest.playerId);
  // The server id is no credential: no identity answers to it.
  EXPECT_EQ(backend_->LoginWithCustomId(guest.playerId, false).errorCode, GameBackend::kAccountNotFound);

  const BackendReply other = Guest("device-2");
  EXPECT_EQ(backend_->LinkProvider(other.ticket, GameBackend::kApple, apple).errorCode, GameBackend::kLinkedAccountAlreadyClaimed);
  EXPECT_EQ(backend_->LinkProvider("no-such-ticket", GameBackend::kApple, apple).errorCode, GameBackend::kNotAuthorized);
}

TEST_P(StoreRulesTest, PlayerDataBelongsToItsSessionAndIsStoredVerbatim) {
  SKIP_WITHOUT_STORE();
  const BackendReply a = Guest("device-a");
  const BackendReply b = Guest("device-b");
  const std::string tricky = "'); DROP TABLE user_data; --\n\"quoted\" 한국어";
  ASSERT_TRUE(backend_->UpdateUserData(a.ticket, {{"SaveData", tricky}, {"ItemInfo", "{}"}}).ok);
  const BackendReply mine = backend_->GetUserData(a.ticket, a.playerId);
  ASSERT_TRUE(mine.ok);
  EXPECT_EQ(mine.data.at("SaveData"), tricky);
  EXPECT_EQ(mine.data.size(), 2u);
  // Another player's data is not for this session.
  EXPECT_EQ(backend_->GetUserData(b.ticket, a.playerId).errorCode, GameBackend::kNotAuthorized);
  EXPECT_TRUE(backend_->GetUserData(b.ticket, b.playerId).data.empty());
  EXPECT_EQ(backend_->UpdateUserData("", {{"SaveData", "{}"}}).errorCode, GameBackend::kNotAuthorized);
  // An update out of bounds stores none of its pairs.
  EXPECT_EQ(backend_->UpdateUserData(a.ticket, {{"ItemInfo", "new"}, {"", "x"}}).errorCode, GameBackend::kInvalidRequest);
  EXPECT_EQ(backend_->GetUserData(a.ticket, a.playerId).data.at("ItemInfo"), "{}");
}

TEST_P(StoreRulesTest, CloudTablesAreCountedByTheirFunctionsForASessionOnly) {
  SKIP_WITHOUT_STORE();
  backend_->store().PutItem("SeasonPass", "SP_1", {{"Number", "1"}, {"Count", "5"}});
  backend_->store().PutItem("MiniQuest", "MQ_1", {{"Number", "1"}, {"Count", "0"}, {"Goal", "100"}});
  const std::string ticket = Guest().ticket;
  const std::string rival = Guest("device-2").ticket;
  struct Case {
    const char* what;
    std::string ticket;
    const char* function;
    std::string payload;
    bool ok;
    const char* table;
    const char* key;
    const char* count;
  };
  const Case cases[] = {
      {"a vote", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 3, "send_id": "v1"})", true, "SeasonPass", "SP_1", "8"},
      // Without a session nothing is counted, whoever asks.
      {"no ticket", "", "Vote", R"({"value": "SP_1", "increase_count_by": 3, "send_id": "v2"})", false, "SeasonPass", "SP_1", "8"},
      {"a made-up ticket", "not-a-ticket", "Vote", R"({"value": "SP_1", "increase_count_by": 3, "send_id": "v2"})", false,
       "SeasonPass", "SP_1", "8"},
      // A vote adds what one vote popup sells: 1 to 50, never less, never taken from a rival.
      {"a negative vote", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": -2, "send_id": "v3"})", false, "SeasonPass",
       "SP_1", "8"},
      {"no votes", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 0, "send_id": "v3"})", false, "SeasonPass", "SP_1", "8"},
      {"51 votes", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 51, "send_id": "v3"})", false, "SeasonPass", "SP_1", "8"},
      {"past 64 bits", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 18446744073709551615, "send_id": "v3"})", false,
       "SeasonPass", "SP_1", "8"},
      {"a fraction", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 1.5, "send_id": "v3"})", false, "SeasonPass", "SP_1", "8"},
      {"50 votes", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 50, "send_id": "v3"})", true, "SeasonPass", "SP_1", "58"},
      // A send id counts once however often it arrives, and every vote carries one.
      {"the same send again", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 50, "send_id": "v3"})", true, "SeasonPass",
       "SP_1", "58"},
      {"no send id", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 1})", false, "SeasonPass", "SP_1", "58"},
      {"an empty send id", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": 1, "send_id": ""})", false, "SeasonPass", "SP_1",
       "58"},
      // Another player's send ids are their own.
      {"a rival's same send id", rival, "Vote", R"({"value": "SP_1", "increase_count_by": 2, "send_id": "v3"})", true, "SeasonPass",
       "SP_1", "60"},
      {"served teas", ticket, "event_new_material", R"({"value": "MQ_1", "increase_count_by": 7, "send_id": "MQ_1_1"})", true,
       "MiniQuest", "MQ_1", "7"},
      {"served teas again", ticket, "event_new_material", R"({"value": "MQ_1", "increase_count_by": 7, "send_id": "MQ_1_1"})", true,
       "MiniQuest", "MQ_1", "7"},
      {"teas taken away", ticket, "event_new_material", R"({"value": "MQ_1", "increase_count_by": -7, "send_id": "MQ_1_2"})", false,
       "MiniQuest", "MQ_1", "7"},
      {"teas without a session", "", "event_new_material", R"({"value": "MQ_1", "increase_count_by": 2, "send_id": "MQ_1_2"})", false,
       "MiniQuest", "MQ_1", "7"},
      {"a send id of another type", ticket, "event_new_material", R"({"value": "MQ_1", "increase_count_by": 2, "send_id": 3})", false,
       "MiniQuest", "MQ_1", "7"},
      // A candidate without an item, a broken payload and an unknown function are failures.
      {"no such candidate", ticket, "Vote", R"({"value": "SP_9", "increase_count_by": 1, "send_id": "v4"})", false, "SeasonPass",
       "SP_1", "60"},
      {"a count in text", ticket, "Vote", R"({"value": "SP_1", "increase_count_by": "1", "send_id": "v4"})", false, "SeasonPass",
       "SP_1", "60"},
      {"not json", ticket, "Vote", "not json", false, "SeasonPass", "SP_1", "60"},
      {"no such function", ticket, "Vote2", R"({"value": "SP_1", "increase_count_by": 1, "send_id": "v4"})", false, "SeasonPass",
       "SP_1", "60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BackendReply reply = backend_->InvokeFunction(c.ticket, c.function, c.payload);
    EXPECT_EQ(reply.ok, c.ok) << reply.errorMessage;
    if (c.ticket.empty()) {
      EXPECT_EQ(reply.errorCode, GameBackend::kNotAuthorized);
    }
    EXPECT_EQ(backend_->GetItem(c.table, c.key).item->at("Count"), c.count);
  }
  EXPECT_FALSE(backend_->GetItem("SeasonPass", "SP_9").item.has_value());
}

TEST_P(StoreRulesTest, TheBanCheckAnswersASessionAboutItsOwnAccountOnly) {
  SKIP_WITHOUT_STORE();
  const BackendReply a = Guest("device-a");
  const BackendReply b = Guest("device-b");
  ASSERT_TRUE(backend_->store().SetBanned(b.playerId, true, "cheating"));
  const std::string aboutB = nlohmann::json{{"id", b.playerId}}.dump();
  EXPECT_EQ(backend_->InvokeFunction("", "check_ban:prod", aboutB).errorCode, GameBackend::kNotAuthorized);
  EXPECT_EQ(backend_->InvokeFunction(a.ticket, "check_ban:prod", aboutB).errorCode, GameBackend::kNotAuthorized);
  EXPECT_TRUE(backend_->InvokeFunction(a.ticket, "check_ban:prod", nlohmann::json{{"id", a.playerId}}.dump()).ok);
}

TEST_P(StoreRulesTest, APurchaseIsHeldForItsDeviceUntilItsGrantIsReported) {
  SKIP_WITHOUT_STORE();
  const BackendReply player = Guest();
  const std::string receipt = backend_->MintReceipt("GPA.1", "item_heart1");
  // New: held for this device, which grants it.
  BackendReply first = backend_->ValidatePurchase(player.ticket, "GPA.1", "item_heart1", receipt, "phone");
  ASSERT_TRUE(first.ok);
  EXPECT_TRUE(first.created);
  EXPECT_FALSE(backend_->store().HasPurchase("GPA.1"));
  // Handed over again before the grant was reported (a kill): still this device's to grant.
  EXPECT_TRUE(backend_->ValidatePurchase(player.ticket, "GPA.1", "item_heart1", receipt, "phone").created);
  // The same receipt from another device or player grants nothing.
  EXPECT_FALSE(backend_->ValidatePurchase(player.ticket, "GPA.1", "item_heart1", receipt, "tablet").created);
  const BackendReply other = Guest("device-2");
  EXPECT_FALSE(backend_->ValidatePurchase(other.ticket, "GPA.1", "item_heart1", receipt, "phone").created);
  EXPECT_EQ(backend_->ReportPurchaseGranted(other.ticket, "GPA.1", "phone").errorCode, GameBackend::kItemNotFound);
  // Reported granted: never granted again, also on a report repeated after a lost answer.
  EXPECT_TRUE(backend_->ReportPurchaseGranted(player.ticket, "GPA.1", "phone").ok);
  EXPECT_TRUE(backend_->ReportPurchaseGranted(player.ticket, "GPA.1", "phone").ok);
  EXPECT_TRUE(backend_->store().HasPurchase("GPA.1"));
  EXPECT_FALSE(backend_->ValidatePurchase(player.ticket, "GPA.1", "item_heart1", receipt, "phone").created);
  // A receipt that is not the store's, or no session, is refused.
  EXPECT_EQ(backend_->ValidatePurchase(player.ticket, "GPA.2", "item_heart1", receipt, "phone").errorCode, GameBackend::kInvalidReceipt);
  EXPECT_EQ(backend_->ValidatePurchase("", "GPA.1", "item_heart1", receipt, "phone").errorCode, GameBackend::kNotAuthorized);
  EXPECT_EQ(backend_->ReportPurchaseGranted("", "GPA.1", "phone").errorCode, GameBackend::kNotAuthorized);
}

TEST_P(StoreRulesTest, ASessionEndsAfterADayWithoutUse) {
  SKIP_WITHOUT_STORE();
  const BackendReply player = Guest();
  backend_->ShiftClock(23 * 3600);
  EXPECT_TRUE(backend_->GetTitleData(player.ticket).ok) << "used within the day";
  backend_->ShiftClock(23 * 3600);
  EXPECT_TRUE(backend_->GetTitleData(player.ticket).ok) << "a day after the login, but used within the day";
  backend_->ShiftClock(24 * 3600 + 1);
  EXPECT_EQ(backend_->GetTitleData(player.ticket).errorCode, GameBackend::kNotAuthorized);
  // Ended for good, and a new login opens a new one.
  backend_->ShiftClock(-48 * 3600);
  EXPECT_EQ(backend_->GetTitleData(player.ticket).errorCode, GameBackend::kNotAuthorized);
  EXPECT_TRUE(backend_->GetTitleData(Guest().ticket).ok);
}

TEST_P(StoreRulesTest, AGuestsDeviceIdIsKeptOnlyAsItsHash) {
  SKIP_WITHOUT_STORE();
  const BackendReply made = Guest("device-secret-1");
  for (const auto& account : backend_->store().ListAccounts()) {
    for (const std::string& identity : account.identities) EXPECT_EQ(identity.find("device-secret-1"), std::string::npos) << identity;
  }
  EXPECT_EQ(backend_->store().FindIdentity(GameBackend::kCustom, "device-secret-1"), std::nullopt);
  EXPECT_EQ(backend_->store().FindIdentity(GameBackend::kCustom, GameBackend::CustomSubject("device-secret-1")), made.playerId);
  // An account an older back end kept under the id itself is found, and moves to the hash.
  const std::string old = backend_->store().CreateAccount(GameBackend::kCustom, "older-device");
  const BackendReply back = backend_->LoginWithCustomId("older-device", false);
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.playerId, old);
  EXPECT_EQ(backend_->store().FindIdentity(GameBackend::kCustom, "older-device"), std::nullopt);
  EXPECT_EQ(backend_->LoginWithCustomId("older-device", false).playerId, old);
}

TEST_P(StoreRulesTest, TheSeedIsLoadedOnce) {
  SKIP_WITHOUT_STORE();
  const std::string seed = (dir_ / "seed.json").string();
  {
    std::ofstream(seed) << R"({"title_data": {"motd": "hi"}, "news": [{"id": "n1", "title": "T", "body": "B"}],
      "tables": {"GlobalVersion": {"Android": {"Platform": "Android", "Version": "1.2.3"}}},
      "banned": [{"provider": "custom", "subject": "bad-device", "reason": "test"}]})";
  }
  ASSERT_TRUE(backend_->Seed(seed));
  backend_->store().PutItem("GlobalVersion", "Android", {{"Platform", "Android"}, {"Version", "2.0.0"}});
  ASSERT_TRUE(backend_->Seed(seed));
  EXPECT_EQ(backend_->GetItem("GlobalVersion", "Android").item->at("Version"), "2.0.0");
  EXPECT_EQ(backend_->LoginWithCustomId("bad-device", true).errorCode, GameBackend::kAccountBanned);
  const BackendReply guest = Guest();
  EXPECT_EQ(backend_->GetTitleData(guest.ticket).data.at("motd"), "hi");
  ASSERT_EQ(backend_->GetTitleNews(guest.ticket).news.size(), 1u);
  // A store given its starting data before that data had catalogues takes them (and their title texts) once.
  {
    std::ofstream(seed) << R"({"title_data": {"motd": "changed"},
      "catalogs": {"GiftBox2": [{"item_id": "gift_a", "display_name": "A", "custom_data": {"Title": "T"}}]},
      "catalog_title_data": {"T_kor": "title"}})";
  }
  GameBackend older(std::make_unique<SqliteBackendStore>(":memory:"));
  older.store().SetMeta("seeded", "1");
  ASSERT_TRUE(older.Seed(seed));
  const BackendReply player = older.LoginWithCustomId("device-1", true);
  const auto items = older.GetCatalogItems(player.ticket, GameBackend::kGiftCatalog).catalog;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(items[0].customData)["Title"], "T");
  EXPECT_EQ(older.GetTitleData(player.ticket).data.at("T_kor"), "title");
  EXPECT_FALSE(older.GetTitleData(player.ticket).data.count("motd"));
  std::string why;
  GameBackend fresh(std::make_unique<SqliteBackendStore>(":memory:"));
  EXPECT_FALSE(fresh.Seed((dir_ / "missing.json").string(), &why));
  EXPECT_NE(why.find("missing.json"), std::string::npos);
}

// A gift is consumed once whichever device asks; the device that took it keeps it, consumed, until it
// acknowledges the grant; a thrown-away gift is gone at once; an expired one is neither listed nor opened.
TEST_P(StoreRulesTest, AGiftIsConsumedOnceForTheDeviceThatTookIt) {
  SKIP_WITHOUT_STORE();
  platform::BackendStore& store = backend_->store();
  store.PutCatalogItem(GameBackend::kGiftCatalog, {"gift_b", "B", "", "{}"});
  store.PutCatalogItem(GameBackend::kGiftCatalog, {"gift_a", "A", "", "{}"});
  // Replacing an item keeps its place.
  store.PutCatalogItem(GameBackend::kGiftCatalog, {"gift_b", "B2", "desc", R"({"Items":"Heart"})"});
  const BackendReply a = Guest("device-a");
  const BackendReply other = Guest("device-other");
  const BackendReply catalog = backend_->GetCatalogItems(a.ticket, GameBackend::kGiftCatalog);
  ASSERT_EQ(catalog.catalog.size(), 2u);
  EXPECT_EQ(catalog.catalog[0].itemId, "gift_b");
  EXPECT_EQ(catalog.catalog[0].displayName, "B2");
  EXPECT_EQ(backend_->GetCatalogItems("", GameBackend::kGiftCatalog).errorCode, GameBackend::kNotAuthorized);

  ASSERT_TRUE(backend_->SendGift(a.playerId, "gift_b", "g1"));
  ASSERT_TRUE(backend_->SendGift(a.playerId, "gift_a", "g2"));
  ASSERT_TRUE(backend_->SendGift(a.playerId, "gift_a", "old", "20000101000000"));
  EXPECT_FALSE(backend_->SendGift(a.playerId, "gift_a", "g1"));
  EXPECT_FALSE(backend_->SendGift(a.playerId, "no_such_item"));
  EXPECT_FALSE(backend_->SendGift("NO-PLAYER", "gift_a"));
  const auto ids = [](const BackendReply& r) {
    std::string out;
    for (const auto& i : r.inventory) out += i.instanceId + (i.consumed ? "*" : "") + " ";
    return out;
  };
  EXPECT_EQ(ids(backend_->GetUserInventory(a.ticket, "phone")), "g1 g2 ");
  EXPECT_EQ(backend_->GetUserInventory(a.ticket, "phone").inventory[0].displayName, "B2");

  // Another player cannot open it; the phone can, once; the tablet of the same player then finds it gone.
  EXPECT_EQ(backend_->UnlockContainerInstance(other.ticket, "g1", "x").errorCode, GameBackend::kItemNotFound);
  EXPECT_EQ(backend_->UnlockContainerInstance(a.ticket, "old", "phone").errorCode, GameBackend::kItemNotFound);
  ASSERT_TRUE(backend_->UnlockContainerInstance(a.ticket, "g1", "phone").ok);
  EXPECT_EQ(backend_->UnlockContainerInstance(a.ticket, "g1", "tablet").errorCode, GameBackend::kItemNotFound);
  EXPECT_EQ(backend_->UnlockContainerInstance(a.ticket, "g1", "phone").errorCode, GameBackend::kItemNotFound);
  EXPECT_EQ(ids(backend_->GetUserInventory(a.ticket, "phone")), "g2 g1* ");
  EXPECT_EQ(ids(backend_->GetUserInventory(a.ticket, "tablet")), "g2 ");
  EXPECT_EQ(backend_->AcknowledgeGift(a.ticket, "g1", "tablet").errorCode, GameBackend::kItemNotFound);
  ASSERT_TRUE(backend_->AcknowledgeGift(a.ticket, "g1", "phone").ok);
  EXPECT_EQ(ids(backend_->GetUserInventory(a.ticket, "phone")), "g2 ");

  // Thrown away: gone for every device at once.
  ASSERT_TRUE(backend_->UnlockContainerInstance(a.ticket, "g2", "").ok);
  EXPECT_EQ(ids(backend_->GetUserInventory(a.ticket, "phone")), "");
}

// Each statement is prepared once and lent again: a read cut short, a write that failed and a second
// writer on the same data (another device, another server connection) leave the next use seeing what
// stands now, with nothing of the last use's values bound.
TEST_P(StoreRulesTest, ReusedStatementsSeeTheLatestDataAfterShortReadsAndFailures) {
  SKIP_WITHOUT_STORE();
  std::string where = (dir_ / "shared.sqlite3").string();
  if (std::string(GetParam()) != "sqlite") where = store_test::PostgresTestServer::Get().NewDatabase();
  std::unique_ptr<platform::BackendStore> mine = platform::BackendService::OpenStore(where);
  std::unique_ptr<platform::BackendStore> other = platform::BackendService::OpenStore(where);
  ASSERT_TRUE(mine && other);

  const std::string player = mine->CreateAccount("Custom", "device-a");
  // A read that stops at its first row, then the other writer's change, then the same read again.
  EXPECT_EQ(mine->FindIdentity("Custom", "device-a"), player);
  mine->UpdateUserData(player, {{"SaveData", "first"}, {"ItemInfo", "{}"}});
  EXPECT_EQ(mine->GetUserData(player).at("SaveData"), "first");
  other->UpdateUserData(player, {{"SaveData", "second"}});
  EXPECT_EQ(mine->GetUserData(player).at("SaveData"), "second");
  other->SetTitleData("News", "one");
  EXPECT_EQ(mine->GetTitleData().at("News"), "one");
  other->SetTitleData("News", "two");
  EXPECT_EQ(mine->GetTitleData().at("News"), "two");

  // A session for a player that does not exist is refused; the same statement then opens a real one.
  const std::string now = "20261230120000";
  EXPECT_THROW(mine->OpenSession("ticket-x", "NOBODY", now, ""), std::runtime_error);
  mine->OpenSession("ticket-a", player, now, "");
  EXPECT_EQ(mine->SessionPlayer("ticket-a", now, ""), player);
  EXPECT_EQ(mine->SessionPlayer("ticket-x", now, ""), std::nullopt);
  // A second session under the same ticket is refused too; the next write goes through whole.
  EXPECT_THROW(mine->OpenSession("ticket-a", player, now, ""), std::runtime_error);
  mine->UpdateUserData(player, {{"SaveData", "third"}});
  EXPECT_EQ(other->GetUserData(player).at("SaveData"), "third");
  EXPECT_EQ(other->GetUserData(player).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreRulesTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
