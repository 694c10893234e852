// One banner of the adventure carousel: the picture of its adventure.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class AdventureSlot : public engine::Cloneable<AdventureSlot> {
 public:
  // The banner template under parent (900 × 300).
  static AdventureSlot* Layout(engine::GameObject* parent, const std::string& name);
  void Initialize(const std::string& code, const std::string& picture);
  const std::string& CODE() const { return m_code; }

  std::string m_code;
};

}  // namespace game
