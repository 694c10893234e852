// Stand-in until the stories are built; then rewritten: the story chapters, their opening and playing.
// Until then: the table of open story chapters that the chapter requirement queries ask.
#pragma once
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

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

  // The customer's next story (chat) chapter whose requirements are met, opened now; empty when
  // none. Until the stories are built the chapters waiting are those tests put in m_pendingChapters
  // (m_pendingChats), by lower-case customer name.
  std::string Open_Chapter(const std::string& customer);
  std::string Open_ChatChapter(const std::string& customer);
  std::map<std::string, std::vector<std::string>> m_pendingChapters;
  std::map<std::string, std::vector<std::string>> m_pendingChats;
  // An open chapter not yet watched.
  bool CanDisplayStory(const std::string& customer, const std::string& chapter) const;
  std::set<std::string> m_watchedChapters;
  // Hana's counters, kept by HanaStory: adds 1 to the counter kind of a Hana chapter (recorded too),
  // whether a chapter's thresholds are met, a counter's value, and the start-up build.
  void Set_HanaData(const std::string& chapter, const std::string& kind);
  bool CanOpen_Hana(const std::string& chapter) const;
  int Get_CurrentCount_Hana(const std::string& chapter, const std::string& counter) const;
  void Init_HanaData();
  // Open flags by lower-case customer and chapter; Hana's follow her counters. Filled in by the story work.
  std::map<std::string, std::map<std::string, bool>> m_StoryOpen;
  // filled in by the story work: the chat flags; a closed chapter whose requirements are met now (the
  // stand-in: one waiting in m_pendingChapters / m_pendingChats); open story chapters in percent.
  std::map<std::string, std::map<std::string, bool>> m_ChatOpen;
  bool IsOpen_Chat(const std::string& customer, const std::string& chapter) const;
  bool IsOpen_Chapter(const std::string& customer, const std::string& chapter);
  bool IsOpen_ChatChapter(const std::string& customer, const std::string& chapter);
  int Get_CustomerStoryPercent(const std::string& customer);
  // Plays the chapter; recorded ("customer chapter inHall isChat") until the story scenes are built.
  void Play_Story(const std::string& customer, const std::string& chapter, bool inHall, bool isChat);

  // Lower-case customer name to its open chapters.
  std::unordered_map<std::string, std::set<std::string>> m_openChapters;
};

}  // namespace game
