/*
 * Walks the table folder, leaves out what the current language does not need, and hands the rest
 * to the table cache as one batch. The language is read once, before the walk, so the whole batch
 * is chosen for the same one.
 */
#include "game/data/TablePrefetch.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/core/LanguageManager.h"
#include "game/core/PassPhrases.h"
#include "game/data/TableCache.h"

namespace game {

namespace {

// The size test must come first: both sizes are unsigned, so the subtraction would wrap for a text
// shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// True when the name carries the suffix of a language other than the one shown.
bool OtherLanguage(const std::string& base, LanguageManager::Language shown) {
  for (int i = 0; i < static_cast<int>(LanguageManager::Language::end); ++i) {
    const auto language = static_cast<LanguageManager::Language>(i);
    if (language != shown && EndsWith(base, "_" + LanguageManager::Name(language))) return true;
  }
  return false;
}

}  // namespace

void TablePrefetch::StartTables() {
  namespace fs = std::filesystem;
  const LanguageManager::Language shown = LanguageManager::instance()->CURRENT_LANGUAGE();
  std::vector<TableCache::Request> requests;
  std::error_code ec;
  const fs::path folder = fs::path(engine::Resources::resourcesDir()) / TableCache::kFolder;
  // The error-code overloads keep a missing or unreadable folder from throwing; the walk just
  // ends.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.extension() != ".json" || !it->is_regular_file(ec)) continue;
    const std::string base = path.stem().string();
    if (base == "SaveData" || OtherLanguage(base, shown)) continue;
    // Pass phrase and encryption flag are part of the cache's key, so a later Get finds this read
    // only if it passes the same two.
    requests.push_back({TableCache::ResourceOf(TableCache::kFolder, base), PassPhrases::Table(), true});
  }
  TableCache::Current().Prefetch(requests);
}

}  // namespace game
