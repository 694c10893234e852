// Finds the popup manager's popups among its children and tells which of its parts laid out on first
// use already stand.
#pragma once
#include "game/popup/PopupManager.h"

namespace game {

class PopupManagerParts {
 public:
  // Sets each of the manager's popup refs that is still empty to the popup found among its children.
  static void Find(PopupManager& manager);
  static bool Built(const PopupManager& manager, PopupManager::Part part);
};

}  // namespace game
