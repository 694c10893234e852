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
#include "game/quest/QuestManager.h"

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

void SaveManager::Seed_EmptySeat(int seat) {
  JsonNode record = JsonNode::Object();
  record.Set("Customer", JsonNode(0));
  record.Set("State", JsonNode(""));
  record.Set("DeltaTime", JsonNode(0.0f));
  record.Set("OrderCode", JsonNode(0));
  record.Set("CupCode", JsonNode(0));
  record.Set("TeaCode", JsonNode(0));
  record.Set("MenuPrice", JsonNode(0));
  record.Set("DollSlotCode", JsonNode(""));
  record.Set("DollName", JsonNode(""));
  JsonNode codes = JsonNode::Array();
  for (int i = 0; i < 10; ++i) codes.Add(JsonNode(0));
  record.Set("DollCodes", codes);
  JsonManager::instance()->Write(FileName(SAVE_FILES::CustomerInfo), m_strSavePath,
                                 One(std::to_string(seat), record), {m_strCustomerInfoKey});
}

// ---- item, tray and kitchen records ----

// ---- end of item, tray and kitchen records ----

// ---- customer seat, interior, harvest, doll, quest, mini-quest, book and favourite records ----

// ---- end of customer seat ... favourite records ----

}  // namespace game
