// The back key's one-press-one-close rule and the popups of other screens that join the popup stack
// (the hall's bill popup): a handler that acts on a press takes it, so nothing under it acts too.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class PopupBackKey {
 public:
  using Close_Func = std::function<void()>;

  // The back key was released this frame and no handler has taken the press yet.
  bool BackKeyUp() const;
  // Keeps this frame's press from every handler that asks later in the frame.
  void Take_BackKey();

  // The popup is on top of the other screens' popups until it hides; the back key closes it through
  // close when nothing above it is open. Pushing a popup again moves it to the top.
  void Push_Popup(engine::GameObject* popup, Close_Func close);
  // A pushed popup that still shows.
  bool AnyOpen() const;
  // Closes the topmost pushed popup that still shows; false when none does.
  bool Close_Top();

 private:
  struct Entry {
    engine::Ref<engine::GameObject> popup;
    Close_Func close;
  };
  // Forgets the popups that hid or went away.
  void Prune();

  std::vector<Entry> m_popups;
  int64_t m_takenFrame = -1;
};

}  // namespace game
