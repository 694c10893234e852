#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/data/DataBaseManager.h"
#include "game/popup/PopupManager.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::DataBaseManager;
using Language = game::LanguageManager::Language;

// The shipped story tables as the game reads them, in both languages: what a player reaches on the road
// to Hana's chapters must be there, worded, and the same road in either language.
class StoryContentTest : public ServingFixture {
 protected:
  // The game started afresh in each of its two languages, the body run in each.
  template <typename Body>
  void InEachLanguage(Body body) {
    for (Language language : {Language::kor, Language::jp}) {
      SCOPED_TRACE(language == Language::kor ? "kor" : "jp");
      Boot(language);
      MakeScreens();
      body();
    }
  }
  // A text the player reads: worded, with no argument left to fill.
  static void ExpectWorded(const std::string& text, const std::string& where) {
    EXPECT_FALSE(text.empty()) << where;
    EXPECT_EQ(text.find('{'), std::string::npos) << where << ": " << text;
  }
};

// Hana's chapter counters count each human customer's third to tenth chapter, so every one of the seven
// has them, one after the other, each asking for the one before and for teas the customer orders, and
// each ending; the rewards are catalogue items.
TEST_F(StoryContentTest, EverySevenCustomersTellsTenChaptersInBothLanguagesAlongTheSameRoad) {
  // customer, chapter -> the opening requirements and the row templates, as the first language has them.
  std::map<std::string, std::string> road;
  InEachLanguage([&] {
    DataBaseManager* db = DataBaseManager::instance();
    game::ItemManager* items = game::ItemManager::instance();
    for (int n = 6; n <= 12; ++n) {
      const std::string customer = "customer" + std::to_string(n);
      const std::string name = db->Get_CustomerInfoData(customer).namekor;
      const std::vector<int> teas = db->Get_CustomerTeaList(customer);
      std::vector<std::string> want;
      for (int c = 1; c <= 10; ++c) want.push_back("Chapter" + std::to_string(c));
      ASSERT_EQ(db->Get_Chapters(customer), want) << customer;
      for (int c = 1; c <= 10; ++c) {
        const std::string chapter = want[static_cast<size_t>(c - 1)];
        const std::string where = customer + " " + chapter;
        std::string shape;
        const auto require = db->Get_RequireInfo(customer, chapter);
        if (c > 1) {
          const std::vector<std::string>* story = require.Find("RequireStory");
          ASSERT_NE(story, nullptr) << where;
          EXPECT_EQ(*story, std::vector<std::string>{customer + "_Chapter" + std::to_string(c - 1)}) << where;
        }
        const std::vector<std::string>* needs = require.Find("RequireItem");
        ASSERT_NE(needs, nullptr) << where;
        for (const std::string& need : *needs) {
          shape += need + ";";
          const std::string item = need.substr(0, need.find(','));
          if (item == "인형" || item == "우울") continue;
          game::ItemManager::ItemInfo* tea = items->Get_ItemInfo(item);
          ASSERT_NE(tea, nullptr) << where << " " << item;
          // Only a tea the customer orders is counted when it is served.
          EXPECT_NE(std::find(teas.begin(), teas.end(), tea->m_iItemCode), teas.end()) << where << " " << item;
        }
        if (const std::vector<std::string>* gifts = require.Find("RequirePresent")) {
          for (const std::string& gift : *gifts) {
            shape += "+" + gift + ";";
            EXPECT_NE(items->Get_ItemInfo(gift.substr(0, gift.find(','))), nullptr) << where << " " << gift;
          }
        }
        const DataBaseManager::StoryChapter& rows = db->Get_DataDict(customer, chapter);
        ASSERT_GT(rows.Count(), 0) << where;
        std::vector<const game::StoryCommonData*> ordered;
        for (const auto& [key, row] : rows) ordered.push_back(&row);
        EXPECT_EQ(ordered.front()->templet, "Title") << where;
        // The title names the chapter and the customer the scene's toast and reward speak of.
        const std::string& title = ordered.front()->korcontext;
        ASSERT_NE(title.find('/'), std::string::npos) << where;
        EXPECT_EQ(title.substr(title.find('/') + 1), name) << where;
        ExpectWorded(title.substr(0, title.find('/')), where + " title");
        EXPECT_EQ(ordered.back()->templet, "End") << where;
        for (const game::StoryCommonData* row : ordered) {
          shape += row->templet + ":" + (row->resource.empty() ? "" : row->resource.front()) + ";";
          if (row->templet.rfind("Talk", 0) == 0) {
            ExpectWorded(row->korcontext, where + " line " + row->key);
          }
          if (row->templet == "Get") {
            for (const std::string& reward : row->resource) EXPECT_NE(items->Get_ItemInfo(reward), nullptr) << where << " " << reward;
          }
        }
        auto [at, added] = road.emplace(where, shape);
        if (!added) {
          EXPECT_EQ(at->second, shape) << where << " differs between the languages";
        }
      }
    }
  });
}

// Each of Hana's ten chapters plays a title page and four pages, each worded, over a picture the
// sprite sheet holds and names in the player's language.
TEST_F(StoryContentTest, EveryHanaChapterHasItsTitleAndFourPagesInBothLanguages) {
  InEachLanguage([&] {
    DataBaseManager* db = DataBaseManager::instance();
    game::PopupManager* popups = game::PopupManager::instance();
    for (int n = 1; n <= 10; ++n) {
      const std::string code = "HanaStory_" + std::to_string(n);
      std::vector<std::string> keys = {code + "_title"};
      for (int p = 1; p <= 4; ++p) keys.push_back(code + "_0" + std::to_string(p));
      for (const std::string& key : keys) {
        const game::webtoonData* page = db->DIC_HANA().Find(key);
        ASSERT_NE(page, nullptr) << key;
        ExpectWorded(page->script1kor, key);
        bool found = false;
        game::ResourceManager::instance()->Get_Sprite(game::ResourceManager::ATLAS::HanaStory, page->image, &found);
        EXPECT_TRUE(found) << key << " " << page->image;
        const std::string caption = "picture_" + page->image;
        EXPECT_NE(popups->GetOutputContext(caption), caption) << key;
      }
      ExpectWorded(db->DIC_HANA().Find(code + "_title")->script2kor, code + " title");
      // Nothing past the fourth page: the scene ends there.
      EXPECT_EQ(db->DIC_HANA().Find(code + "_05"), nullptr) << code;
    }
  });
}

}  // namespace
