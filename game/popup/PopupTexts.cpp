#include "game/popup/PopupTexts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/KoreanParticle.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"

namespace game {

void PopupTexts::Clear() {
  m_outputData.clear();
  m_simplePopupDict.clear();
  m_itemPopupDict.clear();
}

void PopupTexts::LoadOutput(LanguageManager::Language language) {
  if (!m_outputData.empty()) return;
  const std::string file = "JsonOutput_" + LanguageManager::Name(language) + ".json";
  const std::vector<TableReader::Row>* rows = TableReader::Read(file);
  if (!rows) {
    if (std::find(m_missingOutput.begin(), m_missingOutput.end(), language) == m_missingOutput.end()) {
      engine::Log::Error("PopupManager: " + file + " is missing or unreadable; texts show their codes");
      m_missingOutput.push_back(language);
    }
    return;
  }
  for (const TableReader::Row& row : *rows) {
    // A particle after a fixed word is chosen once here; one after a place waits for its filling.
    OutputData data{TableReader::Text(row.cells, "Code"), KoreanParticle::Resolve(TableReader::Text(row.cells, "Context")),
                    TableReader::Text(row.cells, "Kind"), TableReader::Text(row.cells, "Owner")};
    const std::string code = data.m_strCode;
    if (!m_outputData.emplace(code, std::move(data)).second) {
      engine::Log::Warning("PopupManager: output code " + code + " given twice; the first is kept");
    }
  }
}

void PopupTexts::LoadOutputOfCurrentLanguage() {
  if (m_outputData.empty()) LoadOutput(LanguageManager::instance()->m_currentLanguage);
}

std::string PopupTexts::Context(const std::string& code) {
  LoadOutputOfCurrentLanguage();
  auto it = m_outputData.find(code);
  return it == m_outputData.end() ? code : it->second.m_strContext;
}

const PopupTexts::OutputData* PopupTexts::Data(const std::string& code) {
  LoadOutputOfCurrentLanguage();
  auto it = m_outputData.find(code);
  return it == m_outputData.end() ? nullptr : &it->second;
}

namespace {

// The rows of a popup table, or none (and a log line) when it cannot be read.
std::vector<TableReader::Row> PopupTable(const std::string& file) {
  const std::vector<TableReader::Row>* rows = TableReader::Read(file);
  if (!rows) engine::Log::Error("PopupManager: " + file + " is missing or unreadable");
  return rows ? std::move(*rows) : std::vector<TableReader::Row>{};
}

// The row under a popup code, or none (and a log line).
template <class Data>
const Data* RowOf(const std::unordered_map<std::string, Data>& table, const std::string& code, const char* what) {
  auto it = table.find(code);
  if (it != table.end()) return &it->second;
  engine::Log::Warning(std::string("PopupManager: ") + what + " " + code + " is not in the table");
  return nullptr;
}

}  // namespace

void PopupTexts::LoadSimplePopups() {
  auto translate = [this](const std::string& code) { return Context(code); };
  for (const TableReader::Row& row : PopupTable("JsonSimplePopupData.json")) {
    m_simplePopupDict.emplace(row.id, SimplePopupData::FromRow(row.cells, translate));
  }
}

void PopupTexts::LoadItemPopups() {
  auto translate = [this](const std::string& code) { return Context(code); };
  for (const TableReader::Row& row : PopupTable("JsonItemPopup.json")) {
    ItemPopupData data = ItemPopupData::FromRow(row.cells, translate);
    const std::string code = data.code;
    if (!m_itemPopupDict.emplace(code, std::move(data)).second) {
      engine::Log::Warning("PopupManager: item popup " + code + " given twice; the first is kept");
    }
  }
}

const SimplePopupData* PopupTexts::SimpleRow(const std::string& code) {
  return RowOf(m_simplePopupDict, code, "simple popup");
}

const ItemPopupData* PopupTexts::ItemRow(const std::string& code) { return RowOf(m_itemPopupDict, code, "item popup"); }

std::optional<std::string> PopupTexts::CloudSaveLine(const std::string& saved, LanguageManager::Language language) {
  std::optional<TextFormat::TimePoint> when = saved.empty() ? std::nullopt : TextFormat::ParseDate(saved, "yyyyMMddHHmmss");
  if (!when) return std::nullopt;
  if (language == LanguageManager::Language::kor || language == LanguageManager::Language::jp) {
    *when += TimeManager::kGameZoneOffset;
  }
  return "\n(" + TextFormat::FormatDate(*when, "yyyy.MM.dd HH:mm:ss") + ")";
}

}  // namespace game
