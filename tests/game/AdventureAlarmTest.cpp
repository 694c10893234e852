// The garden's announcement of an adventure's end: the main screen's adventure widget and the NEW
// badge on the garden's adventure button, at the start for an adventure that ended while the game
// was closed and in its turn for each end still to come.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/UIManager.h"
#include "game/garden/AdventureRecord.h"
#include "game/garden/AdventureUIButton.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/UI_Adventure.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "tests/game/GardenSlotFixture.h"

namespace {

using engine::GameObject;
using game::AdventureRecord;

constexpr const char* kKitty = "Adventure_Kitty";
constexpr const char* kCotton = "Adventure_cotton";

// The main screen with its adventure window; the garden with its screen comes with Garden(), set up
// but not yet through its first frame, so that a test first writes the records that frame finds.
class AdventureAlarmTest : public garden_test::GardenSlotFixture {
 protected:
  AdventureAlarmTest() : GardenSlotFixture("adventure-alarm") {}
  void SetUp() override {
    GardenSlotFixture::SetUp();
    GameObject* registry = GameObject::Create(game::UIManager::kTypeName);
    main_ = game::UI_Main::Layout(registry);
    main_->m_adventureUI = game::UI_Adventure::Layout(main_->gameObject())->gameObject();
    registry->AddComponent<game::UIManager>();
    // The managers' first frame reads the save; the records a test writes come after it.
    Frames(1);
  }
  // A fresh garden in place of the last one, as a new start of the game makes it.
  void Garden() {
    if (garden_) GameObject::Destroy(garden_->gameObject());
    if (screen_) GameObject::Destroy(screen_->gameObject());
    Frames(1);
    garden_ = GameObject::Create("Harvest")->AddComponent<game::Area_Harvest>();
    game::AreaManager::instance()->m_Area[6] = garden_;
    screen_ = GameObject::Create("UI_Harvest")->AddComponent<game::UI_Harvest>();
    garden_->m_area_UI = screen_->gameObject();
    garden_->Initiate_Area(game::AreaManager::Area_Flag::Tea_Harvest);
    engine::Recorder::Get().Clear();
    Frames(1);
  }
  // The running record of a one-doll adventure with that saved end.
  static void Running(const char* code, const std::string& end) {
    Save()->Save_GeneralInfo(code, std::string(code) + "_1/" + end + "/False");
  }
  static int Widgets() { return engine::Recorder::Get().Count("UI_Main", "Init_EventWidget"); }
  game::AdventureUIButton* Button() const { return screen_->m_adventureButton->GetComponent<game::AdventureUIButton>(); }
  bool Badge() const { return Button()->IsNew(); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f)); }

  game::UI_Main* main_ = nullptr;
  game::Area_Harvest* garden_ = nullptr;
  game::UI_Harvest* screen_ = nullptr;
  engine::PointerEventData press_;
};

TEST_F(AdventureAlarmTest, AnAdventureThatEndedWhileTheGameWasClosedIsAnnouncedAtTheStart) {
  struct Case {
    const char* what;
    std::optional<std::string> end;  // the saved end; none for an adventure that does not run
    bool announced;
  };
  const Case cases[] = {
      {"ended an hour ago", At(-3600), true},
      {"an end that cannot be read", "", true},
      {"still an hour to go", At(3600), false},
      {"nothing running", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdventureRecord::Clear(kKitty);
    if (c.end) Running(kKitty, *c.end);
    Garden();
    EXPECT_EQ(Widgets(), c.announced ? 1 : 0);
    EXPECT_EQ(Badge(), c.announced);
    if (c.announced) {
      EXPECT_EQ(engine::Recorder::Get().Last("UI_Main", "Init_EventWidget"), "icon_adventure Tea_Harvest");
    }
    // Once is enough: an ended adventure waiting to be collected is not announced again.
    Seconds(2.0f);
    EXPECT_EQ(Widgets(), c.announced ? 1 : 0);
  }
}

TEST_F(AdventureAlarmTest, EachEndStillToComeIsAnnouncedInItsTurn) {
  // One ended while the game was closed, two more end while it runs.
  Running(kKitty, At(-60));
  Running(kCotton, At(2));
  Garden();
  EXPECT_EQ(Widgets(), 1);
  Button()->OnPointerDown(press_);
  EXPECT_FALSE(Badge());
  Seconds(2.5f);
  EXPECT_EQ(Widgets(), 2);
  EXPECT_TRUE(Badge());
  // A start in the window tells the garden its duration; that end is announced too.
  AdventureRecord::Start("Adventure_Support", 2, 3.0f, false);
  garden_->Set_Time(3.0f);
  Seconds(3.5f);
  EXPECT_EQ(Widgets(), 3);
  EXPECT_FLOAT_EQ(garden_->m_time, -1.0f) << "nothing left to wait for";
}

TEST_F(AdventureAlarmTest, TheSupportCommandsForcedEndIsAnnounced) {
  Running(kCotton, At(3600));
  Garden();
  EXPECT_EQ(Widgets(), 0);
  garden_->Forced_Complete_Adventure();
  EXPECT_EQ(Widgets(), 1);
  EXPECT_TRUE(Badge());
  EXPECT_EQ(AdventureRecord::Remaining(kCotton), 0.0f);
}

TEST_F(AdventureAlarmTest, APressPutsTheBadgeOutAndItsEndOpensTheAdventureWindow) {
  Running(kKitty, At(-1));
  Garden();
  ASSERT_TRUE(Badge());
  Button()->OnPointerDown(press_);
  EXPECT_FALSE(Badge());
  EXPECT_FALSE(main_->m_adventureUI->activeSelf()) << "the window waits for the press to end";
  Button()->OnPointerUp(press_);
  EXPECT_TRUE(main_->m_adventureUI->activeSelf());
  EXPECT_FALSE(Badge());
}

}  // namespace
