/*
 * Keeps the player's progress in JSON documents: it turns records into entries and hands them to
 * m_files, which holds, reads and writes the documents. General values, trays, kitchen, book and
 * favourites share the main document, while items, seats, interior, sets, harvest, dolls and
 * quests have sections of their own. Writers of a section usually reload it afterwards so that the
 * next read sees the new record; items are the exception, being read from a copy that is refreshed
 * on request. Awake has to run before the rest, because it opens the store and completes the files
 * of a first run.
 */
#include "game/core/SaveManager.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/JsonManager.h"
#include "game/core/SaveRecordJson.h"
#include "game/data/TableReader.h"
#include "game/core/IInteriorRecords.h"
#include "game/core/IOnlineServices.h"
#include "game/core/IQuestProgress.h"

namespace game {

namespace {

// Indexed by the numeric value of AREA, so the order must match the enum. The names are also the
// keys under which Save_DisplayHowTo records a how-to, so changing one loses that record in
// existing saves.
constexpr std::array<const char*, 15> kAreaNames = {
    "OPTION",  "HALL",      "OOL",       "INTERIOR",  "TEA_MAKE", "TEA_SHOP",    "HARVEST", "DRY",
    "ROAST",   "ADVENTURE", "DOLL_NOTE", "DOLL_MAKE", "DOLL_REPAIR", "SPINN",    "ITEM_RE",
};

// The starting items of the first run, in the order they are written.
constexpr std::array<int, 13> kStartingItems = {101,   102,   1901,  1001,  1614,  20001, 20201,
                                                20501, 21003, 21004, 26001, 27501, 27001};

// The quest that must be open or cleared before an area's how-to may show.
const char* HowToQuest(SaveManager::AREA area) {
  // An area without a case has no quest condition; the null result makes CanDisplay_HowTo skip the
  // quest check.
  switch (area) {
    case SaveManager::AREA::OOL: return "MQuest_0027";
    case SaveManager::AREA::HARVEST: return "MQuest_0008";
    case SaveManager::AREA::DRY: return "MQuest_0017";
    case SaveManager::AREA::ROAST: return "MQuest_0016";
    case SaveManager::AREA::ADVENTURE: return "MQuest_0030";
    case SaveManager::AREA::DOLL_REPAIR: return "MQuest_0032";
    case SaveManager::AREA::SPINN: return "MQuest_0028";
    default: return nullptr;
  }
}

// One item of the default hall: its code and position. Its place in kDefaultInterior becomes its
// interior index.
struct DefaultInterior {
  int code;
  float x;
  float y;
};
// The hall of a new game: the wooden chair stands under the window, between the two seats, whose own
// chairs it would cover anywhere else.
constexpr std::array<DefaultInterior, 5> kDefaultInterior = {{
    {20201, 0.08f, -1.6f},
    {20501, -1.52f, 4.48f},
    {21003, -2.48f, 5.28f},
    {21004, 0.08f, 5.76f},
    {26001, 1.84f, 8.0f},
}};

using SAVE_FILES = SaveManager::SAVE_FILES;

}  // namespace

// A value without a name in the table falls back to its number, so 15 gives "15" instead of
// reading past the array.
std::string SaveManager::Name(AREA area) {
  const int i = static_cast<int>(area);
  return i >= 0 && i < static_cast<int>(kAreaNames.size()) ? kAreaNames[i] : std::to_string(i);
}

// ---- start-up and the files ---------------------------------------------------------------------

void SaveManager::Awake() {
  // Another instance already holds the role. This one must return before it reaches the store, or
  // it would open and prepare the same files a second time.
  if (instance() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  JsonManager::instance()->SaveDataKey();

  m_strOriginPath = SaveFileStore::TemplatePath();
  engine::Log::Info("SaveManager: template path " + m_strOriginPath);
  m_strSavePath = SaveFileStore::SaveFolder();
  engine::Log::Info("SaveManager: save folder " + m_strSavePath);
  // Open decides between the two ways to start: true creates the sections and seeds them, false
  // looks for what an earlier first run left undone.
  if (m_files.Open(m_strSavePath)) {
    Init_Infos();
  } else {
    Complete_Infos();
  }

  // Loaded after both branches, since either of them may have created or seeded files.
  m_files.ReloadMain();
  m_files.Cache(SAVE_FILES::DollInfo) = m_files.ReadFile(FileName(SAVE_FILES::DollInfo));
}

void SaveManager::Init_Infos() {
  engine::Log::Info("Initialize _ Infos");
  // Walks the enum by number, so a new kind must stand before END to be prepared here and in
  // Complete_Infos.
  for (int i = 0; i < static_cast<int>(SAVE_FILES::END); ++i) {
    const SAVE_FILES kind = static_cast<SAVE_FILES>(i);
    const bool created = m_files.PrepareSection(kind);
    if (kind == SAVE_FILES::GeneralInfo) {
      // Contain_Data and the keyed Find_Json answer from the map filled here, not from the file.
      const JsonNode doc = m_files.ReadFile(FileName(kind));
      for (const std::string& key : doc.Keys()) {
        m_dicGeneralInfo[key] = std::make_shared<Save_General>(key, doc[key].Value());
      }
    }
    // Seeds go only into files made just now: a surviving file holds the player's state.
    if (IsSeeded(kind) && !created) {
      engine::Log::Info("SaveManager: " + FileName(kind) + " kept as it was; not seeded again");
      continue;
    }
    Seed(kind);
  }
}

void SaveManager::Complete_Infos() {
  for (int i = 0; i < static_cast<int>(SAVE_FILES::END); ++i) {
    const SAVE_FILES kind = static_cast<SAVE_FILES>(i);
    // A section the game will not read at start is only looked for on the disk, not read.
    if (!IsSeeded(kind) && m_files.OnDisk(FileName(kind))) continue;
    // An unreadable section is kept aside and read as empty where it is used, as before; only a
    // missing one, or a seeded one holding nothing at all, is what a cut first run leaves.
    if (m_files.StateOf(FileName(kind)) == SaveFileStore::FileState::Unreadable) continue;
    const bool created = m_files.PrepareSection(kind);
    // A file created just now is known to need its seed, so the contents are read only for a
    // seeded section that was already there.
    const bool empty = !created && IsSeeded(kind) && m_files.ReadFile(FileName(kind)).Count() == 0;
    // A section with contents is left alone; without this the seeds would overwrite the items and
    // the first seat of a returning player.
    if (!created && !empty) continue;
    engine::Log::Warning("SaveManager: " + FileName(kind) + " was left " + (created ? "missing" : "empty") +
                         " by a first run cut short; " + (IsSeeded(kind) ? "given its starting contents" : "made"));
    if (IsSeeded(kind)) Seed(kind);
  }
}

// Must agree with Seed: a kind named here but not handled there would be logged as given its
// starting contents and stay empty.
bool SaveManager::IsSeeded(SAVE_FILES kind) { return kind == SAVE_FILES::CustomerInfo || kind == SAVE_FILES::ItemInfo; }

void SaveManager::Seed(SAVE_FILES kind) {
  // Seat 0 is the one seat written here. Another seat gets its empty record from
  // Get_SaveCustomerInfo when it is first read without one stored.
  if (kind == SAVE_FILES::CustomerInfo) Save_CustomerInfo(0, EmptySeatRecord());
  if (kind == SAVE_FILES::ItemInfo) {
    for (int code : kStartingItems) Set_InitItemData(code);
  }
}

void SaveManager::Remove_AllLocalDatas() {
  // The order matters: the old files go first, because Init_Infos seeds a section only when its
  // file is newly made. An ItemInfo file still there would be kept as it was, without the starting
  // items.
  m_files.RemoveAll();
  engine::Log::Info("SaveManager: all local save files removed; making the first save again");
  m_files.CreateMainFromTemplate();
  Init_Infos();
}

void SaveManager::Save_Info(const std::string& fileName, const std::string& pathKey, const JsonNode& json) {
  m_files.Write(fileName, json, pathKey);
}

// The kind is not looked at; the map holds general records whatever the caller passes.
bool SaveManager::Contain_Data(SAVE_FILES /*kind*/, const std::string& key) const {
  return m_dicGeneralInfo.count(key) > 0;
}

// Throws std::out_of_range for an unknown key, so ask Contain_Data first. The reference is to a
// record owned by the map, and Init_Infos puts new records in their place, so do not keep it
// across Remove_AllLocalDatas.
Save_General& SaveManager::Find_Json(SAVE_FILES /*kind*/, const std::string& key) {
  auto it = m_dicGeneralInfo.find(key);
  if (it == m_dicGeneralInfo.end()) throw std::out_of_range("SaveManager: no general record " + key);
  return *it->second;
}

JsonNode SaveManager::Find_Json(SAVE_FILES kind) {
  JsonNode doc = m_files.ReadFile(FileName(kind));
  // A copy: the caller may change it without changing what is saved.
  return doc.IsObject() ? doc.Clone() : JsonNode();
}

void SaveManager::Drain_Saves() { m_files.Drain(); }

void SaveManager::OnApplicationQuit() {
  // A first run kept back lands with what the others save as they quit, in one commit, at the end of
  // the frame or of the store.
  if (m_files.HoldingFirstRun()) {
    m_files.ReleaseFirstRun();
    return;
  }
  m_files.Drain();
}

void SaveManager::OnApplicationPause(bool paused) {
  // A mobile system may end a paused game without any quit call, so a first run still held back is
  // released now.
  if (paused) m_files.ReleaseFirstRun();
}

void SaveManager::OnApplicationFocus(bool focus) {
  // Losing focus is treated like a pause, as the game may not get another chance to save.
  if (!focus) m_files.ReleaseFirstRun();
}

void SaveManager::LateUpdate() {
  // The first click, released back key or typed character ends the holding of a first run.
  // HoldingFirstRun is tested first, so the input is not looked at once nothing is held.
  if (m_files.HoldingFirstRun() &&
      (engine::Input::GetMouseButtonDown(0) || engine::Input::GetBackKeyUp() || !engine::Input::inputString().empty())) {
    m_files.ReleaseFirstRun();
  }
  m_writeWatch.Check();
}

// Holds the store's commits for the lifetime of this object, so the saves made in one scope can go
// together. The manager must exist by then, as m_store is used here without a test.
SaveManager::OneCommit::OneCommit() : m_store(SaveManager::instance()) { m_store->m_files.HoldCommits(); }

// Runs on each way out of the scope, an early return or an exception included, so the hold taken
// by the constructor is matched by one release.
SaveManager::OneCommit::~OneCommit() {
  if (m_store) m_store->m_files.ReleaseCommits();
}

engine::Routine SaveManager::ReadFromStreamingAssets() {
  const std::string path = m_strOriginPath;
  // A path with "://" is a URL, which std::ifstream cannot open as a file.
  if (path.find("://") != std::string::npos) {
    engine::Log::Warning("SaveManager: no web request for " + path);
    co_return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Warning("SaveManager: cannot read " + path);
    co_return;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Replaces the whole main file on the disk directly, without going through m_files.Write;
  // nothing here reloads the store afterwards.
  std::ofstream(m_files.PathOf(m_strFileName), std::ios::binary) << text;
  co_return;
}

// ---- the general section ------------------------------------------------------------------------

std::string SaveManager::Get_GeneralInfo(const std::string& key) {
  // A null value reads as empty text, the same as a stored empty string. CanDisplay_HowTo takes
  // empty to mean not shown yet.
  JsonNode value = m_files.Main()[m_strGeneralKey][key];
  return value.IsNull() ? std::string() : value.Value();
}

void SaveManager::Save_GeneralInfo(const std::string& key, const std::string& value) {
  m_files.WriteMain(SaveRecordJson::Entry(key, JsonNode(value)), m_strGeneralKey);
}

int SaveManager::Increase_GeneralCount(const std::string& key) {
  // Text that is missing, not a whole number or negative counts as 0, so "4" gives 5, while "abc"
  // and "-3" both give 1. The new count is stored before it is returned.
  const std::optional<int> stored = TableReader::WholeNumber(Get_GeneralInfo(key));
  const int next = (stored && *stored > 0 ? *stored : 0) + 1;
  Save_GeneralInfo(key, std::to_string(next));
  return next;
}

// Analytics values share the general section, so a key used here must differ from those of other
// general values or it would overwrite them.
void SaveManager::Save_AnlayticsInfo(const std::string& key, const std::string& value) { Save_GeneralInfo(key, value); }

void SaveManager::Get_AnalyticsInfo(const std::string& key) { (void)Get_GeneralInfo(key); }

bool SaveManager::CanDisplay_HowTo(AREA area) {
  // Two conditions must hold: the area's quest, if it has one, has been reached, and nothing is
  // stored under the area's name. Save_DisplayHowTo is what stores a value there.
  if (const char* quest = HowToQuest(area)) {
    if (!IQuestProgress::Get().Reached(quest)) return false;
  }
  return Get_GeneralInfo(Name(area)).empty();
}

void SaveManager::Save_DisplayHowTo(AREA area) { Save_GeneralInfo(Name(area), TextUtil::kTrue); }

// ---- item, tray and kitchen records -------------------------------------------------------------

std::optional<SaveManager::SaveItemInfo> SaveManager::Set_InitItemData(int itemCode) {
  int count = 0;
  // A code without a case stores nothing and gives none. Since Seed ignores the result, an
  // addition to kStartingItems needs a case here too, or the item is skipped without a message.
  switch (itemCode) {
    case 101: count = 20000; break;
    case 102: count = 0; break;
    case 1001: count = 30; break;
    case 1614: case 1901: case 20001: case 20201: case 20501:
    case 21003: case 21004: case 26001: case 27001: case 27501:
      count = 1;
      break;
    default:
      return std::nullopt;
  }
  // A starting item is stored as bought, with -1 as its Enduarance. That includes 102, whose count
  // is 0.
  SaveItemInfo info{itemCode, count, true, -1};
  Save_ItemInfo(info);
  return info;
}

JsonNode SaveManager::Get_Json_SaveItemInfo(const SaveItemInfo& info) const { return info.ToJson(); }

std::optional<SaveManager::SaveItemInfo> SaveManager::Get_SaveItemInfo(int itemCode, bool refresh) {
  // The cache is a copy from the last refresh, so a caller that has just saved an item must pass
  // refresh to see the change. A null or empty cache is read again whatever refresh says, which
  // lets a first call work without it.
  JsonNode& items = m_files.Cache(SAVE_FILES::ItemInfo);
  if (refresh || items.IsNull() || items.Count() == 0) {
    const std::string name = FileName(SAVE_FILES::ItemInfo);
    // A copy, so that item writes leave it as it was until the next refresh.
    items = m_files.ReadFile(name).Clone();
    // Only a file that exists and still reads as null is reported; a missing one just has no items
    // yet.
    if (items.IsNull() && m_files.Exists(name)) {
      engine::Log::Error("SaveManager: " + name + " cannot be read; items read as not stored");
    }
  }
  return SaveItemInfo::FromJson(itemCode, items[std::to_string(itemCode)]);
}

void SaveManager::Save_ItemInfo(const SaveItemInfo& record) {
  // No reload follows, unlike for seats or dolls: Get_SaveItemInfo goes on serving its own copy
  // until asked to refresh.
  m_files.Write(SAVE_FILES::ItemInfo, record.ToJson(), m_strItemInfoKey);
}

void SaveManager::Save_InventoryInfo(int slot, const std::vector<int>& codes) {
  // The length is not checked here. The list must hold at most ten codes, because
  // Get_InventoryInfo reads a longer one as nothing stored.
  m_files.WriteMain(SaveInventoryInfo{slot, codes}.ToJson(), m_strInventoryKey);
}

// None stands for a slot never stored or one that cannot be used, while a slot stored as empty
// gives ten zeros, so callers can tell the two apart.
std::optional<std::vector<int>> SaveManager::Get_InventoryInfo(int slot) {
  JsonNode stored = m_files.Main()[m_strInventoryKey][std::to_string(slot)];
  if (stored.IsNull()) return std::nullopt;
  std::optional<SaveInventoryInfo> info = SaveInventoryInfo::FromJson(slot, stored);
  if (!info) {
    engine::Log::Error("SaveManager: tray slot " + std::to_string(slot) + " holds more than 10 codes; read as empty");
    return std::nullopt;
  }
  return info->m_iCodes;
}

JsonNode SaveManager::Get_Json_SaveInventoryInfo(const SaveInventoryInfo& info) const { return info.ToJson(); }

void SaveManager::Save_KichenDisplayInfo(int display, const std::vector<int>& codes) {
  m_files.WriteMain(SaveKichenDisplayInfo{display, codes}.ToJson(), m_strKitchenDisplayKey);
}

// Reading can write: a display asked for before it was ever stored is saved as twelve zeros first.
// The result has twelve codes in each case, so callers may index it without checking the size.
std::vector<int> SaveManager::Get_KichenDisplayInfo(int display) {
  const std::vector<int> empty(SaveKichenDisplayInfo::kCodes, 0);
  // Only a display never stored starts as twelve zeros. Going by the member count instead would
  // wipe a stored refrigerator whenever some lower display had not been written yet.
  JsonNode stored = m_files.Main()[m_strKitchenDisplayKey][std::to_string(display)];
  if (stored.IsNone() || stored.IsNull()) {
    Save_KichenDisplayInfo(display, empty);
    stored = m_files.Main()[m_strKitchenDisplayKey][std::to_string(display)];
  }
  // Reached with null when the display still cannot be read after the write above; the caller gets
  // the zeros all the same.
  if (stored.IsNull()) return empty;
  std::optional<SaveKichenDisplayInfo> info = SaveKichenDisplayInfo::FromJson(display, stored);
  if (!info) {
    engine::Log::Error("SaveManager: kitchen display " + std::to_string(display) + " holds more than 12 codes; read as empty");
    return empty;
  }
  return info->m_iCodes;
}

JsonNode SaveManager::Get_Json_SaveKichenDisplayInfo(const SaveKichenDisplayInfo& info) const { return info.ToJson(); }

void SaveManager::Save_KichenManufactoryInfo(int cupCode, const std::vector<int>& codes) {
  // The limit is checked before anything is written, so a list that is too long leaves the stored
  // manufactory as it was.
  const std::optional<SaveKichenManufactoryInfo> info = SaveKichenManufactoryInfo::Of(cupCode, codes);
  if (!info) {
    engine::Log::Error("SaveManager: the manufactory takes at most 5 materials, not " + std::to_string(codes.size()) +
                       "; nothing stored");
    return;
  }
  // The manufactory lives in the same object as the numbered displays, under "Manufactory", so the
  // member count of that object is not the number of displays.
  m_files.WriteMain(info->ToJson(), m_strKitchenDisplayKey);
}

// The list comes back as stored, without padding, so a save with no manufactory may give fewer
// than six codes. Check the size before indexing.
std::vector<int> SaveManager::Get_KichenManufactoryInfo() {
  return SaveKichenManufactoryInfo::FromJson(m_files.Main()[m_strKitchenDisplayKey]["Manufactory"]).m_iManufactoryCodes;
}

JsonNode SaveManager::Get_Json_SaveKichenManufactoryInfo(const SaveKichenManufactoryInfo& info) const {
  return info.ToJson();
}

// ---- customer seats -----------------------------------------------------------------------------

SaveManager::SaveCustomerInfo SaveManager::Get_SaveCustomerInfo(int seat) {
  // A reference into the store. Save_CustomerInfo reloads this section, so seats must not be used
  // after that call; the branch below returns straight away.
  const JsonNode& seats = m_files.Section(SAVE_FILES::CustomerInfo);
  const JsonNode stored = seats[std::to_string(seat)];
  if (seats.Count() == 0 || stored.Count() == 0) {
    SaveCustomerInfo empty = EmptySeatRecord();
    Save_CustomerInfo(seat, empty);
    return empty;
  }
  return SaveCustomerInfo::FromJson(seat, stored);
}

void SaveManager::Save_CustomerInfo(int seat, const SaveCustomerInfo& info) {
  JsonNode entry = Get_Json_SaveCustomerInfo(seat, info);
  // A record without doll codes has no entry to write. The error is already logged, and the seat
  // keeps what was stored before.
  if (entry.IsNone()) return;
  m_files.Write(SAVE_FILES::CustomerInfo, entry, m_strCustomerInfoKey);
  m_files.ReloadSection(SAVE_FILES::CustomerInfo);
}

JsonNode SaveManager::Get_Json_SaveCustomerInfo(int seat, const SaveCustomerInfo& info) const {
  JsonNode entry = info.ToJson(seat);
  if (entry.IsNone()) engine::Log::Error("SaveManager: Wrong DataSet (seat " + std::to_string(seat) + " has no doll codes)");
  return entry;
}

// ---- the hall layout ----------------------------------------------------------------------------

std::vector<SaveManager::SaveInteriorInfo> SaveManager::Get_All_SaveInteriorInfo() {
  // Only a section without entries gets the default hall. Clearing the hall through
  // Save_InteriorInfo_All leaves records marked as unused, so the count stays above 0 and the
  // default items do not come back.
  if (m_files.Section(SAVE_FILES::InteriorInfo).Count() == 0) {
    engine::Log::Info("SaveManager: InteriorInfo.json is empty; storing the default hall");
    for (int i = 0; i < static_cast<int>(kDefaultInterior.size()); ++i) {
      SaveInteriorInfo info;
      info.m_iInteriorIndex = i;
      info.m_iItemCode = kDefaultInterior[i].code;
      info.m_strParent = IInteriorRecords::Get().FirstHallName();
      info.m_fPosX = kDefaultInterior[i].x;
      info.m_fPosY = kDefaultInterior[i].y;
      info.m_isFixed = false;
      info.m_isUse = true;
      Save_InteriorInfo(info);
    }
  }
  std::vector<SaveInteriorInfo> infos;
  // The stored keys are not carried over: each record here has index 0. Whoever writes them back
  // must number them first, or they would all go under "0".
  for (const JsonNode& stored : m_files.Section(SAVE_FILES::InteriorInfo).Children()) {
    infos.push_back(SaveInteriorInfo::FromJson(stored));
  }
  return infos;
}

void SaveManager::Save_InteriorInfo(const SaveInteriorInfo& info) {
  m_files.Write(SAVE_FILES::InteriorInfo, info.ToJson(), m_strInteiriorKey);
  m_files.ReloadSection(SAVE_FILES::InteriorInfo);
}

std::vector<SaveManager::SaveInteriorInfo> SaveManager::Get_SaveInteriorInfoList(const InteriorItems& items) {
  std::vector<SaveInteriorInfo> infos = Get_All_SaveInteriorInfo();
  // The list may grow but does not shrink. With five stored records and two items, 0 and 1 are
  // filled and 2 to 4 become unused records, which overwrite the items taken out of the hall; a
  // shorter list would leave their old records in the file.
  if (infos.size() < items.size()) infos.resize(items.size());
  for (size_t i = 0; i < infos.size(); ++i) {
    SaveInteriorInfo& info = infos[i];
    // The stored values are dropped here; what counts from the read above is the number of
    // records.
    info = SaveInteriorInfo{};
    info.m_iInteriorIndex = static_cast<int>(i);
    const Item_Interior* item = i < items.size() ? items[i] : nullptr;
    if (!item) continue;  // falls out of use: code -1, no hall
    IInteriorRecords::Get().Describe(*item, info);
    info.m_isUse = true;
  }
  return infos;
}

void SaveManager::Save_InteriorInfo_All(const InteriorItems& items) { Save_InteriorInfo_All(Get_SaveInteriorInfoList(items)); }

void SaveManager::Save_InteriorInfo_All(const std::vector<SaveInteriorInfo>& infos) {
  // Each record is written under its own m_iInteriorIndex, so the indexes must differ. The section
  // is reloaded once after the loop, where calling Save_InteriorInfo would reload it for each
  // record.
  for (const SaveInteriorInfo& info : infos) m_files.Write(SAVE_FILES::InteriorInfo, info.ToJson(), m_strInteiriorKey);
  m_files.ReloadSection(SAVE_FILES::InteriorInfo);
}

JsonNode SaveManager::Get_Json_SaveInteriorInfo(const SaveInteriorInfo& info) const { return info.ToJson(); }

void SaveManager::Save_StaticInteior(int wall, int table, int coaster) {
  // The order wall, table, coaster is the stored one. Get_StaticInteiorInfo returns a plain list,
  // so its readers depend on these positions.
  m_files.WriteMain(Get_Json_SaveStaticInteiorInfo({wall, table, coaster}), m_strGeneralKey);
}

std::vector<int> SaveManager::Get_StaticInteiorInfo() {
  return SaveRecordJson::Ints(m_files.Main()[m_strGeneralKey]["StaticInterior"]);
}

JsonNode SaveManager::Get_Json_SaveStaticInteiorInfo(const std::vector<int>& codes) const {
  return SaveRecordJson::Entry("StaticInterior", SaveRecordJson::Codes(codes));
}

// ---- saved interior sets ------------------------------------------------------------------------

bool SaveManager::Save_InteriorInfo_All_forCustom(const InteriorItems& items, const std::vector<int>& statics,
                                                  const std::string& name) {
  return Save_InteriorInfo_All_forCustom(Get_SaveInteriorInfoList(items), statics, name);
}

bool SaveManager::Save_InteriorInfo_All_forCustom(const std::vector<SaveInteriorInfo>& infos,
                                                  const std::vector<int>& statics, const std::string& name) {
  if (m_files.Section(SAVE_FILES::CustomInterior).HasKey(name)) {
    // Writing under a stored name would bury the new set inside the old one.
    engine::Log::Warning("SaveManager: an interior set named \"" + name + "\" is already stored; not saved");
    return false;
  }
  // A set is one object under its name, with "StaticInterior" beside the item records "0", "1" and
  // so on.
  JsonNode set = JsonNode::Object();
  set.Set("StaticInterior", SaveRecordJson::Codes(statics));
  for (size_t i = 0; i < infos.size(); ++i) {
    // The custom form is {"<index>": {...}} with a single member, so Count() - 1 is 0 and picks
    // the inner record. It is then filed under its place in infos, whatever its m_iInteriorIndex
    // says.
    const JsonNode record = Get_Json_SaveCustomInteriorInfo(infos[i]);
    set.Set(std::to_string(i), record[record.Count() - 1]);
  }
  m_files.Write(SAVE_FILES::CustomInterior, SaveRecordJson::Entry(name, set), name);
  m_files.ReloadSection(SAVE_FILES::CustomInterior);
  return true;
}

JsonNode SaveManager::Get_Json_SaveCustomInteriorInfo(const SaveInteriorInfo& info) const { return info.ToCustomJson(); }

// Unused records are left out, so the list can be shorter than the stored set and its positions
// need not match the stored keys.
std::vector<SaveManager::SaveInteriorInfo> SaveManager::Get_All_SaveCustomInteriorInfo(const std::string& name) {
  std::vector<SaveInteriorInfo> infos;
  for (const JsonNode& stored : m_files.Section(SAVE_FILES::CustomInterior)[name].Children()) {
    if (!stored["Use"].AsBool()) continue;  // "StaticInterior" reads as not in use too
    SaveInteriorInfo info = SaveInteriorInfo::FromJson(stored);
    // A saved set does not keep "Fixed"; clearing it gives the same result for a record that does
    // carry one.
    info.m_isFixed = false;
    infos.push_back(info);
  }
  return infos;
}

std::vector<int> SaveManager::Get_StaticInterior_SaveCustomInteriorInfo(const std::string& name) {
  return SaveRecordJson::Ints(m_files.Section(SAVE_FILES::CustomInterior)[name]["StaticInterior"]);
}

std::vector<std::string> SaveManager::Get_Keys_fromCustomInteriorData() {
  return m_files.Section(SAVE_FILES::CustomInterior).Keys();
}

void SaveManager::Remove_CustomInterior(const std::string& name) {
  // A reference into the store, so Remove below changes the loaded section itself and Save then
  // takes the section without the set.
  JsonNode& sets = m_files.Section(SAVE_FILES::CustomInterior);
  if (sets.IsNull()) return;
  // None means that no set had this name; nothing has changed and no write is needed.
  if (sets.Remove(name).IsNone()) return;
  m_files.Save(SAVE_FILES::CustomInterior, sets);
  m_files.ReloadSection(SAVE_FILES::CustomInterior);
}

// Renames by storing a copy under the new name and then removing the old set. In this order a
// refused save leaves the old set where it was.
bool SaveManager::Change_Slotkey(const std::string& current, const std::string& next) {
  if (current == next) return false;  // renaming to itself keeps the set
  const std::vector<std::string> keys = Get_Keys_fromCustomInteriorData();
  if (std::find(keys.begin(), keys.end(), current) == keys.end()) {
    engine::Log::Warning("SaveManager: no interior set named \"" + current + "\" to rename");
    return false;
  }
  if (std::find(keys.begin(), keys.end(), next) != keys.end()) {
    engine::Log::Warning("SaveManager: cannot rename interior set \"" + current + "\" to \"" + next +
                         "\": that name is already stored");
    return false;
  }
  // Unused records are dropped and the rest close up: a set with records 0, 1 and 2, where 1 is
  // not in use, has records 0 and 1 under its new name.
  std::vector<SaveInteriorInfo> infos = Get_All_SaveCustomInteriorInfo(current);
  for (size_t i = 0; i < infos.size(); ++i) infos[i].m_iInteriorIndex = static_cast<int>(i);
  if (!Save_InteriorInfo_All_forCustom(infos, Get_StaticInterior_SaveCustomInteriorInfo(current), next)) return false;
  Remove_CustomInterior(current);
  engine::Log::Info("SaveManager: interior set \"" + current + "\" renamed to \"" + next + "\"");
  return true;
}

// ---- harvest slots ------------------------------------------------------------------------------

void SaveManager::Save_HarvestInfo(const std::string& slotKey, int potCode, int dirtCode, int itemCode,
                                   const std::string& level, const std::string& condition,
                                   const std::string& lastTime) {
  // The values are taken in the order in which SaveHarvestInfo declares its fields, so a change of
  // field order there must be followed here. Several neighbours share a type, and the compiler
  // would not notice a swap.
  const SaveHarvestInfo info{slotKey, potCode, dirtCode, itemCode, level, condition, lastTime};
  m_files.Write(SAVE_FILES::HarvestInfo, info.ToJson(), m_strHarvestSlotKey);
  m_files.ReloadSection(SAVE_FILES::HarvestInfo);
}

void SaveManager::Save_HarvestInfo(const std::string& slotKey, int itemCode, const std::string& level,
                                   const std::string& condition, const std::string& lastTime) {
  // Pot and dirt are stored as 0 rather than kept from an earlier record of the slot.
  Save_HarvestInfo(slotKey, 0, 0, itemCode, level, condition, lastTime);
}

std::optional<SaveManager::SaveHarvestInfo> SaveManager::Get_SaveHarvestInfo(const std::string& slotKey) {
  // The result has an empty slot key, so the caller has to remember which slot it asked for.
  return SaveHarvestInfo::FromJson(m_files.Section(SAVE_FILES::HarvestInfo)[slotKey]);
}

JsonNode SaveManager::Get_Json_SaveHarvestInfo(const SaveHarvestInfo& info) const { return info.ToJson(); }

// ---- dolls --------------------------------------------------------------------------------------

bool SaveManager::Save_DollInfo(const std::string& slotKey, const std::string& name, const std::vector<int>& parts,
                                const std::vector<int>& threads, int hp, bool isLock,
                                const SaveDollInfo::DecoTable* decoCodes) {
  // Guards the two copies below, which have no bound of their own. Shorter lists are fine: the
  // remaining places keep the defaults of a new SaveDollInfo.
  if (parts.size() > SaveDollInfo::kParts || threads.size() > SaveDollInfo::kParts) {
    engine::Log::Warning("SaveManager: doll " + slotKey + " has more than five part or thread codes; not saved");
    return false;
  }
  auto info = std::make_shared<SaveDollInfo>();
  info->m_strSlotKey = slotKey;
  info->m_strDollName = name;
  std::copy(parts.begin(), parts.end(), info->m_iPartsCodes.begin());
  std::copy(threads.begin(), threads.end(), info->m_iThreadCodes.begin());
  info->m_hp = hp;
  info->m_isLock = isLock;
  // Without a table the doll is stored with the default m_decoCodes; those stored for it earlier
  // are not read back, so a caller that wants to keep them must pass them.
  if (decoCodes) info->m_decoCodes = *decoCodes;
  // Reported on each save with an hp of 0, not just the first, and before the doll is written.
  if (hp == 0) IOnlineServices::Get().Achieve(ACHICVE::DOWN_DOLL);

  m_files.Write(SAVE_FILES::DollInfo, info->ToJson(), m_strDollSlotKey);
  m_files.ReloadSection(SAVE_FILES::DollInfo);
  // The table is built by the first Get_AllDollInfo, and until then there is nothing to update.
  // Once built it has to follow each save, because Get_AllDollInfo does not read the file again.
  if (m_dollDict) {
    // The table is a sequence of pairs searched by key: a known doll keeps its place and a new one
    // goes to the end.
    auto it = std::find_if(m_dollDict->begin(), m_dollDict->end(), [&](const auto& e) { return e.first == slotKey; });
    if (it != m_dollDict->end()) {
      it->second = info;
    } else {
      m_dollDict->emplace_back(slotKey, info);
    }
  }
  return true;
}

std::shared_ptr<SaveManager::SaveDollInfo> SaveManager::Get_SaveDollInfo(const std::string& slotKey) {
  return SaveDollInfo::FromJson(slotKey, m_files.Section(SAVE_FILES::DollInfo)[slotKey]);
}

// Returns the cached table itself. A later Save_DollInfo changes it and may invalidate iterators,
// so do not hold one across a save.
const SaveManager::DollTable& SaveManager::Get_AllDollInfo() {
  if (!m_dollDict) m_dollDict = Get_AllDollInfo_fromJson();
  return *m_dollDict;
}

// Builds a fresh table from the section and leaves the cached m_dollDict as it is.
SaveManager::DollTable SaveManager::Get_AllDollInfo_fromJson() {
  DollTable table;
  for (const std::string& key : m_files.Section(SAVE_FILES::DollInfo).Keys()) table.emplace_back(key, Get_SaveDollInfo(key));
  return table;
}

JsonNode SaveManager::Get_Json_SaveDollInfo(const SaveDollInfo& info) const { return info.ToJson(); }

// ---- quests and mini-quests ---------------------------------------------------------------------

void SaveManager::Save_Quest(const std::string& code, const std::string& time, int number, int completeCount,
                             const std::optional<std::vector<int>>& requireCounts,
                             const std::optional<std::vector<int>>& currentCounts) {
  // The complete count goes before the number here, the reverse of this method's own parameters.
  // Both are int, so a mix-up would compile.
  const QuestSaveInfo info{code, time, completeCount, number, requireCounts, currentCounts};
  m_files.Write(SAVE_FILES::QuestInfo, info.ToJson(), m_strQuestKey);
  m_files.ReloadSection(SAVE_FILES::QuestInfo);
}

std::optional<SaveManager::QuestSaveInfo> SaveManager::Get_QuestInfo(const std::string& code) {
  const JsonNode stored = m_files.Section(SAVE_FILES::QuestInfo)[code];
  if (stored.IsNull()) return std::nullopt;
  return QuestSaveInfo::FromJson(stored);
}

std::optional<SaveManager::QuestSaveInfo> SaveManager::Get_QuestInfo(int number) {
  std::optional<QuestSaveInfo> found;
  for (const JsonNode& stored : m_files.Section(SAVE_FILES::QuestInfo).Children()) {
    // A record without "Number" is passed over rather than compared. The loop does not stop at a
    // match, so when several quests share a number the last one is returned.
    if (stored.HasKey("Number") && stored["Number"].AsInt() == number) found = QuestSaveInfo::FromJson(stored);
  }
  return found;
}

JsonNode SaveManager::Get_Json_SaveQuestInfo(const QuestSaveInfo& info) const { return info.ToJson(); }

void SaveManager::Save_MiniQuest(const MiniQuestSaveInfo& info) {
  // Uses the same path key as Save_Quest; it is the different file that keeps quests and
  // mini-quests apart.
  m_files.Write(SAVE_FILES::MiniQuestInfo, info.ToJson(), m_strQuestKey);
  m_files.ReloadSection(SAVE_FILES::MiniQuestInfo);
}

// The return type cannot say that nothing is stored, unlike that of Get_QuestInfo.
SaveManager::MiniQuestSaveInfo SaveManager::Get_MiniQuestInfo(const std::string& code) {
  return MiniQuestSaveInfo::FromJson(code, m_files.Section(SAVE_FILES::MiniQuestInfo)[code]);
}

JsonNode SaveManager::Get_Json_SaveMiniQuestInfo(const MiniQuestSaveInfo& info) const { return info.ToJson(); }

// ---- the book -----------------------------------------------------------------------------------

std::optional<std::vector<int>> SaveManager::Get_SaveBookInfo(const std::string& list) {
  const JsonNode stored = m_files.Main()[m_strBookCode][list];
  if (stored.IsNull()) return std::nullopt;
  return SaveRecordJson::Ints(stored);
}

// False covers both a list that is not there, which is logged, and a list without the code.
bool SaveManager::Book_Contain(const std::string& list, int itemCode) {
  const std::optional<std::vector<int>> codes = Get_SaveBookInfo(list);
  if (!codes) {
    engine::Log::Warning("SaveManager: the book has no list \"" + list + "\"");
    return false;
  }
  return std::find(codes->begin(), codes->end(), itemCode) != codes->end();
}

JsonNode SaveManager::Get_Json_SaveGenaralInfo(const std::string& list, int itemCode) {
  // The clone keeps the loaded main document unchanged until the write. The result is the whole
  // book, from which Save_BookInfo has the one list written.
  JsonNode book = m_files.Main()[m_strBookCode].Clone();
  book[list].Add(JsonNode(itemCode));
  return book;
}

JsonNode SaveManager::Get_RemoveJson_SaveGenaralInfo(const std::string& list, int itemCode) {
  JsonNode book = m_files.Main()[m_strBookCode].Clone();
  // The element refers to the node inside book, so Assign changes the list. Each match becomes 0
  // and the length stays: taking 7 out of [5, 7, 9, 7] gives [5, 0, 9, 0], so readers of a list
  // must expect zeros.
  for (JsonNode element : book[list].Children()) {
    if (element.AsInt() == itemCode) element.Assign(JsonNode(0));
  }
  return book;
}

void SaveManager::Save_BookInfo(const std::string& list, int itemCode) {
  // A code already in the list is not added twice; the main document is reloaded and nothing is
  // written.
  if (Book_Contain(list, itemCode)) {
    m_files.ReloadMain();
    return;
  }
  // Comes before the book is cloned, so that the clone is taken from the main document as this
  // step leaves it.
  m_files.PrepareMainWrite();
  m_files.WriteMainMember(list, Get_Json_SaveGenaralInfo(list, itemCode), m_strBookCode);
}

void SaveManager::Remove_BookInfo(const std::string& list, int itemCode) {
  // A code that is not in the list needs no write. After a removal the code no longer counts as
  // held, so saving it again appends it: [5, 0, 9, 0] becomes [5, 0, 9, 0, 7].
  if (!Book_Contain(list, itemCode)) {
    m_files.ReloadMain();
    return;
  }
  m_files.PrepareMainWrite();
  m_files.WriteMainMember(list, Get_RemoveJson_SaveGenaralInfo(list, itemCode), m_strBookCode);
}

// ---- favourites ---------------------------------------------------------------------------------

std::optional<std::vector<int>> SaveManager::Get_SaveFavoriteBookInfo(const std::string& list) {
  const JsonNode stored = m_files.Main()[m_strBookCode_Favorite][list];
  if (stored.IsNull()) return std::nullopt;
  return SaveRecordJson::Ints(stored);
}

std::optional<std::vector<std::string>> SaveManager::GetStrings_SaveFavoriteBookInfo(const std::string& list) {
  const JsonNode stored = m_files.Main()[m_strBookCode_Favorite][list];
  if (stored.IsNull()) return std::nullopt;
  std::vector<std::string> texts;
  // Takes the elements as text, where Get_SaveFavoriteBookInfo reads the same lists as numbers.
  for (const JsonNode& e : stored.Children()) texts.push_back(e.Value());
  return texts;
}

bool SaveManager::FavoriteBook_Contain(const std::string& list, int itemCode) {
  const std::optional<std::vector<int>> codes = Get_SaveFavoriteBookInfo(list);
  // A missing list is simply false and is not logged, unlike in Book_Contain: AddFavorite asks
  // this before any favourites exist.
  return codes && std::find(codes->begin(), codes->end(), itemCode) != codes->end();
}

bool SaveManager::FavoriteBook_Contain(const std::string& list, const std::string& text) {
  const std::optional<std::vector<std::string>> texts = GetStrings_SaveFavoriteBookInfo(list);
  return texts && std::find(texts->begin(), texts->end(), text) != texts->end();
}

// The three empty lists that AddFavorite stores in a save without favourites, wrapped as an entry
// under their own key.
JsonNode SaveManager::Set_FavoriteBase() const {
  JsonNode lists = JsonNode::Object();
  lists.Set(m_strBookTea_Favorite, JsonNode::Array());
  lists.Set(m_strBookDoll_Favorite, JsonNode::Array());
  lists.Set(m_strBookCustomDoll_Favorite, JsonNode::Array());
  return SaveRecordJson::Entry(m_strBookCode_Favorite, lists);
}

JsonNode SaveManager::Get_Json_SaveFavoriteGenaralInfo(const std::string& list, int itemCode) {
  JsonNode favorites = m_files.Main()[m_strBookCode_Favorite].Clone();
  favorites[list].Add(JsonNode(itemCode));
  return favorites;
}

JsonNode SaveManager::Get_Json_SaveFavoriteGenaralInfo(const std::string& list, const std::string& text) {
  JsonNode favorites = m_files.Main()[m_strBookCode_Favorite].Clone();
  favorites[list].Add(JsonNode(text));
  return favorites;
}

namespace {

// The favourites with the last element equal to the value taken out of the list.
JsonNode WithoutLast(JsonNode favorites, const std::string& list, const JsonNode& value) {
  const std::vector<JsonNode> elements = favorites[list].Children();
  // Goes from the end and stops after one match: taking 7 out of [7, 5, 7] gives [7, 5]. The
  // element is really removed, where the book puts a 0 in its place.
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
    // The type of the searched value decides the comparison: text against text, otherwise number
    // against number.
    const bool same = value.IsString() ? elements[i].Value() == value.Value() : elements[i].AsInt() == value.AsInt();
    if (same) {
      favorites[list].RemoveAt(i);
      break;
    }
  }
  return favorites;
}

}  // namespace

JsonNode SaveManager::Get_Json_RemoveFavoriteGenaralInfo(const std::string& list, int itemCode) {
  // Cloned because WithoutLast edits the node it is given, and the loaded main document must not
  // change before the write.
  return WithoutLast(m_files.Main()[m_strBookCode_Favorite].Clone(), list, JsonNode(itemCode));
}

JsonNode SaveManager::Get_Json_RemoveFavoriteGenaralInfo(const std::string& list, const std::string& text) {
  return WithoutLast(m_files.Main()[m_strBookCode_Favorite].Clone(), list, JsonNode(text));
}

void SaveManager::AddFavorite(const std::string& list, const JsonNode& value) {
  // The type of the value picks the overload: a string is handled as text, anything else as an
  // int. The same choice is made again below when the new lists are built.
  const bool held = value.IsString() ? FavoriteBook_Contain(list, value.Value()) : FavoriteBook_Contain(list, value.AsInt());
  if (held) {
    m_files.ReloadMain();
    return;
  }
  m_files.PrepareMainWrite();
  // A save without favourites first gets its empty lists. The reload makes them part of the main
  // document, from which the builders below take their clone.
  if (!m_files.Main().HasKey(m_strBookCode_Favorite)) {
    m_files.Write(m_strFileName, Set_FavoriteBase(), m_strBookCode_Favorite);
    m_files.ReloadMain();
  }
  const JsonNode favorites = value.IsString() ? Get_Json_SaveFavoriteGenaralInfo(list, value.Value())
                                              : Get_Json_SaveFavoriteGenaralInfo(list, value.AsInt());
  m_files.WriteMainMember(list, favorites, m_strBookCode_Favorite);
}

void SaveManager::RemoveFavorite(const std::string& list, const JsonNode& value) {
  const bool held = value.IsString() ? FavoriteBook_Contain(list, value.Value()) : FavoriteBook_Contain(list, value.AsInt());
  // Past this test the list is known to exist, so the empty lists need not be created here as in
  // AddFavorite.
  if (!held) {
    m_files.ReloadMain();
    return;
  }
  m_files.PrepareMainWrite();
  const JsonNode favorites = value.IsString() ? Get_Json_RemoveFavoriteGenaralInfo(list, value.Value())
                                              : Get_Json_RemoveFavoriteGenaralInfo(list, value.AsInt());
  m_files.WriteMainMember(list, favorites, m_strBookCode_Favorite);
}

void SaveManager::Save_FavoriteBookInfo(const std::string& list, int itemCode) { AddFavorite(list, JsonNode(itemCode)); }

void SaveManager::Save_FavoriteBookInfo(const std::string& list, const std::string& text) { AddFavorite(list, JsonNode(text)); }

void SaveManager::Remove_FavoriteBookInfo(const std::string& list, int itemCode) { RemoveFavorite(list, JsonNode(itemCode)); }

void SaveManager::Remove_FavoriteBookInfo(const std::string& list, const std::string& text) {
  RemoveFavorite(list, JsonNode(text));
}

// ---- the cloud copy ----

JsonNode SaveManager::Get_SaveDocument(const std::string& fileName) {
  // The main document comes from the store's loaded copy, other names through ReadFile. Neither is
  // cloned, unlike in Find_Json, so callers must not change the result.
  if (fileName == m_strFileName) {
    JsonNode& main = m_files.Main();
    return main.IsObject() ? main : JsonNode();
  }
  JsonNode doc = m_files.ReadFile(fileName);
  return doc.IsObject() ? doc : JsonNode();
}

void SaveManager::Replace_SaveFiles(const std::vector<std::pair<std::string, JsonNode>>& files) {
  m_files.ReplaceAll(files);
  // Drains at once rather than leaving the replaced files to a later save.
  m_files.Drain();
}

}  // namespace game
