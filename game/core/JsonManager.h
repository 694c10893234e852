// The one path by which the game reads and writes JSON documents: the encrypted data tables of the
// resource folder "Json" and the encrypted save files on disk, plus the text cipher itself.
#pragma once
#include <string>
#include <vector>

#include "game/core/JsonNode.h"
#include "game/core/Singleton.h"

namespace game {

class JsonManager : public Singleton<JsonManager> {
 public:
  static constexpr const char* kTypeName = "JsonManager";

  // The table pass phrase is set here; the save pass phrase waits for Awake.
  JsonManager();
  void Awake() override;

  const std::string& CommonDataKey() const { return m_strCommonDataKeyCode; }
  const std::string& SaveDataKey();

  // A table of the folder m_strPath.
  JsonNode Get_JsonData(const std::string& fileName, bool encrypted);
  // A table when folder is "Json" (resource path without any ".json"), else the file folder/fileName
  // on disk. Null on any failure; nothing is logged. A table is read once per engine and the same
  // document handed to every reader, so what it hands out must not be changed.
  JsonNode Get_JsonData(const std::string& fileName, const std::string& folder, bool encrypted);

  // Writes the whole document to folder/fileName (".json" appended when missing), encrypted with
  // the save pass phrase: to a temporary file beside it, flushed, then renamed over the old one.
  bool Save(const std::string& fileName, const JsonNode& json);
  bool Save(const std::string& fileName, const JsonNode& json, const std::string& folder);

  // Entry write: puts the last member of entry into the stored document, in the object reached by
  // walking pathKeys from the root (stopping at the first key it lacks), and rewrites the file.
  // A file that exists but cannot be read is moved aside as "<name>.bad-<yyyyMMddHHmmss>" first,
  // and the entry then starts a new document.
  bool Write(const std::string& fileName, const std::string& folder, const JsonNode& entry,
             const std::vector<std::string>& pathKeys);
  // Member write: sets member `name` from json's member of that name in the object reached by
  // pathKeys. Needs a readable document whose root is an object; fails outright otherwise.
  bool Write(const std::string& fileName, const std::string& folder, const std::string& name,
             const JsonNode& json, const std::vector<std::string>& pathKeys);

  // A document as read from disk: missing, read, or there but unreadable (and why).
  enum class ReadState { Missing, Read, Unreadable };
  struct ReadResult {
    ReadState state = ReadState::Missing;
    JsonNode node;
    std::string reason;
  };
  // The save file folder/fileName read with how it went; the writes given before it land first.
  ReadResult ReadSave(const std::string& fileName, const std::string& folder);
  // The entry write of Write done on a document in memory whose file is at path: an unreadable
  // document (or one whose root is no object) is moved aside first, a missing one starts as the
  // entry. The document is read afterwards.
  static void WriteEntry(ReadResult& doc, const std::string& path, const JsonNode& entry,
                         const std::vector<std::string>& pathKeys);
  // The member write of Write done on a read document whose root is an object.
  static void WriteMember(JsonNode& root, const std::string& name, const JsonNode& json,
                          const std::vector<std::string>& pathKeys);
  // Moves an unreadable save out of the way so that no write replaces it; logs where it went.
  static void MoveAside(const std::string& path, const std::string& reason);

  // Deletes folder/fileName (".json" appended when missing) when it exists.
  void Remove_File(const std::string& fileName, const std::string& folder);

  static std::string EncryptionString(const std::string& text, const std::string& passPhrase);
  // The empty text gives the empty text; fails outright on text that is not Base64 or was not
  // encrypted with this pass phrase.
  static std::string DecryptionString(const std::string& text, const std::string& passPhrase);
  std::string EncryptionString_SaveData(const std::string& text);
  static std::string EncryptionString_ServerId(const std::string& text, const std::string& passPhrase);
  static std::string DecryptionString_ServerId(const std::string& text, const std::string& passPhrase);

  std::string m_strPath;
  std::string m_strCommonDataKeyCode;
  std::string m_strSaveDataKeyCode;

 private:
  ReadResult ReadDocument(const std::string& fileName, const std::string& folder, bool encrypted);
  static std::string SavePath(const std::string& fileName, const std::string& folder);
};

}  // namespace game
