/*
 * Reads the rules for a folder of JSON tables and compares the tables with them, adding a line of
 * text to one shared list for each breach. Load fills the rule members, and Check works from them,
 * so Load has to succeed first. Check parses the tables, tests their rows while gathering the
 * codes they define, and resolves references only after that, because a table may name codes of a
 * table read later. Each parsed table points back into tables_, so the rules must stay unchanged
 * while a check runs.
 */
#include "app/teashop-tables/TableSchema.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "app/teashop-tables/DuplicateKeyScan.h"

namespace fs = std::filesystem;

namespace game {

namespace {

// Binary mode keeps the bytes as stored, without line-end conversion. A file that cannot be opened
// gives an empty text, not an exception.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text or a list of texts.
std::vector<std::string> Texts(const JsonNode& node) {
  std::vector<std::string> out;
  if (node.IsString()) out.push_back(node.Value());
  // The conditional makes a vector of its own, which the loop keeps alive until it ends. A node
  // that is neither text nor list yields no entries, which is how Load notices a rule without
  // files.
  for (const JsonNode& item : node.IsArray() ? node.Children() : std::vector<JsonNode>{}) out.push_back(item.Value());
  return out;
}

// An object such as {"Price": "number"} becomes the pair (Price, number). Anything but an object
// gives no pairs, so a rule can leave such a part out.
std::vector<std::pair<std::string, std::string>> Pairs(const JsonNode& node) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!node.IsObject()) return out;
  for (const std::string& key : node.Keys()) out.emplace_back(key, node[key].Value());
  return out;
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which plain char can hold for non-ASCII bytes,
  // hence the unsigned char parameter.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> out;
  // An empty separator would be found at every position without moving start forward, so the loop
  // would never end. The whole text is the single part instead.
  if (by.empty()) return {text};
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(by, start);
    if (at == std::string::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    // Empty parts are kept so that positions stay true: "a,,b" split at "," gives "a", "" and "b".
    // Even an empty text gives one empty part.
    start = at + by.size();
  }
}

bool Ignored(const std::string& value, const std::vector<std::string>& ignore) {
  for (const std::string& pattern : ignore) {
    if (!pattern.empty() && pattern.back() == '*') {
      // Searching backwards from position 0 can only match at the very start, which makes this a
      // prefix test. A pattern of just "*" has an empty prefix and so ignores every value.
      if (value.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0) return true;
    } else if (value == pattern) {
      return true;
    }
  }
  return false;
}

bool KindMatches(const JsonNode& cell, const std::string& kind) {
  if (kind == "text") return cell.IsString();
  if (kind == "number") return cell.IsNumber();
  // Any kind other than "text" and "number" ends up here and accepts both.
  return cell.IsString() || cell.IsNumber();
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  // Only the first occurrence is replaced.
  const size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

}  // namespace

bool TableSchema::Load(const fs::path& file, std::string& error) {
  JsonNode doc = JsonNode::ParseStrict(ReadAll(file), error);
  if (doc.IsNone()) return false;
  if (!doc["tables"].IsArray()) {
    error = "\"tables\" must be a list of table rules";
    return false;
  }
  languages_ = Texts(doc["languages"]);
  if (doc["values"].IsObject()) {
    for (const std::string& set : doc["values"].Keys()) values_[set] = Texts(doc["values"][set]);
  }
  for (const JsonNode& node : doc["tables"].Children()) {
    Table table;
    table.files = Texts(node["files"]);
    if (table.files.empty()) {
      error = "a table rule without \"files\"";
      return false;
    }
    table.languages = Texts(node["languages"]);
    // A null node counts as true here and for keyUnique, in line with the defaults in Table.
    table.required = node["required"].IsNull() || node["required"].AsBool();
    table.key = Texts(node["key"]);
    table.keyUnique = node["keyUnique"].IsNull() || node["keyUnique"].AsBool();
    table.columns = Pairs(node["columns"]);
    table.optional = Pairs(node["optional"]);
    table.defines = Pairs(node["defines"]);
    for (const JsonNode& r : node["refs"].Children()) {
      Ref ref;
      ref.columns = Texts(r["column"]);
      // "column" and "columns" add up: "A" in the first and ["B", "C"] in the second give A, B, C.
      for (const std::string& c : Texts(r["columns"])) ref.columns.push_back(c);
      ref.to = r["to"].Value();
      ref.split = r["split"].Value();
      ref.element = r["element"].IsNumber() ? r["element"].AsInt() : -1;
      ref.ignore = Texts(r["ignore"]);
      ref.when = Pairs(r["when"]);
      ref.caseless = r["caseless"].AsBool();
      // CheckRefs looks at the first character of the target, so an empty one is refused here.
      if (ref.columns.empty() || ref.to.empty()) {
        error = "a reference of " + table.files.front() + " without \"column\" or \"to\"";
        return false;
      }
      table.refs.push_back(std::move(ref));
    }
    tables_.push_back(std::move(table));
  }
  return true;
}

std::vector<TableSchema::Loaded> TableSchema::LoadTables(const fs::path& folder,
                                                         std::vector<std::string>& faults) const {
  std::vector<Loaded> loaded;
  auto load = [&](const Table& table, const std::string& pattern, const std::string& name, const std::string& lang) {
    const fs::path path = folder / name;
    if (!fs::exists(path)) {
      // A table that is not localised is needed whenever it is required; a localised one only in
      // the languages its rule lists. With schema languages en and ko and a rule listing en, a
      // missing ko file passes without a fault.
      const bool needed = lang.empty() || std::find(table.languages.begin(), table.languages.end(), lang) !=
                                              table.languages.end();
      if (table.required && needed) faults.push_back(name + ": missing table");
      return;
    }
    std::string error;
    JsonNode doc = JsonNode::ParseStrict(ReadAll(path), error);
    if (doc.IsNone() || !doc.IsObject()) return;  // the format check reports it
    // The address of the rule is kept, not a copy; CheckLanguages also uses it to tell tables
    // apart.
    loaded.push_back(Loaded{name, lang, pattern, &table, doc});
  };
  for (const Table& table : tables_) {
    for (const std::string& pattern : table.files) {
      if (pattern.find("{lang}") == std::string::npos) {
        load(table, pattern, pattern, "");
        continue;
      }
      // One file is tried per schema language, in the order of languages_. That order later
      // decides which variant the others are compared with.
      for (const std::string& lang : languages_) load(table, pattern, Replace(pattern, "{lang}", lang), lang);
    }
  }
  return loaded;
}

// Joins the key cells into one text, so cells "Tea" and "Hot" give "Tea / Hot". Without key
// columns the row id is the key.
std::string TableSchema::KeyOf(const Loaded& file, const std::string& rowId, const JsonNode& row) {
  if (file.table->key.empty()) return rowId;
  std::string key;
  for (size_t i = 0; i < file.table->key.size(); ++i) {
    if (i) key += " / ";
    key += row[file.table->key[i]].Value();
  }
  return key;
}

void TableSchema::CheckRows(const Loaded& file, std::vector<std::string>& faults) const {
  std::set<std::string> keys;
  for (const std::string& rowId : file.doc.Keys()) {
    const JsonNode row = file.doc[rowId];
    if (!row.IsObject()) continue;  // the format check reports it
    const std::string where = file.name + ": row \"" + rowId + "\"";
    for (const auto& [column, kind] : file.table->columns) {
      const JsonNode cell = row[column];
      // An absent cell gets this fault alone; its kind is not tested as well.
      if (cell.IsAbsent()) {
        faults.push_back(where + ": missing column \"" + column + "\"");
      } else if (!KindMatches(cell, kind)) {
        faults.push_back(where + ", column \"" + column + "\": must be a " + kind);
      }
    }
    for (const auto& [column, kind] : file.table->optional) {
      const JsonNode cell = row[column];
      if (!cell.IsAbsent() && !KindMatches(cell, kind)) {
        faults.push_back(where + ", column \"" + column + "\": must be a " + kind);
      }
    }
    if (!file.table->keyUnique || file.table->key.empty()) continue;  // row ids are unique by the scan
    const std::string key = KeyOf(file, rowId, row);
    // The insert fails from the second row with the same key on, so three rows sharing a key give
    // two faults and the first goes unmentioned.
    if (!keys.insert(key).second) faults.push_back(where + ": duplicate key \"" + key + "\"");
  }
}

void TableSchema::CheckRefs(const Loaded& file, const CodeSets& sets, std::vector<std::string>& faults) const {
  for (const Ref& ref : file.table->refs) {
    // Codes of a column of this same file.
    std::set<std::string> own;
    // Collected once per reference, before any row is tested, so that a row may name a value that
    // stands further down the file.
    if (ref.to[0] == '@') {
      for (const std::string& rowId : file.doc.Keys()) own.insert(file.doc[rowId][ref.to.substr(1)].Value());
    }
    const auto set = sets.find(ref.to);
    for (const std::string& rowId : file.doc.Keys()) {
      const JsonNode row = file.doc[rowId];
      if (!row.IsObject()) continue;
      bool applies = true;
      // Every condition has to hold; without conditions the reference applies to all rows.
      for (const auto& [column, value] : ref.when) applies = applies && row[column].Value() == value;
      if (!applies) continue;
      for (const std::string& column : ref.columns) {
        const std::vector<std::string> parts = Split(row[column].Value(), ref.split);
        for (size_t i = 0; i < parts.size(); ++i) {
          // With split ":" and element 1, the cell "a:b:c" has only "b" checked. A list too short
          // for the element is passed over.
          if (ref.element >= 0 && static_cast<int>(i) != ref.element) continue;
          const std::string value = ref.caseless ? Lower(parts[i]) : parts[i];
          // Empty parts name nothing. The ignore patterns see the original spelling, even when the
          // reference is caseless.
          if (value.empty() || Ignored(parts[i], ref.ignore)) continue;
          const std::string where = file.name + ": row \"" + rowId + "\", column \"" + column + "\": \"" +
                                    parts[i] + "\" names no ";
          if (ref.to[0] == '@') {
            if (!own.count(value)) faults.push_back(where + ref.to.substr(1) + " of this table");
            continue;
          }
          if (set == sets.end()) {
            faults.push_back(where + ref.to + " (no table defines that code set)");
            continue;
          }
          // A code set of localised tables is checked in the file's own language, or in every
          // language that has it when the naming table is not localised.
          for (const auto& [lang, codes] : set->second) {
            if (!lang.empty() && !file.lang.empty() && lang != file.lang) continue;
            if (!codes.count(value)) faults.push_back(where + ref.to + (lang.empty() ? "" : " (" + lang + ")"));
          }
          // Here the loop above skipped every language and so reported nothing: a ja file, say,
          // against a set that exists only in en and ko.
          if (!file.lang.empty() && !set->second.count(file.lang) && !set->second.count("")) {
            faults.push_back(where + ref.to + " (" + file.lang + ")");
          }
        }
      }
    }
  }
}

void TableSchema::CheckLanguages(const std::vector<Loaded>& files, std::vector<std::string>& faults) const {
  // The variants of one localised table hold the same rows, so no language lacks a text.
  std::map<std::pair<const Table*, std::string>, std::vector<const Loaded*>> families;
  for (const Loaded& file : files) {
    if (!file.lang.empty()) families[{file.table, file.pattern}].push_back(&file);
  }
  for (const auto& [family, variants] : families) {
    auto keysOf = [](const Loaded& f) {
      std::set<std::string> keys;
      for (const std::string& rowId : f.doc.Keys()) keys.insert(KeyOf(f, rowId, f.doc[rowId]));
      return keys;
    };
    // A family is only created by adding a file to it, so there is a first variant. It serves as
    // the measure for the rest.
    const Loaded* base = variants.front();
    const std::set<std::string> baseKeys = keysOf(*base);
    for (size_t i = 1; i < variants.size(); ++i) {
      const std::set<std::string> keys = keysOf(*variants[i]);
      for (const std::string& k : baseKeys) {
        if (!keys.count(k)) faults.push_back(variants[i]->name + ": lacks the row \"" + k + "\" of " + base->name);
      }
      // The comparison runs both ways: base rows a, b against variant rows b, c report a as
      // lacking and c as extra.
      for (const std::string& k : keys) {
        if (!baseKeys.count(k)) faults.push_back(variants[i]->name + ": row \"" + k + "\" is not in " + base->name);
      }
    }
  }
}

std::vector<std::string> TableSchema::Check(const fs::path& folder) const {
  std::vector<std::string> faults;
  const std::vector<Loaded> files = LoadTables(folder, faults);

  CodeSets sets;
  for (const auto& [set, codes] : values_) {
    // Fixed codes go under the empty language, which CheckRefs compares with files of every
    // language.
    for (const std::string& code : codes) sets[set][""].insert(code);
  }
  for (const Loaded& file : files) {
    CheckRows(file, faults);
    for (const auto& [set, column] : file.table->defines) {
      // Indexing creates the entry even if no code follows, so a set defined by an empty table
      // still counts as defined.
      std::set<std::string>& codes = sets[set][file.lang];
      for (const std::string& rowId : file.doc.Keys()) {
        const std::string code = column.empty() ? rowId : file.doc[rowId][column].Value();
        if (!code.empty()) codes.insert(code);
      }
    }
  }
  // Caseless references compare with lower-case codes.
  for (const Table& table : tables_) {
    for (const Ref& ref : table.refs) {
      // The count comes before the indexing below, which would otherwise create the missing set
      // and hide the fault that no table defines it.
      if (!ref.caseless || !sets.count(ref.to)) continue;
      for (auto& [lang, codes] : sets[ref.to]) {
        std::set<std::string> lower;
        for (const std::string& c : codes) lower.insert(Lower(c));
        // The lower-case forms are added beside the originals, so "Green" becomes "Green" and
        // "green" and references that respect case still match.
        codes.insert(lower.begin(), lower.end());
      }
    }
  }
  for (const Loaded& file : files) CheckRefs(file, sets, faults);
  CheckLanguages(files, faults);
  return faults;
}

}  // namespace game
