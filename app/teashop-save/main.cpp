// teashop-save: reads and writes the game's encrypted save files (and tables) as plain JSON, to
// inspect a data folder or edit a save by hand.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SafeFile.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"

namespace fs = std::filesystem;
using game::JsonNode;

namespace {

// Takes the whole input as raw bytes, "-" meaning standard input. A file that cannot be opened
// throws, and main turns that into a message and exit code 1.
std::string ReadInput(const std::string& file) {
  if (file == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "-" is standard output; a file is replaced by rename, as the game writes its saves.
void WriteOutput(const std::string& file, const std::string& bytes) {
  if (file == "-") {
    std::cout << bytes;
    return;
  }
  engine::SafeFile::WriteAtomic(file, bytes);
}

// Saves and tables have separate pass phrases, so a file must be encrypted with the same --table
// choice it was decrypted with.
std::string PassPhrase(bool table) { return table ? game::PassPhrases::Table() : game::PassPhrases::Save(); }

// The plain JSON of an encrypted file, or why there is none.
std::optional<JsonNode> Open(const std::string& cipherText, bool table, std::string& why) {
  // Works on a copy, because a UTF-8 byte order mark at the start has to be cut off: its three
  // bytes are not Base64. rfind with position 0 looks at the start alone.
  std::string text = cipherText;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::optional<std::string> plain = game::TextCipher::Decrypt(text, PassPhrase(table));
  if (!plain) {
    why = "not Base64, another pass phrase or truncated";
    return std::nullopt;
  }
  // Decrypting is not enough: the result must also parse as JSON, and a failure here leaves the
  // parser's message in why.
  JsonNode doc = JsonNode::ParseStrict(*plain, why);
  if (doc.IsNone()) return std::nullopt;
  return doc;
}

// Lists saves, not tables, since it opens each file with the save pass phrase. A file that does
// not decrypt or parse is noted in the listing and the loop goes on; the exit code is then 1. One
// that cannot be opened at all throws and ends the listing.
int Print(const std::string& dataDir) {
  const fs::path folder = fs::path(dataDir) / "Json";
  if (!fs::is_directory(folder)) {
    std::cerr << "teashop-save: " << folder.string() << ": no save folder\n";
    return 1;
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    // The extension is the last one, so "SaveData.json" is taken and "SaveData.json.bak" is not.
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  }
  // Directory iteration has no defined order; sorting makes two listings comparable.
  std::sort(files.begin(), files.end());
  int failures = 0;
  for (const fs::path& file : files) {
    std::string why;
    std::optional<JsonNode> doc = Open(ReadInput(file.string()), false, why);
    std::cout << "== " << file.filename().string() << "\n";
    if (!doc) {
      std::cout << "(unreadable: " << why << ")\n";
      ++failures;
      continue;
    }
    std::cout << doc->ToPrettyString(2) << "\n";
  }
  return failures ? 1 : 0;
}

// Output is written after the file has decrypted and parsed, so a failure leaves an existing
// output file alone.
int Decrypt(const std::string& file, const std::string& out, bool table, bool compact) {
  std::string why;
  std::optional<JsonNode> doc = Open(ReadInput(file), table, why);
  if (!doc) {
    std::cerr << "teashop-save: " << file << ": " << why << "\n";
    return 1;
  }
  // The added newline does no harm to a later encrypt, which parses the text and encrypts the JSON
  // it writes out anew.
  WriteOutput(out, (compact ? doc->ToString() : doc->ToPrettyString(2)) + "\n");
  return 0;
}

// The input is read and parsed in full before anything is written, which is what lets FILE be its
// own target and keeps invalid JSON from replacing a save. An empty out means the target is FILE
// itself: "encrypt a.json" replaces a.json, "encrypt -" writes to standard output, and "-o b.json"
// leaves a.json as it is.
int Encrypt(const std::string& file, const std::string& out, bool table) {
  std::string why;
  JsonNode doc = JsonNode::ParseStrict(ReadInput(file), why);
  if (doc.IsNone()) {
    std::cerr << "teashop-save: " << file << ": not valid JSON: " << why << "\n";
    return 1;
  }
  // The game writes compact JSON; so does this.
  WriteOutput(out.empty() ? (file == "-" ? "-" : file) : out, game::TextCipher::Encrypt(doc.ToString(), PassPhrase(table)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Reads and writes the game's encrypted save files as plain JSON.\n"
      "Editing a save: decrypt it to a plain file, edit that, and encrypt it back over the save:\n"
      "  teashop-save decrypt DATA/Json/SaveData.json -o /tmp/save.json\n"
      "  teashop-save encrypt /tmp/save.json -o DATA/Json/SaveData.json"};
  app.require_subcommand(1);

  std::string dir;
  CLI::App* print = app.add_subcommand("print", "Print every save file of DIR/Json as pretty plain JSON.");
  print->add_option("DIR", dir, "the game's data folder (the one given to --data-dir)")->required();

  std::string decryptFile;
  // The two defaults differ on purpose of use: decrypt starts with "-", standard output, while
  // encryptOut below starts empty, which Encrypt takes as "in place".
  std::string decryptOut = "-";
  bool decryptTable = false;
  bool compact = false;
  CLI::App* decrypt = app.add_subcommand("decrypt", "Decrypt FILE and write its plain JSON (pretty) to standard output.");
  decrypt->add_option("FILE", decryptFile, "encrypted file, or - for standard input")->required();
  decrypt->add_option("-o,--output", decryptOut, "write to this file instead of standard output");
  decrypt->add_flag("--table", decryptTable, "the file is a data table (table pass phrase)");
  decrypt->add_flag("--compact", compact, "compact JSON, as the game stores it");

  std::string encryptFile;
  std::string encryptOut;
  bool encryptTable = false;
  CLI::App* encrypt = app.add_subcommand(
      "encrypt", "Encrypt the plain JSON of FILE in place (or into --output); - reads standard input and writes standard output.");
  encrypt->add_option("FILE", encryptFile, "plain JSON file, or - for standard input")->required();
  encrypt->add_option("-o,--output", encryptOut, "write here instead of replacing FILE (- for standard output)");
  encrypt->add_flag("--table", encryptTable, "encrypt as a data table (table pass phrase)");

  CLI11_PARSE(app, argc, argv);
  try {
    if (*print) return Print(dir);
    if (*decrypt) return Decrypt(decryptFile, decryptOut, decryptTable, compact);
    // No test is needed: one subcommand is required, and the other two have returned by now.
    return Encrypt(encryptFile, encryptOut, encryptTable);
  } catch (const std::exception& ex) {
    std::cerr << "teashop-save: " << ex.what() << "\n";
    return 1;
  }
}
