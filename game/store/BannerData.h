// One banner's slots in table order: slot i fills the child named i + 1.
#pragma once
#include <string>
#include <vector>

#include "game/store/BannerTextData.h"

namespace game {

struct BannerData {
  std::string m_code;
  std::vector<BannerTextData> m_bannerTextDatas;
};

}  // namespace game
