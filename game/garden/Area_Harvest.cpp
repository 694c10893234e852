#include "game/garden/Area_Harvest.h"

namespace game {

const char* Area_Harvest::Name(Mode mode) {
  switch (mode) {
    case Mode::Pot: return "Pot";
    case Mode::Dirt: return "Dirt";
    case Mode::Plant: return "Plant";
    case Mode::Dry: return "Dry";
    case Mode::NONE: break;
  }
  return "NONE";
}

}  // namespace game
