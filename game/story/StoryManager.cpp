#include "game/story/StoryManager.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/TextUtil.h"

namespace game {

bool StoryManager::IsOpen(const std::string& customer, const std::string& chapter) const {
  auto it = m_openChapters.find(TextUtil::ToLower(customer));
  return it != m_openChapters.end() && it->second.count(chapter) != 0;
}

void StoryManager::Set_Open(const std::string& customer, const std::string& chapter) {
  m_openChapters[TextUtil::ToLower(customer)].insert(chapter);
}

namespace {
std::string TakeFirst(std::map<std::string, std::vector<std::string>>& pending, const std::string& customer) {
  auto it = pending.find(TextUtil::ToLower(customer));
  if (it == pending.end() || it->second.empty()) return {};
  std::string chapter = it->second.front();
  it->second.erase(it->second.begin());
  return chapter;
}
}  // namespace

std::string StoryManager::Open_Chapter(const std::string& customer) {
  std::string chapter = TakeFirst(m_pendingChapters, customer);
  if (!chapter.empty()) Set_Open(customer, chapter);
  return chapter;
}

std::string StoryManager::Open_ChatChapter(const std::string& customer) {
  std::string chapter = TakeFirst(m_pendingChats, customer);
  if (!chapter.empty()) Set_Open(customer, chapter);
  return chapter;
}

bool StoryManager::CanDisplayStory(const std::string& customer, const std::string& chapter) const {
  return IsOpen(customer, chapter) && m_watchedChapters.count(chapter) == 0;
}

void StoryManager::Play_Story(const std::string& customer, const std::string& chapter, bool inHall, bool isChat) {
  engine::Recorder::Record("StoryManager", "Play_Story",
                           engine::Recorder::Join({customer, chapter, engine::Recorder::Flag(inHall), engine::Recorder::Flag(isChat)}));
  m_watchedChapters.insert(chapter);
  engine::Log::Info("Story: " + customer + " plays " + chapter + (isChat ? " (chat)" : "") + (inHall ? " in the hall" : ""));
}

void StoryManager::Set_HanaData(const std::string& chapter, const std::string& kind) {
  engine::Recorder::Record("StoryManager", "Set_HanaData", engine::Recorder::Join({chapter, kind}));
}

}  // namespace game
