// Stand-in until the store's banners are built; then rewritten: the banner placement and text tables.
// Until then: the banner placement and banner text tables the banners read, loaded by the data-table manager
// at the end of its start.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/OrderedDict.h"

namespace game {

class BannerDatabaseController : public engine::Component {
 public:
  // One text entry of a banner.
  struct TextPlace {
    std::string m_strOutputCode;
    std::string m_strImage;
  };
  // One banner text in the current language.
  struct BannerText {
    std::string m_strCode;
    std::string m_strContext;
    std::string m_strKind;
    std::string m_strOwner;
  };

  // Refills the placements from JsonBannerTextPlace.json, then, while the texts are still empty,
  // the texts from JsonBannerOutput_<language>.json. False, with an error in the log, when a table
  // cannot be read.
  bool Init_Database();

  OrderedDict<std::vector<TextPlace>> m_textPlaceDict;
  OrderedDict<BannerText> m_bannerTextDict;
};

}  // namespace game
