// What the popups tell the tutorial: the manager's popups closed, so a showing tutorial may go on.
#pragma once

namespace game {

class IPopupTutorial {
 public:
  virtual ~IPopupTutorial() = default;
  // The manager's popups all closed; nothing while no tutorial shows.
  virtual void PopupsClosed() = 0;

  static void Set(IPopupTutorial* hook);
  static IPopupTutorial& Get();
};

}  // namespace game
