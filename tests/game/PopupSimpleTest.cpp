/*
 * Opens simple popups from a table of test rows and checks what they show and how they close. A
 * test calls Build() first, since the popups and their stack come from it, then opens rows, which
 * pile up with the newest on top. A button press takes its popup off the stack before the callback
 * runs, while the back key takes off the top one and calls nothing. The remaining tests read the
 * texts that the price, countdown, stock and save time code writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupSimple.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::PopupManager;
using game::PopupSimple;
using ATLAS = game::ResourceManager::ATLAS;

// Rows of our own, so the checks do not depend on the shipped texts.
constexpr const char* kRows = R"({
  "two":     {"TitleCode": "Hello {0}", "ContentCode": "{0} and {1}", "LeftButtonCode": "no", "RightButtonCode": "yes",
              "RightButtonOutline": "button_green"},
  "one":     {"TitleCode": "Only", "ContentCode": "right only", "RightButtonCode": "ok"},
  "price":   {"TitleCode": "Buy", "ContentCode": "x", "PriceType": "any", "RightButtonCode": "ok"},
  "stock3":  {"TitleCode": "S", "ContentCode": "x", "Buffcount": "3", "RightButtonCode": "ok"},
  "stock16": {"TitleCode": "S", "ContentCode": "x", "Buffcount": "16", "RightButtonCode": "ok"},
  "timer":   {"TitleCode": "T", "ContentCode": "left {0}", "RightButtonCode": "ok"},
  "item":    {"TitleCode": "{name}", "ContentCode": "{info}", "PriceType": "any", "RightButtonCode": "ok"}
})";

// The table goes in during SetUp, ahead of the Build() that each test calls for itself.
class PopupSimpleTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    PutTable("JsonSimplePopupData.json", kRows);
  }
  // Opens a row without item or price and returns the popup now on top. The stack owns it, so the
  // pointer is of use only while that popup stays open.
  PopupSimple* Open(const std::string& code, PopupManager::Click_Func left = nullptr,
                    PopupManager::Click_Func right = nullptr, const std::vector<std::string>& list = {}) {
    EXPECT_TRUE(popups_->Initiate_SimplePopup(code, std::move(left), std::move(right), ATLAS::Icon, "", 0, list));
    return popups_->Get_CurrentSimplePopup();
  }
  // Finds the amount by the name of the child object, so renaming that child in the layout breaks
  // the price checks.
  static std::string Amount(PopupSimple* p) {
    return p->m_moneyUI->transform()->Find("SmallTextNormal")->gameObject()->GetComponent<engine::Text>()->text;
  }
};

TEST(PopupSimpleTimer, RoundsTheSecondsUpAndCarriesIntoMinutesAndHours) {
  // Fractions are dropped and one second is added, then the carry is worked out: 59.2 becomes 60
  // and is written as one minute. A whole number moves up too, so 61.0 reads 01 : 02. Zero and
  // negative times skip this and give a fixed text without spaces.
  struct Case {
    float t;
    const char* text;
  };
  for (const Case& c : {Case{3600.4f, "01 : 00 : 01"}, Case{0.3f, "00 : 00 : 01"}, Case{59.2f, "00 : 01 : 00"},
                        Case{3599.5f, "01 : 00 : 00"}, Case{61.0f, "00 : 01 : 02"}, Case{0.0f, "00:00:00"},
                        Case{-2.0f, "00:00:00"}}) {
    EXPECT_EQ(PopupSimple::SetTimerText(c.t), c.text) << c.t;
  }
}

TEST_F(PopupSimpleTest, FillsTitleTextAndButtonsFromTheRowAndTheContentList) {
  Build();
  // The list fills the placeholders by position in title and content alike: {0} is "Mina", {1} is
  // "Tea".
  PopupSimple* p = Open("two", nullptr, nullptr, {"Mina", "Tea"});
  EXPECT_EQ(p->m_textTitle->text, "Hello Mina");
  EXPECT_EQ(p->m_textItemContent->text, "Mina and Tea");
  EXPECT_TRUE(Shown(p->m_btnLeft->gameObject()));
  EXPECT_EQ(p->m_btnRight->m_text->text, "yes");
  PopupSimple* q = Open("one");
  // This row has no left button text and no price type, so both parts are hidden.
  EXPECT_FALSE(Shown(q->m_btnLeft->gameObject()));
  EXPECT_TRUE(Shown(q->m_btnRight->gameObject()));
  EXPECT_FALSE(Shown(q->m_moneyUI.get()));
  // A code missing from the table opens nothing.
  EXPECT_FALSE(popups_->Initiate_SimplePopup("nope", nullptr, nullptr, ATLAS::Icon, "", 0, ""));
  EXPECT_FALSE(popups_->Initiate_SimplePopup_long("nope", nullptr, nullptr, ATLAS::Icon, "", 0, ""));
  // The two rows that exist are open; the failed calls left nothing behind.
  EXPECT_EQ(Stack()->m_simplePopupQueue.size(), 2u);
}

TEST_F(PopupSimpleTest, AButtonClosesTheTopPopupFirstThenRunsItsCallback) {
  Build();
  std::vector<std::string> calls;
  Open("one");
  PopupSimple* top = Open("two", nullptr, [&] {
    // The queue size is noted inside the callback: two popups were open, so a 1 proves that the
    // pressed one had already gone.
    calls.push_back("right with " + std::to_string(Stack()->m_simplePopupQueue.size()) + " open");
  });
  top->m_btnRight->Press();
  EXPECT_EQ(calls, std::vector<std::string>{"right with 1 open"});
  // Once the top popup closes there is no current one, even though "one" is still open beneath it.
  EXPECT_EQ(popups_->Get_CurrentSimplePopup(), nullptr);
  EXPECT_EQ(Stack()->m_openPopups[0].code, "one");
  // A callback that opens a popup puts it on top, current.
  PopupSimple* next = nullptr;
  PopupSimple* lower = Stack()->m_simplePopupQueue[0].get();
  lower->m_funcLeftClick = [&] { next = Open("two"); };
  lower->OnLeftButtonClick();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(popups_->Get_CurrentSimplePopup(), next);
  // The lower popup left before its callback opened another, so the count is 1 - 1 + 1.
  EXPECT_EQ(Stack()->m_simplePopupQueue.size(), 1u);
}

TEST_F(PopupSimpleTest, TheBackKeyClosesOnlyTheTopPopupAndCallsNoCallback) {
  Build();
  int called = 0;
  Open("two", [&] { ++called; }, [&] { ++called; });
  Open("two", [&] { ++called; }, [&] { ++called; });
  PressBack();
  EXPECT_EQ(Stack()->m_simplePopupQueue.size(), 1u);
  PressBack();
  EXPECT_EQ(Stack()->m_simplePopupQueue.size(), 0u);
  EXPECT_EQ(called, 0);

  // A top popup that must be answered keeps the press: the one under it stays too.
  Open("one");
  Open("two");
  // The setting applies to the popup on top, here "two".
  Stack()->Set_UseRightBox(false);
  PressBack();
  ASSERT_EQ(Stack()->m_openPopups.size(), 2u);
  EXPECT_EQ(Stack()->m_openPopups[1].code, "two");
}

TEST_F(PopupSimpleTest, APopupThatMustBeAnsweredIgnoresTheBackKeyAndItsBackground) {
  Build();
  PopupSimple* p = Open("one");
  Stack()->Set_UseRightBox(false);
  EXPECT_FALSE(Stack()->m_openPopups[0].useRightBox);
  // The back key, the popup's own background and the manager's handler are tried in turn, and none
  // may close it. Its button still does.
  PressBack();
  p->m_rightBox->Press();
  popups_->OnClick_RightBox();
  EXPECT_EQ(Stack()->m_simplePopupQueue.size(), 1u);
  p->m_btnRight->Press();
  EXPECT_EQ(Stack()->m_simplePopupQueue.size(), 0u);
}

TEST_F(PopupSimpleTest, ACountdownRunsInTheTextAndStopsAtZero) {
  Build();
  PopupSimple* p = Open("timer");
  popups_->Set_SimplepopupTimer(2.0f);
  // One frame brings the time just below 2, which is rounded up to 2 again.
  Step();
  EXPECT_EQ(p->m_textItemContent->text, "left 00 : 00 : 02");
  Seconds(2.0f);
  EXPECT_EQ(p->m_textItemContent->text, "left 00:00:00");
  Seconds(1.0f);
  EXPECT_EQ(p->m_textItemContent->text, "left 00:00:00");
  // Running out does not close the popup; the player still has to answer it.
  EXPECT_EQ(Stack()->m_simplePopupQueue.size(), 1u);
}

TEST_F(PopupSimpleTest, PricesAreWrittenAsEachFormWrites) {
  Build();
  popups_->Initiate_SimplePopup("price", nullptr, nullptr, ATLAS::Icon, "Dollar", 1250, "");
  EXPECT_EQ(Amount(popups_->Get_CurrentSimplePopup()), "12.50");
  popups_->Initiate_SimplePopup("price", nullptr, nullptr, ATLAS::Icon, "Heart", 50, "");
  EXPECT_EQ(Amount(popups_->Get_CurrentSimplePopup()), "50");
  game::ItemManager::ItemInfo* tea = game::ItemManager::instance()->Get_ItemInfo("Heart");
  // This form takes the item, a price type in small letters and the price as a list of strings.
  // The title's {name} is filled from the item's display name.
  popups_->Initiate_SimplePopup(tea, "item", nullptr, nullptr, "heart", {"50"}, ATLAS::Icon);
  PopupSimple* list = popups_->Get_CurrentSimplePopup();
  EXPECT_EQ(Amount(list), "50");
  EXPECT_EQ(list->m_textTitle->text, tea->m_strKorName);
  // A gold price of zero is replaced by a text and not written as "0.00".
  popups_->Initiate_SimplePopup(tea, "item", nullptr, nullptr, "dollar", {"0"}, ATLAS::Icon);
  EXPECT_EQ(Amount(popups_->Get_CurrentSimplePopup()), popups_->GetOutputContext("toast_0056"));
  // A real-money good the store does not know.
  popups_->Initiate_SimplePopup(tea, "item", nullptr, nullptr, "cash", {"1"}, ATLAS::Icon);
  EXPECT_EQ(Amount(popups_->Get_CurrentSimplePopup()), popups_->GetOutputContext("Retry"));
}

TEST_F(PopupSimpleTest, TheStockBoxShowsOnlyForTheKnownSelectors) {
  Build();
  // Seven are added so that the box has a number to show that differs from the selectors 3 and 16.
  game::ItemManager::instance()->Add_Item(game::ItemManager::instance()->Get_ItemInfo("item_AdSkip1"), 7);
  PopupSimple* three = Open("stock3");
  EXPECT_FALSE(Shown(three->m_displayItem.get()));
  PopupSimple* sixteen = Open("stock16");
  ASSERT_TRUE(Shown(sixteen->m_displayItem.get()));
  engine::Transform* box = sixteen->m_displayItem->transform();
  EXPECT_EQ(box->Find("Text")->gameObject()->GetComponent<engine::Text>()->text, "7");
  EXPECT_FLOAT_EQ(box->Find("Image")->localScale().x, 0.5f);
}

TEST_F(PopupSimpleTest, TheSaveTimeLineIsInGameTimeForKoreanAndJapanese) {
  Build();
  game::LanguageManager::instance()->Set_Language(game::LanguageManager::Language::jp);
  game::SaveManager::instance()->Save_GeneralInfo("SaveTime", "20250101153000");
  // The save time is stored in UTC as fourteen digits. Nine hours are added for the display, so
  // 15:30 on 1 January becomes 00:30 on the 2nd, and the date must roll over with it.
  popups_->Initiate_SimplePopup_DataSave("one", nullptr, nullptr, ATLAS::Icon, "", 0, "");
  EXPECT_EQ(popups_->Get_CurrentSimplePopup()->m_textItemContent->text, "right only\n(2025.01.02 00:30:00)");
  // A save time in another form adds no line, and the content stands alone.
  game::SaveManager::instance()->Save_GeneralInfo("SaveTime", "2025-01-01");
  popups_->Initiate_SimplePopup_DataSave("one", nullptr, nullptr, ATLAS::Icon, "", 0, "");
  EXPECT_EQ(popups_->Get_CurrentSimplePopup()->m_textItemContent->text, "right only");
}

}  // namespace
