/*
 * Exercises the item picker and the doll picker on a real canvas and checks what reaches their
 * callbacks. PickerTest stocks three items and lays the picker out once; Open fills it and runs
 * the opening effect, so tests that need slots or the scrollbar call it first, while the tab test
 * fills the categories instead. Choices, hiding and clicks on the empty space all append to got,
 * where -1 stands for closing. The doll test keeps string keys for saved dolls apart from integer
 * codes.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/Log.h"
#include "game/doll/DollObject.h"
#include "game/store/StoreManager.h"
#include "game/widgets/Item_SelectScroll.h"
#include "game/widgets/Item_SelectScroll_Doll.h"
#include "game/widgets/SelectScroll_Item.h"
#include "game/widgets/SelectScroll_ItemDoll.h"
#include "game/widgets/UI_ScrollAddIcon.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/WidgetSlotsFixture.h"

using game::ItemManager;
using game::SelectScroll_Item;
using game::SelectScroll_ItemDoll;

namespace {

// An item picker over three held items; every callback value is recorded.
class PickerTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    codes = {Code("Dirt1"), Code("Dirt2"), Code("Dirt3")};
    for (int code : codes) items->Add_Item(code, 2);
    picker = SelectScroll_Item::LayoutAs<SelectScroll_Item>(canvas, "Picker");
  }
  // With the default type the picker holds just the listed codes, three slots here.
  // SHOP_TYPE::material appends a fourth slot that leads to the shop.
  void Open(ItemManager::SHOP_TYPE type = ItemManager::SHOP_TYPE::end) {
    picker->Initialize(codes, [this](int code) { got.push_back(code); }, type, "harvest", "dirt");
    Frame(3);  // the opening effect
  }
  void SetValue(float v) { picker->m_scrollbar->setValue(v); }

  std::vector<int> codes;
  std::vector<int> got;
  SelectScroll_Item* picker = nullptr;
};

TEST_F(PickerTest, ReleaseSnapsToTheNearestSlot) {
  Open();
  struct Case { float value; int index; };
  // Three slots snap at 0, 0.5 and 1, so the borders lie at 0.25 and 0.75. A value exactly on the
  // lower border goes to the upper slot: 0.24 gives 0, but 0.25 gives 1.
  for (Case c : {Case{0.24f, 0}, Case{0.25f, 1}, Case{0.76f, 2}, Case{0.5f, 1}}) {
    SetValue(c.value);
    EXPECT_EQ(picker->Get_Index(), c.index) << c.value;
  }
  // 0.3 lies between slots and is nearest to slot 1, so the release has to pull the bar on to 0.5.
  SetValue(0.3f);
  // A press and release on the strip above the slots.
  Tap({300.0f, 1075.0f});
  // The limit of 120 frames keeps a glide that never ends from hanging the test; the check after
  // the loop then reports it.
  for (int i = 0; i < 120 && picker->m_isAnimate; ++i) Frame();
  EXPECT_FALSE(picker->m_isAnimate);
  EXPECT_NEAR(picker->m_scrollbar->value(), 0.5f, 1e-4);
  EXPECT_EQ(picker->Selected_Item()->ITEM_CODE(), codes[1]);
  EXPECT_EQ(picker->m_text->text, items->Get_ItemInfo(codes[1])->m_strKorName);
}

TEST_F(PickerTest, ConfirmedChoiceReportsTheCodeThenMinusOne) {
  Open();
  // The slot has to be in the centre before the click, because a click on a side slot glides there
  // and confirms nothing.
  picker->MoveDirectIndex(2);
  picker->Click_SelectItem(picker->Selected_Item());
  EXPECT_EQ(got, (std::vector<int>{codes[2], -1}));
  EXPECT_FALSE(picker->gameObject()->activeSelf());
}

TEST_F(PickerTest, SideSlotGlidesInsteadOfConfirming) {
  Open();
  auto* side = picker->m_itemObjectList[2]->GetComponent<game::Item_SelectScroll>();
  picker->Click_SelectItem(side);
  // Waits for both the end of the animation and index 2, so the loop cannot stop early on a frame
  // where the glide has not begun.
  for (int i = 0; i < 120 && (picker->m_isAnimate || picker->m_iIndex != 2); ++i) Frame();
  EXPECT_TRUE(got.empty());
  EXPECT_NEAR(picker->m_scrollbar->value(), 1.0f, 1e-4);
}

TEST_F(PickerTest, HidingOrTheEmptySpaceReportMinusOne) {
  Open();
  picker->gameObject()->SetActive(false);
  EXPECT_EQ(got, (std::vector<int>{-1}));
  // Cleared before the picker opens again, so both -1 values below belong to the second opening
  // and its empty space click.
  got.clear();
  Open();
  picker->OnClick_EmptySpace();
  EXPECT_EQ(got, (std::vector<int>{-1, -1}));
}

TEST_F(PickerTest, AddSlotComesLastAndOpensTheShop) {
  Open(ItemManager::SHOP_TYPE::end);
  EXPECT_EQ(picker->SlotCount(), 3);
  Open(ItemManager::SHOP_TYPE::material);
  ASSERT_EQ(picker->SlotCount(), 4);
  auto* add = picker->m_itemObjectList[3]->GetComponent<game::UI_ScrollAddIcon>();
  ASSERT_NE(add, nullptr);
  picker->MoveDirectIndex(3);
  picker->Click_SelectItem(add);
  EXPECT_EQ(recorded::OpenedShop(), "material/harvest/dirt");
  // The add slot has no item code to report: after both openings and the click, got holds nothing
  // but two -1 values. The shop call above carries the type and the two strings that Open passes
  // in.
  EXPECT_EQ(got, (std::vector<int>{-1, -1}));
}

// The tabs say their words from the text table; a tab without one shows no word rather than its
// raw name.
TEST_F(PickerTest, TabsSayTheirWordsAndATabWithoutOneShowsNone) {
  const std::string table = R"({"a": {"Code": "system_0136", "Context": "전체"},
                                "b": {"Code": "picker_tab_season", "Context": "계절 한정"}})";
  // Both language files get the same table before the tabs are built, so the result is the same
  // whichever of the two is read. Binary mode keeps the encrypted bytes free of newline
  // translation.
  for (const char* language : {"kor", "jp"}) {
    std::ofstream(root_ / "resources" / "Json" / (std::string("JsonOutput_") + language + ".json"), std::ios::binary)
        << game::TextCipher::Encrypt(table, game::PassPhrases::Table());
  }
  picker->Category_Initialize("harvest", "dirt", {"all", "season", "mystery"}, {"icon_shop_all", "icon_season", ""});
  // Returns a marker for a tab that does not exist, so the empty string expected for "mystery"
  // proves that the tab was built and has no word.
  auto label = [&](const std::string& subInfo) -> std::string {
    for (auto& b : picker->m_categoryBtns) {
      if (b && b->name() == "CategoryBtn_" + subInfo) return b->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text;
    }
    return "(no tab)";
  };
  EXPECT_EQ(label("all"), "전체");
  EXPECT_EQ(label("season"), "계절 한정");
  EXPECT_EQ(label("mystery"), "");
}

TEST_F(PickerTest, ArrowsWrapAround) {
  Open();
  // Left from index 0 wraps to the last slot, 2, at value 1; right from there wraps back to 0.
  picker->m_BtnL->Press();
  for (int i = 0; i < 120 && (picker->m_isAnimate || picker->m_iIndex != 2); ++i) Frame();
  EXPECT_NEAR(picker->m_scrollbar->value(), 1.0f, 1e-4);
  picker->m_BtnR->Press();
  for (int i = 0; i < 120 && (picker->m_isAnimate || picker->m_iIndex != 0); ++i) Frame();
  EXPECT_NEAR(picker->m_scrollbar->value(), 0.0f, 1e-4);
}

TEST_F(PickerTest, FindIndexOfOneSlotIsZeroWhateverTheCode) {
  // Cut to one entry before Open, which hands this list to Initialize. Index 0 then comes back
  // even for an arbitrary code.
  codes = {codes[0]};
  Open();
  EXPECT_EQ(picker->Find_Index(999999), 0);
}

// A doll picker with one doll item and two saved dolls.
TEST_F(WidgetFixture, DollPickerReportsKeysAndEmptyTextWhenHidden) {
  auto* save = game::SaveManager::instance();
  // The dolls are saved before Initialize, which receives only their keys.
  save->Save_DollInfo("Slot_A", "Momo", {8131, 8132, 8133, 8134, 8135}, {0, 0, 0, 0, 0}, -1, false);
  save->Save_DollInfo("Slot_B", "Lulu", {8131, 8132, 8133, 8134, 8135}, {0, 0, 0, 0, 0}, -1, false);
  SelectScroll_ItemDoll* picker = SelectScroll_ItemDoll::Layout(canvas, "Dolls");
  std::vector<std::string> keys;
  std::vector<int> codes;
  picker->Initialize({Code("Doll_21")}, {"Slot_A", "Slot_B"}, [&](const std::string& k) { keys.push_back(k); },
                     [&](int c) { codes.push_back(c); });
  Frame(2);
  ASSERT_EQ(picker->SlotCount(), 3);
  // A saved doll's cell has no catalogue item to look up, so it reports no missing one.
  for (const std::string& line : engine::Log::Recent()) EXPECT_EQ(line.find("is not assigned"), std::string::npos) << line;
  auto* first = picker->m_itemObjectList[0]->GetComponent<game::Item_SelectScroll_Doll>();
  // The doll item draws pattern 21 (the whole second piece of its name).
  const engine::Slot* tail = game::DollObject::View(first->m_spine.get())->skeleton()->FindSlot("tail_back");
  ASSERT_TRUE(tail && tail->attachment());
  EXPECT_EQ(tail->attachment()->sprite, "doll_tail_21");

  // Catalogue items come before saved dolls: slot 0 is the doll item, slot 1 is Slot_A and slot 2
  // is Slot_B.
  picker->MoveDirectIndex(2);
  picker->Click_SelectItem(picker->m_itemObjectList[2]->GetComponent<game::Item_SelectScroll_Doll>());
  EXPECT_EQ(keys, (std::vector<std::string>{"Slot_B"}));
  picker->Disable_Scroll();
  EXPECT_EQ(keys, (std::vector<std::string>{"Slot_B", ""}));
  // Choosing a saved doll and then hiding the picker sends a single -1 through the integer
  // callback; the choice itself travels as a key.
  EXPECT_EQ(codes, (std::vector<int>{-1}));
}

}  // namespace
