#include <gtest/gtest.h>

#include <string>

#include "game/story/CutScene.h"
#include "game/story/CutSceneManager.h"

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

}  // namespace
