// The main screen's more menu and navigation bar: which menu buttons show and carry a badge, what a
// tap does during a tutorial, the bar's locks, toasts, open state, new marks and scroll steps.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/Popup_DailyCheck.h"
#include "game/hall/Area.h"
#include "game/hall/UI_Hall.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/UI_Main_EventWidget.h"
#include "game/mainscreen/UI_Main_EventWidgetManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/NavigationButton.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/mainscreen/UI_Main_MoreButton.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreScreenLayout.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/NewIcon.h"
#include "tests/game/StoreFixture.h"

namespace {

using engine::GameObject;
using TYPE = game::UI_Main_More::TYPE;
using Flag = game::AreaManager::Area_Flag;
using SHOP = game::ItemManager::SHOP_TYPE;

// Builds the screens by hand under one registry object, so a test can set a manager's public
// fields and then drive a single button or bar. The helpers below read state back through the same
// objects the game uses: badges, active flags, recorded calls and the list of toasts.
class MainScreenMenuTest : public store_test::StoreFixture {
 protected:
  // The base SetUp comes first because the screens and Frame need the running engine. The
  // UIManager component is added last, once the screens already stand as children of the registry,
  // and one frame then runs their first start.
  void SetUp() override {
    StoreFixture::SetUp();
    game::PopupManager::Layout(engine::Canvas::CreateRoot("Canvas"));
    registry_ = GameObject::Create(game::UIManager::kTypeName);
    main_ = game::UI_Main::Layout(registry_);
    game::UI_Main_Money::Layout(registry_);
    game::StoreScreenLayout::Build(registry_);
    GameObject* tutorial = GameObject::Create("Tutorial", registry_);
    tutorial->AddComponent<game::Tutorial>();
    tutorial->SetActive(false);
    // The options window starts hidden, as the game lays it out.
    GameObject* option = GameObject::Create("UI_Option", registry_);
    // Hidden before the component is added, so UI_Option goes onto an inactive object. Tests later
    // read activeSelf to learn whether some action opened the window.
    option->SetActive(false);
    option_ = option->AddComponent<game::UI_Option>();
    registry_->AddComponent<game::UIManager>();
    Frame();
    // Calls recorded during the layout and the first frame are thrown away; the exact counts
    // expected below (0, 1 or 3) start from here.
    engine::Recorder::Get().Clear();
    more_ = main_->m_more.get();
  }
  void Frame() { engine_->Frame(1.0f / 60.0f); }
  // A check-in event ahead of the game's own, offered or not, with a popup of its own.
  void Calendar(bool on) {
    game::DailyCheckManager* manager = game::DailyCheckManager::instance();
    // Runs before the insert, so on the first call the test's event goes in front of whatever the
    // manager's list holds by then.
    manager->Check_Popups();
    // The event and its popup are made once per test. Later calls just flip m_canDisplay, so a
    // test can switch the calendar on and off without piling up events.
    if (!calendar_) {
      calendarPopup_ = GameObject::Create("CheckInPopup");
      calendarPopup_->SetActive(false);
      calendar_ = GameObject::Create("CheckInEvent")->AddComponent<game::DailyCheckEvent>();
      calendar_->m_daily = calendarPopup_->AddComponent<game::Popup_DailyCheck>();
      manager->m_dailyCheckEvents.insert(manager->m_dailyCheckEvents.begin(), engine::Ref<game::DailyCheckEvent>(calendar_));
    }
    calendar_->m_canDisplay = on;
  }
  // The null check covers tests that have not called Calendar, where no popup exists yet.
  bool CalendarShown() const { return calendarPopup_ && calendarPopup_->activeSelf(); }
  game::DailyCheckEvent* calendar_ = nullptr;
  GameObject* calendarPopup_ = nullptr;
  game::UI_Main_MoreButton* Button(TYPE type) { return more_->Button(type); }
  // Newicon()->IsActive() without an argument reads the badge; the form with a bool sets it.
  bool Badge(TYPE type) { return Button(type)->Newicon()->IsActive(); }
  bool Shown(TYPE type) { return Button(type)->gameObject()->activeSelf(); }
  // A fresh menu button of that type, run through its first start as the layout's would be.
  game::UI_Main_MoreButton* Fresh(TYPE type) {
    game::UI_Main_MoreButton* b = Button(type);
    // Switched on before Init_Button because the init may hide the button again. Reading
    // activeSelf after Fresh therefore tells what the button itself decided, not what an earlier
    // case left behind.
    b->gameObject()->SetActive(true);
    b->Init_Button();
    return b;
  }
  // Invokes the click event directly, with no pointer position, so a tap also works on a button
  // while the menu is closed.
  void Tap(game::UI_Main_MoreButton* b) { b->GetComponent<engine::Button>()->onClick.Invoke(); }
  std::string LastToast() {
    const auto& toasts = game::PopupManager::instance()->m_toasts;
    return toasts.empty() ? std::string() : toasts.back();
  }
  // Toasts are stored as the resolved text, so expected codes must pass through here before they
  // are compared with LastToast.
  std::string Text(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }

  GameObject* registry_ = nullptr;
  game::UI_Option* option_ = nullptr;
  game::UI_Main* main_ = nullptr;
  game::UI_Main_More* more_ = nullptr;
};

// The same button opens and closes the menu, and the backdrop must follow it both ways.
TEST_F(MainScreenMenuTest, TheMoreButtonTogglesTheMenuAndItsBackdrop) {
  ASSERT_NE(more_, nullptr);
  EXPECT_FALSE(more_->IsOpen());
  main_->m_btnSpecial->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(more_->IsOpen());
  EXPECT_TRUE(more_->m_lightBox->activeSelf());
  main_->m_btnSpecial->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(more_->IsOpen());
  EXPECT_FALSE(more_->m_lightBox->activeSelf());
}

TEST_F(MainScreenMenuTest, BadgesFollowTheShopFlagsAndTheSeasonReward) {
  // Each row sets at most one shop flag. interior and interior_deco both light the interior badge,
  // material lights the bag, and doll_deco and currency light neither. The season badge depends on
  // canGetNewOne alone: -1 means no badge, while 0 already counts as one, so the rule must not
  // test for a value above zero.
  struct Case {
    SHOP flag;  // end: none set
    int canGetNewOne;
    bool interior, bag, season;
  } cases[] = {
      {SHOP::end, -1, false, false, false},        {SHOP::interior, -1, true, false, false},
      {SHOP::interior_deco, -1, true, false, false}, {SHOP::material, -1, false, true, false},
      {SHOP::doll_deco, 0, false, false, true},    {SHOP::currency, 3, false, false, true},
  };
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2412";
  for (const Case& c : cases) {
    auto& flags = game::UIManager::instance()->m_isNewIconActive_Shop;
    flags.fill(false);
    if (c.flag != SHOP::end) flags[static_cast<size_t>(c.flag)] = true;
    game::SeasonPassManager::instance()->m_canGetNewOne = c.canGetNewOne;
    // Cleared by hand because opening the menu turns the interior and bag badges on but does not
    // turn them off. Without this the interior badge lit by the interior_deco row would still be
    // there in the material row, which expects none.
    for (TYPE t : {TYPE::INTERIOR, TYPE::BAG, TYPE::SEASONPASS}) Button(t)->Newicon()->IsActive(false);
    more_->OnClick_More();
    EXPECT_EQ(Badge(TYPE::INTERIOR), c.interior) << static_cast<int>(c.flag);
    EXPECT_EQ(Badge(TYPE::BAG), c.bag) << static_cast<int>(c.flag);
    EXPECT_EQ(Badge(TYPE::SEASONPASS), c.season) << c.canGetNewOne;
    // The second click closes the menu, so that the click in the next case opens it again.
    more_->OnClick_More();
  }
  // The interior and bag badges are never hidden by the rule itself, only by a tap.
  game::UIManager::instance()->m_isNewIconActive_Shop.fill(false);
  // All shop flags are off here, yet a badge that is already lit must survive the opening.
  Button(TYPE::BAG)->Newicon()->IsActive(true);
  more_->OnClick_More();
  EXPECT_TRUE(Badge(TYPE::BAG));
}

TEST_F(MainScreenMenuTest, TheReReleaseButtonStandsInForTheCheckInWhileNoSaleRuns) {
  using PKG = game::ReproductManager::PACKAGE_NAME;
  // A sale shows the re-release button under its own label, and the check-in button appears beside
  // it if the calendar is offered. With no sale but a calendar (second row), the check-in button
  // hides and the re-release button takes its place with label system_0323. With neither, both
  // stay hidden.
  struct Case {
    bool sale, calendar;
    bool dailyShown, reproductShown;
    const char* reproductLabel;
  } cases[] = {
      {false, false, false, false, "system_0463"},
      {false, true, false, true, "system_0323"},
      {true, false, false, true, "system_0463"},
      {true, true, true, true, "system_0463"},
  };
  for (const Case& c : cases) {
    // PKG::END stands for no sale running; any real package counts as a sale.
    game::ReproductManager::instance()->m_currentPackageName = c.sale ? PKG::package_all_2503 : PKG::END;
    Calendar(c.calendar);
    // Both buttons are switched on and initialised anew after the sale and calendar are set,
    // because opening the menu does not bring back a button hidden in an earlier case.
    game::UI_Main_MoreButton* daily = Fresh(TYPE::DAILY_CHECK);
    game::UI_Main_MoreButton* reproduct = Fresh(TYPE::REPRODUCT);
    more_->OnClick_More();
    EXPECT_EQ(daily->gameObject()->activeSelf(), c.dailyShown) << c.sale << c.calendar;
    EXPECT_EQ(reproduct->gameObject()->activeSelf(), c.reproductShown) << c.sale << c.calendar;
    if (c.reproductShown) {
      EXPECT_EQ(reproduct->LabelCode(), c.reproductLabel) << c.sale << c.calendar;
    }
    more_->OnClick_More();
  }
  // With no sale the stand-in opens the check-in popup.
  game::ReproductManager::instance()->m_currentPackageName = PKG::END;
  Calendar(true);
  Tap(Fresh(TYPE::REPRODUCT));
  EXPECT_TRUE(CalendarShown());
  // The tap must lead to the check-in popup and not also open the sale.
  EXPECT_EQ(engine::Recorder::Get().Count("ReproductManager", "Open_Reproduct"), 0);
  // A hidden button stays hidden when the menu opens again, even once the calendar shows.
  Calendar(false);
  // With the calendar off and no sale, this round of opening and closing hides the button that
  // Fresh had just shown. Offering the calendar again and reopening then must not bring it back;
  // that takes a new init.
  more_->OnClick_More();
  more_->OnClick_More();
  Calendar(true);
  more_->OnClick_More();
  EXPECT_FALSE(Shown(TYPE::REPRODUCT));
}

TEST_F(MainScreenMenuTest, DuringATutorialOnlyTheShopActsButEveryTapClearsItsBadge) {
  // Set before the taps, since the flag decides whether a tap runs the button's action or just
  // reports to the tutorial.
  game::TutorialManager::instance()->m_isTuto = true;
  for (TYPE t : {TYPE::POST, TYPE::SAVE, TYPE::YARNBOWL}) {
    game::UI_Main_MoreButton* b = Fresh(t);
    b->Newicon()->IsActive(true);
    more_->OnClick_More();
    Tap(b);
    EXPECT_FALSE(b->Newicon()->IsActive()) << static_cast<int>(t);
    EXPECT_TRUE(more_->IsOpen()) << static_cast<int>(t);
    // These taps leave the menu open, so it is closed here; otherwise the OnClick_More of the next
    // pass would close it instead of opening it.
    more_->Disable_More();
  }
  // Outside a tutorial the mail button opens this window, so its staying hidden shows that the
  // action was held back.
  EXPECT_FALSE(option_->gameObject()->activeSelf());
  EXPECT_EQ(engine::Recorder::Get().Count("ServerManager", "Cloud_Save"), 0);
  // One report for each of the three taps in the loop.
  EXPECT_EQ(engine::Recorder::Get().Count("TutorialManager", "OnClick_Menu"), 3);

  more_->OnClick_More();
  // The shop is the exception: it reports through OnClick_Shop, runs its action and closes the
  // menu.
  Tap(Fresh(TYPE::STORE));
  EXPECT_EQ(engine::Recorder::Get().Count("TutorialManager", "OnClick_Shop"), 1);
  EXPECT_EQ(game::TimeManager::instance()->m_fTimeScale, 0.0f);  // the shop opened
  EXPECT_FALSE(more_->IsOpen());
}

TEST_F(MainScreenMenuTest, ActionsThatLeaveTheMenuCloseItAndOthersKeepItOpen) {
  struct Case {
    TYPE type;
    bool closes;
  } cases[] = {{TYPE::POST, true}, {TYPE::SAVE, true}, {TYPE::YARNBOWL, false}, {TYPE::DAILY_CHECK, false}};
  // A running sale keeps the check-in button standing for itself; without one it would hide behind
  // the re-release button.
  game::ReproductManager::instance()->m_currentPackageName = game::ReproductManager::PACKAGE_NAME::package_all_2501;
  Calendar(true);
  for (const Case& c : cases) {
    game::UI_Main_MoreButton* b = Fresh(c.type);
    more_->OnClick_More();
    Tap(b);
    EXPECT_EQ(more_->IsOpen(), !c.closes) << static_cast<int>(c.type);
    // Closes the menu after the types that keep it open, so each case starts from a closed one.
    more_->Disable_More();
  }
  // The mail button and, without a login, the save (to the account page, with its toast) open the options.
  EXPECT_TRUE(option_->gameObject()->activeSelf());
  // The save is the second case, and its toast is still the last one, so the yarn bowl and the
  // check-in taps after it added none.
  EXPECT_EQ(LastToast(), Text("toast_0245"));
}

TEST_F(MainScreenMenuTest, ASecondInitLeavesOneTapBinding) {
  game::ReproductManager::instance()->m_currentPackageName = game::ReproductManager::PACKAGE_NAME::package_all_2501;
  Calendar(true);
  game::UI_Main_MoreButton* b = Fresh(TYPE::DAILY_CHECK);
  // Fresh has already run Init_Button once, so this is the repeated init on the same button.
  b->Init_Button();
  Tap(b);
  EXPECT_TRUE(CalendarShown());
}

TEST_F(MainScreenMenuTest, TheSeasonPassWaitsForItsServerData) {
  game::SeasonPassManager* season = game::SeasonPassManager::instance();
  season->m_currentSeasonCode = "SP_2412";
  game::UI_Main_MoreButton* b = Fresh(TYPE::SEASONPASS);
  EXPECT_EQ(b->IconName(), "icon_star");
  Tap(b);
  EXPECT_EQ(engine::Recorder::Get().Count("SeasonPassManager", "Display_SeasonPass"), 0);
  // The same button reacts now without a new init, so the flag is read at the moment of the tap.
  season->m_reciveServerData = true;
  Tap(b);
  EXPECT_EQ(engine::Recorder::Get().Count("SeasonPassManager", "Display_SeasonPass"), 1);
  // Without a season the button does not show at all.
  season->m_currentSeasonCode.clear();
  // The season code is looked at during init, which is why a fresh button is needed to see it
  // hide.
  EXPECT_FALSE(Fresh(TYPE::SEASONPASS)->gameObject()->activeSelf());
}

TEST_F(MainScreenMenuTest, TheInteriorButtonAwayFromTheHallOnlyTellsWhy) {
  game::UIManager::instance()->UI_HALL();  // none laid out here: the hall is not shown
  more_->OnClick_More();
  Tap(Fresh(TYPE::INTERIOR));
  EXPECT_EQ(LastToast(), Text("toast_0210"));
  // A refusal leaves the menu as it was, unlike the mail and save actions, which close it.
  EXPECT_TRUE(more_->IsOpen());
}

// ---- the navigation bar ----

class NavigationBarTest : public MainScreenMenuTest {
 protected:
  game::Navigation* Bar() { return main_->m_navigation.get(); }
  game::NavigationButton* Of(Flag f) { return Bar()->Button(f); }
};

// Areas are single-bit flags and a button's index is the bit's position: n = 3 gives flag 8 and
// m_index 3. Eight buttons therefore cover the flags 1 to 128.
TEST_F(NavigationBarTest, EveryAreaHasAButtonStartingLockedAndClosed) {
  ASSERT_EQ(Bar()->m_buttonList.size(), 8u);
  for (int n = 0; n < 8; ++n) {
    game::NavigationButton* b = Of(static_cast<Flag>(1 << n));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_index, n);
    EXPECT_TRUE(b->m_lock->activeSelf());
    EXPECT_FALSE(b->IsOpen());
  }
  // Active_Button works both ways: true takes the lock off, false puts it back.
  Bar()->Active_Button(Flag::Kitchen, true);
  EXPECT_FALSE(Of(Flag::Kitchen)->m_lock->activeSelf());
  Bar()->Active_Button(Flag::Kitchen, false);
  EXPECT_TRUE(Of(Flag::Kitchen)->m_lock->activeSelf());
}

TEST_F(NavigationBarTest, ALockedButtonTellsItsAreaOrNothing) {
  struct Case {
    Flag area;
    const char* toast;  // "" for none
  } cases[] = {{Flag::Doll_Spnning, "toast_0221"}, {Flag::Hall_Sceond, "toast_0222"}, {Flag::Tea_Harvest, "toast_0219"},
               {Flag::Tea_Roasting, "toast_0220"}, {Flag::Kitchen, ""},             {Flag::Title, ""},
               {Flag::Doll_Create, ""}};
  // No button has been activated in this test, so each tap meets a lock. Four areas explain
  // themselves with a toast; the other three stay silent, and none opens.
  for (const Case& c : cases) {
    // Toasts pile up over the cases, so each case compares with the count just before its own tap.
    const size_t before = game::PopupManager::instance()->m_toasts.size();
    Of(c.area)->OnClick();
    const auto& toasts = game::PopupManager::instance()->m_toasts;
    if (*c.toast) {
      // Fatal on failure, so back() is not read from a list that did not grow.
      ASSERT_EQ(toasts.size(), before + 1) << game::AreaManager::Name(c.area);
      EXPECT_EQ(toasts.back(), Text(c.toast));
      EXPECT_NE(toasts.back(), c.toast);  // the text, not its code
    } else {
      EXPECT_EQ(toasts.size(), before) << game::AreaManager::Name(c.area);
    }
    EXPECT_FALSE(Of(c.area)->IsOpen());
  }
}

TEST_F(NavigationBarTest, AnOpenAreaTapIsDroppedWhileTheViewMoves) {
  // The area is unlocked below, so the moving view is the one thing left that can stop the tap.
  game::AreaManager::instance()->MOVEABLE(false);
  Bar()->Active_Button(Flag::Hall_Sceond, true);
  // A dropped tap must be silent as well, so the number of sounds played is held against this one.
  const size_t sounds = game::SoundManager::instance()->m_playedAudio.size();
  Of(Flag::Hall_Sceond)->OnClick();
  EXPECT_FALSE(Of(Flag::Hall_Sceond)->IsOpen());
  EXPECT_EQ(game::SoundManager::instance()->m_playedAudio.size(), sounds);
  game::AreaManager::instance()->MOVEABLE(true);
  Of(Flag::Hall_Sceond)->OnClick();
  EXPECT_TRUE(Of(Flag::Hall_Sceond)->IsOpen());
  EXPECT_EQ(game::SoundManager::instance()->m_playedAudio.back(), "sfx_button2");
}

TEST_F(NavigationBarTest, OneButtonIsOpenAndTheNewMarkGoesWhenItOpens) {
  Bar()->Change_ButtonState(Flag::Kitchen);
  EXPECT_TRUE(Of(Flag::Kitchen)->IsOpen());
  // The mark is put on a button that is not open; opening it through Change_ButtonState is what
  // clears the mark.
  Bar()->SetActive_NewIcon(Flag::Tea_Harvest);
  EXPECT_TRUE(Of(Flag::Tea_Harvest)->NewIconShown());
  Bar()->Change_ButtonState(Flag::Tea_Harvest);
  EXPECT_FALSE(Of(Flag::Kitchen)->IsOpen());
  EXPECT_TRUE(Of(Flag::Tea_Harvest)->IsOpen());
  EXPECT_FALSE(Of(Flag::Tea_Harvest)->NewIconShown());
  // An area no button carries closes every button and opens none.
  Bar()->Change_ButtonState(static_cast<Flag>(256));
  for (const auto& b : Bar()->m_buttonList) EXPECT_FALSE(b->IsOpen());
}

TEST_F(NavigationBarTest, TheBarScrollsInEvenStepsToEachButton) {
  for (int i = 0; i < 8; ++i) {
    // Eight buttons leave seven gaps, so one step is 1/7: button 3 stands at 3/7, about 0.43, and
    // button 7 at exactly 1.
    Bar()->Set_Value(i);
    EXPECT_FLOAT_EQ(Bar()->m_scrollbar->value(), static_cast<float>(i) * (1.0f / 7.0f)) << i;
  }
  // An index past the last button is held at the end: 1.0 and not 8/7.
  Bar()->Set_Value(8);
  EXPECT_FLOAT_EQ(Bar()->m_scrollbar->value(), 1.0f);
  // A single button leaves no gap to divide by (1 - 1 = 0), and the expected place is the start.
  EXPECT_FLOAT_EQ(game::Navigation::ScrollValue(0, 1), 0.0f);
}

// ---- the event widgets ----

class EventWidgetTest : public MainScreenMenuTest {
 protected:
  // Fills the area table by hand, one object per flag at the index of its bit, each with a
  // separate UI object. The areas must be in place before Refresh_Area and Change_Area work on
  // them. The tests start in the first hall, and the side a widget takes is judged from there.
  void SetUp() override {
    MainScreenMenuTest::SetUp();
    areas_ = game::AreaManager::instance();
    for (int n = 0; n < game::AreaManager::m_iAreaCount; ++n) {
      const auto flag = static_cast<Flag>(1 << n);
      auto* area = GameObject::Create(game::AreaManager::Name(flag), areas_->gameObject())->AddComponent<game::Area>();
      area->m_area_UI = GameObject::Create(game::AreaManager::Name(flag) + "_UI");
      areas_->m_Area[static_cast<size_t>(n)] = area;
    }
    areas_->Refresh_Area();
    areas_->Set_Navigation(main_->m_navigation.get());
    areas_->Change_Area(Flag::Hall_First);
    Frame();
    bar_ = main_->m_eventWidgets.get();
  }
  // Runs whole frames of 1/60 s, so 9.5 seconds are 570 frames; a part of a frame is cut off.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) Frame();
  }
  // Widgets are children of the edge they stand on, so the child count tells how many are on that
  // side.
  size_t On(const engine::Ref<GameObject>& edge) { return edge->transform()->childCount(); }

  game::AreaManager* areas_ = nullptr;
  game::UI_Main_EventWidgetManager* bar_ = nullptr;
};

TEST_F(EventWidgetTest, AnAreaWidgetStandsOnTheSideOfItsAreaAndMarksItsButton) {
  ASSERT_EQ(areas_->CurrentArea(), Flag::Hall_First);
  main_->Init_EventWidget("customer1", Flag::Hall_First, false, "");  // the hall in view: none
  main_->Init_EventWidget("icon", Flag::Kitchen, true, "");           // a saving request: none
  EXPECT_EQ(bar_->Widgets().size(), 0u);
  // Seen from the first hall, the workshop lies to the left and the kitchen to the right. With the
  // closed harvest area also sent left, the edges hold two and one.
  main_->Init_EventWidget("icon_special_shop", Flag::Doll_Create, false, "");
  main_->Init_EventWidget("pot_icon", Flag::Kitchen, false, "");
  main_->Init_EventWidget("leaf", Flag::Tea_Harvest, false, "");  // closed: place -1, the left edge
  EXPECT_EQ(On(bar_->m_leftSide), 2u);
  EXPECT_EQ(On(bar_->m_rightSide), 1u);
  EXPECT_TRUE(main_->m_navigation->Button(Flag::Kitchen)->NewIconShown());
  EXPECT_LT(bar_->Widgets().front()->m_widgetBase->transform()->localScale().x, 0.0f);  // mirrored on the left
  // Each copy draws its own area's picture on its own images; the template keeps its own.
  for (game::UI_Main_EventWidget* widget : bar_->Widgets()) {
    EXPECT_EQ(widget->m_contextImage->transform()->parent(), widget->transform());
    EXPECT_EQ(widget->m_widgetBase->gameObject(), widget->gameObject());
  }
  // The widgets are kept in the order they were made, so the front one is the workshop's.
  game::UI_Main_EventWidget* workshop = bar_->Widgets().front();
  ASSERT_EQ(workshop->GetFlag(), Flag::Doll_Create);
  EXPECT_NE(workshop->m_contextImage->sprite->name, "icon_event") << "the copy shows its area's picture";
  auto* original = bar_->m_widget->GetComponent<game::UI_Main_EventWidget>();
  EXPECT_EQ(original->m_contextImage->sprite->name, "icon_event");
  EXPECT_GT(original->m_widgetBase->transform()->localScale().x, 0.0f);

  // Moving to the kitchen takes its widget away at once, long before its time.
  areas_->Change_Area(Flag::Kitchen);
  Frame();
  Frame();
  EXPECT_EQ(On(bar_->m_rightSide), 0u);
  EXPECT_EQ(On(bar_->m_leftSide), 2u);
  EXPECT_FALSE(main_->m_navigation->Button(Flag::Kitchen)->NewIconShown());
  // The others go when their time is up.
  Seconds(bar_->m_time + 0.5f);
  EXPECT_EQ(bar_->Widgets().size(), 0u);
}

TEST_F(EventWidgetTest, QuestWidgetsLastTenSecondsAndInteriorEditingClearsEveryWidget) {
  main_->Init_QuestWidget("q1", "customer1");
  main_->Init_QuestClearWidget("q2", "Customer2");
  ASSERT_EQ(On(bar_->m_leftSide), 2u);
  EXPECT_EQ(bar_->Widgets()[0]->m_code, "q1");
  EXPECT_TRUE(game::UIManager::instance()->IsNewActive_Note(game::BookType::QUEST));
  // The two quest widgets are still there after 9.5 seconds and gone one second later, which puts
  // their end between 9.5 and 10.5 seconds.
  Seconds(9.5f);
  EXPECT_EQ(bar_->Widgets().size(), 2u);
  Seconds(1.0f);
  EXPECT_EQ(bar_->Widgets().size(), 0u);

  // During a tutorial nothing is made.
  game::TutorialManager::instance()->m_isTuto = true;
  main_->Init_QuestWidget("q1", "customer1");
  main_->Init_EventWidget("icon", Flag::Kitchen, false, "");
  EXPECT_EQ(bar_->Widgets().size(), 0u);
  // Ended again, because the requests below must make widgets.
  game::TutorialManager::instance()->m_isTuto = false;

  main_->Init_QuestWidget("q1", "customer1");
  main_->Init_EventWidget("icon", Flag::Kitchen, false, "");
  ASSERT_EQ(bar_->Widgets().size(), 2u);
  // Both kinds are up, a quest and an area widget, and well within their time, so it is the
  // interior mode that removes them.
  game::InteriorManager::instance()->m_isInteriorMode = true;
  Frame();
  Frame();
  EXPECT_EQ(bar_->Widgets().size(), 0u);
}

TEST_F(EventWidgetTest, TappingAnAreaWidgetMovesTheViewThere) {
  main_->Init_EventWidget("pot_icon", Flag::Kitchen, false, "");
  ASSERT_EQ(bar_->Widgets().size(), 1u);
  // The tap makes the kitchen the area in view, and a widget for the area in view is taken away;
  // one frame later none is left.
  bar_->Widgets()[0]->OnClick();
  EXPECT_EQ(areas_->CurrentArea(), Flag::Kitchen);
  Frame();
  EXPECT_EQ(bar_->Widgets().size(), 0u);
}

}  // namespace
