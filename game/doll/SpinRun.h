// What the spinning screen's slots, count chooser, wheel and parked dolls ask of a run: place and
// remove the materials, start a helper doll on some items, add a buff doll, turn the wheel by hand,
// stop the helper, collect, and take a parked doll back.
#pragma once
#include <string>

namespace game {

class UI_Spinning;

class SpinRun {
 public:
  enum class Slot { Soul, Thread };

  // An owned soul or spinnable thread into an empty slot; the second material sets the run up and
  // takes its pair at once. False (with a toast or a log line) when refused.
  static bool Place(UI_Spinning& ui, Slot slot, int itemCode);
  // Empties the slot and drops the run, its pair given back. Refused while a helper doll spins or a
  // product waits.
  static bool Remove(UI_Spinning& ui, Slot slot);
  // The special set doll under the shelf key spins count items (1 to 999): it pays 5 a item, the
  // extra pairs are taken, the time follows the gauge. False (with its toast) when refused.
  static bool Start_Helper(UI_Spinning& ui, const std::string& shelfKey, int count);
  // The special doll under the shelf key shortens the automatic run (2 hit points a item).
  static bool Add_Buff(UI_Spinning& ui, const std::string& shelfKey);
  // One press and steps of turning the wheel by hand: the hall closes and the strip stands still
  // until the run ends or is dropped.
  static void Turn(UI_Spinning& ui, int steps);
  // The stop popup's answer: with a free shelf key the helper stops, else "toast_0166".
  static bool Stop(UI_Spinning& ui);
  // The product icon's button.
  static void Collect(UI_Spinning& ui);
  // A tap on a parked doll while no material is set: back to the first free shelf key.
  static bool Take_Back(UI_Spinning& ui, const std::string& dollKey);

  // The first shelf key holding a special set doll with at least hp hit points; "" for none.
  static std::string First_HelperKey(int hp);
  // The first shelf key holding a special doll with at least hp hit points, other than except.
  static std::string First_SpecialKey(int hp, const std::string& except);
};

}  // namespace game
