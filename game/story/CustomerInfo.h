// One customer as the book's customer page lists it.
#pragma once
#include <string>

namespace game {

struct CustomerInfo {
  std::string m_strName;
  std::string m_customerCode;
  std::string m_strSimpleInfoText;
  std::string m_strDetailText;
  // Open story chapters in percent, 0 to 100.
  int m_gazePercent = 0;
};

}  // namespace game
