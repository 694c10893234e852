#include "game/story/StoryManager.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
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

// filled in by the story work: the chat flags and the ready checks over the stand-in's waiting lists.
bool StoryManager::IsOpen_Chat(const std::string& customer, const std::string& chapter) const {
  auto flags = m_ChatOpen.find(TextUtil::ToLower(customer));
  if (flags == m_ChatOpen.end()) return false;
  auto flag = flags->second.find(chapter);
  return flag != flags->second.end() && flag->second;
}

namespace {
bool Waiting(const std::map<std::string, std::vector<std::string>>& lists, const std::string& who, const std::string& chapter) {
  auto list = lists.find(who);
  if (list == lists.end()) return false;
  for (const std::string& c : list->second) {
    if (c == chapter) return true;
  }
  return false;
}
}  // namespace

bool StoryManager::IsOpen_Chapter(const std::string& customer, const std::string& chapter) {
  const std::string who = TextUtil::ToLower(customer);
  return who != "hana" && !IsOpen(who, chapter) && Waiting(m_pendingChapters, who, chapter);
}

bool StoryManager::IsOpen_ChatChapter(const std::string& customer, const std::string& chapter) {
  const std::string who = TextUtil::ToLower(customer);
  return who != "hana" && !IsOpen_Chat(who, chapter) && Waiting(m_pendingChats, who, chapter);
}

// filled in by the story work: open chapters of the table's list, truncated like the game's single floats.
int StoryManager::Get_CustomerStoryPercent(const std::string& customer) {
  if (customer != TextUtil::ToLower(customer)) return 0;
  int chapters = 0;
  int open = 0;
  for (const std::string& chapter : DataBaseManager::instance()->Get_Chapters(customer)) {
    if (chapter.empty()) continue;
    ++chapters;
    if (IsOpen(customer, chapter)) ++open;
  }
  if (chapters == 0) return 0;
  return static_cast<int>(static_cast<float>(open) / static_cast<float>(chapters) * 100.0f);
}

}  // namespace game
