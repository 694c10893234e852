/*
 * Keeps one program-wide list of names in which a name's position is its rank, so ranks looked up
 * before Set or Reset may no longer hold.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

std::vector<std::string>& SortingLayers::List() {
  // Built on the first call, so other static initializers can already use it.
  static std::vector<std::string> list{"Default"};
  return list;
}

void SortingLayers::Set(std::vector<std::string> names) {
  // Repeated names stay in the list; IndexOf then gives the first one's position.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  List() = std::move(names);
}

void SortingLayers::Add(std::string name) {
  auto& list = List();
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

const std::vector<std::string>& SortingLayers::names() { return List(); }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& list = List();
  // With Back, Default, Front, an unknown name gives 1.
  int fallback = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
    if (list[i] == "Default") fallback = static_cast<int>(i);
  }
  return fallback;
}

void SortingLayers::Reset() { List() = {"Default"}; }

}  // namespace engine
