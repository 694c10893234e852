/*
 * Checks a nine-slot shop that sells doll accessories for tags. The fixture installs an item
 * table, creates the shop and hands it its rows; each test then sets the season before Init,
 * because the first two slots depend on it when a lineup is drawn. The lineup and the codes
 * already bought are both kept in SaveManager as text, so the tests compare what the shop shows
 * with what was saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataBaseTestFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/season/MileageShopItem_DollAcc.h"
#include "game/season/MileageShop_DollAccShop.h"

namespace {

using game::ItemManager;
using game::MileageItemData_DollAcc;
using game::MileageShop_DollAccShop;
using game::SaveManager;
using Rows = game::MileageShopDatabase_DollAcc::Rows;

// Builds one member of the item table's JSON object, with the code as both key and ItemCode. It
// adds no braces or commas around the member, so the caller joins the members and closes the
// object.
std::string Item(int code, const std::string& name) {
  return "\"" + std::to_string(code) + R"(": {"IsUse": 1, "ItemCode": )" + std::to_string(code) + R"(, "VariableName": ")" + name +
         R"(", "Category": "dolldeco_head", "SubCategory": "ribbon_head", "SubInfo": "", "KorName": ")" + name +
         R"(", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""})";
}

class DollMileageShopTest : public tables_test::DataBaseTestFixture {
 protected:
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    std::string items = "{" + Item(6021, "MagicTag");
    for (int i = 1; i <= 5; ++i) items += "," + Item(20000 + i, "Acc" + std::to_string(i));
    PutTable("JsonItemData.json", items + "}");
    shop_ = engine::GameObject::Create("DollMileage")->AddComponent<MileageShop_DollAccShop>();
    std::map<std::string, Rows> rows;
    // The first two slots follow the season; the others hold one accessory each, the same one twice.
    rows["slot01"] = {{20001, 5, "slot01", "SP_2610"}, {20002, 5, "slot01", ""}};
    rows["slot02"] = {{20003, 5, "slot02", "SP_2610"}, {20002, 7, "slot02", ""}};
    // Odd slots get 20004 and even ones 20005, so slots 3, 5, 7 and 9 sell the same accessory. The
    // second number is the price in tags.
    for (int n = 3; n <= 9; ++n) rows["slot0" + std::to_string(n)] = {{n % 2 ? 20004 : 20005, 3, "slot0" + std::to_string(n), ""}};
    shop_->m_database.Set_Rows(rows);
  }
  void Season(const std::string& code) {
    shop_->m_season = [code] { return code; };
  }
  // Writes one digit per slot, in slot order: 20001 becomes "1". This stays readable only while
  // the accessory codes lie between 20000 and 20009.
  std::string Lineup() const {
    std::string text;
    for (const MileageItemData_DollAcc& row : shop_->CurrentSlots()) text += std::to_string(row.m_itemCode - 20000);
    return text;
  }
  MileageShop_DollAccShop* shop_ = nullptr;
};

TEST_F(DollMileageShopTest, TheFirstTwoSlotsShowTheSeasonsAccessoryOrTheirLastRow) {
  Season("SP_2610");
  shop_->Init();
  EXPECT_EQ(Lineup(), "134545454");
  EXPECT_EQ(SaveManager::instance()->Get_GeneralInfo("MileageDollAccShop_itemList"),
            "20001,20003,20004,20005,20004,20005,20004,20005,20004");
  // Another season: its reset shows the slots' last rows.
  Season("SP_2611");
  // Changing the season callback alone redraws nothing. The reset draws again, and as no row names
  // SP_2611, slots 1 and 2 both fall back to their last row, 20002.
  shop_->Reset_MileageShop();
  EXPECT_EQ(Lineup(), "224545454");
}

TEST_F(DollMileageShopTest, AnAccessoryBoughtWithTheExactTagsIsSoldOutInEverySlotUntilTheReset) {
  Season("");
  shop_->Init();
  // Three tags are exactly the price of the row in slot 3, so the purchase must bring the count to
  // zero.
  ItemManager::instance()->Add_Item(6021, 3);
  engine::GameObject* go = engine::GameObject::Create("Slot");
  auto* slot = go->AddComponent<game::MileageShopItem_DollAcc>();
  auto* other = engine::GameObject::Create("Other")->AddComponent<game::MileageShopItem_DollAcc>();
  // Indexes 2 and 4 are slots 3 and 5, two separate views of accessory 20004.
  slot->Init(shop_, shop_->CurrentSlots()[2]);
  other->Init(shop_, shop_->CurrentSlots()[4]);
  slot->Buy();
  EXPECT_EQ(ItemManager::instance()->Get_ItemInfo("MagicTag")->m_iItemCount, 0);
  EXPECT_EQ(ItemManager::instance()->Get_ItemInfo("Acc4")->m_iItemCount, 1);
  EXPECT_TRUE(slot->Is_SoldOut());
  EXPECT_TRUE(other->Is_SoldOut());
  EXPECT_EQ(SaveManager::instance()->Get_GeneralInfo("MileageDollAccShop_BuyitemList"), "20004");
  // Not enough tags: nothing is bought.
  auto* third = engine::GameObject::Create("Third")->AddComponent<game::MileageShopItem_DollAcc>();
  third->Init(shop_, shop_->CurrentSlots()[3]);
  third->Buy();
  EXPECT_EQ(ItemManager::instance()->Get_ItemInfo("Acc5")->m_iItemCount, 0);
  shop_->Reset_MileageShop();
  // The same view object is asked again without a new Init, so its sold-out state has to follow
  // the shop's list.
  EXPECT_FALSE(slot->Is_SoldOut());
  EXPECT_EQ(SaveManager::instance()->Get_GeneralInfo("MileageDollAccShop_BuyitemList"), "");
}

TEST_F(DollMileageShopTest, ASavedLineupThatNoLongerMatchesTheTableIsDrawnAgain) {
  // Saved before Init, so that the shop finds an existing lineup instead of drawing its first one.
  SaveManager::instance()->Save_GeneralInfo("MileageDollAccShop_itemList", "20001,20003,20004,20005,20004,20005,20004,20005,20004");
  Season("SP_2611");
  shop_->Init();
  // Kept as saved, though the season has moved on: the lineup changes with the season's reset.
  EXPECT_EQ(Lineup(), "134545454");
  // Three entries instead of nine, one of them no number: the list cannot be matched to the slots,
  // so reading it draws a new lineup for SP_2611.
  SaveManager::instance()->Save_GeneralInfo("MileageDollAccShop_itemList", "20001,x,20004");
  shop_->Get_SaveItemList();
  EXPECT_EQ(Lineup(), "224545454");
}

}  // namespace
