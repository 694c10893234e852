/*
 * Reads the two banner tables and answers lookups by banner code and by text code. Placement rows
 * are grouped into one BannerData per code, and the order of the rows is the slot order
 * BannerPrefab fills by. Texts are held for one language at a time and are read on demand while
 * none are held. Get_Data passes its code through Resolve_Code first, so an old event name finds
 * the entry of its numbered code.
 */
#include "game/store/BannerDatabaseController.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

// The event banners were renamed to numbered codes; their old names still reach the lookup.
constexpr std::pair<const char*, const char*> kRenamed[] = {
    {"banner_SP_vintageshop_popup", "banner_SP_2501_popup"},
    {"banner_SP_lilacpicniq_popup", "banner_SP_2502_popup"},
    {"banner_SP_hansel_popup", "banner_SP_2503_popup"},
    {"banner_SP_16cletter_popup", "banner_SP_2504_popup"},
    {"banner_SP_mailroom_popup", "banner_SP_2505_popup"},
    {"SP_vintageshop_bigimage", "SP_2501_bigimage"},
    {"SP_lilacpicniq_bigimage", "SP_2502_bigimage"},
    {"SP_hansel_bigimage", "SP_2503_bigimage"},
    {"SP_16cletter_bigimage", "SP_2504_bigimage"},
    {"SP_mailroom_bigimage", "SP_2505_bigimage"},
};

}  // namespace

bool BannerDatabaseController::Init_Database() {
  if (!Init_BannerPlaceData()) return false;
  return Init_BannerOutput(LanguageManager::instance()->m_currentLanguage);
}

bool BannerDatabaseController::Init_BannerPlaceData() {
  m_bannerDataDict = {};
  const std::vector<TableReader::Row>* rows = TableReader::Read(kPlaceTable);
  if (!rows) {
    engine::Log::Error(std::string("BannerDatabase: ") + kPlaceTable + " cannot be read");
    return false;
  }
  for (const TableReader::Row& row : *rows) {
    const std::string code = TableReader::Text(row.cells, "bannerCode");
    BannerTextData place{TableReader::Text(row.cells, "outputCode"), TableReader::Text(row.cells, "Image")};
    // TryAdd gives the entry already there or a new empty one, so the rows of one code collect in
    // it: the third row gets index 2 and fills the child named "3".
    m_bannerDataDict.TryAdd(code, BannerData{code, {}}).first->m_bannerTextDatas.push_back(std::move(place));
  }
  return true;
}

bool BannerDatabaseController::Init_BannerOutput(LanguageManager::Language language) {
  // Texts of any language count as held, so another language is read after m_bannerOutput has been
  // emptied.
  if (!m_bannerOutput.empty()) return true;
  const std::string table = "JsonBannerOutput_" + LanguageManager::Name(language) + ".json";
  const std::vector<TableReader::Row>* rows = TableReader::Read(table);
  if (!rows) {
    engine::Log::Error("BannerDatabase: " + table + " cannot be read");
    return false;
  }
  for (const TableReader::Row& row : *rows) {
    PopupTexts::OutputData text{TableReader::Text(row.cells, "Code"), TableReader::Text(row.cells, "Context"),
                                TableReader::Text(row.cells, "Kind"), TableReader::Text(row.cells, "Owner")};
    m_bannerOutput.TryAdd(text.m_strCode, text);
  }
  return true;
}

std::string BannerDatabaseController::GetOutputData(const std::string& code) {
  if (m_bannerOutput.empty()) Init_BannerOutput(LanguageManager::instance()->m_currentLanguage);
  const PopupTexts::OutputData* text = m_bannerOutput.Find(code);
  return text ? text->m_strContext : std::string();
}

// "SP_hansel_bigimage" becomes "SP_2503_bigimage", and "banner_heart_IOS" becomes "banner_heart".
// The cut is made at the last underscore, wherever "_IOS" stands in the code.
std::string BannerDatabaseController::Resolve_Code(const std::string& bannerCode) {
  std::string code = bannerCode;
  for (const auto& [from, to] : kRenamed) {
    if (code == from) code = to;
  }
  if (TextUtil::Contains(code, "_IOS")) code = code.substr(0, code.rfind('_'));
  return code;
}

// The pointer leads into the dictionary that Init_BannerPlaceData replaces, so a caller that keeps
// the data needs a copy, as BannerPrefab takes.
const BannerData* BannerDatabaseController::Get_Data(const std::string& bannerCode) const {
  return m_bannerDataDict.Find(Resolve_Code(bannerCode));
}

}  // namespace game
