#include "game/data/TableCache.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/core/TextCipher.h"

namespace game {

namespace {

void StripByteOrderMark(std::string& text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

TableCache::Table ReadTable(const std::string& file, const std::string& passPhrase, bool encrypted) {
  TableCache::Table table;
  std::optional<std::string> text = engine::Resources::LoadText(file);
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

TableCache::Table* TableCache::Get(const std::string& resource, const std::string& passPhrase, bool encrypted) {
  const std::string file = engine::Resources::Locate(resource);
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
