/*
 * Drives a favorite marker through binding, clicking and rebinding, and checks each effect: the
 * list in the save, the toast, the colors and the callback given at binding. Set_Active ties the
 * marker to a catalogue code or to a custom slot's name, and the click then flips the mark of
 * whatever is bound. The save holds the lasting state, which is why the tests look there and bind
 * again to see whether a mark is read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/FavoriteMarker.h"
#include "tests/game/HallCustomerFixture.h"

namespace {

using game::FavoriteMarker;
using game::SaveManager;

constexpr int kGreenTea = 3101;  // a catalogue tea
constexpr int kCotton = 8001;    // a catalogue item of category "doll"

// A marker on the popups' canvas, not under the book, on the built tables and a fresh save.
class FavoriteMarkerTest : public hall_test::HallCustomerFixture {
 protected:
  // The base fixture goes first, as the canvas and the widgets are built on what it sets up. The
  // popups are laid out here too, since the tests read the toasts from PopupManager.
  void SetUp() override {
    HallCustomerFixture::SetUp();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::PopupManager::Layout(canvas);
    marker_ = FavoriteMarker::Layout(canvas, "Marker");
  }

  bool InList(const char* list, int code) { return SaveManager::instance()->FavoriteBook_Contain(list, code); }
  // Gives an empty string when no toast has appeared, because back() on an empty container is
  // undefined. A test expecting a toast then fails on the comparison instead of crashing.
  std::string LastToast() {
    const auto& toasts = game::PopupManager::instance()->m_toasts;
    return toasts.empty() ? std::string() : toasts.back();
  }
  std::string Text(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }

  FavoriteMarker* marker_ = nullptr;
};

TEST_F(FavoriteMarkerTest, MarkingATeaAndUnmarkingIt) {
  int ended = 0;
  // The callback captures a local by reference, so it may run only while this test body is
  // running. It counts clicks that finished: one after marking, two after unmarking.
  marker_->Set_Active(kGreenTea, [&ended] { ++ended; });
  ASSERT_TRUE(marker_->gameObject()->activeSelf());
  EXPECT_FALSE(marker_->IsActive());

  marker_->OnClick_FavoriteMarker();
  EXPECT_TRUE(InList(SaveManager::m_strBookTea_Favorite, kGreenTea));
  EXPECT_FALSE(InList(SaveManager::m_strBookDoll_Favorite, kGreenTea));
  EXPECT_EQ(LastToast(), Text("toast_0269"));
  EXPECT_EQ(marker_->m_base->color, game::Constant::g_colYellow);
  // The look is inverted between the states: a marked item has a yellow base and a faint icon at
  // 0.35 alpha, an unmarked one a grey base and a fully opaque icon.
  EXPECT_FLOAT_EQ(marker_->m_icon->color.a, 0.35f);
  EXPECT_EQ(ended, 1);

  // Bound again, the marker reads the mark from the save.
  marker_->Set_Active(kGreenTea, [&ended] { ++ended; });
  EXPECT_TRUE(marker_->IsActive());
  marker_->OnClick_FavoriteMarker();
  EXPECT_FALSE(InList(SaveManager::m_strBookTea_Favorite, kGreenTea));
  EXPECT_EQ(LastToast(), Text("toast_0270"));
  EXPECT_EQ(marker_->m_base->color, game::Constant::g_colLightGrey);
  EXPECT_FLOAT_EQ(marker_->m_icon->color.a, 1.0f);
  EXPECT_EQ(ended, 2);
}

TEST_F(FavoriteMarkerTest, DollsAndCustomSlotsHaveTheirOwnLists) {
  marker_->Set_Active(kCotton, {});
  marker_->OnClick_FavoriteMarker();
  EXPECT_TRUE(InList(SaveManager::m_strBookDoll_Favorite, kCotton));
  EXPECT_FALSE(InList(SaveManager::m_strBookTea_Favorite, kCotton));

  // Custom slots are bound by name through the string overload and land in a third list, apart
  // from the teas and the dolls.
  marker_->Set_Active(std::string("Note_3"), {});
  EXPECT_FALSE(marker_->IsActive());
  marker_->OnClick_FavoriteMarker();
  EXPECT_TRUE(SaveManager::instance()->FavoriteBook_Contain(SaveManager::m_strBookCustomDoll_Favorite, std::string("Note_3")));
  // The doll mark stays where it was.
  EXPECT_TRUE(InList(SaveManager::m_strBookDoll_Favorite, kCotton));
}

TEST_F(FavoriteMarkerTest, BoundToNothingTheMarkerHides) {
  marker_->Set_Active(kGreenTea, {});
  // The marker is bound to a tea before each of these calls, so it is showing and the check proves
  // that the call itself hides it. An empty name and the code 999999 both have that effect.
  marker_->Set_Active(std::string(), {});
  EXPECT_FALSE(marker_->gameObject()->activeSelf());
  marker_->Set_Active(kGreenTea, {});
  marker_->Set_Active(999999, {});
  EXPECT_FALSE(marker_->gameObject()->activeSelf());
}

}  // namespace
