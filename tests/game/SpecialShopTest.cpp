// The special shop: its countdown face, table notes, offer rolls and prices, the saved offers, the
// early refresh that must outlast a restart, the bought list, and the ad gift's renewal and bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"
#include "game/data/SpecialShopData.h"
#include "game/popup/PopupManager.h"
#include "game/data/TableReader.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/Button_SpecialStoreItem.h"
#include "game/store/Button_SpecialStoreItem_AD.h"
#include "game/store/SpecialShopData_AD.h"
#include "game/store/SpecialShopRules.h"
#include "game/store/SpecialShopUI.h"
#include "game/store/SpecialShop_CategoryButton.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::SpecialShopRules;
using Offer = SpecialShopRules::Offer;
using CATEGORY = game::SpecialShop_CategoryButton::CATEGORY;

// Takes fourteen digits, year down to second, as in "20250105115930". The text must parse, because
// the result is dereferenced at once.
SpecialShopRules::TimePoint At(const std::string& text) { return *game::TextFormat::ParseDate(text, "yyyyMMddHHmmss"); }

// A range that answers from a script, in turn, and records what it was asked.
struct Scripted {
  // Handed out as they stand, without a check against the range asked for, so a script has to give
  // values that fit.
  std::vector<int> answers;
  // Each pair is a lower bound and an exclusive upper bound: 0..49 is recorded as (0, 50).
  std::vector<std::pair<int, int>> asked;
  size_t next = 0;
  // The function keeps a pointer to this object, so the object must stay in place for as long as
  // the function is used.
  SpecialShopRules::RangeFunc Func() {
    return [this](int min, int max) {
      asked.emplace_back(min, max);
      // A script that has run out answers the lower bound, so a test need not spell out all
      // hundred draws of a roll.
      const int a = next < answers.size() ? answers[next++] : min;
      return a;
    };
  }
};

// Builds a table row from comma lists as the table has them: "100" is a fixed value, "100,300" the
// two ends of a range, and an empty text means nothing is given for that money.
game::SpecialShopData Row(const std::string& dollar, const std::string& dollarCount, const std::string& heart,
                          const std::string& heartCount, const std::string& note = "") {
  game::SpecialShopData row;
  auto split = [](const std::string& t) { return game::TableReader::Split(t); };
  row.spedollarprice = split(dollar);
  row.dollarcount = split(dollarCount);
  row.speheartprice = split(heart);
  row.heartcount = split(heartCount);
  row.note = note;
  return row;
}

TEST(SpecialShopRulesTest, TheCountdownShowsTheWholeSecondsLeftPlusOne) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{59.5f, "00 : 01 : 00"}, {3599.5f, "01 : 00 : 00"}, {30.0f, "00 : 00 : 31"},
               {29.5f, "00 : 00 : 30"}, {14400.0f, "04 : 00 : 01"}, {86399.2f, "24 : 00 : 00"}};
  // The fraction is dropped before the 1 is added: 59.5 gives 59 + 1 = 60 s, a full minute, and
  // exactly 14400 gives 14401. Hours do not wrap, so 86399.2 shows as 24 hours and not as 0.
  for (const Case& c : cases) EXPECT_EQ(SpecialShopRules::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(SpecialShopRulesTest, ANoteLetsItsRowInByTheSeasonTheSaleOrItsDay) {
  // The running season's note, the running sale's code and today as year, month and day in one
  // number.
  SpecialShopRules::NoteClock clock{"SP_2104", "2501", 20240301};
  struct Case {
    const char* note;
    bool in;
  } cases[] = {{"", true},           {"SP_2104", true},  {"SP_2105", false}, {"re_2501", true},
               {"240301", true},     {"240302", false},  {"231231", true},   {"halloween", false},
               {"24-03-01", false}};
  // "re_2501" matches the sale code after its prefix. Six digits are a first day of sale, so
  // 231231 and today's 240301 are in and 240302 is still to come. Any other text keeps its row
  // out.
  for (const Case& c : cases) EXPECT_EQ(SpecialShopRules::NoteQualifies(c.note, clock), c.in) << c.note;
  // No sale running: "end" is the code, and no season either.
  SpecialShopRules::NoteClock quiet{"", "end", 20240301};
  EXPECT_FALSE(SpecialShopRules::NoteQualifies("SP_2104", quiet));
  EXPECT_TRUE(SpecialShopRules::NoteQualifies("", quiet));
}

class SpecialShopRollTest : public ::testing::Test {
 protected:
  // Null stands for a code without a row. The pointer goes into the map, so the row must stay
  // there while a roll uses it.
  const game::SpecialShopData* Find(int code) {
    auto it = rows_.find(code);
    return it == rows_.end() ? nullptr : &it->second;
  }
  std::map<int, game::SpecialShopData> rows_;
  // No season and no sale on 5 January 2025, so only empty notes and days already reached qualify
  // here.
  SpecialShopRules::NoteClock clock_{"", "end", 20250105};
};

TEST_F(SpecialShopRollTest, APaidPoolOfThreeQualifyingCodesGivesThreeOffersInDrawOrder) {
  for (int code : {11, 12, 13}) rows_[code] = Row("100", "1", "", "");
  rows_[14] = Row("100", "1", "", "", "991231");  // not yet on sale
  // Index 2 gives 13, the repeat adds nothing, index 3 is the row not yet on sale, then 0 and 1
  // give 11 and 12.
  Scripted draws{{2, 2, 3, 0, 1}};
  const std::vector<int> codes = SpecialShopRules::Roll({11, 12, 13, 14}, SpecialShopRules::kPaidDraws, [](int) { return true; },
                                                        [this](int c) { return Find(c); }, clock_, draws.Func());
  EXPECT_EQ(codes, (std::vector<int>{13, 11, 12}));
  // The roll makes all its draws even though the three offers were complete after five.
  EXPECT_EQ(draws.asked.size(), 100u);
}

TEST_F(SpecialShopRollTest, AFreePoolDrawsOnlyAsOftenAsItHasRowsSoRepeatsLeaveFewerOffers) {
  for (int code : {1, 2, 3, 4, 5}) rows_[code] = Row("1", "1", "", "");
  // Five draws use 0, 0, 1, 1, 4 and give codes 1, 2 and 5. The last two answers stay unused: a
  // repeat costs its draw and is not made up for.
  Scripted draws{{0, 0, 1, 1, 4, 2, 3}};
  const std::vector<int> codes =
      SpecialShopRules::Roll({1, 2, 3, 4, 5}, 5, [](int) { return true; }, [this](int c) { return Find(c); }, clock_, draws.Func());
  EXPECT_EQ(codes, (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(draws.asked.size(), 5u);
}

TEST_F(SpecialShopRollTest, OwnedOnePerPlayerItemsAreNeverOfferedAndAPoolOfOnlyThemEndsAtOnce) {
  for (int code : {1, 2, 3}) rows_[code] = Row("1", "1", "", "");
  Scripted draws;
  // The predicate says whether a code may be offered. With none left the roll returns before its
  // first draw, as there is no range to draw from.
  const std::vector<int> none =
      SpecialShopRules::Roll({1, 2}, 100, [](int) { return false; }, [this](int c) { return Find(c); }, clock_, draws.Func());
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(draws.asked.empty());
  Scripted two{{0, 1}};
  // Code 2 is taken out before the drawing, so indices 0 and 1 stand for codes 1 and 3; index 1
  // would be code 2 if the check came after the draw.
  const std::vector<int> some =
      SpecialShopRules::Roll({1, 2, 3}, 100, [](int c) { return c != 2; }, [this](int c) { return Find(c); }, clock_, two.Func());
  EXPECT_EQ(some, (std::vector<int>{1, 3}));
  for (const auto& [min, max] : two.asked) EXPECT_EQ(max - min, 2);  // two pickable codes
}

TEST_F(SpecialShopRollTest, ACodeWithoutARowGivesNoOffer) {
  rows_[1] = Row("1", "1", "", "");
  // The first two draws land on 99, which has no row, and are spent without an offer; the third
  // finds code 1.
  Scripted draws{{1, 1, 0}};
  const std::vector<int> codes =
      SpecialShopRules::Roll({1, 99}, 3, [](int) { return true; }, [this](int c) { return Find(c); }, clock_, draws.Func());
  EXPECT_EQ(codes, (std::vector<int>{1}));
}

TEST(SpecialShopPriceTest, TheRowDecidesTheMoneyAndTheListsThePriceAndCount) {
  struct Case {
    const char* name;
    game::SpecialShopData row;
    // These are used up in order: the choice of money if both are priced, then the price, then the
    // count. In "hearts only" the single answer 4 becomes the price, which shows that no choice of
    // money is drawn when there is just one.
    std::vector<int> answers;
    // False means no offer at all, for a row without a price or with a price or count that is
    // unreadable or negative. A missing count is different: it reads as 1.
    bool offered;
    Offer offer;
  } cases[] = {
      {"both priced, low roll", Row("100,300", "2,4", "5", "1"), {24, 250, 3}, true, {7, "Dollar", 250, 3}},
      {"both priced, high roll", Row("100,300", "2,4", "5", "1"), {25}, true, {7, "Heart", 5, 1}},
      {"hearts only", Row("", "", "3,6", "2"), {4}, true, {7, "Heart", 4, 2}},
      {"gold only, empty first count", Row("1500", ",3", "", ""), {}, true, {7, "Dollar", 1500, 1}},
      {"an empty second entry reads as 1", Row("1,", "", "", ""), {}, true, {7, "Dollar", 1, 1}},
      {"a reversed range gives its first bound", Row("", "", "3,", ""), {}, true, {7, "Heart", 3, 1}},
      {"no price at all", Row("", "1", "", "1"), {}, false, {}},
      // A price or count that cannot be read offers nothing rather than goods for nothing.
      {"an unreadable price", Row("12x", "1", "", ""), {}, false, {}},
      {"a negative price", Row("", "", "-3", "1"), {}, false, {}},
      {"an unreadable count", Row("100", "two", "", ""), {}, false, {}},
  };
  for (Case& c : cases) {
    Scripted range{c.answers};
    // The 7 is the item code, which passes through to the offer unchanged.
    const std::optional<Offer> offer = SpecialShopRules::PriceOffer(7, c.row, range.Func());
    // Stops here on a mismatch, before the offer's contents are compared.
    ASSERT_EQ(offer.has_value(), c.offered) << c.name;
    if (offer) {
      EXPECT_EQ(*offer, c.offer) << c.name;
    }
  }
  // Even odds come from 0..49 split at 25; a range list is asked for both of its ends.
  Scripted range{{10, 100, 2}};
  // The 10 is below 25 and picks gold, so the price comes from 100,300 and the count from 2,4; the
  // heart lists are not asked.
  SpecialShopRules::PriceOffer(7, Row("100,300", "2,4", "5", "1"), range.Func());
  ASSERT_EQ(range.asked.size(), 3u);
  EXPECT_EQ(range.asked[0], std::make_pair(0, 50));
  // One is added to the upper end because the range function leaves its upper bound out: 300
  // itself can be drawn.
  EXPECT_EQ(range.asked[1], std::make_pair(100, 301));
  EXPECT_EQ(range.asked[2], std::make_pair(2, 5));
}

TEST(SpecialShopPriceTest, TheOfferButtonShowsTheTotalOfItsCount) {
  // Gold is kept in hundredths, so 1500 x 3 = 4500 shows as 45.00, while hearts are whole numbers.
  // A money name that is neither gives an empty text.
  EXPECT_EQ(game::Button_SpecialStoreItem::PriceText("Dollar", 1500, 3), "45.00");
  EXPECT_EQ(game::Button_SpecialStoreItem::PriceText("Heart", 6, 2), "12");
  EXPECT_EQ(game::Button_SpecialStoreItem::PriceText("Dollar", 123456, 1), "1,234.56");
  EXPECT_EQ(game::Button_SpecialStoreItem::PriceText("Star", 6, 2), "");
}

TEST(SpecialShopSavedOffersTest, OffersAreSavedAndReadBackInOrder) {
  const std::vector<Offer> offers{{1234, "Heart", 5, 1}, {5678, "Dollar", 30000, 2}};
  // A slash separates the offers and commas the four fields: code, money, price and count.
  // ParseOffers has to accept exactly this text, or saved offers are lost at the next start.
  EXPECT_EQ(SpecialShopRules::OffersText(offers), "1234,Heart,5,1/5678,Dollar,30000,2");
  EXPECT_EQ(SpecialShopRules::ParseOffers("1234,Heart,5,1/5678,Dollar,30000,2"), offers);
  EXPECT_TRUE(SpecialShopRules::ParseOffers("").empty());
}

TEST(SpecialShopSavedOffersTest, EntriesThatDoNotFollowTheFormatAreLeftOut) {
  // Left out in turn: an entry with three fields, a code that is no number, an unknown money, a
  // negative price, a count of 0 and the empty entry between two slashes. A bad entry does not
  // spoil those after it.
  const std::vector<Offer> read =
      SpecialShopRules::ParseOffers("1,Heart,5/x,Dollar,1,1/2,Gold,1,1/3,Dollar,-5,1/4,Dollar,5,0/5,Dollar,10,2//6,Heart,1,1");
  EXPECT_EQ(read, (std::vector<Offer>{{5, "Dollar", 10, 2}, {6, "Heart", 1, 1}}));
  // A code saved twice keeps its first place with the later record.
  EXPECT_EQ(SpecialShopRules::ParseOffers("5,Dollar,10,2/6,Heart,1,1/5,Heart,3,1"),
            (std::vector<Offer>{{5, "Heart", 3, 1}, {6, "Heart", 1, 1}}));
}

TEST(SpecialShopGiftTest, TheGiftRenewsAtMidnightAndNoonLocalTime) {
  struct Case {
    const char* now;
    const char* next;
  } cases[] = {{"20250105115930", "20250105120000"}, {"20250105120000", "20250105120000"}, {"20250105120001", "20250106000000"},
               {"20250105000000", "20250105000000"}, {"20250105233000", "20250106000000"}, {"20250105060000", "20250105120000"}};
  // A renewal time counts as its own next renewal: exactly noon gives that noon, and one second
  // later gives midnight.
  for (const Case& c : cases) EXPECT_EQ(SpecialShopRules::RenewalText(SpecialShopRules::NextGiftRenewal(At(c.now))), c.next) << c.now;
  // 29.5 s before noon the slot shows 30 s.
  const auto now = At("20250105115930") + std::chrono::milliseconds(500);
  const float left = std::chrono::duration<float>(SpecialShopRules::NextGiftRenewal(now) - now).count();
  EXPECT_EQ(SpecialShopRules::CountdownText(left), "00 : 00 : 30");
}

TEST(SpecialShopGiftTest, AnEmptyOrFailingListGivesNoGift) {
  SpecialShopRules::NoteClock clock{"", "end", 20250105};
  Scripted range;
  // An empty list is answered without asking for a number.
  EXPECT_FALSE(SpecialShopRules::DrawGift({}, clock, range.Func()));
  EXPECT_TRUE(range.asked.empty());
  // Every row still to come: a hundred tries, then nothing, never an untested row.
  const std::vector<game::SpecialShopData_AD> later{{101, "3", "991231"}, {102, "1", "SP_9999"}};
  EXPECT_FALSE(SpecialShopRules::DrawGift(later, clock, range.Func()));
  // The limit is what ends the search when no row qualifies; without it the drawing would go on
  // for ever.
  EXPECT_EQ(range.asked.size(), static_cast<size_t>(SpecialShopRules::kGiftTries));
  // A row without a count is passed over.
  Scripted pick{{0, 1, 2}};
  const std::vector<game::SpecialShopData_AD> rows{{101, "x", ""}, {102, "2,5", ""}};
  // The 0 picks row 101, whose count "x" cannot be read; the 1 picks row 102, and the 2 is then
  // drawn as its count.
  EXPECT_EQ(SpecialShopRules::DrawGift(rows, clock, pick.Func()), std::make_optional(std::make_pair(102, 2)));
  EXPECT_EQ(pick.asked.back(), std::make_pair(2, 6));
}

TEST(SpecialShopGiftTest, ASavedGiftIsReadOnlyWithACodeAndACountAboveZero) {
  EXPECT_EQ(SpecialShopRules::ParseGift("1234,3"), std::make_optional(std::make_pair(1234, 3)));
  // Missing and unreadable parts are refused alike, and so is a zero in either place, so a damaged
  // save reads as no gift.
  for (const char* bad : {"", "1234", "x,3", "1234,0", "1234,y", "0,3"}) EXPECT_FALSE(SpecialShopRules::ParseGift(bad)) << bad;
}

class SpecialShopStoreTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, as the store and its managers have to stand before the two made
    // here.
    StoreFixture::SetUp();
    game::SeasonPassManager::instance();
    game::ReproductManager::instance();
  }
};

TEST_F(SpecialShopStoreTest, OfferNotesAreJudgedOnTheGameDay) {
  // 15:00 UTC is already the next day by the game's clock.
  SetClock("20250228150000");
  // The day crosses the end of a month here, from 28 February to 1 March, so adding 1 to the
  // number would not do.
  EXPECT_EQ(game::SpecialShop_CategoryButton::OfferNoteClock().today, 20250301);
  EXPECT_EQ(game::SpecialShop_CategoryButton::OfferNoteClock().reproductCode, "end");
}

TEST_F(SpecialShopStoreTest, ARefreshCoolsTheCategoryAndAnEarlyRefreshStaysReadyAfterARestart) {
  engine::GameObject* go = engine::GameObject::Create("Tab");
  auto* tab = go->AddComponent<game::SpecialShop_CategoryButton>();
  tab->m_category = CATEGORY::DOLL;
  tab->Reset_CoolTime();
  EXPECT_FLOAT_EQ(store_->COOLTIME_DOLL(), 14400.0f);
  // The save holds the moment the wait ends, not its length: 14400 s are four hours, counted from
  // the fixture's 09:30. The free category waits a whole day, so its time falls on the next date.
  EXPECT_EQ(General("CoolTime_Doll"), "20250105133000");
  tab->m_category = CATEGORY::FREE;
  tab->Reset_CoolTime();
  EXPECT_EQ(General("CoolTime_Free"), "20250106093000");

  // The phone or an ad makes the doll category ready; a restart reads the same.
  game::SpecialShop_CategoryButton::Clear_CoolTime(CATEGORY::DOLL);
  EXPECT_FLOAT_EQ(store_->COOLTIME_DOLL(), 0.0f);
  // Reads the cool times back from the save, as a start of the game does; a reset kept in memory
  // alone would come back here as the old wait.
  store_->m_clock.Restore_CoolTimes();
  // Not compared with exactly 0, since a saved moment that has passed may leave a negative rest.
  EXPECT_LE(store_->COOLTIME_DOLL(), 0.0f);
  // The clock has not moved, so the full day is left, and clearing the doll category has not
  // touched this one.
  EXPECT_FLOAT_EQ(store_->COOLTIME_FREE(), 86400.0f);
}

TEST_F(SpecialShopStoreTest, TheBoughtListComparesWholeCodes) {
  game::SpecialShopUI ui;
  EXPECT_TRUE(ui.CanBuyItem(CATEGORY::TEA, 101));
  ui.Set_BuyList(CATEGORY::TEA, 1014);
  ui.Set_BuyList(CATEGORY::TEA, 7);
  EXPECT_EQ(General("TEA_buy"), "1014,7");
  // 101 is the beginning of 1014, so a plain text search in the saved list would wrongly count it
  // as bought.
  EXPECT_TRUE(ui.CanBuyItem(CATEGORY::TEA, 101));
  EXPECT_FALSE(ui.CanBuyItem(CATEGORY::TEA, 1014));
  EXPECT_FALSE(ui.CanBuyItem(CATEGORY::TEA, 7));
  // Each category has a list of its own: 7 was bought as tea and is still open as a doll.
  EXPECT_TRUE(ui.CanBuyItem(CATEGORY::DOLL, 7));
  ui.Reset_BuyList(CATEGORY::TEA);
  EXPECT_TRUE(ui.CanBuyItem(CATEGORY::TEA, 1014));
}

TEST_F(SpecialShopStoreTest, AnAdGiftSlotWithNothingToDrawHoldsNoGiftAndGrantsNothing) {
  store_->m_catalogue.m_specialShop_adDataDict.clear();
  // Only the free category gets a row, which leaves the doll category with nothing to draw. The
  // keys are spelled as the catalogue looks them up, with a capital here and in small letters for
  // "doll" and "harvest" below.
  store_->m_catalogue.m_specialShop_adDataDict["Free"].push_back({Info("Heart")->m_iItemCode, "3", ""});
  engine::GameObject* go = engine::GameObject::Create("ADGift");
  auto* slot = go->AddComponent<game::Button_SpecialStoreItem_AD>();
  slot->Initiate(CATEGORY::DOLL);
  EXPECT_FALSE(slot->Has_Gift());
  EXPECT_EQ(General("DOLL_AD_GIFT"), "");
  const int hearts = items_->Heart();
  slot->Buy();
  EXPECT_EQ(items_->Heart(), hearts);
  // Buying from an empty slot must not mark a gift as received either.
  EXPECT_EQ(General("DOLL_AD_GIFT_RECIVE"), "False");

  // The same slot is set up again for another category, which replaces the empty state from
  // before.
  slot->Initiate(CATEGORY::FREE);
  ASSERT_TRUE(slot->Has_Gift());
  // Stored as code and count, the form ParseGift reads.
  EXPECT_EQ(General("FREE_AD_GIFT"), std::to_string(Info("Heart")->m_iItemCode) + ",3");
  slot->Buy();
  EXPECT_EQ(items_->Heart(), hearts + 3);
  EXPECT_EQ(General("FREE_AD_GIFT_RECIVE"), "True");
  // A second answer for the same gift gives nothing more.
  slot->Buy();
  EXPECT_EQ(items_->Heart(), hearts + 3);
}

TEST_F(SpecialShopStoreTest, AStoredGiftStaysUntilItsRenewalAndTheSpecialTeaIsTheSpecialCotton) {
  store_->m_catalogue.m_specialShop_adDataDict.clear();
  store_->m_catalogue.m_specialShop_adDataDict["doll"].push_back({Info("Cotton")->m_iItemCode, "10", ""});
  // At 18:30 noon has passed, so the renewal that fits the stored gift is the coming midnight, as
  // saved two lines below.
  engine_->clock().SetZoneOffsetMinutes(9 * 60);  // 18:30 local
  SetGeneral("DOLL_AD_GIFT", std::to_string(Info("Cotton_SpecialTea")->m_iItemCode) + ",2");
  SetGeneral("DOLL_AD_GIFT_TIME", "20250106000000");
  SetGeneral("DOLL_AD_GIFT_RECIVE", "False");
  engine::GameObject* go = engine::GameObject::Create("ADGift");
  auto* slot = go->AddComponent<game::Button_SpecialStoreItem_AD>();
  slot->Initiate(CATEGORY::DOLL);
  // The stored code is the special tea's, but the slot holds the special cotton with the count
  // kept: the code is exchanged while the gift is read.
  EXPECT_EQ(slot->m_itemCode, Info("Cotton_Special")->m_iItemCode);
  EXPECT_EQ(slot->m_itemCount, 2);
  // Opened the next morning: the gift drawn before midnight is replaced.
  SetClock("20250105230000");
  slot->Initiate(CATEGORY::DOLL);
  EXPECT_EQ(slot->m_itemCode, Info("Cotton")->m_iItemCode);
  EXPECT_EQ(General("DOLL_AD_GIFT_TIME"), "20250106120000");
}

TEST_F(SpecialShopStoreTest, TheSaleNoticeShowsDuringASaleUntilThePlayerAsksNotToSeeItAgain) {
  // Counts the notices opened so far from the log, so the figures below are running totals.
  auto opened = [] {
    size_t n = 0;
    for (const std::string& line : engine::Log::Recent()) n += line.find("open simplepopup116") != std::string::npos;
    return n;
  };
  game::SpecialShopUI ui;
  ui.CheckAndDisplay_Season();
  EXPECT_EQ(opened(), 0u);  // no sale: "end"
  game::ReproductManager::instance()->m_currentPackageCode = "2501";
  ui.CheckAndDisplay_Season();
  ui.CheckAndDisplay_Season();
  // Both calls opened it: showing the notice does not by itself mark it as seen, only DontSee
  // does.
  EXPECT_EQ(opened(), 2u);
  ui.DontSee();
  // The sale code is part of the key, which is why the answer does not carry over to the next
  // sale.
  EXPECT_EQ(General("SpecialFirstOpen_2501"), "True");
  ui.CheckAndDisplay_Season();
  EXPECT_EQ(opened(), 2u);
  // Another sale asks again.
  game::ReproductManager::instance()->m_currentPackageCode = "2507";
  ui.CheckAndDisplay_Season();
  EXPECT_EQ(opened(), 3u);
}

TEST_F(SpecialShopStoreTest, AGoldGiftShowsItsCountInHundredths) {
  store_->m_catalogue.m_specialShop_adDataDict.clear();
  store_->m_catalogue.m_specialShop_adDataDict["harvest"].push_back({Info("Dollar")->m_iItemCode, "4529", ""});
  // The cast says which kind of parent is meant, since Create is also called with a GameObject as
  // parent and a bare nullptr would fit either.
  engine::GameObject* go = engine::GameObject::Create("ADGift", static_cast<engine::Transform*>(nullptr), true);
  auto* slot = go->AddComponent<game::Button_SpecialStoreItem_AD>();
  engine::GameObject* countObject = engine::GameObject::Create("Count", go, true);
  // Attached before Initiate, which writes the count into it.
  slot->m_itemCountText = countObject->AddComponent<engine::Text>();
  slot->Initiate(CATEGORY::HARVEST);
  EXPECT_EQ(slot->m_itemCountText->text, "45.29");
}

TEST_F(SpecialShopStoreTest, AnOfferIsFullOnlyAtItsCap) {
  struct Case {
    int count, max;
    // A cap of 0 means no cap, so 99 is not full, and -1 acts as a cap of one: free at 0 and full
    // at 1.
    bool full;
  } cases[] = {{99, 0, false}, {4, 5, false}, {5, 5, true}, {0, -1, false}, {1, -1, true}};
  int code = 99100;
  for (const Case& c : cases) {
    // A fresh code for each case, so that no case meets the item or count of an earlier one.
    ++code;
    Item(code, "special_test_" + std::to_string(code), c.count, c.max);
    engine::GameObject* go = engine::GameObject::Create("Offer");
    engine::GameObject* cover = engine::GameObject::Create("SoldOut", go);
    auto* offer = go->AddComponent<game::Button_SpecialStoreItem>();
    offer->m_soldOut = cover;
    offer->Initiate(CATEGORY::TEA, code, 1, "Dollar", 100);
    offer->Set_Full();
    EXPECT_EQ(offer->Is_Covered(), c.full) << c.count << " of " << c.max;
  }
}

TEST_F(SpecialShopStoreTest, AnOfferTheCapCutsIsBoughtAndPaidForWhatFits) {
  struct Case {
    int owned, max;
    // With 7 of 10 owned there is room for 3, so 3 x 100 = 300 is paid for 3 of the 5. With 10 of
    // 10 nothing is bought or paid, and the player gets a different toast from the capped one.
    int got, paid;  // of an offer of 5 at 100 hundredths each
    bool capToast;
  } cases[] = {{7, 10, 3, 300, true}, {0, 10, 5, 500, false}, {40, 0, 5, 500, false}, {10, 10, 0, 0, false}};
  int code = 99200;
  for (const Case& c : cases) {
    ++code;
    game::ItemManager::ItemInfo* info = Item(code, "special_cap_" + std::to_string(code), c.owned, c.max);
    engine::GameObject* go = engine::GameObject::Create("Offer");
    engine::GameObject* cover = engine::GameObject::Create("SoldOut", go);
    auto* offer = go->AddComponent<game::Button_SpecialStoreItem>();
    offer->m_soldOut = cover;
    offer->Initiate(CATEGORY::TEA, code, 5, "Dollar", 100);
    // Uncovers the offer whatever Initiate made of it, so the full case also reaches the check
    // inside Buy.
    cover->SetActive(false);
    items_->Dollar(1000);
    // The toasts gather in a shared manager, and one left from an earlier case could pass for this
    // one's.
    game::PopupManager::instance()->m_toasts.clear();
    offer->Buy();
    EXPECT_EQ(info->m_iItemCount, c.owned + c.got) << c.owned << "/" << c.max;
    EXPECT_EQ(items_->Dollar(), 1000 - c.paid) << c.owned << "/" << c.max;
    const std::vector<std::string>& toasts = game::PopupManager::instance()->m_toasts;
    // The expected toast is built from the same text with the number actually bought put in, so a
    // toast naming the 5 on offer would not match.
    const std::string capped =
        game::TextFormat::Format(game::PopupManager::instance()->GetOutputContext("toast_store_capped"), {int64_t{c.got}});
    EXPECT_EQ(!toasts.empty() && toasts.back() == capped, c.capToast) << c.owned << "/" << c.max;
    if (c.got == 0) {
      // Compares the whole list, so exactly one toast may appear when nothing fits.
      EXPECT_EQ(toasts, std::vector<std::string>{game::PopupManager::instance()->GetOutputContext("toast_0035")});
    }
  }
}

}  // namespace
