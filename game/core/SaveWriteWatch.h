// Tells the player when the save cannot be written (a full disk, a folder that refuses writes): a
// popup in the player's language that the progress is not being kept while the writer keeps
// trying, and a toast once the save lands again.
#pragma once
#include <string>

namespace game {

class SaveWriteWatch {
 public:
  static constexpr const char* kPopup = "simplepopup_savefail";
  static constexpr const char* kResumedToast = "toast_save_resumed";

  // Once a frame: compares the writer's failed writes with what the player was told.
  void Check();
  bool Failing() const { return m_failing; }

 private:
  bool m_failing = false;
  // The popup of this run of failures is up (or was) in this scene.
  bool m_shown = false;
};

}  // namespace game
