/*
 * Drives the popup that picks the tea of the day and checks what a choice does to the running
 * menu, the tickets, the title screen and the sign. SetUp builds the scene and stocks the kitchen.
 * A test then opens the popup with Init_TodayMenu, selects a tea and confirms. Confirming starts
 * the menu at once, shows a toast or raises a simple popup whose right button carries the action
 * on. The results are read from the shared TodayMenuController and the ticket item's count.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Area_Title.h"
#include "game/hall/TodayMenuController.h"
#include "game/hall/UI_Title.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/hall/UI_TodayMenu_Title.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/HallCustomerFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using engine::GameObject;
using Pairs = std::vector<std::pair<int, bool>>;

// On the built tables: the popups, the title screen with its popup, the title area with its sign,
// and a kitchen where hot water and green tea leaves make "Greentea_1" the one orderable tea of the
// book's five.
class TodayMenuPopupTest : public hall_test::HallCustomerFixture {
 protected:
  // The order matters: the areas must be registered and the first frames run before materials are
  // placed, and the recipes are worked out only after the materials are there.
  void SetUp() override {
    HallCustomerFixture::SetUp();
    GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::PopupManager::Layout(canvas);
    GameObject* registry = GameObject::Create("UIManager");
    GameObject::Create("UI_Main", registry)->AddComponent<game::UI_Main>();
    auto* kitchenScreen = GameObject::Create("UI_Kitchen", registry)->AddComponent<game::UI_Kitchen>();
    screen_ = game::UI_Title::Layout(registry);
    // The manager component goes on last, when the screens below its object already exist.
    registry->AddComponent<game::UIManager>();

    game::AreaManager* areas = game::AreaManager::instance();
    GameObject* kitchenGo = GameObject::Create("Kitchen", areas->gameObject());
    display_ = game::KitchenLayout::Build_Displays(kitchenGo);
    kitchen_ = kitchenGo->AddComponent<game::Area_Kitchen>();
    // Display and kitchen refer to each other, so both links have to be set.
    display_->m_areaKitchen = kitchen_;
    kitchen_->m_display = display_;
    kitchen_->m_UI_Kitchen = kitchenScreen;
    GameObject* titleGo = GameObject::Create("Title", areas->gameObject());
    title_ = titleGo->AddComponent<game::Area_Title>();
    game::Area_Title::Layout(title_);
    title_->m_area_UI = screen_->gameObject();
    GameObject* hallGo = GameObject::Create("Hall_First", areas->gameObject());
    auto* hall = hallGo->AddComponent<game::Area_Hall>();
    areas->m_Area[0] = title_;
    areas->m_Area[3] = hall;
    areas->m_Area[5] = kitchen_;
    Frames(2);
    hall->m_areaKitchen = kitchen_;
    for (const char* m : {"Water_Hot", "GreenTea_Leaf"}) Place(m);
    // Which teas can be ordered is worked out from the materials on display at this moment. A test
    // that places another one has to call this again.
    kitchen_->Initialize_Recipe();
    // A tea has to be in the book to be listed. "HeartTea_1" is added as well, to show that being
    // in the book is not enough for a special tea.
    for (const char* tea : {"Greentea_1", "Greentea_2", "BlackTea_1", "SnowTea_2", "HeartTea_1"})
      game::SaveManager::instance()->Save_BookInfo("Tea", Code(tea));
    popup_ = screen_->Popup();
    sign_ = title_->m_todayMenuTitle;
  }
  // Puts one of the item in stock and then on display, telling the display whether it belongs in
  // the refrigerator. A failed ASSERT leaves only this helper, so the calling test would go on.
  void Place(const std::string& name) {
    game::ItemManager* items = game::ItemManager::instance();
    items->Add_Item(items->Get_ItemInfo(name), 1);
    ASSERT_TRUE(display_->Setting_Display_Menu(Code(name), true, items->Is_RefrigeratorMat(Code(name)))) << name;
  }
  // Sets the ticket count outright instead of adding to it, so a test knows the exact number it
  // starts from.
  static void Tickets(int n) {
    game::ItemManager::ItemInfo* t = game::ItemManager::instance()->Get_ItemInfo("item_todaymenu");
    t->m_iItemCount = n;
  }
  static int TicketCount() { return game::ItemManager::instance()->Get_ItemInfo("item_todaymenu")->m_iItemCount; }
  static game::TodayMenuController* Menu() { return game::TodayMenuController::instance(); }
  // An empty result means that no simple popup is on screen; one that exists but is hidden counts
  // as none.
  static std::string SimpleCode() {
    game::PopupSimple* p = game::PopupManager::instance()->Get_CurrentSimplePopup();
    return p && p->gameObject()->activeInHierarchy() ? p->m_code : std::string();
  }
  // Needs an open simple popup, as the pointer is used unchecked. The tests compare SimpleCode
  // first.
  static void PressRight() { game::PopupManager::instance()->Get_CurrentSimplePopup()->m_btnRight->onClick.Invoke(); }
  // The popup manager keeps the shown texts, not their codes, so the code is turned into its text
  // before comparing.
  static bool Toasted(const std::string& code) {
    for (const std::string& t : game::PopupManager::instance()->m_toasts)
      if (t == game::PopupManager::instance()->GetOutputContext(code)) return true;
    return false;
  }
  // The key press is only queued, and the frame after it handles it. One call is therefore one
  // press.
  void Back() {
    engine::Input::Enqueue({engine::InputEvent::Kind::BackKey});
    Frames(1);
  }

  game::UI_Title* screen_ = nullptr;
  game::Area_Title* title_ = nullptr;
  game::UI_TodayMenuPopup* popup_ = nullptr;
  game::UI_TodayMenu_Title* sign_ = nullptr;
  game::Kitchen_Display* display_ = nullptr;
  game::Area_Kitchen* kitchen_ = nullptr;
};

TEST_F(TodayMenuPopupTest, TheListHoldsTheBooksTeasByCategoryGreyedWhenNotOrderable) {
  ASSERT_NE(popup_, nullptr);
  popup_->Init_TodayMenu(0);
  EXPECT_TRUE(popup_->gameObject()->activeInHierarchy());
  const int g1 = Code("Greentea_1"), g2 = Code("Greentea_2"), b1 = Code("BlackTea_1"), s2 = Code("SnowTea_2");
  // "Greentea_2" and "SnowTea_2" are the iced ones; only "SnowTea_2" is a season tea; the special
  // "HeartTea_1" and the teas outside the book never show.
  const std::vector<std::pair<std::string, Pairs>> cases = {
      {"all", {{g1, true}, {g2, false}, {b1, false}, {s2, false}}},
      {"Hot", {{g1, true}, {b1, false}}},
      {"Ice", {{g2, false}, {s2, false}}},
      {"Season", {{s2, false}}},
  };
  // Each pair holds a tea code and whether it can be ordered. Comparing whole vectors checks the
  // order of the list as well as its contents.
  for (const auto& [key, want] : cases) {
    SCOPED_TRACE(key);
    popup_->Change_Category(key);
    EXPECT_EQ(popup_->m_itemCodes, want);
  }
  // The rule is asked directly here, because the list cannot tell a special tea from one that is
  // merely missing from the book.
  for (const char* special : {"HeartTea_1", "BraveTea_2", "NothingTea3"}) EXPECT_FALSE(game::UI_TodayMenuPopup::CanTodayMenu(Code(special)));
  EXPECT_TRUE(game::UI_TodayMenuPopup::CanTodayMenu(g1));
}

TEST_F(TodayMenuPopupTest, OnlyAnOrderableTeaOtherThanTheRunningOneCanBeConfirmed) {
  Tickets(2);
  popup_->Init_TodayMenu(0);
  popup_->Select_Menu(Code("BlackTea_1"));
  // Selecting a tea that cannot be ordered leaves the selection at 0 and the button greyed, so the
  // confirm that follows gives only a toast and spends no ticket.
  EXPECT_EQ(popup_->m_selectMenuCode, 0);
  EXPECT_EQ(popup_->m_buttonStyle, "button_null");
  popup_->OnClick_Confirm();
  EXPECT_TRUE(Toasted("toast_0230"));
  EXPECT_EQ(Menu()->MENU(), 0);
  EXPECT_EQ(TicketCount(), 2);

  popup_->Select_Menu(Code("Greentea_1"));
  EXPECT_EQ(popup_->m_selectMenuCode, Code("Greentea_1"));
  EXPECT_EQ(popup_->m_buttonStyle, "button_green");
  // Only the price part of the label is looked for, one ticket, so the rest of its text may
  // change.
  EXPECT_NE(popup_->m_button->m_smallText->text.find("x1"), std::string::npos);
}

TEST_F(TodayMenuPopupTest, ConfirmingSpendsOneTicketAndRunsTenMinutes) {
  Tickets(2);
  popup_->Init_TodayMenu(0);
  popup_->Select_Menu(Code("Greentea_1"));
  popup_->OnClick_Confirm();
  EXPECT_EQ(Menu()->MENU(), Code("Greentea_1"));
  EXPECT_NEAR(Menu()->TIME(), 600.0f, 0.01f);
  EXPECT_EQ(TicketCount(), 1);
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
  EXPECT_EQ(SimpleCode(), "");
  // The sign and the title screen follow.
  EXPECT_EQ(sign_->m_teaName->text, game::ItemManager::instance()->Get_ItemInfo("Greentea_1")->m_strKorName);
  // The sign shows the whole seconds plus one: 600 becomes 601, which is ten minutes and one
  // second. No frame has run since the confirm, so the full time is still there.
  EXPECT_EQ(sign_->m_timeText->text, "10 : 01");
  EXPECT_TRUE(screen_->m_resetButton->activeSelf());
  // The first five characters are the four-digit tea code and the slash. The rest is left out of
  // the comparison because the end time follows the clock.
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("TodayMenu").substr(0, 5), std::to_string(Code("Greentea_1")) + "/");

  // The running tea cannot be chosen again.
  popup_->Init_TodayMenu(Menu()->MENU());
  // The tea can still be ordered, so the greyed button comes from its being the running one.
  popup_->Select_Menu(Code("Greentea_1"));
  EXPECT_EQ(popup_->m_buttonStyle, "button_null");
}

TEST_F(TodayMenuPopupTest, WithoutATicketTheShopIsOfferedAndNothingChanges) {
  Tickets(0);
  popup_->Init_TodayMenu(0);
  popup_->Select_Menu(Code("Greentea_1"));
  popup_->OnClick_Confirm();
  EXPECT_EQ(SimpleCode(), "simplepopup87");
  EXPECT_EQ(Menu()->MENU(), 0);
  // The right button opens the shop at the tea tab and scrolls to the ticket. It buys nothing by
  // itself, so the count stays 0.
  PressRight();
  EXPECT_NE(recorded::OpenedShop().find("c_tea"), std::string::npos);
  EXPECT_EQ(engine::Recorder::Get().Last("StoreManager", "ChangeScrollValue_ItemName_currency"), "item_todaymenu");
  EXPECT_EQ(TicketCount(), 0);
}

TEST_F(TodayMenuPopupTest, ChangingOrClearingARunningMenuAsksFirst) {
  // SetUp leaves "BlackTea_1" out of reach; its leaves and a new recipe pass make it a second tea
  // to change to.
  Place("BlackTea_Leaf");
  kitchen_->Initialize_Recipe();
  Tickets(2);
  // Starting the menu through the controller spends no ticket, so both are still there for the
  // change.
  Menu()->Save_Menu(Code("Greentea_1"), 600.0f);
  popup_->Init_TodayMenu(Menu()->MENU());
  popup_->Select_Menu(Code("BlackTea_1"));
  popup_->OnClick_Confirm();
  EXPECT_EQ(SimpleCode(), "simplepopup89");
  // The question alone changes nothing: the old tea runs until the right button is pressed, and
  // only then does a ticket go.
  EXPECT_EQ(Menu()->MENU(), Code("Greentea_1"));
  PressRight();
  EXPECT_EQ(Menu()->MENU(), Code("BlackTea_1"));
  EXPECT_EQ(TicketCount(), 1);
  Frames(2);

  popup_->Init_TodayMenu(Menu()->MENU());
  // Choosing no tea is a selection of its own, marked by kNoTea, and confirming it raises a
  // different question from a change of tea.
  popup_->OnClick_NonTea();
  EXPECT_EQ(popup_->m_selectMenuCode, game::UI_TodayMenuPopup::kNoTea);
  popup_->OnClick_Confirm();
  EXPECT_EQ(SimpleCode(), "simplepopup88");
  PressRight();
  EXPECT_EQ(Menu()->MENU(), 0);
  EXPECT_LE(Menu()->TIME(), 0.0f);
  // Clearing the menu costs nothing: the count is the one left by the change before.
  EXPECT_EQ(TicketCount(), 1);
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
  EXPECT_TRUE(screen_->m_addButton->activeSelf());
}

TEST_F(TodayMenuPopupTest, TheSignCountsDownAndShowsTheEndOnce) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Zero and below give "00:00" without spaces. Otherwise the fraction is cut off and one second
  // added: 59.5 becomes 60, shown as "01 : 00", and 75.2 becomes 76. Hours are dropped: 3601
  // becomes 3602, an hour and two seconds, and shows "00 : 02".
  for (const Case& c : {Case{0.0f, "00:00"}, Case{-3.0f, "00:00"}, Case{59.5f, "01 : 00"}, Case{600.0f, "10 : 01"},
                        Case{3601.0f, "00 : 02"}, Case{75.2f, "01 : 16"}}) {
    EXPECT_EQ(game::UI_TodayMenu_Title::SetTimerText(c.seconds), c.text) << c.seconds;
  }
  Menu()->Save_Menu(Code("Greentea_1"), 1.0f);
  Frames(2);
  EXPECT_TRUE(sign_->m_isFirst);
  EXPECT_TRUE(sign_->m_teaImage->gameObject()->activeSelf());
  // 1.2 s outlasts the one-second menu, so the sign must have gone over to its text for no menu,
  // with name and picture gone.
  Seconds(1.2f);
  EXPECT_EQ(Menu()->MENU(), 0);
  const std::string none = game::PopupManager::instance()->GetOutputContext("system_0349");
  EXPECT_EQ(sign_->m_timeText->text, none);
  EXPECT_EQ(sign_->m_teaName->text, "");
  EXPECT_FALSE(sign_->m_teaImage->gameObject()->activeSelf());
}

TEST_F(TodayMenuPopupTest, TheBackKeyClosesTheHowtoPageFirst) {
  // The kitchen's set-up leaves the dim blocker on; with it the back key belongs to the popup manager.
  game::PopupManager::instance()->Disable_RightBox();
  // If this did not hold, the presses below would not reach the popup and the test would fail for
  // another reason.
  ASSERT_TRUE(game::PopupManager::instance()->IsTurnOff_All());
  popup_->Init_TodayMenu(0);
  popup_->OnClick_Howto();
  Back();
  EXPECT_FALSE(popup_->m_howto->activeSelf());
  EXPECT_TRUE(popup_->gameObject()->activeSelf());
  // The first press took only the how-to page, so closing the popup needs a second one.
  Back();
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
}

}  // namespace
