// What the book's item popup puts in its ten recipe slots, worked out apart from the widgets: a tea's
// materials and categories (found or as a hint), a catalogue doll's patterns and matching threads.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/story/ItemPopupUI.h"

namespace game {

class ItemPopupSlots {
 public:
  static constexpr int kTeaSlots = 5;
  static constexpr int kSlots = 10;

  // One slot: whether its frame shows (none: left as it was) and what its item widget shows.
  struct Slot {
    enum class Widget { Hidden, Item, Category, Empty };
    std::optional<bool> frameShown;
    Widget widget = Widget::Hidden;
    int itemCode = 0;
    std::string category;
    // A material the player has not learnt yet: drawn as a dark shape, a hint.
    bool dim = false;
  };

  // A found tea: each material keeps its place, the places without one take the categories in order
  // (an empty category hides its place and ends none); no recipe hides the five widgets only.
  static std::vector<Slot> FoundTea(const ItemPopupUI::RecipeData* recipe);
  // The hint of a tea not found: the frames the found view fills, with what the player has learnt
  // (the materials known, as learnt tells; the categories) and the other materials as dark shapes.
  // Other kinds: ten empty frames.
  static std::vector<Slot> HintTea(const ItemPopupUI::RecipeData* recipe, bool isTea,
                                   const std::function<bool(int itemCode)>& learnt);

  // A catalogue doll's look: the five pattern names (tail, leg, body, head, ear of its species, the
  // generic tail or ear where the species has none), their colour texts and item codes, and the
  // threads whose first tint matches each colour (the last such thread; 0 for none).
  struct DollLook {
    std::vector<std::string> names;
    std::vector<std::string> colours;
    std::vector<int> patternCodes;
    std::vector<int> threadCodes;
  };
  static std::optional<DollLook> CatalogueDoll(int dollCode);
  // The text after the last "_" of a variable name.
  static std::string Species(const std::string& variableName);
};

}  // namespace game
