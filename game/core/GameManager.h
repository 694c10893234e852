// Fixes the application settings when "Main" starts, starts the first tutorial, answers the back
// key with the quit popup and saves on pause and quit.
#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace game {

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr const char* kTypeName = "GameManager";

  // The store that installed the game.
  enum class Market { Google = 0, Onestore = 1, Other = 2 };
  static std::string Name(Market market);
  // The market an installer package name stands for.
  static Market MarketOf(const std::string& installerName);
  // The market the setting "market" names ("google", "onestore", "other"), in any letter case; false
  // when it names none.
  static bool MarketOfSetting(const std::string& word, Market& market);

  // Portrait, running in the background, the market, single touch.
  void Awake() override;
  // The first tutorial, 60 frames a second without vertical sync, notification permission, shown
  // notifications cleared.
  void Start() override;
  // The back key's quit popup; after every Update, so a screen that closed itself on the same press
  // has taken it first.
  void LateUpdate() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The market the setting "market" names, else the installer's; stored in m_eMarket and logged.
  Market Get_Market();
  // Skips the first tutorial when "Tuto" reads as true, else starts it at the end of the frame.
  void Start_Tuto();
  // Starts the first tutorial whatever the save says.
  void TutoForcedStert();
  // Lets the backdrop close popups again and opens the first hall.
  void Reset_Hall();
  // Closes the first hall.
  void Pause_Hall();

  bool FOCUS() const { return isFocus; }
  void FOCUS(bool value);

  // "True"/"False" in any letter case with blanks around; nothing for anything else.
  static bool TryParseBool(const std::string& text, bool& value);

  float m_fReviewTime = 600.0f;
  bool m_isRivewShow = false;
  bool isFocus = true;
  Market m_eMarket = Market::Other;

 private:
  // Whether every popup and every screen that keeps the back key for itself is closed (the daily
  // check-in and the mileage shop close themselves here and end the handling).
  bool NothingElseOpen();
  void Save_ReviewTime();
};

}  // namespace game
