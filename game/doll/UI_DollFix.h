// Stand-in until the doll workshop is built; then rewritten: the doll repair screen.
// Until then: the repair screen, its thread-choice panel and the doll pickers among its children (their
// objects), which it hides when it is hidden.
#pragma once
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class UI_DollFix : public engine::Cloneable<UI_DollFix> {
 public:
  void RemapReferences(const engine::CloneMap& map) override { m_threadChoose = map.Map(m_threadChoose.get()); }

  engine::Ref<engine::GameObject> m_threadChoose;
  std::vector<engine::Ref<engine::GameObject>> m_selectDollScrolls;

  void OnDisable() override {
    for (auto& picker : m_selectDollScrolls) {
      if (picker) picker->SetActive(false);
    }
  }
};

}  // namespace game
