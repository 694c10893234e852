// The store item button on a shop slot: what a binding draws, the currency shop's purchases and their
// refusals, the free heart that waits for its ad, the share rewards, and the interior item buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/InteriorShopData.h"
#include "game/data/PackageData.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"
#include "engine/core/Log.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/Item_Store.h"
#include "game/widgets/Item_UI.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/store/PopupShopInfo.h"
#include "game/interior/InteriorManager.h"
#include "game/season/ReproductManager.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::ButtonStoreItem;
using game::ItemManager;

// Each test works on one shop button and the item view on the same object. A test sets up an item
// and its shop row, binds them through the view, then presses the button and reads purse, counts
// and toasts.
class ButtonStoreItemTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // Clears the calls recorded during the base set-up, so the tests count just their own.
    engine::Recorder::Get().Clear();
    root_ = engine::GameObject::Create("Root", static_cast<engine::GameObject*>(nullptr), true);
    button_ = ButtonStoreItem::Layout(root_, "Btn");
    view_ = button_->gameObject()->GetComponent<game::Item_Store>();
    // The later sums start from this purse of 100000 gold and 500 hearts. With an argument these
    // calls set the amount, without one they read it.
    items_->Dollar(100000);
    items_->Heart(500);
    Toasts().clear();
  }
  // A currency-shop row for the item.
  void CurrencyRow(game::ItemManager::ItemInfo* info, const std::string& type, const std::string& price,
                   const std::string& category = "Item") {
    game::CurrencyShopData row;
    row.itemcode = std::to_string(info->m_iItemCode);
    // The category decides how an owned item is drawn, so tests can pass "package" instead of
    // "Item".
    row.categoryoutput = {category};
    row.pricetype = type;
    row.price = {price};
    // Rows are keyed by item code, so a second call for the same item replaces its row. The button
    // still has to be bound again to show the change.
    store_->m_catalogue.m_currencyShopDataDict[info->m_iItemCode] = row;
  }
  // An interior-shop row for the item, sold for gold.
  void InteriorRow(game::ItemManager::ItemInfo* info, const std::string& price) {
    info->m_strCategory = "interior";
    game::InteriorShopData row;
    row.itemcode = std::to_string(info->m_iItemCode);
    row.pricetype = "dollar";
    row.price = price;
    store_->m_catalogue.m_interiorShopDataDict[info->m_iItemCode] = row;
  }
  // Binding goes through the view, which has the button draw itself. After a change to a count or
  // a row it must be called again, since the labels keep what was drawn last.
  void Bind(game::ItemManager::ItemInfo* info, ItemManager::SHOP_TYPE type = ItemManager::SHOP_TYPE::currency) {
    view_->SetItemInfo(info->m_iItemCode, type);
  }
  // A reference to the manager's own list, so that clearing it here really empties it.
  std::vector<std::string>& Toasts() { return game::PopupManager::instance()->m_toasts; }
  std::string Text(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }
  std::string Price() { return button_->m_moneyText->text; }

  engine::GameObject* root_ = nullptr;
  ButtonStoreItem* button_ = nullptr;
  game::Item_Store* view_ = nullptr;
};

TEST_F(ButtonStoreItemTest, BindingDrawsPriceCountsAndMarks) {
  // The last two numbers are the count held and the cap. A cap of 5 is what makes the count and
  // the owned label appear, even with none held.
  auto* goods = Item(92001, "Btn_Goods", 0, 5);
  CurrencyRow(goods, "heart", "150");
  Bind(goods);
  EXPECT_EQ(Price(), "150");
  EXPECT_TRUE(button_->m_moneyTypeImage->gameObject()->activeSelf());
  EXPECT_TRUE(button_->m_itemCount->gameObject()->activeSelf());
  EXPECT_EQ(button_->m_itemCount->text, "0");
  EXPECT_EQ(button_->m_owned->text, Text("system_0061") + " 0");

  // Owned goods of the "Item" tab read as owned, with no icon; a currency or package tab keeps the price.
  goods->m_iItemCount = 2;
  Bind(goods);
  // The owned word takes the place of the price in the same label, so the coin icon has to go with
  // it.
  EXPECT_EQ(Price(), Text("system_0061"));
  EXPECT_FALSE(button_->m_moneyTypeImage->gameObject()->activeSelf());
  CurrencyRow(goods, "heart", "150", "package");
  Bind(goods);
  EXPECT_EQ(Price(), "150");
  EXPECT_TRUE(button_->m_moneyTypeImage->gameObject()->activeSelf());

  // A free item of the currency shop shows no price block; no cap shows neither count nor owned label.
  auto* gift = Item(92002, "Btn_Gift");
  CurrencyRow(gift, "dollar", "0");
  Bind(gift);
  EXPECT_FALSE(button_->m_moneyText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(button_->m_itemCount->gameObject()->activeSelf());
  EXPECT_FALSE(button_->m_owned->gameObject()->activeSelf());

  // The subscription kit shows its end date, or no count while none runs.
  auto* kit = Item(92003, "kit_subscription_test", 1, 1);
  // The cash price carries two amounts in one text. Neither is drawn below: the label shows the
  // retry text instead.
  CurrencyRow(kit, "cash", "4.99,4990");
  Bind(kit);
  EXPECT_FALSE(button_->m_itemCount->gameObject()->activeSelf());
  // The end is stored as year, month, day and time in one run of digits. The label keeps the date,
  // "~2025/01/15", and drops the 09:30.
  SetGeneral("kit_subscription", "20250115093000");
  Bind(kit);
  EXPECT_EQ(button_->m_itemCount->text, "~2025/01/15");
  EXPECT_EQ(Price(), Text("Retry"));

  // The bag shows no price at all.
  view_->SetItemInfo_Inven(goods->m_iItemCode);
  EXPECT_FALSE(button_->m_moneyText->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(ButtonStoreItemTest, PurchaseForGoldOrHeartsTakesThePriceOnce) {
  auto* goods = Item(92010, "Btn_Shelf", 0, 3);
  CurrencyRow(goods, "heart", "50");
  Bind(goods);
  button_->Buy_CurrencyItem();
  EXPECT_EQ(goods->m_iItemCount, 1);
  // 500 - 50 = 450: the price is taken a single time.
  EXPECT_EQ(items_->Heart(), 450);
  EXPECT_EQ(Toasts().back(), Text("toast_0072"));
  // The first purchase leaves a mark in the general save data.
  EXPECT_EQ(General("FirstBuyItem"), "1");
}

TEST_F(ButtonStoreItemTest, PackagesUnpackInsteadOfBeingAdded) {
  auto* pack = Item(92020, "Btn_Pack");
  auto* leaf = Item(92021, "Btn_Leaf");
  CurrencyRow(pack, "heart", "5");
  // The package row is filed under the package's item code, but names itself and its contents by
  // item name, with the count as text.
  game::PackageData row;
  row.code = "Btn_Pack";
  row.itemcode1 = "Btn_Leaf";
  row.count1 = "30";
  store_->m_catalogue.m_packageDataDict[pack->m_iItemCode] = row;
  Bind(pack);
  button_->Buy_CurrencyItem();
  EXPECT_EQ(leaf->m_iItemCount, 30);
  // The package itself stays at zero: its 30 leaves are what the player gets, for 5 hearts.
  EXPECT_EQ(pack->m_iItemCount, 0);
  EXPECT_EQ(items_->Heart(), 495);
}

TEST_F(ButtonStoreItemTest, RefusedPurchasesChangeNothing) {
  // The numbers are the purse and the count before the tap, and the same values must be there
  // after it. The first two cases are one short, 999 for 1000 and 49 for 50, and they alone show a
  // toast. The last price is larger than a 32-bit number can hold, so it must not wrap round into
  // something affordable.
  struct Case {
    const char* what;
    int dollar, heart, owned, max;
    const char* type;
    const char* price;
    const char* toast;  // nullptr: nothing shown
  } cases[] = {
      {"short of gold", 999, 500, 0, 0, "dollar", "1000", "toast_0001"},
      {"short of hearts", 100000, 49, 0, 0, "heart", "50", "toast_0002"},
      {"at its cap", 100000, 500, 3, 3, "heart", "50", nullptr},
      {"past its cap", 100000, 500, 4, 3, "dollar", "10", nullptr},
      // A price that cannot be read sells nothing, never the goods for free.
      {"a price that is no number", 100000, 500, 0, 0, "dollar", "12,5", nullptr},
      {"a negative price", 100000, 500, 0, 0, "heart", "-50", nullptr},
      {"a price beyond any purse", 100000, 500, 0, 0, "dollar", "99999999999", nullptr},
  };
  // Each case gets an item code of its own, so no count or row is carried over from the case
  // before.
  int code = 92030;
  for (const Case& c : cases) {
    auto* goods = Item(code++, std::string("Btn_Refused_") + c.what, c.owned, c.max);
    CurrencyRow(goods, c.type, c.price);
    items_->Dollar(c.dollar);
    items_->Heart(c.heart);
    Toasts().clear();
    Bind(goods);
    button_->Buy_CurrencyItem();
    // Count, gold and hearts are compared together, so a purchase that is refused halfway through
    // would show.
    EXPECT_EQ(goods->m_iItemCount, c.owned) << c.what;
    EXPECT_EQ(items_->Dollar(), c.dollar) << c.what;
    EXPECT_EQ(items_->Heart(), c.heart) << c.what;
    if (c.toast) {
      ASSERT_FALSE(Toasts().empty()) << c.what;
      EXPECT_EQ(Toasts().back(), Text(c.toast)) << c.what;
    } else {
      EXPECT_TRUE(Toasts().empty()) << c.what;
    }
  }
}

TEST_F(ButtonStoreItemTest, FeverItemPaysItsGrownPriceOrStops) {
  auto* buff = Info("item_buff");
  ASSERT_NE(buff, nullptr);
  // Each one held raises the price by a tenth: 10000, 11000, 12100, then 13310 with three held.
  // Gold is shown in hundredths, hence "133.10".
  buff->m_iItemCount = 3;
  CurrencyRow(buff, "dollar", "10000");
  Bind(buff);
  EXPECT_EQ(Price(), "133.10");
  // One below the grown price. The row's plain 10000 would be affordable, so a refusal proves that
  // the grown price is the one compared.
  items_->Dollar(13309);
  button_->Buy_CurrencyItem();
  EXPECT_EQ(buff->m_iItemCount, 3);
  EXPECT_EQ(items_->Dollar(), 13309);
  EXPECT_EQ(Toasts().back(), Text("toast_0001"));
  items_->Dollar(20000);
  button_->Buy_CurrencyItem();
  EXPECT_EQ(buff->m_iItemCount, 4);
  // The charge is the price for three held, worked out before the count goes up to four.
  EXPECT_EQ(items_->Dollar(), 20000 - 13310);
  // The fever item does not count as a first purchase.
  EXPECT_EQ(General("FirstBuyItem"), "");
}

// Whether the analytics heard the event among the others (the ad manager reports its own).
bool Recorded(const std::string& event) {
  const auto events = recorded::Details("AnalyticsManager", "Analytics");
  return std::find(events.begin(), events.end(), event) != events.end();
}

TEST_F(ButtonStoreItemTest, FreeHeartWaitsForTheAdAndComesOnceADay) {
  auto* free = Info("item_rewardheart");
  ASSERT_NE(free, nullptr);
  Bind(free);
  // The tap just starts the ad. The heart comes from a later frame, which is why the test has to
  // run frames before it looks for the reward.
  button_->Buy_CurrencyItem();
  // Nothing is given before the ad answers.
  EXPECT_EQ(free->m_iItemCount, 0);
  EXPECT_EQ(items_->Heart(), 500);
  EXPECT_TRUE(Recorded("iaa_freeheart_click"));
  for (int frame = 0; frame < 4; ++frame) engine_->Frame(1.0f / 60.0f);  // the reward two frames after the ad
  EXPECT_EQ(free->m_iItemCount, 1);
  EXPECT_EQ(items_->Heart(), 501);
  // The stored time is what blocks a second heart on the same day.
  EXPECT_FALSE(General("FreeHeartCool").empty());

  // The same day: the toast, no ad.
  button_->Buy_CurrencyItem();
  for (int frame = 0; frame < 4; ++frame) engine_->Frame(1.0f / 60.0f);  // the reward two frames after the ad
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text("toast_0244"));
  EXPECT_EQ(free->m_iItemCount, 1);

  // A failed ad gives nothing and the next day's tap may try again.
  SetGeneral("FreeHeartCool", "20250104120000");
  // The stored time was just moved to another day, so the tap gets as far as the ad and its
  // failure is what keeps the reward back.
  game::MoPubManager::instance()->m_isAdSuccess = false;
  button_->Buy_CurrencyItem();
  for (int frame = 0; frame < 4; ++frame) engine_->Frame(1.0f / 60.0f);  // the reward two frames after the ad
  EXPECT_EQ(free->m_iItemCount, 1);
  EXPECT_EQ(items_->Heart(), 501);
  EXPECT_TRUE(Recorded("iaa_freeheart_adfail"));
}

TEST_F(ButtonStoreItemTest, FreeHeartMilestonesReportTheirAchievements) {
  auto* free = Info("item_rewardheart");
  ASSERT_NE(free, nullptr);
  // One below the milestone, so the single heart taken next makes ten. Calling the reward step
  // directly leaves the ad out of it.
  free->m_iItemCount = 9;
  ButtonStoreItem::Take_Heart();
  // The tenth: the second and the first milestone, highest first.
  std::vector<std::string> hearts;
  // Other achievements may be reported as well, so the slots 43 to 47 are picked out. They are
  // compared as text, which for two digits gives the same order as numbers.
  for (const std::string& slot : recorded::Details("ServerManager", "Acheive"))
    if (slot >= "43" && slot <= "47") hearts.push_back(slot);
  EXPECT_EQ(hearts, (std::vector<std::string>{"44", "43"}));
}

TEST_F(ButtonStoreItemTest, ShareRewardIsTakenOnce) {
  auto* share = Info("item_share1");
  ASSERT_NE(share, nullptr);
  Bind(share);
  // The list may already hold addresses opened earlier, so the test counts from its present size.
  const size_t opened = engine::Application::openedURLs().size();
  button_->Buy_CurrencyItem();
  EXPECT_EQ(share->m_iItemCount, 1);
  // The share gives three hearts, 500 to 503. The second tap adds nothing and does not open the
  // page again.
  EXPECT_EQ(items_->Heart(), 503);
  EXPECT_EQ(engine::Application::openedURLs().size(), opened + 1);
  button_->Buy_CurrencyItem();
  EXPECT_EQ(share->m_iItemCount, 1);
  EXPECT_EQ(items_->Heart(), 503);
  EXPECT_EQ(engine::Application::openedURLs().size(), opened + 1);
}

TEST_F(ButtonStoreItemTest, GatedItemsWaitForTheirFeature) {
  // The answer depends on the item's name and the player's progress: in the fixture's state the
  // extra tea place is open, the doll place and the drying one are not.
  EXPECT_TRUE(ButtonStoreItem::CanBuyItem("item_addtea1"));
  EXPECT_FALSE(ButtonStoreItem::CanBuyItem("item_adddoll1"));
  EXPECT_FALSE(ButtonStoreItem::CanBuyItem("item_dry"));
  // The refusal picks its toast by the button's category, set here by hand instead of by a
  // binding.
  button_->m_category = "harvest";
  button_->CantBuyItem();
  EXPECT_EQ(Toasts().back(), Text("toast_0219"));
}

TEST_F(ButtonStoreItemTest, PopupOfAReboundButtonBuysNothing) {
  auto* first = Item(92040, "Btn_First");
  auto* second = Item(92041, "Btn_Second");
  CurrencyRow(first, "heart", "10");
  CurrencyRow(second, "heart", "10");
  Bind(first);
  // The popup belongs to the first item from here on, whatever the button shows later.
  button_->Display_ItemPopup();
  // The list refreshes under the open popup and the slot now shows another item.
  Bind(second);
  auto* popup = game::PopupManager::instance()->Get_CurrentSimplePopup();
  ASSERT_NE(popup, nullptr);
  // The right button confirms. The button no longer holds the item the popup was opened for, so
  // neither item may be sold and the hearts stay.
  popup->OnRightButtonClick();
  EXPECT_EQ(first->m_iItemCount, 0);
  EXPECT_EQ(second->m_iItemCount, 0);
  EXPECT_EQ(items_->Heart(), 500);
}

TEST_F(ButtonStoreItemTest, InteriorBuyAndSell) {
  auto* chair = Item(92050, "Btn_Chair", 1, -1);
  InteriorRow(chair, "12345");
  Bind(chair, ItemManager::SHOP_TYPE::interior);
  // A negative cap allows one copy.
  button_->Interior_Buy();
  // With a cap of -1 and one copy held, the purchase is refused with a toast.
  EXPECT_EQ(Toasts().back(), Text("toast_0168"));
  EXPECT_EQ(chair->m_iItemCount, 1);
  button_->Sell();
  EXPECT_EQ(chair->m_iItemCount, 0);
  // A piece sells back for three tenths of its price: 12345 gives 3703.5, and the half is dropped.
  EXPECT_EQ(items_->Dollar(), 100000 + 3703);
  button_->Interior_Buy();
  EXPECT_EQ(chair->m_iItemCount, 1);
  // Buying again costs the full price: 103703 - 12345 = 91358 left.
  EXPECT_EQ(items_->Dollar(), 100000 + 3703 - 12345);
}

// An interior piece whose price cannot be read is neither bought for nothing nor sold back for nothing.
TEST_F(ButtonStoreItemTest, AnInteriorPriceThatCannotBeReadNeitherBuysNorSells) {
  auto* chair = Item(92051, "Btn_Chair_Bad", 1, 0);
  // A lenient number reader would take 12 from "12x", so the whole text has to be a number before
  // the price is used.
  InteriorRow(chair, "12x");
  Bind(chair, ItemManager::SHOP_TYPE::interior);
  // Selling is tried while a copy is held, so the price is the reason it is refused; the copy must
  // not vanish for nothing.
  button_->Sell();
  EXPECT_EQ(chair->m_iItemCount, 1);
  button_->Interior_Buy();
  EXPECT_EQ(chair->m_iItemCount, 1);
  EXPECT_EQ(items_->Dollar(), 100000);
  EXPECT_TRUE(engine::Log::Contains("the price of Btn_Chair_Bad \"12x\" is no whole number from 0 up; not sold"));
}

TEST_F(ButtonStoreItemTest, BuyPopupFitsTheItemAndItsState) {
  auto* popups = game::PopupManager::instance();
  // Gives the code of the simple popup on top, or "none", so one comparison covers both outcomes.
  auto opened = [&]() -> std::string {
    auto* popup = popups->Get_CurrentSimplePopup();
    return popup ? popup->m_code : std::string("none");
  };
  auto* daily = Info("pack_daily_heart");
  auto* hall = Info("item_addhall");
  auto* doll = Info("item_adddoll1");
  auto* goods = Item(92060, "Btn_Popup_Goods", 0, 2);
  auto* reproduct = Item(92061, "Btn_Popup_Reproduct");
  ASSERT_TRUE(daily && hall && doll);
  for (auto* info : {daily, hall, doll}) CurrencyRow(info, "heart", "10");
  CurrencyRow(goods, "heart", "10");
  CurrencyRow(reproduct, "heart", "10");
  // An empty entry under the item's name is enough to make it a re-release package.
  game::ReproductManager::instance()->m_packageDict["Btn_Popup_Reproduct"] = {};

  // Counts last from one row to the next, so a row that uses an item again sets its count anew:
  // the daily pack goes from 1 to 0, the goods from 2 to 1. The state function runs before the
  // binding, because the button draws from those counts.
  struct Case {
    const char* what;
    game::ItemManager::ItemInfo* info;
    std::function<void()> state;
    std::string popup;  // the simple popup left open, "none" for none
  } cases[] = {
      {"daily item bought today", daily, [&] { daily->m_iItemCount = 1; }, "none"},
      {"re-release package", reproduct, [] {}, "none"},
      {"hall extension while decorating", hall, [] { game::InteriorManager::instance()->m_isInteriorMode = true; }, "simplepopup129"},
      {"at its cap", goods, [&] { goods->m_iItemCount = 2; }, "simplepopup45"},
      {"daily pack is a package offer", daily, [&] { daily->m_iItemCount = 0; }, "simplepopup97"},
      {"feature not open", doll, [] {}, "simplepopup35"},
      {"ordinary goods", goods, [&] { goods->m_iItemCount = 1; }, "simplepopup35"},
  };
  for (const Case& c : cases) {
    popups->OnClick_RightBox();
    // Closes what the last row left open. The limit of five keeps the loop from running on if a
    // popup does not close.
    for (int i = 0; i < 5 && popups->Get_CurrentSimplePopup(); ++i) popups->Get_CurrentSimplePopup()->OnLeftButtonClick();
    // The decorating mode of the hall row must not change the outcome of the rows after it.
    game::InteriorManager::instance()->m_isInteriorMode = false;
    Toasts().clear();
    c.state();
    Bind(c.info);
    button_->Display_ItemPopup();
    EXPECT_EQ(opened(), c.popup) << c.what;
  }
  // The re-release row leaves no simple popup because the store shows its own window for it, once
  // and for that item alone.
  EXPECT_EQ(recorded::Details("StoreManager", "Display_Reproduct"), std::vector<std::string>{"Btn_Popup_Reproduct"});
}

TEST_F(ButtonStoreItemTest, RealMoneyGoodsGoToThePurchaseService) {
  auto* pass = Info("SeasonPass");
  ASSERT_NE(pass, nullptr);
  // The pass must not be held, or the purchase could be refused before the service is asked.
  pass->m_iItemCount = 0;
  CurrencyRow(pass, "cash", "9.99");
  Bind(pass);
  button_->Buy_CurrencyItem();
  // The service gets the product id in lower case, "seasonpass", where the item is named
  // "SeasonPass".
  EXPECT_EQ(recorded::Details("PurchaseManager", "BuyProductID"), std::vector<std::string>{"seasonpass"});
  EXPECT_EQ(items_->Heart(), 500);
}

TEST_F(ButtonStoreItemTest, BagTapSelectsAndShowsTheItem) {
  auto* bag = root_->AddComponent<game::InventoryScroll>();
  ASSERT_NE(bag, nullptr);
  auto* popupObject = engine::GameObject::Create("BagPopup", root_, true);
  auto* popup = popupObject->AddComponent<game::PopupShopInfo>();
  ButtonStoreItem* other = ButtonStoreItem::Layout(root_, "Other", ButtonStoreItem::Look::Bag);
  auto* goods = Item(92070, "Btn_Bag_Goods", 3);
  view_->SetItemInfo_Inven(goods->m_iItemCode);
  // The other cell is selected first, so the tap has to clear that mark as well as set its own.
  other->Set_Selected(true);
  button_->ItemClick();
  EXPECT_TRUE(button_->m_selectMark->activeSelf());
  EXPECT_FALSE(other->m_selectMark->activeSelf());
  // The tap is not handed the popup: it finds the one in the scene and fills it with the tapped
  // item.
  EXPECT_EQ(popup->m_itemCode, 92070);
}

TEST_F(ButtonStoreItemTest, BagCellShowsNameAndHeldCountOnly) {
  ButtonStoreItem* cell = ButtonStoreItem::Layout(root_, "Cell", ButtonStoreItem::Look::Bag, {230.0f, 250.0f});
  auto* view = cell->gameObject()->GetComponent<game::Item_Store>();
  struct Case {
    const char* name;
    int count;
    int max;
    bool counted;
  };
  // Goods without a most-owned count (the heart tea, special cotton) show no count, even at none held.
  for (const Case& c : {Case{"Bag_Capped", 3, 5, true}, Case{"Bag_Uncapped", 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    // Adding the count to the code gives 92103 and 92100, so the two cases use separate items.
    auto* info = Item(92100 + c.count, c.name, c.count, c.max);
    info->m_strKorName = std::string("name of ") + c.name;
    info->m_strKorInfo = "a description";
    view->SetItemInfo_Inven(info->m_iItemCode);
    EXPECT_EQ(cell->m_ItemTitle->text, info->m_strKorName);
    EXPECT_EQ(cell->m_itemCount->gameObject()->activeSelf(), c.counted);
    if (c.counted) {
      EXPECT_EQ(cell->m_itemCount->text, std::to_string(c.count));
    }
    EXPECT_FALSE(cell->m_moneyText->transform()->parent()->gameObject()->activeSelf());
  }
  // The bag look is built without a description label, so binding an item that has a description
  // must cope with the missing widget.
  EXPECT_EQ(cell->m_itemInfo.get(), nullptr);
  // A tap on the picture reaches the cell.
  EXPECT_FALSE(cell->m_itemUI->GetComponent<engine::Image>()->raycastTarget);
}

TEST_F(ButtonStoreItemTest, InteriorShopTapPlacesACopyWhileTheHallHasRoom) {
  // None held and a cap of one, so a copy can still be bought and the first tap may place it.
  auto* lamp = Item(92080, "Btn_Lamp", 0, 1);
  lamp->m_strCategory = "interior";
  lamp->m_strShopType = std::vector<std::string>{"interior"};
  game::InteriorShopData row;
  row.itemcode = "92080";
  row.pricetype = "dollar";
  row.price = "500";
  store_->m_catalogue.m_interiorShopDataDict[92080] = row;
  Bind(lamp, ItemManager::SHOP_TYPE::interior);
  button_->ItemClick();
  EXPECT_EQ(recorded::Details("InteriorManager", "Create_Interior").size(), 1u);
  // A free one is placed only while the player owns more than the hall holds.
  store_->m_catalogue.m_interiorShopDataDict[92080].price = "0";
  // With the price at zero a tap needs an owned copy that is not yet placed. The player owns none,
  // so the total of recorded calls stays at one.
  button_->ItemClick();
  EXPECT_EQ(recorded::Details("InteriorManager", "Create_Interior").size(), 1u);
}

TEST_F(ButtonStoreItemTest, InteriorDragLeavesOnePreview) {
  auto* lamp = Item(92090, "Btn_Drag_Lamp");
  lamp->m_strCategory = "interior";
  game::InteriorShopData row;
  row.itemcode = "92090";
  row.pricetype = "dollar";
  row.price = "500";
  store_->m_catalogue.m_interiorShopDataDict[92090] = row;
  Bind(lamp, ItemManager::SHOP_TYPE::interior);
  engine::PointerEventData drag;
  button_->OnBeginDrag(drag);
  // Several moves in a row, so a preview made on each move instead of once for the drag would be
  // recorded more than once.
  for (int i = 0; i < 3; ++i) button_->OnDrag(drag);
  button_->OnEndDrag(drag);
  EXPECT_EQ(recorded::Details("InteriorItemPreview", "Initialize"), std::vector<std::string>{"92090"});
}

TEST_F(ButtonStoreItemTest, CopiesOfTheTemplateDrawThemselves) {
  auto* goods = Item(92100, "Btn_Copy_Goods", 0, 4);
  CurrencyRow(goods, "heart", "150");
  // The copy's labels must be its own. If they still pointed at the template, binding the copy
  // would write the price on the original, which is what the lines below rule out.
  engine::GameObject* copy = engine::GameObject::Instantiate(button_->gameObject(), root_->transform());
  auto* copied = copy->GetComponent<ButtonStoreItem>();
  copy->GetComponent<game::Item_Store>()->SetItemInfo(goods->m_iItemCode, ItemManager::SHOP_TYPE::currency);
  EXPECT_EQ(copied->m_moneyText->text, "150");
  EXPECT_NE(button_->m_moneyText->text, "150");
  EXPECT_TRUE(copied->m_moneyText->transform()->IsChildOf(copy->transform()));
  // Its tap is its own.
  copied->onClick.Invoke();
  // The popup opens from the copy's click, so the handler was set up for the copy too.
  EXPECT_EQ(game::PopupManager::instance()->Get_CurrentSimplePopup()->m_code, "simplepopup35");
}

TEST_F(ButtonStoreItemTest, ProductsBoughtForMoneyElsewhereUnpackToo) {
  // The banner slots buy the same way: a package for gold gives its goods, not the package.
  auto* pack = Item(92110, "Btn_Banner_Pack");
  auto* leaf = Item(92111, "Btn_Banner_Leaf");
  game::PackageData row;
  row.code = "Btn_Banner_Pack";
  row.itemcode1 = "Btn_Banner_Leaf";
  row.count1 = "12";
  store_->m_catalogue.m_packageDataDict[pack->m_iItemCode] = row;
  // Exactly the price: having just enough is enough, and nothing is left over.
  items_->Dollar(9900);
  // This purchase takes the price as an argument, true meaning gold, so the package needs no
  // currency shop row.
  EXPECT_TRUE(game::CurrencyItemPurchase::Buy(pack, true, 9900));
  EXPECT_EQ(leaf->m_iItemCount, 12);
  EXPECT_EQ(pack->m_iItemCount, 0);
  EXPECT_EQ(items_->Dollar(), 0);
  // The purse is empty now, so the same call reports failure, shows the toast for too little gold
  // and hands out no more leaves.
  EXPECT_FALSE(game::CurrencyItemPurchase::Buy(pack, true, 9900));
  EXPECT_EQ(Toasts().back(), Text("toast_0001"));
  EXPECT_EQ(leaf->m_iItemCount, 12);
}

TEST_F(ButtonStoreItemTest, ShopTapShowsTheItemInTheStorePopupAndSelectsIt) {
  auto* popupObject = engine::GameObject::Create("StorePopup", root_, true);
  auto* popup = popupObject->AddComponent<game::PopupShopInfo>();
  // The store has to be told which object is its popup before the tap, since the button shows the
  // item there.
  store_->m_storePopup = popupObject;
  auto* leaf = Info("GreenTea_Leaf");
  ASSERT_NE(leaf, nullptr);
  Bind(leaf, ItemManager::SHOP_TYPE::material);
  button_->ItemClick();
  EXPECT_EQ(popup->m_itemCode, leaf->m_iItemCode);
  EXPECT_TRUE(button_->m_selectMark->activeSelf());
  // A material tap opens no buy popup of its own.
  EXPECT_EQ(game::PopupManager::instance()->Get_CurrentSimplePopup(), nullptr);
}

TEST_F(ButtonStoreItemTest, InteriorSetSlotCountsWhatIsFreeToPlace) {
  auto* chair = Item(92120, "Btn_Set_Chair", 1);
  chair->m_strCategory = "interior";
  game::InteriorShopData row;
  row.itemcode = "92120";
  row.pricetype = "dollar";
  row.price = "100";
  store_->m_catalogue.m_interiorShopDataDict[92120] = row;
  // The second argument is how many copies the set needs.
  view_->SetItemInfo_InteriorSet(92120, 3);
  // None stands in the hall, so the one owned is free to place: still short of the three the set needs.
  EXPECT_EQ(button_->m_itemCount->text, "1/3");
  // The picture is grey while fewer copies are free than the set needs, here one of three.
  EXPECT_TRUE(button_->m_itemUI->m_sprite->color == game::Constant::g_colGrey);
}

}  // namespace
