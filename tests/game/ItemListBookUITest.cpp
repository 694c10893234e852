#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/ItemListBookUI.h"
#include "tests/game/HallCustomerFixture.h"

namespace {

using game::ItemListBookUI;

constexpr int kGreenTea = 3101;      // first row, hot ("HotnIce" "1")
constexpr int kGreenTeaIced = 3102;  // second row, iced
constexpr int kSnowTea = 3121;      // season tea "SP_2501", after the default season "SP_2104"
constexpr int kWater = 1001;        // a recipe row with "Book" 0

// The tea list on the built recipe table and catalogue, on a hidden page (no cells are built).
class ItemListBookUITest : public hall_test::HallCustomerFixture {
 protected:
  void SetUp() override {
    HallCustomerFixture::SetUp();
    MakeList();
  }

  void MakeList() {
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
  EXPECT_EQ(list_->m_itemCodeList[1], kGreenTeaIced);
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
  EXPECT_TRUE(Listed(kGreenTea));
  EXPECT_FALSE(Listed(kGreenTeaIced));
  list_->Set_Items("Ice");
  EXPECT_TRUE(Listed(kGreenTeaIced));
  EXPECT_FALSE(Listed(kGreenTea));
  list_->Set_Items("Season");
  EXPECT_TRUE(list_->m_itemCodeList.empty());
  // Nothing to show and no cell: no crash, and the favourites list follows.
  list_->CheckAndDisplay_ItemPopup();
  EXPECT_EQ(list_->GetCellCount(), 0);
}

TEST_F(ItemListBookUITest, OnlyFoundTeasCanBeFavourites) {
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_FavoriteBookInfo(game::SaveManager::m_strBookTea_Favorite, kGreenTea);
  save->Save_FavoriteBookInfo(game::SaveManager::m_strBookTea_Favorite, kGreenTeaIced);
  save->Save_BookInfo(game::SaveManager::m_strBookTea, kGreenTea);
  list_->Set_Items("");
  EXPECT_TRUE(list_->m_itemDataDict.at(kGreenTea));
  EXPECT_EQ(list_->m_favoriteItemList, std::vector<int>{kGreenTea});
  list_->m_isFavoriteMode = true;
  EXPECT_EQ(list_->GetCellCount(), 1);
}

// The hot and iced filters against what the teas are: a tea named iced in either language, or one
// whose recipe puts ice in the cup, is iced; one poured with hot water is hot; every listed tea outside
// the seasons is under exactly one of the two.
TEST_F(ItemListBookUITest, HotAndIcedFiltersMatchTheTeasNamesAndRecipes) {
  using Language = game::LanguageManager::Language;
  // Read before the restarts below, which make a new catalogue.
  game::ItemManager* items = game::ItemManager::instance();
  const int ice = items->Get_ItemInfo(std::string("Ice"))->m_iItemCode;
  const int flowerIce = items->Get_ItemInfo(std::string("FlowerIce"))->m_iItemCode;
  const int hotWater = items->Get_ItemInfo(std::string("Water_Hot"))->m_iItemCode;
  // What each recipe puts in the cup.
  std::map<int, std::set<int>> materials;
  game::JsonNode recipes = game::JsonManager::instance()->Get_JsonData("JsonRecipeData.json", true);
  ASSERT_GT(recipes.Count(), 0);
  for (int i = 0; i < recipes.Count(); ++i) {
    game::JsonNode row = recipes[i];
    for (int m = 1; m <= 5; ++m) materials[row["ItemCode"].AsInt()].insert(row["Material" + std::to_string(m)].AsInt());
  }

  for (Language language : {Language::kor, Language::jp}) {
    SCOPED_TRACE(language == Language::kor ? "kor" : "jp");
    Boot(language);
    MakeList();
    list_->Set_Items("Hot");
    const std::vector<int> hot = list_->m_itemCodeList;
    list_->Set_Items("Ice");
    const std::vector<int> iced = list_->m_itemCodeList;
    list_->Set_Items("");
    const std::vector<int> all = list_->m_itemCodeList;
    ASSERT_FALSE(hot.empty());
    ASSERT_FALSE(iced.empty());
    auto in = [](const std::vector<int>& list, int code) { return std::find(list.begin(), list.end(), code) != list.end(); };
    for (int code : all) {
      game::ItemManager::ItemInfo* tea = game::ItemManager::instance()->Get_ItemInfo(code);
      ASSERT_NE(tea, nullptr) << code;
      SCOPED_TRACE(tea->m_strVariableName + " " + tea->m_strKorName);
      if (tea->m_strNote.find("SP_") != std::string::npos) {
        EXPECT_FALSE(in(hot, code) || in(iced, code));
        continue;
      }
      EXPECT_NE(in(hot, code), in(iced, code));
      const std::string& name = tea->m_strKorName;
      const bool namedIced = name.find("아이스") != std::string::npos || name.find("アイス") != std::string::npos;
      const std::set<int>& cup = materials[code];
      const bool iceInCup = cup.count(ice) != 0 || cup.count(flowerIce) != 0;
      if (namedIced || iceInCup) {
        EXPECT_TRUE(in(iced, code));
      }
      if (cup.count(hotWater) != 0) {
        EXPECT_TRUE(in(hot, code));
      }
    }
    // Named teas of both kinds, so a table marked the wrong way round cannot pass.
    for (const char* name : {"Greentea_1", "BlackTea_1", "Coffee_1", "YuzuTea_1", "CaramelLatte_1"}) {
      EXPECT_TRUE(in(hot, game::ItemManager::instance()->Get_ItemInfo(std::string(name))->m_iItemCode)) << name;
    }
    for (const char* name : {"Greentea_2", "LemonTea_2", "FruitTea_2", "StrawberryLatte_2", "SincerityTea_1"}) {
      EXPECT_TRUE(in(iced, game::ItemManager::instance()->Get_ItemInfo(std::string(name))->m_iItemCode)) << name;
    }
  }
}

}  // namespace
