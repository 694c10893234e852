// The online hub of the "Main" scene: logs the player in by the saved login kind, links identities, runs
// the start-of-game flow (ban check, daily upload, cloud-save offer), uploads and loads the cloud copy
// of the save, marks the account removed, reads the cloud tables and calls the cloud functions, reads the
// title data, gift box and news (GiftBox), and reports achievements. The back end answers on a later frame through the platform's back-end service.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"
#include "game/online/AchieveController.h"
#include "game/online/CloudTables.h"
#include "game/online/GiftBox.h"

namespace platform {
struct BackendReply;
}

namespace game {

class ServerManager : public Singleton<ServerManager> {
 public:
  static constexpr const char* kTypeName = "ServerManager";

  // The login kinds, saved by number as the general "Login"; one at a time.
  enum class PlatForm { NONE = 0, GOOGLE = 1, FACEBOOK = 2, GAMECENTER = 4, AOS_Device = 8, IOS_Device = 16, SERVER = 32 };
  static const char* PlatFormName(PlatForm platform);

  // ---- start of "Main" ----
  // Opens the cloud tables, starts the login by the saved kind, starts the Facebook platform and
  // sends the analytics start event. Run once by the "Main" scene when its managers stand.
  void Start_Online();
  // Tells the player, once a scene, that what needs the back end cannot be used now.
  void Tell_Unavailable();

  // ---- logins ----
  // True signs in with Google Play Games, false signs out.
  void Try_StoreLogin(bool _isLogin);
  // A guest login with the device id.
  void Try_GuestLogin();
  // True logs in with Facebook, false logs out of it.
  void Try_FacebookLogin(bool _isLogin);
  // Finishes a platform sign-in (Google, Apple) with the provider's token; NONE is the sign-out and
  // failure path. The token is kept in memory only.
  void Success_Platform_Login(PlatForm _ePlatform, const std::string& _userToken, std::function<void()> _fail);
  // Logged in with Google or Apple and to the back end.
  bool Is_StoreLogin() const;
  // The Facebook platform's own login state.
  bool Is_Facebook_Login() const;
  // Holds a back-end session of any login kind.
  bool Is_ServerLogin() const { return !m_sessionTicket.empty(); }
  bool IsPlayfabLogin() const { return Is_ServerLogin(); }
  // The session's ticket for the back end's calls of other managers (purchases); never saved or logged.
  const std::string& Session_Ticket() const { return m_sessionTicket; }
  PlatForm Get_LoginPlatform() const { return m_isLogin; }
  // Forgets the back-end session (the back end dropped it; tests).
  void Drop_ServerLogin();
  // The back end's time into the time manager's fetched time.
  void Get_ServerTime();

  // ---- the start-of-game flow ----
  void CheckIfBanned();
  void Check_BanResult(bool _result, const std::string& _resultString);
  // The ban popup; the time scale stays at 0.
  void BanUser();
  void InternetPopup();
  void ProceedToGame();
  void Requset_Save();

  // ---- cloud save and load ----
  // Uploads the main file and the section files in one update; SaveTime is stored once it went through.
  void Cloud_Save(bool _failToast);
  // The same, answering done on a later frame with whether the upload went through.
  void Cloud_Save(bool _failToast, std::function<void(bool uploaded)> done);
  // Uploads "ItemInfo" alone.
  void Cloud_Save_Item();
  std::string Get_CloudSaveTime() const;
  // Fetches the player data; the cloud-save offer follows when it holds "SaveData".
  void GetData();
  // Writes the fetched copy over the local save, all files or none, then restarts the game.
  void Cloud_Load();
  // Fetches and loads at once.
  void Cloud_Load_InGame();
  // The fetched player data carries the removal mark.
  bool Is_RemoveAccount() const;

  // ---- account removal ----
  // Marks the account removed on the back end; done learns on a later frame whether the mark is
  // stored. False at once, with nothing done, while no server id is known.
  bool Send_Remove(std::function<void(bool marked)> done);
  bool Send_Remove() { return Send_Remove(nullptr); }
  // Signs out of the platform login after a removal.
  void RemoveAccount();

  // ---- cloud tables and functions ----
  CloudTables& Cloud() { return m_cloud; }
  void InvokeFunctionAsync(const std::string& functionName, const std::string& payload,
                           std::function<void(bool, const std::string&)> _resultFunc);
  // The vote count of the candidate, or "" and -1 on any failure.
  void Get_Vote(const std::string& code, CloudTables::FuncVoteInit reply);
  // The theme's shared count and goal (table "MiniQuest"), or "", -1 and -1 on any failure.
  void Get_MiniQuestEvent(const std::string& key, CloudTables::FuncMiniQuestEvent reply);
  // Adds the served teas to the theme's shared count ("event_new_material") under the send's id; done
  // learns whether the back end took them (a repeated id is taken and not counted again).
  void Set_MiniQuestEvent(const std::string& key, int amount, const std::string& sendId,
                          std::function<void(bool taken)> done);

  // ---- achievements and analytics ----
  void Acheive(AchieveController::ACHICVE achieve);
  // Adds one to the general counter (missing or unreadable counts as 0), saves it and gives it.
  int Get_AchiveCount(const std::string& key);
  // The achievements screen when signed in with Google, else the Google sign-in.
  void Show_Achive();
  // Whether the achievements button has a screen to open (the game services' screen).
  bool Has_AchievementScreen() const { return true; }
  // The log-out confirmation.
  void Confirm();
  void Analytics(const std::string& _strEventName, const std::string& _strParameters, const std::string& _strParamValue,
                 float _fValueToSum = 0.0f);

  // ---- the gift box, title data and news ----
  GiftBox& Gifts() { return m_giftBox; }
  // Consumes the gift for this device; success runs once the back end confirms, refused when it refuses.
  void Post_Complete(const std::string& id, std::function<void()> success, std::function<void(bool gone)> refused = {}) {
    m_giftBox.Post_Complete(id, std::move(success), std::move(refused));
  }
  // Consumes the gift of a letter thrown away.
  void Post_Dump(const std::string& id) { m_giftBox.Post_Dump(id); }
  void Acknowledge_Gift(const std::string& id, std::function<void(bool forgotten)> done) {
    m_giftBox.Acknowledge_Gift(id, std::move(done));
  }
  // The notices shown since the scene began, title to text.
  const std::vector<std::pair<std::string, std::string>>& NOTICES() const { return m_giftBox.m_dicNotic; }
  std::vector<std::pair<std::string, std::string>>& NOTICES() { return m_giftBox.m_dicNotic; }

  // ---- state (in memory; lost at every scene change) ----
  PlatForm m_isLogin = PlatForm::NONE;
  bool m_isLoadTry = false;
  bool m_isDeviceLogin = false;
  std::string m_globalAppleId;
  std::function<void()> m_loginFail;
  bool m_toldUnavailable = false;
  std::optional<std::map<std::string, std::string>> m_ServerData;
  std::string m_removeId;
  // A test's switch: packing the save files for an upload fails.
  bool m_cloudSaveFails = false;

  // The save files of the cloud copy in upload order (the optional two last); a load writes them all.
  static const std::vector<std::string>& CloudKeys();

 private:
  void Try_Platform_Login();
  void Success_DeviceID(const platform::BackendReply& reply);
  void Success_Server_Login(const platform::BackendReply& reply);
  void OnServerError(const platform::BackendReply& reply);
  void OnInitComplete(const std::string& accessToken);
  void FacebookServerLogin(const std::string& accessToken);
  void OnServerFacebookAuthComplete(const platform::BackendReply& reply);
  void Refresh_LoginButtons();
  void After_Fetch(const platform::BackendReply& reply, bool offer);
  void Show_CloudOffer();
  void Keep_Device();
  void Removed_Popup();
  // The save files as the cloud keeps them, or nothing (and why) when one cannot be read.
  std::optional<std::map<std::string, std::string>> Pack_SaveFiles(std::string* why);
  engine::Routine Send_Remove_Cor(std::string _id);

  std::string m_sessionTicket;  // never saved, uploaded or logged
  CloudTables m_cloud{[this] { return m_sessionTicket; }};
  GiftBox m_giftBox{this};
  friend class GiftBox;
};

}  // namespace game
