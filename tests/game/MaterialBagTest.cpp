// The kitchen's material bag: buying, placing on the slot it was opened for, and refusing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/store/MaterialBag.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonIngame.h"
#include "tests/game/KitchenFixture.h"

namespace {

// Opens the bag through a slot's own add button, taps rows by name, and checks the result in the
// saved display info, the item records, the money and the toasts.
class MaterialBagTest : public KitchenFixture {
 protected:
  game::ItemManager* Items() { return game::ItemManager::instance(); }
  game::MaterialBag* Bag() { return game::MaterialBag::Find(); }
  // Presses the add button of an empty slot of the shown display, as the player does.
  void OpenFor(int slot) { display_->m_displayItems[static_cast<size_t>(slot)]->Open_Shop_forDisplay(); }
  // Taps a row by the path scenario scripts use.
  void Tap(const std::string& name) {
    engine::Transform* row = registry()->Find("MaterialBag/Panel/Scroll/Viewport/Content/Item_" + name);
    // A fatal assertion in a helper leaves just the helper, so after a missing row the test itself
    // goes on and its later checks fail too.
    ASSERT_NE(row, nullptr) << name;
    row->gameObject()->GetComponent<engine::Button>()->Press();
  }
  engine::Transform* registry() { return game::UIManager::instance()->gameObject()->transform(); }
  // Reads the item code saved for the slot; 0 means the slot is empty.
  int OnSlot(int display, int slot) {
    return game::SaveManager::instance()->Get_KichenDisplayInfo(display)[static_cast<size_t>(slot)];
  }
  // Counts the item over the slots of all displays, so it also notices a copy placed somewhere
  // other than the slot under test.
  int Placed(const std::string& name) {
    int n = 0;
    for (int d = 0; d < game::Kitchen_Display::kDisplayCount; ++d)
      for (int code : game::SaveManager::instance()->Get_KichenDisplayInfo(d)) n += code == Code(name);
    return n;
  }
  // The add button takes presses through its collider, which is switched off while the bag is
  // open.
  bool AddButtonOn(int slot) {
    auto* add = display_->m_displayItems[static_cast<size_t>(slot)]->m_btnAdd.get();
    return add->gameObject()->GetComponent<engine::BoxCollider>()->enabled();
  }
};

TEST_F(MaterialBagTest, ListsTheKitchenMaterialsAndCupsInCatalogueOrder) {
  OpenFor(0);
  std::vector<std::string> names;
  for (auto* info : game::MaterialBag::Materials()) names.push_back(info->m_strVariableName);
  // A name that is missing gives names.size(), so the order checks below rely on the presence
  // checks before them.
  auto position = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  for (const char* offered : {"Water_1", "GreenTea_Leaf", "Milk", "Lemon", "Cup_Small_1", "Cup_Basic", "Yuzu"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), offered), names.end()) << offered;
    EXPECT_NE(Bag()->Row(offered), nullptr) << offered;
  }
  for (const char* left : {"Tea_dishes", "FlowerIce_permanent", "Greentea_1", "machine_ice", "Dollar"})
    EXPECT_EQ(std::find(names.begin(), names.end(), left), names.end()) << left;
  EXPECT_LT(position("Water_1"), position("GreenTea_Leaf"));
  EXPECT_LT(position("Cup_Basic"), position("Yuzu"));  // Yuzu comes later in the table
}

TEST_F(MaterialBagTest, RowsShowThePriceUntilBoughtThenOwned) {
  Items()->Add_Item(Info("BlackTea_Leaf"), 1);
  OpenFor(0);
  auto label = [&](const char* name) {
    return Bag()->Row(name)->gameObject()->GetComponentInChildren<engine::Text>(true)->text;
  };
  // Prices are kept in hundredths: 100 is shown as 1.00, the same 100 that buying this leaf takes
  // from the money.
  EXPECT_NE(label("GreenTea_Leaf").find("1.00"), std::string::npos);
  EXPECT_NE(label("Cup_Large_1").find("40.00"), std::string::npos);
  // Already owned through Add_Item above, so its row shows the name without the price.
  EXPECT_EQ(label("BlackTea_Leaf").find("1.20"), std::string::npos);
  EXPECT_NE(label("BlackTea_Leaf").find(Info("BlackTea_Leaf")->m_strKorName), std::string::npos);
}

TEST_F(MaterialBagTest, BuyingPaysOwnsPlacesOnTheSlotAndCloses) {
  Items()->Dollar(1000);
  OpenFor(3);
  EXPECT_TRUE(Bag()->IsOpen());
  // The bag was opened from slot 3, but the add button of slot 5 is off too.
  EXPECT_FALSE(AddButtonOn(5));
  Tap("GreenTea_Leaf");
  EXPECT_EQ(Items()->Dollar(), 900);
  EXPECT_EQ(Info("GreenTea_Leaf")->m_iItemCount, 1);
  EXPECT_EQ(OnSlot(0, 3), Code("GreenTea_Leaf"));
  // Together with the check on slot 3 this shows that the leaf went there and nowhere else.
  EXPECT_EQ(Placed("GreenTea_Leaf"), 1);
  EXPECT_FALSE(Bag()->IsOpen());
  EXPECT_TRUE(AddButtonOn(5));
  EXPECT_TRUE(engine::Log::Contains("MaterialBag: bought GreenTea_Leaf for 100"));

  // The purchase and the place outlive a restart.
  Restart();
  EXPECT_TRUE(Info("GreenTea_Leaf")->m_isBuying);
  EXPECT_EQ(Items()->Dollar(), 900);
  EXPECT_EQ(OnSlot(0, 3), Code("GreenTea_Leaf"));
}

TEST_F(MaterialBagTest, AnOwnedMaterialCostsNothing) {
  Items()->Add_Item(Info("BlackTea_Leaf"), 2);
  Items()->Dollar(0);
  OpenFor(7);
  Tap("BlackTea_Leaf");
  EXPECT_EQ(Items()->Dollar(), 0);
  // Placing an owned material neither charges for it nor changes the count.
  EXPECT_EQ(Info("BlackTea_Leaf")->m_iItemCount, 2);
  EXPECT_EQ(OnSlot(0, 7), Code("BlackTea_Leaf"));
  EXPECT_FALSE(Bag()->IsOpen());
}

TEST_F(MaterialBagTest, TooLittleMoneyToastsAndChangesNothing) {
  // One short of the price of 100, the closest amount that must still be refused.
  Items()->Dollar(99);
  OpenFor(2);
  Tap("GreenTea_Leaf");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"toast_0001"});
  EXPECT_EQ(Items()->Dollar(), 99);
  EXPECT_FALSE(Info("GreenTea_Leaf")->m_isBuying);
  EXPECT_EQ(Info("GreenTea_Leaf")->m_iItemCount, 0);
  EXPECT_EQ(OnSlot(0, 2), 0);
  // After a refusal the bag stays open, so the player can choose another row.
  EXPECT_TRUE(Bag()->IsOpen());
}

TEST_F(MaterialBagTest, AColdMaterialIsRefusedOnAShelfButStaysBought) {
  Items()->Dollar(1000);
  OpenFor(2);
  Tap("Milk");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"toast_0196"});
  EXPECT_EQ(Placed("Milk"), 0);
  EXPECT_TRUE(Bag()->IsOpen());
  EXPECT_TRUE(Info("Milk")->m_isBuying);
  // Payment comes before placing: 150 is taken from 1000 although the shelf then refuses the milk.
  EXPECT_EQ(Items()->Dollar(), 850);

}

TEST_F(MaterialBagTest, AMaterialAlreadyOnADisplayIsNotPlacedTwice) {
  Place("GreenTea_Leaf");
  Items()->Dollar(1000);
  OpenFor(4);
  Tap("GreenTea_Leaf");
  EXPECT_EQ(Toasts(), std::vector<std::string>{game::MaterialBag::kDuplicateToast});
  EXPECT_EQ(Placed("GreenTea_Leaf"), 1);
  EXPECT_EQ(OnSlot(0, 4), 0);
  // The duplicate is turned down without touching the money, unlike the cold material, which is
  // paid for first.
  EXPECT_EQ(Items()->Dollar(), 1000);
  EXPECT_TRUE(Bag()->IsOpen());
}

TEST_F(MaterialBagTest, CloseButtonClosesAndGivesTheAddButtonsBack) {
  OpenFor(1);
  ASSERT_FALSE(AddButtonOn(1));
  // The store manager remembers that the bag serves a display and which slot asked. Closing must
  // clear the open flag as well as hide the bag.
  EXPECT_TRUE(game::StoreManager::instance()->m_isOpenForDisplay);
  EXPECT_EQ(game::StoreManager::instance()->m_displayIndex, 1);
  engine::Transform* close = registry()->Find("MaterialBag/Panel/BtnClose");
  ASSERT_NE(close, nullptr);
  close->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(Bag()->IsOpen());
  EXPECT_FALSE(game::StoreManager::instance()->m_isOpenForDisplay);
  // Opening from one slot switched off the others' buttons too, so each slot is checked, not just
  // slot 1.
  for (int slot = 0; slot < game::Kitchen_Display::m_iSlotCount; ++slot) EXPECT_TRUE(AddButtonOn(slot)) << slot;
  EXPECT_EQ(OnSlot(0, 1), 0);
}

}  // namespace
