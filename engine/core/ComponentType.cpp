#include "engine/core/ComponentType.h"

#include <unordered_map>

namespace engine {

uint32_t ComponentType::SlotOf(const std::type_info& type) {
  // Keyed by the type's record itself: a type seen through two records only takes two slots.
  static std::unordered_map<const std::type_info*, uint32_t> slots;
  auto [it, added] = slots.try_emplace(&type, static_cast<uint32_t>(slots.size() + 1));
  return it->second;
}

}  // namespace engine
