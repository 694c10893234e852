// A text holder of the garden's item picker; the picker writes it, it does nothing itself.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class HarvestScrollText : public engine::Cloneable<HarvestScrollText> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override {}
  void Update() override {}

  engine::Ref<engine::Text> m_text;
};

}  // namespace game
