#include "engine/core/ComponentType.h"

#include <unordered_map>
#include <vector>

namespace engine {

uint32_t ComponentType::SlotOf(const std::type_info& type) {
  // Keyed by the type's record itself: a type seen through two records only takes two slots.
  static std::unordered_map<const std::type_info*, uint32_t> slots;
  auto [it, added] = slots.try_emplace(&type, static_cast<uint32_t>(slots.size() + 1));
  return it->second;
}

namespace {
std::vector<uint8_t>& NotedCallbacks() {
  static std::vector<uint8_t> noted;
  return noted;
}
}  // namespace

void ComponentType::NoteCallbacks(uint32_t slot, uint8_t callbacks) {
  std::vector<uint8_t>& noted = NotedCallbacks();
  if (slot >= noted.size()) noted.resize(slot + 1, kAllCallbacks);
  noted[slot] = callbacks;
}

uint8_t ComponentType::Callbacks(uint32_t slot) {
  const std::vector<uint8_t>& noted = NotedCallbacks();
  return slot < noted.size() ? noted[slot] : static_cast<uint8_t>(kAllCallbacks);
}

}  // namespace engine
