// The game services of the device (Google Play Games): the Google sign-in, achievement reports and the
// achievements screen, and the first-login achievement.
#pragma once
#include "game/core/Singleton.h"
#include "game/online/AchieveController.h"

namespace game {

class GPGSManager : public Singleton<GPGSManager> {
 public:
  static constexpr const char* kTypeName = "GPGSManager";

  void Awake() override;
  // Configures the client once.
  void Initialize_GPGS();
  // True signs in (the provider's token goes to ServerManager::Success_Platform_Login), false signs out.
  // A sign-in the game starts by itself (interactive false) succeeds only where the device remembers a
  // Google sign-in; the player is not asked.
  void Google_SignIn(bool _isSignIn, bool interactive = true);
  // Signed in to the game services.
  bool IsAuthenticated() const;
  // Reports the achievement as complete when signed in; otherwise nothing (no queue, no retry).
  void Achieve(AchieveController::ACHICVE _eAchive);
  // The achievements screen when signed in; otherwise nothing.
  void Show_Achieve();
  // The first-login achievement, once per save ("FirstLogion").
  void Achievement();
  // Signs out when signed in.
  void RemoveAccount();

  bool m_isInit = false;
};

}  // namespace game
