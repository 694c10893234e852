#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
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

// The seventh third chapter opens Hana's first one, so no customer's third chapter asks for a tea that
// needs more of the shop than its first two chapters did: no machine, refrigerator or workshop product
// beyond theirs.
TEST_F(StoryContentTest, AThirdChapterNeedsNothingTheFirstTwoDidNot) {
  game::ItemManager* items = game::ItemManager::instance();
  std::map<int, std::vector<int>> recipes;
  game::JsonNode table = game::JsonManager::instance()->Get_JsonData("JsonRecipeData.json", true);
  for (int i = 0; i < table.Count(); ++i) {
    game::JsonNode row = table[i];
    for (int m = 1; m <= 5; ++m) {
      if (const int code = row["Material" + std::to_string(m)].AsInt(); code > 0) recipes[row["ItemCode"].AsInt()].push_back(code);
    }
  }
  // What a tea's materials ask of the shop beyond money.
  auto gates = [&](const std::string& tea) {
    std::set<std::string> out;
    game::ItemManager::ItemInfo* info = items->Get_ItemInfo(tea);
    if (!info) return out;
    for (int code : recipes[info->m_iItemCode]) {
      game::ItemManager::ItemInfo* material = items->Get_ItemInfo(code);
      if (!material) continue;
      if (!material->m_strPrerequisite.empty()) out.insert(material->m_strPrerequisite);
      if (items->Is_RefrigeratorMat(code)) out.insert("refrigerator");
      if (material->m_iPriceDollar <= 0 && material->m_iPriceHeart <= 0) out.insert("made: " + material->m_strVariableName);
    }
    return out;
  };
  DataBaseManager* db = DataBaseManager::instance();
  for (int n = 6; n <= 12; ++n) {
    const std::string customer = "customer" + std::to_string(n);
    auto needs = [&](const std::string& chapter) {
      std::set<std::string> out;
      const auto require = db->Get_RequireInfo(customer, chapter);
      if (const std::vector<std::string>* list = require.Find("RequireItem")) {
        for (const std::string& need : *list) {
          const std::set<std::string> g = gates(need.substr(0, need.find(',')));
          out.insert(g.begin(), g.end());
        }
      }
      return out;
    };
    std::set<std::string> before = needs("Chapter1");
    const std::set<std::string> second = needs("Chapter2");
    before.insert(second.begin(), second.end());
    for (const std::string& gate : needs("Chapter3")) EXPECT_EQ(before.count(gate), 1u) << customer << " Chapter3 needs " << gate;
  }
}

}  // namespace
