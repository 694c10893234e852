// How the popups draw a doll: the doll workshop dresses a view object in a doll's parts and colours.
#pragma once
#include <string>
#include <vector>

#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class IPopupDollView {
 public:
  virtual ~IPopupDollView() = default;
  // The saved doll on the view; nothing without a view.
  virtual void Set_Doll_withSpine(const SaveManager::SaveDollInfo& save, engine::GameObject* view) = 0;
  // A doll by its part pictures and colour codes.
  virtual void Set_Doll_withSpine(const std::vector<std::string>& imageNames, const std::vector<std::string>& codes,
                                  engine::GameObject* view) = 0;

  static void Set(IPopupDollView* hook);
  static IPopupDollView& Get();
};

}  // namespace game
