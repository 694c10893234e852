// What the how-to menu starts: the six area walkthroughs, and the doll workshop page two of them explain.
// The walkthroughs live above the popups; the menu reaches them through this interface on the popup
// manager's m_tuto object.
#pragma once

namespace game {

class HowtoWalkthroughs {
 public:
  virtual ~HowtoWalkthroughs() = default;
  virtual void Start_TeaShop() = 0;
  virtual void Start_Harvest() = 0;
  virtual void Start_CreateDoll() = 0;
  virtual void Start_Adventure() = 0;
  virtual void Start_Spin() = 0;
  virtual void Start_FixDoll() = 0;
  // Brings up the doll workshop's making page, or its repair page.
  virtual void Show_DollPage(bool repair) = 0;
  // Hides the options screen, which holds the strip of areas still while it shows.
  virtual void Hide_Options() = 0;
};

}  // namespace game
