// The shop's open sign in the doll workshop: cycles the first hall between SLOW, OPEN, FAST X2 and
// CLOSE on a tap, sets the hall's open flag and arrival speed, keeps the mode in the save, and runs
// the 300-second fast boost a rewarded ad earns.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class Area_Hall;

class SignBoard : public engine::Component {
 public:
  enum class Mode { PLAY = 0, STOP = 1, FAST = 2, SLOW = 3 };

  // Seconds the ad boost lasts.
  static constexpr float kAdBoostSeconds = 300.0f;

  // Builds the board, its labels, its three buttons, the buy icon and the tap box under the
  // board's object (the workshop places only the empty object).
  static void Layout(SignBoard* board);

  // Lays the board out when its parts are missing.
  void Awake() override;
  // Restores the saved mode: "OPEN", "CLOSE", "FAST"/"FAST X2", anything else (a first run) SLOW.
  void Start() override;
  // Counts the ad boost down on plain frame time; at its end the board goes OPEN.
  void Update() override;

  void OnMouseDown() override;
  void OnMouseExit() override;
  void OnMouseDrag() override;
  // The finger lifted on the board ends a tap there.
  void OnMouseUp() override;
  // A tap that was not a swipe, not on a screen widget and not during the sign tutorial cycles the mode.
  void Tap();

  // The four modes: SLOW (factor 0.6), OPEN (1), FAST X2 (2, only with "item_faster" or the ad
  // boost, else closed with the buy icon) and CLOSE (0). Each sets the label, the colours, the
  // hall, the fever gauge and "SignBoard".
  void Play();
  void Fast();
  void FastX2();
  void Stop();
  // Re-applies the current mode (after the tutorial or a story ends).
  void Set_Re();
  // Starts the 300-second ad boost, then FAST X2.
  void Set_Fast_AD();
  // The tap cycle SLOW -> OPEN -> FAST X2 -> CLOSE -> SLOW; the argument is not used.
  // A tap that closed the shop: true when the garden tutorial waited for it.
  bool Closed_forTutorial();
  void SetMode_IncludeFast(Mode mode);
  // From CLOSE to OPEN and from OPEN to CLOSE, with their toasts; otherwise nothing.
  void SetMode(Mode mode);
  // The boost countdown as "mm : ss", whole hours dropped, seconds rounded up; "00:00" at 0 or less.
  static std::string SetTimerText(float seconds);
  float Get_Time() const { return m_currentTime; }
  // The first hall, looked up once it exists.
  Area_Hall* Area();
  // Whether the saved sign lets customers into the first hall: every mode but CLOSE.
  static bool Opens_Hall();
  // The first hall takes the open state the sign gives, after something closed it for a while.
  static void Give_Hall_Back();

  engine::Ref<engine::TextMesh> m_text;
  engine::Ref<engine::TextMesh> m_timeText;
  engine::Ref<engine::SpriteRenderer> m_board;
  engine::Ref<engine::SpriteRenderer> m_playButton;
  engine::Ref<engine::SpriteRenderer> m_stopButton;
  engine::Ref<engine::SpriteRenderer> m_fastButton;
  engine::Ref<engine::GameObject> m_buyIcon;

  Mode m_mode = Mode::SLOW;
  // While the board shows its state again without a change: no toast.
  bool m_isQuiet = false;
  bool m_isFast_AD = false;
  // Seconds left of the ad boost; also read by the buy icon.
  float m_currentTime = 0.0f;
  bool m_isClick = false;
  // The main-quest check of a first closing is still due.
  bool m_isFirst = true;
  // The tutorial's sign step runs; taps are ignored meanwhile.
  bool m_isTutorial = false;

 private:
  struct Look;
  void Apply(Mode mode, const Look& look);
  void Toast(const std::string& code);
  void Check_FirstClose();
  // An "item_faster" is owned or the ad boost runs.
  bool HasFaster() const;

  engine::Ref<Area_Hall> m_area;
};

}  // namespace game
