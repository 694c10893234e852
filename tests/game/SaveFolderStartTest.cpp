#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "tests/game/SaveFolderFixture.h"

namespace fs = std::filesystem;

namespace {

using save_test::ReadAll;
using save_test::WriteAll;

// What the save folder is made to hold at start: crafted files kept aside, left-overs removed.
class SaveFolderStartTest : public save_test::SaveFolderFixture {
 protected:
  SaveFolderStartTest() : SaveFolderFixture("savestart") {}
  void PutPlain(const std::string& file, const std::string& json) {
    WriteAll(save() / file, game::TextCipher::Encrypt(json, game::PassPhrases::Save()));
  }
  int AsideCount(const std::string& file) const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(save())) n += e.path().filename().string().rfind(file + ".bad-", 0) == 0;
    return n;
  }
};

TEST_F(SaveFolderStartTest, AMainFileNestedFarTooDeepIsKeptAsideAndTheGameStartsFromTheTemplate) {
  Store();
  std::string deep = R"({"General":)";
  deep.append(50000, '[');
  deep.append(50000, ']');
  deep += "}";
  PutPlain("SaveData.json", deep);

  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("Terms"), "False");
  EXPECT_EQ(AsideCount("SaveData.json"), 1);
  EXPECT_TRUE(engine::Log::Contains("kept as SaveData.json.bad-"));
  EXPECT_TRUE(engine::Log::Contains("nested deeper than 512 levels"));
}

// Hundreds of thousands of members: a start that looked each one up in a list, or rebuilt the
// object per member, would run for many minutes and stop at the test's time-out.
TEST_F(SaveFolderStartTest, AHugeMainFileStartsAndKeepsEveryMember) {
  Store();
  constexpr int kMembers = 400000;
  std::string big = R"({"General":{"Terms":"True")";
  for (int i = 0; i < kMembers; ++i) big += ",\"k" + std::to_string(i) + "\":\"v" + std::to_string(i) + "\"";
  big += R"(},"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[)";
  for (int i = 0; i < kMembers; ++i) big += (i ? "," : "") + std::to_string(i);
  big += R"(],"Doll":[]}})";
  PutPlain("SaveData.json", big);

  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("Terms"), "True");
  EXPECT_EQ(Store()->Get_GeneralInfo("k0"), "v0");
  EXPECT_EQ(Store()->Get_GeneralInfo("k" + std::to_string(kMembers - 1)), "v" + std::to_string(kMembers - 1));
  Store()->Save_GeneralInfo("k7", "changed");
  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("k7"), "changed");
  EXPECT_EQ(Store()->Get_GeneralInfo("k" + std::to_string(kMembers - 2)), "v" + std::to_string(kMembers - 2));
  EXPECT_EQ(AsideCount("SaveData.json"), 0);
}

// A kill leaves the temporary file of a write that never finished wherever the write went: the save
// folder, the data folder beside it (the back end's stand-in box, the device id) or below.
TEST_F(SaveFolderStartTest, LeftOverTemporaryFilesAnywhereInTheDataFolderAreRemovedAndNothingElse) {
  Store();
  const fs::path data = save().parent_path();
  fs::create_directories(data / "Pictures");
  const fs::path leftOvers[] = {save() / "SaveData.json.tmp", save() / "ItemInfo.json.tmp", save() / "Other.json.tmp",
                                data / "GiftBox.json.tmp", data / "device_id.tmp", data / "Pictures" / "Share.png.tmp"};
  const fs::path others[] = {save() / "SaveData.json.bak", save() / "SaveData.json.tmp.keep",
                             save() / "ItemInfo.json.bad-20250101000000", data / "GiftBox.json", data / "Pictures" / "Share.png"};
  for (const fs::path& file : leftOvers) WriteAll(file, "half a write");
  for (const fs::path& file : others) WriteAll(file, "kept");

  Restart();
  Store();
  for (const fs::path& file : leftOvers) {
    EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(engine::Log::Contains("removed " + fs::relative(file, data).string())) << file;
  }
  for (const fs::path& file : others) EXPECT_EQ(ReadAll(file), "kept") << file;
  EXPECT_EQ(Store()->Get_GeneralInfo("Terms"), "False");
}

// A kill after a commit's journal landed, before all its renames: the start finishes the commit
// before it clears left-overs, so the payment and the cleared seat arrive together.
TEST_F(SaveFolderStartTest, ACommitAKillInterruptedIsFinishedBeforeLeftOversAreCleared) {
  Store()->Save_GeneralInfo("Tuto", "False");
  Store()->Drain_Saves();
  const std::string sealed = game::TextCipher::Encrypt(R"({"101":{"Count":12345,"Buying":true,"Enduarance":-1}})",
                                                       game::PassPhrases::Save());
  WriteAll(save() / "ItemInfo.json.tmp", sealed);
  WriteAll(save() / "CustomerInfo.json.tmp", game::TextCipher::Encrypt("{}", game::PassPhrases::Save()));
  WriteAll(save() / "SaveData.commit", "commit 1\nSaveData.json\nItemInfo.json\nCustomerInfo.json\nnotes.txt\nend\n");
  WriteAll(save() / "notes.txt.tmp", "the player's");

  Restart();
  Store();
  EXPECT_EQ(ReadAll(save() / "ItemInfo.json"), sealed);
  EXPECT_FALSE(fs::exists(save() / "ItemInfo.json.tmp"));
  EXPECT_FALSE(fs::exists(save() / "SaveData.commit"));
  EXPECT_EQ(Store()->Get_GeneralInfo("Tuto"), "False");  // renamed before the kill: as it was
  EXPECT_TRUE(engine::Log::Contains("finished the save a kill interrupted: ItemInfo.json, CustomerInfo.json"));
  EXPECT_TRUE(engine::Log::Contains("names \"notes.txt\", not a save file"));
  // Not renamed into place: only cleared as the left-over it is.
  EXPECT_FALSE(fs::exists(save() / "notes.txt"));
}

// A temporary file the journal names that does not decrypt and parse (torn, or written by anyone
// else) never replaces the good file: it is kept aside and logged, and with it the commit is dropped
// whole when none of its renames had happened, so the files stay one state.
TEST_F(SaveFolderStartTest, AnUnreadableTemporaryFileOfAnInterruptedCommitIsKeptAsideAndTheGoodFileStays) {
  Store()->Save_GeneralInfo("Tuto", "False");
  Store()->Drain_Saves();
  const std::string before = ReadAll(save() / "ItemInfo.json");
  const std::string sealed = game::TextCipher::Encrypt(R"({"General":{"Tuto":"True"}})", game::PassPhrases::Save());
  WriteAll(save() / "SaveData.json.tmp", sealed);
  WriteAll(save() / "ItemInfo.json.tmp", sealed.substr(0, sealed.size() / 2));
  WriteAll(save() / "SaveData.commit", "commit 1\nSaveData.json\nItemInfo.json\nend\n");

  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("Tuto"), "False");
  EXPECT_EQ(ReadAll(save() / "ItemInfo.json"), before);
  EXPECT_EQ(AsideCount("ItemInfo.json.tmp"), 1);
  EXPECT_FALSE(fs::exists(save() / "SaveData.json.tmp"));
  EXPECT_FALSE(fs::exists(save() / "SaveData.commit"));
  EXPECT_TRUE(engine::Log::Contains("the new ItemInfo.json of the save a kill interrupted cannot be read; kept aside"));
  EXPECT_TRUE(engine::Log::Contains("the rest of that save is dropped, so the files stay as they were: SaveData.json"));
}

}  // namespace
