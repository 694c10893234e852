/*
 * Builds a title area, its screen and a plain first hall by hand and runs frames to check the
 * start flow from login through terms and door to the hall. Saved terms, a sign-in or a deep link
 * must be in place before Start, because the title has already picked its start step when Start
 * returns. The tests then let time pass and read the area in view, the light, the login panel and
 * the terms popup. Others check the event decorations and the title screen's add and reset
 * buttons.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/ProcessDeepLinkMngr.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Title.h"
#include "game/hall/Area_Title_Deco.h"
#include "game/hall/TodayMenuController.h"
#include "game/hall/UI_Title.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTerms.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "platform/BackendService.h"
#include "tests/game/HallCustomerFixture.h"

namespace {

using engine::GameObject;
using Flag = game::AreaManager::Area_Flag;

// The title area and the first hall on the strip, the title screen and the popups on the built tables.
class TitleAreaTest : public hall_test::HallCustomerFixture {
 protected:
  // Builds the scene and moves the view to the given area. Whatever the start step depends on has
  // to be saved or created before this call; a later change would come after the choice.
  void Start(Flag inView) {
    GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::PopupManager::Layout(canvas);
    GameObject* registry = GameObject::Create("UIManager");
    GameObject::Create("UI_Main", registry)->AddComponent<game::UI_Main>();
    screen_ = game::UI_Title::Layout(registry);
    registry->AddComponent<game::UIManager>();
    game::AreaManager* areas = game::AreaManager::instance();
    GameObject* titleGo = GameObject::Create("Title", areas->gameObject());
    // The title stays inactive while its login panel and screen are attached, and Change_Area
    // comes only after that.
    titleGo->SetActive(false);
    title_ = titleGo->AddComponent<game::Area_Title>();
    game::Area_Title::Layout(title_);
    login_ = GameObject::Create("LoginPanel", titleGo);
    login_->SetActive(false);
    title_->m_login = login_;
    title_->m_area_UI = screen_->gameObject();
    screen_->gameObject()->SetActive(false);
    GameObject* hallGo = GameObject::Create("Hall_First", areas->gameObject());
    hallGo->SetActive(false);
    // Only slots 0 and 3 are filled here, the title and the first hall, so the tests move between
    // just these two.
    areas->m_Area[0] = title_;
    areas->m_Area[3] = hallGo->AddComponent<game::Area>();
    game::GameManager::instance();
    areas->Change_Area(inView);
    // After these two frames m_startStep can be read, which the tests do straight after Start.
    Frames(2);
  }
  static Flag Current() { return game::AreaManager::instance()->CurrentArea(); }
  // The search takes in inactive objects, so a closed popup is found too and activeInHierarchy
  // decides. A popup that was never built counts as not shown.
  static bool TermsShown() {
    auto* terms = game::PopupManager::instance()->gameObject()->GetComponentInChildren<game::PopupTerms>(true);
    return terms && terms->gameObject()->activeInHierarchy();
  }

  // These three are null until Start runs, and a second Start points them at the new objects.
  game::UI_Title* screen_ = nullptr;
  game::Area_Title* title_ = nullptr;
  GameObject* login_ = nullptr;
};

TEST_F(TitleAreaTest, AfterTheTermsTheDoorOpensAndTheViewReachesTheHall) {
  game::SaveManager::instance()->Save_GeneralInfo("SignTerms", "True");
  Start(Flag::Title);
  EXPECT_EQ(title_->m_startStep, "door");
  ASSERT_TRUE(title_->m_anim);
  EXPECT_TRUE(title_->m_anim->GetCurrentAnimatorStateInfo().IsName("title_dooropen"));
  // The two waits bracket the move: 0.9 s after Start the title is still in view with its light
  // on, and at 0.9 + 0.3 = 1.2 s the hall is in view and the light is off.
  Seconds(0.9f);
  EXPECT_EQ(Current(), Flag::Title);
  EXPECT_TRUE(title_->m_objLight->activeSelf());
  Seconds(0.3f);
  EXPECT_EQ(Current(), Flag::Hall_First);
  EXPECT_FALSE(title_->m_objLight->activeSelf());
  EXPECT_FALSE(TermsShown());
}

TEST_F(TitleAreaTest, TheDecorationsShowOnlyWhileTheChristmasEventRuns) {
  using Type = game::MileageShopManager::MileageShop_Type;
  struct Case {
    bool event;
    Type type;
    bool shown;
  };
  // Both conditions have to hold: a running event of another type shows nothing, nor does the
  // Christmas type without a running event.
  const Case cases[] = {{true, Type::CHRISTMAS, true}, {true, Type::HALLOWEEN, false}, {false, Type::CHRISTMAS, false}};
  game::SaveManager::instance()->Save_GeneralInfo("SignTerms", "True");
  // Starting in the hall makes the first case enter the title anew, like the later ones.
  Start(Flag::Hall_First);
  ASSERT_TRUE(title_->m_titleDeco);
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(title_->m_titleDeco->m_decos.empty());
  game::MileageShopManager* mileage = game::MileageShopManager::instance();
  for (const Case& c : cases) {
    mileage->m_isEvent = c.event;
    mileage->m_type = c.type;
    game::AreaManager::instance()->Change_Area(Flag::Title);
    for (const auto& deco : title_->m_titleDeco->m_decos) EXPECT_EQ(deco->activeSelf(), c.shown) << c.event;
    // Going back to the hall lets the next case enter the title again, since the decorations are
    // compared right after a change of area.
    game::AreaManager::instance()->Change_Area(Flag::Hall_First);
  }
}

TEST_F(TitleAreaTest, TheDoorLeavesAPlayerWhoSwipedAwayWhereTheyWent) {
  game::SaveManager::instance()->Save_GeneralInfo("SignTerms", "True");
  Start(Flag::Hall_First);
  // 1.3 s is past the 1.2 s by which the door has done its work, so a forced move would have shown
  // by now. The light still goes off.
  Seconds(1.3f);
  EXPECT_EQ(Current(), Flag::Hall_First);
  EXPECT_FALSE(title_->m_objLight->activeSelf());
}

TEST_F(TitleAreaTest, ATitleLinkKeepsTheTitleWithItsScreen) {
  game::SaveManager::instance()->Save_GeneralInfo("SignTerms", "True");
  auto* link = GameObject::Create("ProcessDeepLinkMngr")->AddComponent<game::ProcessDeepLinkMngr>();
  // The link is set before Start so that the start flow finds it. The view begins in the hall and
  // still ends on the title.
  link->m_openArea = game::QuestManager::OPEN::SPECIAL_SHOP;
  Start(Flag::Hall_First);
  Seconds(1.3f);
  EXPECT_EQ(Current(), Flag::Title);
  EXPECT_TRUE(screen_->gameObject()->activeInHierarchy());
}

TEST_F(TitleAreaTest, TheFirstRunAsksForTheLoginOrTheTerms) {
  enum class Login { None, Facebook, Google };
  struct Case {
    Login login;
    const char* step;
  };
  for (const Case& c : {Case{Login::None, "login"}, Case{Login::Facebook, "terms"}, Case{Login::Google, "terms"}}) {
    SCOPED_TRACE(c.step);
    // Each case boots again, so the sign-in of one case does not carry over into the next.
    Boot();
    game::ServerManager* server = game::ServerManager::instance();
    if (c.login == Login::Facebook) server->Try_FacebookLogin(true);
    if (c.login == Login::Google) server->Try_StoreLogin(true);
    // The sign-in, the back-end login and its account answer on later frames.
    for (int i = 0; i < 8; ++i) {
      // Waiting and running a frame take turns, so a request sent while one answer is handled is
      // waited for in the next round.
      platform::BackendService::Current().WaitIdle();
      Frames(1);
    }
    Start(Flag::Title);
    EXPECT_EQ(title_->m_startStep, c.step);
    // Without a sign-in only the login panel shows. With either sign-in the terms take its place,
    // and the popup manager reports that they cannot be closed.
    EXPECT_EQ(login_->activeSelf(), c.login == Login::None);
    EXPECT_EQ(TermsShown(), c.login != Login::None);
    EXPECT_EQ(game::PopupManager::instance()->CantTurnOff(), c.login != Login::None);
    // Nothing moves before the terms are accepted.
    Seconds(1.5f);
    EXPECT_EQ(Current(), Flag::Title);
  }
}

TEST_F(TitleAreaTest, AFirstRunAsksForTheLoginWhicheverAreaIsInView) {
  Start(Flag::Hall_First);
  EXPECT_EQ(title_->m_startStep, "login");
  // activeSelf reads the panel's own switch, so the check does not depend on whether the title
  // above it is active while the hall is in view.
  EXPECT_TRUE(login_->activeSelf());
}

TEST_F(TitleAreaTest, TheLoginHoldsGameTimeAndAcceptedTermsOpenTheDoor) {
  Start(Flag::Title);
  game::TimeManager* time = game::TimeManager::instance();
  // Game time stands still during the login step and runs again once the terms are confirmed, as
  // the later check for a value above zero shows.
  EXPECT_EQ(time->DELTA_TIME_SEPRATE(), 0.0f);
  game::PopupManager::instance()->Display_GameTerms();
  auto* terms = game::PopupManager::instance()->gameObject()->GetComponentInChildren<game::PopupTerms>(true);
  ASSERT_NE(terms, nullptr);
  Seconds(2.0f);
  EXPECT_EQ(Current(), Flag::Title);
  // Confirming does three things at once: it saves the consent, releases game time and starts the
  // door animation.
  terms->OnClick_Confirm();
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("SignTerms"), "True");
  EXPECT_GT(time->DELTA_TIME_SEPRATE(), 0.0f);
  EXPECT_TRUE(title_->m_anim->GetCurrentAnimatorStateInfo().IsName("title_dooropen"));
  EXPECT_FALSE(TermsShown());
  // The door's time counts from the confirmation, not from Start: the two seconds spent waiting
  // before it do not shorten these 0.9 and 0.3 s.
  Seconds(0.9f);
  EXPECT_EQ(Current(), Flag::Title);
  Seconds(0.3f);
  EXPECT_EQ(Current(), Flag::Hall_First);
}

TEST_F(TitleAreaTest, TheTitleScreenOffersAddOrResetByTheMenu) {
  Start(Flag::Title);
  screen_->Refresh();
  EXPECT_TRUE(screen_->m_addButton->activeSelf());
  EXPECT_FALSE(screen_->m_resetButton->activeSelf());
  // Saving a running menu is what turns the add button into the reset button, and the screen shows
  // it after the next Refresh.
  game::TodayMenuController::instance()->Save_Menu(Code("Greentea_1"), 600.0f);
  screen_->Refresh();
  EXPECT_FALSE(screen_->m_addButton->activeSelf());
  EXPECT_TRUE(screen_->m_resetButton->activeSelf());

  // The back key may open the quit popup only while the popup and its how-to page are closed.
  EXPECT_TRUE(screen_->IsTurnOff_UI());
  game::UI_TodayMenuPopup* popup = screen_->Popup();
  ASSERT_NE(popup, nullptr);
  popup->Init_TodayMenu(0);
  EXPECT_FALSE(screen_->IsTurnOff_UI());
  popup->OnClick_Howto();
  // Hiding only the popup leaves its how-to page switched on, and that alone must keep the answer
  // false.
  popup->gameObject()->SetActive(false);
  EXPECT_FALSE(screen_->IsTurnOff_UI());
}

}  // namespace
