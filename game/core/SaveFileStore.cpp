#include "game/core/SaveFileStore.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonManager.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 9> kSaveFileNames = {
    "GeneralInfo", "CustomerInfo", "InteriorInfo", "HarvestInfo", "DollInfo",
    "QuestInfo",   "ItemInfo",     "CustomInterior", "MiniQuestInfo",
};

}  // namespace

std::string SaveFileStore::Name(SAVE_FILES file) {
  const int i = static_cast<int>(file);
  return i >= 0 && i < static_cast<int>(kSaveFileNames.size()) ? kSaveFileNames[i] : "END";
}

std::string SaveFileStore::FileName(SAVE_FILES file) { return Name(file) + ".json"; }

std::string SaveFileStore::SaveFolder() { return engine::Application::persistentDataPath() + "/Json"; }

std::string SaveFileStore::TemplatePath() { return engine::Resources::resourcesDir() + "/Json/SaveData.json"; }

bool SaveFileStore::Open(const std::string& folder) {
  m_strFolder = folder;
  std::error_code ec;
  if (!fs::is_directory(m_strFolder, ec)) {
    fs::create_directories(m_strFolder, ec);
    engine::Log::Info("SaveManager: save folder was missing; created");
  }
  switch (StateOf(kMainFile)) {
    case FileState::Readable:
      RepairMainFile();
      return false;
    case FileState::Unreadable:
      MoveAside(kMainFile, "cannot be read");
      engine::Log::Warning("SaveManager: starting again from the template");
      break;
    case FileState::Missing:
      engine::Log::Info("SaveManager: SaveData.json is missing; making the first save from the template");
      break;
  }
  return CreateMainFromTemplate();
}

// ---- files --------------------------------------------------------------------------------------

std::string SaveFileStore::PathOf(const std::string& fileName) const { return m_strFolder + "/" + fileName; }

bool SaveFileStore::Exists(const std::string& fileName) const {
  std::error_code ec;
  return fs::exists(PathOf(fileName), ec);
}

JsonNode SaveFileStore::ReadFile(const std::string& fileName) const {
  return JsonManager::instance()->Get_JsonData(fileName, m_strFolder, true);
}

SaveFileStore::FileState SaveFileStore::StateOf(const std::string& fileName) const {
  if (!Exists(fileName)) return FileState::Missing;
  return ReadFile(fileName).IsObject() ? FileState::Readable : FileState::Unreadable;
}

void SaveFileStore::MoveAside(const std::string& fileName, const std::string& why) {
  const std::string aside = engine::SafeFile::MoveAside(PathOf(fileName));
  engine::Log::Warning("SaveManager: " + fileName + " " + why + "; kept as " + fs::path(aside).filename().string());
}

JsonNode SaveFileStore::LoadTemplate() const {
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

bool SaveFileStore::CreateMainFromTemplate() {
  JsonNode doc = LoadTemplate();
  if (doc.IsNone()) return false;
  JsonManager::instance()->Save(kMainFile, doc, m_strFolder);
  engine::Log::Info("SaveManager: SaveData.json made from the template");
  return true;
}

void SaveFileStore::EnsureMainFile() {
  switch (StateOf(kMainFile)) {
    case FileState::Readable:
      return;
    case FileState::Unreadable:
      MoveAside(kMainFile, "cannot be read");
      break;
    case FileState::Missing:
      engine::Log::Warning("SaveManager: SaveData.json went missing; made again from the template");
      break;
  }
  CreateMainFromTemplate();
}

void SaveFileStore::RepairMainFile() {
  JsonNode doc = ReadFile(kMainFile);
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
  if (changed) JsonManager::instance()->Save(kMainFile, doc, m_strFolder);
}

bool SaveFileStore::PrepareSection(SAVE_FILES kind) {
  const std::string name = FileName(kind);
  if (StateOf(name) == FileState::Unreadable) MoveAside(name, "cannot be read");
  if (Exists(name)) return false;
  JsonManager::instance()->Save(name, JsonNode::Object(), m_strFolder);
  return true;
}

void SaveFileStore::RemoveAll() {
  JsonManager* jm = JsonManager::instance();
  for (int i = 0; i < static_cast<int>(SAVE_FILES::END); ++i) {
    jm->Remove_File(FileName(static_cast<SAVE_FILES>(i)), m_strFolder);
  }
  jm->Remove_File(kMainFile, m_strFolder);
}

// ---- writes -------------------------------------------------------------------------------------

void SaveFileStore::Write(const std::string& fileName, const JsonNode& entry, const std::string& pathKey) {
  JsonManager::instance()->Write(fileName, m_strFolder, entry, {pathKey});
}

void SaveFileStore::Write(SAVE_FILES kind, const JsonNode& entry, const std::string& pathKey) {
  Write(FileName(kind), entry, pathKey);
}

void SaveFileStore::WriteMain(const JsonNode& entry, const std::string& pathKey) {
  EnsureMainFile();
  Write(kMainFile, entry, pathKey);
  ReloadMain();
}

void SaveFileStore::WriteMainMember(const std::string& name, const JsonNode& json, const std::string& pathKey) {
  JsonManager::instance()->Write(kMainFile, m_strFolder, name, json, {pathKey});
  ReloadMain();
}

void SaveFileStore::Save(SAVE_FILES kind, const JsonNode& doc) {
  JsonManager::instance()->Save(FileName(kind), doc, m_strFolder);
}

// ---- caches -------------------------------------------------------------------------------------

JsonNode& SaveFileStore::Main() {
  if (m_main.IsNull()) ReloadMain();
  return m_main;
}

void SaveFileStore::PrepareMainWrite() {
  EnsureMainFile();
  ReloadMain();
}

JsonNode& SaveFileStore::Section(SAVE_FILES kind) {
  JsonNode& cache = Cache(kind);
  if (cache.IsNull()) cache = LoadSection(kind);
  return cache;
}

JsonNode SaveFileStore::LoadSection(SAVE_FILES kind) {
  const std::string name = FileName(kind);
  if (!Exists(name)) return {};
  JsonNode doc = ReadFile(name);
  if (doc.IsObject()) return doc;
  // Kept aside so that the next write starts a new file without destroying what was there.
  MoveAside(name, "cannot be read; its records read as empty");
  return {};
}

}  // namespace game
