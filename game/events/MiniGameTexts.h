// The text codes the runner's screens show: the event's own, where the shared codes it would take
// already name other screens' texts.
#pragma once

namespace game {

// Gathers the text codes of the runner's screens as compile-time string constants, so a screen
// names a member instead of repeating a literal. The values are lookup codes, not the words a
// player reads, so editing one points its screen at another text.
struct MiniGameTexts {
  static constexpr const char* kTitle = "system_0598";
  static constexpr const char* kTip = "system_0609";
  static constexpr const char* kStart = "system_0610";
  static constexpr const char* kJump = "system_0611";
  static constexpr const char* kGiftTitle = "system_0616";
  static constexpr const char* kGiftText = "system_0617";
  // These carry the event's own prefix, which keeps them apart from the numbered codes above.
  static constexpr const char* kBest = "minigame_best";
  static constexpr const char* kCurrent = "minigame_current";
  static constexpr const char* kSubTitle = "minigame_subtitle";
  static constexpr const char* kGameOver = "minigame_gameover";
  static constexpr const char* kRestartInfo = "minigame_restart_info";
  static constexpr const char* kRestartButton = "minigame_restart";
  static constexpr const char* kStopButton = "minigame_stop";
  static constexpr const char* kLoading = "minigame_loading";
  static constexpr const char* kTickets = "minigame_tickets";
  static constexpr const char* kFullIn = "minigame_full_in";
  static constexpr const char* kClose = "minigame_close";
  static constexpr const char* kChooseDoll = "minigame_choose_doll";
  static constexpr const char* kStep = "minigame_step";
  // Numbered codes again: rewording such a text also changes it wherever else its code is used.
  static constexpr const char* kClaimed = "system_0545";
  static constexpr const char* kPreview = "system_0542";
  static constexpr const char* kReward = "system_0156";
  static constexpr const char* kAccPreview = "system_0383";
};

}  // namespace game
