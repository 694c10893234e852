// The shipped quest table read against the tests that judge each quest: every main, normal and repeat
// quest asks for something its goal test can be met by, and the player can come by it in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"

namespace {

using game::JsonManager;
using game::JsonNode;
using game::TableReader;
using game::TextUtil;

// Quests met by an event another screen reports (the sign board, a photo, a hint, fever...).
const std::set<std::string> kGoalEvents = {
    "MQuest_0001", "MQuest_0002", "MQuest_0003", "MQuest_0005", "MQuest_0007", "MQuest_0008", "MQuest_0010",
    "MQuest_0011", "MQuest_0012", "MQuest_0014", "MQuest_0015", "MQuest_0016", "MQuest_0018", "MQuest_0021",
    "MQuest_0023", "MQuest_0024", "MQuest_0025", "MQuest_0026", "MQuest_0030", "MQuest_0031", "MQuest_0034",
    "NQuest_0003", "NQuest_0004", "NQuest_0006", "NQuest_0012", "NQuest_0013", "NQuest_0014", "NQuest_0015",
    "NQuest_0016", "NQuest_0017", "NQuest_0018", "NQuest_0019", "NQuest_0020"};
// Quests met while the player owns one thing; their rows name it without a count, so a claim keeps it.
const std::map<std::string, std::string> kOwning = {
    {"NQuest_0001", "item_addtea1"}, {"NQuest_0002", "machine_refridgerator"}, {"NQuest_0005", "item_addharvest1"},
    {"NQuest_0007", "item_dry"},     {"NQuest_0008", "machine_roast"},         {"NQuest_0009", "item_adddoll1"},
    {"MQuest_0013", "machine_ice"},  {"MQuest_0011", "item_faster"}};
// Quests met by dolls on the workshop shelf.
const std::set<std::string> kDollQuests = {"RQuest_0008", "RQuest_0009", "RQuest_0010", "RQuest_0011", "MQuest_0020",
                                           "MQuest_0029", "MQuest_0033", "MQuest_0032"};
const char* const kParts[] = {"head", "body", "ear", "leg", "tail"};

// What the player does for each quest an event meets, as its text must name it: the words of the
// button or screen the event comes from, in Korean and Japanese.
struct Deed {
  const char* kor;
  const char* jp;
};
const Deed kShareTea{"'자랑하기'로 차 사진", "「じまんする」でお茶の写真"};
const Deed kShareDoll{"'자랑하기'로 인형 사진", "「じまんする」で人形の写真"};
const Deed kCamera{"사진 버튼", "写真ボタン"};
const Deed kPresent{"선물해", "プレゼント"};
const std::map<std::string, Deed> kEventDeeds = {
    {"MQuest_0001", {"간판", "看板"}},          {"MQuest_0002", {"위로 쓸어", "上にスワイプ"}},
    {"MQuest_0003", {"홀에 가", "ホールへ行"}},   {"MQuest_0005", kShareTea},
    {"MQuest_0007", kCamera},                     {"MQuest_0008", {"심어", "植えて"}},
    {"MQuest_0010", {"살려", "よみがえら"}},      {"MQuest_0011", {"광고 버튼", "広告ボタン"}},
    {"MQuest_0012", {"힌트", "ヒント"}},          {"MQuest_0014", {"광고", "広告"}},
    {"MQuest_0015", {"영양제를 한 번 써", "栄養剤を一度使"}},
    {"MQuest_0016", {"타이머를 한 번 써", "タイマーを一度使"}},
    {"MQuest_0018", {"건조대", "乾燥台"}},        {"MQuest_0021", {"무료 선물", "無料ギフト"}},
    {"MQuest_0023", kShareDoll},                  {"MQuest_0024", kPresent},
    {"MQuest_0025", kPresent},                    {"MQuest_0026", {"잠가", "ロック"}},
    {"MQuest_0030", {"모험", "冒険"}},            {"MQuest_0031", {"카피바라", "カピバラ"}},
    {"MQuest_0034", {"손님 게이지", "お客さまゲージ"}},
    {"NQuest_0003", {"쉬기를 마칠", "休み終わる"}}, {"NQuest_0004", {"화분을 한 번 치워", "鉢を一度かたづけ"}},
    {"NQuest_0006", {"클라우드", "クラウド"}},    {"NQuest_0012", {"인형에게 맡기기", "人形にまかせる"}},
    {"NQuest_0013", {"응원 인형 부르기", "応援人形を呼ぶ"}},
    {"NQuest_0014", {"특별한 인형", "特別な人形"}}, {"NQuest_0015", {"용기의 차", "勇気のお茶"}},
    {"NQuest_0016", {"응원의 차", "応援のお茶"}}, {"NQuest_0017", {"진심의 차", "まごころのお茶"}},
    {"NQuest_0018", kShareTea},                   {"NQuest_0019", kCamera},
    {"NQuest_0020", kShareDoll}};

class QuestContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JsonManager* tables = JsonManager::instance();
    quests_ = tables->Get_JsonData("JsonQuest.json", true);
    ASSERT_TRUE(quests_.IsObject()) << engine::Resources::resourcesDir();
    const JsonNode items = tables->Get_JsonData("JsonItemData.json", true);
    for (const JsonNode& row : items.Children()) items_[row["VariableName"].Value()] = row;
    for (const char* shop : {"JsonShopData_Materior.json", "JsonShopData_CurrencyShop.json"}) {
      for (const JsonNode& row : tables->Get_JsonData(shop, true).Children()) sold_.insert(row["ItemCode"].Value());
    }
    for (const JsonNode& row : tables->Get_JsonData("JsonRecipeData.json", true).Children()) {
      recipes_.emplace(row["ItemCode"].Value(), row);
    }
    for (const JsonNode& row : items.Children()) names_[row["ItemCode"].Value()] = row["VariableName"].Value();
  }

  std::string Cell(const JsonNode& row, const char* column) const { return row[column].Value(); }
  std::vector<std::string> List(const JsonNode& row, const char* column) const { return TableReader::Split(Cell(row, column)); }
  bool IsItem(const std::string& name) const { return items_.count(name) != 0; }
  std::string Of(const std::string& name, const char* column) const { return items_.at(name)[column].Value(); }
  bool Sold(const std::string& name) const { return IsItem(name) && sold_.count(Of(name, "ItemCode")) != 0; }

  // A material comes from a shop, or from the roaster that the shop sells.
  bool MaterialObtainable(const std::string& code) const {
    auto name = names_.find(code);
    if (name == names_.end()) return false;
    return Sold(name->second) || (name->second.rfind("Roasted", 0) == 0 && Sold("machine_roast"));
  }
  // A tea is brewed from a recipe whose materials the player can come by.
  bool TeaObtainable(const std::string& name) const {
    auto recipe = recipes_.find(Of(name, "ItemCode"));
    if (recipe == recipes_.end()) return false;
    for (int i = 1; i <= 5; ++i) {
      const std::string material = recipe->second["Material" + std::to_string(i)].Value();
      if (!material.empty() && material != "0" && !MaterialObtainable(material)) return false;
    }
    return true;
  }
  // A set doll is sewn from the five patterns of its species, all on sale.
  bool DollMakeable(const std::string& name) const {
    if (!IsItem(name) || Of(name, "SubInfo") != "spine") return false;
    const std::string species = name.substr(name.rfind('_') + 1);
    for (const char* part : kParts) {
      if (!Sold(std::string("paper_") + part + "_" + species)) return false;
    }
    return true;
  }
  bool Obtainable(const std::string& name) const {
    if (Of(name, "SubInfo") == "spine") return DollMakeable(name);
    if (Of(name, "Category") == "Tea") return TeaObtainable(name);
    return Sold(name);
  }
  static bool PositiveCount(const std::string& text) { return TableReader::WholeNumber(text).value_or(0) >= 1; }

  engine::Engine engine_;
  JsonNode quests_;
  std::map<std::string, JsonNode> items_;
  std::map<std::string, std::string> names_;
  std::map<std::string, JsonNode> recipes_;
  std::set<std::string> sold_;
};

TEST_F(QuestContentTest, EveryQuestAsksForWhatItsGoalTestCanBeMetByAndThePlayerCanGet) {
  int checked = 0;
  for (const std::string& code : quests_.Keys()) {
    const JsonNode row = quests_[code];
    const std::string kind = Cell(row, "Kind");
    if (kind != "MandatoryQuest" && kind != "NormalQuest" && kind != "RepeatQuest") continue;
    SCOPED_TRACE(code);
    ++checked;
    const std::vector<std::string> needs = List(row, "NeedItem");
    const std::vector<std::string> counts = List(row, "NeedItemCount");
    ASSERT_EQ(needs.size(), code == "RQuest_0020" ? 1u : counts.size()) << "one count per need";

    if (code == "RQuest_0020") {
      // Three dolls drawn among the plain catalogue dolls, one count each.
      EXPECT_EQ(counts.size(), 3u);
      for (const std::string& count : counts) EXPECT_TRUE(PositiveCount(count));
      int makeable = 0;
      for (const auto& [name, item] : items_) {
        if (item["SubInfo"].Value() == "spine" && item["Note"].Value().empty() && name != "Doll_74" && DollMakeable(name)) ++makeable;
      }
      EXPECT_GE(makeable, 3);
    } else if (kDollQuests.count(code) != 0) {
      for (size_t i = 0; i < needs.size(); ++i) {
        EXPECT_TRUE(DollMakeable(needs[i])) << needs[i] << " is no doll the workshop can make";
        EXPECT_TRUE(PositiveCount(counts[i]));
      }
    } else if (TextUtil::Contains(Cell(row, "NeedItem"), "완성차")) {
      // A tea the customer asks for, drawn when it is offered; the braces let the page and the bubble
      // name the drawn tea and its count.
      EXPECT_TRUE(TextUtil::Contains(needs[0], "{")) << "the drawn tea";
      EXPECT_TRUE(TextUtil::Contains(counts[0], "{")) << "the drawn count";
    } else if (auto owning = kOwning.find(code); owning != kOwning.end()) {
      EXPECT_EQ(needs, std::vector<std::string>{owning->second});
      EXPECT_EQ(counts, std::vector<std::string>{""}) << "shown, and kept by the claim";
      EXPECT_TRUE(Sold(owning->second));
    } else {
      for (size_t i = 0; i < needs.size(); ++i) {
        if (needs[i].empty() || !IsItem(needs[i])) {
          // No item: only a reported event can meet it.
          EXPECT_TRUE(kGoalEvents.count(code) != 0) << "\"" << needs[i] << "\" can never be held";
          continue;
        }
        // The item test never counts a doll: only a quest that an event meets may show one.
        if (kGoalEvents.count(code) == 0) {
          EXPECT_NE(Of(needs[i], "SubInfo"), "spine") << needs[i];
        }
        EXPECT_TRUE(PositiveCount(counts[i])) << needs[i];
        EXPECT_TRUE(Obtainable(needs[i])) << needs[i] << " cannot be come by in play";
      }
    }
  }
  EXPECT_GT(checked, 50);
}

// The quest page shows a quest's text; what meets the goal must be what the text asks for, in both
// languages: each event a screen reports is named, and a tea the goal counts is named as cups to have
// ready (the goal counts cups made and kept or on the tray, not cups served).
TEST_F(QuestContentTest, EveryQuestTextNamesWhatItsGoalCounts) {
  JsonManager* tables = JsonManager::instance();
  const JsonNode kor = tables->Get_JsonData("JsonOutput_kor.json", true);
  const JsonNode jp = tables->Get_JsonData("JsonOutput_jp.json", true);
  const JsonNode teaKor = tables->Get_JsonData("JsonTeaItemName_kor.json", true);
  const JsonNode teaJp = tables->Get_JsonData("JsonTeaItemName_jp.json", true);
  ASSERT_TRUE(kor.IsObject() && jp.IsObject() && teaKor.IsObject() && teaJp.IsObject());
  for (const std::string& code : kGoalEvents) EXPECT_TRUE(kEventDeeds.count(code) != 0) << code << " has no deed to name";
  for (const std::string& code : quests_.Keys()) {
    const JsonNode row = quests_[code];
    const std::string kind = Cell(row, "Kind");
    if (kind != "MandatoryQuest" && kind != "NormalQuest") continue;
    SCOPED_TRACE(code);
    const std::string textKor = kor[Cell(row, "Context")]["Context"].Value();
    const std::string textJp = jp[Cell(row, "Context")]["Context"].Value();
    ASSERT_FALSE(textKor.empty());
    ASSERT_FALSE(textJp.empty());
    if (auto deed = kEventDeeds.find(code); deed != kEventDeeds.end()) {
      EXPECT_TRUE(TextUtil::Contains(textKor, deed->second.kor)) << textKor;
      EXPECT_TRUE(TextUtil::Contains(textJp, deed->second.jp)) << textJp;
    }
    for (const std::string& need : List(row, "NeedItem")) {
      if (!IsItem(need) || Of(need, "Category") != "Tea") continue;
      EXPECT_TRUE(TextUtil::Contains(textKor, teaKor[need]["Name"].Value())) << need << ": " << textKor;
      EXPECT_TRUE(TextUtil::Contains(textJp, teaJp[need]["Name"].Value())) << need << ": " << textJp;
      for (const char* served : {"대접", "出して"}) {
        EXPECT_FALSE(TextUtil::Contains(textKor, served) || TextUtil::Contains(textJp, served)) << "asks for cups served";
      }
    }
  }
}

TEST_F(QuestContentTest, RepeatDollQuestsWaitForDollMakingAndPricedRewardsFollowTheirTea) {
  for (const char* code : {"RQuest_0008", "RQuest_0009", "RQuest_0010", "RQuest_0011", "RQuest_0020"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(List(quests_[code], "Require"), std::vector<std::string>{"MQuest_0020"}) << "offered once dolls can be made";
  }
  for (int n = 1; n <= 7; ++n) {
    const std::string code = "RQuest_000" + std::to_string(n);
    SCOPED_TRACE(code);
    EXPECT_EQ(Cell(quests_[code], "GainItem"), "Dollar");
    EXPECT_TRUE(TextUtil::Contains(Cell(quests_[code], "GainItemCount"), "완성"));
  }
}

// The main quests form one line, each taken after the one before; a quest that needs what an area makes
// comes no earlier than the quest that opens that area (a roasted tea waited on a roasting room that
// opened three quests later), and the first hour's openers come early in the line.
TEST_F(QuestContentTest, TheMainLineOpensEachAreaBeforeAQuestNeedsIt) {
  std::map<std::string, std::string> after;  // predecessor -> the main quest that follows it
  std::string first;
  int mains = 0;
  for (const std::string& code : quests_.Keys()) {
    if (Cell(quests_[code], "Kind") != "MandatoryQuest") continue;
    ++mains;
    const std::vector<std::string> require = List(quests_[code], "Require");
    if (require.empty() || require[0].empty()) {
      EXPECT_TRUE(first.empty()) << code << " and " << first << " both start the line";
      first = code;
      continue;
    }
    ASSERT_EQ(require.size(), 1u) << code;
    EXPECT_TRUE(after.emplace(require[0], code).second) << require[0] << " is followed by two main quests";
  }
  std::vector<std::string> line;
  for (std::string code = first; !code.empty() && line.size() <= static_cast<size_t>(mains);) {
    line.push_back(code);
    auto next = after.find(code);
    code = next == after.end() ? std::string() : next->second;
  }
  ASSERT_EQ(line.size(), static_cast<size_t>(mains)) << "every main quest is on the one line";
  auto at = [&](const char* code) { return std::find(line.begin(), line.end(), code) - line.begin(); };

  struct Opener {
    const char* quest;  // the quest whose taking opens the area
    const char* area;
    long latest;        // the place in the line it must come by
  };
  const Opener roasting{"MQuest_0016", "roasting", 16};
  const Opener dollMaking{"MQuest_0020", "doll making", 17};
  for (const Opener& o : {roasting, dollMaking, Opener{"MQuest_0028", "spinning", 22}, Opener{"MQuest_0030", "adventures", 24}}) {
    EXPECT_LT(at(o.quest), o.latest) << o.area << " opens too late in the line";
  }
  for (size_t i = 0; i < line.size(); ++i) {
    const JsonNode row = quests_[line[i]];
    SCOPED_TRACE(line[i]);
    for (const std::string& need : List(row, "NeedItem")) {
      if (!IsItem(need)) continue;
      if (Of(need, "SubInfo") == "spine") {
        EXPECT_GE(static_cast<long>(i), at(dollMaking.quest)) << need;
      }
      auto recipe = recipes_.find(Of(need, "ItemCode"));
      if (recipe == recipes_.end()) continue;
      for (int m = 1; m <= 5; ++m) {
        auto material = names_.find(recipe->second["Material" + std::to_string(m)].Value());
        if (material != names_.end() && material->second.rfind("Roasted", 0) == 0) {
          EXPECT_GE(static_cast<long>(i), at(roasting.quest)) << need << " needs " << material->second;
        }
      }
    }
  }
}

}  // namespace
