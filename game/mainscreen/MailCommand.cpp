/*
 * Turns a mail's command word into calls on the managers and areas it concerns. Run classifies the
 * word with Match, then the switch passes the same full name to the helper that takes it apart:
 * QuestFeatures for feature words, Customer for the part after a prefix, BookTarget for the part
 * after the last slash. No state is kept here between calls; the effects land in the singletons.
 * Match and these helpers must agree on the form of a word, since Run relies on what Match has
 * accepted.
 */
#include "game/mainscreen/MailCommand.h"

#include "game/season/MileageShop_DollAccShop.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"
#include "game/doll/Area_Spinning.h"
#include "game/garden/Area_Harvest.h"
#include "game/hall/AreaManager.h"
#include "game/kitchen/Area_Roasting.h"
#include "game/online/AchieveController.h"
#include "game/online/ServerManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/story/StoryManager.h"

namespace game {

namespace {

// Match and Customer both test against these two constants, so the prefix that classifies a word
// is also the one cut off it.
constexpr const char* kStoryPrefix = "Story_";
constexpr const char* kChatPrefix = "Chat_";

// A reverse search that starts at position 0 can match only there, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A leading prefix with something after it.
bool Prefixed(const std::string& name, const std::string& prefix) {
  // The strict size test turns away a bare prefix: "Story_" fails, while "Story_A" passes with "A"
  // left over.
  return StartsWith(name, prefix) && name.size() > prefix.size();
}

// Runs one timer command; its area may be missing or fail inside, and the mail goes on regardless.
template <class F>
void Guarded(const char* what, F&& f) {
  // Only exceptions derived from std::exception become a warning here; a thrown value of another
  // type would pass on to the caller.
  try {
    std::forward<F>(f)();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Mail: ") + what + " failed: " + e.what());
  }
}

// The cast gives null both for a null area and for an area of another class, so callers need a
// single test before use.
Area_Harvest* Harvest() {
  return dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
}

// Adds or removes one code in the named book list. Acting only when the held state differs makes
// the command repeatable: a second mail with the same word saves nothing, and removing an entry
// that is not held is skipped.
void Book(const std::string& list, const std::string& name, bool add) {
  std::optional<int> code = MailCommand::BookTarget(name);
  if (!code) {
    engine::Log::Info("Mail: the book word " + name + " names no catalogue item");
    return;
  }
  SaveManager* save = SaveManager::instance();
  const bool held = save->Book_Contain(list, *code);
  if (add && !held) save->Save_BookInfo(list, *code);
  if (!add && held) save->Remove_BookInfo(list, *code);
}

}  // namespace

// The first hit wins, so the order of the tests is part of the result. "Quest" is looked for
// anywhere in the name and comes first: "Story_Quest" is a quest word, not a story.
MailCommand::Kind MailCommand::Match(const std::string& name) {
  auto Contains = [](const std::string& text, const char* part) { return TextUtil::Contains(text, part); };
  if (Contains(name, "Quest")) return Kind::Quest;
  // These two rows need the whole name to be equal. "SeasonPass_Reset_1" runs through the later
  // tests and ends as None.
  if (name == "SeasonPass_Reset") return Kind::SeasonPass_Reset;
  if (name == "DollMileage_Reset") return Kind::DollMileage_Reset;
  if (Prefixed(name, kStoryPrefix)) return Kind::Story;
  if (Prefixed(name, kChatPrefix)) return Kind::Chat;
  // The Remove_ words contain the plain ones. Were NoteTea tested first, "Remove_NoteTea/12" would
  // add the entry instead of removing it.
  if (Contains(name, "Remove_NoteTea")) return Kind::Remove_NoteTea;
  if (Contains(name, "Remove_NoteDoll")) return Kind::Remove_NoteDoll;
  if (Contains(name, "NoteTea")) return Kind::NoteTea;
  if (Contains(name, "NoteDoll")) return Kind::NoteDoll;
  if (Contains(name, "Complete_Harvest")) return Kind::Complete_Harvest;
  if (Contains(name, "Reset_Penguin")) return Kind::Reset_Penguin;
  if (Contains(name, "Complete_Adventure")) return Kind::Complete_Adventure;
  if (Contains(name, "Reset_MagicTag")) return Kind::Reset_MagicTag;
  if (Contains(name, "Complete_Spin")) return Kind::Complete_Spin;
  if (Contains(name, "Complete_Roast")) return Kind::Complete_Roast;
  if (Contains(name, "Tutorial_Achieve")) return Kind::Tutorial_Achieve;
  return Kind::None;
}

// Each feature word is looked for on its own, so one name can open several:
// "Quest_GiveDoll_Harvest" gives HARVEST, then GIVE_DOLL. With no feature word the result is empty
// and Run opens nothing.
std::vector<QuestOpen> MailCommand::QuestFeatures(const std::string& name) {
  static const std::pair<const char*, QuestOpen> kWords[] = {
      {"Harvest", QuestOpen::HARVEST},       {"DollCreate", QuestOpen::MAKE_DOLL}, {"DollFix", QuestOpen::FIX_DOLL},
      {"Adventure", QuestOpen::ADVENTURE},   {"GiveTea", QuestOpen::GIVE_TEA},     {"GiveDoll", QuestOpen::GIVE_DOLL},
      {"Ool", QuestOpen::OOL},               {"Interior", QuestOpen::INTEROIR},    {"Roasting", QuestOpen::ROASTING},
      {"Spinning", QuestOpen::SPINNING},     {"SShop", QuestOpen::SPECIAL_SHOP},   {"DollDeco", QuestOpen::DOLL_DECO},
  };
  std::vector<QuestOpen> features;
  for (const auto& [word, feature] : kWords) {
    if (TextUtil::Contains(name, word)) features.push_back(feature);
  }
  return features;
}

// Cuts the matching prefix off and keeps the rest unchanged: "Chat_A" gives "A".
std::optional<std::string> MailCommand::Customer(const std::string& name) {
  for (const char* prefix : {kStoryPrefix, kChatPrefix}) {
    if (Prefixed(name, prefix)) return name.substr(std::string(prefix).size());
  }
  return std::nullopt;
}

std::optional<int> MailCommand::BookTarget(const std::string& name) {
  // The last slash counts: "NoteTea/a/12" targets "12". A name without a slash is its own target.
  const size_t slash = name.rfind('/');
  const std::string target = slash == std::string::npos ? name : name.substr(slash + 1);
  ItemManager* items = ItemManager::instance();
  std::optional<int> code = TableReader::WholeNumber(target);
  // A number below 1, like text that is no whole number, goes on to the lookup by variable name.
  if (code && *code >= 1) {
    // A number names a code, never a variable name.
    if (items->m_itemDict.count(*code) == 0) return std::nullopt;
    return code;
  }
  if (ItemManager::ItemInfo* info = items->Get_ItemInfo(target)) return info->m_iItemCode;
  return std::nullopt;
}

// The count reaches only the story and chat calls; the other rows ignore it.
void MailCommand::Run(const std::string& name, int count) {
  const Kind kind = Match(name);
  // Recorded before the action, so the entry exists even if the call below throws. A name without
  // a row gets a log line instead.
  if (kind != Kind::None) engine::Recorder::Record("MailCommand", "Run", engine::Recorder::Join({name, std::to_string(count)}));
  switch (kind) {
    case Kind::None:
      engine::Log::Info("Mail: " + name + " is neither an item nor a command word");
      return;
    case Kind::Quest:
      for (QuestOpen feature : QuestFeatures(name)) QuestManager::instance()->Open_Area_byType(feature);
      return;
    case Kind::SeasonPass_Reset:
      SeasonPassManager::instance()->Reset_SaveData();
      return;
    // Two words with one effect: both rows lead to the same shop reset.
    case Kind::DollMileage_Reset:
    case Kind::Reset_MagicTag:
      Reset_MileageShop();
      return;
    case Kind::Story:
      // Customer is dereferenced without a test because Match returned Story on the same Prefixed
      // check. If one of the two changes its rule, the other must follow; the chat row depends on
      // this too.
      StoryManager::instance()->Restore_Story(*Customer(name), count);
      return;
    case Kind::Chat:
      StoryManager::instance()->Restore_Chat(*Customer(name), count);
      return;
    case Kind::Remove_NoteTea: Book("Tea", name, false); return;
    case Kind::Remove_NoteDoll: Book("Doll", name, false); return;
    case Kind::NoteTea: Book("Tea", name, true); return;
    case Kind::NoteDoll: Book("Doll", name, true); return;
    case Kind::Complete_Harvest: Complete_Harvest(); return;
    case Kind::Reset_Penguin: Reset_Penguin(); return;
    case Kind::Complete_Adventure: Complete_Adventure(); return;
    case Kind::Complete_Spin: Complete_Spinning(); return;
    case Kind::Complete_Roast: Complete_Roast(); return;
    case Kind::Tutorial_Achieve:
      ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
      return;
  }
}

// The area lookup runs inside the guarded lambda as well, so a standard exception there is logged
// like one from the harvest itself. An absent area ends the call without a message.
void MailCommand::Complete_Harvest() {
  Guarded("Complete_Harvest", [] {
    if (Area_Harvest* harvest = Harvest()) harvest->Forced_Complete_Harvest();
  });
}

void MailCommand::Complete_Adventure() {
  Guarded("Complete_Adventure", [] {
    if (Area_Harvest* harvest = Harvest()) harvest->Forced_Complete_Adventure();
  });
}

void MailCommand::Complete_Spinning() {
  Guarded("Complete_Spinning", [] {
    auto* spin = dynamic_cast<Area_Spinning*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Spnning));
    if (spin) spin->Forced_Complete();
  });
}

void MailCommand::Complete_Roast() {
  Guarded("Complete_Roast", [] {
    auto* roast = dynamic_cast<Area_Roasting*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Roasting));
    if (roast) roast->Forced_Complete();
  });
}

// Goes to the store manager without Guarded, so an exception would reach the caller of Run.
void MailCommand::Reset_Penguin() { StoreManager::instance()->Reset_Penguin(); }

void MailCommand::Reset_MileageShop() {
  // This entry comes on top of the one Run makes. It and the log line are written before the shop
  // is fetched, so they appear even when there is no shop to reset.
  engine::Recorder::Record("MileageShop_DollAccShop", "Reset_MileageShop");
  engine::Log::Info("Mail: the doll-accessory mileage shop is reset");
  if (MileageShop_DollAccShop* shop = StoreManager::instance()->DollMileageShop()) shop->Reset_MileageShop();
}

}  // namespace game
