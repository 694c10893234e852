/*
 * Feeds small JSON rows to the FromRow functions of the data tables and checks the fields that
 * come out. Each row holds just the columns a test needs, so the columns left out show what a
 * missing cell turns into. The row types do not agree on empty and missing cells, and the tests
 * pin those differences side by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/JsonNode.h"
#include "game/data/AdventureData.h"
#include "game/data/AttendanceCompensationData.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/HowToData.h"
#include "game/data/PackageData.h"
#include "game/data/SimplePopupData.h"
#include "game/data/StoryCommonData.h"
#include "game/data/questData.h"

namespace {

using game::JsonNode;
using Texts = std::vector<std::string>;

JsonNode Row(const char* json) { return JsonNode::Parse(json); }

TEST(DataBaseRowsTest, ListCellsSplitAtEveryCommaKeepingEmptyPieces) {
  game::StoryCommonData story = game::StoryCommonData::FromRow(
      Row(R"({"Key": "1", "Resource": "customer7,,idle", "RequireItem": "", "RequireItemCount": 3})"));
  // Two commas in a row leave an empty piece between them, so "customer7,,idle" gives three
  // entries and positions in the list stay meaningful.
  EXPECT_EQ(story.resource, (Texts{"customer7", "", "idle"}));
  EXPECT_EQ(story.requireitem, (Texts{""}));
  // A number cell is kept as its text.
  EXPECT_EQ(story.requireitemcount, (Texts{"3"}));
  // A missing list column reads as an empty cell.
  EXPECT_EQ(story.requirepresent, (Texts{""}));
  EXPECT_EQ(game::CurrencyShopData::FromRow(Row(R"({"Price": "120,240"})")).price, (Texts{"120", "240"}));
}

TEST(DataBaseRowsTest, QuestListsStayEmptyOnlyWhenTheColumnIsMissing) {
  // An empty NeedItem cell still gives a list of one empty string, while the absent GainItem gives
  // a list of none. Code that loops over these lists therefore has to expect an empty entry.
  game::questData quest = game::questData::FromRow(Row(R"({"Code": "MQuest_0002", "NeedItem": ""})"));
  EXPECT_EQ(quest.needitem, (Texts{""}));
  EXPECT_TRUE(quest.gainitem.empty());
  // The optional second argument turns text codes into text. Wrapping each code in angle brackets
  // shows which columns pass through it: QuestName and Context do, Owner stays raw.
  game::questData resolved = game::questData::FromRow(
      Row(R"({"QuestName": "quest_name_1", "Context": "quest_ctx_1", "Owner": "customer7"})"),
      [](const std::string& code) { return "<" + code + ">"; });
  EXPECT_EQ(resolved.questname, "<quest_name_1>");
  EXPECT_EQ(resolved.context, "<quest_ctx_1>");
  EXPECT_EQ(resolved.owner, "customer7");
}

TEST(DataBaseRowsTest, EmptyCountsMeanOnePieceAndEmptyGainCountsNoList) {
  game::PackageData pack = game::PackageData::FromRow(
      Row(R"({"Code": "4001", "ItemCode_1": "GreenTea", "Count_1": "3", "ItemCode_2": "BlackTea", "Count_2": ""})"));
  EXPECT_EQ(pack.count1, "3");
  EXPECT_EQ(pack.count2, "1");
  EXPECT_EQ(pack.itemcode3, "");
  EXPECT_EQ(game::AttendanceCompensationData::FromRow(Row(R"({"GiveItemCount": ""})")).giveitemcount, "1");
  // Here an empty cell gives no entries at all, the same as a missing column, unlike the single
  // empty string of the story rows.
  game::AdventureData adventure = game::AdventureData::FromRow(Row(R"({"GainItem1Count": "2,5", "GainItem2Count": ""})"));
  EXPECT_EQ(adventure.gainitem1count, (Texts{"2", "5"}));
  EXPECT_TRUE(adventure.gainitem2count.empty());
  EXPECT_TRUE(adventure.gainitem5count.empty());
}

TEST(DataBaseRowsTest, ColumnsAreReadByTheirOwnNames) {
  game::HowToData howto = game::HowToData::FromRow(Row(R"({"Material Preset": "DizozevaRed", "AlignmentW": 3})"));
  EXPECT_EQ(howto.Materialpreset(), "DizozevaRed");
  EXPECT_EQ(howto.alignmentw, "3");
  game::SimplePopupData popup = game::SimplePopupData::FromRow(Row(R"({"PackageName": "banner_1", "Code": "x"})"));
  EXPECT_EQ(popup.bannerimage, "banner_1");
  // The popup's key is its row key, never a column.
  EXPECT_EQ(popup.code, "");
  // Code() hands out a reference to the field, so the row key can be assigned after the row has
  // been read.
  popup.Code() = "simplepopup36";
  EXPECT_EQ(popup.code, "simplepopup36");
}

}  // namespace
