/*
 * Checks what the seven slot views of a plant shelf show while the pots behind them change. The
 * fixture binds each view to its own pot, so a test acts on Pot(i), lets frames pass where a clock
 * has to move, and reads the widgets of View(i). Other tests cover the section's selection mode,
 * the count of emptied pots, revival by ad, a drying tray behind a view, and the want icon's timer
 * text on its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/garden/Harvest_Slot_Dry.h"
#include "game/garden/Harvest_Slot_Plant.h"
#include "game/garden/UI_Harvest_Section.h"
#include "game/garden/UI_Harvest_Slot.h"
#include "game/garden/UI_IconWant.h"
#include "game/online/AchieveController.h"
#include "game/online/MoPubManager.h"
#include "tests/game/ManagerTestFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using game::Harvest_Slot;
using game::Harvest_Slot_Plant;
using game::UI_Harvest_Slot;
using LEVEL = Harvest_Slot::LEVEL;
using CONDITION = Harvest_Slot::CONDITION;

const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + std::chrono::hours{3};

// A plant shelf's seven slot views on a canvas, each bound to a pot place of its own.
class HarvestSlotViewTest : public manager_test::ManagerTestFixture {
 protected:
  HarvestSlotViewTest() : ManagerTestFixture("harvest-slot-view") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    engine_->clock().Set(kNow);
    canvas_ = engine::Canvas::CreateRoot("Canvas");
    section_ = game::UI_Harvest_Section::Layout(canvas_, true);
    for (int i = 0; i < game::UI_Harvest_Section::m_iSlotCount; ++i) {
      auto* slot = engine::GameObject::Create("Slot" + std::to_string(i + 1))->AddComponent<Harvest_Slot_Plant>();
      Harvest_Slot_Plant::Layout(slot);
      slot->Set_Slot(0, i, View(i));
      // View i is bound first, and the pot is then loaded as place i + 1 of shelf 1, so Pot(0) and
      // View(0) belong to the save key "11".
      slot->Load(1, i + 1, std::nullopt);
      slots_.emplace_back(slot);
    }
    section_->Set_Slot(slots_);
    engine::Recorder::Get().Clear();
  }
  static int Code(const char* name) { return game::ItemManager::instance()->Get_ItemInfo(name)->m_iItemCode; }
  UI_Harvest_Slot* View(int i) const { return section_->m_slotHarvestUI[static_cast<size_t>(i)].get(); }
  // The cast holds because SetUp puts nothing but Harvest_Slot_Plant into slots_; a test that adds
  // another kind of slot there would break it.
  Harvest_Slot_Plant* Pot(int i) const { return static_cast<Harvest_Slot_Plant*>(slots_[static_cast<size_t>(i)].get()); }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  // Reads the object's own switch, not its parents', and treats a null reference as hidden.
  static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  void Sow(int i) {
    Pot(i)->Set_Item(Code("Pot_M_1"));
    Pot(i)->Set_Item(Code("Dirt1"));
    Pot(i)->Set_Item(Code("Peppermint_Seed"));
  }

  engine::GameObject* canvas_ = nullptr;
  game::UI_Harvest_Section* section_ = nullptr;
  std::vector<engine::Ref<Harvest_Slot>> slots_;
};

TEST_F(HarvestSlotViewTest, TheViewFollowsThePotFromEmptyToWaterToFinished) {
  UI_Harvest_Slot* view = View(0);
  EXPECT_TRUE(Shown(view->m_container.get()));
  EXPECT_TRUE(Shown(view->m_btnAdd.get()));
  EXPECT_FALSE(Shown(view->m_iconWant.get()));
  EXPECT_EQ(view->Get_PotSize(), "");
  Pot(0)->Set_Item(Code("Pot_M_1"));
  EXPECT_EQ(view->Get_PotSize(), "middle");
  EXPECT_FALSE(Shown(view->m_container.get()));
  EXPECT_TRUE(Shown(view->m_btnAdd.get())) << "a bare pot still takes dirt";
  EXPECT_TRUE(Shown(view->m_btnReset.get()));
  Pot(0)->Set_Item(Code("Dirt1"));
  Pot(0)->Set_Item(Code("Peppermint_Seed"));
  EXPECT_FALSE(Shown(view->m_btnAdd.get()));
  EXPECT_FALSE(Shown(view->m_btnReset.get())) << "a sown pot is removed from its popup";
  ASSERT_TRUE(Shown(view->m_iconWant.get()));
  EXPECT_TRUE(Shown(view->m_iconWant->m_imgIcon.get())) << "the water picture";
  // Watered: a countdown in the garden's own form.
  Pot(0)->MouseClickEvt();
  EXPECT_FALSE(Shown(view->m_iconWant->m_imgIcon.get()));
  // The text is the whole seconds left plus one, so a full 300 s reads 5:01 and the 59.5 s set
  // below reads 1:00.
  EXPECT_EQ(view->m_iconWant->m_textTime->text, "5:01");
  Pot(0)->m_fLastTime = 59.5f;
  Frames(1);
  EXPECT_EQ(view->m_iconWant->m_textTime->text, "1:00");
  // Leaves so little time that the next frame ends the stage. This is done for each of the three
  // stages, with a watering click between them; the third ends in Complete and needs none.
  Pot(0)->m_fLastTime = 0.001f;
  Frames(1);
  Pot(0)->MouseClickEvt();
  Pot(0)->m_fLastTime = 0.001f;
  Frames(1);
  Pot(0)->MouseClickEvt();
  Pot(0)->m_fLastTime = 0.001f;
  Frames(1);
  ASSERT_EQ(Pot(0)->Condition(), CONDITION::Complete);
  EXPECT_TRUE(Shown(view->m_gliter.get()));
  EXPECT_TRUE(Shown(view->m_iconWant->m_imgIcon.get())) << "the reward's picture";
}

TEST_F(HarvestSlotViewTest, WhilePotThreeIsFilledTheOthersHideTheirAddButtonsAndGetThemBack) {
  Sow(1);
  // Gives the shelf three kinds of view: a sown pot without an add button, a bare pot with one,
  // and empty places that show their container.
  Pot(5)->Set_Item(Code("Pot_M_1"));
  std::vector<bool> before;
  for (int i = 0; i < 7; ++i) before.push_back(Shown(View(i)->m_btnAdd.get()) || Shown(View(i)->m_container.get()));
  section_->Select_Start(3);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    if (i == 3) continue;
    EXPECT_FALSE(Shown(View(i)->m_btnAdd.get()));
    EXPECT_FALSE(Shown(View(i)->m_container.get()));
  }
  EXPECT_TRUE(Shown(View(3)->m_btnAdd.get()));
  // A second start before the end keeps what the views showed before the first.
  section_->Select_Start(3);
  section_->Select_End(3);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(View(i)->m_btnAdd.get()) || Shown(View(i)->m_container.get()), before[static_cast<size_t>(i)]);
  }
  // The loop accepts either widget, so the bare pot is checked separately: it must get its add
  // button back, not the container of an empty place.
  EXPECT_TRUE(Shown(View(5)->m_btnAdd.get()));
  EXPECT_FALSE(Shown(View(5)->m_container.get()));
}

// Each threshold reached is reported again at every later emptying, highest first: 19 still
// reports DEAD_POT1, and 20 reports DEAD_POT2 and then DEAD_POT1.
TEST_F(HarvestSlotViewTest, EveryEmptyingCountsAndTheTenthAndTwentiethReport) {
  struct Case {
    int count;
    std::vector<game::AchieveController::ACHICVE> want;
  };
  using A = game::AchieveController::ACHICVE;
  for (const Case& c : {Case{9, {}}, Case{10, {A::DEAD_POT1}}, Case{19, {A::DEAD_POT1}}, Case{20, {A::DEAD_POT2, A::DEAD_POT1}},
                        Case{50, {A::DEAD_POT3, A::DEAD_POT2, A::DEAD_POT1}}}) {
    SCOPED_TRACE(c.count);
    // Saved one lower because Achivement() adds the current emptying itself before it compares, so
    // a stored 9 is judged as 10.
    game::SaveManager::instance()->Save_GeneralInfo("ResetPot", std::to_string(c.count - 1));
    engine::Recorder::Get().Clear();
    View(0)->Achivement();
    EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("ResetPot"), std::to_string(c.count));
    std::vector<std::string> want;
    for (A a : c.want) want.push_back(std::to_string(static_cast<int>(a)));
    EXPECT_EQ(recorded::Details("ServerManager", "Acheive"), want);
  }
}

TEST_F(HarvestSlotViewTest, TheReviveButtonOfTheDeadPlantPathHealsByAd) {
  // The dead plant is written as a record and loaded, which spares running the stage and the
  // watering limit out.
  game::SaveManager::instance()->Save_HarvestInfo("11", Code("Pot_S_1"), Code("Dirt1"), Code("Lavender_Seed"), "FIRST", "DEAD", "");
  Pot(0)->Load(1, 1, game::SaveManager::instance()->Get_SaveHarvestInfo("11"));
  ASSERT_EQ(Pot(0)->Condition(), CONDITION::DEAD);
  game::MoPubManager::Instance()->m_fCoolTimeHarvest = 0.0f;
  View(0)->Revive();
  Frames(2);
  EXPECT_EQ(Pot(0)->Level(), LEVEL::SECOND);
  EXPECT_EQ(Pot(0)->Condition(), CONDITION::NORMAL);
}

TEST_F(HarvestSlotViewTest, ATraysViewHasNoPotSize) {
  auto* tray = engine::GameObject::Create("Tray")->AddComponent<game::Harvest_Slot_Dry>();
  game::Harvest_Slot_Dry::Layout(tray);
  // Rebinds the last view from its pot to a tray; the view must then answer with the tray's mode
  // and an empty pot size.
  View(6)->Set_Harvest_Slot(tray);
  EXPECT_EQ(View(6)->Get_PotSize(), "");
  EXPECT_EQ(View(6)->Get_Mode(), game::Area_Harvest::Mode::Dry);
}

// The want icon's own timer text is the slot's clock, never letters of one language ("0h 5m 0s").
TEST_F(HarvestSlotViewTest, TheWantIconShowsTheTimeLeftAsTheSlotsClock) {
  auto* want = engine::GameObject::Create("Want")->AddComponent<game::UI_IconWant>();
  want->m_textTime = engine::GameObject::Create("Time", want->gameObject())->AddComponent<engine::Text>();
  struct Case {
    float left;
    const char* text;
  };
  // Whole seconds plus one, split into minutes and seconds: 299.5 gives 300, or 5:00, and 3725
  // gives 3726, or 62:06. Minutes are not folded into hours, and a negative time gives an empty
  // text.
  for (const Case& c : {Case{299.5f, "5:00"}, Case{300.0f, "5:01"}, Case{3725.0f, "62:06"}, Case{-1.0f, ""}}) {
    want->m_fFullTime = 3600.0f;
    want->m_fLastTime = c.left;
    want->Set_TimerImage();
    EXPECT_EQ(want->m_textTime->text, c.text) << c.left;
  }
}

}  // namespace
