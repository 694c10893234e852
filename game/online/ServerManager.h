// Stand-in until the online services are built; then rewritten: sign-in, cloud saves and achievement reports.
// Until then: records the achievements reported and the cloud uploads asked for, so callers and tests can see
// them.
#pragma once
#include <functional>
#include <string>

#include "game/core/Singleton.h"
#include "game/online/AchieveController.h"

namespace game {

class ServerManager : public Singleton<ServerManager> {
 public:
  static constexpr const char* kTypeName = "ServerManager";

  // Reports the achievement (its slot number) as unlocked; recorded, no platform is signed in.
  void Acheive(AchieveController::ACHICVE achieve);
  // Uploads the save files (recorded); the flag asks for a toast on failure.
  void Cloud_Save(bool toastOnFailure);
  // Uploads the item file alone (recorded); started and never awaited. Filled in by the bag work.
  void Cloud_Save_Item();

  // Adds one to the general counter under the key (missing, empty or unreadable counts as 0), saves
  // it and gives the new value.
  int Get_AchiveCount(const std::string& key);

  // The time of the last cloud upload ("yyyyMMddHHmmss" UTC): the general value "SaveTime", or "".
  std::string Get_CloudSaveTime() const;

  // Sign-in, standing in for the platform's: a started login succeeds a frame later unless
  // m_loginFails is set; each success refreshes the login panel. Each try is recorded.
  enum class LoginKind { None = 0, Store = 1, Facebook = 2, Guest = 3 };
  bool Is_StoreLogin() const { return m_loginKind == LoginKind::Store; }
  bool Is_Facebook_Login() const { return m_loginKind == LoginKind::Facebook; }
  void Try_StoreLogin(bool start);
  void Try_FacebookLogin(bool start);
  void Try_GuestLogin();
  // Shows the ban popup (the ban list comes with the online services).
  void BanUser();
  LoginKind m_loginKind = LoginKind::None;
  // The vote count stored under the code, answered on a later frame: m_voteCount, or -1 when
  // m_voteFails is set (a failed request). Recorded.
  void Get_Vote(const std::string& code, std::function<void(const std::string&, int)> reply);
  int m_voteCount = 0;
  // The server's "RemoveAccount" mark of this player; the stand-in keeps it here (tests set it). // filled in by the season notice work
  bool Is_RemoveAccount() const { return m_isRemoveAccount; }
  bool m_isRemoveAccount = false;
  bool m_voteFails = false;
  bool m_loginFails = false;

 private:
  void FinishLogin(LoginKind kind);
};

}  // namespace game
