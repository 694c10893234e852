// The ordered names of the sorting layers world drawables are grouped by; "Default" is always there.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Back to front. "Default" is put first when the list does not name it.
  static void Set(std::vector<std::string> names);
  // Adds a layer in front of the others, unless it is known.
  static void Add(std::string name);
  static const std::vector<std::string>& names();
  // The drawing rank of a layer; an unknown name ranks as "Default".
  static int IndexOf(std::string_view name);
  // Back to "Default" alone.
  static void Reset();

 private:
  static std::vector<std::string>& List();
};

}  // namespace engine
