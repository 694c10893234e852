// The re-release schedule: one line per package of the five windows, in schedule order.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/season/ReproductManager.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ReproductListSlot;

class ReproductListUI : public engine::Component {
 public:
  using SlotFactory = std::function<ReproductListSlot*(engine::Transform* root)>;

  void Init_List(const std::map<std::string, ReproductManager::PackageData>& packages);
  void Set_List(const std::map<std::string, ReproductManager::PackageData>& packages);
  void OnClick_Back();

  SlotFactory m_slot;
  std::vector<engine::Ref<ReproductListSlot>> m_slotList;
  engine::Transform* m_root = nullptr;
  engine::Ref<engine::Text> m_smallTitle, m_title, m_warning;
};

}  // namespace game
