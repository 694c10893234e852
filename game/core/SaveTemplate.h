// The save template's rules: the shape the game reads each section of the main save file as, the
// check the build runs on the template, and filling a player's main file from it at start.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

class SaveTemplate {
 public:
  // Texts, numbers, booleans and null are all plain values here; None is no member at all.
  enum class Shape { None, Object, Array, Value };
  struct Section {
    std::string_view name;
    Shape shape;
    // The template must hold it; the others are made by their first write.
    bool inTemplate;
  };

  // The main file's sections, named as the save code reads them.
  static std::span<const Section> Sections();
  // The shape the game reads the member as; None for a member it does not read.
  static Shape Expected(std::string_view name);
  static Shape ShapeOf(const JsonNode& node);
  // "an object", "an array", "a value", "nothing": for messages.
  static std::string_view ShapeName(Shape shape);

  // The template's faults, one line each naming the member; empty when it is sound.
  static std::vector<std::string> Check(const JsonNode& tmpl);

  struct Repair {
    // One line a member, for the log.
    std::vector<std::string> notes;
    bool changed = false;
    // A section of the save that the game cannot read was replaced: the file wants a copy kept
    // before the change is written.
    bool replaced = false;
  };
  // Gives the save the top-level members it lacks from the template. A member the save has stays as
  // it is whatever the template holds, unless the game cannot read it (the wrong shape for its
  // section), when it is put back from a sound template or made empty. A template member of the
  // wrong shape is never copied.
  static Repair Fill(JsonNode& save, const JsonNode& tmpl);
};

}  // namespace game
