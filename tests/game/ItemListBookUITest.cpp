#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/ItemListBookUI.h"
#include "tests/game/HallCustomerFixture.h"

namespace {

using game::ItemListBookUI;

constexpr int kGreenTea = 3101;     // first row, iced ("HotnIce" "0")
constexpr int kGreenTeaHot = 3102;  // second row, hot
constexpr int kSnowTea = 3121;      // season tea "SP_2501", after the default season "SP_2104"
constexpr int kWater = 1001;        // a recipe row with "Book" 0

// The tea list on the built recipe table and catalogue, on a hidden page (no cells are built).
class ItemListBookUITest : public hall_test::HallCustomerFixture {
 protected:
  void SetUp() override {
    HallCustomerFixture::SetUp();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::PopupManager::Layout(canvas);
    engine::GameObject* page = engine::GameObject::Create("Page0", canvas);
    page->SetActive(false);
    list_ = ItemListBookUI::Layout(page, nullptr);
  }

  bool Listed(int code) const {
    const std::vector<int>& codes = list_->m_itemCodeList;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }

  ItemListBookUI* list_ = nullptr;
};

TEST_F(ItemListBookUITest, EveryReleasedTeaInRecipeOrder) {
  list_->Set_Items("");
  ASSERT_FALSE(list_->m_itemCodeList.empty());
  EXPECT_EQ(list_->m_itemCodeList[0], kGreenTea);
  EXPECT_EQ(list_->m_itemCodeList[1], kGreenTeaHot);
  EXPECT_FALSE(Listed(kWater));
  EXPECT_FALSE(Listed(kSnowTea));
  // Each book code once.
  std::vector<int> sorted = list_->m_itemCodeList;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_FALSE(list_->m_itemDataDict.at(kGreenTea));
}

TEST_F(ItemListBookUITest, FiltersSplitHotAndIcedAndLeaveSeasonEmpty) {
  list_->Set_Items("Hot");
  EXPECT_TRUE(Listed(kGreenTeaHot));
  EXPECT_FALSE(Listed(kGreenTea));
  list_->Set_Items("Ice");
  EXPECT_TRUE(Listed(kGreenTea));
  EXPECT_FALSE(Listed(kGreenTeaHot));
  list_->Set_Items("Season");
  EXPECT_TRUE(list_->m_itemCodeList.empty());
  // Nothing to show and no cell: no crash, and the favourites list follows.
  list_->CheckAndDisplay_ItemPopup();
  EXPECT_EQ(list_->GetCellCount(), 0);
}

TEST_F(ItemListBookUITest, OnlyFoundTeasCanBeFavourites) {
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_FavoriteBookInfo(game::SaveManager::m_strBookTea_Favorite, kGreenTea);
  save->Save_FavoriteBookInfo(game::SaveManager::m_strBookTea_Favorite, kGreenTeaHot);
  save->Save_BookInfo(game::SaveManager::m_strBookTea, kGreenTea);
  list_->Set_Items("");
  EXPECT_TRUE(list_->m_itemDataDict.at(kGreenTea));
  EXPECT_EQ(list_->m_favoriteItemList, std::vector<int>{kGreenTea});
  list_->m_isFavoriteMode = true;
  EXPECT_EQ(list_->GetCellCount(), 1);
}

}  // namespace
