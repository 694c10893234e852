#include "game/core/SaveManager.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonManager.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"
#include "game/quest/QuestManager.h"
// for the seat, interior, doll and quest records
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "game/interior/Item_Interior.h"
#include "game/online/ServerManager.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 9> kSaveFileNames = {
    "GeneralInfo", "CustomerInfo", "InteriorInfo", "HarvestInfo", "DollInfo",
    "QuestInfo",   "ItemInfo",     "CustomInterior", "MiniQuestInfo",
};

constexpr std::array<const char*, 15> kAreaNames = {
    "OPTION",  "HALL",      "OOL",       "INTERIOR",  "TEA_MAKE", "TEA_SHOP",    "HARVEST", "DRY",
    "ROAST",   "ADVENTURE", "DOLL_NOTE", "DOLL_MAKE", "DOLL_REPAIR", "SPINN",    "ITEM_RE",
};

// The starting items of the first run, in the order they are written.
constexpr std::array<int, 13> kStartingItems = {101,   102,   1901,  1001,  1614,  20001, 20201,
                                                20501, 21003, 21004, 26001, 27501, 27001};

// The quest that must be open or cleared before an area's how-to may show.
const char* HowToQuest(SaveManager::AREA area) {
  switch (area) {
    case SaveManager::AREA::OOL: return "MQuest_0027";
    case SaveManager::AREA::HARVEST: return "MQuest_0008";
    case SaveManager::AREA::DRY: return "MQuest_0017";
    case SaveManager::AREA::ROAST: return "MQuest_0019";
    case SaveManager::AREA::ADVENTURE: return "MQuest_0030";
    case SaveManager::AREA::DOLL_REPAIR: return "MQuest_0032";
    case SaveManager::AREA::SPINN: return "MQuest_0028";
    default: return nullptr;
  }
}

JsonNode One(const std::string& key, const JsonNode& value) {
  JsonNode o = JsonNode::Object();
  o.Set(key, value);
  return o;
}

}  // namespace

std::string SaveManager::Name(SAVE_FILES file) {
  const int i = static_cast<int>(file);
  return i >= 0 && i < static_cast<int>(kSaveFileNames.size()) ? kSaveFileNames[i] : "END";
}

std::string SaveManager::Name(AREA area) {
  const int i = static_cast<int>(area);
  return i >= 0 && i < static_cast<int>(kAreaNames.size()) ? kAreaNames[i] : std::to_string(i);
}

std::string SaveManager::FileName(SAVE_FILES file) { return Name(file) + ".json"; }

// ---- start-up -----------------------------------------------------------------------------------

void SaveManager::Awake() {
  if (instance() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  JsonManager::instance()->SaveDataKey();

  m_strOriginPath = engine::Resources::resourcesDir() + "/Json/SaveData.json";
  engine::Log::Info("SaveManager: template path " + m_strOriginPath);

  m_strSavePath = engine::Application::persistentDataPath() + "/Json";
  engine::Log::Info("SaveManager: save folder " + m_strSavePath);
  std::error_code ec;
  if (!fs::is_directory(m_strSavePath, ec)) {
    fs::create_directories(m_strSavePath, ec);
    engine::Log::Info("SaveManager: save folder was missing; created");
  }

  switch (StateOf(m_strFileName)) {
    case FileState::Readable:
      RepairMainFile();
      break;
    case FileState::Unreadable:
      MoveAside(m_strFileName, "cannot be read");
      engine::Log::Warning("SaveManager: starting again from the template");
      if (CreateMainFromTemplate()) Init_Infos();
      break;
    case FileState::Missing:
      engine::Log::Info("SaveManager: SaveData.json is missing; making the first save from the template");
      if (CreateMainFromTemplate()) Init_Infos();
      break;
  }

  m_jsonSaveData = ReadFile(m_strFileName);
  m_jsonDoll = ReadFile(FileName(SAVE_FILES::DollInfo));
}

// ---- files --------------------------------------------------------------------------------------

std::string SaveManager::PathOf(const std::string& fileName) const { return m_strSavePath + "/" + fileName; }

bool SaveManager::Exists(const std::string& fileName) const {
  std::error_code ec;
  return fs::exists(PathOf(fileName), ec);
}

JsonNode SaveManager::ReadFile(const std::string& fileName) {
  return JsonManager::instance()->Get_JsonData(fileName, m_strSavePath, true);
}

SaveManager::FileState SaveManager::StateOf(const std::string& fileName) {
  if (!Exists(fileName)) return FileState::Missing;
  return ReadFile(fileName).IsObject() ? FileState::Readable : FileState::Unreadable;
}

void SaveManager::MoveAside(const std::string& fileName, const std::string& why) {
  const std::string path = PathOf(fileName);
  const std::string stamp = TextFormat::FormatDate(engine::Engine::Get().clock().Local(), "yyyyMMddHHmmss");
  std::string aside = path + ".bad-" + stamp;
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = path + ".bad-" + stamp + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) throw std::runtime_error("SaveManager: cannot move " + path + " aside: " + ec.message());
  engine::Log::Warning("SaveManager: " + fileName + " " + why + "; kept as " + fs::path(aside).filename().string());
}

JsonNode SaveManager::LoadTemplate() const {
  std::optional<std::string> text = engine::Resources::LoadText(kTemplateResource);
  if (!text) {
    engine::Log::Error("SaveManager: the save template Json/SaveData is missing");
    return {};
  }
  std::string error;
  JsonNode doc = JsonNode::ParseStrict(*text, error);
  if (!doc.IsObject()) {
    engine::Log::Error("SaveManager: the save template is not a JSON object: " + error);
    return {};
  }
  return doc;
}

bool SaveManager::CreateMainFromTemplate() {
  JsonNode doc = LoadTemplate();
  if (doc.IsNone()) return false;
  JsonManager::instance()->Save(m_strFileName, doc, m_strSavePath);
  engine::Log::Info("SaveManager: SaveData.json made from the template");
  return true;
}

void SaveManager::EnsureMainFile() {
  switch (StateOf(m_strFileName)) {
    case FileState::Readable:
      return;
    case FileState::Unreadable:
      MoveAside(m_strFileName, "cannot be read");
      break;
    case FileState::Missing:
      engine::Log::Warning("SaveManager: SaveData.json went missing; made again from the template");
      break;
  }
  CreateMainFromTemplate();
}

void SaveManager::RepairMainFile() {
  JsonNode doc = ReadFile(m_strFileName);
  JsonNode tmpl = LoadTemplate();
  if (!doc.IsObject() || !tmpl.IsObject()) return;
  bool changed = false;
  for (const std::string& key : tmpl.Keys()) {
    if (doc.HasKey(key) && doc[key].kind() == tmpl[key].kind()) continue;
    if (doc.HasKey(key)) {
      // A member of the wrong kind would send writes below it to the root, where nothing reads them.
      engine::Log::Warning("SaveManager: SaveData.json member \"" + key + "\" is of the wrong kind; put back from the template");
    } else {
      engine::Log::Warning("SaveManager: SaveData.json lacked \"" + key + "\"; put back from the template");
    }
    doc.Set(key, tmpl[key].Clone());
    changed = true;
  }
  if (changed) JsonManager::instance()->Save(m_strFileName, doc, m_strSavePath);
}

void SaveManager::Init_Infos() {
  engine::Log::Info("Initialize _ Infos");
  JsonManager* jm = JsonManager::instance();
  for (int i = 0; i < static_cast<int>(SAVE_FILES::END); ++i) {
    const SAVE_FILES kind = static_cast<SAVE_FILES>(i);
    const std::string name = FileName(kind);
    if (StateOf(name) == FileState::Unreadable) MoveAside(name, "cannot be read");
    bool created = false;
    if (!Exists(name)) {
      jm->Save(name, JsonNode::Object(), m_strSavePath);
      created = true;
    }
    JsonNode doc = ReadFile(name);
    if (kind == SAVE_FILES::GeneralInfo) {
      for (const std::string& key : doc.Keys()) {
        m_dicGeneralInfo[key] = std::make_shared<Save_General>(key, doc[key].Value());
      }
    }
    // Seeds go only into files made just now: a surviving file holds the player's state.
    const bool seeded = kind == SAVE_FILES::CustomerInfo || kind == SAVE_FILES::ItemInfo;
    if (seeded && !created) {
      engine::Log::Info("SaveManager: " + name + " kept as it was; not seeded again");
      continue;
    }
    if (kind == SAVE_FILES::CustomerInfo) Seed_EmptySeat(0);
    if (kind == SAVE_FILES::ItemInfo) {
      for (int code : kStartingItems) Set_InitItemData(code);
    }
  }
}

void SaveManager::Remove_AllLocalDatas() {
  JsonManager* jm = JsonManager::instance();
  for (int i = 0; i < static_cast<int>(SAVE_FILES::END); ++i) {
    jm->Remove_File(FileName(static_cast<SAVE_FILES>(i)), m_strSavePath);
  }
  jm->Remove_File(m_strFileName, m_strSavePath);
  engine::Log::Info("SaveManager: all local save files removed; making the first save again");
  CreateMainFromTemplate();
  Init_Infos();
}

void SaveManager::Save_Info(const std::string& fileName, const std::string& pathKey, const JsonNode& json) {
  JsonManager::instance()->Write(fileName, m_strSavePath, json, {pathKey});
}

bool SaveManager::Contain_Data(SAVE_FILES /*kind*/, const std::string& key) const {
  return m_dicGeneralInfo.count(key) > 0;
}

Save_General& SaveManager::Find_Json(SAVE_FILES /*kind*/, const std::string& key) {
  auto it = m_dicGeneralInfo.find(key);
  if (it == m_dicGeneralInfo.end()) throw std::out_of_range("SaveManager: no general record " + key);
  return *it->second;
}

JsonNode SaveManager::Find_Json(SAVE_FILES kind) {
  JsonNode doc = ReadFile(FileName(kind));
  return doc.IsObject() ? doc : JsonNode();
}

engine::Routine SaveManager::ReadFromStreamingAssets() {
  const std::string path = m_strOriginPath;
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
  std::ofstream(PathOf(m_strFileName), std::ios::binary) << text;
  co_return;
}

// ---- the general section ------------------------------------------------------------------------

std::string SaveManager::Get_GeneralInfo(const std::string& key) {
  if (m_jsonSaveData.IsNull()) m_jsonSaveData = ReadFile(m_strFileName);
  JsonNode value = m_jsonSaveData[m_strGeneralKey][key];
  return value.IsNull() ? std::string() : value.Value();
}

void SaveManager::Save_GeneralInfo(const std::string& key, const std::string& value) {
  EnsureMainFile();
  JsonManager::instance()->Write(m_strFileName, m_strSavePath, One(key, JsonNode(value)), {m_strGeneralKey});
  m_jsonSaveData = ReadFile(m_strFileName);
}

int SaveManager::Increase_GeneralCount(const std::string& key) {
  const std::optional<int> stored = TableReader::WholeNumber(Get_GeneralInfo(key));
  const int next = (stored && *stored > 0 ? *stored : 0) + 1;
  Save_GeneralInfo(key, std::to_string(next));
  return next;
}

void SaveManager::Save_AnlayticsInfo(const std::string& key, const std::string& value) { Save_GeneralInfo(key, value); }

void SaveManager::Get_AnalyticsInfo(const std::string& key) { (void)Get_GeneralInfo(key); }

bool SaveManager::CanDisplay_HowTo(AREA area) {
  if (const char* quest = HowToQuest(area)) {
    QuestManager* quests = QuestManager::instance();
    if (!quests->IsCurrentQuest(quest) && !quests->IsQuestClear(quest)) return false;
  }
  return Get_GeneralInfo(Name(area)).empty();
}

void SaveManager::Save_DisplayHowTo(AREA area) { Save_GeneralInfo(Name(area), "True"); }

// ---- item records -------------------------------------------------------------------------------

std::optional<SaveManager::SaveItemInfo> SaveManager::Set_InitItemData(int itemCode) {
  int count = 0;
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
  SaveItemInfo info{itemCode, count, true, -1};
  JsonManager::instance()->Write(FileName(SAVE_FILES::ItemInfo), m_strSavePath, Get_Json_SaveItemInfo(info),
                                 {m_strItemInfoKey});
  return info;
}

JsonNode SaveManager::Get_Json_SaveItemInfo(const SaveItemInfo& info) const {
  JsonNode record = JsonNode::Object();
  record.Set("Count", JsonNode(info.m_iItemCount));
  record.Set("Buying", JsonNode(info.m_isBuying));
  record.Set("Enduarance", JsonNode(info.m_iEnduarance));
  return One(std::to_string(info.m_iItemCode), record);
}

// ---- customer seats -----------------------------------------------------------------------------

void SaveManager::Seed_EmptySeat(int seat) { Save_CustomerInfo(seat, EmptySeatRecord()); }

// ---- item, tray and kitchen records ----

std::optional<SaveManager::SaveItemInfo> SaveManager::Get_SaveItemInfo(int itemCode, bool refresh) {
  if (refresh || m_jsonItemInfo.IsNull() || m_jsonItemInfo.Count() == 0) {
    const std::string name = FileName(SAVE_FILES::ItemInfo);
    m_jsonItemInfo = ReadFile(name);
    if (m_jsonItemInfo.IsNull() && Exists(name)) {
      engine::Log::Error("SaveManager: " + name + " cannot be read; items read as not stored");
    }
  }
  JsonNode entry = m_jsonItemInfo[std::to_string(itemCode)];
  if (!entry.IsObject()) return std::nullopt;
  return SaveItemInfo{itemCode, entry["Count"].AsInt(), entry["Buying"].AsBool(), entry["Enduarance"].AsInt()};
}

void SaveManager::Save_ItemInfo(const SaveItemInfo& record) {
  JsonManager::instance()->Write(FileName(SAVE_FILES::ItemInfo), m_strSavePath, Get_Json_SaveItemInfo(record),
                                 {m_strItemInfoKey});
}

namespace {

JsonNode CodeArray(const std::vector<int>& codes) {
  JsonNode list = JsonNode::Array();
  for (int code : codes) list.Add(JsonNode(code));
  return list;
}

// A stored list of codes read into a record of fixed length; none when it is longer.
std::optional<std::vector<int>> FixedCodes(const JsonNode& stored, size_t length) {
  std::vector<int> codes(length, 0);
  if (static_cast<size_t>(stored.Count()) > length) return std::nullopt;
  for (int i = 0; i < stored.Count(); ++i) codes[static_cast<size_t>(i)] = stored[i].AsInt();
  return codes;
}

}  // namespace

void SaveManager::Save_InventoryInfo(int slot, const std::vector<int>& codes) {
  EnsureMainFile();
  SaveInventoryInfo info;
  info.m_iInventoryNumber = slot;
  info.m_iCodes = codes;
  JsonManager::instance()->Write(m_strFileName, m_strSavePath, Get_Json_SaveInventoryInfo(info), {m_strInventoryKey});
  m_jsonSaveData = ReadFile(m_strFileName);
}

std::optional<std::vector<int>> SaveManager::Get_InventoryInfo(int slot) {
  if (m_jsonSaveData.IsNull()) m_jsonSaveData = ReadFile(m_strFileName);
  JsonNode stored = m_jsonSaveData[m_strInventoryKey][std::to_string(slot)];
  if (stored.IsNull()) return std::nullopt;
  std::optional<std::vector<int>> codes = FixedCodes(stored, 10);
  if (!codes) engine::Log::Error("SaveManager: tray slot " + std::to_string(slot) + " holds more than 10 codes; read as empty");
  return codes;
}

JsonNode SaveManager::Get_Json_SaveInventoryInfo(const SaveInventoryInfo& info) const {
  return One(std::to_string(info.m_iInventoryNumber), CodeArray(info.m_iCodes));
}

void SaveManager::Save_KichenDisplayInfo(int display, const std::vector<int>& codes) {
  EnsureMainFile();
  SaveKichenDisplayInfo info;
  info.m_iDisplayNumber = display;
  info.m_iCodes = codes;
  JsonManager::instance()->Write(m_strFileName, m_strSavePath, Get_Json_SaveKichenDisplayInfo(info),
                                 {m_strKitchenDisplayKey});
  m_jsonSaveData = ReadFile(m_strFileName);
}

std::vector<int> SaveManager::Get_KichenDisplayInfo(int display) {
  if (m_jsonSaveData.IsNull()) m_jsonSaveData = ReadFile(m_strFileName);
  // Only a display never stored starts as twelve zeros. Going by the member count instead would
  // wipe a stored refrigerator whenever some lower display had not been written yet.
  JsonNode stored = m_jsonSaveData[m_strKitchenDisplayKey][std::to_string(display)];
  if (stored.IsNone() || stored.IsNull()) {
    Save_KichenDisplayInfo(display, std::vector<int>(12, 0));
    stored = m_jsonSaveData[m_strKitchenDisplayKey][std::to_string(display)];
  }
  if (stored.IsNull()) return std::vector<int>(12, 0);
  std::optional<std::vector<int>> codes = FixedCodes(stored, 12);
  if (!codes) {
    engine::Log::Error("SaveManager: kitchen display " + std::to_string(display) + " holds more than 12 codes; read as empty");
    return std::vector<int>(12, 0);
  }
  return *codes;
}

JsonNode SaveManager::Get_Json_SaveKichenDisplayInfo(const SaveKichenDisplayInfo& info) const {
  return One(std::to_string(info.m_iDisplayNumber), CodeArray(info.m_iCodes));
}

void SaveManager::Save_KichenManufactoryInfo(int cupCode, const std::vector<int>& codes) {
  if (codes.size() > 5) {
    engine::Log::Error("SaveManager: the manufactory takes at most 5 materials, not " + std::to_string(codes.size()) +
                       "; nothing stored");
    return;
  }
  EnsureMainFile();
  SaveKichenManufactoryInfo info;
  info.m_iManufactoryCodes[0] = cupCode;
  for (size_t i = 0; i < codes.size(); ++i) info.m_iManufactoryCodes[i + 1] = codes[i];
  JsonManager::instance()->Write(m_strFileName, m_strSavePath, Get_Json_SaveKichenManufactoryInfo(info),
                                 {m_strKitchenDisplayKey});
  m_jsonSaveData = ReadFile(m_strFileName);
}

std::vector<int> SaveManager::Get_KichenManufactoryInfo() {
  if (m_jsonSaveData.IsNull()) m_jsonSaveData = ReadFile(m_strFileName);
  std::vector<int> codes;
  for (const JsonNode& code : m_jsonSaveData[m_strKitchenDisplayKey]["Manufactory"].Children()) codes.push_back(code.AsInt());
  return codes;
}

JsonNode SaveManager::Get_Json_SaveKichenManufactoryInfo(const SaveKichenManufactoryInfo& info) const {
  return One("Manufactory", CodeArray(info.m_iManufactoryCodes));
}

// ---- end of item, tray and kitchen records ----

// ---- customer seat, interior, harvest, doll, quest, mini-quest, book and favourite records ----

namespace {

JsonNode Entry(const std::string& key, const JsonNode& value) {
  JsonNode o = JsonNode::Object();
  o.Set(key, value);
  return o;
}

JsonNode IntArray(const std::vector<int>& codes) {
  JsonNode a = JsonNode::Array();
  for (int c : codes) a.Add(JsonNode(c));
  return a;
}

std::vector<int> IntsOf(const JsonNode& array) {
  std::vector<int> out;
  for (const JsonNode& e : array.Children()) out.push_back(e.AsInt());
  return out;
}

// A whole decimal integer, optionally signed and padded with blanks; none for anything else.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(sep, from);
    fields.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return fields;
    from = at + 1;
  }
}

std::string JoinInts(const std::optional<std::vector<int>>& codes) {
  if (!codes) return "";
  std::string out;
  for (size_t i = 0; i < codes->size(); ++i) out += (i ? "," : "") + std::to_string((*codes)[i]);
  return out;
}

// Counts stored as "5,3"; the empty text is none. False when a field is not a number.
bool ParseCounts(const std::string& text, std::optional<std::vector<int>>& out) {
  out.reset();
  if (text.empty()) return true;
  std::vector<int> counts;
  for (const std::string& field : Split(text, ',')) {
    std::optional<int> n = ParseInt(field);
    if (!n) return false;
    counts.push_back(*n);
  }
  out = std::move(counts);
  return true;
}

struct DefaultInterior {
  int code;
  float x;
  float y;
};
// The hall of a new game.
constexpr std::array<DefaultInterior, 5> kDefaultInterior = {{
    {20201, 2.32f, -1.6f},
    {20501, -1.52f, 4.48f},
    {21003, -2.48f, 5.28f},
    {21004, 0.08f, 5.76f},
    {26001, 1.84f, 8.0f},
}};

}  // namespace

std::optional<int> SaveManager::SaveDollInfo::Get_Deco(const std::string& slot) const {
  for (const auto& [name, code] : m_decoCodes) {
    if (name == slot) return code;
  }
  return std::nullopt;
}

void SaveManager::SaveDollInfo::Set_Deco(const std::string& slot, int itemCode) {
  for (auto& [name, code] : m_decoCodes) {
    if (name == slot) {
      code = itemCode;
      return;
    }
  }
  m_decoCodes.emplace_back(slot, itemCode);
}

bool SaveManager::SaveDollInfo::Remove_Deco(const std::string& slot) {
  auto it = std::find_if(m_decoCodes.begin(), m_decoCodes.end(), [&](const auto& e) { return e.first == slot; });
  if (it == m_decoCodes.end()) return false;
  m_decoCodes.erase(it);
  return true;
}

JsonNode SaveManager::LoadSection(SAVE_FILES kind) {
  const std::string name = FileName(kind);
  if (!Exists(name)) return {};
  JsonNode doc = ReadFile(name);
  if (doc.IsObject()) return doc;
  // Kept aside so that the next write starts a new file without destroying what was there.
  MoveAside(name, "cannot be read; its records read as empty");
  return {};
}

JsonNode& SaveManager::MainCache() {
  if (m_jsonSaveData.IsNull()) m_jsonSaveData = ReadFile(m_strFileName);
  return m_jsonSaveData;
}

void SaveManager::PrepareMainWrite() {
  EnsureMainFile();
  // Read again: a main file just made again from the template no longer matches the old cache,
  // and a member write guided by the old cache would land at the root.
  m_jsonSaveData = ReadFile(m_strFileName);
}

// ---- customer seats ----

SaveManager::SaveCustomerInfo SaveManager::EmptySeatRecord() {
  SaveCustomerInfo info;
  info.m_iDollCodes = std::vector<int>(10, 0);
  return info;
}

SaveManager::SaveCustomerInfo SaveManager::Get_SaveCustomerInfo(int seat) {
  if (m_jsonCustomer.IsNull()) m_jsonCustomer = LoadSection(SAVE_FILES::CustomerInfo);
  const JsonNode stored = m_jsonCustomer[std::to_string(seat)];
  if (m_jsonCustomer.Count() == 0 || stored.Count() == 0) {
    SaveCustomerInfo empty = EmptySeatRecord();
    Save_CustomerInfo(seat, empty);
    return empty;
  }
  SaveCustomerInfo info;
  info.m_iCustomer = stored["Customer"].AsInt();
  info.m_strState = stored["State"].Value();
  info.m_fTimeDelta = stored["DeltaTime"].AsFloat();
  info.m_iOrderCode = stored["OrderCode"].AsInt();
  info.m_iCupCode = stored["CupCode"].AsInt();
  info.m_iTeaCode = stored["TeaCode"].AsInt();
  info.m_iMenuPrice = stored.HasKey("MenuPrice") ? stored["MenuPrice"].AsInt() : 0;
  info.m_strDollSlotCode = stored["DollSlotCode"].Value();
  info.m_strDollName = stored["DollName"].Value();
  if (stored.HasKey("DollCodes")) {
    std::vector<int> codes(10, 0);
    const std::vector<int> kept = IntsOf(stored["DollCodes"]);
    if (kept.size() > codes.size()) {
      engine::Log::Warning("SaveManager: seat " + std::to_string(seat) + " holds " + std::to_string(kept.size()) +
                           " doll codes; the first 10 are read");
    }
    std::copy_n(kept.begin(), std::min(kept.size(), codes.size()), codes.begin());
    info.m_iDollCodes = std::move(codes);
  }
  return info;
}

void SaveManager::Save_CustomerInfo(int seat, const SaveCustomerInfo& info) {
  JsonNode entry = Get_Json_SaveCustomerInfo(seat, info);
  if (entry.IsNone()) return;
  JsonManager::instance()->Write(FileName(SAVE_FILES::CustomerInfo), m_strSavePath, entry, {m_strCustomerInfoKey});
  m_jsonCustomer = LoadSection(SAVE_FILES::CustomerInfo);
}

JsonNode SaveManager::Get_Json_SaveCustomerInfo(int seat, const SaveCustomerInfo& info) const {
  if (!info.m_iDollCodes) {
    engine::Log::Error("SaveManager: Wrong DataSet (seat " + std::to_string(seat) + " has no doll codes)");
    return {};
  }
  JsonNode record = JsonNode::Object();
  record.Set("Customer", JsonNode(info.m_iCustomer));
  record.Set("State", JsonNode(info.m_strState));
  record.Set("DeltaTime", JsonNode(info.m_fTimeDelta));
  record.Set("OrderCode", JsonNode(info.m_iOrderCode));
  record.Set("CupCode", JsonNode(info.m_iCupCode));
  record.Set("TeaCode", JsonNode(info.m_iTeaCode));
  record.Set("MenuPrice", JsonNode(info.m_iMenuPrice));
  record.Set("DollSlotCode", JsonNode(info.m_strDollSlotCode));
  record.Set("DollName", JsonNode(info.m_strDollName));
  record.Set("DollCodes", IntArray(*info.m_iDollCodes));
  return Entry(std::to_string(seat), record);
}

// ---- the hall layout ----

std::vector<SaveManager::SaveInteriorInfo> SaveManager::Get_All_SaveInteriorInfo() {
  if (m_jsonInterior.IsNull()) m_jsonInterior = LoadSection(SAVE_FILES::InteriorInfo);
  if (m_jsonInterior.Count() == 0) {
    engine::Log::Info("SaveManager: InteriorInfo.json is empty; storing the default hall");
    for (int i = 0; i < static_cast<int>(kDefaultInterior.size()); ++i) {
      SaveInteriorInfo info;
      info.m_iInteriorIndex = i;
      info.m_iItemCode = kDefaultInterior[i].code;
      info.m_strParent = InteriorManager::Name(InteriorManager::Parent::Hall_First);
      info.m_fPosX = kDefaultInterior[i].x;
      info.m_fPosY = kDefaultInterior[i].y;
      info.m_isFixed = false;
      info.m_isUse = true;
      Save_InteriorInfo(info);
    }
  }
  std::vector<SaveInteriorInfo> infos;
  for (const JsonNode& stored : m_jsonInterior.Children()) {
    SaveInteriorInfo info;
    info.m_iInteriorIndex = 0;
    info.m_iItemCode = stored["ItemCode"].AsInt();
    info.m_strParent = stored["Parent"].Value();
    info.m_fPosX = stored["xPos"].AsFloat();
    info.m_fPosY = stored["yPos"].AsFloat();
    info.m_isFixed = stored["Fixed"].Value().empty() ? false : stored["Fixed"].AsBool();
    info.m_isUse = stored["Use"].AsBool();
    infos.push_back(info);
  }
  return infos;
}

void SaveManager::Save_InteriorInfo(const SaveInteriorInfo& info) {
  JsonManager::instance()->Write(FileName(SAVE_FILES::InteriorInfo), m_strSavePath, Get_Json_SaveInteriorInfo(info),
                                 {m_strInteiriorKey});
  m_jsonInterior = LoadSection(SAVE_FILES::InteriorInfo);
}

std::vector<SaveManager::SaveInteriorInfo> SaveManager::Get_SaveInteriorInfoList(const InteriorItems& items) {
  std::vector<SaveInteriorInfo> infos = Get_All_SaveInteriorInfo();
  if (infos.size() < items.size()) infos.resize(items.size());
  for (size_t i = 0; i < infos.size(); ++i) {
    SaveInteriorInfo& info = infos[i];
    info = SaveInteriorInfo{};
    info.m_iInteriorIndex = static_cast<int>(i);
    const Item_Interior* item = i < items.size() ? items[i] : nullptr;
    if (!item) continue;  // falls out of use: code -1, no hall
    const engine::Vector3 at = item->POSITION();
    info.m_iItemCode = item->ITEM_CODE();
    info.m_strParent = InteriorManager::Name(item->m_eParent);
    info.m_fPosX = at.x;
    info.m_fPosY = at.y;
    info.m_isFixed = item->m_isLock;
    info.m_isUse = true;
  }
  return infos;
}

void SaveManager::Save_InteriorInfo_All(const InteriorItems& items) { Save_InteriorInfo_All(Get_SaveInteriorInfoList(items)); }

void SaveManager::Save_InteriorInfo_All(const std::vector<SaveInteriorInfo>& infos) {
  JsonManager* jm = JsonManager::instance();
  for (const SaveInteriorInfo& info : infos) {
    jm->Write(FileName(SAVE_FILES::InteriorInfo), m_strSavePath, Get_Json_SaveInteriorInfo(info), {m_strInteiriorKey});
  }
  m_jsonInterior = LoadSection(SAVE_FILES::InteriorInfo);
}

JsonNode SaveManager::Get_Json_SaveInteriorInfo(const SaveInteriorInfo& info) const {
  JsonNode record = JsonNode::Object();
  record.Set("ItemCode", JsonNode(info.m_iItemCode));
  record.Set("Parent", JsonNode(info.m_strParent));
  record.Set("xPos", JsonNode(info.m_fPosX));
  record.Set("yPos", JsonNode(info.m_fPosY));
  record.Set("Fixed", JsonNode(info.m_isFixed));
  record.Set("Use", JsonNode(info.m_isUse));
  return Entry(std::to_string(info.m_iInteriorIndex), record);
}

void SaveManager::Save_StaticInteior(int wall, int table, int coaster) {
  PrepareMainWrite();
  JsonManager::instance()->Write(m_strFileName, m_strSavePath, Get_Json_SaveStaticInteiorInfo({wall, table, coaster}),
                                 {m_strGeneralKey});
  m_jsonSaveData = ReadFile(m_strFileName);
}

std::vector<int> SaveManager::Get_StaticInteiorInfo() { return IntsOf(MainCache()[m_strGeneralKey]["StaticInterior"]); }

JsonNode SaveManager::Get_Json_SaveStaticInteiorInfo(const std::vector<int>& codes) const {
  return Entry("StaticInterior", IntArray(codes));
}

// ---- saved interior sets ----

bool SaveManager::Save_InteriorInfo_All_forCustom(const InteriorItems& items, const std::vector<int>& statics,
                                                  const std::string& name) {
  return Save_InteriorInfo_All_forCustom(Get_SaveInteriorInfoList(items), statics, name);
}

bool SaveManager::Save_InteriorInfo_All_forCustom(const std::vector<SaveInteriorInfo>& infos,
                                                  const std::vector<int>& statics, const std::string& name) {
  if (m_jsonCustomInterior.IsNull()) m_jsonCustomInterior = LoadSection(SAVE_FILES::CustomInterior);
  if (m_jsonCustomInterior.HasKey(name)) {
    // Writing under a stored name would bury the new set inside the old one.
    engine::Log::Warning("SaveManager: an interior set named \"" + name + "\" is already stored; not saved");
    return false;
  }
  JsonNode set = JsonNode::Object();
  set.Set("StaticInterior", IntArray(statics));
  for (size_t i = 0; i < infos.size(); ++i) {
    const JsonNode record = Get_Json_SaveCustomInteriorInfo(infos[i]);
    set.Set(std::to_string(i), record[record.Count() - 1]);
  }
  JsonManager::instance()->Write(FileName(SAVE_FILES::CustomInterior), m_strSavePath, Entry(name, set), {name});
  m_jsonCustomInterior = LoadSection(SAVE_FILES::CustomInterior);
  return true;
}

JsonNode SaveManager::Get_Json_SaveCustomInteriorInfo(const SaveInteriorInfo& info) const {
  JsonNode record = JsonNode::Object();
  record.Set("ItemCode", JsonNode(info.m_iItemCode));
  record.Set("Parent", JsonNode(info.m_strParent));
  record.Set("xPos", JsonNode(info.m_fPosX));
  record.Set("yPos", JsonNode(info.m_fPosY));
  record.Set("Use", JsonNode(info.m_isUse));
  return Entry(std::to_string(info.m_iInteriorIndex), record);
}

std::vector<SaveManager::SaveInteriorInfo> SaveManager::Get_All_SaveCustomInteriorInfo(const std::string& name) {
  if (m_jsonCustomInterior.IsNull()) m_jsonCustomInterior = LoadSection(SAVE_FILES::CustomInterior);
  std::vector<SaveInteriorInfo> infos;
  for (const JsonNode& stored : m_jsonCustomInterior[name].Children()) {
    if (!stored["Use"].AsBool()) continue;  // "StaticInterior" reads as not in use too
    SaveInteriorInfo info;
    info.m_iItemCode = stored["ItemCode"].AsInt();
    info.m_strParent = stored["Parent"].Value();
    info.m_fPosX = stored["xPos"].AsFloat();
    info.m_fPosY = stored["yPos"].AsFloat();
    info.m_isFixed = false;
    info.m_isUse = true;
    infos.push_back(info);
  }
  return infos;
}

std::vector<int> SaveManager::Get_StaticInterior_SaveCustomInteriorInfo(const std::string& name) {
  if (m_jsonCustomInterior.IsNull()) m_jsonCustomInterior = LoadSection(SAVE_FILES::CustomInterior);
  return IntsOf(m_jsonCustomInterior[name]["StaticInterior"]);
}

std::vector<std::string> SaveManager::Get_Keys_fromCustomInteriorData() {
  if (m_jsonCustomInterior.IsNull()) m_jsonCustomInterior = LoadSection(SAVE_FILES::CustomInterior);
  return m_jsonCustomInterior.Keys();
}

void SaveManager::Remove_CustomInterior(const std::string& name) {
  if (m_jsonCustomInterior.IsNull()) m_jsonCustomInterior = LoadSection(SAVE_FILES::CustomInterior);
  if (m_jsonCustomInterior.IsNull()) return;
  if (m_jsonCustomInterior.Remove(name).IsNone()) return;
  JsonManager::instance()->Save(FileName(SAVE_FILES::CustomInterior), m_jsonCustomInterior, m_strSavePath);
  m_jsonCustomInterior = LoadSection(SAVE_FILES::CustomInterior);
}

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
  std::vector<SaveInteriorInfo> infos = Get_All_SaveCustomInteriorInfo(current);
  for (size_t i = 0; i < infos.size(); ++i) infos[i].m_iInteriorIndex = static_cast<int>(i);
  if (!Save_InteriorInfo_All_forCustom(infos, Get_StaticInterior_SaveCustomInteriorInfo(current), next)) return false;
  Remove_CustomInterior(current);
  engine::Log::Info("SaveManager: interior set \"" + current + "\" renamed to \"" + next + "\"");
  return true;
}

// ---- harvest slots ----

void SaveManager::Save_HarvestInfo(const std::string& slotKey, int potCode, int dirtCode, int itemCode,
                                   const std::string& level, const std::string& condition,
                                   const std::string& lastTime) {
  SaveHarvestInfo info{slotKey, potCode, dirtCode, itemCode, level, condition, lastTime};
  JsonManager::instance()->Write(FileName(SAVE_FILES::HarvestInfo), m_strSavePath, Get_Json_SaveHarvestInfo(info),
                                 {m_strHarvestSlotKey});
  m_jsonHarvest = LoadSection(SAVE_FILES::HarvestInfo);
}

void SaveManager::Save_HarvestInfo(const std::string& slotKey, int itemCode, const std::string& level,
                                   const std::string& condition, const std::string& lastTime) {
  Save_HarvestInfo(slotKey, 0, 0, itemCode, level, condition, lastTime);
}

std::optional<SaveManager::SaveHarvestInfo> SaveManager::Get_SaveHarvestInfo(const std::string& slotKey) {
  if (m_jsonHarvest.IsNull()) m_jsonHarvest = LoadSection(SAVE_FILES::HarvestInfo);
  const JsonNode stored = m_jsonHarvest[slotKey];
  if (stored.IsNull()) return std::nullopt;
  SaveHarvestInfo info;
  info.m_iPotCode = stored[0].AsInt();
  info.m_iDirtCode = stored[1].AsInt();
  info.m_iItemCode = stored[2].AsInt();
  info.m_strLevel = stored[3].Value();
  info.m_strCondition = stored[4].Value();
  info.m_strLastTime = stored[5].Value();
  return info;
}

JsonNode SaveManager::Get_Json_SaveHarvestInfo(const SaveHarvestInfo& info) const {
  JsonNode values = JsonNode::Array();
  values.Add(JsonNode(info.m_iPotCode));
  values.Add(JsonNode(info.m_iDirtCode));
  values.Add(JsonNode(info.m_iItemCode));
  values.Add(JsonNode(info.m_strLevel));
  values.Add(JsonNode(info.m_strCondition));
  values.Add(JsonNode(info.m_strLastTime));
  return Entry(info.m_strSlotKey, values);
}

// ---- dolls ----

bool SaveManager::Save_DollInfo(const std::string& slotKey, const std::string& name, const std::vector<int>& parts,
                                const std::vector<int>& threads, int hp, bool isLock,
                                const SaveDollInfo::DecoTable* decoCodes) {
  if (parts.size() > 5 || threads.size() > 5) {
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
  if (decoCodes) info->m_decoCodes = *decoCodes;
  if (hp == 0) ServerManager::instance()->Acheive(AchieveController::ACHICVE::DOWN_DOLL);

  JsonManager::instance()->Write(FileName(SAVE_FILES::DollInfo), m_strSavePath, Get_Json_SaveDollInfo(*info),
                                 {m_strDollSlotKey});
  m_jsonDoll = LoadSection(SAVE_FILES::DollInfo);
  if (m_dollDict) {
    auto it = std::find_if(m_dollDict->begin(), m_dollDict->end(), [&](const auto& e) { return e.first == slotKey; });
    if (it != m_dollDict->end()) {
      it->second = info;
    } else {
      m_dollDict->emplace_back(slotKey, info);
    }
  }
  return true;
}

std::shared_ptr<SaveManager::SaveDollInfo> SaveManager::ReadDoll(const std::string& slotKey, const JsonNode& array) {
  const int n = array.Count();
  if (n == 0) return nullptr;
  auto info = std::make_shared<SaveDollInfo>();
  info->m_strSlotKey = slotKey;
  info->m_strDollName = array[0].Value();
  for (int i = 0; i < 5; ++i) {
    info->m_iPartsCodes[i] = array[1 + i].AsInt();
    info->m_iThreadCodes[i] = array[6 + i].AsInt();
  }
  if (n > 13) {
    for (int i = 11; i <= n - 3; ++i) {
      const std::vector<std::string> fields = Split(array[i].Value(), ',');
      if (fields.size() < 2) continue;
      const std::optional<int> code = ParseInt(fields[1]);
      if (!code || info->Get_Deco(fields[0])) continue;  // the first entry of a slot wins
      info->m_decoCodes.emplace_back(fields[0], *code);
    }
  }
  if (n >= 2) info->m_hp = array[n - 2].AsInt();
  info->m_isLock = array[n - 1].AsBool();
  return info;
}

std::shared_ptr<SaveManager::SaveDollInfo> SaveManager::Get_SaveDollInfo(const std::string& slotKey) {
  if (m_jsonDoll.IsNull()) m_jsonDoll = LoadSection(SAVE_FILES::DollInfo);
  return ReadDoll(slotKey, m_jsonDoll[slotKey]);
}

const SaveManager::DollTable& SaveManager::Get_AllDollInfo() {
  if (!m_dollDict) m_dollDict = Get_AllDollInfo_fromJson();
  return *m_dollDict;
}

SaveManager::DollTable SaveManager::Get_AllDollInfo_fromJson() {
  if (m_jsonDoll.IsNull()) m_jsonDoll = LoadSection(SAVE_FILES::DollInfo);
  DollTable table;
  for (const std::string& key : m_jsonDoll.Keys()) table.emplace_back(key, Get_SaveDollInfo(key));
  return table;
}

JsonNode SaveManager::Get_Json_SaveDollInfo(const SaveDollInfo& info) const {
  JsonNode values = JsonNode::Array();
  values.Add(JsonNode(info.m_strDollName));
  for (int i = 0; i < 5; ++i) values.Add(JsonNode(i < static_cast<int>(info.m_iPartsCodes.size()) ? info.m_iPartsCodes[i] : 0));
  for (int i = 0; i < 5; ++i) values.Add(JsonNode(i < static_cast<int>(info.m_iThreadCodes.size()) ? info.m_iThreadCodes[i] : 0));
  for (const auto& [slot, code] : info.m_decoCodes) values.Add(JsonNode(slot + "," + std::to_string(code)));
  values.Add(JsonNode(info.m_hp));
  values.Add(JsonNode(info.m_isLock));
  return Entry(info.m_strSlotKey, values);
}

// ---- quests and mini-quests ----

void SaveManager::Save_Quest(const std::string& code, const std::string& time, int number, int completeCount,
                             const std::optional<std::vector<int>>& requireCounts,
                             const std::optional<std::vector<int>>& currentCounts) {
  QuestSaveInfo info{code, time, completeCount, number, requireCounts, currentCounts};
  JsonManager::instance()->Write(FileName(SAVE_FILES::QuestInfo), m_strSavePath, Get_Json_SaveQuestInfo(info),
                                 {m_strQuestKey});
  m_jsonQuest = LoadSection(SAVE_FILES::QuestInfo);
}

std::optional<SaveManager::QuestSaveInfo> SaveManager::ReadQuest(const JsonNode& entry) {
  QuestSaveInfo info;
  info.m_strCode = entry["QuestCode"].Value();
  info.m_strTime = entry["DestTime"].Value();
  info.m_iNumber = entry["Number"].AsInt();
  info.m_iCompleteCount = entry["CompleteCount"].AsInt();
  if (!ParseCounts(entry["CurrentCounts"].Value(), info.m_iCurrentCount) ||
      !ParseCounts(entry["RequireCounts"].Value(), info.m_iRequireCount)) {
    engine::Log::Error("SaveManager: quest " + info.m_strCode + " holds counts that are not numbers; not read");
    return std::nullopt;
  }
  return info;
}

std::optional<SaveManager::QuestSaveInfo> SaveManager::Get_QuestInfo(const std::string& code) {
  if (m_jsonQuest.IsNull()) m_jsonQuest = LoadSection(SAVE_FILES::QuestInfo);
  const JsonNode stored = m_jsonQuest[code];
  if (stored.IsNull()) return std::nullopt;
  return ReadQuest(stored);
}

std::optional<SaveManager::QuestSaveInfo> SaveManager::Get_QuestInfo(int number) {
  if (m_jsonQuest.IsNull()) m_jsonQuest = LoadSection(SAVE_FILES::QuestInfo);
  std::optional<QuestSaveInfo> found;
  for (const JsonNode& stored : m_jsonQuest.Children()) {
    if (stored.HasKey("Number") && stored["Number"].AsInt() == number) found = ReadQuest(stored);
  }
  return found;
}

JsonNode SaveManager::Get_Json_SaveQuestInfo(const QuestSaveInfo& info) const {
  JsonNode record = JsonNode::Object();
  record.Set("QuestCode", JsonNode(info.m_strCode));
  record.Set("DestTime", JsonNode(info.m_strTime));
  record.Set("CompleteCount", JsonNode(info.m_iCompleteCount));
  record.Set("Number", JsonNode(info.m_iNumber));
  record.Set("RequireCounts", JsonNode(JoinInts(info.m_iRequireCount)));
  record.Set("CurrentCounts", JsonNode(JoinInts(info.m_iCurrentCount)));
  return Entry(info.m_strCode, record);
}

void SaveManager::Save_MiniQuest(const MiniQuestSaveInfo& info) {
  JsonManager::instance()->Write(FileName(SAVE_FILES::MiniQuestInfo), m_strSavePath, Get_Json_SaveMiniQuestInfo(info),
                                 {m_strQuestKey});
  m_jsonMiniQuest = LoadSection(SAVE_FILES::MiniQuestInfo);
}

SaveManager::MiniQuestSaveInfo SaveManager::Get_MiniQuestInfo(const std::string& code) {
  if (m_jsonMiniQuest.IsNull()) m_jsonMiniQuest = LoadSection(SAVE_FILES::MiniQuestInfo);
  const JsonNode stored = m_jsonMiniQuest[code];
  if (stored.IsNull()) return MiniQuestSaveInfo{code, 0, 0};
  return MiniQuestSaveInfo{stored["Code"].Value(), stored["Count"].AsInt(), stored["Clear"].AsInt()};
}

JsonNode SaveManager::Get_Json_SaveMiniQuestInfo(const MiniQuestSaveInfo& info) const {
  JsonNode record = JsonNode::Object();
  record.Set("Code", JsonNode(info.m_code));
  record.Set("Count", JsonNode(info.m_count));
  record.Set("Clear", JsonNode(info.m_clearCount));
  return Entry(info.m_code, record);
}

// ---- the book ----

std::optional<std::vector<int>> SaveManager::Get_SaveBookInfo(const std::string& list) {
  const JsonNode stored = MainCache()[m_strBookCode][list];
  if (stored.IsNull()) return std::nullopt;
  return IntsOf(stored);
}

bool SaveManager::Book_Contain(const std::string& list, int itemCode) {
  const std::optional<std::vector<int>> codes = Get_SaveBookInfo(list);
  if (!codes) {
    engine::Log::Warning("SaveManager: the book has no list \"" + list + "\"");
    return false;
  }
  return std::find(codes->begin(), codes->end(), itemCode) != codes->end();
}

JsonNode SaveManager::Get_Json_SaveGenaralInfo(const std::string& list, int itemCode) {
  JsonNode book = MainCache()[m_strBookCode];
  book[list].Add(JsonNode(itemCode));
  return book;
}

JsonNode SaveManager::Get_RemoveJson_SaveGenaralInfo(const std::string& list, int itemCode) {
  JsonNode book = MainCache()[m_strBookCode];
  for (JsonNode element : book[list].Children()) {
    if (element.AsInt() == itemCode) element.Assign(JsonNode(0));
  }
  return book;
}

void SaveManager::Save_BookInfo(const std::string& list, int itemCode) {
  if (!Book_Contain(list, itemCode)) {
    PrepareMainWrite();
    JsonManager::instance()->Write(m_strFileName, m_strSavePath, list, Get_Json_SaveGenaralInfo(list, itemCode),
                                   {m_strBookCode});
  }
  m_jsonSaveData = ReadFile(m_strFileName);
}

void SaveManager::Remove_BookInfo(const std::string& list, int itemCode) {
  if (Book_Contain(list, itemCode)) {
    PrepareMainWrite();
    JsonManager::instance()->Write(m_strFileName, m_strSavePath, list, Get_RemoveJson_SaveGenaralInfo(list, itemCode),
                                   {m_strBookCode});
  }
  m_jsonSaveData = ReadFile(m_strFileName);
}

// ---- favourites ----

std::optional<std::vector<int>> SaveManager::Get_SaveFavoriteBookInfo(const std::string& list) {
  const JsonNode stored = MainCache()[m_strBookCode_Favorite][list];
  if (stored.IsNull()) return std::nullopt;
  return IntsOf(stored);
}

std::optional<std::vector<std::string>> SaveManager::GetStrings_SaveFavoriteBookInfo(const std::string& list) {
  const JsonNode stored = MainCache()[m_strBookCode_Favorite][list];
  if (stored.IsNull()) return std::nullopt;
  std::vector<std::string> texts;
  for (const JsonNode& e : stored.Children()) texts.push_back(e.Value());
  return texts;
}

bool SaveManager::FavoriteBook_Contain(const std::string& list, int itemCode) {
  const std::optional<std::vector<int>> codes = Get_SaveFavoriteBookInfo(list);
  return codes && std::find(codes->begin(), codes->end(), itemCode) != codes->end();
}

bool SaveManager::FavoriteBook_Contain(const std::string& list, const std::string& text) {
  const std::optional<std::vector<std::string>> texts = GetStrings_SaveFavoriteBookInfo(list);
  return texts && std::find(texts->begin(), texts->end(), text) != texts->end();
}

JsonNode SaveManager::Set_FavoriteBase() const {
  JsonNode lists = JsonNode::Object();
  lists.Set(m_strBookTea_Favorite, JsonNode::Array());
  lists.Set(m_strBookDoll_Favorite, JsonNode::Array());
  lists.Set(m_strBookCustomDoll_Favorite, JsonNode::Array());
  return Entry(m_strBookCode_Favorite, lists);
}

JsonNode SaveManager::Get_Json_SaveFavoriteGenaralInfo(const std::string& list, int itemCode) {
  JsonNode favorites = MainCache()[m_strBookCode_Favorite];
  favorites[list].Add(JsonNode(itemCode));
  return favorites;
}

JsonNode SaveManager::Get_Json_SaveFavoriteGenaralInfo(const std::string& list, const std::string& text) {
  JsonNode favorites = MainCache()[m_strBookCode_Favorite];
  favorites[list].Add(JsonNode(text));
  return favorites;
}

JsonNode SaveManager::Get_Json_RemoveFavoriteGenaralInfo(const std::string& list, int itemCode) {
  JsonNode favorites = MainCache()[m_strBookCode_Favorite];
  const std::vector<JsonNode> elements = favorites[list].Children();
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
    if (elements[i].AsInt() == itemCode) {
      favorites[list].RemoveAt(i);
      break;
    }
  }
  return favorites;
}

JsonNode SaveManager::Get_Json_RemoveFavoriteGenaralInfo(const std::string& list, const std::string& text) {
  JsonNode favorites = MainCache()[m_strBookCode_Favorite];
  const std::vector<JsonNode> elements = favorites[list].Children();
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
    if (elements[i].Value() == text) {
      favorites[list].RemoveAt(i);
      break;
    }
  }
  return favorites;
}

void SaveManager::AddFavorite(const std::string& list, const JsonNode& value) {
  const bool held = value.IsString() ? FavoriteBook_Contain(list, value.Value()) : FavoriteBook_Contain(list, value.AsInt());
  if (!held) {
    PrepareMainWrite();
    if (!m_jsonSaveData.HasKey(m_strBookCode_Favorite)) {
      JsonManager::instance()->Write(m_strFileName, m_strSavePath, Set_FavoriteBase(), {m_strBookCode_Favorite});
      m_jsonSaveData = ReadFile(m_strFileName);
    }
    const JsonNode favorites = value.IsString() ? Get_Json_SaveFavoriteGenaralInfo(list, value.Value())
                                                : Get_Json_SaveFavoriteGenaralInfo(list, value.AsInt());
    JsonManager::instance()->Write(m_strFileName, m_strSavePath, list, favorites, {m_strBookCode_Favorite});
  }
  m_jsonSaveData = ReadFile(m_strFileName);
}

void SaveManager::RemoveFavorite(const std::string& list, const JsonNode& value) {
  const bool held = value.IsString() ? FavoriteBook_Contain(list, value.Value()) : FavoriteBook_Contain(list, value.AsInt());
  if (held) {
    PrepareMainWrite();
    const JsonNode favorites = value.IsString() ? Get_Json_RemoveFavoriteGenaralInfo(list, value.Value())
                                                : Get_Json_RemoveFavoriteGenaralInfo(list, value.AsInt());
    JsonManager::instance()->Write(m_strFileName, m_strSavePath, list, favorites, {m_strBookCode_Favorite});
  }
  m_jsonSaveData = ReadFile(m_strFileName);
}

void SaveManager::Save_FavoriteBookInfo(const std::string& list, int itemCode) { AddFavorite(list, JsonNode(itemCode)); }

void SaveManager::Save_FavoriteBookInfo(const std::string& list, const std::string& text) { AddFavorite(list, JsonNode(text)); }

void SaveManager::Remove_FavoriteBookInfo(const std::string& list, int itemCode) { RemoveFavorite(list, JsonNode(itemCode)); }

void SaveManager::Remove_FavoriteBookInfo(const std::string& list, const std::string& text) {
  RemoveFavorite(list, JsonNode(text));
}

// ---- end of customer seat ... favourite records ----

}  // namespace game
