// Granting products: the package table's rows, the game's own products, the platform twins, the
// kits' keys and mails, and rows that cannot be granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/data/PackageData.h"
#include "game/mainscreen/UI_Post.h"
#include "game/popup/PopupManager.h"
#include "game/store/PackGranter.h"
#include "tests/game/StoreFixture.h"

namespace {

class PackGrantTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    engine::Recorder::Get().Clear();
    engine::Log::ClearRecent();
    items_->m_iHeartInfo = Item(1, "Heart");
    items_->m_iDollarInfo = Item(2, "Dollar");
    const char* names[] = {"item_hint",      "item_supplement1", "item_timer1",       "item_AdSkip1", "item_heart3",
                           "kit_subscription", "kit_subscription_IOS", "kit_subscription2", "Kit_PreReservation",
                           "deco_1",         "Pot_S_9",          "Pot_M_19",          "Pot_L_8",      "Greentea_Leaf",
                           "kit_startertea2", "pack_adddoll1",   "pack_adddoll1_IOS", "paper_set_1",  "kit_adless",
                           "kit_heart",      "kit_startertime1", "kit_soul50",        "pack_stardust1", "pack_addtea3"};
    int code = 100;
    for (const char* name : names) Item(code++, name);
  }
  int Code(const std::string& name) { return Info(name)->m_iItemCode; }
  int Count(const std::string& name) { return Info(name)->m_iItemCount; }
  // A package row for the product: pairs of name and count text.
  void Row(const std::string& product, std::vector<std::pair<std::string, std::string>> pairs) {
    pairs.resize(7);
    game::PackageData row;
    std::string* cells[][2] = {{&row.itemcode1, &row.count1}, {&row.itemcode2, &row.count2},
                               {&row.itemcode3, &row.count3}, {&row.itemcode4, &row.count4},
                               {&row.itemcode5, &row.count5}, {&row.itemcode6, &row.count6},
                               {&row.itemcode7, &row.count7}};
    for (size_t i = 0; i < 7; ++i) {
      *cells[i][0] = pairs[i].first;
      *cells[i][1] = pairs[i].second;
    }
    row.code = product;
    store_->m_catalogue.m_packageDataDict[Code(product)] = row;
  }
  bool Logged(const std::string& line) {
    const std::vector<std::string> lines = engine::Log::Recent();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
  }
};

TEST_F(PackGrantTest, TheGamesOwnProductsGiveTheirGoods) {
  items_->Heart(0);
  EXPECT_TRUE(store_->Pack_Item(Code("item_heart3")));
  EXPECT_EQ(items_->Heart(), 145);

  // Both subscriptions pay their hearts; the second pays two more.
  items_->Heart(0);
  items_->Dollar(0);
  EXPECT_TRUE(store_->Pack_Item(Code("kit_subscription2")));
  EXPECT_EQ(items_->Heart(), 32);
  EXPECT_EQ(items_->Dollar(), 50000);
  EXPECT_EQ(Count("item_AdSkip1"), 80);
  EXPECT_EQ(Count("kit_subscription2"), 1);

  // The pre-reservation kit gives its decorations and pots but not itself.
  EXPECT_TRUE(store_->Pack_Item(Code("Kit_PreReservation")));
  for (const char* name : {"deco_1", "Pot_S_9", "Pot_M_19", "Pot_L_8"}) EXPECT_EQ(Count(name), 1) << name;
  EXPECT_EQ(Count("Kit_PreReservation"), 0);
  EXPECT_EQ(Count("item_hint"), 10);
}

TEST_F(PackGrantTest, AnOrdinaryItemIsNoProductAndGetsNothing) {
  EXPECT_FALSE(store_->Pack_Item(Code("Greentea_Leaf")));
  EXPECT_EQ(Count("Greentea_Leaf"), 0);
  EXPECT_FALSE(store_->Pack_Item(987654));
  EXPECT_EQ(engine::Recorder::Get().Last("ReproductManager", "Buy_Product"), "Greentea_Leaf \"no check\"");
}

TEST_F(PackGrantTest, ARowGrantsItsPairsAndSkipsTheEmptyOnes) {
  Row("pack_adddoll1", {{"", ""}, {"item_hint", "5"}, {"item_timer1", ""}});
  EXPECT_TRUE(store_->Pack_Item(Code("pack_adddoll1")));
  EXPECT_EQ(Count("item_hint"), 5);
  // An empty count is one piece.
  EXPECT_EQ(Count("item_timer1"), 1);
  // The doll pack is owned under both platform names.
  EXPECT_EQ(Count("pack_adddoll1"), 1);
  EXPECT_EQ(Count("pack_adddoll1_IOS"), 1);
  EXPECT_TRUE(Logged("구성품 다 잘 들어왔다!"));
}

TEST_F(PackGrantTest, PatternSetsInARowAreUnpackedNotCounted) {
  // "paper_set_1" is one of the whole pattern sets, which unpack into their patterns.
  Row("pack_adddoll1", {{"paper_set_1", "2"}});
  EXPECT_TRUE(store_->Pack_Item_fromData(Code("pack_adddoll1")));
  EXPECT_EQ(Count("paper_set_1"), 0);
  EXPECT_EQ(engine::Recorder::Get().Last("StoreManager", "Pack_DollItems"), std::to_string(Code("paper_set_1")) + " 2");
}

TEST_F(PackGrantTest, ABuffPairIsFeverTimeFromNow) {
  Row("pack_adddoll1", {{"_buff", "600"}});
  EXPECT_TRUE(store_->Pack_Item_fromData(Code("pack_adddoll1")));
  EXPECT_EQ(General("BuffGauge"), "0/20250105094000");
}

TEST_F(PackGrantTest, ABadRowStopsThereAndNoOtherSourceGrantsTheProduct) {
  struct Case {
    const char* why;
    std::vector<std::pair<std::string, std::string>> pairs;
  } cases[] = {
      {"unknown item", {{"item_hint", "2"}, {"no_such_item", "1"}, {"item_timer1", "1"}}},
      {"count not a number", {{"item_hint", "2"}, {"item_timer1", "x"}}},
      {"negative count", {{"item_hint", "2"}, {"item_timer1", "-3"}}},
  };
  for (const Case& c : cases) {
    items_->Heart(0);
    Info("item_hint")->m_iItemCount = 0;
    Info("item_timer1")->m_iItemCount = 0;
    engine::Log::ClearRecent();
    // The heart bundle is also one of the game's own products: a failed row must not pay it too.
    Row("item_heart3", c.pairs);
    EXPECT_FALSE(store_->Pack_Item(Code("item_heart3"))) << c.why;
    EXPECT_EQ(Count("item_hint"), 2) << c.why;
    EXPECT_EQ(Count("item_timer1"), 0) << c.why;
    EXPECT_EQ(items_->Heart(), 0) << c.why;
    EXPECT_TRUE(Logged("뭔가 잘못된 아이템이 들어간 것 같아!")) << c.why;
  }
}

TEST_F(PackGrantTest, ABoughtProductIsHeldOnceHoweverManyRulesNameIt) {
  // The timed and activity offers are kits and managed offers at once; the others match one rule.
  for (const char* product : {"kit_heart", "kit_startertime1", "kit_soul50", "kit_startertea2", "pack_stardust1", "pack_addtea3"}) {
    Row(product, {{"item_hint", "2"}});
    Info("item_hint")->m_iItemCount = 0;
    EXPECT_TRUE(store_->Pack_Item(Code(product))) << product;
    EXPECT_EQ(Count(product), 1) << product;
    EXPECT_EQ(Count("item_hint"), 2) << product;
    // The getting popup names the product with its count.
    const auto& shown = game::PopupManager::instance()->m_gettingPopups;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().itemCode, Code(product)) << product;
    EXPECT_EQ(shown.back().counts, std::vector<int>{1}) << product;
  }
}

TEST_F(PackGrantTest, PairCodesCoverBothPlatformNames) {
  struct Case {
    const char* given;
    std::vector<std::pair<const char*, int>> counts;
  } cases[] = {
      {"kit_subscription", {{"kit_subscription", 1}, {"kit_subscription_IOS", 1}}},
      {"kit_subscription_IOS", {{"kit_subscription", 1}, {"kit_subscription_IOS", 1}}},
      {"kit_adless", {{"kit_adless", 1}}},
  };
  for (const Case& c : cases) {
    for (const auto& [name, n] : c.counts) Info(name)->m_iItemCount = 0;
    store_->Add_PairCode(Code(c.given));
    for (const auto& [name, n] : c.counts) EXPECT_EQ(Count(name), n) << c.given << " " << name;
  }
}

TEST_F(PackGrantTest, TheSubscriptionKitStartsWithTodaysMailFromEitherSource) {
  // The row of the base kit serves the twin platform's purchase.
  Row("kit_subscription", {{"item_AdSkip1", "80"}});
  EXPECT_TRUE(store_->Pack_Item(Code("kit_subscription_IOS")));
  EXPECT_EQ(Count("kit_subscription"), 1);
  EXPECT_EQ(Count("kit_subscription_IOS"), 1);
  EXPECT_EQ(General("kit_subscription"), "20250204093000");
  EXPECT_EQ(General("kit_subscription_Take"), "20250105093000");
  EXPECT_EQ(game::UI_Post::Kit_Days(), std::vector<int>{20250105});

  // Bought through the game's own list, the first day's mail comes too.
  SetGeneral("kit_subscription_Mail", "");
  SetGeneral("kit_subscription_Take", "");
  store_->m_catalogue.m_packageDataDict.clear();
  EXPECT_TRUE(store_->Pack_Item(Code("kit_subscription")));
  EXPECT_EQ(game::UI_Post::Kit_Days(), std::vector<int>{20250105});
}

TEST_F(PackGrantTest, AKitDayIsPaidOnceWhateverStartsOrEndsTheKitThatDay) {
  // The old kit ended: its last day is paid as the store starts.
  SetGeneral("kit_subscription", "20250101000000");
  SetGeneral("kit_subscription_Take", "20250104120000");
  store_->KitItemManage("20250105183000");
  EXPECT_EQ(game::UI_Post::Kit_Days(), std::vector<int>{20250105});
  // A new kit bought the same day starts running without paying that day again.
  EXPECT_TRUE(store_->Pack_Item(Code("kit_subscription")));
  EXPECT_EQ(General("kit_subscription"), "20250204093000");
  EXPECT_EQ(game::UI_Post::Kit_Days(), std::vector<int>{20250105});
  // Nor does one bought again while it runs, or a row's kit.
  Row("kit_subscription", {{"item_AdSkip1", "80"}});
  EXPECT_TRUE(store_->Pack_Item(Code("kit_subscription")));
  EXPECT_EQ(game::UI_Post::Kit_Days(), std::vector<int>{20250105});
  // Taken, the day stays paid.
  game::UI_Post::Take_Mail_forKit("20250105");
  EXPECT_TRUE(store_->Pack_Item(Code("kit_subscription")));
  EXPECT_FALSE(store_->KitItemManage("20250105183000"));
  EXPECT_TRUE(game::UI_Post::Kit_Days().empty());
  // The next day pays once.
  EXPECT_TRUE(store_->KitItemManage("20250106100000"));
  EXPECT_EQ(game::UI_Post::Kit_Days(), std::vector<int>{20250106});
  // The mailbox itself never holds a day twice.
  game::UI_Post::Add_Mail_forKit(20250106);
  EXPECT_EQ(game::UI_Post::Kit_Days(), std::vector<int>{20250106});
}

TEST_F(PackGrantTest, APackIsSpentOnceItsCappedGoodsHaveNoRoom) {
  Item(200, "item_addtea3", 0, 1);
  Item(201, "pack_addtea3");
  Item(202, "Test_CappedLeaf", 3, 5);
  Item(203, "pack_leaftest");
  Row("pack_addtea3", {{"item_addtea3", "1"}, {"Heart", "30"}});
  Row("pack_leaftest", {{"Test_CappedLeaf", "3"}});
  Row("kit_startertea2", {{"Heart", "300"}, {"item_addtea3", "1"}});
  Row("pack_adddoll1", {{"paper_set_1", "1"}, {"", ""}});
  struct Case {
    const char* what;
    const char* pack;
    int shelves;
    bool spent;
  } cases[] = {
      {"the shelf not built yet", "pack_addtea3", 0, false},
      {"the shelf already built", "pack_addtea3", 1, true},
      {"only two of three fit", "pack_leaftest", 0, true},
      // A managed offer is judged by its own listing rules.
      {"a managed offer", "kit_startertea2", 1, false},
      {"a row of pattern sets", "pack_adddoll1", 1, false},
      {"the twin of that row", "pack_adddoll1_IOS", 1, false},
      {"no row at all", "item_heart3", 1, false},
  };
  for (const Case& c : cases) {
    Info("item_addtea3")->m_iItemCount = c.shelves;
    EXPECT_EQ(store_->Is_SpentPack(Code(c.pack)), c.spent) << c.what;
  }
}

TEST_F(PackGrantTest, KitRowsMarkWhatTheyGave) {
  Row("kit_startertea2", {{"item_hint", "3"}});
  EXPECT_TRUE(store_->Pack_Item(Code("kit_startertea2")));
  EXPECT_EQ(General("kit_startertea2_0701"), "True");
  // A kit that is also a managed offer is still one kit held.
  EXPECT_EQ(Count("kit_startertea2"), 1);

  EXPECT_TRUE(store_->Pack_Item(Code("kit_adless")));
  EXPECT_EQ(General("kit_adless"), "20250204093000");
  EXPECT_EQ(Count("kit_adless"), 1);
}

TEST_F(PackGrantTest, AGrantLandsWhole) {
  // The save hands a frame's changes over as one commit when the frame ends; a grant that made the
  // writer take what it had so far would split the goods from what marks them given, and a kill
  // between the two would grant them again (or lose them) after the relaunch.
  Row("kit_startertea2", {{"item_hint", "3"}, {"_buff", "60"}});
  int asked = 0;
  engine::FileWriter& writer = engine::FileWriter::Get();
  const int source = writer.AddSource([&asked] { ++asked; });
  for (const char* product : {"kit_startertea2", "kit_subscription", "kit_adless", "item_heart3"})
    store_->Pack_Item(Code(product));
  writer.RemoveSource(source);
  EXPECT_EQ(asked, 0);
}

}  // namespace
