/*
 * Tests the event shop from its draw rules up to a running manager with a save behind it. The
 * first tests give MileageShopDraw hand-made rows and a seeded roller, so they need no engine. The
 * fixture tests write two JSON tables, set the clock and let Start bring up the manager, then
 * compare its lineup, purchases and resets with the text held by SaveManager. The order matters:
 * tables, zone and schedule first, then the clock, then Initiate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DataBaseTestFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/season/MileageShopDraw.h"
#include "game/season/MileageShopItem.h"
#include "game/season/MileageShopManager.h"

namespace {

using game::ItemManager;
using game::MileageItemData;
using game::MileageShopDatabase;
using game::MileageShopDraw;
using game::MileageShopManager;
using game::SaveManager;
using namespace std::chrono;

// Builds one member of the item table, such as "7001": {...}, without a comma or outer brace, so
// the caller joins the members and closes the object. The name goes in unescaped.
std::string Item(int code, const std::string& name, int max = 0) {
  return "\"" + std::to_string(code) + R"(": {"IsUse": 1, "ItemCode": )" + std::to_string(code) + R"(, "VariableName": ")" + name +
         R"(", "Category": "item", "SubCategory": "item", "SubInfo": "", "KorName": ")" + name +
         R"(", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": )" +
         std::to_string(max) + R"(, "ShopType": ""})";
}

MileageShopDatabase::Rows Rows(const std::vector<std::pair<std::string, std::string>>& keysAndRates) {
  MileageShopDatabase::Rows rows;
  for (const auto& [key, rate] : keysAndRates) rows.emplace_back(key, MileageItemData{1, 1, 1, rate});
  return rows;
}

// The upper bound is exclusive while uniform_int_distribution includes both ends, hence max - 1.
// The generator sits behind a shared pointer so that copies of the roller continue one sequence
// instead of each replaying it from the seed.
MileageShopDraw::Roller Seeded() {
  auto gen = std::make_shared<std::mt19937>(7u);
  return [gen](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(*gen); };
}

TEST(MileageShopDrawTest, EachRollFallsInItsRarity) {
  // Both ends of each band are listed, so a boundary moved by one fails: 80 is still "s" and 81
  // already "a".
  const std::pair<int, const char*> cases[] = {{0, "s"},   {80, "s"},  {81, "a"},  {230, "a"}, {231, "b"},
                                               {400, "b"}, {401, "c"}, {600, "c"}, {601, "d"}, {800, "d"},
                                               {801, "e"}, {999, "e"}};
  for (const auto& [roll, rate] : cases) EXPECT_EQ(MileageShopDraw::RateOfRoll(roll), rate) << roll;
}

TEST(MileageShopDrawTest, NineDistinctKeysOfTheRunningEventOnly) {
  std::vector<std::pair<std::string, std::string>> table;
  // The rates cycle from a to e, so rows 0, 5 and 10 get "a". No row has "s": a roll from 0 to 80
  // finds no goods, and the draw must still reach nine.
  for (int i = 0; i < 12; ++i) table.emplace_back("halloween_" + std::to_string(i), std::string(1, "abcde"[i % 5]));
  for (int i = 0; i < 12; ++i) table.emplace_back("summer_" + std::to_string(i), std::string(1, "abcde"[i % 5]));
  const std::vector<std::string> keys = MileageShopDraw::Get_RandomSlotList(Rows(table), "halloween", 9, Seeded());
  ASSERT_EQ(keys.size(), 9u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 9u);
  for (const std::string& key : keys) EXPECT_EQ(key.rfind("halloween_", 0), 0u) << key;
}

// A table too small for nine slots used to roll forever; the draw now ends with what there is.
TEST(MileageShopDrawTest, ATableWithFewerGoodsEndsTheDrawInsteadOfRollingForever) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;
    size_t expected;
  } cases[] = {
      {"three goods", {{"halloween_1", "s"}, {"halloween_2", "c"}, {"halloween_3", "e"}, {"summer_1", "a"}}, 3},
      {"a rate no roll gives", {{"halloween_1", "x"}, {"halloween_2", "b"}}, 1},
      {"no goods of the event", {{"summer_1", "a"}, {"summer_2", "b"}}, 0},
      {"an empty table", {}, 0},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> keys = MileageShopDraw::Get_RandomSlotList(Rows(c.rows), "halloween", 9, Seeded());
    EXPECT_EQ(keys.size(), c.expected) << c.name;
  }
}

TEST(MileageShopDrawTest, TheTimerShowsOneSecondMoreThanTheWholeSecondsLeft) {
  // Fractions are cut before the second is added: 59.2 gives 59 + 1 = 60, shown as 00:01:00.
  // 259199.5 gives 259200, shown as 72:00:00 because hours do not wrap at 24. Zero and negative
  // times share a text of their own.
  const std::pair<double, const char*> cases[] = {
      {0.0, "0 : 0 : 0"}, {-5.0, "0 : 0 : 0"}, {59.2, "00:01:00"}, {3600.0, "01:00:01"}, {259199.5, "72:00:00"}, {61.0, "00:01:02"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(MileageShopDraw::TimerText(seconds), text) << seconds;
}

// Runs the manager on small tables written anew for each test. SetUp leaves the date and the
// manager alone, so a test first saves whatever the manager should find and then calls Start.
class MileageShopManagerTest : public tables_test::DataBaseTestFixture {
 protected:
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    std::string items = "{" + Item(6116, "HalloweenCandy") + "," + Item(6012, "item_22halloweenbuff") + "," +
                        Item(7001, "Honey") + "," + Item(7002, "OneOfAKind", -1);
    std::string shop = "{";
    for (int i = 1; i <= 12; ++i) {
      items += "," + Item(7100 + i, "Goods" + std::to_string(i));
      shop += std::string(i > 1 ? "," : "") + "\"halloween_" + std::to_string(i) + R"(": {"GiveItem": "Goods)" +
              std::to_string(i) + R"(", "GiveItemCount": "2", "Price": "5", "Rate": ")" + std::string(1, "abcde"[i % 5]) + "\"}";
    }
    // No roll gives the rate "zz", so this row stays out of the lineups but can still be looked up
    // by its key, as the sold-out test does.
    shop += R"(, "halloween_unique": {"GiveItem": "OneOfAKind", "GiveItemCount": "1", "Price": "1", "Rate": "zz"})";
    // The rate "a" can be drawn, so if this row is missing from a lineup the reason is its item,
    // which the item table lacks.
    shop += R"(, "halloween_gone": {"GiveItem": "NoSuchItem", "GiveItemCount": "1", "Price": "1", "Rate": "a"}})";
    PutTable("JsonItemData.json", items + "}");
    PutTable("JsonEventShop.json", shop);
    engine_->clock().SetZoneOffsetMinutes(9 * 60);
    // The schedule is set on the class and not on an instance, so one left by a test could reach
    // the next. It is cleared here and again in TearDown.
    MileageShopManager::Set_ScriptSchedule(std::nullopt);
  }
  void TearDown() override {
    MileageShopManager::Set_ScriptSchedule(std::nullopt);
    DataBaseTestFixture::TearDown();
  }
  MileageShopManager* Start(sys_time<milliseconds> utc) {
    // The clock comes before Initiate, which picks the event and draws the lineup for the current
    // date.
    engine_->clock().Set(utc);
    MileageShopManager* shop = MileageShopManager::instance();
    shop->Initiate();
    return shop;
  }
  static std::string General(const std::string& key) { return SaveManager::instance()->Get_GeneralInfo(key); }
  static int Count(const std::string& name) { return ItemManager::instance()->Get_ItemInfo(name)->m_iItemCount; }
};

TEST_F(MileageShopManagerTest, InsideTheWindowNineGoodsAreDrawnAndKept) {
  MileageShopManager* shop = Start(sys_days{year{2025} / October / 15} + hours{3});
  EXPECT_TRUE(shop->IsEvent());
  EXPECT_TRUE(shop->CanDisplay());
  EXPECT_EQ(shop->EventKey(), "2025_HALLOWEEN");
  const std::vector<std::string> keys = shop->Get_SlotList();
  ASSERT_EQ(keys.size(), 9u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 9u);
  // The row of an item the catalogue lacks and the row of no rarity are never offered.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "halloween_gone"), 0);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "halloween_unique"), 0);
  std::string joined;
  for (size_t i = 0; i < keys.size(); ++i) joined += (i ? "," : "") + keys[i];
  EXPECT_EQ(General("2025_HALLOWEEN_MileageShopList"), joined);
  // The lineup's end is stored in UTC as yyyymmddhhmmss: 15 October 03:00:00 plus 72 hours, the
  // same 259200 seconds that TIME reports.
  EXPECT_EQ(General("2025_HALLOWEEN_Time"), "20251018030000");
  EXPECT_EQ(General("2025_HALLOWEEN_RESET"), "True");
  EXPECT_NEAR(shop->TIME(), 259200.0f, 1.0f);
}

TEST_F(MileageShopManagerTest, OutsideTheWindowNothingIsDrawnAndTheEventDoesNotRun) {
  // The window goes by the game's day, nine hours ahead of UTC, so 14:00 UTC on 30 September is
  // one hour too early. The last case shows that the event does not return each October.
  const struct {
    const char* name;
    sys_time<milliseconds> utc;
  } cases[] = {{"before", sys_days{year{2025} / September / 30} + hours{14}},  // 23:00 on the game's clock
               {"after", sys_days{year{2025} / October / 31} + hours{15}},     // 1 November 00:00
               {"a year on", sys_days{year{2026} / October / 15} + hours{3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the fixture and opens it again, so that nothing one case saved reaches the next. The
    // calls stay paired, as gtest's own TearDown closes the last SetUp.
    TearDown();
    SetUp();
    MileageShopManager* shop = Start(c.utc);
    EXPECT_FALSE(shop->IsEvent());
    EXPECT_FALSE(shop->CanDisplay());
    EXPECT_TRUE(shop->Get_SlotList().empty());
    EXPECT_FALSE(shop->CurrentMileageDate(MileageShopManager::MileageShop_Type::HALLOWEEN));
  }
}

TEST_F(MileageShopManagerTest, APurchaseTakesItsPriceOnceAndTheSlotIsSoldOutUntilTheNextLineup) {
  MileageShopManager* shop = Start(sys_days{year{2025} / October / 15} + hours{3});
  // 12 would pay for two purchases at 5. A second charge would therefore go through and leave 2,
  // instead of being refused for lack of currency.
  shop->MileageCount(12);
  const std::string key = shop->Get_SlotList().front();
  const MileageItemData row = *shop->Get_Data(key);
  const std::string goods = ItemManager::instance()->Get_ItemInfo(row.m_itemCode)->m_strVariableName;
  engine::GameObject* go = engine::GameObject::Create("Slot");
  auto* slot = go->AddComponent<game::MileageShopItem>();
  slot->Init(key);
  slot->Buy();
  // A second confirmation of the same slot (a double tap) charges nothing more.
  slot->Buy();
  EXPECT_EQ(shop->MileageCount(), 7);
  EXPECT_EQ(Count("HalloweenCandy"), 7);
  EXPECT_EQ(Count(goods), 2);
  EXPECT_TRUE(shop->Is_SoldOut(key));
  EXPECT_EQ(General("2025_HALLOWEEN_BuyList"), key);

  // The next lineup is drawn once and saved as it stands, with nothing bought.
  shop->Reset_Time();
  std::string joined;
  // Joined from the lineup in memory after the reset. If the goods were drawn again after saving,
  // this text and the saved one would most likely differ.
  for (size_t i = 0; i < shop->Get_SlotList().size(); ++i) joined += (i ? "," : "") + shop->Get_SlotList()[i];
  EXPECT_EQ(shop->Get_SlotList().size(), 9u);
  EXPECT_EQ(General("2025_HALLOWEEN_MileageShopList"), joined);
  EXPECT_EQ(General("2025_HALLOWEEN_BuyList"), "");
  EXPECT_TRUE(shop->Get_BuyList().empty());
}

TEST_F(MileageShopManagerTest, NotEnoughCurrencyBuysNothing) {
  MileageShopManager* shop = Start(sys_days{year{2025} / October / 15} + hours{3});
  shop->MileageCount(4);
  engine::GameObject* go = engine::GameObject::Create("Slot");
  auto* slot = go->AddComponent<game::MileageShopItem>();
  slot->Init(shop->Get_SlotList().front());
  slot->Buy();
  EXPECT_EQ(shop->MileageCount(), 4);
  EXPECT_TRUE(shop->Get_BuyList().empty());
}

TEST_F(MileageShopManagerTest, AOneOfAKindItemAlreadyOwnedShowsSoldOut) {
  MileageShopManager* shop = Start(sys_days{year{2025} / October / 15} + hours{3});
  EXPECT_FALSE(shop->Is_SoldOut("halloween_unique"));
  // 7002 is the one item with an ItemMaxCount of -1. Owning a single copy sells out its row,
  // though nothing was bought in the shop.
  ItemManager::instance()->Add_Item(7002, 1);
  EXPECT_TRUE(shop->Is_SoldOut("halloween_unique"));
  EXPECT_FALSE(shop->Is_SoldOut("no such key"));
}

TEST(MileageShopScheduleTest, TheBuiltInEventIsTheLastOneStartedByTheGameDay) {
  using Type = MileageShopManager::MileageShop_Type;
  // The schedule names an event and does not say whether it is running: 1 September 2025 already
  // gives the October event, and 30 December 2026 still does. From 2027 the answer stays at the
  // New Year event, even in 2028.
  const struct {
    const char* today;
    Type type;
    const char* first;
  } cases[] = {{"20250901", Type::HALLOWEEN, "20251001"}, {"20251015", Type::HALLOWEEN, "20251001"},
               {"20261230", Type::HALLOWEEN, "20251001"}, {"20270101", Type::NEWYEAR, "20270101"},
               {"20270331", Type::NEWYEAR, "20270101"},   {"20280101", Type::NEWYEAR, "20270101"}};
  for (const auto& c : cases) {
    const MileageShopManager::EventSchedule event = MileageShopManager::Get_BuiltInSchedule(c.today);
    EXPECT_EQ(event.type, c.type) << c.today;
    EXPECT_EQ(event.firstDay, c.first) << c.today;
  }
}

// An event across 1 January is kept under its start year; what an earlier build wrote under the new
// year (the device's year at that start) is taken over, so the currency is not taken away again.
TEST_F(MileageShopManagerTest, AnEventAcrossTheNewYearKeepsItsStartYearKeys) {
  MileageShopManager::Set_ScriptSchedule(MileageShopManager::EventSchedule{MileageShopManager::MileageShop_Type::HALLOWEEN,
                                                                           "20251215", "20260115"});
  ItemManager::instance()->Add_Item(6116, 40);
  const std::string lineup = "halloween_1,halloween_2,halloween_3,halloween_4,halloween_5,halloween_6,halloween_7,halloween_8,halloween_9";
  SaveManager* save = SaveManager::instance();
  save->Save_GeneralInfo("2026_HALLOWEEN_RESET", "True");
  save->Save_GeneralInfo("2026_HALLOWEEN_MileageShopList", lineup);
  save->Save_GeneralInfo("2026_HALLOWEEN_BuyList", "halloween_2");
  // Two days after the start time used below, so the saved lineup has not run out and must be
  // taken over, not drawn anew.
  save->Save_GeneralInfo("2026_HALLOWEEN_Time", "20260107030000");
  MileageShopManager* shop = Start(sys_days{year{2026} / January / 5} + hours{3});
  EXPECT_EQ(shop->EventKey(), "2025_HALLOWEEN");
  EXPECT_TRUE(shop->IsEvent());
  // The 40 survive only if the RESET mark found under the 2026 key held back the opening clean-up.
  EXPECT_EQ(shop->MileageCount(), 40);
  EXPECT_EQ(General("2025_HALLOWEEN_RESET"), "True");
  EXPECT_EQ(General("2025_HALLOWEEN_MileageShopList"), lineup);
  EXPECT_EQ(shop->Get_SlotList().size(), 9u);
  ASSERT_EQ(shop->Get_BuyList().size(), 1u);
  EXPECT_EQ(shop->Get_BuyList()[0], "halloween_2");
  EXPECT_EQ(shop->Get_DateText(), "2025.12.15 ~ 2026.01.15");
}

TEST_F(MileageShopManagerTest, TheOpeningCleanUpRunsOncePerEventKey) {
  ItemManager::instance()->Add_Item(6116, 40);
  // The mark has to be saved before Start, because Initiate decides there whether the clean-up
  // still has to take the currency away.
  SaveManager::instance()->Save_GeneralInfo("2025_HALLOWEEN_RESET", "True");
  MileageShopManager* shop = Start(sys_days{year{2025} / October / 15} + hours{3});
  EXPECT_EQ(shop->MileageCount(), 40);
}

}  // namespace
