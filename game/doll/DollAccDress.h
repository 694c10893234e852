// What a doll wears while the accessory screen dresses it: the accessories it wore when loaded (already
// used up), those tried on since, and what confirming uses up and saves.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/SaveDollInfo.h"

namespace game {

class DollAccDress {
 public:
  // Accessory sub-category (or, saved, slot) to item code, in the order put on.
  using DecoTable = SaveDollInfo::DecoTable;

  // What a tap on an accessory does.
  enum class TRY {
    NONE,         // no catalogue accessory with a doll slot
    PUT_ON,       // nothing in its sub-category or slot: worn
    KEPT,         // worn since loading: a tap does not take it off
    TAKE_OFF,     // tried on during this visit: taken off again
    REPLACE,      // another one tried on during this visit sits there: that one is given back
    ASK_REPLACE,  // another one worn since loading sits there: asked first, as it is lost on confirming
  };

  // The saved map of a doll record becomes the working map; its accessories count as used up.
  void Load(const DecoTable& saved);
  TRY Judge(int code) const;
  // The accessory a tap on code would take off: the one of its sub-category, else the one in its
  // slot; 0 when there is none.
  int Occupant(int code) const;
  // Worn under its sub-category (added or overwritten).
  void Put_On(int code);
  void Take_Off(int code);
  // Takes the occupant off (no longer counted as used up) and puts code on; answers the occupant.
  int Replace(int code);
  // Takes everything off; what was worn since loading stays used up.
  void Strip();
  void Clear();

  // The tried-on accessories that confirming uses up, one each, in the working map's order.
  std::vector<int> To_UseUp() const;
  DecoTable TransDecoDict_forSave() const;
  // -1 on the count of an accessory tried on and not yet used up, else 0.
  int Adjustment(int code) const;
  bool Wears(int code) const;
  bool Is_Current(int code) const;

  const DecoTable& Working() const { return m_decoCodes; }
  const std::vector<int>& Current() const { return m_currentItemList; }

  // The catalogue's sub-category and doll slot of an accessory; false (and, unless quiet, a log line)
  // when the code names no accessory with a doll slot.
  static bool Describe(int code, std::string& subCategory, std::string& slot, bool quiet = false);

 private:
  void Erase(int code);

  DecoTable m_decoCodes;
  std::vector<int> m_currentItemList;
};

}  // namespace game
