/*
 * Checks doll repair from the table of material needs up to the repair screen and its picker. The
 * plain tests cover the hit point bands and the pattern names of a species. The fixture tests
 * drive the screen in the player's order: choose a doll's key or a repair item's code, hand over
 * thread and cotton, then press the repair button. Results are read from the save manager's
 * records and the catalogue's item counts, which the helpers also write directly to set the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollFixNeed.h"
#include "game/doll/DollFixRepair.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollFix.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/SelectScroll_DollFix.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::DollFixNeed;
using game::DollFixRepair;
using game::ItemManager;
using game::SaveManager;
using game::UI_DollFix;

// ---- the need table ----

TEST(DollFixNeedTest, TheNeedFollowsTheBandsOfTwentyHitPoints) {
  struct Case {
    int hp;
    int threads;
    int cotton;
  };
  // Both ends of each band are listed so that a shifted boundary shows: 39 still needs four
  // threads and two cotton, 40 needs three and one.
  const Case cases[] = {{0, 5, 2},  {19, 5, 2}, {20, 4, 2}, {39, 4, 2}, {40, 3, 1}, {59, 3, 1},
                        {60, 2, 1}, {79, 2, 1}, {80, 1, 0}, {99, 1, 0}};
  for (const Case& c : cases) {
    std::optional<DollFixNeed> need = DollFixNeed::For(c.hp);
    ASSERT_TRUE(need) << c.hp;
    EXPECT_EQ(need->m_threads, c.threads) << c.hp;
    EXPECT_EQ(need->m_cotton, c.cotton) << c.hp;
  }
  // Undamaged dolls and values outside the bands give an empty result; -1 is what an ordinary doll
  // carries in place of hit points.
  for (int hp : {-1, 100, 150}) EXPECT_FALSE(DollFixNeed::For(hp)) << hp;
}

TEST(DollFixNeedTest, TheSpeciesWithoutLimbsOfItsOwnTakesTheGenericLegAndTail) {
  // The names come in the order head, body, ear, leg, tail; for species 14 the last two end in 0
  // while the others keep its number.
  EXPECT_EQ(DollFixRepair::Pattern_Names("14"),
            (std::vector<std::string>{"paper_head_14", "paper_body_14", "paper_ear_14", "paper_leg_0", "paper_tail_0"}));
  EXPECT_EQ(DollFixRepair::Pattern_Names("21"),
            (std::vector<std::string>{"paper_head_21", "paper_body_21", "paper_ear_21", "paper_leg_21", "paper_tail_21"}));
}

// The catalogue, the workshop area with its shelf, the workshop screen and its repair screen shown.
class DollFixTest : public manager_test::ManagerTestFixture {
 protected:
  DollFixTest() : ManagerTestFixture("dollfix") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    game::PopupManager::Layout(engine::Canvas::CreateRoot("Canvas"));
    engine_->Frame(1.0f / 60.0f);
    items = ItemManager::instance();
    save = SaveManager::instance();
    auto* workshop = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    // The table is indexed through the area's flag, so the workshop must be stored at the index
    // belonging to Doll_Create to be found as that area.
    game::AreaManager::instance()
        ->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] = workshop;
    auto* screen = engine::GameObject::Create("UI_Doll")->AddComponent<game::UI_Doll>();
    screen->m_dollFixUI->SetActive(true);
    fix = screen->m_dollFixUI->GetComponent<UI_DollFix>();
    // A fatal failure during set-up keeps the test body from running with a null screen.
    ASSERT_NE(fix, nullptr);
  }

  ItemManager::ItemInfo& Item(const std::string& name) { return *items->Get_ItemInfo(name); }
  int Code(const std::string& name) { return Item(name).m_iItemCode; }
  // Writes the count straight into the catalogue entry, replacing what was there instead of adding
  // to it.
  void Own(const std::string& name, int count) { Item(name).m_iItemCount = count; }
  int Count(const std::string& name) { return Item(name).m_iItemCount; }
  // A special doll of species 3 under key with these hit points, locked and wearing one accessory.
  void Doll(const std::string& key, int hp) {
    const int part = Code("paper_head_3");
    // The lock and the accessory give the repair test something besides hit points that must come
    // through unchanged.
    SaveManager::SaveDollInfo::DecoTable decos{{"head_acc_a", 123}};
    save->Save_DollInfo(key, "하늘이", {part, part, part, part, part}, std::vector<int>(5, Code("spethread_29")), hp, true,
                        &decos);
  }
  // The screen's choice and the slots' hand-over, as the picker and the slots give them.
  void Choose(const std::string& key) { fix->Init_DollFixUI(key, save->Get_SaveDollInfo(key)->m_hp, 100); }
  // An empty name leaves that slot unfilled. Thread and cotton go through the same call, so the
  // screen tells them apart from the item itself.
  void Give(const std::string& thread, const std::string& cotton) {
    if (!thread.empty()) fix->Set_ItemCodes(Item(thread));
    if (!cotton.empty()) fix->Set_ItemCodes(Item(cotton));
  }

  ItemManager* items = nullptr;
  SaveManager* save = nullptr;
  UI_DollFix* fix = nullptr;
};

TEST_F(DollFixTest, RepairingADollSetsOnlyItsHitPointsAndTakesWhatItsWearNeeds) {
  // 37 hit points fall in the band from 20 to 39, which needs four threads and two cotton: stocks
  // of 5 and 3 both end at 1.
  Doll("13", 37);
  Own("spethread_29", 5);
  Own("Cotton_Special", 3);
  Choose("13");
  EXPECT_EQ(fix->Get_ThreadCount(), 4);
  EXPECT_EQ(fix->Get_CottonCount(), 2);
  Give("spethread_29", "Cotton_Special");
  fix->OnClick_DollFix();
  std::shared_ptr<SaveManager::SaveDollInfo> doll = save->Get_SaveDollInfo("13");
  EXPECT_EQ(doll->m_hp, 100);
  EXPECT_EQ(doll->m_strDollName, "하늘이");
  EXPECT_TRUE(doll->m_isLock);
  EXPECT_EQ(doll->Get_Deco("head_acc_a"), 123);
  EXPECT_EQ(Count("spethread_29"), 1);
  EXPECT_EQ(Count("Cotton_Special"), 1);
  // The screen closes itself once a repair has gone through, unlike the refusal on a full shelf,
  // which leaves it open.
  EXPECT_FALSE(fix->IsHere());
}

TEST_F(DollFixTest, TheRepairButtonWaitsForTheWholeChoice) {
  struct Case {
    const char* what;
    int hp;
    bool thread;
    bool cotton;
    bool repaired;
  };
  // 37 hit points need cotton as well as thread; 85 lies in the top band, where one thread is
  // enough.
  const Case cases[] = {
      {"no thread", 37, false, true, false},
      {"no cotton where cotton is needed", 37, true, false, false},
      {"thread and cotton", 37, true, true, true},
      {"a thread alone where no cotton is needed", 85, true, false, true},
  };
  for (const Case& c : cases) {
    // Doll and stock are written again for each case, because a successful repair changes both.
    Doll("13", c.hp);
    Own("spethread_29", 5);
    Own("Cotton_Special", 2);
    Choose("13");
    Give(c.thread ? "spethread_29" : "", c.cotton ? "Cotton_Special" : "");
    fix->OnClick_DollFix();
    EXPECT_EQ(save->Get_SaveDollInfo("13")->m_hp, c.repaired ? 100 : c.hp) << c.what;
    // Compared with the starting five and not with an exact number, since 37 hit points take four
    // threads and 85 take one.
    EXPECT_EQ(Count("spethread_29") < 5, c.repaired) << c.what;
  }
}

TEST_F(DollFixTest, ChoosingAnotherDollClearsTheMaterialsChosen) {
  Doll("13", 37);
  Doll("12", 90);
  Choose("13");
  Give("spethread_29", "Cotton_Special");
  Choose("12");
  // A code of 0 means nothing is chosen. The counts now follow the new doll's 90 hit points: one
  // thread and no cotton.
  EXPECT_EQ(fix->Get_ThreadCode(), 0);
  EXPECT_EQ(fix->Get_CottonCode(), 0);
  EXPECT_EQ(fix->Get_ThreadCount(), 1);
  EXPECT_EQ(fix->Get_CottonCount(), 0);
}

TEST_F(DollFixTest, ARepairItemSewsANewDollAndUsesOneUnitOfItsStack) {
  Own("Repair_21", 3);
  Own("spethread_29", 5);
  Own("Cotton_Special", 2);
  // A repair item is chosen by its code, not by a doll's key; with 0 hit points it falls in the
  // lowest band, so sewing needs five threads and two cotton.
  fix->Init_DollFixUI(Code("Repair_21"), 0, 100);
  EXPECT_EQ(fix->Get_ThreadCount(), 5);
  EXPECT_EQ(fix->Get_CottonCount(), 2);
  Give("spethread_29", "Cotton_Special");
  // Has to be read before the click, since the sewn doll then takes the first free place.
  const std::string key = game::DollShelf::Get_EmptySpace().front();
  fix->OnClick_DollFix();
  std::shared_ptr<SaveManager::SaveDollInfo> doll = save->Get_SaveDollInfo(key);
  ASSERT_NE(doll, nullptr);
  EXPECT_EQ(doll->m_strDollName, "잠든 햇살 병아리");
  EXPECT_EQ(doll->m_hp, 100);
  EXPECT_FALSE(doll->m_isLock);
  EXPECT_EQ(doll->Part(SaveManager::SaveDollInfo::PART::head), Code("paper_head_21"));
  EXPECT_EQ(doll->Part(SaveManager::SaveDollInfo::PART::tail), Code("paper_tail_21"));
  // The thread of the head's tint goes on every part.
  EXPECT_EQ(doll->m_iThreadCodes, std::vector<int>(5, Code("spethread_45")));
  EXPECT_EQ(Count("Repair_21"), 2);
  // The chosen spethread_29 pays for the work, although the finished doll wears spethread_45.
  EXPECT_EQ(Count("spethread_29"), 0);
  EXPECT_EQ(Count("Cotton_Special"), 0);
}

TEST_F(DollFixTest, ARepairItemWithEveryShelfPlaceTakenIsRefusedAndUsesNothing) {
  for (const std::string& key : game::DollShelf::Get_EmptySpace()) Doll(key, 100);
  Own("Repair_21", 1);
  Own("spethread_29", 5);
  Own("Cotton_Special", 2);
  fix->Init_DollFixUI(Code("Repair_21"), 0, 100);
  Give("spethread_29", "Cotton_Special");
  fix->OnClick_DollFix();
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.back(), game::PopupManager::instance()->GetOutputContext("toast_0166"));
  // The refusal comes before anything is used, so the item, the threads and the open screen all
  // stay as they were.
  EXPECT_EQ(Count("Repair_21"), 1);
  EXPECT_EQ(Count("spethread_29"), 5);
  EXPECT_TRUE(fix->IsHere());
}

TEST_F(DollFixTest, OnlyWornSpecialDollsAndOwnedRepairItemsAreOffered) {
  Doll("11", 100);
  Doll("12", 99);
  const int part = Code("paper_head_3");
  save->Save_DollInfo("13", "보통", {part, part, part, part, part}, {}, -1, false);
  // Of the four keys, 11 is at full hit points, 13 is an ordinary doll with -1 and 14 was not
  // saved here; 12 at 99 is worn.
  EXPECT_EQ(DollFixRepair::Worn_Keys({"11", "12", "13", "14"}), (std::vector<std::string>{"12"}));
  EXPECT_TRUE(DollFixRepair::Owned_RepairItems().empty());
  Own("Repair_21", 1);
  EXPECT_EQ(DollFixRepair::Owned_RepairItems(), (std::vector<int>{Code("Repair_21")}));
}

TEST_F(DollFixTest, ClosingThePickerOnARepairItemChoosesIt) {
  Doll("13", 37);
  auto* picker = game::SelectScroll_DollFix::Layout(engine::Canvas::CreateRoot("Pickers"), "Fix");
  std::vector<int> codes;
  picker->m_func = [&](int code) { codes.push_back(code); };
  // A doll in the centre: closing chooses nothing.
  picker->Initialize(std::vector<std::string>{"13"}, {Code("Repair_21")});
  // Hiding the picker is what closes it, and that is when it reports through the callback.
  picker->gameObject()->SetActive(false);
  EXPECT_EQ(codes, (std::vector<int>{-1}));
  codes.clear();
  picker->Initialize(std::vector<std::string>{}, {Code("Repair_21")});
  picker->gameObject()->SetActive(false);
  // With no dolls offered the repair item is in the centre, so its code is reported first and the
  // closing -1 still follows.
  EXPECT_EQ(codes, (std::vector<int>{Code("Repair_21"), -1}));
}

}  // namespace
