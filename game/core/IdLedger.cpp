/*
 * Stores a set of ids as one text in the general save and reads it again for each query, since
 * nothing is cached. Add, Forget and Keep_Only load the list, change it and write it back when it
 * really changed. An id must not contain "/", as Parse would split it in two.
 */
#include "game/core/IdLedger.h"

#include <algorithm>

#include "game/core/SaveManager.h"

namespace game {

namespace {

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::vector<std::string> IdLedger::Parse(const std::string& saved) {
  std::vector<std::string> ids;
  size_t start = 0;
  // For "a//b" the part between the slashes has end equal to start and is skipped, giving a and b.
  // The last part ends at the text's size.
  while (start <= saved.size()) {
    const size_t end = std::min(saved.find('/', start), saved.size());
    if (end > start) ids.push_back(saved.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

std::string IdLedger::Join(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : "/") + id;
  return text;
}

std::vector<std::string> IdLedger::Ids() const { return Parse(SaveManager::instance()->Get_GeneralInfo(m_key)); }

bool IdLedger::Holds(const std::string& id) const { return Listed(Ids(), id); }

void IdLedger::Save(const std::vector<std::string>& ids) const {
  SaveManager::instance()->Save_GeneralInfo(m_key, Join(ids));
}

void IdLedger::Add(const std::string& id) const {
  std::vector<std::string> ids = Ids();
  if (Listed(ids, id)) return;
  ids.push_back(id);
  Save(ids);
}

void IdLedger::Forget(const std::string& id) const {
  std::vector<std::string> ids = Ids();
  if (std::erase(ids, id) > 0) Save(ids);
}

void IdLedger::Keep_Only(const std::vector<std::string>& kept) const {
  std::vector<std::string> ids = Ids();
  if (std::erase_if(ids, [&kept](const std::string& id) { return !Listed(kept, id); }) > 0) Save(ids);
}

}  // namespace game
