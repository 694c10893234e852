#include "game/data/TableCache.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/TextCipher.h"

namespace game {

namespace fs = std::filesystem;

namespace {

void StripByteOrderMark(std::string& text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

// The whole file in one read, sized first; nothing when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
}

// Nothing when the file is no longer there.
std::optional<TableCache::Table> ReadTable(const std::string& file, const std::string& passPhrase, bool encrypted) {
  TableCache::Table table;
  std::optional<std::string> text = ReadWhole(file);
  if (!text) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    engine::Log::Warning("Resources: cannot read " + file);
    table.why = "cannot be read";
    return table;
  }
  StripByteOrderMark(*text);
  if (encrypted) {
    std::optional<std::string> plain = TextCipher::Decrypt(*text, passPhrase);
    if (!plain) {
      table.why = "cannot be decrypted";
      return table;
    }
    table.plain = std::move(*plain);
  } else {
    table.plain = std::move(*text);
  }
  StripByteOrderMark(table.plain);
  std::string error;
  table.document = JsonNode::ParseStrict(table.plain, error);
  if (table.document.IsNone()) {
    // Blank text still reads as an empty value; anything else says where it went wrong.
    table.document = JsonNode::Parse(table.plain);
    if (table.document.IsNone()) table.why = "is not JSON (" + error + ")";
  }
  return table;
}

}  // namespace

TableCache& TableCache::Current() { return engine::Engine::Get().Service<TableCache>(); }

std::string TableCache::ResourceOf(const std::string& folder, const std::string& fileName) {
  std::string path = folder + "/" + fileName;
  for (size_t at = path.find(".json"); at != std::string::npos; at = path.find(".json", at)) path.erase(at, 5);
  return path;
}

std::string TableCache::Listed(const std::string& dir, const std::string& resource) {
  if (dir.empty() || resource.empty() || resource.front() == '/') return {};
  // Joined as the resources join them, by text: a path object costs more than the lookup it saves.
  const std::string path = dir.back() == '/' ? dir + resource : dir + '/' + resource;
  const size_t slash = path.rfind('/');
  const std::string folder = path.substr(0, slash);
  auto listing = listings_.find(folder);
  if (listing == listings_.end()) {
    std::unordered_set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file(ec)) names.insert(it->path().filename().string());
    }
    listing = listings_.emplace(folder, std::move(names)).first;
  }
  // The names in the order the resources look for them.
  const std::string name = path.substr(slash + 1);
  for (const char* ext : {"", ".json", ".txt"}) {
    if (listing->second.count(name + ext)) return path + ext;
  }
  return {};
}

const std::string& TableCache::FileOf(const std::string& resource) {
  // By folder too, since the resource folder may be set again while the engine runs.
  const std::string dir = engine::Resources::resourcesDir();
  std::string where = dir;
  where += '\n';
  where += resource;
  auto found = files_.find(where);
  if (found != files_.end()) {
    // A table taken away reads as missing, as before it was first read.
    std::error_code ec;
    if (fs::is_regular_file(found->second, ec)) return found->second;
    files_.erase(found);
    listings_.clear();
  }
  std::string file = Listed(dir, resource);
  // A file added since the folder was listed, or a path the listing does not cover.
  if (file.empty()) file = engine::Resources::Locate(resource);
  static const std::string kNone;
  if (file.empty()) return kNone;
  return files_.emplace(std::move(where), std::move(file)).first->second;
}

TableCache::Table* TableCache::Get(const std::string& resource, const std::string& passPhrase, bool encrypted) {
  const std::string& file = FileOf(resource);
  if (file.empty()) return nullptr;
  std::string key = file;
  key += '\n';
  key += encrypted ? passPhrase : std::string("\x01plain");
  auto found = tables_.find(key);
  if (found != tables_.end()) return &found->second;
  std::optional<Table> table = ReadTable(file, passPhrase, encrypted);
  if (!table) {
    // Gone since its folder was listed: missing, as a look on disk now would find.
    files_.clear();
    listings_.clear();
    return nullptr;
  }
  if (loads_[resource]++ == 0) loaded_.push_back(resource);
  return &tables_.emplace(std::move(key), std::move(*table)).first->second;
}

int TableCache::Loads(const std::string& fileName) const {
  auto found = loads_.find(ResourceOf(kFolder, fileName));
  return found == loads_.end() ? 0 : found->second;
}

}  // namespace game
