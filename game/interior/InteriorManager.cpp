#include "game/interior/InteriorManager.h"

namespace game {

std::string InteriorManager::Name(Parent parent) {
  switch (parent) {
    case Parent::Hall_First: return "Hall_First";
    case Parent::Hall_Second: return "Hall_Second";
  }
  return std::to_string(static_cast<int>(parent));
}

}  // namespace game
