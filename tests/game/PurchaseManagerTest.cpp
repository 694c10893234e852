// Real-money purchases through the local store billing and the back end in memory: a finished purchase is
// granted once the back end has checked it, and confirmed to the store only once the grant is on disk; cancels, failures,
// products not offered and hung purchases grant and count nothing; a purchase whose confirmation was lost
// is delivered again and granted nothing; a false receipt is refused; "BuyCount" and its events.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"
#include "game/online/Database_IAP.h"
#include "game/online/PurchaseManager.h"
#include "game/online/ServerManager.h"
#include "platform/BackendService.h"
#include "platform/BillingService.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::PurchaseManager;
using Outcome = platform::BillingService::Outcome;

// Runs purchases through the real manager with a local store and an in-memory back end. One
// product, item_heart1, has a grant that only adds to grants_, so that number tells how often a
// purchase was paid out.
class PurchaseManagerTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    game::Database_IAP::Clear();
    purchases_ = PurchaseManager::instance();
    purchases_->m_packGrant = nullptr;
    purchases_->m_onCounted = nullptr;
    // The product is offered before InitializePurchasing, so that it is on the list the store is
    // asked about. The price text given here is the one Get_Pricing returns later.
    purchases_->Offer_Local("item_heart1", [] { return std::string("₩1,990"); }, [this] { ++grants_; });
    purchases_->InitializePurchasing();
    Settle();
  }
  void TearDown() override {
    game::Database_IAP::Clear();
    PopupFixture::TearDown();
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Login() {
    game::ServerManager::instance()->Try_GuestLogin();
    Settle();
    ASSERT_TRUE(game::ServerManager::instance()->Is_ServerLogin());
  }
  // Carries a purchase through its asynchronous steps. Each round waits for the back end, the
  // store and the file writer, then runs one frame so the game can take up their results. One
  // answer may start the next request, hence several rounds. Eight rounds are only eight frames,
  // about 0.13 s, so tests that wait for a retry add Seconds(3.0f).
  void Settle(int rounds = 8) {
    for (int i = 0; i < rounds; ++i) {
      platform::BackendService::Current().WaitIdle();
      platform::BillingService::Current().WaitIdle();
      engine::FileWriter::DrainRunning();
      Step(1);
    }
  }
  platform::BillingService& Billing() { return platform::BillingService::Current(); }
  std::string BuyCount() { return game::SaveManager::instance()->Get_GeneralInfo("BuyCount"); }
  // Loading() may be null, and that counts as not shown.
  bool LoadingShown() { return popups_->Loading() && popups_->Loading()->activeSelf(); }

  PurchaseManager* purchases_ = nullptr;
  int grants_ = 0;
};

TEST_F(PurchaseManagerTest, PricesComeFromTheStoresProductList) {
  EXPECT_TRUE(purchases_->IsInitialized());
  EXPECT_EQ(purchases_->Get_Pricing("item_heart1"), "₩1,990");
  // Product ids are matched without regard to case.
  EXPECT_EQ(purchases_->Get_Pricing("ITEM_HEART1"), "₩1,990");
  // The season pass sells as "seasonpass"; an item the table does not sell has no price.
  EXPECT_FALSE(purchases_->Get_Pricing("SeasonPass").empty());
  EXPECT_EQ(purchases_->Get_Pricing("item_not_sold"), "");
}

TEST_F(PurchaseManagerTest, AFinishedPurchaseIsGrantedOnALaterFrameOnceAndConfirmed) {
  Login();
  purchases_->BuyProductID("item_heart1");
  // The grant must not happen inside BuyProductID. At this point only the loading cover is up, and
  // it stays until the store has reported.
  EXPECT_EQ(grants_, 0) << "nothing before the store's report";
  EXPECT_TRUE(LoadingShown());
  Settle();
  EXPECT_EQ(grants_, 1);
  EXPECT_EQ(BuyCount(), "1");
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(Billing().Pending().empty());
}

// A hung purchase never reports back, so its loading cover stays up, while the other three
// outcomes take it down. "BuyCount" stays empty and not "0", because nothing is written for a
// purchase that did not finish.
TEST_F(PurchaseManagerTest, CancelledFailedNotOfferedAndHungPurchasesGrantAndCountNothing) {
  Login();
  const struct {
    const char* what;
    Outcome outcome;
    bool loadingStays;
  } cases[] = {{"cancelled", Outcome::Cancel, false},
               {"failed", Outcome::Fail, false},
               {"not offered", Outcome::NotOffered, false},
               {"hung", Outcome::Hang, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Billing().SetOutcome(c.outcome);
    purchases_->BuyProductID("item_heart1");
    Settle();
    EXPECT_EQ(grants_, 0);
    EXPECT_EQ(BuyCount(), "");
    EXPECT_EQ(LoadingShown(), c.loadingStays);
    EXPECT_TRUE(Billing().Pending().empty());
    // Puts away a cover that a case left up, so that it cannot be taken for the next case's own.
    if (popups_->Loading()) popups_->Loading()->SetActive(false);
  }
}

TEST_F(PurchaseManagerTest, APurchaseWhoseConfirmationWasLostIsDeliveredAgainAndGrantsNothing) {
  Login();
  // The grant goes through but the store never hears the confirmation, so one purchase stays
  // pending although it has been paid out.
  Billing().SetConfirmLost(true);
  purchases_->BuyProductID("item_heart1");
  Settle();
  ASSERT_EQ(grants_, 1);
  ASSERT_EQ(Billing().Pending().size(), 1u);
  // The next start: a store reading the same pending file hands the purchase over again.
  platform::BillingService::Install(std::make_shared<platform::BillingService>(
      engine::Application::persistentDataPath() + "/" + platform::BillingService::kPendingFile));
  // The new store lists nothing yet, so the purchase that turns up below was handed over because
  // of InitializePurchasing.
  ASSERT_EQ(Billing().Pending().size(), 0u);
  purchases_->InitializePurchasing();
  Settle();
  EXPECT_EQ(grants_, 1);
  EXPECT_EQ(BuyCount(), "1");
  // The repeated purchase is still confirmed although it grants nothing; otherwise the store would
  // deliver it again at each start.
  EXPECT_TRUE(Billing().Pending().empty());
  EXPECT_EQ(engine::Recorder::Get().Count("PurchaseManager", "Already"), 1);
}

TEST_F(PurchaseManagerTest, APurchaseIsConfirmedOnlyOnceItsGrantIsOnDisk) {
  Login();
  // The save folder refuses writes: the grant is made, but it is not kept, so the store keeps the purchase.
  const std::string folder = game::SaveManager::instance()->m_strSavePath + "/";
  // Finding the folder at position 0 means the path starts with it. Those writes fail with ENOSPC,
  // and 0 lets writes to other places through.
  engine::SafeFile::SetMadeFailure([folder](const std::string& path) { return path.rfind(folder, 0) == 0 ? ENOSPC : 0; });
  purchases_->BuyProductID("item_heart1");
  Settle();
  EXPECT_EQ(grants_, 1);
  EXPECT_EQ(Billing().Pending().size(), 1u) << "not confirmed before the grant lands";
  // The report to the back end waits for the disk just as the store's confirmation does.
  EXPECT_EQ(engine::Recorder::Get().Count("BackendService", "ReportPurchaseGranted"), 0);
  engine::SafeFile::SetMadeFailure(nullptr);
  // Three seconds give the failed save time to be tried again. Once it lands, the report and the
  // confirmation follow, and grants_ stays at 1 because the write is repeated and not the grant.
  Seconds(3.0f);
  Settle();
  EXPECT_TRUE(Billing().Pending().empty());
  EXPECT_EQ(engine::Recorder::Get().Count("BackendService", "ReportPurchaseGranted"), 1);
  EXPECT_EQ(grants_, 1);
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("PurchaseGranted"), "") << "the ledger forgets a confirmed one";
}

TEST_F(PurchaseManagerTest, APurchaseFinishedBeforeTheLoginIsGrantedAfterIt) {
  purchases_->BuyProductID("item_heart1");
  Settle();
  // Without a login the receipt is not checked, so the finished purchase is neither granted nor
  // confirmed and waits in the store's pending list.
  EXPECT_EQ(grants_, 0);
  EXPECT_EQ(Billing().Pending().size(), 1u);
  Login();
  // The login alone need not pick up the waiting purchase, so time is allowed for the next try.
  Seconds(3.0f);
  Settle();
  EXPECT_EQ(grants_, 1);
  EXPECT_TRUE(Billing().Pending().empty());
}

TEST_F(PurchaseManagerTest, AFalseReceiptIsRefusedAndNeverGranted) {
  Login();
  const std::string path = engine::Application::persistentDataPath() + "/" + platform::BillingService::kPendingFile;
  // Writes a purchase the store never made straight into its pending file, as three fields
  // separated by tabs. The temporary stream closes at the end of this statement, so the file is
  // complete before the new store is given its path.
  std::ofstream(path) << "GPA.forged\titem_heart1\t00ff\n";
  platform::BillingService::Install(std::make_shared<platform::BillingService>(path));
  purchases_->InitializePurchasing();
  Settle();
  EXPECT_EQ(grants_, 0);
  EXPECT_EQ(engine::Recorder::Get().Count("PurchaseManager", "Refused"), 1);
  // A refused purchase leaves the pending list too, so it does not come back at the next start.
  EXPECT_TRUE(Billing().Pending().empty());
}

// The event follows the new count: 1 gives "FirstBuy", 5 gives "FivthBuy" and 6 gives "Other". A
// stored "-3" still counts up to -2 but sends no event, and the unreadable "x" counts as 0 and so
// becomes 1.
TEST_F(PurchaseManagerTest, BuyCountCountsEveryGrantedPurchaseWithItsEvent) {
  const struct {
    const char* stored;
    const char* next;
    const char* event;  // "" for none
  } cases[] = {{"", "1", "FirstBuy"}, {"4", "5", "FivthBuy"}, {"5", "6", "Other"}, {"-3", "-2", ""}, {"x", "1", "FirstBuy"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Events of the earlier cases have to go, because the check below expects exactly one for this
    // case.
    engine::Recorder::Get().Clear();
    game::SaveManager::instance()->Save_GeneralInfo("BuyCount", c.stored);
    purchases_->ProcessPurchase("item_heart1");
    EXPECT_EQ(BuyCount(), c.next);
    const auto events = engine::Recorder::Get().Details("ServerManager", "Analytics");
    if (*c.event) {
      ASSERT_EQ(events.size(), 1u);
      EXPECT_NE(events[0].find(c.event), std::string::npos);
    } else {
      EXPECT_TRUE(events.empty());
    }
  }
}

}  // namespace
