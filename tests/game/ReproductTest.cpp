/*
 * Checks the package sale against small item and sale tables written for each test: which package
 * a date selects, what counts as a whole package, and what a purchase grants, pays back and marks.
 * A purchase walks the package's rows; an item that is held and limited turns into its pay-back,
 * and the others are added to the inventory. Packages are items too, and their count serves as the
 * marker that they were bought. Results are read back through ItemManager.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataBaseTestFixture.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/season/ReproductManager.h"

namespace {

using game::ItemManager;
using game::ReproductManager;
using PKG = ReproductManager::PACKAGE_NAME;

// Builds one member of the item table without a trailing comma, so callers join them. The maximum
// steers the purchase tests: with 0 the item stacks (Leaves goes from 20 to 40), while a held item
// with 1 or -1 is paid back. The name goes in unescaped, so it must hold no quotes or backslashes.
std::string Item(int code, const std::string& name, int max = 0) {
  return "\"" + std::to_string(code) + R"(": {"IsUse": 1, "ItemCode": )" + std::to_string(code) + R"(, "VariableName": ")" + name +
         R"(", "Category": "item", "SubCategory": "item", "SubInfo": "", "KorName": ")" + name +
         R"(", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": )" +
         std::to_string(max) + R"(, "ShopType": ""})";
}

// Builds one sale row: the item and count a package grants, and the price and type paid back when
// the item is already held. Unlike in the item table, the numbers are written as strings.
std::string Row(int id, const std::string& package, int item, int count, const std::string& type, int price) {
  return "\"" + std::to_string(id) + R"(": {"PackageName": ")" + package + R"(", "Color": "C98B5B", "Image": "SP_doggy", "Reproducted": "1", "ItemCode": ")" +
         std::to_string(item) + R"(", "Count": ")" + std::to_string(count) + R"(", "Price": ")" + std::to_string(price) +
         R"(", "PriceType": ")" + type + "\"}";
}

class ReproductTest : public tables_test::DataBaseTestFixture {
 protected:
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    // Every package whose marker a test counts needs an item here. package_all_2502 is an item but
    // has no sale row, which separates being known from being listed for sale.
    PutTable("JsonItemData.json",
             "{" + Item(1, "Heart") + "," + Item(2, "Dollar") + "," + Item(9101, "package_all_2501") + "," +
                 Item(9102, "package_tea_2501") + "," + Item(9103, "package_doll_2501") + "," +
                 Item(9104, "package_interior_2501") + "," + Item(9105, "package_tea_2502") + "," +
                 Item(9106, "pack_halloween01") + "," + Item(9107, "package_all_2502") + "," +
                 Item(7001, "PermanentTea", 1) + "," + Item(7002, "Leaves") + "," + Item(7003, "Ribbon", -1) + "," +
                 Item(7004, "Lamp", 1) + "," + Item(7005, "OddPrice", 1) + "}");
    // Row 1 only lists the whole package and carries no item; its contents are the rows of the
    // tea, doll and interior parts that share the code 2501. Row 6 has a pay-back type, "gold",
    // that the sale does not know.
    PutTable("JsonRePruductEventData.json",
             "{" + Row(1, "package_all_2501", 0, 0, "", 0) + "," + Row(2, "package_tea_2501", 7001, 1, "heart", 30) + "," +
                 Row(3, "package_tea_2501", 7002, 20, "Dollar", 0) + "," + Row(4, "package_doll_2501", 7003, 1, "heart", 12) + "," +
                 Row(5, "package_interior_2501", 7004, 1, "Dollar", 15000) + "," +
                 Row(6, "package_tea_2502", 7005, 1, "gold", 10) + "," + Row(7, "pack_halloween01", 7002, 5, "", 0) + "}");
  }
  // The item info is used without a null check, so the name must be in the item table.
  static int Count(const std::string& name) { return ItemManager::instance()->Get_ItemInfo(name)->m_iItemCount; }
  // Adds to what is held and does not set it; the tests rely on starting from zero.
  static void Own(const std::string& name, int count) { ItemManager::instance()->Add_Item(ItemManager::instance()->Get_ItemInfo(name), count); }
};

TEST_F(ReproductTest, TheFiveWindowsPickTodaysPackage) {
  const struct {
    int today;
    PKG expected;
    const char* code;
  } cases[] = {{20250716, PKG::END, "end"},           {20250717, PKG::package_all_2501, "2501"},
               {20250718, PKG::package_all_2501, "2501"}, {20250719, PKG::package_all_2502, "2502"},
               {20250724, PKG::package_all_2504, "2504"}, {20250731, PKG::package_all_2505, "2505"},
               {20250801, PKG::END, "end"}};
  for (const auto& c : cases) {
    ReproductManager* sale = ReproductManager::instance();
    // The manager is shared by all cases, so the last pick is reset; otherwise a date that selects
    // nothing could still show the previous package.
    sale->m_currentPackageName = PKG::END;
    sale->Check_Day(c.today);
    EXPECT_EQ(sale->CurrentPackageName(), c.expected) << c.today;
    EXPECT_EQ(sale->CurrentPackageCode(), c.code) << c.today;
  }
  EXPECT_FALSE(ReproductManager::instance()->Get_Date("package_all_2410"));
  // The second entry is the window's last day, inclusive: 20250731 still selects this package and
  // 20250801 selects none.
  EXPECT_EQ((*ReproductManager::instance()->Get_Date("package_all_2505"))[1], 20250731);
}

// A name that merely holds "all" (pack_halloween01) or a whole package the table does not list is no whole package.
TEST_F(ReproductTest, OnlyAListedNameWithTheWholePackagePrefixIsAWholePackage) {
  ReproductManager* sale = ReproductManager::instance();
  EXPECT_TRUE(sale->Is_AllPackage("package_all_2501"));
  EXPECT_FALSE(sale->Is_AllPackage("pack_halloween01"));
  EXPECT_FALSE(sale->Is_AllPackage("package_all_2502"));
  EXPECT_FALSE(sale->Is_AllPackage("package_walldeco_all"));
  // The rows name six packages, but only package_all_2501 is a whole one.
  EXPECT_EQ(sale->PackageDict().size(), 1u);
}

// The tea and the ribbon are held, so they become 30 and 12 hearts on top of the 5 set here, 47 in
// all. The lamp is not held and is granted, so its 15000 dollars are not paid the first time.
TEST_F(ReproductTest, AWholePackagePaysBackWhatIsHeldAndGrantsTheRest) {
  Own("PermanentTea", 1);
  Own("Ribbon", 1);
  ItemManager::instance()->Heart(5);
  ItemManager::instance()->Dollar(0);
  ASSERT_TRUE(ReproductManager::instance()->Buy_Product("package_all_2501", false));
  EXPECT_EQ(Count("PermanentTea"), 1);
  EXPECT_EQ(Count("Ribbon"), 1);
  EXPECT_EQ(Count("Leaves"), 20);
  EXPECT_EQ(Count("Lamp"), 1);
  EXPECT_EQ(ItemManager::instance()->Heart(), 5 + 30 + 12);
  EXPECT_EQ(ItemManager::instance()->Dollar(), 0);
  // The whole package marks itself and each of its three parts.
  for (const char* marker : {"package_all_2501", "package_tea_2501", "package_doll_2501", "package_interior_2501"})
    EXPECT_EQ(Count(marker), 1) << marker;
  // Bought again: the lamp is now held and paid back, the leaves granted again.
  ASSERT_TRUE(ReproductManager::instance()->Buy_Product("package_all_2501", false));
  EXPECT_EQ(Count("Leaves"), 40);
  EXPECT_EQ(ItemManager::instance()->Dollar(), 15000);
}

TEST_F(ReproductTest, APartAddsTheWholePackagesMarkerOnlyAfterARealGrant) {
  ReproductManager* sale = ReproductManager::instance();
  EXPECT_TRUE(sale->Buy_Product("package_tea_2501", false));
  EXPECT_EQ(Count("package_tea_2501"), 1);
  EXPECT_EQ(Count("package_all_2501"), 1);
  EXPECT_EQ(Count("Leaves"), 20);
  // A product the sale does not list grants nothing and marks nothing.
  EXPECT_FALSE(sale->Buy_Product("package_doll_2502", false));
  // The whole package is counted because it has an item entry; package_doll_2502 has none, so
  // Count could not look it up.
  EXPECT_EQ(Count("package_all_2502"), 0);
  // A name holding "all" that the table lists as a part is granted as one.
  EXPECT_TRUE(sale->Buy_Product("pack_halloween01", false));
  EXPECT_EQ(Count("Leaves"), 25);
}

// An owned item with maximum 1 and a pay-back of an unknown kind would be paid for and neither granted nor
// refunded: such a product is not offered.
TEST_F(ReproductTest, AHeldItemWithoutAKnownPayBackStopsThePurchaseBeforeAnyCharge) {
  ReproductManager* sale = ReproductManager::instance();
  // While OddPrice is not held it would simply be granted, so its unknown pay-back type does not
  // matter yet.
  EXPECT_TRUE(sale->Buy_Checker("package_tea_2502"));
  Own("OddPrice", 1);
  EXPECT_FALSE(sale->Buy_Checker("package_tea_2502"));
  Own("PermanentTea", 1);
  // PermanentTea is held at its maximum too, but its pay-back is in hearts, a known kind, so the
  // product stays on offer.
  EXPECT_TRUE(sale->Buy_Checker("package_tea_2501"));
  // A product without rows has nothing to object to and passes this check; it is Buy_Product that
  // returns false for it.
  EXPECT_TRUE(sale->Buy_Checker("package_doll_2502"));
}

}  // namespace
