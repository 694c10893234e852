// Stands in until the stories are built: the table of open story chapters that the chapter
// requirement queries ask.
#pragma once
#include <set>
#include <string>
#include <unordered_map>

#include "game/core/Singleton.h"

namespace game {

class StoryManager : public Singleton<StoryManager> {
 public:
  static constexpr const char* kTypeName = "StoryManager";

  // True while a customer story plays in the hall.
  bool m_isStory = false;

  // True when the customer's (any letter case) chapter is marked open.
  bool IsOpen(const std::string& customer, const std::string& chapter) const;
  // Marks a chapter open.
  void Set_Open(const std::string& customer, const std::string& chapter);

  // Lower-case customer name to its open chapters.
  std::unordered_map<std::string, std::set<std::string>> m_openChapters;
};

}  // namespace game
