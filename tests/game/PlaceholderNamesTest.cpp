#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/resources/PlaceholderLabel.h"
#include "engine/resources/Sprite.h"
#include "game/data/CustomerInfoData.h"
#include "game/data/DataBaseManager.h"
#include "game/widgets/PlaceholderNames.h"
#include "tests/game/PopupFixture.h"

namespace {

using game::PlaceholderNames;

// The shipped catalogue and Korean output texts, with one customer profile.
class PlaceholderNamesTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    game::CustomerInfoData momo;
    momo.code = "customer6";
    momo.namekor = "모모";
    game::DataBaseManager::instance()->m_customerInfoDataDict.TryAdd("customer6", momo);
    PlaceholderNames::Install();
  }
  void TearDown() override {
    engine::PlaceholderLabel::SetResolver(nullptr);
    PopupFixture::TearDown();
  }

  static engine::Sprite Picture(const std::string& name, const std::string& label) {
    engine::Sprite s;
    s.name = name;
    s.label = label;
    return s;
  }
};

TEST_F(PlaceholderNamesTest, APictureIsNamedInThePlayersWords) {
  struct Case {
    const char* name;
    const char* label;
    const char* shown;
  };
  const Case cases[] = {
      // An item's picture, by its own name or with an affix: the item's name.
      {"Water_1", "Water_1", "맑은 물"},
      {"Cup_Basic_tail", "Cup_Basic_", "기본 찻잔"},
      // A label that is an output code: its text.
      {"seat_close", "sprite_seat_close", "쉬는 자리"},
      // A customer's body: the customer's name, or none without a profile.
      {"body", "Customer6 H", "모모"},
      {"body", "Customer1", ""},
      // A symbol stays as it is.
      {"icon_gold", "G", "G"},
      // An empty label asks for none, even on an item's picture.
      {"Water_1", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.label);
    EXPECT_EQ(engine::PlaceholderLabel::Of(Picture(c.name, c.label)), c.shown);
  }
}

TEST_F(PlaceholderNamesTest, AnItemNameLosesItsPictureAffixes) {
  EXPECT_EQ(PlaceholderNames::ItemName("thumbnail_funiture_chair_1"), "funiture_chair_1");
  EXPECT_EQ(PlaceholderNames::ItemName("Icon_paper_0"), "paper_0");
  EXPECT_EQ(PlaceholderNames::ItemName("RoastedTea_Leaf_icon"), "RoastedTea_Leaf");
  EXPECT_EQ(PlaceholderNames::ItemName("Water_1"), "Water_1");
}

TEST_F(PlaceholderNamesTest, GoneManagersLeaveThePicturesOwnLabel) {
  engine_.reset();
  EXPECT_EQ(engine::PlaceholderLabel::Of(Picture("Water_1", "Water_1")), "Water_1");
  engine_ = std::make_unique<engine::Engine>();
}

}  // namespace
