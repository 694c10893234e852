// The banner tables: which text and picture go into each numbered slot of a banner, and the banner
// texts in the player's language. The data-table manager adds it at its creation.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/LanguageManager.h"
#include "game/data/OrderedDict.h"
#include "game/popup/PopupTexts.h"
#include "game/store/BannerData.h"

namespace game {

class BannerDatabaseController : public engine::Component {
 public:
  static constexpr const char* kPlaceTable = "JsonBannerTextPlace.json";

  // The placements, then the texts of the current language. False, with an error in the log, when a
  // table cannot be read.
  bool Init_Database();
  // Empties the placements and reads them again, row by row in key order.
  bool Init_BannerPlaceData();
  // Reads the text table of that language, only while no text is held.
  bool Init_BannerOutput(LanguageManager::Language language);
  // The context of a banner text code (the current language's table read first when none is held);
  // empty text for an unknown code.
  std::string GetOutputData(const std::string& code);
  // The banner of a code: ten event names give their numbered codes, and a code holding "_IOS" loses
  // its last "_" piece. None for a code without placements.
  const BannerData* Get_Data(const std::string& bannerCode) const;
  // The code Get_Data looks up.
  static std::string Resolve_Code(const std::string& bannerCode);

  OrderedDict<BannerData> m_bannerDataDict;
  OrderedDict<PopupTexts::OutputData> m_bannerOutput;
};

}  // namespace game
