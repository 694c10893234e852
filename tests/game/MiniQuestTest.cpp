// The mini-quests: the theme on the clock, the theme teas the hall counts, the send to the shared
// goal (taken once, sent again after a failure), the quests' chain and claims, the reward mail, the
// popup's gauge and result texts, and the quest records of MiniQuestInfo.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveFileStore.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/events/Button_MiniQuest.h"
#include "game/events/MiniQuestController.h"
#include "game/events/MiniQuestServer.h"
#include "game/events/MiniQuest_ResultPopup.h"
#include "game/events/Popup_MiniQuest.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/NewIcon.h"
#include "game/online/ServerManager.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

class MiniQuestTest : public manager_test::ManagerTestFixture {
 protected:
  MiniQuestTest() : ManagerTestFixture("miniquest") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    Boot("20261220010000");
  }
  // A scene at that device UTC time; the data folder stays.
  void Boot(const std::string& utc) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(manager_test::BuiltResources());
    engine::Application::setPersistentDataPath(root_.string());
    engine_->clock().Set(*game::TextFormat::ParseDate(utc, "yyyyMMddHHmmss"));
    game::SaveManager::instance();
    game::TimeManager::instance();
    items_ = game::ItemManager::instance();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::PopupManager::Layout(canvas);
    kitchen_ = engine::GameObject::Create("Kitchen")->AddComponent<game::Area_Kitchen>();
    kitchen_->Initialize_Recipe();
    // The back end outlives a relaunch like a real one: a file of the test's own, seeded on first use.
    platform::BackendService::Install(std::make_shared<platform::BackendService>(
        (root_ / "server" / "backend.sqlite3").string(), platform::BackendService::DefaultSeedPath()));
    mini_ = game::MiniQuestController::instance();
    mini_->m_areaKitchen = kitchen_;
    mini_->m_popupRoot = engine::GameObject::Create("Root", canvas);
    mini_->m_mainButton = game::Button_MiniQuest::Layout(canvas);
    // The counting functions answer a session only.
    game::ServerManager::instance()->Try_GuestLogin();
    Frame(2);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // Each answer comes on the frame after its call, whatever the machine's speed.
      platform::BackendService::Current().WaitIdle();
      engine_->Frame(1.0f / 60.0f);
    }
  }
  // The theme's record on the back end (another community's progress) and its shared count (-1: none).
  void Set_Record(const std::string& key, int count, int goal) {
    platform::BackendService::Current().RunDirect([&](platform::GameBackend& backend) {
      backend.store().PutItem("MiniQuest", key, {{"Number", ""}, {"Count", std::to_string(count)}, {"Goal", std::to_string(goal)}});
    });
  }
  int Shared(const std::string& key) {
    std::string count = "-1";
    platform::BackendService::Current().RunDirect([&](platform::GameBackend& backend) {
      if (auto item = backend.store().GetItem("MiniQuest", key)) count = (*item)["Count"];
    });
    return std::stoi(count);
  }
  std::string General(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  int Count(const std::string& name) { return items_->Get_ItemInfo(name)->m_iItemCount; }
  game::MiniQuest_QuestData& Quest(const std::string& key) {
    for (auto& [k, q] : mini_->QuestDict())
      if (k == key) return q;
    throw std::runtime_error("no quest " + key);
  }
  void Serve(const std::string& tea, int times = 1) {
    for (int i = 0; i < times; ++i) {
      mini_->Check_Quest(tea, 1);
      mini_->Sell_ThemeTea(nullptr, tea, 1);
    }
  }

  game::ItemManager* items_ = nullptr;
  game::Area_Kitchen* kitchen_ = nullptr;
  game::MiniQuestController* mini_ = nullptr;
};

TEST_F(MiniQuestTest, TheClockChoosesTheCurrentAndThePreviousTheme) {
  const struct { const char* utc; const char* current; bool running; const char* prev; } cases[] = {
      {"20261120010000", "2026_Berry", false, ""},
      {"20261205010000", "2026_Berry", true, ""},
      {"20261220010000", "2026_GreenLeaf", true, "2026_Berry"},
      // After 23:59:59 of the last day on the game's clock (UTC + 9 h), nothing runs.
      {"20270115150000", "", false, "2026_GreenLeaf"},
  };
  for (const auto& c : cases) {
    Boot(c.utc);
    const auto* current = mini_->CurrentTheme();
    EXPECT_EQ(current ? current->m_code : "", c.current) << c.utc;
    EXPECT_EQ(mini_->m_isInit && mini_->StartTime() <= 0.0f, c.running) << c.utc;
    const auto* prev = mini_->PrevTheme();
    EXPECT_EQ(prev ? prev->m_code : "", c.prev) << c.utc;
  }
}

TEST_F(MiniQuestTest, TheCountdownStartsAWaitingThemeWithoutARestart) {
  Boot("20261130145900");  // 23:59 on the game's clock, a minute before the first theme
  ASSERT_NE(mini_->CurrentTheme(), nullptr);
  EXPECT_GT(mini_->StartTime(), 0.0f);
  Serve("StrawberryLatte_2");
  EXPECT_EQ(General("2026_Berry_CurrentTeaCount"), "");
  engine_->clock().Advance(61.0);
  mini_->Countdown(61.0);
  EXPECT_EQ(mini_->StartTime(), 0.0f);
  Serve("StrawberryLatte_2");
  EXPECT_EQ(General("2026_Berry_CurrentTeaCount"), "1");
}

TEST_F(MiniQuestTest, ThemeTeasAreThoseWhoseRecipeUsesAThemeItem) {
  const struct { const char* tea; bool theme; } cases[] = {
      {"Greentea_1", true}, {"Greentea_2", true}, {"LavenderTea_1", true},  // honey
      {"BlackTea_1", false}, {"Coffee_1", false}, {"NoSuchTea", false}};
  int expected = 0;
  for (const auto& c : cases) {
    Serve(c.tea);
    expected += c.theme ? 1 : 0;
    EXPECT_EQ(mini_->Get_CurrentTeaCount(), expected) << c.tea;
  }
  // A material that is no tea material makes no tea a theme tea.
  EXPECT_FALSE(mini_->Check_IsTeaMat("Cup0", "Greentea_1"));
}

TEST_F(MiniQuestTest, ASendJoinsTheTotalOnceTheBackEndTakesItAndAFailedOneGoesAgain) {
  Serve("Greentea_1", 3);
  platform::BackendService::Current().FailCalls("InvokeFunction", -1);
  mini_->Send_DataToServer();
  Frame(2);
  // Not taken: the total waits, the teas wait as one send.
  EXPECT_EQ(mini_->Get_TotalTeaCount(), 0);
  EXPECT_EQ(General("2026_GreenLeaf_SendingTeaCount"), "3");
  EXPECT_EQ(Shared("2026_GreenLeaf"), 0);
  // The id names the theme, this device (hashed, so another device of the player never repeats it) and
  // the send's number.
  const std::string sendId = General("2026_GreenLeaf_SendingId");
  EXPECT_TRUE(sendId.starts_with("2026_GreenLeaf_") && sendId.ends_with("_1")) << sendId;
  EXPECT_EQ(sendId.find(engine::Application::deviceUniqueIdentifier()), std::string::npos) << sendId;
  Serve("Greentea_1", 2);
  platform::BackendService::Current().FailCalls("InvokeFunction", 0);
  mini_->Send_DataToServer();
  Frame(2);
  EXPECT_EQ(mini_->Get_TotalTeaCount(), 3);
  EXPECT_EQ(Shared("2026_GreenLeaf"), 3);
  // The send repeated with the same id (a lost answer) is added once.
  mini_->Server().Set_MiniQuestEvent("2026_GreenLeaf", 3, sendId, nullptr);
  Frame(2);
  EXPECT_EQ(Shared("2026_GreenLeaf"), 3);
  // Another device of the player, counting from the same restored counter, sends another id.
  mini_->Server().Set_MiniQuestEvent("2026_GreenLeaf", 1, "2026_GreenLeaf_0000abcd_1", nullptr);
  Frame(2);
  EXPECT_EQ(Shared("2026_GreenLeaf"), 4);
  // The two served meanwhile go next.
  mini_->Send_DataToServer();
  Frame(2);
  EXPECT_EQ(mini_->Get_TotalTeaCount(), 5);
  EXPECT_EQ(Shared("2026_GreenLeaf"), 6);
  EXPECT_EQ(General("2026_GreenLeaf_CurrentTeaCount"), "0");
  // Nothing pending: no call, still "0".
  const int sends = engine::Recorder::Get().Count("ServerManager", "Set_MiniQuestEvent");
  mini_->Send_DataToServer();
  EXPECT_EQ(engine::Recorder::Get().Count("ServerManager", "Set_MiniQuestEvent"), sends);
}

TEST_F(MiniQuestTest, QuestsCountInTheirChainAndAreClaimedOnce) {
  // MQ_Green_02 waits for MQ_Green_01; MQ_Green_04 counts from the start.
  Serve("Greentea_1", 3);
  EXPECT_EQ(Quest("MQ_Green_01").SaveInfo().m_count, 3);
  EXPECT_EQ(Quest("MQ_Green_02").SaveInfo().m_count, 0);
  EXPECT_EQ(Quest("MQ_Green_04").SaveInfo().m_count, 3);
  EXPECT_TRUE(mini_->m_mainButton->m_newIcon->IsActive());
  auto open = mini_->Get_QuestList();
  ASSERT_TRUE(open);
  ASSERT_EQ(open->size(), 2u);
  EXPECT_EQ(open->at(0)->Data().m_code, "MQ_Green_01");
  // Progress goes on past the goal until the claim.
  Serve("Greentea_1");
  EXPECT_EQ(Quest("MQ_Green_01").SaveInfo().m_count, 4);
  const int money = items_->Dollar();
  EXPECT_TRUE(Quest("MQ_Green_01").Clear());
  EXPECT_EQ(items_->Dollar(), money + 500);
  EXPECT_FALSE(Quest("MQ_Green_01").Clear());
  EXPECT_EQ(items_->Dollar(), money + 500);
  open = mini_->Get_QuestList();
  ASSERT_EQ(open->size(), 2u);
  EXPECT_EQ(open->at(0)->Data().m_code, "MQ_Green_02");
  // A claimed quest counts no more; its follower counts only exactly its tea.
  Serve("Greentea_1");
  Serve("Greentea_2");
  EXPECT_EQ(Quest("MQ_Green_01").SaveInfo().m_count, 4);
  EXPECT_EQ(Quest("MQ_Green_02").SaveInfo().m_count, 1);
}

TEST_F(MiniQuestTest, AClaimSurvivesARestartAndGrantsOnce) {
  Serve("Greentea_1", 3);
  ASSERT_TRUE(Quest("MQ_Green_01").Clear());
  const int money = items_->Dollar();
  game::SaveManager::instance()->Drain_Saves();
  Boot("20261220020000");
  EXPECT_TRUE(Quest("MQ_Green_01").Is_Clear());
  EXPECT_FALSE(Quest("MQ_Green_01").Clear());
  EXPECT_EQ(items_->Dollar(), money);
  EXPECT_EQ(Quest("MQ_Green_04").SaveInfo().m_count, 3);
}

TEST_F(MiniQuestTest, TheQuestFileIsKeptAsideWhenUnreadableAndTravelsWithTheSave) {
  Serve("Greentea_1", 2);
  game::SaveManager::instance()->Drain_Saves();
  const std::filesystem::path folder = game::SaveFileStore::SaveFolder();
  const std::filesystem::path file = folder / "MiniQuestInfo.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  // The quest file is one of the save's files, so a cloud save carries it and a restore brings it back.
  const auto names = game::SaveFileStore::FileNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "MiniQuestInfo.json"), names.end());
  const std::filesystem::path copy = root_ / "restored.json";
  std::filesystem::copy_file(file, copy);
  std::filesystem::remove(file);
  Boot("20261220020000");
  EXPECT_EQ(Quest("MQ_Green_01").SaveInfo().m_count, 0);
  std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing);
  Boot("20261220030000");
  EXPECT_EQ(Quest("MQ_Green_01").SaveInfo().m_count, 2);
  // Garbage in its place: kept aside, never written over, and the quests start from nothing.
  std::ofstream(file, std::ios::binary) << "not a save";
  Boot("20261220040000");
  EXPECT_EQ(Quest("MQ_Green_01").SaveInfo().m_count, 0);
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    keptAside = keptAside || entry.path().filename().string().rfind("MiniQuestInfo.json.bad", 0) == 0;
  EXPECT_TRUE(keptAside);
}

TEST_F(MiniQuestTest, TheRewardMailComesAfterTheEndWhenTheGoalWasReached) {
  game::SaveManager::instance()->Save_GeneralInfo("2026_Berry_TotalTeaCount", "4");
  Set_Record("2026_Berry", 3200, 3000);
  Boot("20261220010000");
  Frame(2);
  EXPECT_EQ(engine::Recorder::Get().Last("ServerManager", "Add_LocalMail"), "Local_MiniQuest_2026_Berry 20270113235959");
  // Below the goal, without a share of one's own, or with the reward held: no mail.
  const struct { int count; const char* total; int held; } none[] = {{2999, "4", 0}, {3200, "0", 0}, {3200, "4", 1}};
  for (const auto& c : none) {
    engine::Recorder::Get().Clear();
    Set_Record("2026_Berry", c.count, 3000);
    game::SaveManager::instance()->Save_GeneralInfo("2026_Berry_TotalTeaCount", c.total);
    if (c.held) items_->Add_Item(items_->Get_ItemInfo("deco_kitty")->m_iItemCode, 1);
    Boot("20261220010000");
    Frame(2);
    EXPECT_EQ(engine::Recorder::Get().Count("ServerManager", "Add_LocalMail"), 0) << c.count << " " << c.total;
  }
}

TEST_F(MiniQuestTest, ThePopupShowsTheSharedTotalWithWhatThisOpeningSent) {
  Set_Record("2026_GreenLeaf", 2995, 3000);
  Serve("Greentea_1", 5);
  mini_->OnClick_MainButton();
  ASSERT_TRUE(mini_->Enable_Popup());
  Frame(3);
  game::Popup_MiniQuest* popup = mini_->m_popup.get();
  // The read may already hold the amount just sent; the shown total adds it all the same.
  EXPECT_EQ(popup->m_serverCount, 2995 + 5 + 5);
  EXPECT_EQ(popup->m_totalCount_percent->text, "100%");
  EXPECT_EQ(game::Popup_MiniQuest::Percent(1499, 3000), "49%");
  EXPECT_EQ(game::Popup_MiniQuest::Percent(0, 3000), "0%");
  EXPECT_TRUE(popup->m_stamp->activeSelf());
  // The day's result shows once per device UTC day.
  EXPECT_EQ(General("2026_GreenLeaf_EventPopup"), "261220");
  EXPECT_FALSE(game::MiniQuest_ResultPopup::Can_Display("2026_GreenLeaf", "261220"));
}

TEST(MiniQuestButtonTest, TheTimeTextShowsUnwrappedHoursAndFinish) {
  EXPECT_EQ(game::Button_MiniQuest::TimeText(100.0 * 3600.0 + 61.0, true), "100:01:01");
  EXPECT_EQ(game::Button_MiniQuest::TimeText(59.5, true), "00:00:59");
  EXPECT_EQ(game::Button_MiniQuest::TimeText(0.0, true), "FINISH");
  EXPECT_EQ(game::Button_MiniQuest::TimeText(-5.0, false), "00:00:00");
}

}  // namespace
