/*
 * Turns popup codes into displayable text in two stages: the load calls keep raw table rows by
 * code, and the first lookup of a code builds the finished row and stores it in a second map.
 * SimpleRow and ItemRow hand Context to FromRow as the text lookup, so building a popup row can
 * itself load the output table. Finished rows stay in the language loaded at that moment, so a
 * change of language needs Clear first. After Clear the output table loads itself at the next
 * lookup, while LoadSimplePopups and LoadItemPopups must be called again.
 */
#include "game/popup/PopupTexts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/KoreanParticle.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"

namespace game {

// Ends the life of every pointer that Data, SimpleRow and ItemRow have returned. m_missingOutput
// is kept, so a language already logged as missing is not logged again afterwards.
void PopupTexts::Clear() {
  m_outputData.clear();
  m_simplePopupDict.clear();
  m_itemPopupDict.clear();
  m_outputRows.clear();
  m_simpleRows.clear();
  m_itemRows.clear();
}

void PopupTexts::LoadOutput(LanguageManager::Language language) {
  // Rows of whichever language end the call here; the argument is not compared with what is
  // loaded.
  if (!m_outputRows.empty()) return;
  const std::string file = "JsonOutput_" + LanguageManager::Name(language) + ".json";
  const std::vector<TableReader::Row>* rows = TableReader::Read(file);
  if (!rows) {
    if (std::find(m_missingOutput.begin(), m_missingOutput.end(), language) == m_missingOutput.end()) {
      engine::Log::Error("PopupManager: " + file + " is missing or unreadable; texts show their codes");
      m_missingOutput.push_back(language);
    }
    return;
  }
  m_outputRows.reserve(rows->size());
  for (const TableReader::Row& row : *rows) {
    auto [kept, added] = m_outputRows.try_emplace(TableReader::Text(row.cells, "Code"), row.cells);
    if (!added) engine::Log::Warning("PopupManager: output code " + kept->first + " given twice; the first is kept");
  }
}

void PopupTexts::LoadOutputOfCurrentLanguage() {
  if (m_outputRows.empty()) LoadOutput(LanguageManager::instance()->m_currentLanguage);
}

std::string PopupTexts::Context(const std::string& code) {
  const OutputData* data = Data(code);
  return data ? data->m_strContext : code;
}

const PopupTexts::OutputData* PopupTexts::Data(const std::string& code) {
  LoadOutputOfCurrentLanguage();
  if (auto made = m_outputData.find(code); made != m_outputData.end()) return &made->second;
  auto row = m_outputRows.find(code);
  if (row == m_outputRows.end()) return nullptr;
  // A particle after a fixed word is chosen once here; one after a place waits for its filling.
  const JsonNode& cells = row->second;
  OutputData data{row->first, KoreanParticle::Resolve(TableReader::Text(cells, "Context")), TableReader::Text(cells, "Kind"),
                  TableReader::Text(cells, "Owner")};
  // References into an unordered_map survive its growth, so the returned pointer holds until Clear
  // even as more codes are made.
  return &m_outputData.emplace(code, std::move(data)).first->second;
}

namespace {

// The rows of a popup table, or none (and a log line) when it cannot be read.
const std::vector<TableReader::Row>& PopupTable(const std::string& file) {
  // Static because the function returns a reference, which must outlive the call when there is no
  // table.
  static const std::vector<TableReader::Row> kNone;
  const std::vector<TableReader::Row>* rows = TableReader::Read(file);
  if (!rows) engine::Log::Error("PopupManager: " + file + " is missing or unreadable");
  return rows ? *rows : kNone;
}

// The row made for a popup code, made from its cells on the first lookup; none (and a log line) for a
// code not in the table.
template <class Data, class Make>
const Data* RowOf(std::unordered_map<std::string, Data>& made, const std::unordered_map<std::string, JsonNode>& rows,
                  const std::string& code, const char* what, Make&& make) {
  if (auto it = made.find(code); it != made.end()) return &it->second;
  auto row = rows.find(code);
  // A miss is not remembered, so each further lookup of an unknown code logs again.
  if (row == rows.end()) {
    engine::Log::Warning(std::string("PopupManager: ") + what + " " + code + " is not in the table");
    return nullptr;
  }
  return &made.emplace(code, make(row->second)).first->second;
}

}  // namespace

void PopupTexts::LoadSimplePopups() {
  // Keyed by the row's id, unlike the item popups with their "Code" cell; a repeated id is dropped
  // without a log line.
  for (const TableReader::Row& row : PopupTable("JsonSimplePopupData.json")) m_simpleRows.try_emplace(row.id, row.cells);
}

void PopupTexts::LoadItemPopups() {
  for (const TableReader::Row& row : PopupTable("JsonItemPopup.json")) {
    auto [kept, added] = m_itemRows.try_emplace(TableReader::Text(row.cells, "Code"), row.cells);
    if (!added) engine::Log::Warning("PopupManager: item popup " + kept->first + " given twice; the first is kept");
  }
}

const SimplePopupData* PopupTexts::SimpleRow(const std::string& code) {
  return RowOf(m_simplePopupDict, m_simpleRows, code, "simple popup", [this](const JsonNode& cells) {
    return SimplePopupData::FromRow(cells, [this](const std::string& text) { return Context(text); });
  });
}

const ItemPopupData* PopupTexts::ItemRow(const std::string& code) {
  return RowOf(m_itemPopupDict, m_itemRows, code, "item popup", [this](const JsonNode& cells) {
    return ItemPopupData::FromRow(cells, [this](const std::string& text) { return Context(text); });
  });
}

std::optional<std::string> PopupTexts::CloudSaveLine(const std::string& saved, LanguageManager::Language language) {
  std::optional<TextFormat::TimePoint> when = saved.empty() ? std::nullopt : TextFormat::ParseDate(saved, "yyyyMMddHHmmss");
  // Covers both an empty string and one that does not parse, so the caller appends nothing.
  if (!when) return std::nullopt;
  if (language == LanguageManager::Language::kor || language == LanguageManager::Language::jp) {
    *when += TimeManager::kGameZoneOffset;
  }
  // The leading line break puts the time on its own line under the popup's text. A time part of
  // 090507 reads 09:05:07 when no offset is added.
  return "\n(" + TextFormat::FormatDate(*when, "yyyy.MM.dd HH:mm:ss") + ")";
}

}  // namespace game
