/*
 * Checks the tray that carries teas and dolls: how its four slots fill, how one is selected and
 * emptied, and how the content is saved and restored. Each change is followed in two places, the
 * slot itself and the record kept for it by the SaveManager, and Restart shows whether the second
 * can rebuild the first. The last test sends pointer events through the engine to drop a cup on
 * the sink.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/core/InputManager.h"
#include "game/core/ItemData_Tea.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/KitchenFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

class TrayTest : public KitchenFixture {
 protected:
  // Looked up on each call and not kept in a field, so the helpers also work after a Restart.
  game::Inventory* Tray() { return game::Inventory::Find(); }
  // Returns what the tray answers, false when the tea is refused. The cup is the same for each
  // tea, so the tests differ only in the tea.
  bool AddTea(const std::string& name) {
    return Tray()->Inventory_Add(game::ItemData_Tea(Code(name), Code("Cup_Basic")), game::ItemManager::CATEGORY::Tea);
  }
  // The parts list has five entries with the head first. The head is the one that decides whether
  // a saved doll is restored.
  static game::SaveManager::SaveDollInfo Doll(const std::string& name, int head, bool locked = false) {
    game::SaveManager::SaveDollInfo d;
    d.m_strDollName = name;
    d.m_iPartsCodes = {head, 0, 0, 0, 0};
    d.m_isLock = locked;
    return d;
  }
  // A slot without a record gives an empty vector, while an emptied slot gives ten zeros, so the
  // two cases stay distinct.
  std::vector<int> Record(int slot) { return game::SaveManager::instance()->Get_InventoryInfo(slot).value_or(std::vector<int>{}); }
  // The text is compared as it stands, whether it is a toast code or an item's name.
  bool Toasted(const std::string& text) {
    std::vector<std::string> t = Toasts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

TEST_F(TrayTest, TeasFillSlotsInOrderAndAFullTrayRefusesWithTheToast) {
  const std::vector<std::string> teas = {"NothingTea1", "NothingTea2", "HeartTea", "Tea_dishes"};
  for (const std::string& t : teas) ASSERT_TRUE(AddTea(t)) << t;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Tray()->TEA_CODE(i), Code(teas[static_cast<size_t>(i)]));
    // A tea's record has ten numbers: the cup, the tea, then eight zeros.
    EXPECT_EQ(Record(i), (std::vector<int>{Code("Cup_Basic"), Code(teas[static_cast<size_t>(i)]), 0, 0, 0, 0, 0, 0, 0, 0}));
  }
  EXPECT_TRUE(Tray()->Inventory_Full());
  // Checked before the fifth tea, so that the toast found afterwards must come from the refusal.
  EXPECT_FALSE(Toasted("toast_0008"));
  EXPECT_FALSE(AddTea("NothingTea1"));
  EXPECT_TRUE(Toasted("toast_0008"));
  // The refused tea left no trace: only the one from slot 0 is counted.
  EXPECT_EQ(Tray()->Get_InventoryItemCount(Code("NothingTea1")), 1);
}

TEST_F(TrayTest, ADollTakesASlotOnlyTeasGoThroughTheTeaAddAndUnknownCodesLeaveTheSlotEmpty) {
  // The tray is still empty here, so the refusal comes from the category and not from a lack of
  // room, although the toast is the same.
  EXPECT_FALSE(Tray()->Inventory_Add(game::ItemData_Tea(Code("NothingTea1"), Code("Cup_Basic")), game::ItemManager::CATEGORY::Cup));
  EXPECT_TRUE(Toasted("toast_0008"));
  ASSERT_TRUE(AddTea("NothingTea1"));
  // The code belongs to no item. The add fails, slot 1 stays free and no record is written for it.
  EXPECT_FALSE(Tray()->Inventory_Add(game::ItemData_Tea(987654, Code("Cup_Basic")), game::ItemManager::CATEGORY::Tea));
  EXPECT_TRUE(Tray()->Slot(1)->IsEmpty());
  EXPECT_FALSE(game::SaveManager::instance()->Get_InventoryInfo(1).has_value());
  ASSERT_TRUE(AddTea("NothingTea2"));
  ASSERT_TRUE(AddTea("HeartTea"));
  EXPECT_FALSE(Tray()->Inventory_Full());
  ASSERT_TRUE(Tray()->Inventory_Add(Doll("Bunny", 11)));
  EXPECT_TRUE(Tray()->Inventory_Full());
  // A doll fills its slot but has no tea code, so 0 here does not mean that the slot is empty.
  EXPECT_EQ(Tray()->TEA_CODE(3), 0);
  EXPECT_FALSE(Tray()->Inventory_Add(Doll("Late", 12)));
}

TEST_F(TrayTest, TappingMovesOrClearsTheSelectionAndSelectEmptyClearsTheSlotAndItsRecord) {
  ASSERT_TRUE(AddTea("NothingTea1"));
  ASSERT_TRUE(AddTea("NothingTea2"));
  ASSERT_TRUE(Tray()->Inventory_Add(Doll("Bunny", 11)));
  game::Item_InventorySlot* first = Tray()->Slot(0);
  game::Item_InventorySlot* second = Tray()->Slot(1);
  first->OnClick();
  EXPECT_EQ(Tray()->Select_ItemCode(), Code("NothingTea1"));
  // Tapping another slot moves the selection there and shows the tea's name as a toast; tapping
  // the selected slot again clears the selection.
  second->OnClick();
  EXPECT_FALSE(first->IsSelect());
  EXPECT_TRUE(second->IsSelect());
  EXPECT_TRUE(Toasted(Info("NothingTea2")->m_strKorName));
  second->OnClick();
  EXPECT_EQ(Tray()->Select_ItemSlot(), nullptr);
  EXPECT_FALSE(second->IsSelect());
  // Nothing selected: emptying does nothing.
  Tray()->Select_Empty();
  EXPECT_FALSE(second->IsEmpty());

  Tray()->Select_Item(2, true);
  EXPECT_EQ(Tray()->Select_ItemSlot(), Tray()->Slot(2));
  // With a doll selected there is a slot but no item code, so a missing code alone does not mean
  // that nothing is selected.
  EXPECT_FALSE(Tray()->Select_ItemCode().has_value());
  // Ends the selection only. The doll stays in its slot, unlike with Select_Empty.
  Tray()->ItemSlotSelect_End();
  EXPECT_EQ(Tray()->Select_ItemSlot(), nullptr);
  EXPECT_FALSE(Tray()->Slot(2)->IsEmpty());

  Tray()->Select_Item(1, true);
  // Emptying acts on the selected slot and does three things: it clears the slot, ends the
  // selection and overwrites the record with zeros.
  Tray()->Select_Empty();
  EXPECT_TRUE(second->IsEmpty());
  EXPECT_EQ(Tray()->Select_ItemSlot(), nullptr);
  EXPECT_EQ(Record(1), std::vector<int>(10, 0));
  EXPECT_FALSE(Tray()->Inventory_Full());
  // The freed slot is the first one filled next.
  ASSERT_TRUE(AddTea("HeartTea"));
  EXPECT_EQ(Tray()->TEA_CODE(1), Code("HeartTea"));
}

TEST_F(TrayTest, RemoveInventoryTakesTheFirstMatchingSlotAndEndsItsSelection) {
  ASSERT_TRUE(AddTea("NothingTea1"));
  ASSERT_TRUE(AddTea("NothingTea2"));
  ASSERT_TRUE(AddTea("NothingTea1"));
  Tray()->Select_Item(0, true);
  EXPECT_EQ(Tray()->Get_InventoryItemCount(Code("NothingTea1")), 2);
  // Slots 0 and 2 hold the same tea and only the first is taken. The others keep their places, so
  // the second one is still in slot 2.
  EXPECT_TRUE(Tray()->Remove_Inventory(Code("NothingTea1")));
  EXPECT_TRUE(Tray()->Slot(0)->IsEmpty());
  EXPECT_EQ(Tray()->Select_ItemSlot(), nullptr);
  EXPECT_EQ(Record(0), std::vector<int>(10, 0));
  EXPECT_EQ(Tray()->TEA_CODE(2), Code("NothingTea1"));
  EXPECT_EQ(Tray()->Get_InventoryItemCount(Code("NothingTea1")), 1);
  // With no matching slot the answer is false.
  EXPECT_FALSE(Tray()->Remove_Inventory(Code("HeartTea")));
}

// A cup on a slot shows itself: the cup with the tea in it, or with the used dishes; a doll hides
// the cup. Every cup that lands plays the slot's sound.
TEST_F(TrayTest, ASlotShowsTheCupWithItsTeaOrItsDishesAndPlaysTheLandingSound) {
  struct Case {
    const char* tea;
    bool teaShown;
    bool dirtShown;
  };
  // The shipped clips, so the sound is heard by its own name.
  std::filesystem::copy_file(std::filesystem::path(TEASHOP_SOURCE_DIR) / "content" / "sounds.json",
                             root_ / "resources" / "sounds.json");
  // The restart comes after the copy, so that the new sound list is in place when the game starts.
  Restart();
  int slot = 0;
  for (const Case& k : {Case{"NothingTea1", true, false}, Case{"Tea_dishes", false, true}}) {
    // Cleared for each cup, or the sound of the first would also satisfy the check for the second.
    engine::Audio::ClearPlayed();
    ASSERT_TRUE(AddTea(k.tea));
    // The two cases take slots 0 and 1 in turn, which leaves slot 2 for the doll below.
    game::Item_InventorySlot* s = Tray()->Slot(slot++);
    ASSERT_TRUE(s->m_tea);
    EXPECT_TRUE(s->m_tea->activeSelf()) << k.tea;
    EXPECT_TRUE(s->m_imageCup->gameObject()->activeSelf()) << k.tea;
    EXPECT_EQ(s->m_imageTea->gameObject()->activeSelf(), k.teaShown) << k.tea;
    EXPECT_EQ(s->m_imageDirt->gameObject()->activeSelf(), k.dirtShown) << k.tea;
    EXPECT_TRUE(engine::Audio::WasPlayed("sfx_down2")) << k.tea;
  }
  ASSERT_TRUE(Tray()->Inventory_Add(Doll("Bunny", 11)));
  EXPECT_FALSE(Tray()->Slot(2)->m_tea->activeSelf());
  Tray()->Select_Item(0, true);
  Tray()->Select_Empty();
  EXPECT_FALSE(Tray()->Slot(0)->m_tea->activeSelf());
}

TEST_F(TrayTest, TheTrayComesBackAfterARestart) {
  ASSERT_TRUE(AddTea("NothingTea1"));
  ASSERT_TRUE(AddTea("Tea_dishes"));
  ASSERT_TRUE(Tray()->Inventory_Add(Doll("Bunny", 11)));
  Restart();
  EXPECT_EQ(Tray()->TEA_CODE(0), Code("NothingTea1"));
  EXPECT_EQ(Tray()->CUP_CODE(0), Code("Cup_Basic"));
  EXPECT_EQ(Tray()->TEA_CODE(1), Code("Tea_dishes"));
  // Used dishes keep their code over the restart but have no tea name to show.
  EXPECT_EQ(Tray()->Slot(1)->Get_TeaName(), "");
  // The first-run save has no tray records; the doll's slot gets one so the restore reaches it.
  ASSERT_FALSE(Tray()->Slot(2)->IsEmpty());
  EXPECT_EQ(Tray()->Slot(2)->DOLL_INFO()->m_strDollName, "Bunny");
  EXPECT_EQ(Tray()->TEA_CODE(2), 0);
  EXPECT_TRUE(Tray()->Slot(3)->IsEmpty());
}

TEST_F(TrayTest, RestoreStopsAtTheFirstMissingRecordAndSkipsDollsWithoutAHead) {
  auto* save = game::SaveManager::instance();
  save->Save_InventoryInfo(0, {Code("Cup_Basic"), Code("NothingTea1"), 0, 0, 0, 0, 0, 0, 0, 0});
  // Slot 2 has a good record but slot 1 has none. The restore stops at that gap, so slot 2 stays
  // empty.
  save->Save_InventoryInfo(2, {Code("Cup_Basic"), Code("NothingTea2"), 0, 0, 0, 0, 0, 0, 0, 0});
  Restart();
  EXPECT_EQ(Tray()->TEA_CODE(0), Code("NothingTea1"));
  EXPECT_TRUE(Tray()->Slot(1)->IsEmpty());
  EXPECT_TRUE(Tray()->Slot(2)->IsEmpty());

  // Fetched again because the restart came in between.
  save = game::SaveManager::instance();
  // Records of zeros close the gap, so the restore now reaches the dolls in slots 1 and 2. Slot 3
  // has such a record and no doll, and stays empty.
  save->Save_InventoryInfo(1, std::vector<int>(10, 0));
  save->Save_InventoryInfo(2, std::vector<int>(10, 0));
  save->Save_InventoryInfo(3, std::vector<int>(10, 0));
  save->Save_DollInfo("Inventory_1", "Bunny", {11, 0, 0, 0, 0}, {}, -1, false);
  // The second part is set but the head is 0, so this doll is skipped.
  save->Save_DollInfo("Inventory_2", "Headless", {0, 5, 0, 0, 0}, {}, -1, false);
  Restart();
  EXPECT_EQ(Tray()->Slot(1)->DOLL_INFO()->m_strDollName, "Bunny");
  EXPECT_TRUE(Tray()->Slot(2)->IsEmpty());
  EXPECT_TRUE(Tray()->Slot(3)->IsEmpty());
}

TEST_F(TrayTest, ALockedDollReturnsItsLockerAndIsSavedUnlockedAndEmptyingClearsItsRecord) {
  game::ItemManager::ItemInfo* locker = Info("item_dolllocker");
  ASSERT_NE(locker, nullptr);
  // The count is compared with its starting value, so the test does not depend on how many lockers
  // the save begins with.
  const int before = locker->m_iItemCount;
  ASSERT_TRUE(Tray()->Inventory_Add(Doll("Bunny", 11, true)));
  EXPECT_EQ(locker->m_iItemCount, before + 1);
  EXPECT_TRUE(Toasted("toast_0188"));
  auto stored = game::SaveManager::instance()->Get_SaveDollInfo("Inventory_0");
  ASSERT_NE(stored, nullptr);
  // The doll came in locked but is stored unlocked, its locker having gone back to the stock.
  EXPECT_FALSE(stored->m_isLock);
  EXPECT_EQ(stored->m_iPartsCodes[0], 11);
  Tray()->Select_Item(0, true);
  Tray()->Select_Empty();
  // The record is blanked, not deleted: it still exists, with no name, five zero parts and -1 for
  // m_hp. Finding a record is therefore no sign that the slot holds a doll.
  stored = game::SaveManager::instance()->Get_SaveDollInfo("Inventory_0");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->m_strDollName, "");
  EXPECT_EQ(stored->m_iPartsCodes, std::vector<int>(5, 0));
  EXPECT_EQ(stored->m_hp, -1);
}

// A cup dragged from the tray and let go over the sink, as the finger does it.
TEST_F(TrayTest, TheSinkTakesADroppedCupButNotBeforeTheTutorialsWashingStep) {
  using engine::Input;
  using engine::InputEvent;
  // The main camera is needed to turn the sink's place in the world into a point on the screen.
  engine::Camera::CreateMain();
  auto* tuto = engine::GameObject::Create("Tutorial")->AddComponent<game::Tutorial>();
  game::UIManager::instance()->m_UI_Tuto = tuto;
  ASSERT_TRUE(AddTea("NothingTea1"));
  game::Item_InventorySlot* slot = Tray()->Slot(0);
  engine::GameObject* sink = engine::GameObject::Find("Sink");
  ASSERT_NE(sink, nullptr);
  // The centre of the sink's collider is used, so the pointer lands well inside it.
  const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(sink->GetComponent<engine::BoxCollider>()->worldCenter());
  const engine::Vector2 point{at.x, at.y};
  auto washes = [] { return recorded::FirstArgs("EventQuestController"); };
  // Starts the drag directly on the slot, then presses at the sink in one frame and lets go in the
  // next. A last frame runs before the result is read.
  auto drop = [&]() {
    game::InputManager::instance()->DragItemStart(slot);
    Input::Enqueue({InputEvent::Kind::PointerMove, point});
    Input::Enqueue({InputEvent::Kind::PointerDown, point});
    engine_->Frame(1.0f / 60.0f);
    Input::Enqueue({InputEvent::Kind::PointerUp, point});
    engine_->Frame(1.0f / 60.0f);
    engine_->Frame(1.0f / 60.0f);
  };
  // 28 and 29 are the two sides of the limit. The refused drop leaves the tea where it was and
  // records no wash, so the same cup serves for the second try.
  tuto->m_currentTutoIndex = 28;
  drop();
  EXPECT_EQ(Tray()->TEA_CODE(0), Code("NothingTea1"));
  EXPECT_TRUE(washes().empty());
  tuto->m_currentTutoIndex = 29;
  drop();
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_EQ(Record(0), std::vector<int>(10, 0));
  // The size is asserted first because the next line reads the first entry.
  ASSERT_EQ(washes().size(), 1u);
  EXPECT_EQ(washes()[0], "icon_wash");
}

}  // namespace
