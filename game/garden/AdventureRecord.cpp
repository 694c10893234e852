/*
 * Keeps the adventures' state in the save, as short texts under general keys and as doll records
 * under shelf and away keys. Nothing is cached here, so each query parses the stored text again.
 * Sending a doll away copies its record to the away key and frees the shelf key; a return goes the
 * other way, and both then refresh the orders and the workshop's shelf. Ends are stored as points
 * in time, not as seconds left, so an adventure goes on while the game is closed.
 */
#include "game/garden/AdventureRecord.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"

namespace game {

namespace {

// Empty parts are kept and at least one part comes back, even for an empty text: "a//b" gives "a",
// "" and "b". Parse relies on this when it reads the first field unchecked.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// A record can exist and still be blank: a first parts code of 0 means that no doll stands there.
bool HoldsDoll(const std::shared_ptr<SaveManager::SaveDollInfo>& doll) {
  return doll && !doll->m_iPartsCodes.empty() && doll->m_iPartsCodes[0] != 0;
}

// The hit points come in separately so that Return_Doll can lower them; the other values are
// copied from the record.
void Save_Doll(const std::string& key, const SaveManager::SaveDollInfo& doll, int hp) {
  SaveManager::instance()->Save_DollInfo(key, doll.m_strDollName, doll.m_iPartsCodes, doll.m_iThreadCodes, hp,
                                         doll.m_isLock, &doll.m_decoCodes);
}

}  // namespace

std::optional<AdventureRecord::Running> AdventureRecord::Parse(const std::string& value) {
  if (value.empty()) return std::nullopt;
  const std::vector<std::string> fields = SplitAt(value, '/');
  Running running;
  // Without this check an empty field would give one empty key instead of no keys.
  if (!fields[0].empty()) running.dollKeys = SplitAt(fields[0], ',');
  if (fields.size() > 1) running.endTime = fields[1];
  if (fields.size() > 2) running.useCapybara = TextUtil::IsTrue(fields[2]);
  return running;
}

// The inverse of Parse. The slashes are written even when the fields are empty, so a formatted
// record never reads as "does not run".
std::string AdventureRecord::Format(const Running& running) {
  std::string keys;
  for (const std::string& key : running.dollKeys) keys += (keys.empty() ? "" : ",") + key;
  return keys + "/" + running.endTime + "/" + TextUtil::FlagText(running.useCapybara);
}

std::optional<AdventureRecord::Running> AdventureRecord::Read(const std::string& code) {
  return Parse(SaveManager::instance()->Get_GeneralInfo(code));
}

void AdventureRecord::Write(const std::string& code, const Running& running) {
  SaveManager::instance()->Save_GeneralInfo(code, Format(running));
}

// An empty text is what Parse takes for no running adventure. The dolls under the away keys are
// not touched.
void AdventureRecord::Clear(const std::string& code) { SaveManager::instance()->Save_GeneralInfo(code, ""); }

std::string AdventureRecord::Get_Time_FromData(const std::string& code) {
  std::optional<Running> running = Read(code);
  return running ? running->endTime : std::string();
}

// None and an empty list differ: none means no record, an empty list a record without keys.
std::optional<std::vector<std::string>> AdventureRecord::Get_DollCode_FromData(const std::string& code) {
  std::optional<Running> running = Read(code);
  if (!running) return std::nullopt;
  return running->dollKeys;
}

bool AdventureRecord::Get_UseCapybara_FromData(const std::string& code) {
  std::optional<Running> running = Read(code);
  return running && running->useCapybara;
}

float AdventureRecord::Remaining(const std::string& code) {
  std::optional<Running> running = Read(code);
  if (!running) return -1.0f;
  // An unreadable end reads as 0 seconds: the adventure is ready.
  return std::max(0.0f, static_cast<float>(TimeManager::Calculate_TimeDiff(running->endTime)));
}

// The first key is there for any count, even 0, and a count above 2 still gives two keys.
std::vector<std::string> AdventureRecord::AwayKeys(const std::string& code, int dollCount) {
  std::vector<std::string> keys{code + "_1"};
  if (dollCount >= 2) keys.push_back(code + "_2");
  return keys;
}

// Replaces whatever record stood under the code. It lists the away keys by the count alone and
// moves no doll; that is Leave_Shelf's work.
void AdventureRecord::Start(const std::string& code, int dollCount, float seconds, bool useCapybara) {
  Write(code, Running{AwayKeys(code, dollCount), TimeManager::Calculate_DestTime(seconds), useCapybara});
}

// With 900 seconds left, taking off 600 stores an end 300 seconds from now; with 50 left the
// result is 0 and the end is now. The keys and the capybara flag are written back unchanged.
float AdventureRecord::Shorten(const std::string& code, float seconds) {
  std::optional<Running> running = Read(code);
  if (!running) return -1.0f;
  // From the stored end, not from a countdown that stood still while the game was paused or away.
  const float left = std::max(0.0f, Remaining(code) - seconds);
  running->endTime = TimeManager::Calculate_DestTime(left);
  Write(code, *running);
  engine::Log::Info("AdventureRecord: " + code + " shortened, " + std::to_string(static_cast<int>(left)) + " s left");
  return left;
}

// Only the end changes. The record stays, so the adventure still counts as running, with no time
// left.
bool AdventureRecord::Forced_Complete(const std::string& code) {
  std::optional<Running> running = Read(code);
  if (!running) return false;
  running->endTime = TimeManager::Calculate_DestTime(0.0f);
  Write(code, *running);
  engine::Log::Info("AdventureRecord: " + code + " ends now");
  return true;
}

// The stored end is handed out but not compared with the clock: REST is still given after the rest
// has run out, until another state is saved.
AdventureRecord::Capybara AdventureRecord::Capybara_State(std::string* endTime) {
  const std::string value = SaveManager::instance()->Get_GeneralInfo(kCapybaraKey);
  const size_t comma = value.find(',');
  if (endTime) *endTime = comma == std::string::npos ? std::string() : value.substr(comma + 1);
  // Without a comma the position is npos and substr takes the whole text, so an empty record ends
  // as FREE.
  const std::string kind = value.substr(0, comma);
  if (kind == "adventure") return Capybara::ADVENTURE;
  if (kind == "rest") return Capybara::REST;
  return Capybara::FREE;
}

void AdventureRecord::Capybara_Away(float seconds) {
  SaveManager::instance()->Save_GeneralInfo(kCapybaraKey, "adventure," + TimeManager::Calculate_DestTime(seconds));
}

void AdventureRecord::Capybara_Rest() {
  SaveManager::instance()->Save_GeneralInfo(kCapybaraKey,
                                            "rest," + TimeManager::Calculate_DestTime(kCapybaraRestSeconds));
}

bool AdventureRecord::Leave_Shelf(const std::string& shelfKey, const std::string& awayKey) {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(shelfKey);
  if (!HoldsDoll(doll)) {
    engine::Log::Info("AdventureRecord: no doll under " + shelfKey + " to send away");
    return false;
  }
  // The copy is saved before the shelf key is freed, so the doll is stored under at least one key
  // throughout. A record already under the away key is overwritten.
  Save_Doll(awayKey, *doll, doll->m_hp);
  DollShelf::Free(shelfKey);
  DollShelf::Refresh_Orders(shelfKey);
  Reload_Shelves();
  return true;
}

// The shelf key is not checked for a doll of its own, so the caller has to pass a free place or
// one that may be overwritten.
std::optional<int> AdventureRecord::Return_Doll(const std::string& awayKey, const std::string& shelfKey, int hpLoss) {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(awayKey);
  if (!HoldsDoll(doll)) return std::nullopt;
  // 30 hit points with a loss of 12 leave 18, and a loss of 50 leaves 0. A negative loss counts as
  // 0, so a return never heals.
  const int hp = std::max(0, doll->m_hp - std::max(0, hpLoss));
  Save_Doll(shelfKey, *doll, hp);
  DollShelf::Free(awayKey);
  // Customers who ordered what stood under the key before keep no order for a doll that changed.
  DollShelf::Refresh_Orders(shelfKey);
  Reload_Shelves();
  return hp;
}

// The running record is not looked at here, so call this only for an adventure that does not run;
// otherwise it brings back dolls that are still out. Both away keys are tried, whatever the
// adventure's doll count.
void AdventureRecord::Return_MissingDoll(const std::string& code) {
  for (const std::string& away : AwayKeys(code, 2)) {
    if (!HoldsDoll(SaveManager::instance()->Get_SaveDollInfo(away))) continue;
    // Asked again for each doll, because the return of the first one takes up a place.
    const std::vector<std::string> free = DollShelf::Get_EmptySpace();
    if (free.empty()) {
      engine::Log::Info("AdventureRecord: " + away + " stays away, no free shelf place");
      continue;
    }
    engine::Log::Info("AdventureRecord: " + away + " back to " + free.front());
    Return_Doll(away, free.front(), 0);
  }
}

void AdventureRecord::Reload_Shelves() {
  // The cast gives null when the area is absent or of another type. The shelf is then left alone,
  // while the saved records are already changed.
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  DollShelf* shelf = workshop ? workshop->Shelf() : nullptr;
  if (!shelf) return;
  shelf->Load_Data();
  if (UI_DollShelf* screen = shelf->ShelfScreen()) screen->Restart();
}

}  // namespace game
