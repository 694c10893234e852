#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/CutScene.h"
#include "game/story/CutSceneManager.h"
#include "game/story/CutScene_Page.h"

namespace {

TEST(CutScenePagesTest, PageKeysCountFromOneWithTwoDigitsBelowTen) {
  struct Case {
    int page;
    const char* key;
  };
  const Case cases[] = {{1, "Capybara_01"}, {3, "Capybara_03"}, {9, "Capybara_09"}, {10, "Capybara_10"}, {12, "Capybara_12"}};
  for (const Case& c : cases) EXPECT_EQ(game::CutSceneManager::PageKey("Capybara", c.page), c.key);
}

TEST(CutScenePagesTest, PagesStackWhileThePictureGroupStaysTheSame) {
  struct Case {
    const char* picture;
    const char* group;
  };
  const Case cases[] = {{"webtoon_Velmora_01", "webtoon"}, {"hana_1_02", "hana"}, {"plain", "plain"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(game::CutScene::Group(c.picture), c.group);
}

// However many captions a story page has, each gets its own row on the caption panel: no two rows
// overlap, and all stay between the page's foot and the foot of its pictures (the drawn pages end
// their pictures 390 of their 1500 pixels above the foot; the page is 1280 high).
TEST(CutScenePagesTest, CaptionRowsStayApartAndBelowThePictures) {
  constexpr float kPageFoot = -640.0f;
  constexpr float kPicturesFoot = kPageFoot + 1280.0f * 390.0f / 1500.0f;
  for (int count = 1; count <= 4; ++count) {
    SCOPED_TRACE(count);
    const std::vector<game::CutScene_Page::Line> lines = game::CutScene_Page::CaptionLines(count);
    ASSERT_EQ(lines.size(), static_cast<size_t>(count));
    float above = kPicturesFoot;
    for (const game::CutScene_Page::Line& line : lines) {
      // Room for a line of the 34-point captions.
      EXPECT_GE(line.height, 50.0f);
      EXPECT_LE(line.y + line.height * 0.5f, above);
      EXPECT_GE(line.y - line.height * 0.5f, kPageFoot);
      above = line.y - line.height * 0.5f;
    }
  }
  EXPECT_TRUE(game::CutScene_Page::CaptionLines(0).empty());
}

}  // namespace
