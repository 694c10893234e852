// What a tap or drag aims at: an object path from a root ("Canvas/Panel/Button"), a shown text
// (written in quotes), or a screen point ("@540,960").
#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/script/ScriptParser.h"

namespace engine {

struct ScriptTarget {
  enum class Kind { Path, Text, Point };
  Kind kind = Kind::Path;
  std::string value;   // the path or the text
  Vector2 point{};     // Point: screen point, origin lower left

  // Fails (ScriptFailure) on an empty word or a malformed point.
  static ScriptTarget Parse(const ScriptWord& word);
  // How a script would write it, for messages.
  std::string Describe() const;
};

}  // namespace engine
