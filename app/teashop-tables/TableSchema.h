// The content rules of the game's tables, read from schema.json beside them: each table's row key,
// the columns its reader needs and their kinds, and which columns name codes that other tables
// define. Checking a folder against it lists every fault, one line each.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

class TableSchema {
 public:
  // A column whose cells name codes of a code set ("to"), or of a column of the same file ("@Column").
  struct Ref {
    std::vector<std::string> columns;
    std::string to;
    std::string split;               // cells hold lists split at this text; empty for one value
    int element = -1;                // only this element of a list; -1 for every element
    std::vector<std::string> ignore;  // values that name nothing; "x*" ignores every value starting with x
    std::vector<std::pair<std::string, std::string>> when;  // only rows whose cells equal these
    bool caseless = false;
  };
  struct Table {
    std::vector<std::string> files;      // names, "{lang}" standing for each language
    std::vector<std::string> languages;  // the languages a localised table must exist in
    bool required = true;
    std::vector<std::string> key;  // the key columns; empty: the row id
    bool keyUnique = true;
    std::vector<std::pair<std::string, std::string>> columns;   // required: name, "text"/"number"/"any"
    std::vector<std::pair<std::string, std::string>> optional;  // typed when present
    std::vector<std::pair<std::string, std::string>> defines;   // code set, column
    std::vector<Ref> refs;
  };

  // False with a reason when the schema file is not a readable schema.
  bool Load(const std::filesystem::path& file, std::string& error);
  // Every fault of the folder's tables against the rules, each as "file: what is wrong".
  std::vector<std::string> Check(const std::filesystem::path& folder) const;

 private:
  struct Loaded {
    std::string name;
    std::string lang;  // empty for a table that is not localised
    std::string pattern;
    const Table* table = nullptr;
    JsonNode doc;
  };
  // Code set -> language ("" when not localised) -> codes.
  using CodeSets = std::map<std::string, std::map<std::string, std::set<std::string>>>;

  std::vector<Loaded> LoadTables(const std::filesystem::path& folder, std::vector<std::string>& faults) const;
  void CheckRows(const Loaded& file, std::vector<std::string>& faults) const;
  void CheckRefs(const Loaded& file, const CodeSets& sets, std::vector<std::string>& faults) const;
  void CheckLanguages(const std::vector<Loaded>& files, std::vector<std::string>& faults) const;
  static std::string KeyOf(const Loaded& file, const std::string& rowId, const JsonNode& row);

  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>> values_;  // fixed code sets
  std::vector<Table> tables_;
};

}  // namespace game
