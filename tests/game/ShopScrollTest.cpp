// The shop lists: pooled slots reused by position, the prerequisite and display rules that hide filled
// slots, the re-evaluation after a purchase, the filters, the tabs and the lookups of shown slots.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/UIManager.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonSubCategory.h"
#include "game/store/Item_Store.h"
#include "game/store/ShopScroll.h"
#include "game/store/ShopScrollLayout.h"
#include "tests/game/StoreFixture.h"

namespace {

using engine::GameObject;
using game::ShopScroll;
using SHOP = game::ItemManager::SHOP_TYPE;
using FILTER = ShopScroll::FILTER;
using Codes = std::vector<int>;

// Runs the real lists on a catalogue that holds just the rows a test adds, so shown codes and slot
// counts can be compared exactly.
class ShopScrollTest : public store_test::StoreFixture {
 protected:
  // The base fixture goes first, as it provides store_; the catalogue tables are emptied after it.
  void SetUp() override {
    StoreFixture::SetUp();
    store_->m_catalogue.m_materiorShopDataDict.clear();
    store_->m_catalogue.m_currencyShopDataDict.clear();
    store_->m_catalogue.m_currencyCategoryDict.clear();
  }

  // Builds a list in a fixed 960 x 1200 rect, which sets how much of it is in view. The result has
  // its slots but no filled tab yet: a test calls InitStoreSlotList() for that.
  ShopScroll* List(SHOP type) {
    GameObject* go = engine::UiBuilder::CreateRect(nullptr, "List", {960.0f, 1200.0f})->gameObject();
    ShopScroll* list = game::ShopScrollLayout::Build(go, type);
    // Emptied before the init, so no codes gathered for an earlier list carry over.
    store_->m_matItemCodeList.clear();
    store_->m_matCategoryItemCodes.clear();
    list->Init_ShopScroll(type);
    return list;
  }
  // Adds an item together with its shop row, both under the same code. The count is how many the
  // player owns; the type chooses the slot, such as banner.
  game::ItemManager::ItemInfo* Mat(int code, const std::string& name, const std::string& category, const std::string& sub,
                                   const std::string& type = "item", int count = 0) {
    game::ItemManager::ItemInfo* info = Item(code, name, count);
    // Priced above 0 by default, because an item with price 0 falls under the unsale filter.
    info->m_iPriceDollar = 100;
    game::MateriorShopData row;
    row.itemcode = std::to_string(code);
    row.categoryoutput = category;
    row.subcategoryoutput = sub;
    row.type = type;
    row.pricetype = "dollar";
    row.price = {"100"};
    store_->m_catalogue.m_materiorShopDataDict.Add(code, row);
    return info;
  }
  // Lets a test change a row after adding it. The code must have been added with Mat(), as the
  // result of Find is not checked.
  game::MateriorShopData& MatRow(int code) { return *store_->m_catalogue.m_materiorShopDataDict.Find(code); }
  // The currency counterpart of Mat(): its categories are lists, and the tabs have a table of
  // their own that has to be kept in step.
  game::ItemManager::ItemInfo* Currency(int code, const std::string& name, const std::string& category, const std::string& sub,
                                        int count = 0) {
    game::ItemManager::ItemInfo* info = Item(code, name, count);
    game::CurrencyShopData row;
    row.itemcode = std::to_string(code);
    row.categoryoutput = {category};
    row.subcategoryoutput = {sub};
    row.pricetype = "heart";
    row.price = {"10"};
    store_->m_catalogue.m_currencyShopDataDict.Add(code, row);
    auto& subs = store_->m_catalogue.m_currencyCategoryDict[category];
    // Rows that share a subcategory must not add its tab twice.
    if (std::find(subs.begin(), subs.end(), sub) == subs.end()) subs.push_back(sub);
    return info;
  }
  // The codes of the shown slots, in slot order.
  static Codes Shown(const ShopScroll* list) {
    Codes out;
    for (const auto& slot : list->m_slotList) {
      // Hidden slots stay in the pool with whatever they last held, so they are skipped here.
      if (!slot->activeSelf()) continue;
      const game::Item* view = slot->GetComponent<game::Item>();
      // A shown slot without an item view gives -1, so it makes the comparison fail instead of
      // going unnoticed.
      out.push_back(view ? view->ITEM_CODE() : -1);
    }
    return out;
  }
};

// Slots are found by their position in the fill, separately for banner, long and basic slots. A
// pool grows when its slots do not suffice and is reused otherwise.
TEST_F(ShopScrollTest, TheMaterialPoolsGrowOnlyWhereAFillNeedsMore) {
  Mat(9101, "Doll_A", "doll", "paper");
  Mat(9102, "Doll_B", "doll", "thread");
  ShopScroll* list = List(SHOP::material);
  // The starting pools: 2 banners, 10 long slots and 2 basic ones make the 14 in the common list.
  EXPECT_EQ(list->m_bannerSlotList.size(), 2u);
  EXPECT_EQ(list->m_longSlotList.size(), 10u);
  EXPECT_EQ(list->m_basicSlotList.size(), 2u);
  EXPECT_EQ(list->m_slotList.size(), 14u);

  // Three banner rows at positions 0 to 2: the two made slots, then a third.
  for (int code : {9201, 9202, 9203}) Mat(code, "Banner_" + std::to_string(code), "tea_mat", "deal", "banner");
  // Run again because the banner rows were added after the list was built.
  list->InitStoreSlotList(SHOP::material);
  list->ChangeSubCategory("tea_mat", "deal");
  EXPECT_EQ(list->m_bannerSlotList.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list->m_bannerSlotList[static_cast<size_t>(i)]->activeSelf()) << i;
  // Filling the same tab a second time must reuse the three slots and not add a fourth.
  list->ChangeSubCategory("tea_mat", "deal");
  EXPECT_EQ(list->m_bannerSlotList.size(), 3u);

  // A banner at position 5 of a fill takes a new slot while the pool is shorter; the others stay hidden.
  for (int code : {9301, 9302, 9303, 9304, 9305}) Mat(code, "Cup_" + std::to_string(code), "tea_mat", "cup");
  Mat(9306, "Banner_cup", "tea_mat", "cup", "banner");
  list->ChangeSubCategory("tea_mat", "cup");
  // Position 5 lies beyond the three banners there are, so one is added and used at index 3. The
  // assertion is fatal because the next line reads that index.
  ASSERT_EQ(list->m_bannerSlotList.size(), 4u);
  EXPECT_TRUE(list->m_bannerSlotList[3]->activeSelf());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(list->m_bannerSlotList[static_cast<size_t>(i)]->activeSelf()) << i;
  // Basic slots sit at their fill positions 0 to 4, the pool grows to hold them.
  EXPECT_EQ(list->m_basicSlotList.size(), 5u);
  // The codes keep the order of the fill across slot kinds, with the banner last.
  EXPECT_EQ(list->m_currentItemsCodes, (Codes{9301, 9302, 9303, 9304, 9305, 9306}));
}

TEST_F(ShopScrollTest, AllListsTheCategoryButTheFirstMysterySeed) {
  Mat(9401, "TeaTree_Seed", "harvest", "seed");
  // Owned, so it is not a lack of ownership that leaves it out. It is missing from the seed tab as
  // well as from the whole category.
  Mat(9402, "Random1_Seed", "harvest", "seed", "item", 1);
  Mat(9403, "Dirt_T", "harvest", "dirt");
  ShopScroll* list = List(SHOP::material);
  list->InitStoreSlotList(SHOP::material);
  list->ChangeCategory("harvest");
  EXPECT_EQ(list->m_currentItemsCodes, (Codes{9401, 9403}));
  list->ChangeSubCategory("harvest", "seed");
  EXPECT_EQ(list->m_currentItemsCodes, (Codes{9401}));
}

TEST_F(ShopScrollTest, TabsFollowTheTablesAndTheOpenOneIsSelected) {
  Mat(9501, "Water_T", "tea_mat", "water");
  Mat(9502, "Cup_T", "tea_mat", "cup");
  Mat(9503, "Seed_T", "harvest", "seed");
  ShopScroll* list = List(SHOP::material);
  list->InitStoreSlotList(SHOP::material);
  // Categories come in the order in which the rows first name them, and the first one opens by
  // itself. Each subcategory list gets "all" put in front.
  EXPECT_EQ(list->m_categoryList, (std::vector<std::string>{"tea_mat", "harvest"}));
  EXPECT_EQ(list->m_categoryButtonList.size(), 2u);
  EXPECT_EQ(list->m_subCategoryList, (std::vector<std::string>{"all", "water", "cup"}));
  auto* first = list->m_categoryButtonList[0]->GetComponent<game::ButtonCategory>();
  EXPECT_EQ(first->CATEGORY(), "tea_mat");
  EXPECT_TRUE(first->m_select->activeSelf());
  EXPECT_FALSE(list->m_categoryButtonList[1]->GetComponent<game::ButtonCategory>()->m_select->activeSelf());
  // Index 2 is cup, because "all" takes index 0 and water index 1.
  auto* sub = list->m_subCategoryButtonList[2]->GetComponent<game::ButtonSubCategory>();
  EXPECT_EQ(sub->m_category, "tea_mat");
  EXPECT_EQ(sub->m_subCategory, "cup");
  // A new category replaces the subcategory tabs and fills the list at once.
  list->ChangeCategory("harvest");
  EXPECT_EQ(list->m_subCategoryList, (std::vector<std::string>{"all", "seed"}));
  EXPECT_EQ(Shown(list), (Codes{9503}));
  EXPECT_TRUE(list->m_categoryButtonList[1]->GetComponent<game::ButtonCategory>()->m_select->activeSelf());
}

TEST_F(ShopScrollTest, MaterialPrerequisitesHideUntilEitherIsOwnedAndOneResetShowsThemAll) {
  game::ItemManager::ItemInfo* machine = Mat(9601, "Machine_T", "tea_mat", "water");
  Mat(9602, "Ice_T", "tea_mat", "water");
  Mat(9603, "Ice_T2", "tea_mat", "water");
  Mat(9604, "Ice_T3", "tea_mat", "water", "item", 1);
  // The prerequisite is given by item name, not by code.
  for (int code : {9602, 9603, 9604}) MatRow(code).prerequisite = "Machine_T";
  ShopScroll* list = List(SHOP::material);
  list->InitStoreSlotList(SHOP::material);
  // The one already owned is not held for its prerequisite; the display rules still ask for the
  // machine, and what they hide stays hidden until the next fill.
  EXPECT_EQ(Shown(list), (Codes{9601}));
  // Just the two unowned goods are held for later. The owned Ice_T3 is hidden without being held,
  // so it is still missing after the reset below.
  EXPECT_EQ(list->m_hideSlotList.size(), 2u);
  // Set directly, with no purchase to set off the update, so ResetDatas() has to be called by
  // hand.
  machine->m_iItemCount = 1;
  list->ResetDatas();
  EXPECT_EQ(Shown(list), (Codes{9601, 9602, 9603}));
  EXPECT_TRUE(list->m_hideSlotList.empty());
}

TEST_F(ShopScrollTest, CurrencyPrerequisitesAndRulesHoldSlotsForLater) {
  Currency(9701, "item_hint_T", "Item", "c_tea");
  Currency(9702, "item_second_T", "Item", "c_tea", 1);
  store_->m_catalogue.m_currencyShopDataDict.Find(9702)->prerequisite = "item_hint_T";
  Currency(9703, "Starpowder", "Item", "c_tea");
  ShopScroll* list = List(SHOP::currency);
  // The currency list starts with one slot for each of its three rows.
  EXPECT_EQ(list->m_slotList.size(), 3u);
  list->InitStoreSlotList(SHOP::currency);
  // Owning the item itself does not show it while its prerequisite is missing.
  EXPECT_EQ(Shown(list), (Codes{9701}));
  // Both hidden rows are held here: the one with the missing prerequisite and the one the display
  // rules refuse. The material list does not hold the second kind.
  EXPECT_EQ(list->m_hideSlotList.size(), 2u);
  Info("item_hint_T")->m_iItemCount = 1;
  list->ResetDatas();
  EXPECT_EQ(Shown(list), (Codes{9701, 9702}));
  // Starpowder stays held, since the rules refuse it whatever is owned.
  EXPECT_EQ(list->m_hideSlotList.size(), 1u);
}

TEST_F(ShopScrollTest, FiltersShowTheListableRowsThatPassAndLeaveBannersHidden) {
  Mat(9801, "Owned_T", "tea_mat", "tea", "item", 3);
  Mat(9802, "NotOwned_T", "tea_mat", "tea");
  game::ItemManager::ItemInfo* gift = Mat(9803, "Gift_T", "tea_mat", "tea");
  // This price is all that sets the item apart from the other unowned ones, so it is what the
  // unsale filter picks. The shop row still says 100.
  gift->m_iPriceDollar = 0;
  Mat(9804, "Needs_T", "tea_mat", "tea");
  // Its prerequisite is owned, so the row can be listed and takes part in the filters.
  MatRow(9804).prerequisite = "Owned_T";
  Mat(9805, "Banner_T", "tea_mat", "tea", "banner");
  Mat(9806, "DiedTeatree", "tea_mat", "tea");
  ShopScroll* list = List(SHOP::material);
  list->InitStoreSlotList(SHOP::material);
  const Codes all = Shown(list);
  EXPECT_EQ(all.size(), 5u);  // the dead tree is listed only while owned
  struct Case {
    FILTER filter;
    Codes shown;
  } cases[] = {
      {FILTER::SOMETHING_HAVE, {9801}},
      {FILTER::SOMETHING_HAVENT, {9802, 9803, 9804}},
      {FILTER::SOMETHING_UNSALE, {9803}},
      {FILTER::EVERYTHING, {9801, 9802, 9803, 9804}},
  };
  for (const Case& c : cases) {
    // The filters run one after another on the same list, and each starts from the listable rows:
    // after one item for HAVE, three appear for HAVENT.
    list->VisibleByFilter(c.filter);
    Codes shown = Shown(list);
    // Sorted because the test is about which rows pass, not about the slots they land in.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.shown) << static_cast<int>(c.filter);
  }
  // An unknown filter value behaves like EVERYTHING: four rows, with the banner hidden.
  list->VisibleByFilter(static_cast<FILTER>(7));
  EXPECT_EQ(Shown(list).size(), 4u);
}

TEST_F(ShopScrollTest, LookupsOfShownSlots) {
  Currency(9901, "item_a_T", "Item", "c_tea");
  Currency(9902, "item_b_T", "Item", "c_tea");
  Currency(9903, "item_c_T", "Item", "c_tea");
  Currency(9904, "item_d_T", "Item", "c_doll");
  ShopScroll* list = List(SHOP::currency);
  // Before the first fill no slot is shown, and the lookup answers -1.
  EXPECT_EQ(list->Get_FirstSlotCode(), -1);
  list->InitStoreSlotList(SHOP::currency);
  EXPECT_EQ(list->Get_FirstSlotCode(), 9901);
  EXPECT_TRUE(list->IsSlotActive(9902));
  // This item belongs to the c_doll tab, which is not open, so it has no shown slot and its
  // position comes back as zero.
  EXPECT_FALSE(list->IsSlotActive(9904));
  EXPECT_EQ(list->Get_Pos(9904).x, 0.0f);
  EXPECT_EQ(list->Get_Pos(9904).y, 0.0f);

  // Three slots fit the view: scrolling to the third leaves the list at its top, never past its end.
  auto* root = engine::UiBuilder::RectOf(list->m_slotRoot.get());
  list->ChangeScrollValue_ItemName_currency("item_c_T");
  EXPECT_FLOAT_EQ(root->anchoredPosition().y, 0.0f);
  // Moved off zero first, so that a list left alone can be told from one sent back to the top.
  root->setAnchoredPosition({0.0f, 10.0f});
  list->ChangeScrollValue_ItemName_currency("item_d_T");
  EXPECT_FLOAT_EQ(root->anchoredPosition().y, 10.0f);
}

TEST_F(ShopScrollTest, ScrollingToAnItemBringsItsRowToTheTopOfTheView) {
  // Enough rows to be taller than the view; otherwise the list could not scroll at all.
  const int count = 14;
  for (int i = 0; i < count; ++i) Currency(9801 + i, "item_s" + std::to_string(i) + "_T", "Item", "c_tea");
  ShopScroll* list = List(SHOP::currency);
  list->InitStoreSlotList(SHOP::currency);
  auto* root = engine::UiBuilder::RectOf(list->m_slotRoot.get());
  auto* view = engine::UiBuilder::RectOf(root->parent()->gameObject());
  // Rows follow each other without a gap, so the third one starts at exactly two slot heights.
  const float height = engine::UiBuilder::RectOf(list->m_slotList.front().get())->size().y;
  list->ChangeScrollValue_ItemName_currency("item_s2_T");
  EXPECT_FLOAT_EQ(root->anchoredPosition().y, 2.0f * height);
  // The last one: the list stops at its end, the slot inside the view.
  list->ChangeScrollValue_ItemName_currency("item_s13_T");
  // The last row starts at 13 heights, which is past the end, so the offset stops at content
  // height minus view height.
  EXPECT_FLOAT_EQ(root->anchoredPosition().y, root->size().y - view->size().y);
}

TEST_F(ShopScrollTest, HidingTheListEndsTheShopsNewFlag) {
  Currency(9951, "item_new_T", "Item", "c_tea");
  ShopScroll* list = List(SHOP::currency);
  list->InitStoreSlotList(SHOP::currency);
  game::UIManager* ui = game::UIManager::instance();
  // Raised after the fill, so that hiding the list is what has to clear it. Entry 0 is the one
  // that goes with the currency list.
  ui->m_isNewIconActive_Shop[0] = true;
  list->gameObject()->SetActive(false);
  EXPECT_FALSE(ui->m_isNewIconActive_Shop[0]);
}

}  // namespace
