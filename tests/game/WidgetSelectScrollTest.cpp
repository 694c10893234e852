/*
 * Checks the harvest picker, which charges for the item it hands out, and the plain snapping
 * picker. HarvestPickerTest opens the first on one dirt item priced at 500 with one in stock, and
 * its tests compare money, stock and reported codes around a purchase. A purchase that is refused
 * must leave got empty.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Scrollbar.h"
#include "game/core/SoundManager.h"
#include "game/garden/Item_HarvestScroll.h"
#include "game/garden/SelectScroll_Harvest.h"
#include "game/widgets/SelectScroll.h"
#include "tests/game/WidgetSlotsFixture.h"

using game::SelectScroll_Harvest;

namespace {

// The harvest picker over dirt: a use price and a counted stock.
class HarvestPickerTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    dirt = items->Get_ItemInfo("Dirt1");
    // Price and limit are set on the shared catalogue entry before Initialize builds the cells
    // from it.
    dirt->m_iUsePrice = 500;
    dirt->m_iItemMaxCount = 10;
    items->Add_Item(dirt->m_iItemCode, 1);
    picker = SelectScroll_Harvest::Layout(canvas, "Harvest");
    picker->Initialize({dirt->m_iItemCode}, [this](int c) { got.push_back(c); }, {540.0f, 800.0f, 0.0f},
                       game::Area_Harvest::Mode::Dirt);
    Frame(2);
  }
  // The cell in the centre, which is the one a purchase applies to.
  game::Item_HarvestScroll* Cell() { return picker->CurrentSlot()->GetComponent<game::Item_HarvestScroll>(); }

  game::ItemManager::ItemInfo* dirt = nullptr;
  SelectScroll_Harvest* picker = nullptr;
  std::vector<int> got;
};

TEST_F(HarvestPickerTest, BuyingPaysUsesOneAndReportsThenMinusOne) {
  int dollar = items->Dollar();
  ASSERT_EQ(picker->SlotCount(), 2);  // the dirt and the add slot
  picker->Buy_HarvestItem(Cell());
  EXPECT_EQ(items->Dollar(), dollar - 500);
  EXPECT_EQ(dirt->m_iItemCount, 0);
  EXPECT_EQ(got, (std::vector<int>{dirt->m_iItemCode, -1}));
  auto& played = game::SoundManager::instance()->m_playedAudio;
  EXPECT_EQ(std::count(played.begin(), played.end(), "sfx_dirt"), 2);
}

// A counted item with none left is not charged for.
TEST_F(HarvestPickerTest, NothingLeftCostsNothing) {
  // Fetched before the stock is taken away, so the purchase is tried on a cell that was built
  // while one was left.
  game::Item_HarvestScroll* cell = Cell();
  items->Remove_Item(dirt->m_iItemCode, 1);
  int dollar = items->Dollar();
  picker->Buy_HarvestItem(cell);
  EXPECT_EQ(items->Dollar(), dollar);
  EXPECT_TRUE(got.empty());
}

TEST_F(HarvestPickerTest, TooLittleMoneyChangesNothing) {
  // Sets the balance below the price of 500; the stock must then stay at 1.
  items->Dollar(100);
  picker->Buy_HarvestItem(Cell());
  EXPECT_EQ(items->Dollar(), 100);
  EXPECT_EQ(dirt->m_iItemCount, 1);
  EXPECT_TRUE(got.empty());
}

TEST_F(HarvestPickerTest, DryModeHasNoAddSlot) {
  // Fills the same picker a second time. The count of 1 shows that the two earlier slots were
  // replaced, not added to.
  picker->Initialize({dirt->m_iItemCode}, nullptr, {540.0f, 800.0f, 0.0f}, game::Area_Harvest::Mode::Dry);
  Frame();
  EXPECT_EQ(picker->SlotCount(), 1);
}

// Five slots: snap values 0, 0.25, 0.5, 0.75 and 1; halfway belongs to the lower slot.
TEST_F(WidgetFixture, SnappingScrollFindsTheSlotNearestTheValue) {
  std::vector<int> codes;
  for (const char* name : {"Dirt1", "Dirt2", "Dirt3", "Dirt4", "Pot_S_1"}) codes.push_back(Code(name));
  auto* holder = engine::GameObject::Create("Holder", canvas, true);
  auto* picker = game::SelectScroll::LayoutAs<game::SelectScroll>(canvas, "Select", game::Item_UI::Layout(holder, "Item")->gameObject());
  std::vector<int> got;
  picker->Initialize(codes, [&](int c) { got.push_back(c); }, false);
  Frame();
  struct Case { float value; int index; };
  for (Case c : {Case{0.375f, 1}, Case{0.3751f, 2}, Case{0.0f, 0}, Case{1.0f, 4}}) {
    // Both flags are cleared for each case so that nothing left from the previous one affects the
    // search.
    picker->m_isButtonClick = false;
    picker->m_changeCenter = false;
    // No change event is sent, so the frame itself has to find the slot from the value. The border
    // between slots 1 and 2 is (0.25 + 0.5) / 2 = 0.375.
    picker->m_scrollbar->SetValueWithoutNotify(c.value);
    Frame();
    EXPECT_EQ(picker->m_currentIndex, c.index) << c.value;
  }
  picker->ChangeCenter(2);
  // The bar jumps there without a frame: slot 2 of five lies at 2 / 4 = 0.5.
  EXPECT_EQ(picker->m_scrollbar->value(), 0.5f);
  picker->Get_SelectItemCode();
  EXPECT_EQ(got, (std::vector<int>{codes[2], -1}));
}

}  // namespace
