// What goes into one numbered slot of a banner: a text code and a picture name.
#pragma once
#include <string>

namespace game {

struct BannerTextData {
  std::string m_outputCode;
  std::string m_imageCode;
};

}  // namespace game
