#include "game/data/TableCache.h"

#include <fstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/TextCipher.h"

namespace game {

namespace {

void StripByteOrderMark(std::string& text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

// The whole file in one read, sized first; nothing when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    engine::Log::Warning("Resources: cannot read " + file);
    return std::nullopt;
  }
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
}

TableCache::Table ReadTable(const std::string& file, const std::string& passPhrase, bool encrypted) {
  TableCache::Table table;
  std::optional<std::string> text = ReadWhole(file);
  if (!text) {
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
  table.document = JsonNode::Parse(table.plain);
  if (table.document.IsNone()) table.why = "is not JSON";
  return table;
}

}  // namespace

TableCache& TableCache::Current() { return engine::Engine::Get().Service<TableCache>(); }

std::string TableCache::ResourceOf(const std::string& folder, const std::string& fileName) {
  std::string path = folder + "/" + fileName;
  for (size_t at = path.find(".json"); at != std::string::npos; at = path.find(".json", at)) path.erase(at, 5);
  return path;
}

const std::string& TableCache::FileOf(const std::string& resource) {
  // By folder too, since the resource folder may be set again while the engine runs.
  std::string where = engine::Resources::resourcesDir();
  where += '\n';
  where += resource;
  auto found = files_.find(where);
  if (found != files_.end()) return found->second;
  std::string file = engine::Resources::Locate(resource);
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
  if (loads_[resource]++ == 0) loaded_.push_back(resource);
  return &tables_.emplace(std::move(key), ReadTable(file, passPhrase, encrypted)).first->second;
}

int TableCache::Loads(const std::string& fileName) const {
  auto found = loads_.find(ResourceOf(kFolder, fileName));
  return found == loads_.end() ? 0 : found->second;
}

}  // namespace game
