#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/PassPhrases.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableCache.h"
#include "game/data/TablePrefetch.h"
#include "game/data/TableReader.h"
#include "tests/game/DataBaseTestFixture.h"

namespace {

using game::DataBaseManager;
using game::JsonManager;
using game::TableCache;
using game::TableReader;
using Language = game::LanguageManager::Language;

class TableCacheTest : public tables_test::DataBaseTestFixture {
 protected:
  // What the game loads at start: the database (with the texts and the item catalogue it pulls in).
  DataBaseManager* Start() {
    UseLanguage(Language::kor);
    DataBaseManager* db = DataBaseManager::instance();
    game::ItemManager::instance();
    return db;
  }
  static TableCache& Cache() { return TableCache::Current(); }
  // A new engine, and with it an empty cache, on the same folders.
  void Restart() {
    engine_.reset();
    game::CustomerEnterController::Clear_EnterData();
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
  }
  // The first cell of a table's row as every reader sees it.
  static std::string ReaderCell(const std::string& file, const std::string& row, const char* column) {
    const std::vector<TableReader::Row>* rows = TableReader::Read(file);
    if (!rows) return "<no rows>";
    for (const TableReader::Row& r : *rows) {
      if (r.id == row) return TableReader::Text(r.cells, column);
    }
    return "<no row>";
  }
};

TEST_F(TableCacheTest, EveryTableOfTheStartIsDecryptedOnceAndServesLaterReaders) {
  DataBaseManager* db = Start();
  ASSERT_EQ(db->LoadStoppedAt(), "");
  // A later reader of each, through either reader, is served from memory.
  db->Get_DryItemCode();
  for (const char* file : {"JsonPostProcess.json", "JsonItemData.json", "Json_customer7.json", "JsonItemName_kor.json",
                           "JsonCustomer7_kor.json"}) {
    EXPECT_NE(TableReader::Read(file), nullptr) << file;
    EXPECT_TRUE(JsonManager::instance()->Get_JsonData(file, true).IsObject()) << file;
    EXPECT_EQ(Cache().Loads(file), 1) << file;
  }
  EXPECT_FALSE(Cache().Loaded().empty());
}

TEST_F(TableCacheTest, RepeatedRowsKeepTheirFirstRowOnEveryRead) {
  PutTable("JsonRepeat.json", R"({"a": {"v": "first"}, "b": {"v": "b"}, "a": {"v": "last"}})");
  Start();
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(ReaderCell("JsonRepeat.json", "a", "v"), "first") << read;
    EXPECT_EQ(ReaderCell("JsonRepeat.json", "b", "v"), "b") << read;
  }
  // The plain document keeps what the JSON reader keeps.
  EXPECT_EQ(JsonManager::instance()->Get_JsonData("JsonRepeat.json", true)["a"]["v"].Value(), "last");
  EXPECT_TRUE(engine::Log::Contains("names row \"a\" twice"));
  EXPECT_EQ(Cache().Loads("JsonRepeat.json"), 1);
}

// Readers share the cache's rows: a table that is no object of rows stays null on every read,
// not only the first, and a good table gives every reader its rows.
TEST_F(TableCacheTest, EveryReadOfATableAnswersAsTheFirstDid) {
  PutTable("JsonList.json", "[1, 2]");
  PutTable("JsonRows.json", R"({"a": {"v": "x"}})");
  Start();
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(TableReader::Read("JsonList.json"), nullptr) << read;
    EXPECT_EQ(TableReader::Read("JsonMissing.json"), nullptr) << read;
    EXPECT_EQ(ReaderCell("JsonRows.json", "a", "v"), "x") << read;
  }
  EXPECT_EQ(Cache().Loads("JsonList.json"), 1);
}

TEST_F(TableCacheTest, AMalformedTableIsReadOnceAndStaysNeutral) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* said;
  };
  const std::string deep = "{\"1\": " + std::string(50000, '[') + std::string(50000, ']') + "}";
  for (const Case& c : {Case{"not JSON", game::TextCipher::Encrypt("{\"1\": ", game::PassPhrases::Table()), "parse error"},
                        Case{"nested too deep", game::TextCipher::Encrypt(deep, game::PassPhrases::Table()), "deeper than 512"},
                        Case{"not a cipher text", "plain words", "cannot be decrypted"}}) {
    SCOPED_TRACE(c.what);
    Restart();
    std::ofstream(Json() / "JsonAdventure.json", std::ios::binary) << c.bytes;
    DataBaseManager* db = Start();
    EXPECT_EQ(db->LoadStoppedAt(), "JsonAdventure.json");
    EXPECT_TRUE(engine::Log::Contains("JsonAdventure.json cannot be read"));
    EXPECT_TRUE(engine::Log::Contains(c.said));
    // Asking again retries the load: the file is not read again and still gives nothing.
    EXPECT_TRUE(db->Get_AdventureCodes().empty());
    EXPECT_TRUE(JsonManager::instance()->Get_JsonData("JsonAdventure.json", true).IsNull());
    EXPECT_EQ(Cache().Loads("JsonAdventure.json"), 1);
  }
}

TEST_F(TableCacheTest, AClearedCacheAndAnAddedTableGoBackToDisk) {
  Start();
  JsonManager* json = JsonManager::instance();
  // A table missing at first is found once it is there.
  EXPECT_TRUE(json->Get_JsonData("JsonLater.json", true).IsNull());
  PutTable("JsonLater.json", R"({"1": {"v": "one"}})");
  EXPECT_EQ(json->Get_JsonData("JsonLater.json", true)["1"]["v"].Value(), "one");
  // A changed file is seen only after a clear.
  PutTable("JsonLater.json", R"({"1": {"v": "two"}})");
  EXPECT_EQ(ReaderCell("JsonLater.json", "1", "v"), "one");
  Cache().Clear();
  EXPECT_EQ(ReaderCell("JsonLater.json", "1", "v"), "two");
  EXPECT_EQ(Cache().Loads("JsonLater.json"), 2);
}

TEST_F(TableCacheTest, ATableTakenAwayReadsAsMissingWhetherReadBeforeOrNot) {
  // There before the engine, so its first look at the folder lists both.
  PutTable("JsonKept.json", R"({"1": {"v": "kept"}})");
  PutTable("JsonUnread.json", R"({"1": {"v": "unread"}})");
  Restart();
  Start();
  JsonManager* json = JsonManager::instance();
  EXPECT_EQ(json->Get_JsonData("JsonKept.json", true)["1"]["v"].Value(), "kept");
  // One was read before it went, the other only listed with its folder.
  RemoveTable("JsonKept.json");
  RemoveTable("JsonUnread.json");
  EXPECT_TRUE(json->Get_JsonData("JsonUnread.json", true).IsNull());
  EXPECT_EQ(Cache().Loads("JsonUnread.json"), 0);
  EXPECT_TRUE(json->Get_JsonData("JsonKept.json", true).IsNull());
  // Put back, each is found again.
  PutTable("JsonUnread.json", R"({"1": {"v": "back"}})");
  EXPECT_EQ(json->Get_JsonData("JsonUnread.json", true)["1"]["v"].Value(), "back");
}

TEST_F(TableCacheTest, TablesReadAheadServeTheStartAsIfReadInPlace) {
  // The same start read inline and read ahead gives the same rows, each table read from disk once.
  const std::string inline7 = (Start(), ReaderCell("Json_customer7.json", "1", "Code"));
  const int inlineReads = Cache().readInline();
  Restart();
  UseLanguage(Language::kor);
  game::TablePrefetch::StartTables();
  DataBaseManager* db = Start();
  ASSERT_EQ(db->LoadStoppedAt(), "");
  EXPECT_EQ(ReaderCell("Json_customer7.json", "1", "Code"), inline7);
  EXPECT_EQ(Cache().readInline(), 0);
  // Each read by a reading thread, or by the start itself where it asked before a thread began it.
  EXPECT_EQ(Cache().prefetched() + Cache().jumped(), inlineReads);
  for (const char* file : {"JsonItemData.json", "Json_customer7.json", "JsonItemName_kor.json"}) {
    EXPECT_EQ(Cache().Loads(file), 1) << file;
  }
  // Tables of the other language are left for a change of language.
  EXPECT_EQ(Cache().Loads("JsonItemName_jp.json"), 0);
}

// The rows are built where the table is read, so a read while the reading threads are still at work waits
// for that table and answers as a read made long after, or made without any read ahead: the same rows,
// the first of a repeated row, and the same lines in the log.
TEST_F(TableCacheTest, AReadDuringTheReadAheadAnswersAsAReadAfterIt) {
  std::string big = R"({"r0": {"v": "first", "n": 0})";
  for (int i = 1; i < 20000; ++i) big += ",\"r" + std::to_string(i) + "\": {\"v\": \"v" + std::to_string(i) + "\", \"n\": " + std::to_string(i) + "}";
  big += R"(, "r0": {"v": "last"}})";
  PutTable("JsonBig.json", big);
  PutTable("JsonList.json", "[1, 2]");
  struct Answer {
    size_t rows = 0;
    std::string cells;
    std::vector<std::string> said;
    bool operator==(const Answer&) const = default;
  };
  auto read = [] {
    Answer a;
    const std::vector<TableReader::Row>* rows = TableReader::Read("JsonBig.json");
    if (rows) {
      a.rows = rows->size();
      for (size_t i : {size_t{0}, size_t{1}, size_t{19999}}) {
        a.cells += (*rows)[i].id + "=" + TableReader::Text((*rows)[i].cells, "v") + "/" +
                   TableReader::Text((*rows)[i].cells, "n") + " ";
      }
    }
    a.cells += TableReader::Read("JsonList.json") ? "list has rows" : "list has none";
    TableReader::Read("JsonBig.json");  // a second read says nothing more
    for (const std::string& line : engine::Log::Recent()) {
      if (line.find("DataTable:") != std::string::npos) a.said.push_back(line.substr(line.find("DataTable:")));
    }
    return a;
  };
  const auto fresh = [this] {
    Restart();
    UseLanguage(Language::kor);
    engine::Log::ClearRecent();
  };

  fresh();
  const Answer inPlace = read();
  EXPECT_EQ(Cache().readInline(), 2);
  fresh();
  game::TablePrefetch::StartTables();
  const Answer during = read();  // at once, while the threads read
  EXPECT_EQ(Cache().readInline(), 0);
  fresh();
  game::TablePrefetch::StartTables();
  JsonManager::instance()->Get_JsonData("JsonBig.json", true);  // waits for the read ahead, reads no rows
  const Answer after = read();
  // A table asked for before any thread took it is read at once by the asker, never after the tables
  // queued before it: with no reading thread at all, waiting for its turn would never end.
  fresh();
  std::vector<TableCache::Request> queued;
  for (const char* name : {"JsonItemData", "Json_customer7", "JsonList", "JsonBig"})
    queued.push_back({TableCache::ResourceOf(TableCache::kFolder, name), game::PassPhrases::Table(), true});
  Cache().Prefetch(queued, 0);
  const Answer jumped = read();
  EXPECT_EQ(Cache().jumped(), 2);
  EXPECT_EQ(Cache().readInline(), 0);

  EXPECT_EQ(inPlace.rows, 20000u);
  EXPECT_EQ(inPlace.cells, "r0=first/0 r1=v1/1 r19999=v19999/19999 list has none");
  EXPECT_EQ(inPlace.said.size(), 2u);
  EXPECT_EQ(during, inPlace);
  EXPECT_EQ(after, inPlace);
  EXPECT_EQ(jumped, inPlace);
}

TEST_F(TableCacheTest, AClearOrAnEndWhileReadingAheadDropsWhatWasReadAhead) {
  PutTable("JsonLater.json", R"({"1": {"v": "one"}})");
  Restart();
  UseLanguage(Language::kor);
  game::TablePrefetch::StartTables();
  // Changed after the read ahead began: a clear forgets the early read, so the change is seen.
  PutTable("JsonLater.json", R"({"1": {"v": "two"}})");
  Cache().Clear();
  EXPECT_EQ(ReaderCell("JsonLater.json", "1", "v"), "two");
  // An engine that ends with reads under way ends cleanly.
  game::TablePrefetch::StartTables();
  Restart();
  EXPECT_EQ(Cache().prefetched(), 0);
}

}  // namespace
