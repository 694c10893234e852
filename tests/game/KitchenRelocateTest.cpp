// Relocate on the kitchen displays: the add buttons' tap areas while a source is chosen, so that a tap on
// an empty slot moves the source there instead of opening the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/widgets/ButtonIngame.h"
#include "tests/game/KitchenFixture.h"

namespace {

// The helpers are public because the step lambdas below reach them through a KitchenRelocateTest
// reference, and protected access from the test class derived from it would not compile.
class KitchenRelocateTest : public KitchenFixture {
 public:
  // The base builds the kitchen first, since Place needs it. The tests count on slot 0 being
  // filled and on at least one slot staying empty.
  void SetUp() override {
    KitchenFixture::SetUp();
    Place("Water_Hot");
    Place("GreenTea_Leaf");
  }
  game::Item_DisplaySlot* Slot(int i) { return display_->m_displayItems[static_cast<size_t>(i)]; }
  // Reads the collider, not the active state, because it is the tap area that decides whether the
  // button takes the tap.
  bool AddButtonOn(int slot) { return Slot(slot)->m_btnAdd->gameObject()->GetComponent<engine::BoxCollider>()->enabled(); }
  bool Lit(int slot) { return Slot(slot)->m_spriteSelect->gameObject()->activeSelf(); }
  // Returns -1 when every slot is filled. Callers use the result as an index unchecked, so the
  // set-up must leave a gap.
  int FirstEmpty() {
    for (int i = 0; i < game::Kitchen_Display::m_iSlotCount; ++i)
      if (Slot(i)->ITEM_CODE() == 0) return i;
    return -1;
  }
  // Steps at 60 frames a second until the summed time reaches s, so Seconds(1.0f) outlasts a
  // half-second delay.
  void Seconds(float s) {
    for (float t = 0.0f; t < s; t += 1.0f / 60.0f) engine_->Frame(1.0f / 60.0f);
  }
};

struct AddButtonCase {
  const char* name;
  std::function<void(KitchenRelocateTest&, game::Kitchen_Display*)> steps;
  bool addButtonsOn;
  bool sourceLit;
};

TEST_F(KitchenRelocateTest, AddButtonsStayOffWhileASourceIsChosen) {
  const AddButtonCase cases[] = {
      {"relocate on after a cup tap turned them off",
       [](KitchenRelocateTest&, game::Kitchen_Display* d) {
         // Turned off first, so that the expected "on" can come from entering the mode and not
         // from the starting state.
         d->Set_AllAddButton(false);
         d->Set_ReLocateMode();
       },
       true, false},
      {"a tapped material becomes the source",
       [](KitchenRelocateTest& t, game::Kitchen_Display* d) {
         d->Set_ReLocateMode();
         d->DisplaySlot_Clicked(t.Slot(0));
       },
       false, true},
      {"the half second after a drag does not bring them back over a source",
       [](KitchenRelocateTest& t, game::Kitchen_Display* d) {
         d->Set_ReLocateMode();
         d->DisplaySlot_Clicked(t.Slot(0));
         d->Enable_AddButtons_Later();
         t.Seconds(1.0f);
       },
       false, true},
      {"without a source the half second brings them back",
       [](KitchenRelocateTest& t, game::Kitchen_Display* d) {
         d->Set_ReLocateMode();
         d->Set_AllAddButton(false);
         d->Enable_AddButtons_Later();
         t.Seconds(1.0f);
       },
       true, false},
      {"a source kept over leaving and coming back lights again",
       [](KitchenRelocateTest& t, game::Kitchen_Display* d) {
         d->Set_ReLocateMode();
         d->DisplaySlot_Clicked(t.Slot(0));
         // The call toggles: this one leaves relocate mode and the next enters it again, with no
         // new tap on a slot.
         d->Set_ReLocateMode();
         d->Set_ReLocateMode();
       },
       false, true},
  };
  for (const AddButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Relocate mode is a toggle, so a mode left on by one case would turn the next case's first
    // call into leaving it.
    Restart();
    c.steps(*this, display_);
    EXPECT_EQ(AddButtonOn(FirstEmpty()), c.addButtonsOn);
    EXPECT_EQ(Lit(0), c.sourceLit);
  }
}

TEST_F(KitchenRelocateTest, ATapOnAnEmptySlotMovesTheSourceThere) {
  const int water = Slot(0)->ITEM_CODE();
  ASSERT_NE(water, 0);
  const int empty = FirstEmpty();
  display_->Set_ReLocateMode();
  display_->DisplaySlot_Clicked(Slot(0));
  display_->DisplaySlot_Clicked(Slot(empty));
  // Both ends are checked in the saved layout: the code at the target and 0 at the origin, so a
  // copy would fail.
  EXPECT_EQ(game::SaveManager::instance()->Get_KichenDisplayInfo(0)[static_cast<size_t>(empty)], water);
  EXPECT_EQ(game::SaveManager::instance()->Get_KichenDisplayInfo(0)[0], 0);
  EXPECT_FALSE(display_->m_pairRelocate_Sour.has_value());
  EXPECT_TRUE(AddButtonOn(0));
}

TEST_F(KitchenRelocateTest, ClearingTheShownDisplayForgetsItsSourceAndTheTeasItMade) {
  kitchen_->Initialize_Recipe();
  const int greenTea = Code("Greentea_1");
  // Fetches the menu anew at each call, so the same check serves before and after the clearing.
  auto orderable = [&] {
    const std::vector<int>& list = kitchen_->Get_OrderMenu();
    return std::find(list.begin(), list.end(), greenTea) != list.end();
  };
  ASSERT_TRUE(orderable());
  display_->Set_ReLocateMode();
  display_->DisplaySlot_Clicked(Slot(0));
  kitchen_->Clear_Display();
  EXPECT_FALSE(display_->m_pairRelocate_Sour.has_value());
  EXPECT_FALSE(Lit(0));
  EXPECT_TRUE(AddButtonOn(0));
  // Initialize_Recipe is not called again here, so Clear_Display itself has to bring the menu up
  // to date.
  EXPECT_FALSE(orderable());
}

}  // namespace
