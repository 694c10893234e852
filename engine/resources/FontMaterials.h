// Named text presets (fonts.json): colour, outline and weight that a Text picks up by material name.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct FontMaterial {
  std::string name;
  Color color = Color::black();
  bool outline = false;
  Color outlineColor = Color::black();
  float outlineWidth = 2.0f;
  bool bold = false;
};

class FontMaterials {
 public:
  // The preset of that name from fonts.json; none when fonts.json does not list it.
  static std::optional<FontMaterial> Get(std::string_view name);
};

}  // namespace engine
