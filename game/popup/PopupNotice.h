// Stands in until the popups are built: the reward popup's look, chosen by the kind of reward.
#pragma once

namespace game {

class PopupNotice {
 public:
  enum class POPUP_TYPE { DOLL = 0, TEA = 1, ADVENTURE = 2, NORMAL = 3 };
};

}  // namespace game
