// The shop catalogue: platform variants folded onto their base products, the listing filters of the
// material and interior shops, the season price rule, and which packages the shop may list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/season/SeasonPassManager.h"
#include "game/store/PackageController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/StoreFixture.h"

namespace {

using Codes = std::vector<int>;

// Adds a base with its variant, a variant without a base, a random box, a shelf pack and a plain
// material.
class StoreCatalogueTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    Item(90001, "pack_test");
    Item(90002, "pack_test_IOS");
    Item(90003, "lonely_IOS");
    Item(90004, "box_Random1");
    Item(90005, "pack_addtea9");
    Item(90006, "Plain_Mat");
    // The shipped rows are dropped so that the expected lists hold nothing but the rows a test
    // adds.
    Catalogue().m_materiorShopDataDict.clear();
  }
  // Returns the store's own catalogue by reference, so rows added here are what the calls on
  // store_ read.
  game::StoreCatalogue& Catalogue() { return store_->m_catalogue; }
  // The code serves both as the dictionary key and, as text, as the row's itemcode, so the two
  // cannot drift apart.
  void Materior(int code, const std::string& category, const std::string& sub = "") {
    game::MateriorShopData row;
    row.itemcode = std::to_string(code);
    row.categoryoutput = category;
    row.subcategoryoutput = sub;
    Catalogue().m_materiorShopDataDict.Add(code, row);
  }
};

// Remove_IOS maps a name to its base name, Revert_IOS a code to its base code, and Convert_IOS
// goes the other way, from base to variant. By name, Convert_IOS answers an empty string when the
// product has no variant of its own, which includes a name that is already a variant.
TEST_F(StoreCatalogueTest, VariantsLeadToTheirBaseAndBack) {
  struct Case {
    const char* name;
    std::string removed;
    int reverted;
    std::string converted;
  } cases[] = {
      {"pack_test_IOS", "pack_test", 90001, ""},
      {"pack_test", "pack_test", 90001, "pack_test_IOS"},
      // A variant without its base keeps its own name and code.
      {"lonely_IOS", "lonely_IOS", 90003, ""},
      {"Plain_Mat", "Plain_Mat", 90006, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(store_->Remove_IOS(c.name), c.removed) << c.name;
    EXPECT_EQ(store_->Revert_IOS(Info(c.name)->m_iItemCode), c.reverted) << c.name;
    EXPECT_EQ(store_->Convert_IOS(std::string(c.name)), c.converted) << c.name;
  }
  // By code the fallbacks differ: a known product without a variant keeps its code, and an unknown
  // code gives -1. Revert_IOS hands an unknown code back unchanged.
  EXPECT_EQ(store_->Convert_IOS(90001), 90002);
  EXPECT_EQ(store_->Convert_IOS(90006), 90006);
  EXPECT_EQ(store_->Convert_IOS(99999), -1);
  EXPECT_EQ(store_->Revert_IOS(99999), 99999);
}

// With rows 90002, 90006, 90001 the variant comes first, so its base 90001 takes the first place
// and the later 90001 row is skipped. A variant without a base is listed under its own code.
TEST_F(StoreCatalogueTest, FoldedListsShowTheBaseOnceWhereTheFirstOfThePairStands) {
  struct Case {
    Codes rows;
    Codes folded;
  } cases[] = {
      {{90002, 90006, 90001}, {90001, 90006}},
      {{90006, 90001, 90002}, {90006, 90001}},
      {{90003, 90006}, {90003, 90006}},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty dictionary, since the order in which the rows are added is
    // what the folded order is checked against.
    Catalogue().m_materiorShopDataDict.clear();
    for (int code : c.rows) Materior(code, "tea_mat");
    EXPECT_EQ(store_->Get_MateriorShopItemCodeData(), c.folded);
    EXPECT_EQ(store_->Get_MateriorShopItemCodeData_Category("tea_mat"), c.folded);
  }
}

// A random box is listed while its held count is above zero, and a shelf pack works the opposite
// way and disappears once one is held. The plain material is listed throughout.
TEST_F(StoreCatalogueTest, RandomBoxesShowWhileHeldAndShelfPacksUntilBought) {
  struct Case {
    int randomHeld;
    int packHeld;
    Codes listed;
  } cases[] = {
      {0, 0, {90005, 90006}},
      {1, 0, {90004, 90005, 90006}},
      {1, 1, {90004, 90006}},
  };
  for (int code : {90004, 90005, 90006}) Materior(code, "tea_mat", "tea");
  // This row lies outside "tea_mat" and gives the category list below something to leave out.
  Materior(90001, "All");
  for (const Case& c : cases) {
    Info("box_Random1")->m_iItemCount = c.randomHeld;
    Info("pack_addtea9")->m_iItemCount = c.packHeld;
    EXPECT_EQ(store_->Get_MateriorShopItemCodeData_Category("tea_mat"), c.listed) << c.randomHeld << c.packHeld;
  }
  // The category "All" is not offered as a tab. Subcategory lists begin with "all", which stands
  // alone when the category's rows name no subcategory.
  EXPECT_EQ(store_->Get_MateriorShop_Category(), std::vector<std::string>{"tea_mat"});
  EXPECT_EQ(store_->Get_MateriorShop_SubCategory("tea_mat"), (std::vector<std::string>{"all", "tea"}));
  EXPECT_EQ(store_->Get_MateriorShop_SubCategory("All"), std::vector<std::string>{"all"});
}

// The price type turns to "heart" when the row's note names a season other than the current one
// and its price is not "0". A current season, an empty note or a zero price leaves the type as the
// row has it.
TEST_F(StoreCatalogueTest, APastSeasonsGoodIsSoldForHearts) {
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2412";
  struct Case {
    const char* note;
    const char* price;
    const char* priceType;
  } cases[] = {
      {"SP_2301", "300", "heart"},
      {"SP_2301", "0", "sesson"},
      {"SP_2412", "300", "sesson"},
      {"", "300", "sesson"},
  };
  int code = 90100;
  for (const Case& c : cases) {
    // A fresh code for each case keeps a row from an earlier case out of the lookup.
    ++code;
    Item(code, "season_" + std::to_string(code));
    game::MateriorShopData row;
    row.note = c.note;
    row.pricetype = "sesson";
    row.price = {c.price};
    Catalogue().m_materiorShopDataDict.Add(code, row);
    ASSERT_NE(store_->Get_MateriorShopData(code), nullptr);
    EXPECT_EQ(store_->Get_MateriorShopData(code)->pricetype, c.priceType) << c.note << " " << c.price;
  }
  EXPECT_EQ(store_->Get_MateriorShopData(99999), nullptr);
}

// 90203 is from another season and not held, so no list shows it, while 90204 has the same note
// but is held and stays listed.
TEST_F(StoreCatalogueTest, InteriorSeasonGoodsAreListedInTheirSeasonOrWhileOwned) {
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2412";
  Catalogue().m_interiorShopDataDict.clear();
  struct Row {
    int code;
    const char* note;
    int held;
  } rows[] = {{90201, "", 0}, {90202, "SP_2412", 0}, {90203, "SP_2301", 0}, {90204, "SP_2301", 1}, {90205, "foolsday", 0}};
  for (const Row& r : rows) {
    Item(r.code, "deco_" + std::to_string(r.code), r.held);
    game::InteriorShopData data;
    data.type = "interior_deco";
    data.categoryoutput = "wall";
    data.note = r.note;
    Catalogue().m_interiorShopDataDict.Add(r.code, data);
  }
  EXPECT_EQ(store_->Get_InteriorShopItemCodesData("interior_deco"), (Codes{90201, 90202, 90204, 90205}));
  EXPECT_EQ(Catalogue().Get_InteriorShopItemCodes_Category("wall"), (Codes{90201, 90202, 90204}));
  EXPECT_EQ(Catalogue().Get_InteriorShopItemCodes_Type("interior_deco", 20250401), (Codes{90201, 90202, 90204, 90205}));
  // The "foolsday" row is listed for 20250401 and gone for 20250402, while the other rows do not
  // depend on the day passed in.
  EXPECT_EQ(Catalogue().Get_InteriorShopItemCodes_Type("interior_deco", 20250402), (Codes{90201, 90202, 90204}));
  EXPECT_EQ(store_->Get_InteriorShop_Category("interior_deco"), (std::vector<std::string>{"all", "wall"}));
}

// This test reads the shipped currency table, so it checks properties of the lists and not their
// full content.
TEST_F(StoreCatalogueTest, TheShippedCurrencyShopListsItsTabsAndTheDailyGoods) {
  const std::vector<std::string> categories = store_->Get_CurrencyShop_Category();
  ASSERT_FALSE(categories.empty());
  EXPECT_EQ(categories.front(), "currency");
  EXPECT_TRUE(store_->Get_CurrencyShop_SubCategory("no such tab").empty());
  const Codes daily = store_->Get_CurrencyShopItemCode_SubCategory("package", "daily");
  // Without this check an empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(daily.empty());
  for (int code : daily) EXPECT_TRUE(store_->Is_DailyItem(code)) << code;
  EXPECT_FALSE(store_->Is_DailyItem(6107));
}

// The lookup goes from the product's name to its item code and from there to the package row, here
// "pack_test" to 90001. An unknown name and a product without a package row both give null.
TEST_F(StoreCatalogueTest, PackageRowsAreFoundByTheProductsName) {
  game::PackageData row;
  row.code = "90001";
  row.itemcode1 = "Plain_Mat";
  row.count1 = "3";
  Catalogue().m_packageDataDict.Add(90001, row);
  ASSERT_NE(store_->Get_PackageData("pack_test"), nullptr);
  EXPECT_EQ(store_->Get_PackageData("pack_test")->count1, "3");
  EXPECT_EQ(store_->Get_PackageData("no_such_item"), nullptr);
  EXPECT_EQ(store_->Get_PackageData("Plain_Mat"), nullptr);
}

// ---- which packages the shop lists ----

class PackageListingTest : public store_test::StoreFixture {
 protected:
  game::PackageController* Offers() { return game::PackageController::instance(); }
  // Writes the counter directly, so a case can start at any count without playing up to it.
  void Counter(game::PackageController::TYPE type, int n) { Offers()->m_nums[static_cast<int>(type)] = n; }
  // Reuses an item that is already in the catalogue and creates one only when the name is missing.
  // Both counts are overwritten on each call, so what an earlier case held does not carry over.
  // The static counter keeps the created codes distinct across tests.
  void Ensure(const std::string& name, int count = 0, int max = 0) {
    static int next = 91000;
    game::ItemManager::ItemInfo* info = Info(name);
    if (!info) info = Item(++next, name);
    info->m_iItemCount = count;
    info->m_iItemMaxCount = max;
  }
};

// The green tea kit appears at 5 roasts and goes once owned. The soul kit is listed at 0 and 10,
// hidden at 11 and listed again at 200. Daily packs ignore how many are owned, whereas the
// stardust pack can be bought once. An item with no rule of its own is not listed.
TEST_F(PackageListingTest, EachPackageFollowsItsOwnRule) {
  using TYPE = game::PackageController::TYPE;
  struct Case {
    const char* name;
    TYPE counter;
    int count;
    int owned;
    bool listed;
  } cases[] = {
      {"kit_greentea50", TYPE::ROAST, 4, 0, false},
      {"kit_greentea50", TYPE::ROAST, 5, 0, true},
      {"kit_greentea50", TYPE::ROAST, 50, 1, false},
      {"kit_soul50", TYPE::CATCH_OOL, 0, 0, true},
      {"kit_soul50", TYPE::CATCH_OOL, 10, 0, true},
      {"kit_soul50", TYPE::CATCH_OOL, 11, 0, false},
      {"kit_soul50", TYPE::CATCH_OOL, 200, 0, true},
      {"pack_daily_tea", TYPE::HARVEST, 0, 3, true},
      {"pack_stardust1", TYPE::HARVEST, 0, 0, true},
      {"pack_stardust1", TYPE::HARVEST, 0, 1, false},
      {"kit_startertime1", TYPE::HARVEST, 20, 0, false},
      {"no_managed_pack", TYPE::HARVEST, 0, 0, false},
  };
  for (const Case& c : cases) {
    Ensure(c.name, c.owned);
    // Only the counter named by the case is set; the others keep what earlier cases left in them.
    Counter(c.counter, c.count);
    EXPECT_EQ(Offers()->Can_Display_Package_forStore(c.name), c.listed) << c.name << " at " << c.count;
  }
  EXPECT_FALSE(Offers()->Can_Display_Package_forStore("not_in_the_catalogue"));
}

// The listing depends on the slot item and not on the pack: 2 of 3 slots hides the pack, 3 of 3
// shows it, and the 5 packs already held make no difference.
TEST_F(PackageListingTest, SlotPacksAreListedOnceTheirSlotsAreFull) {
  struct Case {
    int held;
    int max;
    bool listed;
  } cases[] = {{0, 3, false}, {2, 3, false}, {3, 3, true}};
  Ensure("pack_MyDoll", 5);
  for (const Case& c : cases) {
    Ensure("item_MyDoll", c.held, c.max);
    EXPECT_EQ(Offers()->Can_Display_Package_forStore("pack_MyDoll"), c.listed) << c.held;
  }
}

TEST_F(PackageListingTest, TimedOffersAreListedWhileTheirWindowRuns) {
  Ensure("kit_startertime2");
  using P = game::PackageController::Packages;
  // m_times is indexed by package, unlike m_nums, which is indexed by counter type. A remaining
  // time above zero lists the offer and zero hides it.
  Offers()->m_times[static_cast<int>(P::kit_startertime2)] = 10.0f;
  EXPECT_TRUE(Offers()->Can_Display_Package_forStore("kit_startertime2"));
  Offers()->m_times[static_cast<int>(P::kit_startertime2)] = 0.0f;
  EXPECT_FALSE(Offers()->Can_Display_Package_forStore("kit_startertime2"));
}

// A daily pack is recognised by its name alone, since no item is made here for
// "pack_daily_anything". A kit-like name is not enough by itself, as "kit_startertea" shows.
TEST_F(PackageListingTest, ManagedPackagesAreKnownUnderEitherStoresName) {
  Ensure("kit_startertime1");
  Ensure("kit_startertime1_IOS");
  struct Case {
    const char* name;
    bool managed;
  } cases[] = {{"kit_startertime1", true},  {"kit_startertime1_IOS", true}, {"pack_daily_anything", true},
               {"pack_MyDoll", true},       {"item_heart1", false},         {"kit_startertea", false}};
  for (const Case& c : cases) EXPECT_EQ(game::PackageController::Is_Package(c.name), c.managed) << c.name;
}

}  // namespace

namespace {

class StoreDisplayRuleTest : public store_test::StoreFixture {};

// The function answers true when placing is refused. A "_permanent" ending is taken off before the
// lookup, so such a name follows the rule of its base item. A name that leads to no item is
// refused, which covers the bare suffix too.
TEST_F(StoreDisplayRuleTest, OnlyAnItemThatMayStandOnADisplayIsPlaced) {
  Item(93001, "Mat_Ok")->m_strPrerequisite = "";
  Item(93002, "Mat_Never")->m_strPrerequisite = "Impossible";
  struct Case {
    const char* name;
    bool cannot;
  } cases[] = {{"Mat_Ok", false},           {"Mat_Ok_permanent", false}, {"Mat_Never", true},
               {"Mat_Never_permanent", true}, {"No_Such_Mat", true},      {"_permanent", true}};
  for (const Case& c : cases) EXPECT_EQ(game::StoreManager::CannotDisplay(c.name), c.cannot) << c.name;
}

}  // namespace
