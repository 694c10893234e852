#include "game/story/HanaStory.h"

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupNotice.h"
#include "game/story/StoryManager.h"

namespace game {

namespace {

constexpr const char* kHana = "hana";
constexpr const char* kDiarySave = "hana_diaryCount";
constexpr std::array<const char*, 3> kPresents = {"presentHana_BraveTea", "presentHana_SupportTea",
                                                  "presentHana_SincerityTea"};
// Which chapters hold the counters several chapters share.
const std::vector<int> kPresentChapters = {7, 8, 9, 10};
const std::vector<int> kAdventureChapters = {8, 9, 10};

// The Hana chapter and counter a talk chapter of a human customer raises; chapter 2 and 10 have none.
struct TalkCounter {
  int talkChapter;
  int hanaChapter;
};
constexpr std::array<TalkCounter, 8> kTalkCounters = {
    {{3, 1}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}}};

std::string TalkChapter(int n) { return "Chapter" + std::to_string(n); }
std::string ChapterCounter(int talkChapter) { return "chapter" + std::to_string(talkChapter) + "Count"; }

// The customers whose talk chapters count: not Hana herself, no animal.
bool IsHuman(const std::string& customer) { return customer != kHana && !TextUtil::Contains(customer, "animal_"); }

// The counters each chapter holds, all starting at 0.
std::vector<std::string> CountersOf(int n) {
  std::vector<std::string> counters;
  for (const TalkCounter& t : kTalkCounters) {
    if (t.hanaChapter == n) counters.push_back(ChapterCounter(t.talkChapter));
  }
  if (n == 2) counters.insert(counters.end(), {"openChapter", "diaryCount"});
  if (n >= 7) counters.insert(counters.end(), kPresents.begin(), kPresents.end());
  if (n >= 8) counters.push_back("adventureHanaCount");
  if (n == 10) counters.push_back("harvestHeartCount");
  return counters;
}

bool IsPresent(const std::string& counter) {
  for (const char* p : kPresents) {
    if (counter == p) return true;
  }
  return false;
}

// A saved counter: empty when never saved; a value that is no decimal integer reads as 0.
std::optional<int> Saved(const std::string& key) {
  const std::string text = SaveManager::instance()->Get_GeneralInfo(key);
  if (text.empty()) return std::nullopt;
  std::optional<int> value = TableReader::WholeNumber(text);
  if (!value) engine::Log::Warning("HanaStory: saved " + key + " \"" + text + "\" is no number; read as 0");
  return value.value_or(0);
}

}  // namespace

std::string HanaStory::Chapter(int n) { return "HanaStory_" + std::to_string(n) + "_title"; }

std::string HanaStory::CutSceneCode(const std::string& chapter) {
  const size_t first = chapter.find('_');
  if (first == std::string::npos) return chapter;
  return chapter.substr(0, chapter.find('_', first + 1));
}

void HanaStory::Set_HanaData(const std::string& chapter, const std::string& counter) {
  auto entry = m_hanaStoryInfo.find(chapter);
  if (entry == m_hanaStoryInfo.end()) return;
  auto held = entry->second.find(counter);
  if (held == entry->second.end()) return;
  const int value = held->second + 1;
  held->second = value;

  SaveManager* save = SaveManager::instance();
  if (counter == "diaryCount") {
    save->Save_GeneralInfo(kDiarySave, std::to_string(value));
  } else if (IsPresent(counter)) {
    save->Save_GeneralInfo(counter, std::to_string(value));
    Spread(counter, value, kPresentChapters);
  } else if (counter == "adventureHanaCount") {
    save->Save_GeneralInfo(counter, std::to_string(value));
    Spread(counter, value, kAdventureChapters);
  } else if (counter == "harvestHeartCount") {
    save->Save_GeneralInfo(counter, std::to_string(value));
  }
  Recompute(chapter);
}

void HanaStory::Spread(const std::string& counter, int value, const std::vector<int>& chapters) {
  for (int n : chapters) {
    auto entry = m_hanaStoryInfo.find(Chapter(n));
    if (entry == m_hanaStoryInfo.end()) continue;
    auto held = entry->second.find(counter);
    if (held == entry->second.end()) continue;
    held->second = value;
    Recompute(entry->first);
  }
}

bool HanaStory::CanOpen_Hana(const std::string& chapter) const {
  auto entry = m_hanaStoryInfo.find(chapter);
  if (entry == m_hanaStoryInfo.end()) return false;
  const OrderedDict<std::vector<std::string>> require = DataBaseManager::instance()->Get_RequireInfo(kHana, chapter);
  const std::vector<std::string>* thresholds = require.Find(chapter);
  if (!thresholds) return true;
  bool met = true;
  for (const std::string& pair : *thresholds) {
    const size_t comma = pair.find(',');
    const std::string counter = pair.substr(0, comma);
    const int threshold = comma == std::string::npos ? 1 : TableReader::WholeNumber(pair.substr(comma + 1)).value_or(1);
    auto held = entry->second.find(counter);
    const int value = held == entry->second.end() ? 0 : held->second;
    met = met && value >= threshold;
  }
  return met;
}

int HanaStory::Get_CurrentCount_Hana(const std::string& chapter, const std::string& counter) const {
  auto entry = m_hanaStoryInfo.find(chapter);
  if (entry == m_hanaStoryInfo.end()) return 0;
  auto held = entry->second.find(counter);
  return held == entry->second.end() ? 0 : held->second;
}

void HanaStory::Recompute(const std::string& chapter) {
  OrderedDict<bool>* flags = StoryManager::instance()->m_StoryOpen.Find(kHana);
  bool* open = flags ? flags->Find(chapter) : nullptr;
  if (!open) return;
  // Counters only rise, so a met chapter stays met; a chapter opened by its saved bit or a gift is
  // never shut again by a counter that moved.
  *open = *open || CanOpen_Hana(chapter);
}

void HanaStory::Init_HanaData() {
  // The open flags first: a story manager made now runs its own start-up, this build included.
  StoryManager* stories = StoryManager::instance();
  m_hanaStoryInfo.clear();
  // Every custom doll recorded in the book from now on is one more diary page.
  PopupNotice::s_onDollRecorded = [] {
    StoryManager::instance()->Set_HanaData(Chapter(2), "diaryCount");
    Offer_Widgets({Chapter(2)});
  };
  // Only the ten chapters the counters are made for, as far as the table lists them.
  for (const std::string& chapter : DataBaseManager::instance()->Get_Chapters(kHana)) {
    for (int n = 1; n <= kChapterCount; ++n) {
      if (chapter != Chapter(n) || m_hanaStoryInfo.count(chapter) != 0) continue;
      std::map<std::string, int>& counters = m_hanaStoryInfo[chapter];
      for (const std::string& counter : CountersOf(n)) counters[counter] = 0;
    }
  }

  // Recounted at every start: the human customers with each talk chapter open.
  for (const auto& [customer, chapters] : stories->m_StoryOpen) {
    if (!IsHuman(customer)) continue;
    for (const TalkCounter& t : kTalkCounters) {
      const bool* open = chapters.Find(TalkChapter(t.talkChapter));
      if (open && *open) Set_HanaData(Chapter(t.hanaChapter), ChapterCounter(t.talkChapter));
    }
  }
  if (stories->IsOpen(kHana, Chapter(1))) Set_HanaData(Chapter(2), "openChapter");

  if (std::optional<int> diary = Saved(kDiarySave)) {
    Spread("diaryCount", *diary, {2});
  } else {
    // The first start on this save: the custom dolls already recorded in the book.
    int found = 0;
    for (int i = 0; i < 15; ++i) {
      std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo("Note_" + std::to_string(i));
      if (!doll || doll->m_iPartsCodes[0] == 0) continue;
      Set_HanaData(Chapter(2), "diaryCount");
      ++found;
    }
    SaveManager::instance()->Save_GeneralInfo(kDiarySave, std::to_string(found));
  }
  for (const char* present : kPresents) Spread(present, Saved(present).value_or(0), kPresentChapters);
  Spread("adventureHanaCount", Saved("adventureHanaCount").value_or(0), kAdventureChapters);
  Spread("harvestHeartCount", Saved("harvestHeartCount").value_or(0), {10});
}

void HanaStory::Count_TalkChapter(const std::string& customer, const std::string& talkChapter) {
  if (!IsHuman(TextUtil::ToLower(customer))) return;
  for (const TalkCounter& t : kTalkCounters) {
    if (talkChapter != TalkChapter(t.talkChapter)) continue;
    Set_HanaData(Chapter(t.hanaChapter), ChapterCounter(t.talkChapter));
    Offer_Widgets({Chapter(t.hanaChapter)});
    return;
  }
}

void HanaStory::Offer_Widgets(const std::vector<std::string>& chapters) {
  StoryManager* stories = StoryManager::instance();
  for (const std::string& chapter : chapters) {
    if (!stories->CanDisplayStory(kHana, chapter)) continue;
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_StoryWidget(chapter);
  }
}

}  // namespace game
