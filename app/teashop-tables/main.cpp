// teashop-tables: turns the plain JSON tables of content/tables into the game's encrypted table
// format. The build runs it; a table that is not a valid table, or that breaks the content rules of
// schema.json beside the tables, or a save template whose sections the game cannot read, stops the
// build before anything is written.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/teashop-tables/DuplicateKeyScan.h"
#include "app/teashop-tables/SpriteSourceCheck.h"
#include "app/teashop-tables/TableSchema.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveTemplate.h"
#include "game/core/TextCipher.h"

namespace fs = std::filesystem;
using game::JsonNode;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rewrites only what changed, so the files of an unchanged table keep their times.
void WriteIfChanged(const fs::path& p, const std::string& bytes) {
  if (fs::exists(p) && ReadAll(p) == bytes) return;
  const fs::path temp = p.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
  }
  fs::rename(temp, p);
}

// The table format: one object of rows, each row an object of cells that are texts or numbers.
std::string CheckTable(const JsonNode& table) {
  if (!table.IsObject()) return "the document is not an object of rows";
  for (const std::string& key : table.Keys()) {
    const JsonNode row = table[key];
    if (!row.IsObject()) return "row \"" + key + "\" is not an object";
    for (const std::string& column : row.Keys()) {
      const JsonNode cell = row[column];
      if (!cell.IsString() && !cell.IsNumber()) {
        return "row \"" + key + "\", column \"" + column + "\": a cell must be a text or a number";
      }
    }
  }
  return {};
}

// The content rules; not a table itself, so it is neither checked as one nor shipped.
constexpr const char* kSchemaFile = "schema.json";

std::vector<fs::path> JsonFiles(const fs::path& src) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(src)) {
    if (e.is_regular_file() && e.path().filename() != kSchemaFile) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every fault of the folder, one line each on the error stream; answers how many there were.
int CheckFolder(const fs::path& src, const std::set<std::string>& plain) {
  int failures = 0;
  for (const fs::path& file : JsonFiles(src)) {
    if (file.extension() != ".json") continue;
    const std::string text = ReadAll(file);
    std::string error;
    JsonNode doc = JsonNode::ParseStrict(text, error);
    if (doc.IsNone()) {
      std::cerr << "teashop-tables: " << file.string() << ": not valid JSON: " << error << "\n";
      ++failures;
      continue;
    }
    // The reader would keep only the last of two members of one name.
    for (const std::string& why : game::DuplicateKeyScan::Find(text)) {
      std::cerr << "teashop-tables: " << file.string() << ": " << why << "\n";
      ++failures;
    }
    if (plain.count(file.filename().string())) continue;
    if (std::string why = CheckTable(doc); !why.empty()) {
      std::cerr << "teashop-tables: " << file.string() << ": " << why << "\n";
      ++failures;
    }
  }
  const fs::path schemaFile = src / kSchemaFile;
  if (fs::exists(schemaFile)) {
    game::TableSchema schema;
    std::string error;
    if (!schema.Load(schemaFile, error)) {
      std::cerr << "teashop-tables: " << schemaFile.string() << ": " << error << "\n";
      return failures + 1;
    }
    for (const std::string& fault : schema.Check(src)) {
      std::cerr << "teashop-tables: " << (src / fault).string() << "\n";
      ++failures;
    }
  }
  return failures;
}

// The save template's faults, one line each on the error stream; answers how many there were.
int CheckTemplate(const fs::path& file) {
  if (file.empty()) return 0;
  if (!fs::is_regular_file(file)) {
    std::cerr << "teashop-tables: " << file.string() << ": the save template is missing\n";
    return 1;
  }
  const std::string text = ReadAll(file);
  std::string error;
  const JsonNode doc = JsonNode::ParseStrict(text, error);
  if (doc.IsNone()) {
    std::cerr << "teashop-tables: " << file.string() << ": not valid JSON: " << error << "\n";
    return 1;
  }
  std::vector<std::string> faults = game::DuplicateKeyScan::Find(text);
  for (std::string& fault : game::SaveTemplate::Check(doc)) faults.push_back(std::move(fault));
  for (const std::string& fault : faults) std::cerr << "teashop-tables: " << file.string() << ": " << fault << "\n";
  return static_cast<int>(faults.size());
}

// The sprite manifest's faults, one line each; none asked for when no manifest is given.
int CheckSprites(const fs::path& manifest, const fs::path& artDir) {
  if (manifest.empty()) return 0;
  const std::vector<std::string> faults = game::SpriteSourceCheck::Check(manifest, artDir);
  for (const std::string& fault : faults) std::cerr << "teashop-tables: " << fault << "\n";
  return static_cast<int>(faults.size());
}

struct Pictures {
  fs::path manifest;
  fs::path artDir;
};

int Check(const fs::path& src, const std::set<std::string>& plain, const fs::path& tmpl, const Pictures& pictures) {
  if (!fs::is_directory(src)) {
    std::cerr << "teashop-tables: " << src.string() << ": not a folder\n";
    return 1;
  }
  if (int failures = CheckFolder(src, plain) + CheckTemplate(tmpl) + CheckSprites(pictures.manifest, pictures.artDir)) {
    std::cerr << "teashop-tables: " << failures << " fault(s) in the content\n";
    return 1;
  }
  std::cout << "teashop-tables: the tables of " << src.string() << " are sound\n";
  return 0;
}

int Encrypt(const fs::path& src, const fs::path& dst, const std::set<std::string>& plain, const fs::path& tmpl,
            const Pictures& pictures) {
  if (!fs::is_directory(src)) {
    std::cerr << "teashop-tables: " << src.string() << ": not a folder\n";
    return 1;
  }
  if (int failures = CheckFolder(src, plain) + CheckTemplate(tmpl) + CheckSprites(pictures.manifest, pictures.artDir)) {
    std::cerr << "teashop-tables: " << failures << " fault(s) in the content\n";
    return 1;
  }
  fs::create_directories(dst);
  const std::string pass = game::PassPhrases::Table();
  int tables = 0;
  for (const fs::path& file : JsonFiles(src)) {
    const std::string name = file.filename().string();
    const std::string text = ReadAll(file);
    if (file.extension() != ".json" || plain.count(name)) {
      WriteIfChanged(dst / name, text);  // plain text resources and the save template go as they are
      continue;
    }
    std::string error;
    JsonNode doc = JsonNode::ParseStrict(text, error);
    WriteIfChanged(dst / name, game::TextCipher::Encrypt(doc.ToString(), pass));
    ++tables;
  }
  std::cout << "teashop-tables: " << tables << " table(s) encrypted into " << dst.string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Encrypts the game's plain JSON tables into its table format."};
  app.require_subcommand(1);

  std::string src;
  std::string dst;
  std::vector<std::string> plain;
  std::string tmpl;
  const char* templateHelp = "the save template: valid JSON whose sections have the shapes the game reads them as";
  Pictures pictures;
  std::string spritesFile, artDir;
  const char* spritesHelp = "the sprite manifest: every sprite needs a picture source and no placeholder field";
  const char* artHelp = "the art folder: the SVG drawings the sprites name and the recipes' parts (default: art beside the manifest)";
  CLI::App* encrypt = app.add_subcommand(
      "encrypt",
      "Encrypt every *.json table of SRC_DIR into DST_DIR with the table pass phrase, after the checks of "
      "\"check\"; other files are copied as they are.");
  encrypt->add_option("SRC_DIR", src, "folder of plain tables")->required();
  encrypt->add_option("DST_DIR", dst, "folder of the encrypted tables (made when missing)")->required();
  encrypt->add_option("--plain", plain, "a JSON file to check and copy unencrypted (the save template)");
  encrypt->add_option("--template", tmpl, templateHelp);
  encrypt->add_option("--sprites", spritesFile, spritesHelp);
  encrypt->add_option("--art", artDir, artHelp);

  CLI::App* check = app.add_subcommand(
      "check",
      "Check every table of SRC_DIR without writing anything: valid JSON, no repeated member names, an object "
      "of rows of texts and numbers, and the content rules of SRC_DIR/schema.json when it is there.");
  check->add_option("SRC_DIR", src, "folder of plain tables")->required();
  check->add_option("--plain", plain, "a JSON file that is not a table (the save template)");
  check->add_option("--template", tmpl, templateHelp);
  check->add_option("--sprites", spritesFile, spritesHelp);
  check->add_option("--art", artDir, artHelp);

  CLI11_PARSE(app, argc, argv);
  try {
    const std::set<std::string> plainSet(plain.begin(), plain.end());
    pictures.manifest = spritesFile;
    pictures.artDir = artDir.empty() && !spritesFile.empty() ? fs::path(spritesFile).parent_path() / "art" : fs::path(artDir);
    if (check->parsed()) return Check(src, plainSet, tmpl, pictures);
    return Encrypt(src, dst, plainSet, tmpl, pictures);
  } catch (const std::exception& ex) {
    std::cerr << "teashop-tables: " << ex.what() << "\n";
    return 1;
  }
}
