// Sign in with Apple: its identity token goes to ServerManager::Success_Platform_Login, held in memory
// only. The Android start never starts it; an Apple device's login choice does.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class GameCenterManager : public Singleton<GameCenterManager> {
 public:
  static constexpr const char* kTypeName = "GameCenterManager";

  // True signs in with Apple, false signs out (the login kind goes back to none).
  void GameCenter_Login(bool _isSignIn);

  // The Apple user of the last sign-in, "" before one.
  std::string m_appleUserId;
  // A failed back-end login with a fresh token tries once more.
  int tryCount = 0;

 private:
  void Fail_Server();
};

}  // namespace game
