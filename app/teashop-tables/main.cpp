// teashop-tables: turns the plain JSON tables of content/tables into the game's encrypted table
// format. The build runs it; a table that is not a valid table stops the build.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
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

int Encrypt(const fs::path& src, const fs::path& dst, const std::set<std::string>& plain) {
  if (!fs::is_directory(src)) {
    std::cerr << "teashop-tables: " << src.string() << ": not a folder\n";
    return 1;
  }
  fs::create_directories(dst);
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(src)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());

  const std::string pass = game::PassPhrases::Table();
  int failures = 0;
  int tables = 0;
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    const std::string text = ReadAll(file);
    if (file.extension() != ".json") {
      WriteIfChanged(dst / name, text);  // plain text resources go as they are
      continue;
    }
    std::string error;
    JsonNode doc = JsonNode::ParseStrict(text, error);
    if (doc.IsNone()) {
      std::cerr << "teashop-tables: " << file.string() << ": not valid JSON: " << error << "\n";
      ++failures;
      continue;
    }
    if (plain.count(name)) {
      WriteIfChanged(dst / name, text);  // read by the game as plain text (the save template)
      continue;
    }
    if (std::string why = CheckTable(doc); !why.empty()) {
      std::cerr << "teashop-tables: " << file.string() << ": " << why << "\n";
      ++failures;
      continue;
    }
    WriteIfChanged(dst / name, game::TextCipher::Encrypt(doc.ToString(), pass));
    ++tables;
  }
  if (failures) {
    std::cerr << "teashop-tables: " << failures << " table(s) failed\n";
    return 1;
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
  CLI::App* encrypt = app.add_subcommand(
      "encrypt",
      "Encrypt every *.json table of SRC_DIR into DST_DIR with the table pass phrase. Each table must be an "
      "object of rows whose cells are texts or numbers; other files are copied as they are.");
  encrypt->add_option("SRC_DIR", src, "folder of plain tables")->required();
  encrypt->add_option("DST_DIR", dst, "folder of the encrypted tables (made when missing)")->required();
  encrypt->add_option("--plain", plain, "a JSON file to check and copy unencrypted (the save template)");

  CLI11_PARSE(app, argc, argv);
  try {
    return Encrypt(src, dst, std::set<std::string>(plain.begin(), plain.end()));
  } catch (const std::exception& ex) {
    std::cerr << "teashop-tables: " << ex.what() << "\n";
    return 1;
  }
}
