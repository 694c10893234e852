/*
 * Drives the store on a real folder and checks both what its readers answer and what stands in the
 * files. SetUp makes a temporary root with the template in resources/Json and calls Restart, which
 * puts a new engine on that root; a test calls Restart again to see that a record outlives the
 * engine that saved it. Plain reads the files through a separate reference cipher, so their layout
 * is judged without the store's own reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "tests/game/ReferenceCipher.h"

namespace fs = std::filesystem;
using game::JsonNode;
using game::SaveManager;

namespace {

constexpr const char* kTemplate = R"({"General": {}, "InventoryItem": {}, "KitchenDisplayInfo": {}, "Book": {"Tea": [], "Doll": []}})";

// The writer thread's writes land first.
std::string ReadAll(const fs::path& p) {
  engine::FileWriter::DrainRunning();
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The item file and the tray and kitchen records of the main file, across restarts.
class SaveItemRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/saveitems-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    // The unnamed stream closes at the end of the statement, so the template is on disk before
    // Restart.
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json") << kTemplate;
    Restart();
  }
  void TearDown() override {
    // The engine goes first, so it no longer works on the folder while that is being deleted.
    engine_.reset();
    fs::remove_all(root_);
  }
  void Restart() {
    engine_.reset();
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    // Cleared last, so a later Log::Contains can't be satisfied by a line from before the restart.
    engine::Log::ClearRecent();
  }
  SaveManager* Store() { return SaveManager::instance(); }
  JsonNode Plain(const std::string& file) const {
    std::optional<std::string> text = reference::Decrypt(ReadAll(root_ / "data" / "Json" / file), game::PassPhrases::Save());
    // A file that can't be decrypted gives a default node, so the mismatch shows in the caller's
    // expectation.
    return text ? JsonNode::Parse(*text) : JsonNode();
  }

  std::optional<engine::Engine> engine_;
  fs::path root_;
};

TEST_F(SaveItemRecordsTest, StartingItemsAndNewItemsSurviveARestartInTheirFileLayout) {
  Store();
  // The first Store() makes the starting files; after the restart the reads below have to find
  // them there.
  Restart();
  std::optional<SaveManager::SaveItemInfo> dollar = Store()->Get_SaveItemInfo(101, false);
  ASSERT_TRUE(dollar);
  EXPECT_EQ(dollar->m_iItemCount, 20000);
  EXPECT_TRUE(dollar->m_isBuying);
  EXPECT_EQ(dollar->m_iEnduarance, -1);
  EXPECT_EQ(Store()->Get_SaveItemInfo(102, false)->m_iItemCount, 0);
  EXPECT_EQ(Store()->Get_SaveItemInfo(1001, false)->m_iItemCount, 30);
  EXPECT_FALSE(Store()->Get_SaveItemInfo(5555, false));
  EXPECT_FALSE(Store()->Set_InitItemData(5555));

  // The cache is not refreshed by writes: a reader must ask.
  Store()->Save_ItemInfo(SaveManager::SaveItemInfo{5555, 7, true, 100});
  Store()->Save_ItemInfo(SaveManager::SaveItemInfo{101, 19000, true, -1});
  // The flag chooses the source: false answers from the cache, where 5555 is still absent, and
  // true reads again and finds the count 7.
  EXPECT_FALSE(Store()->Get_SaveItemInfo(5555, false));
  EXPECT_EQ(Store()->Get_SaveItemInfo(5555, true)->m_iItemCount, 7);

  Restart();
  EXPECT_EQ(Store()->Get_SaveItemInfo(101, false)->m_iItemCount, 19000);
  JsonNode file = Plain("ItemInfo.json");
  std::vector<std::string> keys = file.Keys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "101");  // an item that exists keeps its place
  EXPECT_EQ(keys.back(), "5555");  // a new one goes last
  EXPECT_EQ(file["5555"].Keys(), (std::vector<std::string>{"Count", "Buying", "Enduarance"}));
  EXPECT_TRUE(file["5555"]["Buying"].IsBool());
  EXPECT_TRUE(file["5555"]["Count"].IsNumber());
  EXPECT_EQ(file["5555"]["Enduarance"].AsInt(), 100);
}

// Refrigerators are stored before the lower shelves have ever been written: reading one must not
// wipe it because fewer displays than its number are stored.
TEST_F(SaveItemRecordsTest, AStoredRefrigeratorIsReadBackWhileLowerDisplaysWereNeverWritten) {
  Store()->Save_KichenDisplayInfo(5, {1003, 0, 0});
  Store()->Save_KichenDisplayInfo(6, {1104});
  EXPECT_EQ(Store()->Get_KichenDisplayInfo(5)[0], 1003);
  EXPECT_EQ(Store()->Get_KichenDisplayInfo(6)[0], 1104);
  Restart();
  EXPECT_EQ(Store()->Get_KichenDisplayInfo(5)[0], 1003);
  // Display 3 was never saved, yet it reads as a full row of twelve zeros and not as an empty
  // list.
  EXPECT_EQ(Store()->Get_KichenDisplayInfo(3), std::vector<int>(12, 0));
}

TEST_F(SaveItemRecordsTest, TrayKitchenAndManufactorySurviveARestartInTheMainFile) {
  Store()->Save_InventoryInfo(2, {5, 9, 0, 0, 0, 0, 0, 0, 0, 0});
  // Stored as one array of six: the 3, then up to five materials filled up with zeros, so {7, 8}
  // becomes [3,7,8,0,0,0].
  Store()->Save_KichenManufactoryInfo(3, {7, 8});
  EXPECT_EQ(Store()->Get_KichenDisplayInfo(4), std::vector<int>(12, 0));  // beyond the stored: written as zeros
  Store()->Save_KichenDisplayInfo(0, {1, 2, 3});
  Restart();

  EXPECT_EQ(*Store()->Get_InventoryInfo(2), (std::vector<int>{5, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Unlike a display, a tray that was never saved reads as none and not as zeros.
  EXPECT_FALSE(Store()->Get_InventoryInfo(1));
  EXPECT_EQ(Store()->Get_KichenManufactoryInfo(), (std::vector<int>{3, 7, 8, 0, 0, 0}));
  std::vector<int> display0 = Store()->Get_KichenDisplayInfo(0);
  // The filling up to twelve is done by the read: the file still holds [1,2,3], as checked below.
  EXPECT_EQ(display0, (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  JsonNode main = Plain("SaveData.json");
  EXPECT_EQ(main["InventoryItem"]["2"].ToString(), "[5,9,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(main["KitchenDisplayInfo"]["Manufactory"].ToString(), "[3,7,8,0,0,0]");
  EXPECT_EQ(main["KitchenDisplayInfo"]["4"].ToString(), "[0,0,0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(main["KitchenDisplayInfo"]["0"].ToString(), "[1,2,3]");
  EXPECT_FALSE(main.HasKey("0"));  // nothing leaked to the root
}

TEST_F(SaveItemRecordsTest, OverlongRecordsAreRefusedWithALogLineAndReadAsEmpty) {
  Store()->Save_KichenManufactoryInfo(3, {1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(Store()->Get_KichenManufactoryInfo().empty());
  EXPECT_TRUE(engine::Log::Contains("at most 5 materials"));
  // Eleven codes are one over the limit. They do reach the file, as the last check shows, but the
  // read gives none for them.
  Store()->Save_InventoryInfo(0, std::vector<int>(11, 4));
  EXPECT_FALSE(Store()->Get_InventoryInfo(0));
  EXPECT_TRUE(engine::Log::Contains("more than 10 codes"));
  // The entry is kept as it was for the player to recover.
  EXPECT_EQ(Plain("SaveData.json")["InventoryItem"]["0"].Count(), 11);
}

}  // namespace
