// Shop banners: the codes the banner tables are looked up by, the picture names per language, and
// the cache that searches the resources once per code.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataBaseManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "engine/core/Recorder.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/PackageData.h"
#include "game/store/Banner.h"
#include "game/store/BannerController.h"
#include "game/store/BannerDatabaseController.h"
#include "game/store/BannerPrefab.h"
#include "tests/game/StoreFixture.h"

namespace {

class BannerTest : public store_test::StoreFixture {};

// The package banner slot of the shop lists, on a product of its own with a currency-shop row.
class BannerSlotTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    Item(993001, "pack_bannertest");
    Item(993002, "Test_BannerLeaf");
    game::PackageData row;
    row.code = "pack_bannertest";
    row.itemcode1 = "Test_BannerLeaf";
    row.count1 = "3";
    store_->m_catalogue.m_packageDataDict[993001] = row;
    slot_ = game::Banner::Layout(engine::GameObject::Create("List", static_cast<engine::Transform*>(nullptr), true));
    slot_->Init(993001);
  }
  void Price(const std::string& type, const std::string& price) {
    game::CurrencyShopData shop;
    shop.pricetype = type;
    shop.price = {price};
    store_->m_catalogue.m_currencyShopDataDict[993001] = shop;
    slot_->priceType = type;
    slot_->price = {price};
  }
  game::Banner* slot_ = nullptr;
};

TEST_F(BannerTest, RenamedAndPlatformCodesLeadToTheirBaseCode) {
  struct Case {
    const char* given;
    const char* looked;
  } cases[] = {
      {"SP_hansel_bigimage", "SP_2503_bigimage"},
      {"SP_2503_bigimage", "SP_2503_bigimage"},
      {"banner_SP_mailroom_popup", "banner_SP_2505_popup"},
      {"banner_SP_2501_popup_IOS", "banner_SP_2501_popup"},
      // Only the last "_" piece goes, wherever "_IOS" stands.
      {"banner_IOS_x_y", "banner_IOS_x"},
      {"banner_starter", "banner_starter"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::BannerDatabaseController::Resolve_Code(c.given), c.looked) << c.given;
}

TEST_F(BannerTest, PicturesTakeTheLanguageSuffixOutsideKoreanUnlessMarkedNone) {
  using Language = game::LanguageManager::Language;
  game::LanguageManager* language = game::LanguageManager::instance();
  struct Case {
    Language language;
    const char* image;
    const char* sprite;
  } cases[] = {
      {Language::kor, "banner_starter", "banner_starter"},
      {Language::jp, "banner_starter", "banner_starter_jp"},
      {Language::jp, "banner_line_none", "banner_line_none"},
  };
  for (const Case& c : cases) {
    language->m_currentLanguage = c.language;
    EXPECT_EQ(game::BannerPrefab::SpriteName(c.image), c.sprite) << c.image;
  }
  language->m_currentLanguage = Language::kor;
}

TEST_F(BannerTest, TheCacheHandsOutSeparateCopiesAndSearchesForAMissingCodeOnce) {
  game::BannerController::Register_Banners();
  game::BannerController* cache = game::ResourceManager::instance()->BannerController();
  engine::GameObject* first = cache->Get_BannerPrefab("banner_starter");
  engine::GameObject* second = cache->Get_BannerPrefab("banner_starter");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(cache->m_resourceLookups, 1);
  // The picture slot shows its picture, the text slot the banner's text.
  engine::Transform* text = first->transform()->Find("2");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->gameObject()->GetComponent<engine::Text>()->text,
            game::DataBaseManager::instance()->BannerDatabase()->GetOutputData("banner_starter_text"));
  EXPECT_FALSE(text->gameObject()->GetComponent<engine::Text>()->text.empty());
  EXPECT_NE(first->transform()->Find("1")->gameObject()->GetComponent<engine::Image>()->sprite, nullptr);
  EXPECT_EQ(cache->Get_BannerPrefab("banner_nowhere"), nullptr);
  EXPECT_EQ(cache->Get_BannerPrefab("banner_nowhere"), nullptr);
  EXPECT_EQ(cache->m_resourceLookups, 2);
}

TEST_F(BannerSlotTest, APaidBannerProductIsUnpackedIntoItsGoodsOnlyWhenTheMoneyIsThere) {
  struct Case {
    int dollar;
    bool bought;
  } cases[] = {{9900, true}, {9899, false}};
  for (const Case& c : cases) {
    Price("dollar", "9900");
    items_->Dollar(c.dollar);
    Info("Test_BannerLeaf")->m_iItemCount = 0;
    slot_->Buy_CurrencyItem();
    EXPECT_EQ(items_->Dollar(), c.bought ? 0 : c.dollar) << c.dollar;
    // The product gives its goods; the product item itself is not what the player gets.
    EXPECT_EQ(Info("Test_BannerLeaf")->m_iItemCount, c.bought ? 3 : 0) << c.dollar;
  }
}

TEST_F(BannerSlotTest, ARealMoneyBannerStartsThePurchaseAndAddsNothingItself) {
  Price("cash", "3300");
  const int hearts = items_->Heart();
  engine::Recorder::Get().Clear();
  slot_->Buy_CurrencyItem();
  EXPECT_EQ(engine::Recorder::Get().Last("PurchaseManager", "BuyProductID"), "pack_bannertest");
  EXPECT_EQ(Info("Test_BannerLeaf")->m_iItemCount, 0);
  EXPECT_EQ(items_->Heart(), hearts);
}

TEST_F(BannerSlotTest, ABannerWhoseGoodsCannotComeInTakesNoMoney) {
  Price("heart", "150");
  items_->Heart(500);
  // The pack's capped goods are full: nothing it is sold for would come.
  game::ItemManager::ItemInfo* leaf = Info("Test_BannerLeaf");
  leaf->m_iItemMaxCount = 3;
  leaf->m_iItemCount = 1;
  slot_->Buy_CurrencyItem();
  EXPECT_EQ(items_->Heart(), 500);
  EXPECT_EQ(leaf->m_iItemCount, 1);
  // With room for them it sells.
  leaf->m_iItemCount = 0;
  slot_->Buy_CurrencyItem();
  EXPECT_EQ(items_->Heart(), 350);
  EXPECT_EQ(leaf->m_iItemCount, 3);
  // A plain item at its cap is refused the same way.
  store_->m_catalogue.m_packageDataDict.clear();
  game::ItemManager::ItemInfo* pack = Info("pack_bannertest");
  pack->m_iItemMaxCount = 1;
  pack->m_iItemCount = 1;
  slot_->Buy_CurrencyItem();
  EXPECT_EQ(items_->Heart(), 350);
  EXPECT_EQ(pack->m_iItemCount, 1);
}

}  // namespace
