#include "game/story/StoryManager.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/story/CutSceneManager.h"
#include "game/story/HanaStory.h"

namespace game {

bool StoryManager::IsOpen(const std::string& customer, const std::string& chapter) const {
  const std::string who = TextUtil::ToLower(customer);
  // filled in by the story work: the open flags, Hana's included.
  if (auto flags = m_StoryOpen.find(who); flags != m_StoryOpen.end()) {
    if (auto flag = flags->second.find(chapter); flag != flags->second.end() && flag->second) return true;
  }
  auto it = m_openChapters.find(who);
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
  // filled in by the story work: a chapter watched from its widget is saved as watched.
  const std::string watched = SaveManager::instance()->Get_GeneralInfo(TextUtil::ToLower(customer) + "_" + chapter);
  return IsOpen(customer, chapter) && m_watchedChapters.count(chapter) == 0 && watched.empty();
}

void StoryManager::Play_Story(const std::string& customer, const std::string& chapter, bool inHall, bool isChat) {
  engine::Recorder::Record("StoryManager", "Play_Story",
                           engine::Recorder::Join({customer, chapter, engine::Recorder::Flag(inHall), engine::Recorder::Flag(isChat)}));
  // filled in by the story work: Hana's chapters are cut-scenes.
  if (customer == "hana" && !chapter.empty()) {
    CutSceneManager::instance()->Initiate_CutScene(HanaStory::CutSceneCode(chapter));
    return;
  }
  m_watchedChapters.insert(chapter);
  engine::Log::Info("Story: " + customer + " plays " + chapter + (isChat ? " (chat)" : "") + (inHall ? " in the hall" : ""));
}

void StoryManager::Set_HanaData(const std::string& chapter, const std::string& kind) {
  engine::Recorder::Record("StoryManager", "Set_HanaData", engine::Recorder::Join({chapter, kind}));
  HanaStory* hana = HanaStory::instance();
  hana->EnsureBuilt();
  hana->Set_HanaData(chapter, kind);
}

bool StoryManager::CanOpen_Hana(const std::string& chapter) const {
  HanaStory* hana = HanaStory::instance();
  hana->EnsureBuilt();
  return hana->CanOpen_Hana(chapter);
}

int StoryManager::Get_CurrentCount_Hana(const std::string& chapter, const std::string& counter) const {
  HanaStory* hana = HanaStory::instance();
  hana->EnsureBuilt();
  return hana->Get_CurrentCount_Hana(chapter, counter);
}

void StoryManager::Init_HanaData() { HanaStory::instance()->Init_HanaData(); }

}  // namespace game
