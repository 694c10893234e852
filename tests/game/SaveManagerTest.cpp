/*
 * Checks how the store makes, completes and repairs its set of files at a start, and how the
 * general section, commits and how-to flags behave on top of it. A typical test calls Store() to
 * get a complete first run, changes files behind the store's back with PutPlain, WriteAll or
 * Remove, then calls Restart and Store() so that the start meets the changed folder. Results are
 * read through the store and also through Plain, which uses an independent cipher. The helpers
 * that read, write or list files first wait for the writer thread, so a test sees what has been
 * handed over so far.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "game/quest/QuestManager.h"
#include "tests/game/ReferenceCipher.h"
#include "tests/game/SaveFolderFixture.h"

namespace fs = std::filesystem;
using game::JsonNode;
using game::PassPhrases;
using game::SaveManager;
using Area = game::SaveManager::AREA;

namespace {

// Kept in the byte order that Files() sorts into, since the two are compared as whole lists:
// CustomInterior stands before CustomerInfo because 'I' sorts before 'e'.
const std::vector<std::string> kFirstRunFiles = {
    "CustomInterior.json", "CustomerInfo.json", "DollInfo.json",      "GeneralInfo.json", "HarvestInfo.json",
    "InteriorInfo.json",   "ItemInfo.json",     "MiniQuestInfo.json", "QuestInfo.json",   "SaveData.json",
};

using save_test::ReadAll;
using save_test::WriteAll;
using save_test::kTemplate;

// Adds to the shared fixture the means to list the save folder, to read a file in plain and to
// plant one with chosen contents.
class SaveManagerTest : public save_test::SaveFolderFixture {
 protected:
  SaveManagerTest() : SaveFolderFixture("savemanager") {}

  std::vector<std::string> Files() const {
    // Without this wait, a file whose write is still queued would be missing from the list.
    engine::FileWriter::DrainRunning();
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(save())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A save file read with the independent cipher.
  JsonNode Plain(const std::string& file) const {
    std::optional<std::string> text = reference::Decrypt(ReadAll(save() / file), PassPhrases::Save());
    return text ? JsonNode::Parse(*text) : JsonNode();
  }
  // Writes past the store, which learns of the new contents when it next reads the file, so tests
  // follow it with Restart. The folder has to exist already, as opening the stream doesn't create
  // one; calling Store() first sees to that.
  void PutPlain(const std::string& file, const std::string& json) {
    WriteAll(save() / file, game::TextCipher::Encrypt(json, PassPhrases::Save()));
  }
  std::vector<std::string> Aside(const std::string& file) const {
    std::vector<std::string> found;
    for (const std::string& n : Files()) {
      // rfind with position 0 tries the match at the start of the name alone, so this is a prefix
      // test.
      if (n.rfind(file + ".bad-", 0) == 0) found.push_back(n);
    }
    return found;
  }

};

// ---- the first run and later starts ---------------------------------------------------------------

TEST_F(SaveManagerTest, FirstRunMakesExactlyTheFileSetReadableWithTheSavePassPhrase) {
  SaveManager* store = Store();
  EXPECT_EQ(store->m_strSavePath, (root_ / "data" / "Json").string());
  EXPECT_EQ(store->DEFAULT_PATH(), store->m_strSavePath);
  // An assertion, because the checks below open these files one by one.
  ASSERT_EQ(Files(), kFirstRunFiles);

  // Both sides are printed from parsed nodes, so the line breaks and spaces of the template text
  // don't matter.
  EXPECT_EQ(Plain("SaveData.json").ToString(), JsonNode::Parse(kTemplate).ToString());
  for (const char* empty : {"GeneralInfo.json", "HarvestInfo.json", "DollInfo.json", "QuestInfo.json",
                            "InteriorInfo.json", "CustomInterior.json", "MiniQuestInfo.json"}) {
    EXPECT_EQ(Plain(empty).ToString(), "{}") << empty;
  }

  JsonNode seats = Plain("CustomerInfo.json");
  ASSERT_EQ(seats.Keys(), std::vector<std::string>{"0"});
  EXPECT_EQ(seats["0"].Keys(), (std::vector<std::string>{"Customer", "State", "DeltaTime", "OrderCode", "CupCode",
                                                         "TeaCode", "MenuPrice", "DollSlotCode", "DollName",
                                                         "DollCodes"}));
  EXPECT_EQ(seats["0"]["DollCodes"].Count(), 10);
  EXPECT_EQ(seats["0"]["State"].Value(), "");

  JsonNode items = Plain("ItemInfo.json");
  // The order of the keys is part of the check and isn't numeric: 1901 stands before 1001.
  EXPECT_EQ(items.Keys(), (std::vector<std::string>{"101", "102", "1901", "1001", "1614", "20001", "20201", "20501",
                                                    "21003", "21004", "26001", "27501", "27001"}));
  const std::map<std::string, int> counts = {{"101", 20000}, {"102", 0}, {"1001", 30}, {"27001", 1}};
  for (const auto& [code, count] : counts) EXPECT_EQ(items[code]["Count"].AsInt(), count) << code;
  // The counts are sampled above, but these three rules hold for all thirteen starting items.
  for (const JsonNode& item : items.Children()) {
    EXPECT_EQ(item.Keys(), (std::vector<std::string>{"Count", "Buying", "Enduarance"}));
    EXPECT_TRUE(item["Buying"].IsBool() && item["Buying"].AsBool());
    EXPECT_EQ(item["Enduarance"].AsInt(), -1);
  }
}

TEST_F(SaveManagerTest, ASecondStartWritesAndChangesNothing) {
  Store()->Save_GeneralInfo("Tuto", "True");
  std::map<std::string, std::pair<std::string, fs::file_time_type>> before;
  // The time is kept beside the bytes because a rewrite with equal contents would otherwise go
  // unnoticed. Braces evaluate from left to right, so ReadAll has waited for the writer before the
  // time is taken.
  for (const std::string& n : Files()) before[n] = {ReadAll(save() / n), fs::last_write_time(save() / n)};

  Restart();
  // This call also opens the store, so the second start has happened before the files are looked
  // at again.
  EXPECT_EQ(Store()->Get_GeneralInfo("Tuto"), "True");
  std::map<std::string, std::pair<std::string, fs::file_time_type>> after;
  for (const std::string& n : Files()) after[n] = {ReadAll(save() / n), fs::last_write_time(save() / n)};
  EXPECT_EQ(before, after);
}

// What a first run cut short by a kill (in a build that wrote the files one by one) left behind: the
// main file, and sections missing or still empty. The next start makes them whole; a section holding
// the player's records is left as it is.
TEST_F(SaveManagerTest, AFirstRunCutShortIsCompletedAtTheNextStart) {
  struct Case {
    const char* file;
    const char* left;    // the plain contents left, or null for a missing file
    size_t records;      // the records the file holds after the start
  };
  // A missing or empty item file gets the 13 starting records and a missing or empty seat file its
  // single seat. The last case holds one real record, so it has to stay at one and must not be
  // filled up.
  const std::vector<Case> cases = {
      {"HarvestInfo.json", nullptr, 0},
      {"ItemInfo.json", nullptr, 13},
      {"ItemInfo.json", "{}", 13},
      {"CustomerInfo.json", nullptr, 1},
      {"CustomerInfo.json", "{}", 1},
      {"ItemInfo.json", R"({"101":{"Count":5,"Buying":true,"Enduarance":-1}})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " left " + (c.left ? c.left : "missing"));
    Store();
    // Lets the first run land completely, so that none of its writes can undo the damage done
    // next.
    engine::FileWriter::DrainRunning();
    if (c.left) {
      PutPlain(c.file, c.left);
    } else {
      save_test::Remove(save() / c.file);
    }
    Restart();
    Store();
    // The exact list also shows that nothing was kept aside: an empty section is completed, not
    // treated as unreadable.
    EXPECT_EQ(Files(), kFirstRunFiles);
    EXPECT_EQ(Plain(c.file).Count(), c.records);
    if (std::string(c.file) == "ItemInfo.json") {
      // Reads as (left and one record) ? 5 : 20000. The case left as "{}" has contents too, but
      // ends with 13 records and so expects the starting count.
      EXPECT_EQ(Plain(c.file)["101"]["Count"].AsInt(), c.left && c.records == 1 ? 5 : 20000);
    }
    // The engine is dropped before its data folder is deleted. Restart then sets up a new one
    // without opening the store, so the next round's Store() is a true first run.
    engine_.reset();
    fs::remove_all(root_ / "data");
    Restart();
  }
}

TEST_F(SaveManagerTest, AnUnreadableMainFileIsKeptAsideAndTheGameStartsFromTheTemplate) {
  Store()->Save_GeneralInfo("Tuto", "True");
  const std::string truncated = ReadAll(save() / "SaveData.json").substr(0, 20);
  WriteAll(save() / "SaveData.json", truncated);

  Restart();
  // The two reads together tell the template from an empty save: Tuto is gone, while Terms has the
  // template's value.
  EXPECT_EQ(Store()->Get_GeneralInfo("Tuto"), "");
  EXPECT_EQ(Store()->Get_GeneralInfo("Terms"), "False");
  const std::vector<std::string> aside = Aside("SaveData.json");
  ASSERT_EQ(aside.size(), 1u);
  // The copy kept aside has the same bytes as the damaged file, so nothing of it is lost.
  EXPECT_EQ(ReadAll(save() / aside[0]), truncated);
  EXPECT_EQ(Plain("SaveData.json").ToString(), JsonNode::Parse(kTemplate).ToString());
  EXPECT_TRUE(engine::Log::Contains("kept as SaveData.json.bad-"));
}

TEST_F(SaveManagerTest, AMainFileWrittenWithAnotherPassPhraseIsKeptAsideToo) {
  Store();
  // This text is whole and was encrypted properly, only not with the phrase the store uses, so it
  // can't be read and is treated like a torn file.
  WriteAll(save() / "SaveData.json", game::TextCipher::Encrypt(R"({"General":{"Tuto":"True"}})", "otherphrase!"));
  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("Terms"), "False");
  EXPECT_EQ(Aside("SaveData.json").size(), 1u);
}

TEST_F(SaveManagerTest, ASurvivingItemFileKeepsItsCountsWhenTheMainFileIsLost) {
  Store();
  PutPlain("ItemInfo.json", R"({"101":{"Count":75,"Buying":true,"Enduarance":-1}})");
  // A seat record with a single member is far from complete, but the section isn't empty, so the
  // start has to leave it alone.
  PutPlain("CustomerInfo.json", R"({"2":{"Customer":7}})");
  save_test::Remove(save() / "SaveData.json");

  Restart();
  Store();
  // Losing the main file must not set off a whole first run: that would put the count back to
  // 20000.
  EXPECT_EQ(Plain("ItemInfo.json").ToString(), R"({"101":{"Count":75,"Buying":true,"Enduarance":-1}})");
  EXPECT_EQ(Plain("CustomerInfo.json").ToString(), R"({"2":{"Customer":7}})");
  EXPECT_EQ(Plain("SaveData.json").ToString(), JsonNode::Parse(kTemplate).ToString());
}

TEST_F(SaveManagerTest, RemovingAllLocalDataThenAGeneralWriteLeavesACompleteSave) {
  SaveManager* store = Store();
  store->Save_GeneralInfo("Tuto", "True");
  // Planted in the file behind the store, so that the 20000 found after the removal proves the
  // item file was made anew.
  PutPlain("ItemInfo.json", R"({"101":{"Count":5,"Buying":true,"Enduarance":-1}})");

  store->Remove_AllLocalDatas();
  EXPECT_EQ(Files(), kFirstRunFiles);
  // The caches answer until the restart.
  EXPECT_EQ(store->Get_GeneralInfo("Tuto"), "True");
  EXPECT_EQ(Plain("ItemInfo.json")["101"]["Count"].AsInt(), 20000);
  EXPECT_EQ(Plain("CustomerInfo.json").Keys(), std::vector<std::string>{"0"});

  // What going to the background writes before the restart.
  store->Save_GeneralInfo("ReviewTime", "20261227090000");
  Restart();
  store = Store();
  EXPECT_EQ(store->Get_GeneralInfo("ReviewTime"), "20261227090000");
  // The write after the removal may add only its own key to the new main file. Had the cached
  // section been written back with it, Tuto would be "True" again here.
  EXPECT_EQ(store->Get_GeneralInfo("Tuto"), "");
  EXPECT_EQ(store->Get_GeneralInfo("Terms"), "False");
  JsonNode main = Plain("SaveData.json");
  EXPECT_EQ(main.Keys(), (std::vector<std::string>{"General", "InventoryItem", "KitchenDisplayInfo", "Book"}));
  EXPECT_EQ(Files(), kFirstRunFiles);
}

TEST_F(SaveManagerTest, AMainFileLackingTemplateMembersGetsThemBackAtStart) {
  Store();
  // What an old version left: a general write that landed at the root of a main file made without
  // the template.
  PutPlain("SaveData.json", R"({"ReviewTime":"20261227090000","Book":{"Tea":[3],"Doll":[]}})");
  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("Terms"), "False");
  JsonNode main = Plain("SaveData.json");
  // Members already there keep their places and the missing ones follow in the template's order.
  // The stray ReviewTime stays at the root and isn't moved into General.
  EXPECT_EQ(main.Keys(), (std::vector<std::string>{"ReviewTime", "Book", "General", "InventoryItem",
                                                   "KitchenDisplayInfo"}));
  EXPECT_EQ(main["Book"]["Tea"].ToString(), "[3]");
  EXPECT_TRUE(engine::Log::Contains("lacked \"General\""));
  // With General back in place, a general write lands inside it and not at the root.
  Store()->Save_GeneralInfo("Tuto", "True");
  EXPECT_EQ(Plain("SaveData.json")["General"]["Tuto"].Value(), "True");
}

// Changes made under one commit stay together even when something drains the writer in between
// (a reader of a file not read yet does): the drain writes none of them, the next one all.
TEST_F(SaveManagerTest, ChangesUnderOneCommitAreNotSplitByADrain) {
  // Written out before the commit opens, so that the main file has a settled state for the check
  // inside the scope.
  Store()->Save_GeneralInfo("Before", "1");
  Store()->Drain_Saves();
  {
    // The commit lasts as long as this object: leaving the block releases it.
    SaveManager::OneCommit one;
    Store()->Save_GeneralInfo("Taken", "True");
    Store()->Drain_Saves();
    // A null node means the key isn't in the file: the drain just before has held the change back.
    EXPECT_TRUE(Plain("SaveData.json")["General"]["Taken"].IsNull());
    game::SaveManager::SaveItemInfo item{4242, 3, true, -1};
    // Goes to another file than the general value, so the commit spans two files that must land
    // together.
    Store()->Save_ItemInfo(item);
  }
  // Released, they land together at the next hand-over.
  EXPECT_EQ(Plain("SaveData.json")["General"]["Taken"].Value(), "True");
  EXPECT_EQ(Plain("ItemInfo.json")["4242"]["Count"].AsInt(), 3);
}

TEST_F(SaveManagerTest, ASecondStoreInTheSceneRemovesItself) {
  SaveManager* first = Store();
  engine::GameObject::Create("Another")->AddComponent<SaveManager>();
  // The second store gets a frame to run in before the scene is searched for it.
  engine_->Frame(1.0f / 60.0f);
  EXPECT_EQ(Store(), first);
  // instance() alone wouldn't show a leftover component, so the objects in the scene are searched
  // for stores.
  std::vector<SaveManager*> live;
  for (engine::GameObject* go : engine_->ObjectsInOrder()) {
    for (SaveManager* s : go->GetComponents<SaveManager>()) live.push_back(s);
  }
  EXPECT_EQ(live, std::vector<SaveManager*>{first});
}

// ---- the general section --------------------------------------------------------------------------

TEST_F(SaveManagerTest, GeneralValuesRoundTripAndAbsentKeysReadEmpty) {
  SaveManager* store = Store();
  EXPECT_EQ(store->Get_GeneralInfo("NeverSaved"), "");
  store->Save_GeneralInfo("Count", "5");
  EXPECT_EQ(store->Get_GeneralInfo("Count"), "5");
  store->Save_GeneralInfo("Push", "True");
  store->Save_GeneralInfo("Count", "6");  // an existing key keeps its place
  // NeverSaved isn't among the keys: asking for an absent value doesn't create it.
  EXPECT_EQ(Plain("SaveData.json")["General"].Keys(), (std::vector<std::string>{"Terms", "Count", "Push"}));
  EXPECT_TRUE(Plain("SaveData.json")["General"]["Count"].IsString());

  Restart();
  EXPECT_EQ(Store()->Get_GeneralInfo("Count"), "6");
  EXPECT_EQ(Store()->Get_GeneralInfo("Push"), "True");
}

TEST_F(SaveManagerTest, AGeneralWriteAfterTheMainFileVanishedGoesIntoAWholeSave) {
  SaveManager* store = Store();
  save_test::Remove(save() / "SaveData.json");
  store->Save_GeneralInfo("Tuto", "True");
  EXPECT_EQ(Plain("SaveData.json")["General"]["Tuto"].Value(), "True");
  // InventoryItem comes from the template, which shows that the write rebuilt the whole main file
  // and didn't make one with General alone.
  EXPECT_TRUE(Plain("SaveData.json")["InventoryItem"].IsObject());
}

TEST_F(SaveManagerTest, HowToFlagsWaitForTheirQuestAndShowOnce) {
  SaveManager* store = Store();
  // OPTION waits for no quest, so only its own shown flag decides.
  EXPECT_TRUE(store->CanDisplay_HowTo(Area::OPTION));
  store->Save_DisplayHowTo(Area::OPTION);
  EXPECT_FALSE(store->CanDisplay_HowTo(Area::OPTION));
  EXPECT_EQ(store->Get_GeneralInfo("OPTION"), "True");

  struct Gate {
    Area area;
    const char* quest;
  };
  // Pairs an area with the quest that opens its how-to; the quest counts both while it is current
  // and once it is cleared.
  const Gate gates[] = {{Area::OOL, "MQuest_0027"},      {Area::HARVEST, "MQuest_0008"}, {Area::DRY, "MQuest_0017"},
                        {Area::ROAST, "MQuest_0016"},    {Area::ADVENTURE, "MQuest_0030"},
                        {Area::DOLL_REPAIR, "MQuest_0032"}, {Area::SPINN, "MQuest_0028"}};
  game::QuestManager* quests = game::QuestManager::instance();
  for (const Gate& g : gates) {
    SCOPED_TRACE(SaveManager::Name(g.area));
    // m_clearDatas still holds the quests of the earlier rounds, so this also shows that another
    // area's quest doesn't open this one.
    EXPECT_FALSE(store->CanDisplay_HowTo(g.area));
    quests->m_currentQuestCodes = {g.quest};
    EXPECT_TRUE(store->CanDisplay_HowTo(g.area));
    quests->m_currentQuestCodes.clear();
    quests->m_clearDatas[g.quest] = true;
    EXPECT_TRUE(store->CanDisplay_HowTo(g.area));
    store->Save_DisplayHowTo(g.area);
    // The quest is still cleared here, so the shown flag outweighs an open gate.
    EXPECT_FALSE(store->CanDisplay_HowTo(g.area));
  }
  EXPECT_EQ(store->Get_GeneralInfo("SPINN"), "True");
  EXPECT_EQ(SaveManager::Name(Area::ITEM_RE), "ITEM_RE");
}

}  // namespace
