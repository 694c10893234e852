// The item info popup of the material shop: its price and count lines, the count picker, the
// machines' wear lines and repairs charged by wear, and the purchase refusals that leave money and
// counts alone (a "set" refused for money keeps the count it had).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"
#include "game/data/MateriorShopData.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/popup/PopupSimple.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/PopupShopInfoLayout.h"
#include "game/store/ShopCountButton.h"
#include "game/store/ShopInfoRules.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::ShopInfoRules;

// Gold prices are stored in hundredths and multiplied by the count before formatting: 1250 times
// 50 is 62500, written "625.00". Hearts are whole numbers, so 30 times 10 is "300", and thousands
// get a comma. A price type that is neither gold nor hearts yields no line at all, which differs
// from an empty one.
TEST(ShopInfoRulesTest, PriceLinesAreWholeHundredthsOrWholeHearts) {
  struct Case {
    const char* type;
    int price, count;
    std::optional<std::string> line;
  } cases[] = {
      {"dollar", 1250, 1, "12.50"},   {"dollar", 1250, 50, "625.00"}, {"heart", 30, 1, "30"},
      {"heart", 30, 10, "300"},    {"heart", 150, 1, "150"}, {"heart", 1000, 2, "2,000"},
      // Past the range a single-precision float keeps exactly, the cents stay right.
      {"dollar", 123456789, 1, "1,234,567.89"}, {"dollar", 0, 10, "0.00"},
      {"cash", 990, 1, std::nullopt}, {"spinn", 5, 1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ShopInfoRules::PriceLine(c.type, c.price, c.count), c.line) << c.type << " " << c.price;
  // Just the first entry of the price list counts; the "5" is ignored.
  EXPECT_EQ(ShopInfoRules::FirstPrice({"120", "5"}), 120);
  // A price that cannot be read is never free: every purchase refuses a negative one.
  for (const char* bad : {"abc", "-5", "12x", "99999999999"}) EXPECT_EQ(ShopInfoRules::FirstPrice({bad}), -1) << bad;
  // A missing or blank price reads as 0, which must stay distinct from the -1 of an unreadable
  // one.
  EXPECT_EQ(ShopInfoRules::FirstPrice({}), 0);
  EXPECT_EQ(ShopInfoRules::FirstPrice({""}), 0);
  EXPECT_EQ(ShopInfoRules::CountFraction(3, 5), std::optional<std::string>("3/5"));
  // Without a cap there is no fraction to write, so the result is empty and not "3/0".
  EXPECT_EQ(ShopInfoRules::CountFraction(3, 0), std::nullopt);
}

TEST(ShopInfoRulesTest, RepairsCostByWear) {
  // The cost is the use price times the percent of endurance missing: 5 times (100 - 40) is 300.
  // Endurance is held between 0 and 100 first, so 130 costs nothing and -3 costs the same 2000 as
  // 0.
  struct Ice {
    int usePrice, endurance, cost;
  } ice[] = {{5, 40, 300}, {5, 99, 5}, {5, 100, 0}, {5, 130, 0}, {20, 1, 1980}, {20, 0, 2000}, {20, -3, 2000}};
  for (const Ice& c : ice) EXPECT_EQ(ShopInfoRules::IceRepairCost(c.usePrice, c.endurance), c.cost) << c.endurance;
  // The roasting machine is charged in hearts and wears down from 1000. A broken one, at zero or
  // below, costs 10, while a single point left already halves that to 5. The charge shrinks to 1
  // heart at 999 and is nothing from 1000 up.
  struct Roast {
    int endurance, hearts;
  } roast[] = {{0, 10}, {-5, 10}, {1, 5}, {450, 3}, {800, 2}, {999, 1}, {1000, 0}, {1900, 0}};
  for (const Roast& c : roast) EXPECT_EQ(ShopInfoRules::RoastRepairCost(c.endurance), c.hearts) << c.endurance;
}

TEST(ShopInfoRulesTest, CapAndOneOfAKindRefusals) {
  using R = ShopInfoRules::Refusal;
  // With a positive cap, what is owned plus what is bought may reach it but not pass it: 9 + 1
  // fits into 10, 3 + 10 does not. A cap of zero or less means no limit by number. The item is
  // then one of a kind and refused once owned, unless its sub info is "set", which may be bought
  // again and in bulk.
  struct Case {
    int owned, max;
    const char* subInfo;
    int count;
    R refusal;
  } cases[] = {
      {3, 10, "", 10, R::OverCap}, {0, 10, "", 10, R::None},     {9, 10, "", 1, R::None},
      {10, 10, "", 1, R::OverCap}, {0, 0, "", 1, R::None},       {1, 0, "", 1, R::AlreadyOwned},
      {4, 0, "set", 1, R::None},   {4, -1, "set", 50, R::None},  {1, -1, "", 1, R::AlreadyOwned},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShopInfoRules::CapCheck(c.owned, c.max, c.subInfo, c.count), c.refusal) << c.owned << "/" << c.max << " " << c.subInfo;
}

// A key is the shelf digit followed by the slot digit, and the first argument is the highest shelf
// to look at. Starting from shelf 3 finds "32". Starting from shelf 2 passes over "27" and falls
// through to "14" on shelf 1.
TEST(ShopInfoRulesTest, APotGoesToTheHighestShelfThatOffersASlot) {
  // Slot 4 of shelf 1 and slot 2 of shelf 3 are free; shelf 2's slot 7 never counts.
  const std::set<std::string> free = {"14", "32", "27"};
  // The lookup answers 0 for a recorded slot without a pot and a pot code for a taken one. An
  // empty optional stands for a slot that has no record.
  auto pots = [&](const std::string& key) -> std::optional<int> { return free.count(key) ? 0 : 7001; };
  EXPECT_EQ(ShopInfoRules::FreePotSlot(3, pots), "32");
  EXPECT_EQ(ShopInfoRules::FreePotSlot(2, pots), "14");
  // A slot with no record is not a free slot.
  EXPECT_EQ(ShopInfoRules::FreePotSlot(3, [](const std::string&) { return std::optional<int>(); }), "");
  // Drying slots follow another rule than pots: here a seventh slot does count.
  auto drying = [](const std::string& key) -> std::optional<int> { return key == "47" ? 0 : 3001; };
  EXPECT_EQ(ShopInfoRules::FreeDryingSlot(drying), "47");
  // The particle follows the name put in: 녹차를, 커피콩을.
  EXPECT_EQ(ShopInfoRules::MakeContext("{0}을(를) 받았어요.", "녹차"), "녹차를 받았어요.");
  EXPECT_EQ(ShopInfoRules::MakeContext("{0}을(를) 받았어요.", "커피콩"), "커피콩을 받았어요.");
  // A text without a placeholder comes back unchanged, and the name is dropped.
  EXPECT_EQ(ShopInfoRules::MakeContext("no braces", "x"), "no braces");
}

// Runs a shop popup against a catalogue that holds just the rows a test adds. A test registers its
// goods, shows one with DisplayItemInfo, presses the button handlers and then reads the texts,
// item counts, money and toasts. Items, quests, saves and popups are reached through shared
// managers, so a test must set each count and balance it relies on.
class PopupShopInfoTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // Emptied first, so that shipped shop rows can't mix with the prices a test sets.
    store_->m_catalogue.m_materiorShopDataDict.clear();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::PopupManager::Layout(canvas);
    popup_ = game::PopupShopInfoLayout::Build(canvas, true);
    // The toast list belongs to the popup manager, and tests compare it whole, so anything left
    // from building the layout must go.
    Toasts().clear();
  }
  // An item with its material-shop row.
  game::ItemManager::ItemInfo* Sold(int code, const std::string& name, const std::string& category, const std::string& sub,
                                    const std::string& priceType, const std::string& price, int count = 0, int max = 0) {
    game::ItemManager::ItemInfo* info = Item(code, name, count, max);
    info->m_strCategory = category;
    info->m_strKorName = name;
    Row(code, category, sub, priceType, price);
    return info;
  }
  // Adds a shop row without touching the item itself. Tests use it directly for items that exist
  // already, such as the machines, whose other fields they set by hand. The row is filed under the
  // numeric code, while its itemcode field holds the same number as text.
  void Row(int code, const std::string& category, const std::string& sub, const std::string& priceType, const std::string& price) {
    game::MateriorShopData row;
    row.itemcode = std::to_string(code);
    row.categoryoutput = category;
    row.subcategoryoutput = sub;
    row.pricetype = priceType;
    row.price = {price};
    store_->m_catalogue.m_materiorShopDataDict.Add(code, row);
  }
  // Replaces both balances instead of adding to them. Gold is in hundredths, so 1000 here is shown
  // as 10.00.
  void SetMoney(int dollar, int heart) {
    items_->Dollar(dollar);
    items_->Heart(heart);
  }
  std::string Price() const { return popup_->m_moneyText->text; }
  std::string CountText() const { return popup_->m_itemCount->text; }
  std::string MainText() const { return popup_->m_button->m_text->text; }
  // Returned by reference so that a test can clear the list between cases.
  std::vector<std::string>& Toasts() { return game::PopupManager::instance()->m_toasts; }
  // Looks up the wording by its code, so a check still holds when the text itself is edited.
  std::string Text(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }

  game::PopupShopInfo* popup_ = nullptr;
};

TEST_F(PopupShopInfoTest, TheCountPickerPricesItsCountAndKeepsItForTheSameItem) {
  Sold(93001, "Test_Seed", "harvest", "seed", "dollar", "1250");
  Sold(93002, "Test_Tea", "tea_mat", "tea", "heart", "30");
  popup_->DisplayItemInfo(93001);
  game::ShopCountButton* picker = popup_->m_countButton.get();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->gameObject()->activeSelf());
  EXPECT_EQ(Price(), "12.50");
  // Each press moves to the next step, 1, 10, 50 and back to 1, and the price follows: 12.50,
  // 125.00, 625.00.
  picker->OnClick_Count();
  EXPECT_EQ(popup_->Count(), 10);
  EXPECT_EQ(Price(), "125.00");
  EXPECT_EQ(picker->m_countText->text, "x10");
  // The same item shown again keeps its count and its price for that many.
  popup_->DisplayItemInfo(93001);
  EXPECT_EQ(popup_->Count(), 10);
  EXPECT_EQ(Price(), "125.00");
  picker->OnClick_Count();
  EXPECT_EQ(Price(), "625.00");
  picker->OnClick_Count();
  EXPECT_EQ(popup_->Count(), 1);
  // Seven is not one of the picker's steps, so the count stays at 1.
  picker->Set_Count(7);
  EXPECT_EQ(picker->m_countText->text, "x1");
  EXPECT_EQ(popup_->Count(), 1);
  // Another item starts from one; a tea is sold one at a time, so the picker hides.
  picker->OnClick_Count();
  popup_->DisplayItemInfo(93002);
  EXPECT_EQ(popup_->Count(), 1);
  EXPECT_FALSE(picker->gameObject()->activeSelf());
  EXPECT_EQ(Price(), "30");
  // A code below 1 resets the count and leaves the rest as it was.
  popup_->DisplayItemInfo(93001);
  picker->OnClick_Count();
  popup_->DisplayItemInfo(0);
  EXPECT_EQ(popup_->Count(), 1);
  // The seed is still the item on show, although code 0 was asked for.
  EXPECT_EQ(popup_->m_itemCode, 93001);
}

TEST_F(PopupShopInfoTest, CountLinesAndMachineWearLines) {
  Sold(93003, "Test_Capped", "harvest", "item", "dollar", "100", 3, 5);
  Sold(93004, "Test_Unowned", "harvest", "item", "dollar", "100");
  popup_->DisplayItemInfo(93003);
  EXPECT_EQ(CountText(), "3/5");
  popup_->DisplayItemInfo(93004);
  // With none owned and no cap, a fixed text stands where the fraction would be.
  EXPECT_EQ(CountText(), Text("system_0062"));

  game::ItemManager::ItemInfo* ice = Info("machine_ice");
  Row(ice->m_iItemCode, "tea_mat", "machine", "dollar", "20000");
  // Owning the machine turns the popup from a sale into a repair. The price line then shows 5
  // times 60 missing percent, 300 or "3.00", and not the 20000 of the row.
  ice->m_iItemCount = 1;
  ice->m_iUsePrice = 5;
  ice->m_iEnduarance = 40;
  popup_->DisplayItemInfo(ice->m_iItemCode);
  EXPECT_EQ(CountText(), "40%");
  EXPECT_EQ(Price(), "3.00");
  EXPECT_EQ(MainText(), Text("toast_0116"));

  game::ItemManager::ItemInfo* roast = Info("machine_roast");
  Row(roast->m_iItemCode, "tea_mat", "machine", "dollar", "50000");
  roast->m_iItemCount = 1;
  // The row prices this machine in gold, yet its repair is written in whole hearts, hence "10"
  // without decimals. Its wear is shown as the bare endurance number, where the ice machine shows
  // a percentage.
  struct Case {
    int endurance;
    const char* price;
  } cases[] = {{0, "10"}, {450, "3"}, {999, "1"}, {1000, "0"}};
  for (const Case& c : cases) {
    roast->m_iEnduarance = c.endurance;
    // Shown again in each round because the texts are filled in by this call, not when the
    // endurance changes.
    popup_->DisplayItemInfo(roast->m_iItemCode);
    EXPECT_EQ(Price(), c.price) << c.endurance;
    EXPECT_EQ(CountText(), std::to_string(c.endurance));
  }
}

TEST_F(PopupShopInfoTest, PurchasesRefusedForTheCapOrTheMoneyChangeNothing) {
  game::ItemManager::ItemInfo* seed = Sold(93005, "Test_Seed10", "harvest", "seed", "dollar", "100", 3, 10);
  // Opened beforehand so that the cap and the money are what decides these cases.
  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::HARVEST);
  // Ten seeds at 100 cost 1000. In the first case the money would do, but 3 + 10 passes the cap of
  // 10. The last two sit on either side of the price: 999 buys nothing, and 1000 buys ten and
  // leaves 0. An empty toast code marks a purchase that goes through.
  struct Case {
    const char* what;
    int owned, count, dollar;
    const char* toast;
    int ownedAfter, dollarAfter;
  } cases[] = {
      {"past the cap", 3, 10, 5000, "toast_0035", 3, 5000},
      {"ten into an empty cap", 0, 10, 5000, "", 10, 4000},
      {"short of gold", 0, 10, 999, "toast_0001", 0, 999},
      {"exactly enough", 0, 10, 1000, "", 10, 0},
  };
  for (const Case& c : cases) {
    seed->m_iItemCount = c.owned;
    SetMoney(c.dollar, 0);
    Toasts().clear();
    popup_->DisplayItemInfo(93005);
    // Must follow DisplayItemInfo, since showing a different item sets the count back to one.
    if (c.count == 10) popup_->m_countButton->Set_Count(10);
    popup_->OnClick_BuyButton();
    EXPECT_EQ(seed->m_iItemCount, c.ownedAfter) << c.what;
    EXPECT_EQ(items_->Dollar(), c.dollarAfter) << c.what;
    // A completed purchase has its own toast with the item's name filled in, so success is checked
    // by its message too.
    const std::string expected = *c.toast ? Text(c.toast) : game::PopupShopInfo::MakeContext(Text("toast_0106"), "Test_Seed10");
    EXPECT_EQ(Toasts(), std::vector<std::string>{expected}) << c.what;
  }
  // Hearts refuse in their own words.
  Sold(93006, "Test_HeartGood", "harvest", "item", "heart", "30");
  // One heart short of the price of 30.
  SetMoney(0, 29);
  Toasts().clear();
  popup_->DisplayItemInfo(93006);
  popup_->OnClick_BuyButton();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text("toast_0002")});
  EXPECT_EQ(items_->Heart(), 29);
  // A one-of-a-kind item already owned is not bought again, and costs nothing.
  game::ItemManager::ItemInfo* single = Sold(93007, "Test_Single", "harvest", "item", "dollar", "100", 1, 0);
  SetMoney(1000, 0);
  popup_->DisplayItemInfo(93007);
  popup_->OnClick_BuyButton();
  EXPECT_EQ(single->m_iItemCount, 1);
  EXPECT_EQ(items_->Dollar(), 1000);
}

TEST_F(PopupShopInfoTest, ASetRefusedForMoneyKeepsItsCountAndIsBoughtAgainWithIt) {
  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::HARVEST);
  game::ItemManager::ItemInfo* set = Sold(93008, "Test_Setgoods", "harvest", "item", "dollar", "500", 2, 0);
  // This mark lifts the one-of-a-kind rule; without it, an uncapped item with 2 owned would be
  // refused before money mattered.
  set->m_strSubInfo = "set";
  SetMoney(499, 0);
  popup_->DisplayItemInfo(93008);
  popup_->OnClick_BuyButton();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text("toast_0001")});
  EXPECT_EQ(set->m_iItemCount, 2);
  SetMoney(500, 0);
  // The popup is not shown again in between: after a refusal it must still hold the item, ready
  // for another press once there is money. The price of 500 is then met exactly.
  popup_->OnClick_BuyButton();
  EXPECT_EQ(set->m_iItemCount, 3);
  EXPECT_EQ(items_->Dollar(), 0);
}

// Buying a paper set hands out its five parts and not the set item. Each part has its own cap, so
// the number of sets that can be given depends on the room left in the parts, and the payment must
// follow that number and not the count picked.
TEST_F(PopupShopInfoTest, PaperSetsBoughtByTheTenArePaidOnlyForTheSetsThatFit) {
  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::MAKE_DOLL);
  Item(93030, "Doll_21")->m_strKorName = "doll21";
  int code = 93031;
  // The parts share the set's suffix "_21", start at none owned and hold two each at most.
  for (const char* part : {"head", "body", "ear", "tail", "leg"}) Item(code++, std::string("paper_") + part + "_21", 0, 2);
  Sold(93020, "paper_set_21", "doll", "paper", "dollar", "300");
  SetMoney(10000, 0);
  popup_->DisplayItemInfo(93020);
  // Set on the popup itself, with no press on the picker.
  popup_->Set_Count(10);
  ASSERT_EQ(popup_->Count(), 10);
  popup_->OnClick_BuyButton();
  EXPECT_EQ(Info("paper_head_21")->m_iItemCount, 2);
  EXPECT_EQ(Info("paper_leg_21")->m_iItemCount, 2);
  // Ten sets are asked for and two fit, so 600 is taken and 9400 stays. Charging for the ten would
  // take 3000.
  EXPECT_EQ(items_->Dollar(), 10000 - 2 * 300);
  ASSERT_FALSE(Toasts().empty());
  // The last toast tells the player how many sets were really bought; the number goes in as a
  // 64-bit integer.
  EXPECT_EQ(Toasts().back(), game::TextFormat::Format(Text("toast_store_capped"), {int64_t{2}}));
  // Every pattern full: nothing is given and nothing is paid.
  popup_->OnClick_BuyButton();
  EXPECT_EQ(items_->Dollar(), 10000 - 2 * 300);
}

TEST_F(PopupShopInfoTest, TheIceMachineIsRepairedForItsWear) {
  game::ItemManager::ItemInfo* ice = Info("machine_ice");
  Row(ice->m_iItemCode, "tea_mat", "machine", "dollar", "20000");
  ice->m_iItemCount = 1;
  ice->m_iUsePrice = 5;
  // At 5 per missing percent, endurance 40 costs 300: 1000 leaves 700, 300 is just enough, and 299
  // is refused with the wear unchanged. At 100 there is nothing to repair, so no money moves and
  // no toast appears. At 0 the full 100 percent is charged, which is 500.
  struct Case {
    int endurance, dollar;
    int dollarAfter, enduranceAfter;
    const char* toast;
  } cases[] = {
      {40, 1000, 700, 100, ""}, {40, 300, 0, 100, ""}, {40, 299, 299, 40, "toast_0001"},
      {100, 1000, 1000, 100, ""},
      // Broken, it misses all its wear: the price the popup shows is the price paid.
      {0, 1000, 500, 100, ""},
  };
  for (const Case& c : cases) {
    ice->m_iEnduarance = c.endurance;
    SetMoney(c.dollar, 0);
    Toasts().clear();
    popup_->DisplayItemInfo(ice->m_iItemCode);
    // Read before the press, because that is the price the player agreed to.
    const std::string shown = Price();
    popup_->OnClick_BuyButton();
    EXPECT_EQ(items_->Dollar(), c.dollarAfter) << c.endurance << " " << c.dollar;
    EXPECT_EQ(ice->m_iEnduarance, c.enduranceAfter) << c.endurance << " " << c.dollar;
    if (*c.toast) {
      EXPECT_EQ(Toasts(), std::vector<std::string>{Text(c.toast)});
    } else {
      // A repair that goes through is silent, unlike a purchase, which announces itself.
      EXPECT_TRUE(Toasts().empty()) << c.endurance;
    }
    // Compared just for the cases where money was taken, since a refusal leaves no amount to hold
    // against the text. For 1000 down to 700 the text must be the money form of 300.
    if (c.dollarAfter != c.dollar) {
      EXPECT_EQ(shown, game::TextFormat::Money(c.dollar - c.dollarAfter));
    }
  }
}

TEST_F(PopupShopInfoTest, TheRoastingMachineIsRepairedForHeartsOnceRoastingIsOpen) {
  game::ItemManager::ItemInfo* roast = Info("machine_roast");
  Row(roast->m_iItemCode, "tea_mat", "machine", "dollar", "50000");
  roast->m_iItemCount = 1;
  roast->m_iEnduarance = 450;
  // Three hearts are exactly the price at endurance 450, so the refusal below can't come from a
  // lack of hearts.
  SetMoney(0, 3);
  popup_->DisplayItemInfo(roast->m_iItemCode);
  popup_->OnClick_BuyButton();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text("toast_roaster_shut")});
  EXPECT_EQ(roast->m_iEnduarance, 450);

  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::ROASTING);
  // Each price is tried with just enough hearts and with one too few: 3 and 2 for endurance 450,
  // 10 and 9 for a broken machine. A repair sets the endurance to 1000 whatever it was, and a
  // refusal leaves hearts and wear alone.
  struct Case {
    int endurance, hearts, heartsAfter, enduranceAfter;
    const char* toast;
  } cases[] = {{450, 3, 0, 1000, ""}, {450, 2, 2, 450, "toast_0002"}, {0, 10, 0, 1000, ""}, {0, 9, 9, 0, "toast_0002"}};
  for (const Case& c : cases) {
    roast->m_iEnduarance = c.endurance;
    SetMoney(0, c.hearts);
    Toasts().clear();
    // The popup was last shown at 450, yet a broken machine is charged 10 here, so the cost comes
    // from the endurance at the time of the press.
    popup_->OnClick_BuyButton();
    EXPECT_EQ(items_->Heart(), c.heartsAfter) << c.endurance << " " << c.hearts;
    EXPECT_EQ(roast->m_iEnduarance, c.enduranceAfter) << c.endurance << " " << c.hearts;
    if (*c.toast) {
      EXPECT_EQ(Toasts(), std::vector<std::string>{Text(c.toast)});
    }
  }
}

TEST_F(PopupShopInfoTest, DiscardingAsksFirstAndTheIceMachineTakesItsIceAlong) {
  game::PopupManager* popups = game::PopupManager::instance();
  game::ItemManager::ItemInfo* ice = Info("machine_ice");
  game::ItemManager::ItemInfo* cubes = Info("Ice");
  Row(ice->m_iItemCode, "tea_mat", "machine", "dollar", "20000");
  ice->m_iItemCount = 1;
  cubes->m_iItemCount = 4;
  popup_->DisplayItemInfo(ice->m_iItemCode);
  popup_->OnClick_Garvage();
  game::PopupSimple* ask = popups->Get_CurrentSimplePopup();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->m_code, "simplepopup55");
  // Nothing is gone until the player agrees.
  EXPECT_EQ(ice->m_iItemCount, 1);
  // The left button is the one that agrees. It empties both the machine and the ice cubes and
  // clears the bought mark on each, so neither counts as owned afterwards.
  ask->OnLeftButtonClick();
  EXPECT_EQ(ice->m_iItemCount, 0);
  EXPECT_EQ(cubes->m_iItemCount, 0);
  EXPECT_FALSE(ice->m_isBuying);
  EXPECT_FALSE(cubes->m_isBuying);

  // The azalea, a customer's gift, is asked about twice.
  game::ItemManager::ItemInfo* azalea = Sold(93009, "Azalea_Flower", "tea_mat", "flowertea", "harvest", "0", 1, 0);
  popups->OnClick_RightBox();
  popup_->DisplayItemInfo(93009);
  popup_->OnClick_Garvage();
  ASSERT_NE(popups->Get_CurrentSimplePopup(), nullptr);
  EXPECT_EQ(popups->Get_CurrentSimplePopup()->m_code, "simplepopup64");
  // The first agreement just replaces question 64 with question 65. The flower is still owned
  // until the second one is agreed to as well.
  popups->Get_CurrentSimplePopup()->OnLeftButtonClick();
  ASSERT_NE(popups->Get_CurrentSimplePopup(), nullptr);
  EXPECT_EQ(popups->Get_CurrentSimplePopup()->m_code, "simplepopup65");
  EXPECT_EQ(azalea->m_iItemCount, 1);
  popups->Get_CurrentSimplePopup()->OnLeftButtonClick();
  EXPECT_EQ(azalea->m_iItemCount, 0);
}

TEST_F(PopupShopInfoTest, TheBagPopupSellsNothingAndFollowsItsList) {
  engine::GameObject* bagObject = engine::GameObject::Create("Bag", popup_->transform()->parent()->gameObject(), true);
  // The popup is built under the object that carries this list, and Reset() later reads its item
  // codes, so the two have to belong to the same bag.
  auto* bag = bagObject->AddComponent<game::InventoryScroll>();
  game::PopupShopInfo* inBag = game::PopupShopInfoLayout::Build(bagObject, false);
  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::HARVEST);
  Sold(93010, "Test_BagSeed", "harvest", "seed", "dollar", "300", 5, 999);
  SetMoney(10000, 0);
  inBag->DisplayInfo_Inven(93010);
  EXPECT_TRUE(inBag->IsInBag());
  EXPECT_FALSE(popup_->IsInBag());
  // A seed bought for gold is bought in the shop: the bag has no main button for it and no price row.
  EXPECT_FALSE(inBag->m_button->gameObject()->activeSelf());
  EXPECT_FALSE(inBag->m_moneyText->transform()->parent()->gameObject()->activeSelf());
  // Calls the handler directly, past the hidden button, to show that it refuses the sale by
  // itself. Neither the 5 seeds nor the 10000 may change.
  inBag->OnClick_BuyButton();
  EXPECT_EQ(Info("Test_BagSeed")->m_iItemCount, 5);
  EXPECT_EQ(items_->Dollar(), 10000);
  // After a change the bag popup shows the list's first item, or closes when the list is empty.
  bag->m_currentItemsCodes = {93010};
  inBag->Reset();
  EXPECT_EQ(inBag->m_itemCode, 93010);
  bag->m_currentItemsCodes.clear();
  inBag->Reset();
  EXPECT_FALSE(bag->IsPanelOpen());
}

// The pot in the bag is a resting plant waiting for a place. The main button plants it instead of
// selling it, and the saved garden slots decide whether it can.
TEST_F(PopupShopInfoTest, ARestingPotGoesBackToAFreeGardenSlotOrStaysWhenThereIsNone) {
  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::HARVEST);
  game::SaveManager* save = game::SaveManager::instance();
  game::ItemManager::ItemInfo* pot = Info("RestingPot");
  ASSERT_NE(pot, nullptr);
  // The row exists so that the popup can show the item; it has no price type and a blank price.
  Row(pot->m_iItemCode, "harvest", "etc", "none", "");
  pot->m_iItemCount = 2;
  // One plant shelf: slot 1 holds a plant, slot 3 is free.
  save->Save_HarvestInfo("11", Info("Pot_S_1")->m_iItemCode, Info("Dirt1")->m_iItemCode, Info("Lavender_Seed")->m_iItemCode,
                         "SECOND", "NORMAL", "");
  // A pot code of 0 marks the slot as free. The record has to be saved all the same, because a
  // slot without one is not offered.
  save->Save_HarvestInfo("13", 0, 0, 0, "NONE", "NORMAL", "");
  popup_->DisplayItemInfo(pot->m_iItemCode);
  EXPECT_EQ(MainText(), Text("toast_0079"));
  popup_->OnClick_BuyButton();
  auto slot = save->Get_SaveHarvestInfo("13");
  ASSERT_TRUE(slot.has_value());
  // The slot receives the Pot_S_8 item and not the code of the pot in the bag, with both level and
  // condition set to resting.
  EXPECT_EQ(slot->m_iPotCode, Info("Pot_S_8")->m_iItemCode);
  EXPECT_EQ(slot->m_strLevel, "REST");
  EXPECT_EQ(slot->m_strCondition, "REST");
  // The whole count is cleared, from 2 to 0, although a single slot was filled.
  EXPECT_EQ(pot->m_iItemCount, 0);
  // With every slot taken the pot is kept and the player told.
  pot->m_iItemCount = 1;
  Toasts().clear();
  // Slot 3 was taken by the first press and slot 1 holds the lavender, so no free record is left.
  popup_->OnClick_BuyButton();
  EXPECT_EQ(pot->m_iItemCount, 1);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text("toast_0170")});
}

}  // namespace
