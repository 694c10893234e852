/*
 * Exercises JsonManager against real files: encrypted tables are read from the resource folder,
 * and encrypted saves are written, changed, read back and removed in a data folder. The fixture
 * builds both folders in a temporary tree and points the static resource setting at it. Saves are
 * checked as parsed documents and also as raw bytes and file names, so the stored format and the
 * backups are covered too. The last test has no fixture and uses whatever resource folder is set,
 * so it depends on TearDown restoring the old one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "tests/game/ReferenceCipher.h"

namespace fs = std::filesystem;
using game::JsonManager;
using game::JsonNode;
using game::PassPhrases;
using game::TextCipher;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before they are compared with
  // a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh data folder and resource folder per test, removed afterwards.
class JsonManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters with the name it picked, so the template has to be a
    // writable array and not a string literal.
    char tmpl[] = "/tmp/jsonmanager-XXXXXX";
    root_ = mkdtemp(tmpl);
    save_ = root_ / "data" / "Json";
    fs::create_directories(save_);
    fs::create_directories(root_ / "resources" / "Json");
    // Kept for TearDown, because the resource folder is a static setting that outlives this
    // fixture.
    oldResources_ = engine::Resources::resourcesDir();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Log::ClearRecent();
    jm_ = JsonManager::instance();
  }
  void TearDown() override {
    engine::Resources::setResourcesDir(oldResources_);
    fs::remove_all(root_);
  }
  std::string folder() const { return save_.string(); }
  // The pass phrase is the caller's choice, so a test can also plant a table that the manager's
  // own phrase does not open.
  void PutTable(const std::string& file, const std::string& json, const std::string& pass) {
    WriteAll(root_ / "resources" / "Json" / file, TextCipher::Encrypt(json, pass));
  }
  JsonNode Read(const std::string& file) { return jm_->Get_JsonData(file, folder(), true); }
  JsonNode One(const char* key, JsonNode value) {
    JsonNode o = JsonNode::Object();
    o.Set(key, value);
    return o;
  }

  // As a member it is built before SetUp asks for JsonManager::instance(), and it is destroyed
  // only after TearDown has finished.
  engine::Engine engine_;
  fs::path root_;
  fs::path save_;
  std::string oldResources_;
  JsonManager* jm_ = nullptr;
};

TEST_F(JsonManagerTest, InitialisedWithTheTableFolderAndBothPassPhrases) {
  EXPECT_EQ(jm_->m_strPath, "Json");
  EXPECT_EQ(jm_->CommonDataKey(), PassPhrases::Table());
  EXPECT_EQ(jm_->m_strSaveDataKeyCode, PassPhrases::Save());
  EXPECT_EQ(PassPhrases::Table().size(), 7u);
  EXPECT_EQ(PassPhrases::Save().size(), 12u);
  EXPECT_EQ(PassPhrases::ServerId().size(), 10u);
}

TEST_F(JsonManagerTest, TablesComeFromTheResourceFolderWithoutTheirExtension) {
  PutTable("JsonItemData.json", R"({"1001":{"code":1001,"name":"Green"}})", PassPhrases::Table());
  PutTable("JsonOther.json", R"({"1":{}})", "another");
  JsonNode table = jm_->Get_JsonData("JsonItemData.json", true);
  EXPECT_EQ(table["1001"]["code"].AsInt(), 1001);
  // Every ".json" is dropped from the resource name.
  EXPECT_EQ(jm_->Get_JsonData("JsonItemData.json.json", true).ToString(), table.ToString());
  EXPECT_TRUE(jm_->Get_JsonData("JsonMissing.json", true).IsNull());
  // This file exists, but it was encrypted under a phrase other than the table one, so it gives
  // the same null as a missing table.
  EXPECT_TRUE(jm_->Get_JsonData("JsonOther.json", true).IsNull());
  EXPECT_FALSE(engine::Log::Contains("JsonMissing"));  // a missing table is not logged here
}

TEST_F(JsonManagerTest, SaveRoundTripsInTheStoredFormat) {
  JsonNode doc = JsonNode::Parse(R"({"General":{"Tuto":"True","Gold":"1200"},"Book":{"Tea":[3,1],"Doll":[]}})");
  EXPECT_TRUE(jm_->Save("SaveData.json", doc, folder()));
  EXPECT_EQ(Read("SaveData.json").ToString(), doc.ToString());

  // One line of Base64 whose plain text is the compact document, under the save pass phrase.
  const std::string bytes = ReadAll(save_ / "SaveData.json");
  EXPECT_EQ(bytes.find_first_of("\r\n "), std::string::npos);
  // The raw bytes go through reference::Decrypt and not back through Get_JsonData, so this checks
  // the stored form itself and not merely that reading undoes writing.
  EXPECT_EQ(reference::Decrypt(bytes, PassPhrases::Save()), std::optional<std::string>(doc.ToString()));
  // Written by rename: nothing is left beside it.
  EXPECT_EQ(FileNames(save_), std::vector<std::string>{"SaveData.json"});

  // A name without the extension writes the same file.
  jm_->Save("ItemInfo", JsonNode::Object(), folder());
  EXPECT_TRUE(fs::exists(save_ / "ItemInfo.json"));
  EXPECT_TRUE(Read("ItemInfo.json").IsObject());
  EXPECT_TRUE(Read("NoSuchFile.json").IsNull());
}

TEST_F(JsonManagerTest, EntryWriteFollowsThePathKeysAsFarAsTheyGo) {
  const std::vector<std::string> general{"General"};
  // Into a missing file the entry lands at the root whatever the path keys.
  jm_->Write("SaveData.json", folder(), One("Tea", "x"), general);
  EXPECT_EQ(Read("SaveData.json").ToString(), R"({"Tea":"x"})");

  jm_->Save("SaveData.json", JsonNode::Parse(R"({"General":{"A":"1","B":"2"},"Other":{}})"), folder());
  jm_->Write("SaveData.json", folder(), One("A", "9"), general);  // exists: keeps its place
  jm_->Write("SaveData.json", folder(), One("C", "3"), general);  // new: goes last
  // The walk stops at the first key it cannot find. Missing is absent, so Root lands at the
  // document root, and the General that follows in the path is not tried even though the root has
  // one.
  jm_->Write("SaveData.json", folder(), One("Root", "r"), {"Missing", "General"});
  EXPECT_EQ(Read("SaveData.json").ToString(), R"({"General":{"A":"9","B":"2","C":"3"},"Other":{},"Root":"r"})");

  // Only the last member of the given object is the entry.
  JsonNode two = JsonNode::Object();
  two.Set("First", 1);
  two.Set("Last", 2);
  jm_->Write("SaveData.json", folder(), two, general);
  EXPECT_FALSE(Read("SaveData.json")["General"].HasKey("First"));
  EXPECT_EQ(Read("SaveData.json")["General"]["Last"].AsInt(), 2);
}

TEST_F(JsonManagerTest, MemberWriteSetsOnlyTheNamedMember) {
  jm_->Save("SaveData.json", JsonNode::Parse(R"({"Book":{"Doll":[1]}})"), folder());
  JsonNode lists = JsonNode::Parse(R"({"Tea":[3],"Doll":[4]})");
  // Tea is taken out of lists by name and put under Book. The Doll of the same object is ignored,
  // so Book keeps its stored [1] and not the [4] given here.
  jm_->Write("SaveData.json", folder(), "Tea", lists, {"Book"});
  EXPECT_EQ(Read("SaveData.json").ToString(), R"({"Book":{"Doll":[1],"Tea":[3]}})");

  // No readable document: nothing is written and the operation fails.
  EXPECT_THROW(jm_->Write("Missing.json", folder(), "Tea", lists, {"Book"}), std::runtime_error);
  EXPECT_FALSE(fs::exists(save_ / "Missing.json"));
}

TEST_F(JsonManagerTest, UnreadableFilesReadAsNullAndAreKeptAsideBeforeAWrite) {
  using namespace std::chrono;
  // A backup's suffix is the engine clock's year, month, day, hour, minute and second run
  // together, so a fixed time and a zero zone offset make the expected name exact.
  engine_.clock().Set(sys_days{2025y / 1 / 2} + 3h + 4min + 5s);
  engine_.clock().SetZoneOffsetMinutes(0);
  const std::string good = TextCipher::Encrypt(R"({"General":{"Gold":"500"}})", PassPhrases::Save());
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 7)},
      {"another pass phrase", TextCipher::Encrypt(R"({"General":{}})", "LeafSteepX13")},
      {"bad Base64", "@@not base64@@"},
      {"bad padding", good.substr(0, good.size() - 24) + TextCipher::Encrypt("", "zzz")},
      {"not JSON", TextCipher::Encrypt("{\"General\":", PassPhrases::Save())},
      {"no object at the root", TextCipher::Encrypt("[1,2]", PassPhrases::Save())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(save_);
    fs::create_directories(save_);
    WriteAll(save_ / "SaveData.json", c.bytes);
    // [1,2] decrypts and parses, so a read returns an array and not null. The write below still
    // sets the file aside, since an entry needs an object at the root.
    if (std::string(c.what) != "no object at the root") {
      EXPECT_TRUE(Read("SaveData.json").IsNull());
    }

    jm_->Write("SaveData.json", folder(), One("Tea", "x"), {"General"});
    EXPECT_EQ(FileNames(save_), (std::vector<std::string>{"SaveData.json", "SaveData.json.bad-20250102030405"}));
    // The backup holds the old bytes unchanged. The new document starts from nothing, which is why
    // Tea ends up at the root although the path asked for General.
    EXPECT_EQ(ReadAll(save_ / "SaveData.json.bad-20250102030405"), c.bytes);
    EXPECT_EQ(Read("SaveData.json").ToString(), R"({"Tea":"x"})");
  }
  EXPECT_TRUE(engine::Log::Contains("moved aside to"));
  // A second bad file in the same second does not take the first one's place.
  WriteAll(save_ / "SaveData.json", "@@");
  // The folder still holds the backup of the last case and the clock has not been set again, so
  // the plain name is taken and -1 is appended.
  jm_->Write("SaveData.json", folder(), One("Tea", "y"), {});
  EXPECT_EQ(ReadAll(save_ / "SaveData.json.bad-20250102030405-1"), "@@");

  for (const std::string& line : engine::Log::Recent()) {
    EXPECT_EQ(line.find(PassPhrases::Save()), std::string::npos) << line;
  }
}

TEST_F(JsonManagerTest, AnEmptyFileIsReplacedWithoutABackup) {
  WriteAll(save_ / "SaveData.json", "");
  // Blank text parses to a string node, unlike the failed parses above, which read as null. The
  // write then replaces the file and leaves no backup.
  EXPECT_TRUE(Read("SaveData.json").IsString());
  jm_->Write("SaveData.json", folder(), One("Tea", "x"), {"General"});
  EXPECT_EQ(FileNames(save_), std::vector<std::string>{"SaveData.json"});
  EXPECT_EQ(Read("SaveData.json").ToString(), R"({"Tea":"x"})");
}

TEST_F(JsonManagerTest, RemoveFileAndTheCipherEntryPoints) {
  jm_->Remove_File("Nothing.json", folder());  // nothing to do
  jm_->Save("CustomerInfo", JsonNode::Object(), folder());
  // The extension is added here as it is in Save, so the bare name finds CustomerInfo.json.
  jm_->Remove_File("CustomerInfo", folder());
  EXPECT_FALSE(fs::exists(save_ / "CustomerInfo.json"));

  const std::string saved = jm_->EncryptionString_SaveData("{\"a\":1}");
  EXPECT_EQ(JsonManager::DecryptionString(saved, PassPhrases::Save()), "{\"a\":1}");
  const std::string id = JsonManager::EncryptionString_ServerId("PLAYER1234", PassPhrases::ServerId());
  EXPECT_EQ(JsonManager::DecryptionString_ServerId(id, PassPhrases::ServerId()), "PLAYER1234");
  EXPECT_EQ(reference::Decrypt(id, PassPhrases::ServerId()), std::optional<std::string>("PLAYER1234"));
}

}  // namespace

namespace {

// The build's own output: content/tables encrypted by teashop-tables into resources/Json.
TEST(BuiltTablesTest, TheEncryptedSampleTablesReadBack) {
  engine::Engine engine;
  JsonManager* jm = JsonManager::instance();
  JsonNode table = jm->Get_JsonData("JsonSample.json", true);
  // Asserted, because the lookups below mean nothing without the table; the message shows which
  // resource folder was searched.
  ASSERT_TRUE(table.IsObject()) << engine::Resources::resourcesDir();
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(table["2"]["name"].Value(), "녹차");
  EXPECT_FLOAT_EQ(table["1"]["price"].AsFloat(), 1.5f);
  EXPECT_FALSE(table["2"]["visible"].AsBool());
  EXPECT_EQ(jm->Get_JsonData("JsonSample_kor.json", true)["hello"]["jpcontext"].Value(), "いらっしゃいませ");
}

}  // namespace
