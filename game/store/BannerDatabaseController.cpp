#include "game/store/BannerDatabaseController.h"

#include "engine/core/Log.h"
#include "game/core/LanguageManager.h"
#include "game/data/TableReader.h"

namespace game {

bool BannerDatabaseController::Init_Database() {
  m_textPlaceDict = {};
  const std::string placeTable = "JsonBannerTextPlace.json";
  std::optional<std::vector<TableReader::Row>> places = TableReader::Read(placeTable);
  if (!places) {
    engine::Log::Error("BannerDatabase: " + placeTable + " cannot be read");
    return false;
  }
  for (const TableReader::Row& row : *places) {
    TextPlace place{TableReader::Text(row.cells, "outputCode"), TableReader::Text(row.cells, "Image")};
    m_textPlaceDict.TryAdd(TableReader::Text(row.cells, "bannerCode"), {}).first->push_back(place);
  }
  if (!m_bannerTextDict.empty()) return true;
  const std::string textTable =
      "JsonBannerOutput_" + LanguageManager::Name(LanguageManager::instance()->m_currentLanguage) + ".json";
  std::optional<std::vector<TableReader::Row>> texts = TableReader::Read(textTable);
  if (!texts) {
    engine::Log::Error("BannerDatabase: " + textTable + " cannot be read");
    return false;
  }
  for (const TableReader::Row& row : *texts) {
    BannerText text{TableReader::Text(row.cells, "Code"), TableReader::Text(row.cells, "Context"),
                    TableReader::Text(row.cells, "Kind"), TableReader::Text(row.cells, "Owner")};
    m_bannerTextDict.TryAdd(text.m_strCode, text);
  }
  return true;
}

}  // namespace game
