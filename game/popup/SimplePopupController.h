// Stands in until the popup subsystem is built: the stack of open simple popups, recorded, not drawn.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class SimplePopupController : public engine::Component {
 public:
  using Click_Func = std::function<void()>;

  struct OpenPopup {
    std::string code;
    Click_Func left;
    Click_Func right;
    // Whether a tap on the backdrop closes it.
    bool useRightBox = true;
  };

  // Puts the popup of that code on top of those already open.
  void Open(const std::string& code, Click_Func left, Click_Func right);
  // Sets whether a tap on the backdrop closes the topmost popup; nothing when none is open.
  void Set_UseRightBox(bool use);
  // Closes the topmost popup.
  void Close_Top();

  std::vector<OpenPopup> m_openPopups;
};

}  // namespace game
