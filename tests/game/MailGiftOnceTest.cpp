// A gift-box mail is granted once whatever ends the game when: the back end (a store file beside the data
// folder, kept across restarts) lets the gift go first, the grant and the gift's id land in one commit,
// and a grant that never reached the disk is made after the next login.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/core/SaveManager.h"
#include "game/core/SaveWriteWatch.h"
#include "game/mainscreen/MailGiftLedger.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "platform/BackendService.h"
#include "tests/game/GiftBackend.h"
#include "tests/game/StoreFixture.h"

namespace fs = std::filesystem;

namespace {

using game::MailGiftLedger;
using game::ServerManager;
using game::UI_Post;

class MailGiftOnceTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    std::string tmpl = "/tmp/mail-gift-XXXXXX";
    backendDir_ = mkdtemp(tmpl.data());
    platform::BackendService::SetDefaultPath((backendDir_ / "backend.sqlite3").string());
    StoreFixture::SetUp();
    Scene();
    Login();
  }
  void TearDown() override {
    engine::SafeFile::SetMadeFailure(nullptr);
    StoreFixture::TearDown();
    platform::BackendService::SetDefaultPath("");
    fs::remove_all(backendDir_);
  }
  // The guest login; the gift box follows it.
  void Login() {
    ServerManager::instance()->Try_GuestLogin();
    Frames(10);
    ASSERT_TRUE(ServerManager::instance()->Is_ServerLogin());
  }
  // The main scene's parts the mailbox needs: the popups and the mailbox page, shown.
  void Scene() {
    popups_ = game::PopupManager::Layout(engine::Canvas::CreateRoot("PopupCanvas"));
    post_ = UI_Post::Layout(engine::Canvas::CreateRoot("Canvas"));
    post_->gameObject()->SetActive(true);
  }
  // Quitting and starting the game on the same data folder and back end, up to the login.
  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(manager_test::BuiltResources());
    engine::Application::setPersistentDataPath(root_.string());
    engine::Log::ClearRecent();
    SetClock("20250105093000");
    game::SaveManager::instance();
    game::TimeManager::instance();
    items_ = game::ItemManager::instance();
    store_ = game::StoreManager::instance();
    Scene();
    Login();
    post_->Init_Mail("all");
  }
  // A login again (as a second login of the scene would): the box delivered and the mailbox drawn.
  void Deliver() {
    Login();
    post_->Init_Mail("all");
  }
  // Each frame's writes have ended before the next, as on a disk that keeps up; the back end has answered.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::BackendService::Current().WaitIdle();
      engine_->Frame(1.0f / 60.0f);
      engine::FileWriter::DrainRunning();
    }
  }
  // The save folder refuses every write, as a full disk would; the back end is not on it.
  void DiskFull() {
    const std::string folder = (root_ / "Json").string() + "/";
    engine::SafeFile::SetMadeFailure([folder](const std::string& path) { return path.rfind(folder, 0) == 0 ? ENOSPC : 0; });
  }
  // A gift of five hearts in the box, delivered, and taken with collect-all while the save folder
  // is full: the back end lets it go, its grant cannot land, and the player is told.
  void TakeWhileFull() {
    ASSERT_TRUE(gift_test::SendItems("gift1", "Heart", "5"));
    Deliver();
    DiskFull();
    post_->OnClick_AllMailGain();
    Frames(5);
    ASSERT_TRUE(PopupOpen(game::SaveWriteWatch::kPopup));
  }
  bool Listed(const std::string& id) const {
    for (const UI_Post::MAILINFO& info : post_->m_mailInfoList) {
      if (info.m_id == id) return true;
    }
    return false;
  }
  bool PopupOpen(const std::string& code) const {
    for (const auto& open : popups_->Controller()->m_openPopups) {
      if (open.code == code) return true;
    }
    return false;
  }
  game::PopupManager* popups_ = nullptr;
  UI_Post* post_ = nullptr;
  fs::path backendDir_;
};

TEST_F(MailGiftOnceTest, AGiftIsGrantedOnceAndForgottenByTheBackEndOnceTheGrantIsSaved) {
  const int hearts = items_->Heart();
  ASSERT_TRUE(gift_test::SendItems("gift1", "Heart", "5"));
  Deliver();
  ASSERT_TRUE(Listed("gift1"));
  post_->OnClick_AllMailGain();
  Frames(3);
  EXPECT_EQ(items_->Heart(), hearts + 5);
  EXPECT_EQ(General(MailGiftLedger::kGrantedKey), "gift1");
  EXPECT_EQ(gift_test::State("gift1"), "consumed");

  // The next login finds the grant saved: the back end is told, and the ledger forgets the gift.
  Restart();
  Frames(5);
  EXPECT_EQ(items_->Heart(), hearts + 5);
  EXPECT_FALSE(Listed("gift1"));
  EXPECT_EQ(gift_test::State("gift1"), "gone");
  EXPECT_EQ(General(MailGiftLedger::kGrantedKey), "");

  Restart();
  EXPECT_EQ(items_->Heart(), hearts + 5);
}

// The back end has let the gift go, but its grant never reaches the disk (the folder is full until
// the game ends, as a kill would cut it off): the next start grants it, once.
TEST_F(MailGiftOnceTest, AGiftWhoseGrantNeverReachedTheDiskIsGrantedAtTheNextStart) {
  const int hearts = items_->Heart();
  TakeWhileFull();
  EXPECT_EQ(items_->Heart(), hearts + 5);
  EXPECT_EQ(gift_test::State("gift1"), "consumed");
  EXPECT_TRUE(engine::Log::Contains("the save cannot be written"));
  const int lost = engine::FileWriter::LostWrites();
  engine_.reset();
  EXPECT_GT(engine::FileWriter::LostWrites(), lost);
  engine::SafeFile::SetMadeFailure(nullptr);

  // The login after the restart grants it.
  Restart();
  EXPECT_EQ(items_->Heart(), hearts + 5);
  EXPECT_TRUE(engine::Log::Contains("gift1 was taken and never granted; granted now"));
  EXPECT_FALSE(Listed("gift1"));

  Restart();
  Restart();
  EXPECT_EQ(items_->Heart(), hearts + 5);
  EXPECT_EQ(gift_test::State("gift1"), "gone");
}

// Room again before the end: the held-back grant lands, and the player is told it is saved again.
TEST_F(MailGiftOnceTest, AFullFolderFreedLandsTheGrantAndSaysSo) {
  const int hearts = items_->Heart();
  TakeWhileFull();
  engine::SafeFile::SetMadeFailure(nullptr);
  Frames(80);
  EXPECT_FALSE(engine::FileWriter::Get().Failing());
  EXPECT_EQ(popups_->m_toasts.back(), popups_->GetOutputContext(game::SaveWriteWatch::kResumedToast));

  Restart();
  EXPECT_EQ(items_->Heart(), hearts + 5);
  Deliver();
  EXPECT_EQ(items_->Heart(), hearts + 5);
}

TEST_F(MailGiftOnceTest, AGiftRecordedAsGrantedIsNotGrantedAgainWhateverTheBackEndSays) {
  const int hearts = items_->Heart();
  SetGeneral(MailGiftLedger::kGrantedKey, "gift1");
  UI_Post::MAILINFO info;
  info.m_id = "gift1";
  info.m_itemNames = std::vector<std::string>{"Heart"};
  info.m_itemCounts = std::vector<int>{5};
  EXPECT_FALSE(MailGiftLedger::Grant_Once(info).m_granted);
  EXPECT_EQ(items_->Heart(), hearts);
  info.m_id = "gift2";
  EXPECT_TRUE(MailGiftLedger::Grant_Once(info).m_granted);
  EXPECT_EQ(items_->Heart(), hearts + 5);
  EXPECT_EQ(General(MailGiftLedger::kGrantedKey), "gift1/gift2");
  // The back end holds neither as consumed: both ids are forgotten at the next delivery.
  Deliver();
  EXPECT_EQ(General(MailGiftLedger::kGrantedKey), "");
}

TEST_F(MailGiftOnceTest, ADeletedGiftLeavesTheBoxAndIsNeverGranted) {
  const int hearts = items_->Heart();
  ASSERT_TRUE(gift_test::SendItems("gift1", "Heart", "5"));
  ServerManager::instance()->Post_Dump("gift1");
  Frames(2);
  EXPECT_EQ(gift_test::State("gift1"), "gone");
  Restart();
  EXPECT_EQ(items_->Heart(), hearts);
  EXPECT_FALSE(Listed("gift1"));
}

// A completion the back end refuses grants nothing; the gift stays, and the next take grants it once.
TEST_F(MailGiftOnceTest, ARefusedCompletionGrantsNothing) {
  const int hearts = items_->Heart();
  ASSERT_TRUE(gift_test::SendItems("gift1", "Heart", "5"));
  Deliver();
  platform::BackendService::Current().FailCalls("UnlockContainerInstance", 1, 1100);
  post_->OnClick_AllMailGain();
  Frames(3);
  EXPECT_EQ(items_->Heart(), hearts);
  EXPECT_EQ(gift_test::State("gift1"), "held");
  EXPECT_TRUE(Listed("gift1"));
  post_->OnClick_AllMailGain();
  Frames(3);
  EXPECT_EQ(items_->Heart(), hearts + 5);
  // Asked again (a stale row), the back end refuses: a gift is consumed once.
  bool refused = false;
  ServerManager::instance()->Post_Complete("gift1", [] { ADD_FAILURE() << "granted twice"; }, [&refused](bool) { refused = true; });
  Frames(3);
  EXPECT_TRUE(refused);
  EXPECT_EQ(items_->Heart(), hearts + 5);
}

}  // namespace
