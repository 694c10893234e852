// The doll workshop's side of the popups' hooks: dresses a popup's view in a doll.
#pragma once
#include <string>
#include <vector>

#include "game/popup/IPopupDollView.h"

namespace game {

class DollPopupHooks final : public IPopupDollView {
 public:
  void Set_Doll_withSpine(const SaveManager::SaveDollInfo& save, engine::GameObject* view) override;
  void Set_Doll_withSpine(const std::vector<std::string>& imageNames, const std::vector<std::string>& codes,
                          engine::GameObject* view) override;
};

}  // namespace game
