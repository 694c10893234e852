// The bag: which items it may list at all, and what each tab lists (held, bought, the heart tea and the
// cups), with the info panel closing over an empty tab.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/mainscreen/InventoryScroll.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::InventoryScroll;
using Names = std::vector<std::string>;

class InventoryScrollTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    store_->m_catalogue.m_materiorShopDataDict.clear();
  }
  // A catalogue item with a material-shop row.
  game::ItemManager::ItemInfo* Stock(int code, const std::string& name, const std::string& category, const std::string& sub,
                                     int count = 0, bool bought = false, const std::string& priceType = "dollar",
                                     const std::string& note = "", int max = 0) {
    game::ItemManager::ItemInfo* info = Item(code, name, count, max);
    info->m_strCategory = category;
    info->m_strSubCategory = sub;
    info->m_isBuying = bought;
    game::MateriorShopData row;
    row.itemcode = std::to_string(code);
    row.categoryoutput = category;
    row.subcategoryoutput = sub;
    row.pricetype = priceType;
    row.note = note;
    store_->m_catalogue.m_materiorShopDataDict.Add(code, row);
    return info;
  }
  // A bag that is not shown, so that building its list draws nothing.
  InventoryScroll* Bag() {
    engine::GameObject* go = engine::GameObject::Create("Bag");
    go->SetActive(false);
    return go->AddComponent<InventoryScroll>();
  }
  Names Listed(InventoryScroll* bag) {
    Names names;
    for (int code : bag->Codes()) names.push_back(items_->Get_ItemInfo(code)->m_strVariableName);
    return names;
  }
};

TEST_F(InventoryScrollTest, CanDisplayLeavesOutExpansionsMachinesSetsKitsAndUnreleasedGoods) {
  // The clock reads 5 January 2025 (the current-time text falls back to the device clock).
  for (const char* name : {"item_addtea1", "pack_adddoll3", "tea_set", "kit_starter", "machine_ice", "item_dry", "machine_roast"})
    Stock(95000 + static_cast<int>(std::string(name).size()) * 10 + name[1], name, "tea_mat", "item", 5);
  Item(95100, "Loose_Item", 0);
  Stock(95101, "Plain_Mat", "tea_mat", "tea", 0);
  Stock(95102, "Animal_Soon", "doll", "cotton", 0, true, "dependence_animal", "250201");
  Stock(95103, "Animal_Held", "doll", "cotton", 2, true, "dependence_animal", "250201");
  Stock(95104, "Animal_Out", "doll", "cotton", 0, false, "dependence_animal", "250105");
  Stock(95105, "Cotton_SpecialTea", "doll", "cotton", 3, true, "dependence_animal", "250201");
  Stock(95106, "Animal_NoDate", "doll", "cotton", 0, true, "dependence_animal", "soon");
  struct Case {
    const char* name;
    bool listed;
  } cases[] = {
      {"item_addtea1", false}, {"pack_adddoll3", false}, {"tea_set", false}, {"kit_starter", false},
      {"machine_ice", false},  {"item_dry", false},      {"machine_roast", false},
      {"Nobody_Has_This", false},  // not in the catalogue
      {"Loose_Item", true},        // no material row
      {"Plain_Mat", true},         // an ordinary price, held or not
      {"Animal_Soon", false},      // before its release, not held
      {"Animal_Held", true},       // before its release, but held
      {"Animal_Out", true},        // released today
      {"Cotton_SpecialTea", false},
      {"Animal_NoDate", false},    // a note that is no date never releases it
  };
  for (const Case& c : cases) EXPECT_EQ(InventoryScroll::Can_Display(c.name), c.listed) << c.name;
}

TEST_F(InventoryScrollTest, TabsListHeldItemsAndTheTeaShelfListsWhatWasBought) {
  Stock(95201, "HeartTea", "tea_mat", "tea", 0);
  Stock(95202, "Bought_Leaf", "tea_mat", "tea", 0, true);
  Stock(95203, "Never_Bought", "tea_mat", "tea", 0, false);
  Stock(95204, "Bought_Cup", "tea_mat", "cup", 0, true);
  Stock(95205, "Held_Cup", "tea_mat", "cup", 2, true);
  Stock(95206, "item_todaymenu", "tea_mat", "item", 0, true);
  Stock(95207, "Held_Seed", "harvest", "seed", 3);
  Stock(95208, "Bought_Seed", "harvest", "seed", 0, true);
  Stock(95209, "Unique_Machine", "tea_mat", "item", 0, true, "dollar", "", -1);
  // Leaves no shop sells (picked, dried, roasted) are listed while held, under the tab of their kind;
  // a tool held once is not. The catalogue's own water has no shop row in this fixture: none is held.
  items_->Get_ItemInfo("Water_1")->m_iItemCount = 0;
  for (auto [code, name, count, max] : {std::tuple{95210, "Picked_Leaf", 4, 0}, std::tuple{95211, "Spent_Leaf", 0, 0},
                                        std::tuple{95212, "Held_Tool", 1, 1}}) {
    game::ItemManager::ItemInfo* info = Item(code, name, count, max);
    info->m_strCategory = "tea_mat";
    info->m_strSubCategory = "tea";
  }
  struct Case {
    const char* category;
    const char* sub;
    Names listed;
  } cases[] = {
      // The whole tea shelf: the heart tea always, what was bought, but cups, the day's menu and
      // one-of-a-kind items only while held.
      {"tea_mat", "all", {"HeartTea", "Bought_Leaf", "Held_Cup", "Picked_Leaf"}},
      // A tab of the tea shelf lists what was bought, cups included.
      {"tea_mat", "cup", {"Bought_Cup", "Held_Cup"}},
      {"tea_mat", "tea", {"HeartTea", "Bought_Leaf", "Picked_Leaf"}},
      {"tea_mat", "item", {"Unique_Machine"}},
      // Elsewhere only what is held.
      {"harvest", "all", {"Held_Seed"}},
      {"harvest", "seed", {"Held_Seed"}},
  };
  InventoryScroll* bag = Bag();
  for (const Case& c : cases) {
    bag->ChangeSubCategory(c.category, c.sub);
    EXPECT_EQ(Listed(bag), c.listed) << c.category << "/" << c.sub;
    EXPECT_EQ(bag->IsPanelOpen(), !c.listed.empty()) << c.category << "/" << c.sub;
    EXPECT_EQ(bag->Get_FirstSlotCode(), c.listed.empty() ? -1 : items_->Get_ItemInfo(c.listed.front())->m_iItemCode);
  }
}

TEST_F(InventoryScrollTest, AnEmptyTabClosesThePanelAndTheUnsaleFilterKeepsFreeItems) {
  Stock(95301, "Free_Pot", "harvest", "pot", 1);
  game::ItemManager::ItemInfo* priced = Stock(95302, "Priced_Pot", "harvest", "pot", 1);
  priced->m_iPriceDollar = 500;
  InventoryScroll* bag = Bag();
  bag->ChangeSubCategory("harvest", "dirt");
  EXPECT_TRUE(bag->Codes().empty());
  EXPECT_FALSE(bag->IsPanelOpen());
  EXPECT_EQ(bag->Get_FirstSlotCode(), -1);
  bag->ChangeSubCategory("harvest", "pot");
  EXPECT_EQ(Listed(bag), (Names{"Free_Pot", "Priced_Pot"}));
  bag->VisibleByFilter(InventoryScroll::FILTER::SOMETHING_UNSALE);
  EXPECT_EQ(Listed(bag), Names{"Free_Pot"});
  bag->VisibleByFilter(InventoryScroll::FILTER::SOMETHING_HAVE);  // no behaviour
  EXPECT_EQ(Listed(bag), Names{"Free_Pot"});
  bag->VisibleByFilter(InventoryScroll::FILTER::EVERYTHING);
  EXPECT_EQ(Listed(bag), (Names{"Free_Pot", "Priced_Pot"}));
}

}  // namespace
