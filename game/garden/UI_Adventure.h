// Stand-in until the adventures are built; then rewritten: the adventure screen.
// Until then: the adventure screen's two doll seats.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class UI_Adventure : public engine::Cloneable<UI_Adventure> {
 public:
  // True when the key is the key of the first or the second doll seat.
  bool IsSelectedDollCode(const std::string& key) const { return !key.empty() && (key == m_seat1 || key == m_seat2); }

  std::string m_seat1;
  std::string m_seat2;
};

}  // namespace game
