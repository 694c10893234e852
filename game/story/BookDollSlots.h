// The rules of the book's doll tab that need no screen: which catalogue dolls are out yet, how many
// custom doll slots the player has, and the keys of the slot cells in display order.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class BookDollSlots {
 public:
  // Every player's slots before any is bought.
  static constexpr int kBasicSlots = 15;
  static constexpr const char* kAddSlotKey = "AddSlot";

  // "Note_<slot>": where a kept doll lives in the doll file.
  static std::string NoteKey(int slot);
  // 15 + owned "item_MyDoll" + 12 per owned "pack_MyDoll"; the maximum from the catalogue's maxima.
  static int CurrentCount();
  static int MaxCount();

  // The slot cells: kept dolls in slot order ("Note_<j>"), then the empty ones numbered on from the
  // kept count ("None_<i>"), then "AddSlot" while more slots can be bought. isKept says whether a
  // note slot holds a doll.
  static std::vector<std::string> SlotKeys(int slotCount, int maxCount, const std::function<bool(const std::string&)>& isKept);
  // The same over the save: a slot is kept when its record exists and its first part code is not 0.
  static std::vector<std::string> SlotKeys(int slotCount, int maxCount);
  static bool IsKept(const std::string& noteKey);

  // Whether a catalogue doll with that note is out on game day today (yyyyMMdd): empty always, "SP_"
  // once its season began, "25_summer" while the summer mileage event runs (only with summerRule;
  // without it the note is read as a date and never matches), otherwise a date "yyMMdd" reached.
  static bool IsReleased(const std::string& note, int today, bool summerRule = true);
  static bool IsSeasonDoll(const std::string& note);
};

}  // namespace game
