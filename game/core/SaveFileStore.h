// The save folder: its paths, the first run from the template, keeping unreadable files aside, and
// each file's document kept in memory as the cache its writes change, written at the end of the frame.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"

namespace game {

class SaveFileStore {
 public:
  SaveFileStore() = default;
  // Hands what changed to the writer, which writes it before the engine ends.
  ~SaveFileStore();
  SaveFileStore(const SaveFileStore&) = delete;
  SaveFileStore& operator=(const SaveFileStore&) = delete;

  // The section files; each file is the value's name followed by ".json".
  enum class SAVE_FILES {
    GeneralInfo = 0,
    CustomerInfo = 1,
    InteriorInfo = 2,
    HarvestInfo = 3,
    DollInfo = 4,
    QuestInfo = 5,
    ItemInfo = 6,
    CustomInterior = 7,
    MiniQuestInfo = 8,
    END = 9,
  };
  enum class FileState { Missing, Readable, Unreadable };

  static constexpr const char* kMainFile = "SaveData.json";
  // Lists the files of a commit while its renames are under way (see engine::CommitJournal).
  static constexpr const char* kCommitJournal = "SaveData.commit";
  // The save template, a plain-JSON text resource.
  static constexpr const char* kTemplateResource = "Json/SaveData";

  static std::string Name(SAVE_FILES file);
  // "ItemInfo.json" and the like.
  static std::string FileName(SAVE_FILES file);
  // The persistent data folder followed by "/Json".
  static std::string SaveFolder();
  // Where the template lies among the resources.
  static std::string TemplatePath();

  // Takes the folder (made when missing) and makes its main file sound: a readable one gets back
  // the template members it lacks; a missing or unreadable one (kept aside) is made from the
  // template. True when the main file was made just now, so the sections want their first run.
  // The first run's files are then kept back (see HoldingFirstRun). A store of the next scene that
  // opens the same folder takes over the documents this one held (a first run's still kept back)
  // instead of reading and decrypting the files again.
  bool Open(const std::string& folder);
  // While a first run's save is kept back: what the start writes stays in memory, so that each file
  // lands once, in one commit, when the player first acts, the game pauses or quits, or anything
  // drains the writer (to read the files, say). A kill before then leaves no save, and the next start
  // is a first run again, as it would have been.
  bool HoldingFirstRun() const { return m_firstRun; }
  // Ends the keeping back; the next flush (the frame's end) commits everything at once.
  void ReleaseFirstRun() { m_firstRun = false; }
  const std::string& Folder() const { return m_strFolder; }
  // Finishes the renames of a commit the game was killed in the middle of, so the files a frame
  // changed land together; a journal naming files that are not save files touches nothing. Each
  // temporary file is decrypted and parsed first: one that is torn or not the game's is kept aside
  // and its file stays as it is.
  void FinishInterruptedCommit();
  // Deletes the temporary files ("*.tmp") that writes left anywhere in the data folder when the game
  // was killed before they landed, logging each; nothing else is touched. After
  // FinishInterruptedCommit, which still wants the temporary files its journal names.
  void RemoveLeftoverTemps();
  // Whether bytes are a whole save file: they decrypt with the save pass phrase into a JSON object.
  static bool IsWholeSave(const std::string& bytes, const std::string& passPhrase);
  // Every file of the save folder the game writes: the main file and the sections.
  static std::vector<std::string> FileNames();

  std::string PathOf(const std::string& fileName) const;
  bool Exists(const std::string& fileName);
  // Whether the file is there, without reading it: its document when read, else the disk.
  bool OnDisk(const std::string& fileName) const;
  // How many times this process's stores have looked a save file up on disk (read and decrypted it,
  // when it is there): what the start pays for the save.
  static int64_t FilesRead();
  // A save file's document (its file read once, at first use); none when missing or unreadable.
  // The node is the document itself: clone it before changing it outside a write.
  JsonNode ReadFile(const std::string& fileName);
  // Missing, readable as an object, or present but not readable as one.
  FileState StateOf(const std::string& fileName);
  // Renames an unreadable file to "<name>.bad-<yyyyMMddHHmmss>" so nothing writes over it.
  void MoveAside(const std::string& fileName, const std::string& why);

  // Writes the template as the main file; false (and an error line) when the template is missing.
  bool CreateMainFromTemplate();
  // Makes sure the main file is there and readable before a write into it: a missing one is made
  // from the template, an unreadable one kept aside and made again.
  void EnsureMainFile();
  // Puts back the top-level members of the template that the main file lacks and keeps the ones it
  // has; a section the game cannot read is put back too, after the file is kept aside.
  void RepairMainFile();
  // A section file made ready for the first run: an unreadable one kept aside, a missing one made
  // as an empty object. True when it was made just now.
  bool PrepareSection(SAVE_FILES kind);
  // Deletes the section files, then the main file.
  void RemoveAll();

  // Entry write (see JsonManager::Write) into a file of the folder under the path key.
  void Write(const std::string& fileName, const JsonNode& entry, const std::string& pathKey);
  void Write(SAVE_FILES kind, const JsonNode& entry, const std::string& pathKey);
  // Main-file entry write: the file made sound first, its cache set to the document after.
  void WriteMain(const JsonNode& entry, const std::string& pathKey);
  // Main-file member write of one list below the path key; the cache is set to the document after.
  void WriteMainMember(const std::string& name, const JsonNode& json, const std::string& pathKey);
  // The whole section document written as it is.
  void Save(SAVE_FILES kind, const JsonNode& doc);
  // Files of the folder replaced as a whole, all in the next commit (a kill lands all or none of
  // them); the caches follow.
  void ReplaceAll(const std::vector<std::pair<std::string, JsonNode>>& files);

  // The main file's cache, read when empty.
  JsonNode& Main();
  void ReloadMain() { m_main = ReadFile(kMainFile); }
  // Before a member write into the main file: the file made sound and its cache set to the
  // document, since a main file just made anew no longer matches the old cache.
  void PrepareMainWrite();
  // A section's cache, read when empty; an unreadable file is kept aside and reads empty.
  JsonNode& Section(SAVE_FILES kind);
  void ReloadSection(SAVE_FILES kind) { Cache(kind) = LoadSection(kind); }
  // The cache itself, whatever it holds.
  JsonNode& Cache(SAVE_FILES kind) { return m_sections[static_cast<size_t>(kind)]; }

  // Hands every changed document to the writer thread; the end of each frame does it too. Nothing
  // while commits are held.
  void Flush();
  // While held (the holds nest), changes wait for the end of the frame whatever drains the writer
  // meanwhile, so the changes of one player action cannot be split over two commits.
  void HoldCommits() { ++m_holds; }
  void ReleaseCommits() { --m_holds; }
  // Flushes, then waits until every write has landed on disk.
  void Drain();
  // Runs fn at the end of a later frame, once what the save holds now has landed on disk: after the
  // commit that carries this frame's changes (or the last one given, when nothing changed). Never, when
  // that commit never lands (a kill, a disk that stays full): what waits on it waits for the next start.
  void WhenSaved(std::function<void()> fn);

 private:
  struct Document {
    JsonManager::ReadResult doc;
    bool loaded = false;
    bool dirty = false;
  };
  // The file's document, read from disk at first use.
  Document& DocumentOf(const std::string& fileName);
  void Changed(Document& d) { d.dirty = true; }
  JsonNode LoadSection(SAVE_FILES kind);
  JsonNode LoadTemplate() const;
  // Says what made a file unreadable (not JSON, nested too deep, another pass phrase) before it goes.
  void LogWhyUnreadable(const std::string& fileName);
  // Hands every changed document to the writer as one commit.
  void Commit();
  // The documents the store of the scene before left on this folder, taken as they stand (a first
  // run's still kept back), so they are not read again.
  bool AdoptDocuments();
  // At the end of this store: its documents left for the next scene's store; false when no engine
  // runs to keep them.
  bool LeaveDocuments();

  std::string m_strFolder;
  std::string m_strKey;
  std::map<std::string, Document> m_documents;
  int m_source = 0;
  std::vector<std::function<void()>> m_whenSaved;
  int m_holds = 0;
  bool m_firstRun = false;
  friend class SaveCarry;
  JsonNode m_main;
  std::array<JsonNode, static_cast<size_t>(SAVE_FILES::END)> m_sections;
};

}  // namespace game
