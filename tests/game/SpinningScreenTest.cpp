/*
 * Drives the spinning screen through its own slots and checks the run, the stock and the dolls
 * afterwards. Filling both material slots sets up a run by hand and takes one soul and one thread.
 * A helper doll then turns that run into an automatic one, and a buff doll can join after that.
 * Dolls in use are parked under the codes held by UI_Spinning and go back to a free shelf key when
 * the run is collected or stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/doll/Button_BuffDollAdd.h"
#include "game/doll/Button_DollAdd.h"
#include "game/doll/Button_SpinnDollAdd.h"
#include "game/doll/Button_SpinningAdd.h"
#include "game/doll/SelectScroll_Spin.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_Item.h"
#include "game/widgets/SelectScroll_ItemDoll.h"
#include "tests/game/SpinningScreenFixture.h"

namespace {

using game::Button_BuffDollAdd;
using game::Button_SpinnDollAdd;
using game::Button_SpinningAdd;
using game::SpinRun;
using game::UI_Spinning;
using spinning_test::kParts;
using spinning_test::kPink;
using spinning_test::kWhite;

// The screen's own slots, tapped and chosen from as the player does.
class SpinningScreenTest : public spinning_test::SpinningTest {
 protected:
  Button_SpinningAdd& Soul() { return *ui_->m_threatSlot1; }
  Button_SpinningAdd& Thread() { return *ui_->m_threatSlot2; }
  Button_SpinnDollAdd& Helper() { return *ui_->m_wantIcon; }
  Button_BuffDollAdd& Buff() { return *ui_->m_buffDollAddIcon; }
  int Code(const std::string& name) { return Info(name)->m_iItemCode; }
  std::string LastToast() {
    const auto& toasts = game::PopupManager::instance()->m_toasts;
    return toasts.empty() ? "" : toasts.back();
  }
  std::string Text(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }
  // Both materials chosen through the slots' pickers.
  void ChooseBoth() {
    // The second choice completes the pair and starts the run by hand, so a test must own one of
    // each before calling this.
    Soul().Select_Threat(Code("Soul_Downy"));
    Thread().Select_Threat(Code("thread_1"));
  }
};

TEST_F(SpinningScreenTest, TheMaterialPickersOfferOwnedItemsAndNoSpecialThread) {
  Own("Soul_Downy", 1);
  Own("Soul_Saddy", 0);
  Own("thread_1", 2);
  Own("thread_18", 0);
  Own("spethread_1", 3);
  struct Case {
    const char* type;
    const char* offered;
    const char* notOffered;
  };
  const Case cases[] = {
      {"Soul", "Soul_Downy", "Soul_Saddy"},
      {"thread", "thread_1", "thread_18"},
      {"thread", "thread_1", "spethread_1"},
  };
  // spethread_1 is owned, yet left out because of its kind; Soul_Saddy and thread_18 are left out
  // because none is owned.
  for (const Case& c : cases) {
    const std::vector<int> codes = Button_SpinningAdd::Offered(c.type);
    EXPECT_NE(std::find(codes.begin(), codes.end(), Code(c.offered)), codes.end()) << c.type << " " << c.offered;
    EXPECT_EQ(std::find(codes.begin(), codes.end(), Code(c.notOffered)), codes.end()) << c.type << " " << c.notOffered;
  }
}

TEST_F(SpinningScreenTest, ASoulSlotWithNoSoulOwnedToastsAndOpensNoPicker) {
  for (const char* soul : {"Soul_Downy", "Soul_Saddy"}) Own(soul, 0);
  Soul().OnClick();
  EXPECT_EQ(LastToast(), Text("toast_0243"));
  EXPECT_FALSE(Soul().IsScrollOpen());
}

TEST_F(SpinningScreenTest, ChosenMaterialsSetTheRunUpAndATapOnAFullSlotDropsItWithBothSlots) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  Soul().OnClick();
  EXPECT_TRUE(Soul().IsScrollOpen());
  Soul().Select_Threat(Code("Soul_Downy"));
  EXPECT_FALSE(Soul().IsScrollOpen());
  EXPECT_TRUE(Soul().IsItemHere());
  // One material alone starts nothing; the pair is taken when the second slot is filled.
  EXPECT_FALSE(ui_->IsSpinning());
  Thread().Select_Threat(Code("thread_1"));
  EXPECT_TRUE(ui_->IsSpinning());
  EXPECT_EQ(Count("thread_1"), 0);
  // The closing picker reports -1, which changes nothing.
  Thread().Select_Threat(-1);
  EXPECT_EQ(Thread().GetCurrentItemCode(), Code("thread_1"));
  Thread().OnClick();
  EXPECT_FALSE(ui_->IsSpinning());
  // The dropped run empties both slots and gives the pair back.
  EXPECT_FALSE(Thread().IsItemHere());
  EXPECT_FALSE(Soul().IsItemHere());
  EXPECT_EQ(Count("thread_1"), 1);
  EXPECT_EQ(Count("Soul_Downy"), 1);
}

TEST_F(SpinningScreenTest, TheHelperPickerOffersSpecialSetDollsAndTheBuffPickerEveryOtherSpecialDoll) {
  Doll("11", 50);
  Doll("12", 50, kPink);
  Doll("13", 50);
  std::vector<std::string> keys;
  std::vector<int> codes;
  game::SpinDolls::Helper_Keys(keys, codes);
  std::vector<std::string> helpers = keys;
  std::sort(helpers.begin(), helpers.end());
  // Doll 12 has the same patterns in pink thread, so it is special without being a set doll and
  // cannot help.
  EXPECT_EQ(helpers, (std::vector<std::string>{"11", "13"}));
  for (int code : codes) EXPECT_GT(code, 0);
  // The argument is the key to leave out. Doll 11 is offered here although it could help as well,
  // since a set doll is also a special one.
  std::vector<std::string> buffs = game::SpinDolls::Special_Keys("13");
  std::sort(buffs.begin(), buffs.end());
  EXPECT_EQ(buffs, (std::vector<std::string>{"11", "12"}));
}

TEST_F(SpinningScreenTest, AHelperChosenFromItsPickerNeedsFiveHitPointsAndThenSpins) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  ChooseBoth();
  struct Case {
    int hp;
    bool spins;
  };
  // The refused doll has to come first: the accepted one turns the run automatic and would spoil
  // the check for the other. Both use key 11, rewritten with new hit points each time.
  for (const Case& c : {Case{4, false}, Case{5, true}}) {
    Doll("11", c.hp);
    Helper().Select_Doll("11");
    EXPECT_EQ(ui_->IsAuto(), c.spins) << c.hp;
    EXPECT_EQ(game::SpinDolls::IsParked(UI_Spinning::m_spinDollCode), c.spins) << c.hp;
    if (!c.spins) {
      EXPECT_EQ(LastToast(), Text("toast_0205"));
    }
  }
  // The single item cost 5 of the 5 hit points. A doll at 0 still exists, and is still parked as
  // the helper.
  EXPECT_EQ(Hp(UI_Spinning::m_spinDollCode), 0);
  EXPECT_EQ(Helper().CODE(), UI_Spinning::m_spinDollCode);
  EXPECT_TRUE(ui_->m_spinnDollSit->gameObject()->activeSelf());
}

TEST_F(SpinningScreenTest, ABuffDollJoinsOnlyAnAutomaticRunAndSitsOnTheShelf) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  Doll("11", 30);
  Doll("12", 1, kPink);
  Doll("13", 10, kPink);
  ChooseBoth();
  // A run by hand has no buff slot to tap.
  Buff().Select_Doll("13");
  EXPECT_FALSE(game::SpinDolls::IsParked(UI_Spinning::m_buffDollCode));
  Helper().Select_Doll("11");
  ASSERT_TRUE(ui_->IsAuto());
  // A buff doll pays 2 hit points an item, so 1 is too few.
  Buff().Select_Doll("12");
  EXPECT_EQ(LastToast(), Text("toast_0205"));
  EXPECT_FALSE(game::SpinDolls::IsParked(UI_Spinning::m_buffDollCode));
  Buff().Select_Doll("13");
  // 10 - 2 = 8 for the one item, and the 600 seconds drop by forty percent to 360.
  EXPECT_EQ(Hp(UI_Spinning::m_buffDollCode), 8);
  EXPECT_NEAR(area_->TIME(), 360.0f, 1.0f);
  EXPECT_TRUE(Buff().m_doll->gameObject()->activeSelf());
  EXPECT_FALSE(Buff().m_button->activeSelf());
}

TEST_F(SpinningScreenTest, AHelperThatComesBackWornOutCountsTowardsTheRepairTutorial) {
  struct Case {
    int hp;  // before the run; the helper spends 5 on it
    const char* counted;
  };
  // The helper pays 5 for its item: 30 leaves 25, which is not counted, and 29 leaves 24, which
  // is.
  for (const Case& c : {Case{30, ""}, Case{29, "1"}}) {
    // Emptied for each row, since the counter lives in the save and would carry over.
    game::SaveManager::instance()->Save_GeneralInfo("forTuto_MAKE_FIRST_REPAIR", "");
    Own("Soul_Downy", 1);
    Own("thread_1", 1);
    Doll("11", c.hp);
    ChooseBoth();
    Helper().Select_Doll("11");
    ASSERT_TRUE(ui_->IsAuto()) << c.hp;
    area_->Forced_Complete();
    // The frames let the area act on the forced end before the run is collected.
    Step(3);
    SpinRun::Collect(*ui_);
    ASSERT_FALSE(game::SpinDolls::IsParked(UI_Spinning::m_spinDollCode)) << c.hp;
    EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("forTuto_MAKE_FIRST_REPAIR"), c.counted) << c.hp;
  }
}

TEST_F(SpinningScreenTest, ReopeningTheScreenShowsTheRunInItsSlots) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  Doll("11", 30);
  ChooseBoth();
  Helper().Select_Doll("11");
  ui_->gameObject()->SetActive(false);
  ui_->gameObject()->SetActive(true);
  EXPECT_EQ(Soul().GetCurrentItemCode(), Code("Soul_Downy"));
  EXPECT_EQ(Thread().GetCurrentItemCode(), Code("thread_1"));
  EXPECT_TRUE(Helper().IsItemHere());
  EXPECT_EQ(Helper().CODE(), UI_Spinning::m_spinDollCode);
  EXPECT_TRUE(ui_->m_spinnDollSit->gameObject()->activeSelf());
  EXPECT_TRUE(ui_->m_shelf->activeSelf());
}

TEST_F(SpinningScreenTest, AHelperLeftParkedForWantOfAShelfKeySitsBesideTheWheelUntilItsStopAnswer) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  Doll("11", 100);
  ChooseBoth();
  Helper().Select_Doll("11");
  ASSERT_TRUE(ui_->IsAuto());
  // Takes every shelf key, 11 too, which came free when the helper was parked. Hit points of -1 do
  // not make a key free: these records still carry patterns and threads, unlike the zeroed record
  // saved for 13 below.
  for (int slot = 1; slot <= game::DollShelf::kSlots; ++slot) Doll(game::DollShelf::Key(1, slot), -1, kPink);
  area_->Forced_Complete();
  Step(3);
  SpinRun::Collect(*ui_);
  // Collection has nowhere to put the doll, so it stays under the helper's code with its button
  // showing.
  ASSERT_TRUE(game::SpinDolls::IsParked(UI_Spinning::m_spinDollCode));
  EXPECT_TRUE(Helper().m_button->activeSelf());
  EXPECT_TRUE(ui_->m_spinnDollSit->gameObject()->activeSelf());
  // The stop answer takes it back once a shelf key is free again.
  game::SaveManager::instance()->Save_DollInfo("13", "", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, -1, false);
  workshop_->Shelf()->Load_Data();
  Helper().Stop_HelpDoll();
  EXPECT_FALSE(game::SpinDolls::IsParked(UI_Spinning::m_spinDollCode));
  // IsParked tells whether a doll is stored under a key, and here the key is on the shelf: 13 was
  // the one free place.
  EXPECT_TRUE(game::SpinDolls::IsParked("13"));
  EXPECT_FALSE(Helper().m_button->activeSelf());
}

TEST_F(SpinningScreenTest, ADollSlotsSpinPickerListsTheDollItemsThatStillHaveEndurance) {
  auto* slot = engine::GameObject::Create("DollAdd", ui_->gameObject())->AddComponent<game::Button_DollAdd>();
  game::SelectScroll_Spin* picker = game::SelectScroll_Spin::Layout(ui_->gameObject(), "Spin");
  slot->m_selectScroll = picker->gameObject();
  game::ItemManager* items = game::ItemManager::instance();
  const std::vector<int> dolls = items->Get_ItemCodes_By_SubCategory("doll", false);
  // Two are needed: one is worn down to be left out of the list, the other is chosen at the end.
  ASSERT_GE(dolls.size(), 2u);
  items->Get_ItemInfo(dolls[0])->m_iEnduarance = 0;
  slot->Set_Select();
  EXPECT_TRUE(slot->IsScrollOpen());
  EXPECT_EQ(picker->SlotCount(), static_cast<int>(dolls.size()) - 1);
  slot->Select_Threat(dolls[1]);
  EXPECT_FALSE(slot->IsScrollOpen());
}

}  // namespace
