// Buying for gold and hearts: the money and unit price each purchase form picks, the cap that limits
// what is paid for, the refusals that leave money and items alone, and the one-time first-purchase record.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/online/AchieveController.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"
#include "game/store/StorePurchase.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::StoreManager;
using Money = game::StoreManager::MoneyType;

// The items cover the ways of being priced: 91001 in both moneys, 91002 in hearts only, 91003 in
// neither, and 91004 in gold with room for one more under its cap of 10.
class StorePurchaseTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    goods_ = Item(91001, "Buy_Goods");
    goods_->m_iPriceDollar = 250;
    goods_->m_iPriceHeart = 7;
    hearty_ = Item(91002, "Buy_Hearty");
    hearty_->m_iPriceHeart = 5;
    Item(91003, "Buy_Unpriced");
    capped_ = Item(91004, "Buy_Capped", 9, 10);
    capped_->m_iPriceDollar = 100;
  }
  void SetMoney(int dollar, int heart) {
    items_->Dollar(dollar);
    items_->Heart(heart);
  }
  // Returned by reference, so that a test can clear the list itself between purchases.
  std::vector<std::string>& Toasts() { return game::PopupManager::instance()->m_toasts; }
  std::string Text(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }

  game::ItemManager::ItemInfo* goods_ = nullptr;
  game::ItemManager::ItemInfo* hearty_ = nullptr;
  game::ItemManager::ItemInfo* capped_ = nullptr;
};

// The unit price times the count is taken from one money only. 2 x 250 leaves 500 gold, 3 x 5
// leaves 85 hearts and 2 x 7 leaves 86. A price given by the caller replaces the item's own, so 1
// at 40 leaves 960, but the special kinds ignore even that: a price of 99 takes nothing.
TEST_F(StorePurchaseTest, EachFormPaysInItsMoneyAtItsPrice) {
  struct Case {
    const char* what;
    std::function<bool()> buy;
    const char* item;
    int count, dollarLeft, heartLeft;
  } cases[] = {
      {"gold price first", [&] { return store_->Purchase_Item(91001, 2); }, "Buy_Goods", 2, 500, 100},
      {"hearts without a gold price", [&] { return store_->Purchase_Item(91002, 3); }, "Buy_Hearty", 3, 1000, 85},
      {"chosen hearts", [&] { return store_->Purchase_Item(91001, Money::Heart, 2); }, "Buy_Goods", 2, 1000, 86},
      {"shop row price", [&] { return store_->Purchase_Item(goods_, Money::Dollar, 1, 40); }, "Buy_Goods", 1, 960, 100},
      {"special gold is free", [&] { return store_->Purchase_Item(goods_, Money::SpecialDollar, 4); }, "Buy_Goods", 4, 1000, 100},
      {"special hearts is free", [&] { return store_->Purchase_Item(goods_, Money::SpecialHeart, 1, 99); }, "Buy_Goods", 1, 1000, 100},
      {"exactly enough gold", [&] { return store_->Purchase_Item(91001, 4); }, "Buy_Goods", 4, 0, 100},
  };
  for (const Case& c : cases) {
    // The rows share one purse and the same items, so both are set back before each purchase.
    SetMoney(1000, 100);
    Info(c.item)->m_iItemCount = 0;
    EXPECT_TRUE(c.buy()) << c.what;
    EXPECT_EQ(Info(c.item)->m_iItemCount, c.count) << c.what;
    EXPECT_EQ(items_->Dollar(), c.dollarLeft) << c.what;
    EXPECT_EQ(items_->Heart(), c.heartLeft) << c.what;
  }
}

TEST_F(StorePurchaseTest, SpecialKindsNeedNoMoney) {
  SetMoney(0, 0);
  EXPECT_TRUE(store_->Purchase_Item(91001, Money::SpecialDollar, 3));
  EXPECT_EQ(goods_->m_iItemCount, 3);
  EXPECT_EQ(items_->Dollar(), 0);
}

// The first two rows are just over what the player has: 5 x 250 = 1250 gold against 1000, and 21 x
// 5 = 105 hearts against 100. 2 x 2000000000 does not fit in 32 bits, and must be refused as too
// dear, not wrap round to a small or negative total. Only a lack of money shows a toast.
TEST_F(StorePurchaseTest, RefusalsTakeNothingAndAddNothing) {
  struct Case {
    const char* what;
    std::function<bool()> buy;
    std::string toast;  // empty: nothing shown
  } cases[] = {
      {"too little gold", [&] { return store_->Purchase_Item(91001, 5); }, Text("toast_0001")},
      {"too little hearts", [&] { return store_->Purchase_Item(91002, 21); }, Text("toast_0002")},
      {"a total past the money's range", [&] { return store_->Purchase_Item(goods_, Money::Dollar, 2, 2000000000); }, Text("toast_0001")},
      {"priced in neither money", [&] { return store_->Purchase_Item(91003, 1); }, ""},
      {"not in the catalogue", [&] { return store_->Purchase_Item(99999, 1); }, ""},
      {"not in the catalogue by kind", [&] { return store_->Purchase_Item(99999, Money::Heart, 1); }, ""},
      {"a negative count", [&] { return store_->Purchase_Item(91001, -3); }, ""},
      {"a negative price", [&] { return store_->Purchase_Item(goods_, Money::Heart, 1, -50); }, ""},
      {"a money kind out of range", [&] { return store_->Purchase_Item(goods_, static_cast<Money>(7), 1); }, ""},
  };
  for (const Case& c : cases) {
    SetMoney(1000, 100);
    Toasts().clear();
    EXPECT_FALSE(c.buy()) << c.what;
    EXPECT_EQ(goods_->m_iItemCount + hearty_->m_iItemCount, 0) << c.what;
    EXPECT_EQ(items_->Dollar(), 1000) << c.what;
    EXPECT_EQ(items_->Heart(), 100) << c.what;
    // The whole list is compared, so a refusal that showed a second toast would fail too.
    EXPECT_EQ(Toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast}) << c.what;
  }
}

TEST_F(StorePurchaseTest, TheCapLimitsWhatIsPaidForAndAFullItemIsRefused) {
  SetMoney(1000, 0);
  // 9 of 10 owned: of 3 asked, one fits and one is paid for, and the player is told so.
  Toasts().clear();
  // The count is cut to what fits before anything is paid: 1 x 100 is taken, not 3 x 100, which
  // leaves 900.
  EXPECT_TRUE(store_->Purchase_Item(91004, 3));
  EXPECT_EQ(capped_->m_iItemCount, 10);
  EXPECT_EQ(items_->Dollar(), 900);
  EXPECT_EQ(Toasts(), std::vector<std::string>{game::TextFormat::Format(Text("toast_store_capped"), {int64_t{1}})});
  Toasts().clear();
  // With no room left the purchase fails with its own toast, although there is money enough.
  EXPECT_FALSE(store_->Purchase_Item(91004, 1));
  EXPECT_EQ(capped_->m_iItemCount, 10);
  EXPECT_EQ(items_->Dollar(), 900);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text("toast_0035")});
  // The cap counts only what fits: 1 unit's money is enough for 3 asked when 1 fits.
  capped_->m_iItemCount = 9;
  // 100 gold would not pay for the 3 asked, which cost 300. It works because the cut to 1 comes
  // before the money is checked.
  SetMoney(100, 0);
  EXPECT_TRUE(store_->Purchase_Item(91004, 3));
  EXPECT_EQ(items_->Dollar(), 0);
}

// The room is the cap minus what is owned, and never below 0: 12 owned of 10 gives 0, not -2. A
// cap of 0 or -1 means no limit, so 50 asked gives 50. A null item fits nothing.
TEST_F(StorePurchaseTest, WhatFitsUnderTheCap) {
  struct Case {
    int owned, max, asked, fits;
  } cases[] = {{9, 10, 3, 1}, {0, 10, 3, 3}, {10, 10, 1, 0}, {12, 10, 1, 0}, {5, 0, 50, 50}, {1, -1, 4, 4}, {0, 10, 0, 0}};
  for (const Case& c : cases) {
    capped_->m_iItemCount = c.owned;
    capped_->m_iItemMaxCount = c.max;
    EXPECT_EQ(game::StorePurchase::Fitting(capped_, c.asked), c.fits) << c.owned << "/" << c.max << " asked " << c.asked;
  }
  EXPECT_EQ(game::StorePurchase::Fitting(nullptr, 3), 0);
}

// A count of 0 is a success, unlike a negative one, which is refused. It sets m_isBuying and
// leaves the count and the money alone.
TEST_F(StorePurchaseTest, ACountOfZeroMarksTheItemBoughtForNothing) {
  SetMoney(1000, 100);
  EXPECT_TRUE(store_->Purchase_Item(91001, 0));
  EXPECT_TRUE(goods_->m_isBuying);
  EXPECT_EQ(goods_->m_iItemCount, 0);
  EXPECT_EQ(items_->Dollar(), 1000);
}

// The saved FirstBuyItem value is what remembers the first call. The second call must send
// nothing, so the list of server calls holds exactly one entry.
TEST_F(StorePurchaseTest, TheFirstPurchaseIsRecordedOnce) {
  using ACHICVE = game::AchieveController::ACHICVE;
  store_->Achivement();
  store_->Achivement();
  EXPECT_EQ(General("FirstBuyItem"), "1");
  EXPECT_EQ(recorded::Enums<ACHICVE>("ServerManager", "Acheive"), std::vector<ACHICVE>{ACHICVE::FIRST_CURRENCY});
}

}  // namespace
