/*
 * Tracks which story and chat chapters are open for a fixed set of customers and decides when a
 * closed one may open. Two flag dictionaries are the working state; the save holds the same facts
 * as masks whose bit numbers are positions in the chapter list. Start-up fills the dictionaries
 * with closed chapters, then sets flags from the masks or, failing that, from the rules. Later
 * openings compare saved serving records with the table's requirements, set the flag and write the
 * bit. Playing a chapter is handed to the cut-scene manager or to the scene layer that Layout
 * supplies.
 */
#include "game/story/StoryManager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
#include "game/story/CutSceneManager.h"
#include "game/story/HanaStory.h"
#include "game/story/StoryChapterRules.h"
#include "game/story/StoryScene.h"

namespace game {

namespace {

using Rules = StoryChapterRules;

constexpr const char* kHana = "hana";
constexpr const char* kEnding = "Ending";

// For customer6 this gives customer6_StoryChapter or customer6_ChatChapter. The name goes in as
// given, so callers pass it in lower case to reach one and the same save entry.
std::string MaskKey(bool chat, const std::string& customer) {
  return customer + (chat ? "_ChatChapter" : "_StoryChapter");
}

// The chapter list without its empty names. A chapter's index here is its bit number in the saved
// mask, so code that reads or writes masks has to count through this function, and reordering the
// table's chapters would make existing masks point at other chapters.
std::vector<std::string> Chapters(bool chat, const std::string& customer) {
  DataBaseManager* db = DataBaseManager::instance();
  std::vector<std::string> chapters = chat ? db->Get_Chapters_Chat(customer) : db->Get_Chapters(customer);
  chapters.erase(std::remove(chapters.begin(), chapters.end(), std::string()), chapters.end());
  return chapters;
}

// Splits a saved serving or present record into the entries that the rule checks take. The save is
// read anew on each call, so loops over chapters fetch the record once beforehand.
std::vector<std::string> Record(const std::string& key) {
  return Rules::SplitRecord(SaveManager::instance()->Get_GeneralInfo(key));
}

using RequireLists = OrderedDict<std::vector<std::string>>;

// The chapter's requirement lists; none (the chapter cannot open) when its title row does not read.
std::optional<RequireLists> Requirements(bool chat, const std::string& customer, const std::string& chapter) {
  DataBaseManager* db = DataBaseManager::instance();
  // A table read that throws becomes an empty optional, which the checks answer with false.
  // Without the catch, one bad title row would break off the start-up rebuild for the customers
  // after it.
  try {
    return chat ? db->Get_RequireInfo_Chat(customer, chapter) : db->Get_RequireInfo(customer, chapter);
  } catch (const std::exception& e) {
    engine::Log::Error("Story: the requirements of " + customer + " " + chapter + " do not read (" + e.what() +
                       "); the chapter stays closed");
    return std::nullopt;
  }
}

// Handed to Rules::ItemsMet as the tea test for story chapters. A name the item catalogue does not
// hold counts as no tea.
bool IsTea(const std::string& name) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  return info && info->m_strCategory == "Tea";
}

}  // namespace

const std::vector<std::string>& StoryManager::TrackedCustomers() {
  // The names are in lower case because they become dictionary keys, and IsOpen lowers the name it
  // is given before looking it up. Start-up walks them in this order, with the mask of hana held
  // back to the end.
  static const std::vector<std::string> kCustomers = {"customer6", "customer7", "customer8", "customer9",
                                                      "customer10", "customer11", "customer12", "hana",
                                                      "animal_1", "animal_2", "animal_3", "animal_4"};
  return kCustomers;
}

void StoryManager::Awake() { Init_Data(); }

// ---- queries ----

bool StoryManager::Tracked(const std::string& customer) const {
  // The comparison is exact: customer6 is tracked, Customer6 is not.
  const auto& all = TrackedCustomers();
  return std::find(all.begin(), all.end(), customer) != all.end();
}

// Expects the name already in lower case; the table's names are lowered for the comparison, the
// argument is not.
bool StoryManager::Openable(const std::string& customer) {
  if (customer == kHana) return false;
  for (const std::string& listed : DataBaseManager::instance()->Get_Customers()) {
    if (TextUtil::ToLower(listed) == customer) return true;
  }
  return false;
}

// Gives a pointer to the stored flag itself, so the functions that open chapters change the
// dictionary by writing through it.
bool* StoryManager::Flag(OpenFlags& flags, const std::string& customer, const std::string& chapter) {
  OrderedDict<bool>* chapters = flags.Find(customer);
  return chapters ? chapters->Find(chapter) : nullptr;
}

// An unknown customer or chapter reads as closed, not as an error.
bool StoryManager::IsOpen(const std::string& customer, const std::string& chapter) const {
  const OrderedDict<bool>* chapters = m_StoryOpen.Find(TextUtil::ToLower(customer));
  const bool* open = chapters ? chapters->Find(chapter) : nullptr;
  return open && *open;
}

bool StoryManager::IsOpen_Chat(const std::string& customer, const std::string& chapter) const {
  const OrderedDict<bool>* chapters = m_ChatOpen.Find(TextUtil::ToLower(customer));
  const bool* open = chapters ? chapters->Find(chapter) : nullptr;
  return open && *open;
}

// Earlier closed chapters are not looked at here, while Open_Chapter stops at the first closed
// one. A true answer therefore does not promise that Open_Chapter will open this chapter next.
bool StoryManager::IsOpen_Chapter(const std::string& customer, const std::string& chapter) {
  const std::string c = TextUtil::ToLower(customer);
  if (c == kHana) return false;
  const bool* open = Flag(m_StoryOpen, c, chapter);
  if (!open || *open) return false;
  return Check_CanOpen_item(c, chapter, Record(c + "_require"), Record(c + "_present"));
}

bool StoryManager::IsOpen_ChatChapter(const std::string& customer, const std::string& chapter) {
  const std::string c = TextUtil::ToLower(customer);
  if (c == kHana || Chapters(true, c).empty()) return false;
  const bool* open = Flag(m_ChatOpen, c, chapter);
  if (!open || *open) return false;
  // The chat list has its own pair of records, so servings noted for story chapters are not used
  // here.
  return Check_CanOpen_item_Chat(c, chapter, Record(c + "_requireChat"), Record(c + "_presentChat"));
}

// Two open chapters out of three give 66, since the cast drops the fraction. The early return for
// an empty list also keeps the division away from a count of zero.
int StoryManager::Get_CustomerStoryPercent(const std::string& customer) {
  if (!m_StoryOpen.ContainsKey(customer)) return 0;
  const OrderedDict<bool>* chapters = m_StoryOpen.Find(TextUtil::ToLower(customer));
  if (!chapters || chapters->empty()) return 0;
  int open = 0;
  for (const auto& [name, flag] : *chapters) open += flag ? 1 : 0;
  return static_cast<int>(static_cast<float>(open) / static_cast<float>(chapters->Count()) * 100.0f);
}

bool StoryManager::CanDisplayStory(const std::string& customer, const std::string& chapter) const {
  const std::string c = TextUtil::ToLower(customer);
  // A watched chapter leaves a save entry named after customer and chapter, such as customer6_A
  // for chapter A. Whatever text it holds counts as watched.
  return IsOpen(c, chapter) && SaveManager::instance()->Get_GeneralInfo(c + "_" + chapter).empty();
}

// ---- the rules ----

bool StoryManager::Check_CanOpen_story(const std::string& customer, const std::string& chapter) {
  const std::optional<RequireLists> info = Requirements(false, customer, chapter);
  if (!info) return false;
  // The first entry of the list is the one that is read. It is cut at the first underscore, so
  // customer6_A_2 asks whether chapter A_2 of customer6 is open. An absent or empty list sets no
  // condition, while an entry without an underscore keeps the chapter closed.
  const std::vector<std::string>* story = info->Find("RequireStory");
  if (!story || story->empty()) return true;
  const std::string& entry = story->front();
  const size_t cut = entry.find('_');
  if (cut == std::string::npos) return false;
  return IsOpen(entry.substr(0, cut), entry.substr(cut + 1));
}

// Reads the chat table's row, but the chapter named there is still looked up among the story
// chapters, through IsOpen and not IsOpen_Chat.
bool StoryManager::Check_CanOpen_chat(const std::string& customer, const std::string& chapter) {
  const std::optional<RequireLists> info = Requirements(true, customer, chapter);
  if (!info) return false;
  const std::vector<std::string>* story = info->Find("RequireStory");
  if (!story || story->empty()) return true;
  const std::string& entry = story->front();
  const size_t cut = entry.find('_');
  if (cut == std::string::npos) return false;
  return IsOpen(entry.substr(0, cut), entry.substr(cut + 1));
}

// The story condition is tested first and the records are compared only when it holds. The records
// come in as arguments so that a loop over chapters need not fetch them for each one.
bool StoryManager::Check_CanOpen_item(const std::string& customer, const std::string& chapter,
                                      const std::vector<std::string>& requireRecord,
                                      const std::vector<std::string>& presentRecord) {
  return Check_CanOpen_story(customer, chapter) && RecordsMet(false, customer, chapter, requireRecord, presentRecord);
}

bool StoryManager::Check_CanOpen_item_Chat(const std::string& customer, const std::string& chapter,
                                           const std::vector<std::string>& requireRecord,
                                           const std::vector<std::string>& presentRecord) {
  return Check_CanOpen_chat(customer, chapter) && RecordsMet(true, customer, chapter, requireRecord, presentRecord);
}

// Items and presents must both be satisfied, and a list that sets no condition counts as
// satisfied. SetsCondition has to be asked before a list is dereferenced, because the lookup gives
// a pointer that may be null.
bool StoryManager::RecordsMet(bool chat, const std::string& customer, const std::string& chapter,
                              const std::vector<std::string>& requireRecord, const std::vector<std::string>& presentRecord) {
  const std::optional<RequireLists> info = Requirements(chat, customer, chapter);
  if (!info) return false;
  const std::vector<std::string>* items = info->Find("RequireItem");
  const std::vector<std::string>* presents = info->Find("RequirePresent");
  // Story chapters add teas of one family together; chat chapters match each item by name.
  if (Rules::SetsCondition(items) && !Rules::ItemsMet(*items, requireRecord, chat ? nullptr : IsTea)) return false;
  return !Rules::SetsCondition(presents) || Rules::PresentsMet(*presents, presentRecord);
}

// ---- opening ----

std::string StoryManager::Open_Chapter(const std::string& customer) {
  const std::string c = TextUtil::ToLower(customer);
  if (!Openable(c)) return {};
  // Walks to the first closed chapter. With chapters 0 and 1 open, the check runs for index 2; if
  // that fails the function returns empty, even when chapter 3 would meet its own requirements.
  const std::vector<std::string> chapters = Chapters(false, c);
  for (size_t n = 0; n < chapters.size(); ++n) {
    bool* open = Flag(m_StoryOpen, c, chapters[n]);
    if (!open || *open) continue;
    // Only the first closed chapter may open; a later one waits its turn.
    if (!Check_CanOpen_item(c, chapters[n], Record(c + "_require"), Record(c + "_present"))) return {};
    *open = true;
    // The bit is saved before the records are emptied. Emptying them makes the next chapter count
    // its servings from nothing instead of from those that opened this one.
    Save_Chatper(c, static_cast<int>(n));
    Clear_CustomerData(c);
    engine::Log::Info("Story: " + c + " opens " + chapters[n]);
    return chapters[n];
  }
  // Reached when the loop has met no closed chapter. The call that opens a customer's last chapter
  // returns above, so the ending is looked at by a later call.
  Open_AllStory();
  return {};
}

// A chat chapter that does not qualify is passed over, so chats can open out of table order. One
// call opens at most one, and the records are kept, so the next call can open another from the
// same servings.
std::string StoryManager::Open_ChatChapter(const std::string& customer) {
  const std::string c = TextUtil::ToLower(customer);
  if (!Openable(c)) return {};
  const std::vector<std::string> chapters = Chapters(true, c);
  const std::vector<std::string> served = Record(c + "_requireChat");
  const std::vector<std::string> given = Record(c + "_presentChat");
  for (size_t n = 0; n < chapters.size(); ++n) {
    bool* open = Flag(m_ChatOpen, c, chapters[n]);
    if (!open || *open || !Check_CanOpen_item_Chat(c, chapters[n], served, given)) continue;
    *open = true;
    Save_ChatChatper(c, static_cast<int>(n));
    engine::Log::Info("Story: " + c + " opens the chat " + chapters[n]);
    return chapters[n];
  }
  return {};
}

void StoryManager::Open_AllStory() {
  DataBaseManager* db = DataBaseManager::instance();
  int walked = 0;
  for (const std::string& listed : db->Get_Customers()) {
    // Looks at no more names than there are tracked customers; names that have no flags are passed
    // over but still counted.
    if (walked++ >= m_StoryOpen.Count()) break;
    const OrderedDict<bool>* chapters = m_StoryOpen.Find(TextUtil::ToLower(listed));
    if (!chapters) continue;
    for (const auto& [name, open] : *chapters) {
      if (!open) return;
    }
  }
  SaveManager* save = SaveManager::instance();
  if (!save->Get_GeneralInfo(kEnding).empty()) return;
  // Written before the cut-scene starts, so a further call finds the entry and returns above.
  save->Save_GeneralFlag(kEnding, true);
  engine::Log::Info("Story: every chapter is open; the ending plays");
  CutSceneManager::instance()->Initiate_CutScene(kEnding);
}

void StoryManager::Restore_Story(const std::string& customer, int number) { Restore(false, customer, number); }
void StoryManager::Restore_Chat(const std::string& customer, int number) { Restore(true, customer, number); }

void StoryManager::Restore(bool chat, const std::string& customer, int number) {
  OrderedDict<bool>* flags = (chat ? m_ChatOpen : m_StoryOpen).Find(customer);
  if (!Tracked(customer) || !flags) {
    engine::Log::Warning("Story: a gift names the unknown customer \"" + customer + "\"; nothing restored");
    return;
  }
  const std::vector<std::string> chapters = Chapters(chat, customer);
  const bool opening = number >= 0;
  // Zero cannot carry a minus sign, so closing is shifted by one: 2 opens index 2, -1 closes index
  // 0 and -3 closes index 2.
  const int n = opening ? number : -number - 1;
  // Has to come before n is used as an index. The kMaxChapters limit applies even when the table
  // lists more chapters.
  if (n >= static_cast<int>(chapters.size()) || n >= Rules::kMaxChapters) {
    engine::Log::Warning("Story: " + customer + " has no chapter " + std::to_string(n) + " to restore");
    return;
  }
  // Flag and mask are changed together, so the result shows at once and is still there after a
  // restart. The requirements are not checked, and the serving records are left alone.
  if (bool* open = flags->Find(chapters[static_cast<size_t>(n)])) *open = opening;
  SaveManager* save = SaveManager::instance();
  const std::string key = MaskKey(chat, customer);
  save->Save_GeneralInfo(key, opening ? Rules::WithBit(save->Get_GeneralInfo(key), n)
                                      : Rules::WithoutBit(save->Get_GeneralInfo(key), n));
  engine::Log::Info("Story: " + customer + (opening ? " reopens " : " closes ") + chapters[static_cast<size_t>(n)]);
}

// Reads the mask, adds one bit and writes it back, so the bits of the other chapters stay. The
// number is an index into the Chapters list, and the name must already be in lower case because it
// goes into the key unchanged.
void StoryManager::Save_Chatper(const std::string& customer, int number) {
  SaveManager* save = SaveManager::instance();
  const std::string key = MaskKey(false, customer);
  save->Save_GeneralInfo(key, Rules::WithBit(save->Get_GeneralInfo(key), number));
}

void StoryManager::Save_ChatChatper(const std::string& customer, int number) {
  SaveManager* save = SaveManager::instance();
  const std::string key = MaskKey(true, customer);
  save->Save_GeneralInfo(key, Rules::WithBit(save->Get_GeneralInfo(key), number));
}

// Empties the story pair of records; the chat pair, under requireChat and presentChat, is
// untouched.
void StoryManager::Clear_CustomerData(const std::string& customer) {
  const std::string c = TextUtil::ToLower(customer);
  SaveManager* save = SaveManager::instance();
  save->Save_GeneralInfo(c + "_present", "");
  save->Save_GeneralInfo(c + "_require", "");
}

// Can open several chapters in one call, and neither saves a mask nor empties the records.
// Chapters are tried in table order, so one opened here can satisfy the RequireStory of a later
// one in the same loop.
void StoryManager::Set_OpenChapter(const std::string& customer) {
  const std::string c = TextUtil::ToLower(customer);
  if (!Openable(c)) return;
  const std::vector<std::string> served = Record(c + "_require");
  const std::vector<std::string> given = Record(c + "_present");
  for (const std::string& chapter : Chapters(false, c)) {
    bool* open = Flag(m_StoryOpen, c, chapter);
    if (open && !*open && Check_CanOpen_item(c, chapter, served, given)) *open = true;
  }
}

// A chat waits on story flags, which this loop does not change, so the chats opened here do not
// unlock one another.
void StoryManager::Set_OpenChapter_Chat(const std::string& customer) {
  const std::string c = TextUtil::ToLower(customer);
  if (!Openable(c)) return;
  const std::vector<std::string> served = Record(c + "_requireChat");
  const std::vector<std::string> given = Record(c + "_presentChat");
  for (const std::string& chapter : Chapters(true, c)) {
    bool* open = Flag(m_ChatOpen, c, chapter);
    if (open && !*open && Check_CanOpen_item_Chat(c, chapter, served, given)) *open = true;
  }
}

// ---- start-up ----

void StoryManager::Init_Data() {
  if (m_initialized) return;
  // Set before the work, so a call made while it is running returns at once.
  m_initialized = true;
  // The dictionaries are filled for all customers before the first mask is read. A rebuild for one
  // customer also tries the chapters of others, and a chapter without a flag cannot be opened.
  for (const std::string& c : TrackedCustomers()) Set_Dict(c);
  for (const std::string& c : TrackedCustomers()) {
    if (c != kHana) Set_StoryData(c);
  }
  // Chats follow the ordinary customers' story masks, because a chat's RequireStory is answered
  // from the story flags.
  Set_OpenChats();
  Init_HanaData();
  Set_StoryData(kHana);
}

// Adds the customer to both dictionaries even when a chapter list is empty, and starts its
// chapters closed.
void StoryManager::Set_Dict(const std::string& customer) {
  const std::string c = TextUtil::ToLower(customer);
  OrderedDict<bool>* story = m_StoryOpen.TryAdd(c, {}).first;
  OrderedDict<bool>* chat = m_ChatOpen.TryAdd(c, {}).first;
  for (const std::string& chapter : Chapters(false, c)) story->TryAdd(chapter, false);
  for (const std::string& chapter : Chapters(true, c)) chat->TryAdd(chapter, false);
}

void StoryManager::Set_StoryData(const std::string& customer) { Restore_Mask(false, TextUtil::ToLower(customer)); }
void StoryManager::Set_ChatData(const std::string& customer) { Restore_Mask(true, TextUtil::ToLower(customer)); }

void StoryManager::Set_OpenChats() {
  for (const std::string& c : TrackedCustomers()) {
    // Searching backwards from position 0 tests the start of the name: customer6 passes, animal_1
    // and hana do not.
    if (c.rfind("customer", 0) == 0) Set_ChatData(c);
  }
}

// Reading a mask sets flags but clears none, so it relies on Set_Dict having started them as
// false.
void StoryManager::Restore_Mask(bool chat, const std::string& c) {
  SaveManager* save = SaveManager::instance();
  const std::string key = MaskKey(chat, c);
  OpenFlags& flags = chat ? m_ChatOpen : m_StoryOpen;
  const std::vector<std::string> chapters = Chapters(chat, c);
  const std::string saved = save->Get_GeneralInfo(key);
  if (!saved.empty()) {
    if (const std::optional<int> mask = Rules::ReadMask(saved)) {
      for (size_t n = 0; n < chapters.size(); ++n) {
        const int bit = Rules::Bit(static_cast<int>(n));
        // A bit of zero means the index has no place in the mask, so that chapter's flag is left
        // as it is.
        if (bit == 0 || (*mask & bit) == 0) continue;
        if (bool* open = Flag(flags, c, chapters[n])) *open = true;
      }
      return;
    }
    engine::Log::Warning("Story: the saved mask " + key + " \"" + saved + "\" does not read; rebuilt from the rules");
  }
  // No mask yet (or an unreadable one): open what the rules allow now, twice over so that a chapter
  // waiting on another customer's chapter opens too, and save the result.
  for (int pass = 0; pass < 2; ++pass) {
    // Suppose customer6 waits on a chapter of customer7. The first pass tries customer6 too early,
    // as customer7 comes later in the list; the second pass finds that chapter open.
    for (const std::string& other : TrackedCustomers()) {
      if (other == kHana) continue;
      if (chat) {
        if (other.rfind("customer", 0) == 0) Set_OpenChapter_Chat(other);
      } else {
        Set_OpenChapter(other);
      }
    }
  }
  // Starting from 0 means that a customer with nothing open still saves a non-empty mask, which
  // the next start tries to read before it considers a rebuild. The passes may have set flags of
  // other customers, but only this customer's key is written.
  std::string mask = "0";
  for (size_t n = 0; n < chapters.size(); ++n) {
    const bool* open = Flag(flags, c, chapters[n]);
    if (open && *open) mask = Rules::WithBit(mask, static_cast<int>(n));
  }
  save->Save_GeneralInfo(key, mask);
}

// ---- Hana ----

void StoryManager::Init_HanaData() { HanaStory::instance()->Init_HanaData(); }

void StoryManager::Set_HanaData(const std::string& chapter, const std::string& kind) {
  engine::Recorder::Record("StoryManager", "Set_HanaData", engine::Recorder::Join({chapter, kind}));
  HanaStory::instance()->Set_HanaData(chapter, kind);
}

bool StoryManager::CanOpen_Hana(const std::string& chapter) const { return HanaStory::instance()->CanOpen_Hana(chapter); }

int StoryManager::Get_CurrentCount_Hana(const std::string& chapter, const std::string& counter) const {
  return HanaStory::instance()->Get_CurrentCount_Hana(chapter, counter);
}

// ---- talk scenes ----

void StoryManager::Play_Story(const std::string& customer, const std::string& chapter, bool isHall, bool isChat) {
  engine::Recorder::Record("StoryManager", "Play_Story",
                           engine::Recorder::Join({customer, chapter, engine::Recorder::Flag(isHall), engine::Recorder::Flag(isChat)}));
  // Comes before the layer check, so Hana's chapters do not need the talk-scene layer. The hall
  // and chat choices have no effect on them.
  if (customer == kHana && !chapter.empty()) {
    CutSceneManager::instance()->Initiate_CutScene(HanaStory::CutSceneCode(chapter));
    return;
  }
  if (chapter.empty()) return;
  if (!m_scene) {
    engine::Log::Warning("Story: no talk-scene layer; " + customer + " " + chapter + " is not played");
    return;
  }
  m_scene->Play_Story(customer, chapter, isHall, isChat);
}

// Does nothing until Layout has supplied the layer; the three forwarders below keep to the same
// rule.
void StoryManager::Set_TableItem(const std::string& animation, const std::string& item) {
  if (m_scene) m_scene->Set_TableItem(animation, item);
}

void StoryManager::OnClick_Go() {
  if (m_scene) m_scene->OnClick_Go();
}

void StoryManager::OnClick_Mini() {
  if (m_scene) m_scene->OnClick_Mini();
}

void StoryManager::End_StoryMode() {
  if (m_scene) m_scene->End_StoryMode();
}

StoryManager* StoryManager::Layout(engine::GameObject* canvas) {
  StoryManager* manager = instance();
  manager->m_scene = StoryScene::Layout(canvas);
  return manager;
}

}  // namespace game
