// The data tables read while one engine runs: each file read, decrypted and parsed once, and the
// same document handed to every reader until the engine ends or the cache is cleared.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

class TableCache {
 public:
  // The resource folder that holds the tables.
  static constexpr const char* kFolder = "Json";

  // One table file as read. Readers share the document, so none of them may change it.
  struct Table {
    // None when the file could not be read, decrypted or parsed; why then says which.
    JsonNode document;
    std::string why;
    // The rows in document order, built with the read (on the reading thread when read ahead), so
    // they are whole before anyone reads them; nothing when the table is not an object of rows.
    std::optional<std::vector<TableReader::Row>> rows;
    // The row keys the text names twice (TableRows), and whether the first reader said so.
    std::vector<std::string> repeatedRows;
    bool rowsSaid = false;
  };

  // One table for Prefetch: its resource path and how it is read.
  struct Request {
    std::string resource;
    std::string passPhrase;
    bool encrypted = true;
  };

  TableCache();
  ~TableCache();
  TableCache(const TableCache&) = delete;
  TableCache& operator=(const TableCache&) = delete;

  // The cache of the running engine.
  static TableCache& Current();
  // The resource path of a table file: folder/fileName without any ".json" in it.
  static std::string ResourceOf(const std::string& folder, const std::string& fileName);

  // The table at a resource path, decrypted with passPhrase when encrypted; null when no such
  // resource exists. A missing table is not remembered, so one that appears later is found.
  Table* Get(const std::string& resource, const std::string& passPhrase, bool encrypted);
  // Starts reading, decrypting and parsing these tables on worker threads, so that their first Get
  // takes the finished table (or waits only for the rest of its read) instead of doing all of it on
  // the caller's thread. Tables already read or under way are left alone.
  void Prefetch(const std::vector<Request>& requests);
  // The same on at most this many threads (tests: none leaves every read to the first Get).
  void Prefetch(const std::vector<Request>& requests, size_t threads);
  // Of the tables first read so far: how many a prefetch had read (or was reading), how many of the
  // prefetch's the caller read itself because no thread had begun them, and how many the caller read
  // that no prefetch had asked for.
  int prefetched() const { return prefetched_; }
  int jumped() const { return jumped_; }
  int readInline() const { return readInline_; }
  // How many times the table file of the table folder was read from disk.
  int Loads(const std::string& fileName) const;
  // Every resource read from disk, in the order of first reading.
  const std::vector<std::string>& Loaded() const { return loaded_; }
  // Forgets every table, so that the next read of each goes to disk again.
  void Clear();

 private:
  // The file a resource path names, found once and then only checked to be still there; the empty
  // text when there is none (not remembered, so a table that appears later is found).
  const std::string& FileOf(const std::string& resource);
  // The file the resources would find for a resource path, from one listing of its folder rather
  // than a look on disk for every name it may have; empty when the listing lacks it.
  std::string Listed(const std::string& dir, const std::string& resource);

  // By located file, pass phrase and whether it is encrypted.
  std::unordered_map<std::string, Table> tables_;  // its elements stay put as it grows
  // By resource folder and resource path.
  std::unordered_map<std::string, std::string> files_;
  // The regular files of each folder looked in, by folder.
  std::unordered_map<std::string, std::unordered_set<std::string>> listings_;
  std::map<std::string, int> loads_;
  // The reads handed to worker threads and not yet taken by a Get.
  class Prefetcher;
  std::unique_ptr<Prefetcher> prefetch_;
  int prefetched_ = 0;
  int jumped_ = 0;
  int readInline_ = 0;
  std::vector<std::string> loaded_;
};

}  // namespace game
