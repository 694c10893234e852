#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TimeManager.h"

#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "game/kitchen/Kitchen_ManufactorySlot.h"
#include "tests/game/KitchenFixture.h"

namespace {

class KitchenCupTest : public KitchenFixture {
 protected:
  void SetUp() override {
    KitchenFixture::SetUp();
    game::ItemManager::instance()->Dollar(100000);
  }
  game::Kitchen_Manufactory* Cup() { return screen_->m_kitchen_Manufactory; }
  // The shown display's slot holding the item.
  game::Item_DisplaySlot* SlotOf(const std::string& name) {
    for (auto& s : display_->m_displayItems)
      if (s && s->ITEM_CODE() == Code(name)) return s;
    return nullptr;
  }
  void Tap(const std::string& name) {
    game::Item_DisplaySlot* slot = SlotOf(name);
    ASSERT_NE(slot, nullptr) << name;
    slot->Tap();
  }
  std::string Brew() {
    std::optional<int> tea = Cup()->Find_Beverage();
    return tea ? Info(*tea)->m_strVariableName : "none";
  }
};

TEST_F(KitchenCupTest, ATapPaysThePricePerUseOnlyWhenThePlayerCanAfford) {
  Place("Cup_Basic");
  Place("Water_Hot");
  Place("Forsythias_permanent");
  auto* items = game::ItemManager::instance();
  Tap("Cup_Basic");
  const int before = items->Dollar();
  Tap("Water_Hot");
  EXPECT_EQ(items->Dollar(), before - Info("Water_Hot")->m_iUsePrice);
  EXPECT_TRUE(SlotOf("Water_Hot")->USED());
  // A second tap on a used slot costs nothing.
  Tap("Water_Hot");
  EXPECT_EQ(items->Dollar(), before - Info("Water_Hot")->m_iUsePrice);
  EXPECT_EQ(Toasts().back(), "toast_0101");
  // A counted material loses one unit per tap.
  Tap("Forsythias_permanent");
  EXPECT_EQ(Info("Forsythias_permanent")->m_iItemCount, 0);
  // Too little money: the material stays out of the cup.
  Cup()->Reset_Manufactory();
  Tap("Cup_Basic");
  items->Dollar(Info("Water_Hot")->m_iUsePrice - 1);
  Tap("Water_Hot");
  EXPECT_EQ(Toasts().back(), "toast_0001");
  EXPECT_FALSE(Cup()->Manufactory_Contain(Code("Water_Hot")));
  EXPECT_EQ(items->Dollar(), Info("Water_Hot")->m_iUsePrice - 1);
}

// The pour runs on game time: paused, the layer stays where it was; resumed, it fills up.
TEST_F(KitchenCupTest, ThePourStandsStillWhileGameTimeIsPaused) {
  Place("Cup_Basic");
  Place("Water_Hot");
  Tap("Cup_Basic");
  Tap("Water_Hot");
  game::Kitchen_ManufactorySlot* layer = nullptr;
  for (auto& slot : Cup()->m_slots) {
    if (slot && slot->m_iItemCode == Code("Water_Hot")) layer = slot.get();
  }
  ASSERT_NE(layer, nullptr);
  auto height = [&] { return static_cast<engine::RectTransform*>(layer->m_imgMaterial->transform())->sizeDelta().y; };
  game::TimeManager::instance()->Pause();
  const float tick = layer->m_fFillUpTick;
  const float before = height();
  for (int i = 0; i < 60; ++i) engine_->Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(layer->m_fFillUpTick, tick);
  EXPECT_FLOAT_EQ(height(), before);
  EXPECT_LT(before, layer->m_fMatHeight);
  game::TimeManager::instance()->Resume();
  for (int i = 0; i < 60; ++i) engine_->Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(height(), layer->m_fMatHeight);
}

TEST_F(KitchenCupTest, TheLayersKeepTheirOrderAcrossARestart) {
  // A must-order tea: cacao, milk, whipped cream, the last two from the refrigerator.
  game::ItemManager::instance()->Add_Item(Info("machine_refridgerator"), 1);
  display_->Set_ShelfCount();
  Place("Cup_Middle_1");
  Place("Cacao");
  Place("Milk");
  Place("Whippedcream");
  display_->Initiate_Display(0);
  Tap("Cup_Middle_1");
  Tap("Cacao");
  display_->Initiate_Display(5);
  Tap("Milk");
  Tap("Whippedcream");
  const std::array<int, 5> before = Cup()->LayerCodes();
  EXPECT_EQ(before[2], Code("Cacao"));
  EXPECT_EQ(before[0], Code("Whippedcream"));

  Restart();
  EXPECT_EQ(Cup()->CUPCODE(), Code("Cup_Middle_1"));
  EXPECT_EQ(Cup()->LayerCodes(), before);
  EXPECT_EQ(Brew(), "Cocoa_1");
}

TEST_F(KitchenCupTest, AChangeOfCupSizeKeepsTheLayersInOrderAndTogether) {
  auto* items = game::ItemManager::instance();
  for (const char* n : {"Cup_Basic", "Cup_Large_1", "Cup_Middle_1", "Water_Hot", "GreenTea_Leaf", "Sugar"}) items->Add_Item(Info(n), 1);
  ASSERT_TRUE(Cup()->Add_Manufactory_Item(Info("Cup_Basic")));
  ASSERT_TRUE(Cup()->Add_Manufactory_Item(Info("Water_Hot")));
  ASSERT_TRUE(Cup()->Add_Manufactory_Item(Info("GreenTea_Leaf")));
  // Two layers in a cup of four: still two filled layers, the first material lowest.
  ASSERT_TRUE(Cup()->Add_Manufactory_Item(Info("Cup_Large_1")));
  EXPECT_EQ(Cup()->Get_UseSlot_Count(), 2);
  EXPECT_EQ(Cup()->LayerCodes()[3], Code("Water_Hot"));
  EXPECT_EQ(Cup()->LayerCodes()[2], Code("GreenTea_Leaf"));
  // The next material goes on top of them.
  ASSERT_TRUE(Cup()->Add_Manufactory_Item(Info("Sugar")));
  EXPECT_EQ(Cup()->LayerCodes()[1], Code("Sugar"));
  // Back to a cup of two: the first two materials stay, the last one leaves.
  ASSERT_TRUE(Cup()->Add_Manufactory_Item(Info("Cup_Basic")));
  EXPECT_EQ(Cup()->Get_UseSlot_Count(), 2);
  EXPECT_FALSE(Cup()->Manufactory_Contain(Code("Sugar")));
  EXPECT_EQ(Brew(), "Greentea_1");
}

TEST_F(KitchenCupTest, CookingPutsTheTeaOnTheTrayAndClearsTheSavedCup) {
  Place("Cup_Basic");
  Place("Water_Hot");
  Place("GreenTea_Leaf");
  Tap("Cup_Basic");
  Tap("Water_Hot");
  Tap("GreenTea_Leaf");
  screen_->OnButtonCooking();
  EXPECT_EQ(game::SaveManager::instance()->Get_InventoryInfo(0).value_or(std::vector<int>{})[1], Code("Greentea_1"));
  EXPECT_EQ(game::SaveManager::instance()->Get_KichenManufactoryInfo(), std::vector<int>(6, 0));
  EXPECT_FALSE(Cup()->CUPCODE().has_value());
  EXPECT_FALSE(SlotOf("Water_Hot")->USED());
}

TEST_F(KitchenCupTest, ASwapAcrossDisplaysKeepsRefrigeratorMaterialsOffTheShelves) {
  game::ItemManager::instance()->Add_Item(Info("machine_refridgerator"), 1);
  display_->Set_ShelfCount();
  Place("Sugar");  // shelf 0, slot 0
  Place("Milk");   // refrigerator 5, slot 0
  auto codes = [](int d) { return game::SaveManager::instance()->Get_KichenDisplayInfo(d); };
  const auto shelf = codes(0);
  const auto fridge = codes(5);
  // Either direction would put the milk on the shelf.
  display_->Change_Display_Menu({5, 0}, {0, 0});
  EXPECT_EQ(Toasts().back(), "toast_0196");
  display_->Change_Display_Menu({0, 0}, {5, 0});
  EXPECT_EQ(Toasts().back(), "toast_0196");
  EXPECT_EQ(codes(0), shelf);
  EXPECT_EQ(codes(5), fridge);
  // A shelf material may go into the refrigerator, onto an empty slot.
  display_->Change_Display_Menu({0, 0}, {5, 1});
  EXPECT_EQ(codes(5)[1], Code("Sugar"));
  EXPECT_EQ(codes(0)[0], 0);
}

}  // namespace
