#include "game/story/StoryManager.h"

#include "game/data/TableReader.h"

namespace game {

bool StoryManager::IsOpen(const std::string& customer, const std::string& chapter) const {
  auto it = m_openChapters.find(TableReader::Lower(customer));
  return it != m_openChapters.end() && it->second.count(chapter) != 0;
}

void StoryManager::Set_Open(const std::string& customer, const std::string& chapter) {
  m_openChapters[TableReader::Lower(customer)].insert(chapter);
}

}  // namespace game
