#include <string>
#include <vector>

#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "tests/game/KitchenFixture.h"

namespace {

class KitchenRecipeTest : public KitchenFixture {
 protected:
  game::Kitchen_Manufactory* Cup() { return screen_->m_kitchen_Manufactory; }
  // Owns every material and fills the cup with them in order; false when a step was refused.
  bool Fill(const std::string& cup, const std::vector<std::string>& materials) {
    auto* items = game::ItemManager::instance();
    items->Add_Item(Info(cup), 1);
    if (!Cup()->Add_Manufactory_Item(Info(cup))) return false;
    for (const std::string& m : materials) {
      items->Add_Item(Info(m), 1);
      if (!Cup()->Add_Manufactory_Item(Info(m))) return false;
    }
    return true;
  }
  std::string Brew() {
    std::optional<int> tea = Cup()->Find_Beverage();
    return tea ? Info(*tea) ? Info(*tea)->m_strVariableName : std::to_string(*tea) : "none";
  }
  bool Orderable(const std::string& tea) {
    const std::vector<int>& list = kitchen_->Get_OrderMenu();
    return std::find(list.begin(), list.end(), Code(tea)) != list.end();
  }
};

struct BrewCase {
  const char* what;
  const char* cup;
  std::vector<std::string> materials;
  const char* tea;
};

TEST_F(KitchenRecipeTest, TheLayersNameTheTea) {
  const BrewCase cases[] = {
      {"hot tea", "Cup_Basic", {"Water_Hot", "GreenTea_Leaf"}, "Greentea_1"},
      {"the iced variant", "Cup_Middle_1", {"Water_1", "GreenTea_Leaf", "Ice"}, "Greentea_2"},
      {"hot and iced are apart", "Cup_Basic", {"Water_1", "GreenTea_Leaf"}, "NothingTea2"},
      {"a category", "Cup_Basic", {"Water_Hot", "Peppermint"}, "MintTea_1"},
      {"categories in any order", "Cup_Middle_1", {"Sugar", "Water_Hot", "Lavender"}, "FlowerTea_1"},
      {"must-order in order", "Cup_Middle_1", {"Cacao", "Milk", "Whippedcream"}, "Cocoa_1"},
      {"must-order out of order", "Cup_Middle_1", {"Milk", "Cacao", "Whippedcream"}, "NothingTea1"},
      {"four layers of nothing", "Cup_Large_1", {"Water_1", "Sugar", "Honey", "Lemon"}, "NothingTea3"},
      {"a heart tea", "Cup_Basic", {"HeartTea", "Water_1"}, "HeartTea_1"},
  };
  for (const BrewCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Fill(c.cup, c.materials));
    EXPECT_EQ(Brew(), c.tea);
    Cup()->Reset_Manufactory();
  }
}

TEST_F(KitchenRecipeTest, AnEmptyCupMakesNothingAndARefusedMaterialIsNotAdded) {
  EXPECT_EQ(Brew(), "none");
  // Without a cup the material's own name is shown and nothing is poured.
  game::ItemManager::instance()->Add_Item(Info("Sugar"), 1);
  EXPECT_FALSE(Cup()->Add_Manufactory_Item(Info("Sugar")));
  EXPECT_EQ(Toasts().back(), Info("Sugar")->m_strKorName);
  // The same material twice is refused silently; a full cup of three says so.
  ASSERT_TRUE(Fill("Cup_Middle_1", {"Water_1", "Sugar"}));
  EXPECT_FALSE(Cup()->Add_Manufactory_Item(Info("Sugar")));
  ASSERT_TRUE(Fill("Cup_Middle_1", {"Honey"}));
  game::ItemManager::instance()->Add_Item(Info("Lemon"), 1);
  EXPECT_FALSE(Cup()->Add_Manufactory_Item(Info("Lemon")));
  EXPECT_EQ(Toasts().back(), "system_0345");
}

TEST_F(KitchenRecipeTest, TheOrderableTeasFollowTheDisplays) {
  // Nothing shown: every order is water.
  EXPECT_EQ(kitchen_->Get_OrderMenu(), std::vector<int>{Code("Water_1")});
  Place("Water_Hot");
  Place("GreenTea_Leaf");
  kitchen_->Initialize_Recipe();
  EXPECT_TRUE(Orderable("Greentea_1"));
  EXPECT_FALSE(Orderable("Greentea_2"));  // needs cold water and ice
  EXPECT_FALSE(Orderable("MintTea_1"));
  // A category is filled by any shown material of that sub-info.
  Place("Peppermint");
  kitchen_->Initialize_Recipe();
  EXPECT_TRUE(Orderable("MintTea_1"));
  // Owned ice counts as shown without a display slot.
  Place("Water_1");
  game::ItemManager::instance()->Add_Item(Info("Ice"), 1);
  kitchen_->Initialize_Recipe();
  EXPECT_TRUE(Orderable("Greentea_2"));
  // Rebuilding again gives the same list.
  const std::vector<int> once = kitchen_->Get_OrderMenu();
  kitchen_->Initialize_Recipe();
  EXPECT_EQ(kitchen_->Get_OrderMenu(), once);
  // Taking the leaves off takes their teas away.
  ASSERT_TRUE(display_->Setting_Display_Menu(Code("GreenTea_Leaf"), false, false));
  kitchen_->Initialize_Recipe();
  EXPECT_FALSE(Orderable("Greentea_1"));
  EXPECT_EQ(kitchen_->Get_Recipe_BookCode(Code("Greentea_1")), 3101);
  EXPECT_EQ(kitchen_->Get_Recipe_BookCode(Code("NothingTea1")), Code("NothingTea1"));
  EXPECT_EQ(kitchen_->Get_Recipe_BookCode(Code("Milk")), -1);
}

}  // namespace
