/*
 * Reads JSON from two sources and writes it back encrypted. A folder equal to the table folder is
 * answered from the shared TableCache, any other is read from disk, decrypted on request and
 * parsed into a ReadResult that tells missing from unreadable. The Write methods are read, change
 * in memory, save: ReadSave gives the document, WriteEntry or WriteMember alters it, and Save
 * rewrites the whole file. SaveDrain::For runs before each disk read, save or removal here, so
 * that queued writes of the same name land first. Tables and saves use separate pass phrases.
 */
#include "game/core/JsonManager.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <iterator>
#include <stdexcept>

#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveDrain.h"
#include "game/core/TextCipher.h"
#include "game/data/TableCache.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTableFolder = TableCache::kFolder;

// The engine's copy of a table, read on first use.
const TableCache::Table* CachedTable(const std::string& fileName, const std::string& passPhrase, bool encrypted) {
  return TableCache::Current().Get(TableCache::ResourceOf(kTableFolder, fileName), passPhrase, encrypted);
}

// The length test comes first because size() is unsigned: for a four-letter name, size() - 5 would
// wrap round to a huge position. The match is case-sensitive, so "a.JSON" does not count.
bool EndsWithJson(const std::string& name) {
  return name.size() >= 5 && name.compare(name.size() - 5, 5, ".json") == 0;
}

// Drops the three-byte UTF-8 mark, which is neither Base64 nor JSON and would otherwise reach the
// cipher or the parser as content.
void StripByteOrderMark(std::string& text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

}  // namespace

JsonManager::JsonManager() : m_strCommonDataKeyCode(PassPhrases::Table()) {}

// Until this has run m_strPath is empty, so the overloads without a folder do not yet address the
// table folder.
void JsonManager::Awake() {
  m_strPath = kTableFolder;
  m_strSaveDataKeyCode = PassPhrases::Save();
}

// Fetches the phrase again on each call and stores it, so later saves and reads use the refreshed
// value too.
const std::string& JsonManager::SaveDataKey() {
  m_strSaveDataKeyCode = PassPhrases::Save();
  return m_strSaveDataKeyCode;
}

// ---- reading ------------------------------------------------------------------------------------

JsonManager::ReadResult JsonManager::ReadDocument(const std::string& fileName, const std::string& folder,
                                                  bool encrypted) {
  const std::string path = folder + "/" + fileName;
  ReadResult result;
  std::string text;
  std::string key;
  if (folder == kTableFolder) {
    const TableCache::Table* table = CachedTable(fileName, m_strCommonDataKeyCode, encrypted);
    // No table keeps the default state, Missing. A table whose document is none was found but
    // could not be used, and brings its own reason.
    if (!table) return result;
    if (table->document.IsNone()) {
      result.state = ReadState::Unreadable;
      result.reason = table->why;
      return result;
    }
    result.state = ReadState::Read;
    // The cached document is every reader's; what is read here may be changed and written.
    result.node = table->document.Clone();
    return result;
  } else {
    std::error_code ec;
    if (!fs::exists(path, ec)) return result;
    // Set ahead of the checks: from here on the file is known to exist, so an early return must
    // not report it as Missing. WriteEntry would then start a new document without moving the old
    // file aside.
    result.state = ReadState::Unreadable;
    // The size limit is 2147483647 bytes. When file_size fails it returns the largest uintmax_t,
    // which also exceeds the limit.
    if (fs::is_directory(path, ec) ||
        fs::file_size(path, ec) > static_cast<uintmax_t>(std::numeric_limits<int32_t>::max()) || ec) {
      result.reason = "cannot be read";
      return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
      result.reason = "cannot be read";
      return result;
    }
    key = m_strSaveDataKeyCode;
  }
  StripByteOrderMark(text);

  std::string plain;
  if (encrypted) {
    std::optional<std::string> decrypted = TextCipher::Decrypt(text, key);
    if (!decrypted) {
      result.state = ReadState::Unreadable;
      result.reason = "cannot be decrypted";
      return result;
    }
    plain = std::move(*decrypted);
  } else {
    plain = std::move(text);
  }
  std::string why;
  // The strict parse runs first because it supplies the reason; if the second parse fails as well,
  // the message still carries the strict parser's explanation.
  JsonNode node = JsonNode::ParseStrict(plain, why);
  if (node.IsNone()) node = JsonNode::Parse(plain);  // blank text reads as an empty value
  if (node.IsNone()) {
    result.state = ReadState::Unreadable;
    result.reason = "is not JSON (" + why + ")";
    return result;
  }
  result.state = ReadState::Read;
  result.node = std::move(node);
  return result;
}

JsonNode JsonManager::Get_JsonData(const std::string& fileName, bool encrypted) {
  return Get_JsonData(fileName, m_strPath, encrypted);
}

JsonManager::ReadResult JsonManager::ReadSave(const std::string& fileName, const std::string& folder) {
  SaveDrain::For(fileName);
  return ReadDocument(fileName, folder, true);
}

// Missing and unreadable files both come back as a none node. Callers that must tell them apart,
// as the Write methods do, go through ReadSave.
JsonNode JsonManager::Get_JsonData(const std::string& fileName, const std::string& folder, bool encrypted) {
  if (folder == kTableFolder) {
    const TableCache::Table* table = CachedTable(fileName, m_strCommonDataKeyCode, encrypted);
    return table ? table->document : JsonNode();
  }
  // A save file is read only once the writes given before have landed.
  SaveDrain::For(fileName);
  ReadResult r = ReadDocument(fileName, folder, encrypted);
  return r.state == ReadState::Read ? r.node : JsonNode();
}

// ---- writing ------------------------------------------------------------------------------------

std::string JsonManager::SavePath(const std::string& fileName, const std::string& folder) {
  return folder + "/" + fileName + (EndsWithJson(fileName) ? "" : ".json");
}

bool JsonManager::Save(const std::string& fileName, const JsonNode& json) { return Save(fileName, json, m_strPath); }

bool JsonManager::Save(const std::string& fileName, const JsonNode& json, const std::string& folder) {
  // After whatever the writer thread still holds, so this write is not overtaken by an older one.
  SaveDrain::For(fileName);
  engine::SafeFile::WriteAtomic(SavePath(fileName, folder), EncryptionString(json.ToString(), m_strSaveDataKeyCode));
  return true;
}

void JsonManager::MoveAside(const std::string& path, const std::string& reason) {
  // Throws when it cannot, so nothing is written over a file that was not kept.
  const std::string aside = engine::SafeFile::MoveAside(path);
  engine::Log::Warning("JsonManager: " + path + " " + reason + "; moved aside to " + aside);
}

void JsonManager::WriteEntry(ReadResult& doc, const std::string& path, const JsonNode& entry,
                             const std::vector<std::string>& pathKeys) {
  // Only the last member counts when a document already exists: from {"a":1,"b":2} just "b" is
  // stored. The check throws before any file is moved, so an unusable entry leaves the disk
  // untouched.
  const int members = entry.IsObject() ? entry.Count() : 0;
  if (members == 0) throw std::runtime_error("JsonManager: an entry write needs an object with a member");
  const std::string entryKey = entry.KeyAt(members - 1);
  const JsonNode entryValue = entry[members - 1];

  if (doc.state == ReadState::Unreadable) {
    MoveAside(path, doc.reason);
    doc.state = ReadState::Missing;
  }
  if (doc.state == ReadState::Read && !doc.node.IsObject()) {
    // A root that is no object is replaced; keep what it held unless it held nothing.
    if (!(doc.node.IsString() && doc.node.Value().empty())) MoveAside(path, "holds no JSON object");
    // The state stays Read, so the entry takes the Set branch below: the new object has no keys,
    // the walk stops at once and the last member lands at the root.
    doc.node = JsonNode::Object();
  }
  if (doc.state == ReadState::Missing) {
    // A new document takes the entire entry, not just its last member, and ignores pathKeys. The
    // clone keeps later changes to the document out of the caller's entry.
    doc.node = entry.Clone();
  } else {
    // Copies of a JsonNode refer to the same data, so setting through this one changes doc.node.
    // With the path "p", "q" and a document {"p":{}}, the walk enters "p", finds no "q" and the
    // member goes into "p".
    JsonNode at = doc.node;
    for (const std::string& key : pathKeys) {
      if (!at.HasKey(key)) break;
      at = at[key];
    }
    at.Set(entryKey, entryValue);
  }
  // Leaves the result as if freshly read, so further entries can be applied to the same document
  // in memory before it is saved.
  doc.state = ReadState::Read;
  doc.reason.clear();
}

// Walks as WriteEntry does but picks the member by name instead of taking the last. The caller
// must have made sure that the root is an object; Write does so.
void JsonManager::WriteMember(JsonNode& root, const std::string& name, const JsonNode& json,
                              const std::vector<std::string>& pathKeys) {
  JsonNode at = root;
  for (const std::string& key : pathKeys) {
    if (!at.HasKey(key)) break;
    at = at[key];
  }
  at.Set(name, json[name]);
}

bool JsonManager::Write(const std::string& fileName, const std::string& folder, const JsonNode& entry,
                        const std::vector<std::string>& pathKeys) {
  ReadResult read = ReadSave(fileName, folder);
  // An unreadable file has been moved aside by the time Save runs; if moving it throws, Save is
  // not reached and the file stays as it was.
  WriteEntry(read, folder + "/" + fileName, entry, pathKeys);
  return Save(fileName, read.node, folder);
}

bool JsonManager::Write(const std::string& fileName, const std::string& folder, const std::string& name,
                        const JsonNode& json, const std::vector<std::string>& pathKeys) {
  ReadResult read = ReadSave(fileName, folder);
  // Checked before anything changes, so a refused write leaves the file alone. A document that was
  // read but has no object at its root is also reported as "unreadable".
  if (read.state != ReadState::Read || !read.node.IsObject()) {
    throw std::runtime_error("JsonManager: member write into " + folder + "/" + fileName + ", which is " +
                             (read.state == ReadState::Missing ? "missing" : "unreadable"));
  }
  WriteMember(read.node, name, json, pathKeys);
  return Save(fileName, read.node, folder);
}

void JsonManager::Remove_File(const std::string& fileName, const std::string& folder) {
  SaveDrain::For(fileName);  // else a write still queued would bring the file back
  std::error_code ec;
  // The error code overload does not throw on a filesystem error, and removing a file that is not
  // there does nothing.
  fs::remove(SavePath(fileName, folder), ec);
}

// ---- the cipher ---------------------------------------------------------------------------------

std::string JsonManager::EncryptionString(const std::string& text, const std::string& passPhrase) {
  return TextCipher::Encrypt(text, passPhrase);
}

// Throws on failure, which is why ReadDocument calls TextCipher::Decrypt itself: there a failed
// decryption has to become the Unreadable state.
std::string JsonManager::DecryptionString(const std::string& text, const std::string& passPhrase) {
  std::optional<std::string> plain = TextCipher::Decrypt(text, passPhrase);
  if (!plain) throw std::runtime_error("JsonManager: text is not Base64 or has another pass phrase");
  return *plain;
}

// Takes the save pass phrase as currently stored, without fetching it again as SaveDataKey does.
std::string JsonManager::EncryptionString_SaveData(const std::string& text) {
  return EncryptionString(text, m_strSaveDataKeyCode);
}

std::string JsonManager::EncryptionString_ServerId(const std::string& text, const std::string& passPhrase) {
  return EncryptionString(text, passPhrase);
}

std::string JsonManager::DecryptionString_ServerId(const std::string& text, const std::string& passPhrase) {
  return DecryptionString(text, passPhrase);
}

}  // namespace game
