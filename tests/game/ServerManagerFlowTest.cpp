// The online hub against the real back end (a store in memory): the ban check's verdict from the parsed
// reply only, the guest login and its daily upload, the cloud copy uploaded in one update and loaded all
// or not at all, and the removal mark stored before the device lets its save go.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "game/core/Datas.h"
#include "game/core/SaveManager.h"
#include "game/online/CloudTables.h"
#include "game/online/GameCenterManager.h"
#include "game/online/ServerManager.h"
#include "platform/BackendService.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::ServerManager;

class ServerManagerFlowTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    server_ = ServerManager::instance();
  }
  // Lets the back end answer: each answer can ask for another on the next frame.
  void Settle(int rounds = 8) {
    for (int i = 0; i < rounds; ++i) {
      platform::BackendService::Current().WaitIdle();
      Step(1);
    }
  }
  bool PopupOpen(const std::string& code) {
    for (const auto& open : Stack()->m_openPopups) {
      if (open.code == code) return true;
    }
    return false;
  }
  int Recorded(const char* source, const char* call) { return engine::Recorder::Get().Count(source, call); }

  ServerManager* server_ = nullptr;
};

TEST_F(ServerManagerFlowTest, TheBanVerdictIsTheParsedReplysOwn) {
  struct Case {
    const char* what;
    bool ok;
    const char* reply;
    const char* outcome;  // "ban", "proceed" or "stop"
  };
  const Case cases[] = {
      {"banned", true, R"({"isBanned": true, "reason": ""})", "ban"},
      {"not banned", true, R"({"isBanned": false, "reason": "true"})", "proceed"},
      // "true" somewhere else, or a function's error text, is no verdict.
      {"an error text", true, "Error: true", "stop"},
      {"isBanned as text", true, R"({"isBanned": "true"})", "stop"},
      {"the call failed", false, "NetworkError: no network", "stop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Recorder::Get().Clear();
    server_->Check_BanResult(c.ok, c.reply);
    EXPECT_EQ(Recorded("ServerManager", "BanUser"), std::string(c.outcome) == "ban" ? 1 : 0);
    EXPECT_EQ(engine::Recorder::Get().Details("AnalyticsManager", "Analytics").size(), std::string(c.outcome) == "proceed" ? 1u : 0u);
    EXPECT_EQ(PopupOpen("simplepopup48"), std::string(c.outcome) == "stop");
    while (!Stack()->Is_TurnOff_All()) Stack()->Close_Top();
    engine::Time::setTimeScale(1.0f);
  }
}

TEST_F(ServerManagerFlowTest, AGuestUploadsTheWholeSaveInOneUpdateAndKeepsItsTimeOnlyAfterSuccess) {
  game::SaveManager::instance()->Save_GeneralInfo("Login", "8");
  server_->Start_Online();
  Settle();
  ASSERT_TRUE(server_->Is_ServerLogin());
  EXPECT_EQ(server_->Get_LoginPlatform(), ServerManager::PlatForm::AOS_Device);
  // A new game day: the daily upload (the one with its toast asked), each upload one update holding every file.
  const std::vector<std::string> saves = engine::Recorder::Get().Details("ServerManager", "Cloud_Save");
  EXPECT_EQ(std::count(saves.begin(), saves.end(), "true"), 1);
  const std::vector<std::string> updates = engine::Recorder::Get().Details("BackendService", "UpdateUserData");
  ASSERT_EQ(updates.size(), saves.size());
  for (const std::string& keys : updates)
    EXPECT_EQ(keys, "CustomInterior CustomerInfo DollInfo HarvestInfo InteriorInfo ItemInfo MiniQuestInfo QuestInfo SaveData");
  EXPECT_FALSE(server_->Get_CloudSaveTime().empty());

  // A failed upload leaves the time of the last one.
  const std::string before = server_->Get_CloudSaveTime();
  platform::BackendService::Current().FailCalls("UpdateUserData", 1, 1100);
  bool uploaded = true;
  server_->Cloud_Save(true, [&](bool u) { uploaded = u; });
  Settle();
  EXPECT_FALSE(uploaded);
  EXPECT_EQ(server_->Get_CloudSaveTime(), before);
}

TEST_F(ServerManagerFlowTest, ACloudCopyLackingAFileIsRefusedAndTheSaveKept) {
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_GeneralInfo("Marker", "device");
  server_->Try_StoreLogin(true);
  Settle();
  ASSERT_TRUE(server_->Is_StoreLogin());
  std::map<std::string, std::string> copy;
  for (const std::string& key : ServerManager::CloudKeys()) {
    game::JsonNode doc = save->Get_SaveDocument(key + ".json");
    if (!doc.IsNull()) copy[key] = doc.ToString();
  }
  copy.erase("DollInfo");
  server_->m_ServerData = copy;
  server_->Cloud_Load();
  EXPECT_TRUE(PopupOpen("simplepopup139"));
  EXPECT_EQ(save->Get_GeneralInfo("Marker"), "device");
  // A file that is not JSON is refused alike.
  while (!Stack()->Is_TurnOff_All()) Stack()->Close_Top();
  copy["DollInfo"] = "{not json";
  server_->m_ServerData = copy;
  server_->Cloud_Load();
  EXPECT_TRUE(PopupOpen("simplepopup139"));
}

TEST_F(ServerManagerFlowTest, TheRemovalWaitsForTheMark) {
  EXPECT_FALSE(server_->Send_Remove(nullptr));  // no server id yet
  game::SaveManager::instance()->Save_GeneralInfo("Login", "8");
  server_->Start_Online();
  Settle();
  ASSERT_TRUE(server_->Is_ServerLogin());
  platform::BackendService::Current().FailCalls("UpdateUserData", 1, 1100);
  int marked = -1;
  EXPECT_TRUE(server_->Send_Remove([&](bool m) { marked = m; }));
  Settle(2);
  EXPECT_EQ(marked, 0);
  EXPECT_TRUE(server_->Send_Remove([&](bool m) { marked = m; }));
  Settle(2);
  EXPECT_EQ(marked, 1);
  std::map<std::string, std::string> data;
  platform::BackendService::Current().RunDirect(
      [&](platform::GameBackend& b) { data = b.store().GetUserData(game::Datas::SERVER_ID()); });
  EXPECT_EQ(data["RemoveAccount"], "True");
}

TEST_F(ServerManagerFlowTest, AnAppleIdentityJoinsTheGuestAccountAsItself) {
  game::SaveManager::instance()->Save_GeneralInfo("Login", "8");
  server_->Start_Online();
  Settle();
  ASSERT_TRUE(server_->Is_ServerLogin());
  const std::string guest = game::Datas::SERVER_ID();
  game::GameCenterManager::instance()->GameCenter_Login(true);
  Settle();
  EXPECT_EQ(server_->Get_LoginPlatform(), ServerManager::PlatForm::GAMECENTER);
  EXPECT_TRUE(server_->Is_StoreLogin());
  EXPECT_EQ(game::Datas::SERVER_ID(), guest);
  std::vector<std::string> identities;
  platform::BackendService::Current().RunDirect(
      [&](platform::GameBackend& b) { identities = b.store().GetAccount(guest)->identities; });
  // The guest's device id is kept only as its hash.
  EXPECT_EQ(identities, (std::vector<std::string>{
                            "apple:player", "custom:" + platform::GameBackend::CustomSubject(engine::Application::deviceUniqueIdentifier())}));
  // No token is kept in the save.
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("appleId"), "");
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Login"), "4");
}

TEST(CloudTablesTest, PayloadsAreWrittenAndRecordsReadStrictly) {
  // A code with quotes stays one JSON string.
  const std::string payload = game::CloudTables::CountPayload(R"(SP_"1", "x": 9)", -3, "send-1");
  std::string error;
  const game::JsonNode doc = game::JsonNode::ParseStrict(payload, error);
  ASSERT_TRUE(doc.IsObject()) << error;
  EXPECT_EQ(doc["value"].Value(), R"(SP_"1", "x": 9)");
  EXPECT_EQ(doc["increase_count_by"].AsInt(), -3);
  EXPECT_EQ(doc["send_id"].Value(), "send-1");
  EXPECT_FALSE(doc["x"].IsNumber());

  using Item = std::map<std::string, std::string>;
  EXPECT_EQ(game::CloudTables::VoteOf(Item{{"Number", "1"}, {"Count", "12"}})->Count, 12);
  for (const char* bad : {"1.5", "x", "", "99999999999"}) {
    EXPECT_FALSE(game::CloudTables::VoteOf(Item{{"Number", "1"}, {"Count", bad}})) << bad;
  }
  EXPECT_FALSE(game::CloudTables::VoteOf(Item{{"Count", "1"}}));
  EXPECT_FALSE(game::CloudTables::MiniQuestOf(Item{{"Number", "1"}, {"Count", "1"}}));
  EXPECT_FALSE(game::CloudTables::EventOf(
      Item{{"EventName", "e"}, {"CurrentSeason", "SP_2510"}, {"StartDate", "230930"}, {"EndDate", "250130"}}));
}

}  // namespace
