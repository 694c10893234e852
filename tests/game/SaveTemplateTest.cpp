/*
 * Checks how a player's save is reconciled with a save template, first on bare JSON and then
 * through a store started on real files. The table-driven part hands a save and a template to
 * SaveTemplate::Fill and compares the resulting members, the notes and the replaced flag. A
 * separate check runs SaveTemplate::Check on the template in the source tree. The start tests
 * plant encrypted files in the fixture's folder, restart the store, and then read back both the
 * rewritten save and the copies set aside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/SaveTemplate.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "tests/game/SaveFolderFixture.h"

namespace fs = std::filesystem;
using game::JsonNode;
using game::SaveTemplate;

namespace {

// ---- filling a save from the template -----------------------------------------------------------

struct FillCase {
  // Doubles as the suffix of the generated test name, so it must be unique in the table and hold
  // only characters that gtest accepts there.
  const char* name;
  const char* save;
  const char* tmpl;
  // Only the members named here are compared, so a case may leave out others that Fill also adds.
  // A null means the member must be absent or null, as in "Book_Favorite":null.
  const char* after;
  // A non-empty note must match one whole entry of the repair's notes, though other entries may
  // stand beside it. An empty one demands that there be no notes at all.
  const char* note;  // "" for none
  // True when something the player had was dropped: put back, made empty or removed. Filling a
  // missing member, or keeping the save's over a template of another shape, leaves it false.
  bool replaced;
};

// The shape comparison stops at the top level. In NestedSectionIsKeptWhole, "Tea" is an array in
// the save and an object in the template, yet the save's Book survives with no note and gains no
// "Doll". That save carries all four sections because a lacking one would add a note and break the
// empty-note expectation.
const FillCase kFillCases[] = {
    {"TemplateOfTheWrongShapeLeavesThePlayersSection", R"({"General":{"Terms":"True","Tuto":"3"}})",
     R"({"General":[]})", R"({"General":{"Terms":"True","Tuto":"3"}})",
     R"(member "General" is an object but the template's is an array; the save's is kept)", false},
    {"NestedSectionIsKeptWhole",
     R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{"0":[1]},"Book":{"Tea":[3],"Extra":{"a":1}}})",
     R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{"0":[0],"1":[0]},"Book":{"Tea":{},"Doll":[]}})",
     R"({"KitchenDisplayInfo":{"0":[1]},"Book":{"Tea":[3],"Extra":{"a":1}}})", "", false},
    {"MissingMemberIsFilledFromTheTemplate", R"({"General":{}})", R"({"General":{},"InventoryItem":{"0":[0,0]}})",
     R"({"General":{},"InventoryItem":{"0":[0,0]}})", R"(lacked "InventoryItem"; put back from the template)", false},
    {"MissingMemberOfABadTemplateIsMadeEmpty", R"({"Book":{}})", R"({"Book":{},"General":[1]})",
     R"({"Book":{},"General":{}})", R"(lacked "General"; made empty, since the template's is an array)", false},
    {"SectionTheTemplateLacksIsMadeEmpty", R"({"General":{"Terms":"True"}})", R"({})",
     R"({"General":{"Terms":"True"},"Book":{},"Book_Favorite":null})",
     R"(lacked "Book"; made empty, since the template lacks it)", false},
    {"PlayersSectionTheGameCannotReadIsPutBack", R"({"General":[1,2]})", R"({"General":{"Terms":"False"}})",
     R"({"General":{"Terms":"False"}})", R"(member "General" is an array, not an object; put back from the template)",
     true},
    {"PlayersUnreadableSectionBesideABadTemplateIsMadeEmpty", R"({"General":5})", R"({"General":"x"})",
     R"({"General":{}})", R"(member "General" is a value, not an object; made empty)", true},
    {"UnreadableSectionMadeByItsFirstWriteIsRemoved", R"({"Book_Favorite":[]})", R"({})", R"({"Book_Favorite":null})",
     R"(member "Book_Favorite" is an array, not an object; removed)", true},
    {"MemberTheGameDoesNotReadIsKeptAsThePlayerHasIt", R"({"ReviewTime":"2026"})", R"({"ReviewTime":{}})",
     R"({"ReviewTime":"2026"})", R"(member "ReviewTime" is a value but the template's is an object; the save's is kept)",
     false},
};

// gtest finds this overload by argument-dependent lookup and shows the case name on failure
// instead of the struct's raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class SaveTemplateFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(SaveTemplateFill, KeepsWhatThePlayerHasAndFillsWhatIsMissing) {
  const FillCase& c = GetParam();
  JsonNode save = JsonNode::Parse(c.save);
  // Fill changes the save in place and returns only the account of what it did, so the checks
  // below look at both.
  const SaveTemplate::Repair r = SaveTemplate::Fill(save, JsonNode::Parse(c.tmpl));
  // The members the case names; null stands for one that is not there.
  const JsonNode expected = JsonNode::Parse(c.after);
  // Comparing serialized text covers nested content too, and the streamed key tells which member
  // differed.
  for (const std::string& key : expected.Keys()) EXPECT_EQ(save[key].ToString(), expected[key].ToString()) << key;
  if (*c.note) {
    EXPECT_NE(std::find(r.notes.begin(), r.notes.end(), c.note), r.notes.end()) << ::testing::PrintToString(r.notes);
  } else {
    EXPECT_TRUE(r.notes.empty()) << ::testing::PrintToString(r.notes);
  }
  EXPECT_EQ(r.replaced, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveTemplateFill, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the check the build runs -------------------------------------------------------------------

TEST(SaveTemplateCheck, TheShippedTemplateIsSoundAndATextIsNoTemplate) {
  std::ifstream in(fs::path(TEASHOP_SOURCE_DIR) / "content" / "Json" / "SaveData.json");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(SaveTemplate::Check(JsonNode::Parse(text)), std::vector<std::string>{});
  // The input is valid JSON, a lone string, so this exercises the check on the root's type and not
  // a parse failure.
  EXPECT_EQ(SaveTemplate::Check(JsonNode::Parse(R"("General")")),
            std::vector<std::string>{"the save template is not a JSON object"});
}

// ---- at start, on the player's files --------------------------------------------------------------

class SaveTemplateStartTest : public save_test::SaveFolderFixture {
 protected:
  SaveTemplateStartTest() : SaveFolderFixture("savetemplate") {}

  void PutTemplate(const std::string& json) {
    save_test::WriteAll(root_ / "resources" / "Json" / "SaveData.json", json);
  }
  // Encrypted with the same pass phrase that Plain() decrypts with, so the text planted here and
  // the text read back are comparable.
  void PutPlain(const std::string& json) {
    save_test::WriteAll(save() / "SaveData.json", game::TextCipher::Encrypt(json, game::PassPhrases::Save()));
  }
  // Text that does not decrypt gives a default JsonNode, so a broken file shows up as a failed
  // comparison in the caller. Call Drain_Saves() first, or the file may still be the one from
  // before the store's write.
  JsonNode Plain() const {
    std::optional<std::string> text =
        game::TextCipher::Decrypt(save_test::ReadAll(save() / "SaveData.json"), game::PassPhrases::Save());
    return text ? JsonNode::Parse(*text) : JsonNode();
  }
  std::vector<std::string> Aside() const {
    // Drains the file writer before listing, so that a copy still being written is not missed.
    engine::FileWriter::DrainRunning();
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(save())) {
      // rfind with position 0 is a prefix test: it accepts names that begin with
      // "SaveData.json.bad-" and passes over SaveData.json itself.
      if (e.path().filename().string().rfind("SaveData.json.bad-", 0) == 0) found.push_back(e.path().string());
    }
    return found;
  }
  // A main file whose "General" holds the player's nineteen values.
  JsonNode PlayersSave() const {
    JsonNode general = JsonNode::Object();
    // Runs from Key0/Value0 to Key18/Value18, which is why the test below asks for Key18, the last
    // one.
    for (int i = 0; i < 19; ++i) general.Set("Key" + std::to_string(i), JsonNode("Value" + std::to_string(i)));
    JsonNode doc = JsonNode::Parse(R"({"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[3],"Doll":[]}})");
    doc.Set("General", general);
    return doc;
  }
};

TEST_F(SaveTemplateStartTest, ATemplateWithAnArrayForGeneralLeavesThePlayersNineteenKeys) {
  // The first Store() comes before the files are planted and Restart() after, so the next Store()
  // is the one that meets them at its start.
  Store();
  const JsonNode mine = PlayersSave();
  PutPlain(mine.ToString());
  // "General" has the wrong shape here, and "Tea" is empty where the player has [3], so either
  // section would visibly change if the template won.
  PutTemplate(R"({"General":[],"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[],"Doll":[]}})");
  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("Key18"), "Value18");
  // The getter above shows the state in memory; the file can be judged only once pending saves are
  // drained.
  Store()->Drain_Saves();
  EXPECT_EQ(Plain()["General"].ToString(), mine["General"].ToString());
  EXPECT_EQ(Plain()["Book"]["Tea"].ToString(), "[3]");
  EXPECT_TRUE(engine::Log::Contains(R"(member "General" is an object but the template's is an array; the save's is kept)"));
  // Nothing of the player's was replaced, so no copy may be set aside.
  EXPECT_TRUE(Aside().empty());
}

TEST_F(SaveTemplateStartTest, APlayersSectionTheGameCannotReadIsKeptAsideBeforeItIsPutBack) {
  Store();
  const std::string mine = R"({"General":[1,2],"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{}})";
  PutPlain(mine);
  Restart();
  // The planted "General" is an array with no "Terms", so this value can only come from the
  // section that was put back.
  EXPECT_EQ(Store()->Get_GeneralInfo("Terms"), "False");
  Store()->Drain_Saves();
  EXPECT_EQ(Plain()["General"].ToString(), R"({"Terms":"False"})");
  const std::vector<std::string> aside = Aside();
  // Fatal on failure because aside[0] is read next; exactly one copy is expected for one replaced
  // section.
  ASSERT_EQ(aside.size(), 1u);
  const std::optional<std::string> kept =
      game::TextCipher::Decrypt(save_test::ReadAll(aside[0]), game::PassPhrases::Save());
  ASSERT_TRUE(kept);
  // The copy must hold the whole save as it was before the repair, [1,2] included. Both sides are
  // parsed and written out again, so differences in spacing do not count.
  EXPECT_EQ(JsonNode::Parse(*kept).ToString(), JsonNode::Parse(mine).ToString());
}

}  // namespace
