#include "game/core/SaveFileStore.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommitJournal.h"
#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/SaveDrain.h"
#include "game/core/SaveTemplate.h"
#include "game/core/TextCipher.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 9> kSaveFileNames = {
    "GeneralInfo", "CustomerInfo", "InteriorInfo", "HarvestInfo", "DollInfo",
    "QuestInfo",   "ItemInfo",     "CustomInterior", "MiniQuestInfo",
};

using ReadState = JsonManager::ReadState;

// While a store reads a file of its own (the read drains the writer first, on the main thread).
bool g_storeReading = false;
// The save files looked up on disk so far (the stores live on the main thread).
int64_t g_filesRead = 0;

// Whether the drain under way may want the save's files: any drain but one for another file.
bool DrainIsForTheSave() {
  const std::string* file = SaveDrain::File();
  if (!file) return true;
  std::string name = fs::path(*file).filename().string();
  if (name.size() < 5 || name.compare(name.size() - 5, 5, ".json") != 0) name += ".json";
  const std::vector<std::string> names = SaveFileStore::FileNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The documents a scene's store leaves for the next scene's store, so the save is read and decrypted
// once a run rather than once a scene. A first run's come still kept back (nothing of them written
// yet); any other store's come after their changes went to the writer. When the engine ends with a
// first run's still here, they are committed as they stand.
class SaveCarry {
 public:
  ~SaveCarry() {
    std::vector<engine::CommitJournal::File> files;
    for (auto& [name, d] : m_documents) {
      if (d.dirty) files.emplace_back(m_folder + "/" + name, JsonManager::EncryptionString(d.doc.node.ToString(), m_key));
    }
    if (files.empty()) return;
    try {
      engine::CommitJournal::Commit(m_folder + "/" + SaveFileStore::kCommitJournal, files);
    } catch (const std::exception& ex) {
      engine::Log::Error(std::string("SaveManager: the first save could not be written: ") + ex.what());
    }
  }
  std::string m_folder;
  std::string m_key;
  bool m_firstRun = false;
  std::map<std::string, SaveFileStore::Document> m_documents;
};

SaveFileStore::~SaveFileStore() {
  if (m_source == 0) return;
  try {
    // A first run's documents go on kept back; any other store's changes go to the writer first.
    if (!(m_firstRun && LeaveDocuments())) {
      Commit();
      LeaveDocuments();
    }
    if (engine::Engine::TryGet()) engine::FileWriter::Get().RemoveSource(m_source);
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("SaveManager: the last changes could not be handed to the writer: ") + ex.what());
  }
}

std::string SaveFileStore::Name(SAVE_FILES file) {
  const int i = static_cast<int>(file);
  return i >= 0 && i < static_cast<int>(kSaveFileNames.size()) ? kSaveFileNames[i] : "END";
}

std::string SaveFileStore::FileName(SAVE_FILES file) { return Name(file) + ".json"; }

std::string SaveFileStore::SaveFolder() { return engine::Application::persistentDataPath() + "/Json"; }

std::string SaveFileStore::TemplatePath() { return engine::Resources::resourcesDir() + "/Json/SaveData.json"; }

bool SaveFileStore::Open(const std::string& folder) {
  if (m_source == 0) {
    m_source = engine::FileWriter::Get().AddSource([this] {
      // Whoever drains wants the save's files on the disk, unless it is this store reading one of its
      // own, or the drain is for another file.
      if (engine::FileWriter::Get().Draining() && !g_storeReading && DrainIsForTheSave()) ReleaseFirstRun();
      Flush();
    });
  }
  ReleaseFirstRun();
  Flush();
  m_documents.clear();
  m_strFolder = folder;
  m_strKey = JsonManager::instance()->m_strSaveDataKeyCode;
  // The folder was made sound, and what was read of it is here, when this run's first store opened it.
  if (AdoptDocuments()) return false;
  std::error_code ec;
  if (!fs::is_directory(m_strFolder, ec)) {
    fs::create_directories(m_strFolder, ec);
    engine::Log::Info("SaveManager: save folder was missing; created");
  }
  FinishInterruptedCommit();
  RemoveLeftoverTemps();
  switch (StateOf(kMainFile)) {
    case FileState::Readable:
      RepairMainFile();
      return false;
    case FileState::Unreadable:
      LogWhyUnreadable(kMainFile);
      MoveAside(kMainFile, "cannot be read");
      engine::Log::Warning("SaveManager: starting again from the template");
      break;
    case FileState::Missing:
      engine::Log::Info("SaveManager: SaveData.json is missing; making the first save from the template");
      break;
  }
  m_firstRun = CreateMainFromTemplate();
  return m_firstRun;
}

bool SaveFileStore::AdoptDocuments() {
  engine::Engine* running = engine::Engine::TryGet();
  SaveCarry* carry = running ? running->FindService<SaveCarry>() : nullptr;
  if (!carry || carry->m_documents.empty()) return false;
  const bool same = carry->m_folder == m_strFolder && carry->m_key == m_strKey;
  // Another folder's or another key's documents answer for nothing here; a first run's are kept
  // back still, to land as they stand at the end.
  if (!same && !carry->m_firstRun) carry->m_documents.clear();
  if (!same) return false;
  m_documents = std::move(carry->m_documents);
  carry->m_documents.clear();
  m_firstRun = carry->m_firstRun;
  return true;
}

bool SaveFileStore::LeaveDocuments() {
  engine::Engine* running = engine::Engine::TryGet();
  if (!running || m_strFolder.empty()) return false;
  SaveCarry& carry = running->Service<SaveCarry>();
  // A first run kept back by an earlier store that this one never took lands as it stands.
  if (carry.m_firstRun && !carry.m_documents.empty()) return false;
  carry.m_folder = m_strFolder;
  carry.m_key = m_strKey;
  carry.m_firstRun = m_firstRun;
  carry.m_documents = std::move(m_documents);
  m_documents.clear();
  return true;
}

std::vector<std::string> SaveFileStore::FileNames() {
  std::vector<std::string> names = {kMainFile};
  for (int i = 0; i < static_cast<int>(SAVE_FILES::END); ++i) names.push_back(FileName(static_cast<SAVE_FILES>(i)));
  return names;
}

void SaveFileStore::FinishInterruptedCommit() {
  engine::FileWriter::Get().Drain();  // a commit still under way is this game's own, not a kill's
  const std::vector<std::string> names = FileNames();
  const std::string key = m_strKey;
  const auto list = [](const std::vector<std::string>& all) {
    std::string text;
    for (const std::string& name : all) text += (text.empty() ? "" : ", ") + name;
    return text;
  };
  try {
    const engine::CommitJournal::Recovery r = engine::CommitJournal::RollForward(
        PathOf(kCommitJournal),
        [&names](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); },
        [&key](const std::string&, const std::string& bytes) { return IsWholeSave(bytes, key); });
    if (!r.found) return;
    if (!r.problem.empty()) engine::Log::Warning(std::string("SaveManager: ") + kCommitJournal + " is " + r.problem + "; removed");
    for (const std::string& name : r.refused) {
      engine::Log::Warning(std::string("SaveManager: ") + kCommitJournal + " names \"" + name + "\", not a save file; left alone");
    }
    if (!r.keptAside.empty()) {
      engine::Log::Warning("SaveManager: the new " + list(r.keptAside) +
                           " of the save a kill interrupted cannot be read; kept aside, the old one stays");
    }
    if (!r.dropped.empty()) {
      engine::Log::Warning("SaveManager: the rest of that save is dropped, so the files stay as they were: " + list(r.dropped));
    }
    if (!r.finished.empty()) engine::Log::Info("SaveManager: finished the save a kill interrupted: " + list(r.finished));
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("SaveManager: cannot finish the save a kill interrupted: ") + ex.what());
  }
}

bool SaveFileStore::IsWholeSave(const std::string& bytes, const std::string& passPhrase) {
  const std::optional<std::string> plain = TextCipher::Decrypt(bytes, passPhrase);
  if (!plain) return false;
  std::string why;
  return JsonNode::ParseStrict(*plain, why).IsObject();
}

void SaveFileStore::RemoveLeftoverTemps() {
  engine::FileWriter::Get().Drain();  // a write still under way has its temporary file open
  // The whole data folder when the save folder is its own, else (a test's folder) that folder alone.
  std::string root = m_strFolder;
  const std::string data = engine::Application::persistentDataPath();
  std::error_code ec;
  if (!data.empty() && fs::equivalent(fs::path(data) / "Json", m_strFolder, ec)) root = data;
  const std::string suffix = engine::SafeFile::TempPathOf("");
  std::vector<fs::path> temps;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        it->is_regular_file(ec) && !it->is_symlink(ec)) {
      temps.push_back(it->path());
    }
  }
  for (const fs::path& temp : temps) {
    const std::string shown = fs::relative(temp, root, ec).string();
    if (fs::remove(temp, ec)) {
      engine::Log::Info("SaveManager: removed " + shown + ", left by a write that never finished");
    } else {
      engine::Log::Warning("SaveManager: cannot remove " + shown + ": " + ec.message());
    }
  }
}

void SaveFileStore::LogWhyUnreadable(const std::string& fileName) {
  const std::string& why = DocumentOf(fileName).doc.reason;
  if (!why.empty()) engine::Log::Warning("SaveManager: " + fileName + " " + why);
}

// ---- files --------------------------------------------------------------------------------------

std::string SaveFileStore::PathOf(const std::string& fileName) const { return m_strFolder + "/" + fileName; }

bool SaveFileStore::Exists(const std::string& fileName) {
  return DocumentOf(fileName).doc.state != ReadState::Missing;
}

bool SaveFileStore::OnDisk(const std::string& fileName) const {
  if (auto it = m_documents.find(fileName); it != m_documents.end() && it->second.loaded) {
    return it->second.doc.state != ReadState::Missing;
  }
  std::error_code ec;
  return fs::exists(PathOf(fileName), ec);
}

int64_t SaveFileStore::FilesRead() { return g_filesRead; }

SaveFileStore::Document& SaveFileStore::DocumentOf(const std::string& fileName) {
  Document& d = m_documents[fileName];
  if (!d.loaded) {
    g_storeReading = true;
    ++g_filesRead;
    d.doc = JsonManager::instance()->ReadSave(fileName, m_strFolder);
    g_storeReading = false;
    d.loaded = true;
  }
  return d;
}

JsonNode SaveFileStore::ReadFile(const std::string& fileName) {
  const Document& d = DocumentOf(fileName);
  return d.doc.state == ReadState::Read ? d.doc.node : JsonNode();
}

SaveFileStore::FileState SaveFileStore::StateOf(const std::string& fileName) {
  const Document& d = DocumentOf(fileName);
  if (d.doc.state == ReadState::Missing) return FileState::Missing;
  return d.doc.state == ReadState::Read && d.doc.node.IsObject() ? FileState::Readable : FileState::Unreadable;
}

void SaveFileStore::MoveAside(const std::string& fileName, const std::string& why) {
  engine::FileWriter::Get().Drain();
  const std::string aside = engine::SafeFile::MoveAside(PathOf(fileName));
  engine::Log::Warning("SaveManager: " + fileName + " " + why + "; kept as " + fs::path(aside).filename().string());
  m_documents[fileName] = Document{{}, true, false};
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
  Document& d = m_documents[kMainFile];
  d = Document{{ReadState::Read, doc, {}}, true, true};
  engine::Log::Info("SaveManager: SaveData.json made from the template");
  return true;
}

void SaveFileStore::EnsureMainFile() {
  // The document answers for the file, but a file deleted behind the game is made again whole.
  Document& d = DocumentOf(kMainFile);
  std::error_code ec;
  if (d.doc.state == ReadState::Read && !d.dirty && !engine::FileWriter::Get().Queued(PathOf(kMainFile)) &&
      !fs::exists(PathOf(kMainFile), ec)) {
    d.doc = {};
  }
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
  if (!doc.IsObject()) return;
  JsonNode tmpl = LoadTemplate();
  // Without a template the sections the game reads are still made sound.
  if (!tmpl.IsObject()) tmpl = JsonNode::Object();
  const SaveTemplate::Repair r = SaveTemplate::Fill(doc, tmpl);
  for (const std::string& note : r.notes) engine::Log::Warning("SaveManager: SaveData.json " + note);
  if (!r.changed) return;
  // A section the game cannot read is replaced on disk only once the file as the player had it is
  // kept; the document in memory is already the repaired one.
  if (r.replaced) {
    MoveAside(kMainFile, "has a section the game cannot read");
    m_documents[kMainFile] = Document{{ReadState::Read, doc, {}}, true, true};
    if (!m_main.IsNull()) ReloadMain();
  }
  Changed(DocumentOf(kMainFile));
}

bool SaveFileStore::PrepareSection(SAVE_FILES kind) {
  const std::string name = FileName(kind);
  if (StateOf(name) == FileState::Unreadable) MoveAside(name, "cannot be read");
  if (Exists(name)) return false;
  m_documents[name] = Document{{ReadState::Read, JsonNode::Object(), {}}, true, true};
  return true;
}

void SaveFileStore::RemoveAll() {
  // What waits to be written goes with the files; a write still queued would bring one back.
  for (auto& [name, d] : m_documents) d.dirty = false;
  // Nor may a write already handed to the writer land after the files are gone.
  engine::FileWriter::Get().Drain();
  JsonManager* jm = JsonManager::instance();
  for (int i = 0; i < static_cast<int>(SAVE_FILES::END); ++i) {
    jm->Remove_File(FileName(static_cast<SAVE_FILES>(i)), m_strFolder);
  }
  jm->Remove_File(kMainFile, m_strFolder);
  // New documents, so the caches keep the old ones until they are read again.
  for (auto& [name, d] : m_documents) d = Document{{}, true, false};
}

// ---- writes -------------------------------------------------------------------------------------

void SaveFileStore::Write(const std::string& fileName, const JsonNode& entry, const std::string& pathKey) {
  Document& d = DocumentOf(fileName);
  if (d.doc.state == ReadState::Unreadable) engine::FileWriter::Get().Drain();  // before it is moved aside
  JsonManager::WriteEntry(d.doc, PathOf(fileName), entry, {pathKey});
  Changed(d);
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
  Document& d = DocumentOf(kMainFile);
  if (d.doc.state != ReadState::Read || !d.doc.node.IsObject()) {
    throw std::runtime_error("SaveManager: member write into " + PathOf(kMainFile) + ", which is " +
                             (d.doc.state == ReadState::Missing ? "missing" : "unreadable"));
  }
  JsonManager::WriteMember(d.doc.node, name, json, {pathKey});
  Changed(d);
  ReloadMain();
}

void SaveFileStore::Save(SAVE_FILES kind, const JsonNode& doc) {
  m_documents[FileName(kind)] = Document{{ReadState::Read, doc, {}}, true, true};
}

void SaveFileStore::ReplaceAll(const std::vector<std::pair<std::string, JsonNode>>& files) {
  for (const auto& [name, doc] : files) m_documents[name] = Document{{ReadState::Read, doc, {}}, true, true};
  // The caches read the new documents at their next use.
  m_main = JsonNode();
  for (JsonNode& cache : m_sections) cache = JsonNode();
}

// ---- the writer ---------------------------------------------------------------------------------

void SaveFileStore::Flush() {
  if (m_holds > 0 || m_firstRun) return;
  Commit();
}

void SaveFileStore::Commit() {
  // Everything changed since the last flush is one commit: the files of one player action land
  // together, so a kill never leaves a payment without its cleared seat.
  std::vector<std::pair<std::string, engine::FileWriter::Bytes>> files;
  for (auto& [name, d] : m_documents) {
    if (!d.dirty) continue;
    d.dirty = false;
    // Serialised here, since the document goes on changing; the cipher and the disk are the
    // writer thread's.
    std::string text = d.doc.node.ToString();
    files.emplace_back(PathOf(name), [text = std::move(text), key = m_strKey] {
      return JsonManager::EncryptionString(text, key);
    });
  }
  engine::FileWriter& writer = engine::FileWriter::Get();
  if (!files.empty()) writer.Commit(PathOf(kCommitJournal), std::move(files));
  for (auto& fn : m_whenSaved) writer.AfterLanded(PathOf(kCommitJournal), std::move(fn));
  m_whenSaved.clear();
}

void SaveFileStore::WhenSaved(std::function<void()> fn) {
  if (fn) m_whenSaved.push_back(std::move(fn));
}

void SaveFileStore::Drain() {
  ReleaseFirstRun();
  Flush();
  engine::FileWriter::Get().Drain();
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
