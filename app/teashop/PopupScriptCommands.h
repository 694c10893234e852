// The popup commands and checks of scenario scripts.
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class PopupScriptCommands {
 public:
  // Adds:
  //   open popup CODE [ARG...]    a simple popup of the table by its code (ARG fills {0}, {1}...);
  //                               or: toast "TEXT", roulette, long CODE [IMAGE], icon CODE ICON,
  //                               item ITEM CODE [PRICE], pricelist ITEM CODE TYPE PRICE...,
  //                               reproduct ITEM CODE HEART DOLLAR, datasave CODE, timer SECONDS
  //                               (a countdown in the top popup)
  //   close popup                 closes all, as a tap on the blocker
  //   check popup CODE open|closed   a simple popup of that code is open (toast, roulette and
  //                               blocker name those)
  //   check toast "TEXT"|CODE     a toast has shown that text (or the code's text) since the scene began
  //   check no-toast ["TEXT"|CODE]   no toast (none with that text) has shown since the scene began
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
