#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/interior/CustomInteriorInputName.h"
#include "game/interior/CustomInteriorSlot.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorPackageController.h"
#include "game/interior/InteriorSetPopupUI.h"
#include "game/interior/InteriorSetUI.h"
#include "game/interior/Item_Interior.h"
#include "game/interior/ShopScroll_InteriorPackage.h"
#include "game/online/Database_IAP.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "platform/BackendService.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::InteriorPackageController;

constexpr int kFrame = 22001;     // 20 hearts, twice in the lovely set
constexpr int kLuckyCat = 23204;  // held once, 25 hearts
constexpr int kGarland = 22003;   // held once, 15 hearts, in the garden set sold for real money
constexpr int kChair = 20201;     // 1500 hundredths, twice in the garden set
constexpr int kPlant = 26001;     // 1000 hundredths, twice in the garden set

class InteriorPackageTest : public popup_test::PopupFixture {
 protected:
  // The base fixture and Build() come first, because the two pointers are taken from managers that
  // must already stand. Clearing Database_IAP here and again in TearDown keeps products loaded by
  // one test out of the next, which would otherwise turn a grant without a store price into one
  // with refunds.
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    game::Database_IAP::Clear();
    items_ = game::ItemManager::instance();
    packages_ = game::StoreManager::instance()->InteriorPackController();
  }
  void TearDown() override {
    game::Database_IAP::Clear();
    PopupFixture::TearDown();
  }
  // The store's products from the product table, so the garden set has a store price.
  void OpenStore() {
    // Product loading is asynchronous. Each round lets the backend finish its work and then steps
    // the game so that it can take up the answer and send a further request. The number of rounds
    // is only a bound; the caller checks for a price text afterwards.
    game::PurchaseManager::instance()->InitializePurchasing();
    for (int i = 0; i < 8; ++i) {
      platform::BackendService::Current().WaitIdle();
      Step(1);
    }
  }
  game::ItemManager::ItemInfo* Info(int code) { return items_->Get_ItemInfo(code); }
  std::string LastToast() const {
    // The empty case is answered apart because back() on an empty vector is undefined. A test that
    // expects a message then fails on the comparison.
    const auto& toasts = game::PopupManager::instance()->m_toasts;
    return toasts.empty() ? std::string() : toasts.back();
  }

  // Borrowed from the managers, so the fixture frees neither.
  game::ItemManager* items_ = nullptr;
  InteriorPackageController* packages_ = nullptr;
};

TEST_F(InteriorPackageTest, TablesGiveTabsNamesCopiesPositionsAndFirstPrices) {
  ASSERT_EQ(packages_->Get_PackageCount(), 3);
  EXPECT_EQ(packages_->Get_PackageCategorys(), (std::vector<std::string>{"all", "hall", "season", "SET"}));
  // An empty category selects all packages, while a given one must match whole: "hal" below finds
  // nothing although it begins "hall".
  EXPECT_EQ(packages_->Get_PackageNames(""), (std::vector<std::string>{"pack_interior_lovely", "pack_interior_cozy", "pack_interior_garden"}));
  EXPECT_EQ(packages_->Get_PackageNames("hall"), (std::vector<std::string>{"pack_interior_lovely", "pack_interior_cozy"}));
  EXPECT_TRUE(packages_->Get_PackageNames("hal").empty());
  const game::InteriorPackageData* lovely = packages_->Get_InteriorPackData("pack_interior_lovely");
  ASSERT_NE(lovely, nullptr);
  EXPECT_EQ(lovely->m_packageItemsDict.size(), 6u);
  EXPECT_EQ(lovely->Count(kFrame), 2);
  ASSERT_NE(lovely->Price(kFrame), nullptr);
  EXPECT_EQ(lovely->Price(kFrame)->m_price, 20);
  const std::vector<game::InteriorRecord>& places = packages_->Get_InteriorDataList("pack_interior_lovely");
  // Six different items but seven places, since the frame hangs twice: five single items + 2 = 7.
  // The dictionary counts copies per item, the place list has one record per copy.
  ASSERT_EQ(places.size(), 7u);
  EXPECT_EQ(places[2].itemCode, kFrame);
  EXPECT_FLOAT_EQ(places[3].x, 3.92f);
  // An unknown name gives an empty list here, where Get_InteriorPackData gives nullptr.
  EXPECT_TRUE(packages_->Get_InteriorDataList("nothing").empty());
}

TEST_F(InteriorPackageTest, APackageIsFoundByItsWholeNameOnly) {
  // The names are a bare prefix, another product with that prefix, a real name with one character
  // more, a real name without its prefix, and nothing. Matching by prefix or by substring would
  // let at least one of them through.
  for (const char* name : {"pack_interior", "pack_interior_addslot", "pack_interior_lovely2", "interior_lovely", ""})
    EXPECT_EQ(packages_->Get_InteriorPackData(name), nullptr) << name;
  // The slot pack stays the slot pack: granting it gives its own item, no package of furniture.
  const int sofas = Info(20202)->m_iItemCount;
  const int before = items_->Get_ItemInfo(std::string("pack_interior_addslot"))->m_iItemCount;
  // Pack_Item serves both kinds of product, so the sofa count is the witness: it must stay as it
  // was for the slot pack and rise by one for the cozy package.
  game::StoreManager::instance()->Pack_Item(items_->Get_ItemInfo(std::string("pack_interior_addslot"))->m_iItemCode);
  EXPECT_EQ(items_->Get_ItemInfo(std::string("pack_interior_addslot"))->m_iItemCount, before + 1);
  EXPECT_EQ(items_->Get_ItemInfo(std::string("interior_addslot"))->m_iItemCount, 0);
  EXPECT_EQ(Info(20202)->m_iItemCount, sofas);
  // A package's own item grants the package.
  game::StoreManager::instance()->Pack_Item(items_->Get_ItemInfo(std::string("pack_interior_cozy"))->m_iItemCode);
  EXPECT_EQ(Info(20202)->m_iItemCount, sofas + 1);
}

TEST_F(InteriorPackageTest, CopiesThatCannotBeHeld) {
  // A positive max is a cap, 0 means no limit and a negative max means the item can be held once.
  struct Case {
    int max, owned, count, cannot;
  };
  // Under a cap the answer is the overflow: owned 2 + bought 2 - max 3 = 1. For a negative max it
  // is only 0 or 1, whatever the count, so three copies of an item already held still answer 1,
  // and two copies of one not yet held answer 0.
  const Case cases[] = {
      {3, 2, 2, 1},   // one more fits
      {3, 0, 2, 0},   // all fit
      {3, 3, 1, 1},   // full already
      {1, 0, 2, 1},   // two copies of a single item
      {0, 9, 5, 0},   // no limit
      {-1, 0, 2, 0},  // held once, not yet held
      {-1, 1, 1, 1},  // held once and held
      {-1, 1, 3, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InteriorPackageController::CantBuyCount(c.max, c.owned, c.count), c.cannot) << c.max << " " << c.owned << " " << c.count;
}

TEST_F(InteriorPackageTest, PriceLeavesOutWhatCannotBeHeld) {
  const game::InteriorPackageData& lovely = *packages_->Get_InteriorPackData("pack_interior_lovely");
  // 30 + 30 + 2 x 20 + 25 + 40 + 10 hearts, nothing in dollars.
  EXPECT_EQ(game::InteriorSetPopupUI::Price(lovely, "heart"), 175);
  EXPECT_EQ(game::InteriorSetPopupUI::Price(lovely, "dollar"), 0);
  // The cat can be held once, so owning it takes its 25 hearts off the price: 175 - 25 = 150.
  Info(kLuckyCat)->m_iItemCount = 1;
  EXPECT_EQ(game::InteriorSetPopupUI::Price(lovely, "heart"), 150);
  // A package of items without a limit costs all of it, owned or not.
  const game::InteriorPackageData& cozy = *packages_->Get_InteriorPackData("pack_interior_cozy");
  // Dollar prices are in hundredths, so 15000 reads as 150.00.
  EXPECT_EQ(game::InteriorSetPopupUI::Price(cozy, "dollar"), 15000);
  Info(20202)->m_iItemCount = 4;
  EXPECT_EQ(game::InteriorSetPopupUI::Price(cozy, "dollar"), 15000);
}

TEST_F(InteriorPackageTest, GrantWithoutStorePriceAddsEverythingAndRefundsNothing) {
  // OpenStore() is not called here, so the package has no store price. The cat already held is
  // then dropped without compensation: its count stays 1 and the 100 hearts are untouched.
  Info(kLuckyCat)->m_iItemCount = 1;
  items_->Heart(100);
  const auto refund = packages_->All_Buy("pack_interior_lovely");
  EXPECT_EQ(refund.heart, 0);
  EXPECT_EQ(refund.dollar, 0);
  EXPECT_EQ(items_->Heart(), 100);
  EXPECT_EQ(Info(kFrame)->m_iItemCount, 2);
  EXPECT_EQ(Info(kLuckyCat)->m_iItemCount, 1);
  // Saved with the item file: read back from disk the counts stand.
  game::SaveManager::instance()->Drain_Saves();
  EXPECT_EQ(Info(kFrame)->m_iItemCount, 2);
  // An unknown package gives a zero refund instead of failing.
  EXPECT_EQ(packages_->All_Buy("no_such_package").heart, 0);
}

TEST_F(InteriorPackageTest, GrantWithStorePriceRefundsOneUnitPricePerItemThatDoesNotFit) {
  OpenStore();
  // Guards the premise: without a price text the grant would take the path without refunds, and
  // the numbers below would fail for the wrong reason.
  ASSERT_FALSE(game::PurchaseManager::instance()->Get_Pricing("pack_interior_garden").empty());
  Info(kGarland)->m_iItemCount = 1;
  items_->Heart(10);
  const int dollars = items_->Dollar();
  const auto refund = packages_->All_Buy("pack_interior_garden");
  // One garland is held and cannot be held twice, so its price of 15 hearts comes back: 10 + 15 =
  // 25. The refund is paid in the item's own currency, hence no dollars.
  EXPECT_EQ(refund.heart, 15);
  EXPECT_EQ(refund.dollar, 0);
  EXPECT_EQ(items_->Heart(), 25);
  EXPECT_EQ(items_->Dollar(), dollars);
  EXPECT_EQ(Info(kGarland)->m_iItemCount, 1);
  // Lower bounds, because the counts held before the grant are not read here; the package itself
  // brings two of each.
  EXPECT_EQ(Info(kChair)->m_iItemCount >= 2, true);
  EXPECT_EQ(Info(kPlant)->m_iItemCount >= 2, true);
}

TEST_F(InteriorPackageTest, SetNamesAreMeasuredInUtf16Units) {
  struct Case {
    const char* name;
    bool fits;
  };
  // The range is 1 to 8 units. Eight Hangul syllables take 24 bytes in UTF-8 yet fit, so bytes are
  // not what counts. The tea cup needs two units: 7 + 2 = 9 is refused although it is only eight
  // characters, while 6 + 2 = 8 fits.
  const Case cases[] = {
      {"", false},
      {"abcdefgh", true},
      {"abcdefghi", false},
      {"가나다라마바사아", true},
      {"가나다라마바사아자", false},
      {"가나다라마바사\xF0\x9F\x8D\xB5", false},  // seven and a tea cup beyond the basic plane
      {"가나다라마바\xF0\x9F\x8D\xB5", true},
      {"カフェ", true},
  };
  for (const Case& c : cases) EXPECT_EQ(game::CustomInteriorInputName::Fits(c.name), c.fits) << c.name;
}

TEST_F(InteriorPackageTest, ASetPlacesNoMoreCopiesThanOwnedAndSaysSo) {
  engine::GameObject* layer = engine::GameObject::Create("InteriorLayer");
  game::InteriorManager* manager = game::InteriorManager::instance();
  // The manager needs a layer and a grid before Interior() can place furniture further down.
  manager->Attach(nullptr, layer, {}, nullptr);
  manager->Create_Grid();
  game::SaveManager* save = game::SaveManager::instance();
  std::vector<game::SaveInteriorInfo> records;
  for (float x : {-4.72f, 0.0f, 4.24f}) {
    game::SaveInteriorInfo r;
    r.m_iItemCode = kChair;
    r.m_strParent = "Hall_First";
    r.m_fPosX = x;
    r.m_fPosY = -1.6f;
    r.m_isUse = true;
    records.push_back(r);
  }
  // The three codes are the set's static part, kept apart from the placed records and read back
  // through Get_StaticInterior_SaveCustomInteriorInfo.
  ASSERT_TRUE(save->Save_InteriorInfo_All_forCustom(records, {20001, 27001, 27501}, "three"));
  // The set was saved with three chairs, so owning two makes it one short.
  Info(kChair)->m_iItemCount = 2;
  engine::GameObject* holder = engine::GameObject::Create("Slot");
  auto* slot = holder->AddComponent<game::CustomInteriorSlot>();
  slot->Init_CustomSlot("three", "");
  // Asking for the list is what raises the toast; nothing has been placed yet at this point.
  EXPECT_EQ(slot->Get_CanInteriorItemList().size(), 2u);
  EXPECT_EQ(LastToast(), game::PopupManager::instance()->GetOutputContext("toast_0268"));
  slot->Interior();
  EXPECT_EQ(manager->Get_InteriorCount(kChair), 2);
  // Owned in enough copies: no word.
  Info(kChair)->m_iItemCount = 3;
  // The number of toasts is compared because the last message would still be the old one, even if
  // no new one came.
  const size_t toasts = game::PopupManager::instance()->m_toasts.size();
  EXPECT_EQ(slot->Get_CanInteriorItemList().size(), 3u);
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.size(), toasts);
}

}  // namespace

namespace {

TEST_F(InteriorPackageTest, TheSetListHasOneSlotPlusBoughtSlotsAndSellsMoreUntilBothAreFull) {
  game::ShopScroll_InteriorPackage* shop = game::ShopScroll_InteriorPackage::Layout(engine::GameObject::Create("Shops"), {1020.0f, 320.0f});
  shop->gameObject()->SetActive(true);
  // Sets both kinds of slot purchase directly. The list takes the new counts into account only
  // when Init_CustomSlotList() runs again.
  auto slots = [this](int single, int pack) {
    items_->Get_ItemInfo(std::string("interior_addslot"))->m_iItemCount = single;
    items_->Get_ItemInfo(std::string("pack_interior_addslot"))->m_iItemCount = pack;
  };
  slots(0, 0);
  shop->Init_CustomSlotList();
  EXPECT_EQ(shop->CustomSlotCount(), 1);
  EXPECT_TRUE(shop->StoreButtonShown());
  slots(2, 1);
  shop->Init_CustomSlotList();
  // One free slot + 2 single ones + 3 from the pack = 6.
  EXPECT_EQ(shop->CustomSlotCount(), 6);
  slots(5, 1);
  shop->Init_CustomSlotList();
  // Five single slots alone do not hide the button, since a second pack can still be bought; five
  // singles and two packs do.
  EXPECT_TRUE(shop->StoreButtonShown());
  slots(5, 2);
  shop->Init_CustomSlotList();
  EXPECT_FALSE(shop->StoreButtonShown());
  // More sets than slots (an older save): every set is listed, no empty slot added.
  slots(0, 0);
  game::SaveManager* save = game::SaveManager::instance();
  // A set without placed furniture is still a set and takes a slot.
  ASSERT_TRUE(save->Save_InteriorInfo_All_forCustom(std::vector<game::SaveInteriorInfo>{}, {20001, 27001, 27501}, "a"));
  ASSERT_TRUE(save->Save_InteriorInfo_All_forCustom(std::vector<game::SaveInteriorInfo>{}, {20001, 27001, 27501}, "b"));
  shop->Init_CustomSlotList();
  EXPECT_EQ(shop->CustomSlotCount(), 2);
  EXPECT_FLOAT_EQ(shop->m_save_y, 290.0f);
}

}  // namespace

namespace {

TEST_F(InteriorPackageTest, ANameInUseIsRefusedAndARenameMovesTheSetLast) {
  game::SaveManager* save = game::SaveManager::instance();
  ASSERT_TRUE(save->Save_InteriorInfo_All_forCustom(std::vector<game::SaveInteriorInfo>{}, {20001, 27001, 27501}, "봄"));
  ASSERT_TRUE(save->Save_InteriorInfo_All_forCustom(std::vector<game::SaveInteriorInfo>{}, {20002, 27001, 27501}, "여름"));
  game::CustomInteriorInputName* input = game::CustomInteriorInputName::Layout(engine::GameObject::Create("Shop"), 0.0f);
  auto* slot = engine::GameObject::Create("Slot")->AddComponent<game::CustomInteriorSlot>();
  slot->Init_CustomSlot("봄", "");
  // The callback gets the confirmed name, and the slot does the renaming in the save. The input
  // itself knows nothing about the slot.
  input->Active_InputField([slot](const std::string& name) { slot->ReName(name); });
  // Its own name is in use too.
  input->OnValueChange("봄");
  // A refused name leaves the input open, so the player can type another one without starting
  // again.
  input->OnClick_Confirm();
  EXPECT_EQ(LastToast(), game::PopupManager::instance()->GetOutputContext("toast_0264"));
  EXPECT_TRUE(input->IsOpen());
  input->OnValueChange("가을 찻집");
  input->OnClick_Confirm();
  EXPECT_FALSE(input->IsOpen());
  EXPECT_EQ(slot->Key(), "가을 찻집");
  // A rename moves the entry to the end of the saved order, so the untouched set now comes first.
  EXPECT_EQ(save->Get_Keys_fromCustomInteriorData(), (std::vector<std::string>{"여름", "가을 찻집"}));
  // The contents travel with the new name: 20001 is from the renamed set, whereas the other one
  // was saved with 20002.
  EXPECT_EQ(save->Get_StaticInterior_SaveCustomInteriorInfo("가을 찻집"), (std::vector<int>{20001, 27001, 27501}));
  // Removed, the set list has none of it.
  slot->Remove();
  EXPECT_EQ(save->Get_Keys_fromCustomInteriorData(), (std::vector<std::string>{"여름"}));
  EXPECT_EQ(LastToast(), game::PopupManager::instance()->GetOutputContext("toast_0267"));
}

}  // namespace
