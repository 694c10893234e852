// The getting popup: the coloured item name in messages, which slots items go to, the doll gauge,
// the note slot bound, a typed name that must not open rich-text tags and the window fitted to what it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupNotice.h"
#include "game/widgets/Item_UI.h"
#include "tests/game/PopupFixture.h"

using game::PopupNotice;

// The name replaces the braces and what is between them, wrapped in colour and bold tags. 녹차 ends
// in a vowel, so 을(를) becomes 를, even with a space before it. A text with no brace comes back
// unchanged, while a brace that is never closed puts the name in front and keeps the whole text.
TEST(PopupGettingMakeContext, ColoursTheContentInPlaceOfThePlaceholder) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      // The particle follows the name put in, past its colour.
      {"{0}을(를) 받았어요!", "<color=#F98062><b>녹차</b></color>를 받았어요!"},
      {"{0} 을(를) 얻었어요", "<color=#F98062><b>녹차</b></color> 를 얻었어요"},
      {"no placeholder", "no placeholder"},
      {"open { only", "<color=#F98062><b>녹차</b></color>open { only"},
      // The words before the place stay.
      {"before {0} after", "before <color=#F98062><b>녹차</b></color> after"},
  };
  for (const Case& c : cases) EXPECT_EQ(PopupNotice::MakeContext(c.text, "녹차"), c.expected) << c.text;
}

class PopupGettingTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // Layout needs the manager object, which the base SetUp creates.
    notice = PopupNotice::Layout(manager);
  }
  PopupNotice* notice = nullptr;
};

TEST_F(PopupGettingTest, OneCodeGoesToTheMiddleSlotEnlargedAndSeveralToTheirIndexes) {
  const int tea = Code("Greentea_1");
  // A lone code skips slot 0 and lands in slot 1 at one and a half times the size. The empty title
  // hides the title line.
  notice->SetGettingPopup("", "", std::vector<int>{tea}, PopupNotice::POPUP_TYPE::NORMAL, "");
  EXPECT_TRUE(notice->m_popupItemSlot[1]->gameObject()->activeSelf());
  EXPECT_FALSE(notice->m_popupItemSlot[0]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(notice->m_popupItemSlot[1]->transform()->localScale().x, 1.5f);
  EXPECT_FALSE(notice->m_titleText->gameObject()->activeSelf());

  // With several codes the place in the list is the slot, and a 0 leaves its slot hidden without
  // moving the others up. Slot 1 is the same object that was enlarged above, so its scale has to
  // be set back to 1.
  notice->SetGettingPopup("T", "", std::vector<int>{0, tea, Code("Dollar")}, PopupNotice::POPUP_TYPE::NORMAL, "");
  EXPECT_FALSE(notice->m_popupItemSlot[0]->gameObject()->activeSelf());
  EXPECT_TRUE(notice->m_popupItemSlot[1]->gameObject()->activeSelf());
  EXPECT_TRUE(notice->m_popupItemSlot[2]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(notice->m_popupItemSlot[1]->transform()->localScale().x, 1.0f);
}

TEST_F(PopupGettingTest, CountsGoUnderTheirItemsAndAreGoneFromTheNextPopup) {
  const int tea = Code("Greentea_1");
  const int dollar = Code("Dollar");
  auto count = [this](int slot) { return notice->m_popupItemSlot[slot]->m_textCount->text; };
  // One item: its count in the middle slot.
  notice->SetGettingPopup("", "", std::vector<int>{tea}, PopupNotice::POPUP_TYPE::NORMAL, "");
  // Counts are given by the item's place in the list, not by slot: the only count belongs to the
  // first item, which is shown in slot 1. Set_Counts comes after the popup is opened, because
  // opening clears the counts.
  notice->Set_Counts({3});
  EXPECT_EQ(count(1), "x3");
  // Several: each count under the item given at its place, money in hundredths, none below 1.
  notice->SetGettingPopup("", "", std::vector<int>{tea, dollar, Code("Heart")}, PopupNotice::POPUP_TYPE::NORMAL, "");
  EXPECT_EQ(count(0), "");
  // The tea's 2 reads x2, the dollar's 150 reads 1.50 without an x, and the heart's 0 leaves its
  // text empty.
  notice->Set_Counts({2, 150, 0});
  EXPECT_EQ(count(0), "x2");
  EXPECT_EQ(count(1), "1.50");
  EXPECT_EQ(count(2), "");
  // A popup opened without counts shows none of the last one's.
  notice->SetGettingPopup("", "", std::vector<int>{tea, dollar}, PopupNotice::POPUP_TYPE::NORMAL, "");
  // Both slots held a count a moment ago, so an empty text here means that opening the popup
  // cleared them.
  EXPECT_EQ(count(0), "");
  EXPECT_EQ(count(1), "");
}

TEST_F(PopupGettingTest, TeaKindSharesTheTeaAndNormalHidesSharing) {
  // The code says which item is shown and remembered for sharing.
  notice->SetGettingPopup("", "", Code("Greentea_1"), PopupNotice::POPUP_TYPE::TEA, std::vector<std::string>{"Greentea_1"});
  EXPECT_TRUE(notice->m_shareButton->activeSelf());
  EXPECT_EQ(notice->m_shareType, "Tea");
  EXPECT_EQ(notice->m_itemCode_ForShare, Code("Greentea_1"));
  // Changing the type of a popup that is already open has to hide the sharing button again,
  // without a new SetGettingPopup call.
  notice->Set_Type(PopupNotice::POPUP_TYPE::NORMAL);
  EXPECT_FALSE(notice->m_shareButton->activeSelf());
  EXPECT_FALSE(notice->m_dollNameBox->activeSelf());
}

TEST_F(PopupGettingTest, SpecialDollGaugeWarnsAtFourteenHitPoints) {
  game::SaveManager::SaveDollInfo doll;
  doll.m_strDollName = "Momo";
  // 14 and 15 lie on either side of the warning limit: both show the gauge but only 14 adds a
  // toast. A value of -1 stands for no gauge, and so brings no warning either.
  for (int hp : {14, 15, -1}) {
    // Toasts from an earlier pass would otherwise be counted for this one.
    popups->m_toasts.clear();
    doll.m_hp = hp;
    notice->SetGettingPopup_DisplayDoll("Shelf_0", doll, true);
    EXPECT_EQ(notice->m_slider->activeSelf(), hp >= 0) << hp;
    EXPECT_EQ(popups->m_toasts.size(), hp == 14 ? 1u : 0u) << hp;
    EXPECT_FALSE(notice->m_noteButton->activeSelf());
  }
}

TEST_F(PopupGettingTest, NoteSlotsCountPacksAndFreeSlotsAreReused) {
  items->Add_Item(Code("pack_MyDoll"), 1);
  EXPECT_EQ(notice->Get_MaxCount(), 27);

  game::SaveManager* save = game::SaveManager::instance();
  // Note_0 is taken. Note_1 has an entry too, but with an empty name and zero part codes, which
  // counts as free. The search for a slot therefore has to look at the content; going by the
  // presence of a key would pass Note_1 over.
  save->Save_DollInfo("Note_0", "Taken", {7, 7, 7, 7, 7}, {1, 1, 1, 1, 1}, -1, false);
  save->Save_DollInfo("Note_1", "", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, -1, false);
  game::SaveManager::SaveDollInfo doll;
  doll.m_strSlotKey = "Shelf_3";
  doll.m_strDollName = "Momo";
  doll.m_iPartsCodes = {5, 5, 5, 5, 5};
  notice->SetGettingPopup_DisplayDoll("Shelf_3", doll, false);
  // The button records the doll the popup was last given, so the display call has to come first.
  notice->OnClick_NoteButton();
  auto recorded = save->Get_SaveDollInfo("Note_1");
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->m_strDollName, "Momo");
  EXPECT_EQ(save->Get_SaveDollInfo("Note_0")->m_strDollName, "Taken");
}

TEST_F(PopupGettingTest, TypedNameCannotOpenRichTextTagsAndEmptyNameBlocksTheBlockerTap) {
  // With no name and the last flag set, m_isRightBoxButtonOn goes off, so a tap beside the popup
  // cannot close it before a name is there.
  notice->SetGettingPopup_Doll("Shelf_1", "", std::vector<std::string>{"paper_head_1"}, {}, "", false, false, true);
  EXPECT_FALSE(popups->m_isRightBoxButtonOn);
  // This time a name is given and the last flag is cleared, which allows the tap again.
  notice->SetGettingPopup_Doll("Shelf_1", "", std::vector<std::string>{"paper_head_1"}, {}, "<b>Bo</b>", false, false, false);
  EXPECT_TRUE(popups->m_isRightBoxButtonOn);
  engine::Text* label = notice->m_itemImageRoots[1]->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(label->text.find("<b>"), std::string::npos);
}

// The window ends under what it shows: a prize without words keeps no empty lower half, a message and
// the sharing buttons lengthen it, a doll's name box takes its whole height; whatever it shows stays
// inside it.
TEST_F(PopupGettingTest, WindowFitsWhatItShows) {
  const int tea = Code("Greentea_1");
  engine::RectTransform* window = engine::UiBuilder::RectOf(notice->gameObject());
  // The window is fitted in LateUpdate and no frame runs in this test, so it is called by hand.
  // Without it sizeDelta would still be that of the popup shown before.
  auto height = [&] {
    notice->LateUpdate();
    return window->sizeDelta().y;
  };
  // Collects the names of the visible direct children whose lower edge is more than half a unit
  // below the window's, so a failure says which ones stick out. Call it after height(), which does
  // the fitting.
  auto outside = [&] {
    std::string names;
    const engine::Rect frame = window->worldRect();
    for (engine::Transform* child : notice->transform()->children()) {
      auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
      if (!child->gameObject()->activeSelf() || !rect) continue;
      if (rect->worldRect().y < frame.y - 0.5f) names += child->gameObject()->name() + " ";
    }
    return names;
  };

  notice->SetGettingPopup("T", "", tea, PopupNotice::POPUP_TYPE::NORMAL, std::string());
  ASSERT_FALSE(notice->m_popupBase->activeSelf());
  const float bare = height();
  EXPECT_LT(bare, 1000.0f);
  EXPECT_EQ(outside(), "");

  notice->SetGettingPopup("T", "toast_0060", tea, PopupNotice::POPUP_TYPE::NORMAL, std::string());
  ASSERT_TRUE(notice->m_popupBase->activeSelf());
  const float worded = height();
  EXPECT_GT(worded, bare);
  EXPECT_EQ(outside(), "");

  // Item, title and message are the same as before, so the extra height comes from the sharing
  // part alone.
  notice->SetGettingPopup("T", "toast_0060", tea, PopupNotice::POPUP_TYPE::TEA, std::vector<std::string>{"Greentea_1"});
  ASSERT_TRUE(notice->m_shareButton->activeSelf());
  EXPECT_GT(height(), worded);
  EXPECT_EQ(outside(), "");

  // The type alone decides this height: the window goes to its full 1400 though the popup is not
  // opened again.
  notice->Set_Type(PopupNotice::POPUP_TYPE::DOLL);
  EXPECT_FLOAT_EQ(height(), 1400.0f);
  EXPECT_EQ(outside(), "");
}
