// The terms popup: the starting ticks, agree-to-all, the refused and the accepted confirm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupTerms.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/PopupFixture.h"

// Gives each test a terms popup that is laid out, active and initialised. The base SetUp has to
// run first, because the layout needs its manager.
class PopupTermsTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    terms = game::PopupTerms::Layout(manager, "GameTerms");
    terms->gameObject()->SetActive(true);
    terms->Init_Terms();
  }
  game::PopupTerms* terms = nullptr;
};

TEST_F(PopupTermsTest, OpensWithBothRequiredTicksAndLoadsTheTexts) {
  EXPECT_TRUE(terms->m_agreeGameTerms);
  EXPECT_TRUE(terms->m_agreePersonalInfo);
  // The night box is the one that starts clear, and that alone keeps "agree to all" clear as well.
  EXPECT_FALSE(terms->m_agreeNight);
  EXPECT_FALSE(terms->m_agreeAll);
  EXPECT_EQ(terms->m_tersm.count("TermsOfService"), 1u);
  EXPECT_EQ(terms->m_tersm.count("Privacy"), 1u);
}

// The popup opens with game terms and personal info ticked and the other two clear, so the first
// tap has to set the missing boxes rather than invert each one.
TEST_F(PopupTermsTest, AgreeAllFlipsEveryTickAndFollowsTheOtherBoxes) {
  terms->OnClick_AgreeAll();
  EXPECT_TRUE(terms->m_agreeGameTerms && terms->m_agreePersonalInfo && terms->m_agreeNight && terms->m_agreeAll);
  // Any box cleared clears "agree to all"; every box ticked again ticks it by itself.
  terms->OnClick_AgreeNight();
  EXPECT_FALSE(terms->m_agreeAll);
  terms->OnClick_AgreeNight();
  EXPECT_TRUE(terms->m_agreeAll);
  terms->OnClick_AgreeGameTerms();
  EXPECT_FALSE(terms->m_agreeAll);
  // The game terms box was just cleared, so "agree to all" is off here. The first tap therefore
  // ticks all four boxes and the second clears all four.
  terms->OnClick_AgreeAll();
  terms->OnClick_AgreeAll();
  EXPECT_FALSE(terms->m_agreeGameTerms || terms->m_agreePersonalInfo || terms->m_agreeNight || terms->m_agreeAll);
}

// The ray is cast at the centre of each row's Toggle, and the front hit has to be the row object
// itself. If the tick caught the ray, a tap on it would not reach the row.
TEST_F(PopupTermsTest, ATapOnARowsTickIsTheRowsTap) {
  for (const char* row : {"GameTerms", "Personal", "Night", "All"}) {
    SCOPED_TRACE(row);
    engine::Transform* tick = terms->transform()->Find(std::string("TermsObj/") + row + "/Toggle");
    ASSERT_NE(tick, nullptr);
    const engine::Vector2 centre = static_cast<engine::RectTransform*>(tick)->worldRect().center();
    std::vector<engine::Graphic*> hits = engine::Canvas::RaycastGraphics(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->gameObject()->name(), row);
  }
}

TEST_F(PopupTermsTest, ConfirmWithoutPrivacyOnlyToasts) {
  // The personal box starts ticked, so one tap clears it. Confirm then adds one toast, stores no
  // "SignTerms" and leaves the popup open.
  terms->OnClick_AgreePersonal();
  terms->OnClick_Confirm();
  EXPECT_EQ(popups->m_toasts.size(), 1u);
  EXPECT_TRUE(game::SaveManager::instance()->Get_GeneralInfo("SignTerms").empty());
  EXPECT_TRUE(terms->gameObject()->activeSelf());
}

// The starting ticks are enough to confirm: night is optional and is stored as "False". Game time
// is paused and m_cantTurnOff is set beforehand, so the later checks show that the confirm itself
// changed them back.
TEST_F(PopupTermsTest, ConfirmStoresTheAgreementAndResumesGameTime) {
  game::TimeManager* time = game::TimeManager::instance();
  time->Pause();
  popups->m_cantTurnOff = true;
  terms->OnClick_Confirm();
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("SignTerms"), "True");
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Night"), "False");
  EXPECT_FLOAT_EQ(time->m_fTimeScale, 1.0f);
  EXPECT_FALSE(popups->m_cantTurnOff);
  EXPECT_FALSE(terms->gameObject()->activeSelf());
}
