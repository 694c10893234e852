/*
 * Checks how the hall screen shows the buff gauge, the fever state and the switches that close
 * seats. The set-up builds a hall with four seats and makes it the current area. The gauge exists
 * in three forms: the whole number m_buffGauge, the target m_amount, which is a hundredth of it,
 * and the slider, which eases toward the target frame by frame. During fever the slider shows the
 * area's remaining buff time instead, so the area's buff fields are set before the screen starts
 * fever.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_CloseSwitch.h"
#include "game/season/MileageShopManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::Hall_Customer;
using game::UI_Hall;
using Flag = game::AreaManager::Area_Flag;

// The hall screen over the first hall, in view, with its four seats.
class HallScreenTest : public ServingFixture {
 protected:
  // The base set-up comes first because the seats need hall_ and hallScreen_. Each seat is given
  // its own index and stored in the area under the same one, so the two must agree.
  void SetUp() override {
    ServingFixture::SetUp();
    game::AreaManager* areas = game::AreaManager::instance();
    hallArea_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(Flag::Hall_First))] = hallArea_;
    // The flag is OR-ed in, so areas already in use stay in use.
    areas->m_iUseAreaFlag |= static_cast<int>(Flag::Hall_First);
    for (int i = 0; i < 4; ++i) {
      Hall_Customer* seat = Hall_Customer::Create_Seat(hall_, i);
      seat->Initialize(hallArea_, hallScreen_, i);
      hallArea_->m_customers[static_cast<size_t>(i)] = seat;
    }
    Frames(2);
    // The current area is held as a Get_UseAreaIndex value, not as the Get_AreaIndex value that
    // places the area in m_Area.
    areas->m_iCurrentArea = areas->Get_UseAreaIndex(Flag::Hall_First);
  }
  // The value drawn, which lags behind m_amount while the gauge eases.
  float Slider() const { return hallScreen_->m_buffGaugeSlider->value(); }
  engine::Color FillColour() const {
    return hallScreen_->m_buffGaugeSlider->fillRect()->gameObject()->GetComponent<engine::Image>()->color;
  }
  game::Area_Hall* hallArea_ = nullptr;
};

TEST_F(HallScreenTest, TheGaugeEasesTowardItsTargetAndNeverDropsBelowZero) {
  hallScreen_->Decrease_BuffGauge(1);
  EXPECT_EQ(hallScreen_->m_buffGauge, 0);
  EXPECT_FLOAT_EQ(hallScreen_->m_amount, 0.0f);

  // Each step is worth 10 points: two steps give 20, and 20 of 100 makes a target of 0.2.
  hallScreen_->Increase_BuffGauge(2);
  EXPECT_EQ(hallScreen_->m_buffGauge, 20);
  EXPECT_FLOAT_EQ(hallScreen_->m_amount, 0.2f);
  Frames(1);
  // Strictly between start and target after one frame, so the slider neither jumps nor stands
  // still.
  EXPECT_GT(Slider(), 0.0f);
  EXPECT_LT(Slider(), 0.2f);
  Seconds(10.0f);
  EXPECT_NEAR(Slider(), 0.2f, 0.001f);
  hallScreen_->Decrease_BuffGauge(1);
  EXPECT_EQ(hallScreen_->m_buffGauge, 10);
  EXPECT_NEAR(hallScreen_->m_amount, 0.1f, 0.001f);
}

TEST_F(HallScreenTest, FeverTurnsTheGaugeYellowAndItsEndEmptiesItAtOnce) {
  // Ten steps fill the gauge to 100, and the five seconds let the slider follow, so that the later
  // drop to 0 starts from a visibly filled gauge.
  hallScreen_->Increase_BuffGauge(10);
  Seconds(5.0f);
  // The fever value is time left over maximum time: 19.3 of 60 is about 0.32, far from the full
  // gauge shown until then.
  hallArea_->m_fMaxTime = 60.0f;
  hallArea_->m_fBuffTime = 19.3f;
  hallArea_->BUFF_MODE(true);
  hallScreen_->Start_Pever();
  EXPECT_EQ(FillColour(), game::Constant::g_colYellow);
  EXPECT_EQ(hallScreen_->m_peverIcon->color, game::Constant::g_colYellow);
  EXPECT_TRUE(hallScreen_->m_peverCircle->activeSelf());
  EXPECT_TRUE(hallScreen_->m_hallPiverEffect->activeSelf());
  EXPECT_FALSE(hallScreen_->m_halloweenEffect->activeSelf());
  Frames(1);
  // During fever the gauge shows the time left.
  EXPECT_NEAR(Slider(), hallArea_->m_fBuffTime / 60.0f, 0.01f);
  EXPECT_TRUE(hallScreen_->m_timeText->gameObject()->activeSelf());

  hallArea_->BUFF_MODE(false);
  hallScreen_->End_Pever();
  // No frame has run since End_Pever, so the slider is set to 0 directly and not eased there.
  EXPECT_FLOAT_EQ(Slider(), 0.0f);
  EXPECT_EQ(hallScreen_->m_buffGauge, 0);
  EXPECT_EQ(FillColour(), game::Constant::g_gaugeGreen);
  EXPECT_EQ(hallScreen_->m_peverIcon->color, game::Constant::g_colGrey);
  EXPECT_FALSE(hallScreen_->m_timeText->gameObject()->activeSelf());
  EXPECT_FALSE(hallScreen_->m_hallPiverEffect->activeSelf());
  // One more frame proves that the target was emptied too; otherwise the slider would start to
  // climb again.
  Frames(1);
  EXPECT_FLOAT_EQ(Slider(), 0.0f);

  // The effect gets its particle maxima back at the next fever.
  hallArea_->BUFF_MODE(true);
  hallScreen_->Start_Pever();
  for (engine::ParticleSystem* ps : hallScreen_->m_hallPiverEffect->GetComponentsInChildren<engine::ParticleSystem>(true))
    EXPECT_GT(ps->main.maxParticles, 0);
}

TEST_F(HallScreenTest, TheHalloweenEffectPlaysOnlyDuringTheHalloweenMileageEvent) {
  // The item is owned in both halves of the test, so the type of the event is what switches the
  // effect.
  game::ItemManager::instance()->Add_Item(Info("item_22halloweenbuff"), 1);
  game::MileageShopManager* mileage = game::MileageShopManager::instance();
  mileage->m_isEvent = true;
  mileage->m_type = game::MileageShopManager::MileageShop_Type::NEWYEAR;
  hallScreen_->Start_Pever();
  EXPECT_TRUE(hallScreen_->m_hallPiverEffect->activeSelf());
  EXPECT_FALSE(hallScreen_->m_halloweenEffect->activeSelf());
  mileage->m_type = game::MileageShopManager::MileageShop_Type::HALLOWEEN;
  // Fever is started again without being ended, so the start itself has to hide the effect shown
  // before.
  hallScreen_->Start_Pever();
  EXPECT_FALSE(hallScreen_->m_hallPiverEffect->activeSelf());
  EXPECT_TRUE(hallScreen_->m_halloweenEffect->activeSelf());
}

// The result is the whole part plus one, not a plain ceiling: 125.0 becomes 126 seconds, "02:06",
// and 0.0 becomes "00:01". 59.5 becomes 60 and carries into the minutes.
TEST(HallScreenTimeText, RoundsEachPartUpToTheNextWholeSecond) {
  EXPECT_EQ(UI_Hall::TimeText(19.3f), "00:20");
  EXPECT_EQ(UI_Hall::TimeText(59.5f), "01:00");
  EXPECT_EQ(UI_Hall::TimeText(0.0f), "00:01");
  EXPECT_EQ(UI_Hall::TimeText(125.0f), "02:06");
}

TEST_F(HallScreenTest, TheCloseSwitchesShowOnlyOverEmptyOrClosedSeatsOnceTheirTutorialIsPlayed) {
  game::Hall_CloseSwitch* left = hallScreen_->m_leftSwitch.get();
  Hall_Customer* seat0 = hallArea_->m_customers[0].get();
  seat0->STATE(State::Empty);
  Frames(1);
  EXPECT_FALSE(left->gameObject()->activeSelf()) << "hidden until the seat-closing tutorial";

  // False means that this tutorial can no longer start, which the switch takes as already played.
  game::TutorialManager::instance()->m_tutorialCanStart[static_cast<int>(game::TutorialManager::STATE::seatclose)] = false;
  Frames(1);
  EXPECT_TRUE(left->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(left->m_slider->value(), 0.0f);
  // The click toggles the seat between Empty and CLOSE, and the slider follows on the next frame,
  // 0 for open and 1 for closed.
  left->OnClick_Lock();
  EXPECT_EQ(seat0->STATE(), State::CLOSE);
  Frames(1);
  EXPECT_TRUE(left->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(left->m_slider->value(), 1.0f);
  left->OnClick_Lock();
  EXPECT_EQ(seat0->STATE(), State::Empty);

  seat0->STATE(State::WAIT);
  seat0->m_fTimeDelta = 60.0f;
  Frames(1);
  EXPECT_FALSE(left->gameObject()->activeSelf());
  // Called although the switch is hidden: the click itself must also refuse a seat that is in use.
  left->OnClick_Lock();
  EXPECT_EQ(seat0->STATE(), State::WAIT);
}

}  // namespace
