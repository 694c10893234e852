// Scenario script commands of the book's doll tab and item popup:
//   book found tea|doll NAME                 the book's "Tea" or "Doll" list holds the item (as found)
//   book keep-doll SLOT SPECIES THREAD NAME  custom doll slot SLOT ("Note_<SLOT>") keeps a doll of that
//                                            species sewn in that thread, named NAME, as the display
//                                            popup's note button keeps one
//   book scroll INDEX                        the shown doll list brings cell INDEX into view
//   book tap INDEX                           a tap on the doll list's cell INDEX (once it is placed)
//   check book-key INDEX KEY|none            the doll list's custom slot cell INDEX carries KEY
//   check book-slots N                       the doll list counts N custom doll slots
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class BookScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
