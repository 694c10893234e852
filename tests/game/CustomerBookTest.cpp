/*
 * Follows the customer book from saved data to what the player sees: counters become requirement
 * lines, chapter flags decide how each story box looks, and the list opens a profile. The tests
 * write counters through SaveManager and flags straight into StoryManager's m_StoryOpen, then read
 * texts, colours and active flags from newly laid out pages. DesplayCustomerInfo turns the flags
 * into boxes, so it is called again after a flag changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/data/DataBaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/CustomerButtonUI.h"
#include "game/story/CustomerListBookUI.h"
#include "game/story/CustomerPopupUI.h"
#include "game/story/HanaStory.h"
#include "game/story/StoryChatBox.h"
#include "game/story/StoryManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::CustomerInfo;
using game::CustomerListBookUI;
using game::CustomerPopupUI;
using game::SaveManager;
using game::StoryChatBox;
using game::StoryManager;

// Looks up the shown text of a table code, so that expectations follow the text table instead of
// repeating its wording.
std::string T(const std::string& code) { return game::PopupManager::instance()->GetOutputContext(code); }

class CustomerBookTest : public manager_test::ManagerTestFixture {
 protected:
  CustomerBookTest() : ManagerTestFixture("customerbook") {}
  static void Save(const std::string& key, const std::string& value) { SaveManager::instance()->Save_GeneralInfo(key, value); }
  static void SetOpen(const std::string& customer, const std::string& chapter, bool open) {
    bool* flag = StoryManager::instance()->m_StoryOpen.Find(customer)->Find(chapter);
    // The customer must already be in the map. An unknown chapter fails the assertion, which
    // returns from this helper before the write but does not end the calling test.
    ASSERT_NE(flag, nullptr) << customer << " " << chapter;
    *flag = open;
  }
  static CustomerPopupUI* Popup() {
    engine::GameObject* page = engine::GameObject::Create("Page", static_cast<engine::Transform*>(nullptr), true);
    CustomerPopupUI* popup = CustomerPopupUI::Layout(page, {1000.0f, 1380.0f});
    popup->gameObject()->SetActive(true);
    return popup;
  }
  // A plain-pointer snapshot of the popup's box list. It does not follow later changes, so take it
  // again after another DesplayCustomerInfo.
  static std::vector<StoryChatBox*> Boxes(CustomerPopupUI* popup) {
    std::vector<StoryChatBox*> boxes;
    for (const auto& box : popup->m_chatBoxList) boxes.push_back(box.get());
    return boxes;
  }
};

TEST_F(CustomerBookTest, ProgressCountsFamiliesOfTeaSadCustomersAndExactNames) {
  const std::vector<std::string> served = {"FlowerTea_1,2", "FlowerTea_2,3", "FlowerTea_3,x", "LavenderTea_1,4",
                                           "우울이,2", "우울,1", "우울,", "인형,5"};
  struct Case {
    const char* name;
    const char* count;
  };
  // A tea counts its whole family: FlowerTea_1 gives 2 + 3 = 5, because the unreadable "x" adds
  // nothing. The sad customer adds up 우울이 and 우울, 2 + 1 = 3, and the entry with no number after
  // its comma adds nothing. 인형 is found by its exact name, and a name nobody served gives 0.
  for (const Case& c : {Case{"FlowerTea_1", "5"}, Case{"LavenderTea_1", "4"}, Case{"ChamomileTea_1", "0"},
                        Case{"우울한손님", "3"}, Case{"인형", "5"}, Case{"없는것", "0"}}) {
    EXPECT_EQ(StoryChatBox::Get_Count_Text(served, c.name), c.count) << c.name;
  }
  EXPECT_EQ(StoryChatBox::Get_Count_Text({}, "인형"), "0");
}

TEST_F(CustomerBookTest, AnOrdinaryChapterListsTheStoryItsTeasAndPresentsWithProgress) {
  // Saved progress is a list of code,count entries joined by slashes. The two lavender teas count
  // together, 1 + 1, which gives the (2/3) below, while the empty present list gives (0/1).
  Save("customer6_require", "LavenderTea_1,1/LavenderTea_2,1/ChamomileTea_1,3");
  Save("customer6_present", "");
  StoryChatBox::RequireInfo info;
  info.TryAdd("RequireStory", {"customer6_Chapter1"});
  // NoSuchThing gets no line of its own, so one story, two teas and one present make four lines.
  info.TryAdd("RequireItem", {"LavenderTea_1,3", "ChamomileTea_1,3", "NoSuchThing,2"});
  info.TryAdd("RequirePresent", {"FlowerTea_1,1"});
  const std::string text = StoryChatBox::RequireText("customer6", info, "_require", "_present");
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) out.push_back(text.substr(start, nl - start));
    // Keeps the piece after the last line break even when it is empty, so a trailing break would
    // show up as a fifth line.
    out.push_back(text.substr(start));
    return out;
  }();
  ASSERT_EQ(lines.size(), 4u) << text;
  EXPECT_NE(lines[0].find("1"), std::string::npos);
  EXPECT_EQ(lines[0].find("Chapter"), std::string::npos) << "no table key on screen";
  EXPECT_NE(lines[1].find(" (2/3)"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(" (3/3)"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(" (0/1)"), std::string::npos) << lines[3];
  EXPECT_NE(text.back(), '\n');
}

TEST_F(CustomerBookTest, HanaChapterLinesReadHerCountersAndTheTableThresholds) {
  Save("presentHana_BraveTea", "2");
  Save("adventureHanaCount", "12");
  game::HanaStory::instance()->Init_HanaData();
  // This single call is the 1 in chapter 10's (1/5).
  StoryManager::instance()->Set_HanaData("HanaStory_10_title", "harvestHeartCount");
  const auto text = [](const std::string& chapter) {
    return StoryChatBox::HanaRequireText(chapter, game::DataBaseManager::instance()->Get_RequireInfo("hana", chapter));
  };
  const std::string seven = text("HanaStory_7_title");
  EXPECT_NE(seven.find(" (0/7)"), std::string::npos) << seven;
  // Progress is not capped at what the chapter asks for. The two saved brave teas read (2/1) here
  // and (2/3) in chapter 8, just as the 12 adventures read (12/10) and (12/50).
  EXPECT_NE(seven.find(" (2/1)"), std::string::npos) << seven;
  const std::string eight = text("HanaStory_8_title");
  EXPECT_NE(eight.find(" (12/10)"), std::string::npos) << eight;
  EXPECT_NE(eight.find(" (2/3)"), std::string::npos) << eight;
  const std::string ten = text("HanaStory_10_title");
  EXPECT_NE(ten.find(T("system_0404") + "(1/5)"), std::string::npos) << ten;
  EXPECT_NE(ten.find(" (12/50)"), std::string::npos) << ten;
  // A chapter without requirement lines, or a key that is not one of Hana's, gives an empty text
  // rather than an error.
  EXPECT_EQ(text("HanaStory_11_title"), "");
  EXPECT_EQ(text("Chapter1"), "");
}

TEST_F(CustomerBookTest, OnlyTheBoxAfterTheOpenRunListsRequirementsAndTheRestShowQuestionMarks) {
  game::HanaStory::instance()->Init_HanaData();
  // Hana's chapters 1 and 2 open, 3 closed: box 3 lists what it needs, box 4 on shows "???".
  SetOpen("hana", "HanaStory_1_title", true);
  SetOpen("hana", "HanaStory_2_title", true);
  CustomerPopupUI* popup = Popup();
  popup->DesplayCustomerInfo(CustomerInfo{"Hana", "hana", "", "", 20});
  std::vector<StoryChatBox*> boxes = Boxes(popup);
  ASSERT_EQ(boxes.size(), 10u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The index runs from 0, so i < 2 means chapters 1 and 2, and box 2 is the first closed one.
    EXPECT_EQ(boxes[i]->m_isOpen, i < 2) << i;
    EXPECT_EQ(boxes[i]->m_isDisplay, i == 2) << i;
    if (i > 2) {
      EXPECT_EQ(boxes[i]->m_contextText->text, "???") << i;
    }
  }
  EXPECT_EQ(boxes[2]->m_box->color, game::Constant::g_colDarkMain);
  EXPECT_EQ(boxes[3]->m_box->color, game::Constant::g_colGrey);
  // Chapter numbers are padded to two digits: 1 becomes 01 and 10 stays as it is.
  EXPECT_EQ(boxes[0]->m_chapterText->text, game::TextFormat::Format(T("system_0305"), {std::string("01")}));
  EXPECT_EQ(boxes[9]->m_chapterText->text, game::TextFormat::Format(T("system_0305"), {std::string("10")}));
  // Hana has no chat chapters: the chat heading hides.
  EXPECT_FALSE(popup->m_chatRibbon->gameObject()->activeSelf());

  // A closed chapter 2 before an open 3: only box 2 lists requirements.
  SetOpen("hana", "HanaStory_2_title", false);
  SetOpen("hana", "HanaStory_3_title", true);
  popup->DesplayCustomerInfo(CustomerInfo{"Hana", "hana", "", "", 20});
  boxes = Boxes(popup);
  ASSERT_EQ(boxes.size(), 10u);
  // The open run ends at the first closed chapter, whatever is open later. Chapter 3 therefore
  // does not move the requirements on to chapter 4.
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->m_isDisplay, i == 1) << i;
}

TEST_F(CustomerBookTest, ChatChaptersShowTheirHeadingAndEveryClosedOneListsRequirements) {
  CustomerPopupUI* popup = Popup();
  popup->DesplayCustomerInfo(CustomerInfo{"", "customer6", "", "", 0});
  int chats = 0;
  for (StoryChatBox* box : Boxes(popup)) {
    if (!box->m_isChat) continue;
    ++chats;
    // Chat chapters do not wait for one another as the story chapters do: each closed one lists
    // its requirements at once.
    EXPECT_TRUE(box->m_isDisplay);
    EXPECT_FALSE(box->m_chapterText->gameObject()->activeSelf());
  }
  // Without this check the loop would pass even if the customer had no chat box at all.
  ASSERT_GT(chats, 0);
  EXPECT_TRUE(popup->m_chatRibbon->gameObject()->activeSelf());
  EXPECT_EQ(popup->m_chatRibbon->text, T("system_0306"));
}

TEST_F(CustomerBookTest, TheListOpensAProfileOnlyForACodeItHolds) {
  engine::GameObject* page = engine::GameObject::Create("Page", static_cast<engine::Transform*>(nullptr), true);
  CustomerListBookUI* list = CustomerListBookUI::Layout(page, {1000.0f, 1380.0f});
  list->Init();
  ASSERT_FALSE(list->m_customerInfoList.empty());
  EXPECT_EQ(list->m_customerInfoList.back().m_customerCode, "hana");
  // Each listed customer has one button, so the two lists must grow together and be cleared
  // together.
  EXPECT_EQ(list->m_customerInfoList.size(), list->m_customerBookList.size());
  list->Open_Popup("nobody");
  // Codes are compared with their capitals, so HANA is as unknown as nobody and the profile stays
  // closed.
  list->Open_Popup("HANA");
  EXPECT_FALSE(list->m_customerDetailPopup->activeSelf());
  list->Open_Popup("hana");
  ASSERT_TRUE(list->m_customerDetailPopup->activeSelf());
  EXPECT_EQ(list->m_customerDetailPopup->GetComponent<CustomerPopupUI>()->m_info.m_customerCode, "hana");
  list->ClearList();
  EXPECT_TRUE(list->m_customerBookList.empty());
  EXPECT_TRUE(list->m_customerInfoList.empty());
}

TEST_F(CustomerBookTest, OnlyAFullStoryTurnsThePercentageYellow) {
  engine::GameObject* page = engine::GameObject::Create("Page", static_cast<engine::Transform*>(nullptr), true);
  game::CustomerButtonUI* button = game::CustomerButtonUI::Layout(page, "Slot", 980.0f);
  // 99 and 100 stand on either side of the colour change; the gauge takes the same number as a
  // fraction, 0.99 and 1.
  for (int percent : {99, 100}) {
    button->SetCutomerInfo(CustomerInfo{"", "customer6", "", "", percent}, true);
    EXPECT_EQ(button->m_gazeText->text, std::to_string(percent) + "%");
    EXPECT_EQ(button->m_gazeText->color == game::Constant::g_colYellow, percent == 100) << percent;
    EXPECT_FLOAT_EQ(button->m_gaugeImage->fillAmount, static_cast<float>(percent) / 100.0f);
  }
}

// The table writes the animals' codes capitalised; each slot still shows the customer's own portrait.
TEST_F(CustomerBookTest, EverySlotShowsItsCustomersPortraitWhateverTheCodesCase) {
  engine::GameObject* page = engine::GameObject::Create("Page", static_cast<engine::Transform*>(nullptr), true);
  game::CustomerButtonUI* button = game::CustomerButtonUI::Layout(page, "Slot", 980.0f);
  const struct {
    const char* code;
    const char* portrait;
  } cases[] = {{"customer6", "customer6"}, {"Animal_1", "animal_1"}, {"Animal_4", "animal_4"}, {"hana", "hana"}};
  // One button serves all cases, so each call must also replace the portrait left by the customer
  // before.
  for (const auto& c : cases) {
    button->SetCutomerInfo(CustomerInfo{"", c.code, "", "", 0}, true);
    ASSERT_NE(button->m_customerImage->sprite, nullptr) << c.code;
    EXPECT_EQ(button->m_customerImage->sprite->name, c.portrait) << c.code;
    // The right name alone is not enough: the sprite must also have a picture behind it.
    EXPECT_TRUE(button->m_customerImage->sprite->hasPicture()) << c.code;
  }
}

TEST_F(CustomerBookTest, StoryPercentCountsOpenChaptersAndIgnoresCapitals) {
  StoryManager* stories = StoryManager::instance();
  EXPECT_EQ(stories->Get_CustomerStoryPercent("customer6"), 0);
  // Three of its ten chapters.
  for (const char* chapter : {"Chapter1", "Chapter2", "Chapter3"}) SetOpen("customer6", chapter, true);
  EXPECT_EQ(stories->Get_CustomerStoryPercent("customer6"), 30);
  // The code must match exactly: a capital C gives 0 instead of the 30 above, without failing.
  EXPECT_EQ(stories->Get_CustomerStoryPercent("Customer6"), 0);
}

TEST_F(CustomerBookTest, WidthEstimateSkipsMarkupButCountsTheClosingBracket) {
  StoryChatBox box;
  // The letter counts 34, while the full stop, the space and the digit count 11 each: 67 in all.
  EXPECT_EQ(box.CalculateStringLength("a. 1"), 34 + 11 + 11 + 11);
  // Each tag is skipped up to its closing bracket, which still counts as a full character. Two
  // brackets and 가 make 3 x 34 = 102.
  EXPECT_EQ(box.CalculateStringLength("<b>가</b>"), 34 + 34 + 34);
  EXPECT_EQ(box.CalculateStringLength(""), 0);
}

}  // namespace
