// The shipped prices keep a new player from getting stuck: with no gold left, the starting cup and water
// still make a glass of water, and one glass pays for the materials of the first real tea.
#include <gtest/gtest.h>

#include "game/hall/ServePrice.h"
#include "tests/game/KitchenFixture.h"

namespace {

class StarterPricesTest : public KitchenFixture {};

TEST_F(StarterPricesTest, TheStartingCupAndWaterCostNothingToUse) {
  for (const char* name : {"Cup_Basic", "Water_1"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(Info(name), nullptr);
    EXPECT_EQ(Info(name)->m_iUsePrice, 0);
  }
}

TEST_F(StarterPricesTest, AGlassOfWaterIsOrderableFromTheStartAndBuysTheFirstTea) {
  const game::Area_Kitchen::KitchenRecipeData* water = kitchen_->Get_RecipeDict(Code("Water_1"));
  ASSERT_NE(water, nullptr);
  for (int code : water->m_iCodeList) EXPECT_TRUE(code == 0 || code == Code("Water_1")) << code;
  auto paid = [&](const char* tea, game::Hall_Customer::Feel feel) {
    return game::ServePrice::Of({.teaPrice = Info(tea)->m_iPriceDollar,
                                 .orderedTeaPrice = Info(tea)->m_iPriceDollar,
                                 .cupUsePrice = Info("Cup_Basic")->m_iUsePrice,
                                 .feel = feel,
                                 .isOrder = true});
  };
  // One glass for a smiling customer buys the leaves and the hot water of a green tea.
  const int greenTeaMaterials = Info("Water_Hot")->m_iPriceDollar + Info("GreenTea_Leaf")->m_iPriceDollar;
  EXPECT_GE(paid("Water_1", game::Hall_Customer::Feel::SMILE), greenTeaMaterials);
  // Even an angry customer pays far more for the green tea than its pours cost.
  const int greenTeaPours = Info("Water_Hot")->m_iUsePrice + Info("GreenTea_Leaf")->m_iUsePrice;
  EXPECT_GT(paid("Greentea_1", game::Hall_Customer::Feel::ANGRY), 10 * greenTeaPours);
}

}  // namespace
