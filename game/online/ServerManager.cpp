/*
 * Signs the player in to the back end with a device, store or Facebook identity and moves the save
 * between device and cloud. A successful login stores the server id and session ticket, then waits
 * for the ban check, which either opens the ban popup or lets ProceedToGame fetch, offer or upload
 * the save. The steps share m_isLogin (the login kind), m_sessionTicket, m_isLoadTry (fetch the
 * cloud copy instead of uploading) and m_ServerData (the last fetched copy). Back-end answers
 * arrive in callbacks, so those that use this object hold a Ref and test it first.
 */
#include "game/online/ServerManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/Datas.h"
#include "game/core/JsonNode.h"
#include "game/core/LoadingManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Option.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/GPGSManager.h"
#include "game/online/PopupBan.h"
#include "game/online/PopupLogin.h"
#include "game/online/RemovalMail.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "platform/BackendService.h"

namespace game {

namespace {

using Provider = platform::BackendService::Provider;
using Reply = platform::BackendReply;

platform::BackendService& Backend() { return platform::BackendService::Current(); }

// The whole text has to be the number: "12" gives 12, while "", "12a", " 5", "+5" and a value too
// large for int give nullopt. Try_Platform_Login relies on this to tell a missing login from a
// saved 0.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The first eight characters of a "yyyyMMddHHmmss" text as yyyyMMdd; -1 for one that has none.
int DayOf(const std::string& time) {
  if (time.size() < 8) return -1;
  return WholeNumber(time.substr(0, 8)).value_or(-1);
}

// A device login and NONE are not in this list, so GetData and Cloud_Load return quietly for them.
bool FetchesPlayerData(ServerManager::PlatForm kind) {
  return kind == ServerManager::PlatForm::GOOGLE || kind == ServerManager::PlatForm::FACEBOOK ||
         kind == ServerManager::PlatForm::GAMECENTER;
}

void Toast(const std::string& code) { PopupManager::instance()->Initiate_ToastPopup(code); }

// The login kind is written only when it changes: every start logs in again with the same kind.
void Save_Login(int value) {
  const std::string text = std::to_string(value);
  SaveManager* save = SaveManager::instance();
  if (save->Get_GeneralInfo("Login") != text) save->Save_GeneralInfo("Login", text);
}

// A simple popup that only its buttons close.
void Sticky_Popup(const std::string& code, PopupManager::Click_Func left, PopupManager::Click_Func right, bool dataSave = false) {
  PopupManager* popups = PopupManager::instance();
  if (dataSave) popups->Initiate_SimplePopup_DataSave(code, std::move(left), std::move(right), ResourceManager::ATLAS::Icon, "", 0, "");
  else popups->Initiate_SimplePopup(code, std::move(left), std::move(right), "Icon", "", 0, "");
  // Asked for after the popup was started, since the setting has to reach the controller of that
  // popup.
  if (SimplePopupController* controller = popups->Controller()) controller->Set_UseRightBox(false);
}

}  // namespace

const char* ServerManager::PlatFormName(PlatForm platform) {
  switch (platform) {
    case PlatForm::NONE: return "NONE";
    case PlatForm::GOOGLE: return "GOOGLE";
    case PlatForm::FACEBOOK: return "FACEBOOK";
    case PlatForm::GAMECENTER: return "GAMECENTER";
    case PlatForm::AOS_Device: return "AOS_Device";
    case PlatForm::IOS_Device: return "IOS_Device";
    case PlatForm::SERVER: return "SERVER";
  }
  // Reached for a number without an enumerator; the cast in Try_Platform_Login can put such a
  // value into m_isLogin.
  return "NONE";
}

const std::vector<std::string>& ServerManager::CloudKeys() {
  // Each key is both a field of the cloud data and, with ".json" added, a save file.
  // Pack_SaveFiles and Cloud_Load walk the same list and treat all but CustomInterior and
  // MiniQuestInfo as required, so a newly added key makes Cloud_Load refuse older copies that lack
  // it unless both places list it as optional.
  static const std::vector<std::string> keys = {"ItemInfo",    "DollInfo",     "SaveData",       "QuestInfo",    "HarvestInfo",
                                                "CustomerInfo", "InteriorInfo", "CustomInterior", "MiniQuestInfo"};
  return keys;
}

// ---- start of "Main" -----------------------------------------------------------------------------

void ServerManager::Start_Online() {
  engine::Recorder::Record("ServerManager", "Start_Online");
  if (!gameObject()->GetComponent<AchieveController>()) gameObject()->AddComponent<AchieveController>();
  // Comes before the login, because the ban check that follows a login goes through m_cloud.
  m_cloud.Initialize_Cloud();
  Try_Platform_Login();
  engine::Ref<ServerManager> self(this);
  // Runs beside the login started above; a failed start is passed on as an empty token.
  Backend().FacebookInit([self](const Reply& reply) {
    if (self) self->OnInitComplete(reply.ok ? reply.text : std::string());
  });
  AnalyticsManager::instance()->InitEvent(engine::Application::platformName());
}

void ServerManager::Try_Platform_Login() {
  const std::optional<int> saved = WholeNumber(SaveManager::instance()->Get_GeneralInfo("Login"));
  // Set before any login has succeeded: the value says which kind is being tried, and
  // OnServerFacebookAuthComplete compares against it.
  m_isLogin = saved ? static_cast<PlatForm>(*saved) : PlatForm::NONE;
  if (!saved) {
    // With no saved kind this counts as a first login, so ProceedToGame will fetch the cloud copy
    // rather than upload over it.
    m_isLoadTry = true;
    // The game asks by itself: only an account the device remembers signs in.
    GPGSManager::instance()->Google_SignIn(true, false);
    return;
  }
  // The numbers are the ones Save_Login wrote. 0 is left by a Facebook sign-out and asks for a
  // fetch again; 8 comes from Success_DeviceID. The repeated kinds leave m_isLoadTry alone, which
  // leads ProceedToGame to its daily upload.
  switch (*saved) {
    case 0:
      Try_GuestLogin();
      m_isLoadTry = true;
      break;
    case 8:
    case 16:
      Try_GuestLogin();
      break;
    case 1:
    case 4:
      GPGSManager::instance()->Google_SignIn(true, false);
      break;
    default:
      // Facebook (2) and anything else: the Facebook platform's start decides.
      break;
  }
}

// ---- logins --------------------------------------------------------------------------------------

void ServerManager::Try_StoreLogin(bool _isLogin) {
  engine::Recorder::Record("ServerManager", "Try_StoreLogin", engine::Recorder::Flag(_isLogin));
  GPGSManager::instance()->Google_SignIn(_isLogin);
}

void ServerManager::Try_GuestLogin() {
  engine::Recorder::Record("ServerManager", "Try_GuestLogin");
  const std::string device = engine::Application::deviceUniqueIdentifier();
  // Without an id there is no account to name, so no request is sent and the game stays without a
  // session.
  if (device.empty()) {
    engine::Log::Error("Device ID is empty. Guest login failed.");
    return;
  }
  engine::Ref<ServerManager> self(this);
  Backend().LoginWithCustomId(device, true, [self](const Reply& reply) {
    if (!self) return;
    if (reply.ok) {
      self->Success_DeviceID(reply);
      return;
    }
    self->OnServerError(reply);
    // For a ban OnServerError has already opened the ban popup, so the toast is kept for the other
    // failures.
    if (reply.errorCode != platform::GameBackend::kAccountBanned) self->Tell_Unavailable();
  });
}

void ServerManager::Tell_Unavailable() {
  // Once a scene: the mailbox, the cloud save and the purchases wait for the back end.
  if (m_toldUnavailable) return;
  m_toldUnavailable = true;
  engine::Recorder::Record("ServerManager", "Tell_Unavailable");
  PopupManager::instance()->Initiate_ToastPopup("toast_server_unavailable");
}

void ServerManager::Success_DeviceID(const Reply& reply) {
  m_isLogin = PlatForm::AOS_Device;
  Save_Login(8);
  // Remembered so that a store login later in this session can be linked to the guest account
  // instead of opening a second one.
  m_isDeviceLogin = true;
  Success_Server_Login(reply);
}

// Called once the store has signed the player in; the back end is asked only afterwards. The kind
// is saved before that answer, so the next start tries the same store again even if the back end
// refuses now. Kinds other than GOOGLE and GAMECENTER end after the buttons are refreshed.
void ServerManager::Success_Platform_Login(PlatForm _ePlatform, const std::string& _userToken, std::function<void()> _fail) {
  // Kept in a member because OnServerError calls it, and that runs after this method has returned.
  m_loginFail = std::move(_fail);
  engine::Log::Info(std::string(PlatFormName(_ePlatform)) + " Login Success");
  m_isLogin = _ePlatform;
  Save_Login(static_cast<int>(_ePlatform));
  Refresh_LoginButtons();
  if (_ePlatform != PlatForm::GOOGLE && _ePlatform != PlatForm::GAMECENTER) return;
  if (_ePlatform == PlatForm::GAMECENTER) m_globalAppleId = _userToken;
  const Provider provider = _ePlatform == PlatForm::GOOGLE ? Provider::Google : Provider::Apple;
  engine::Ref<ServerManager> self(this);
  // The first try must not create an account. kAccountNotFound then leaves a choice: link the
  // identity to the guest account in use, or repeat the login with creation allowed.
  Backend().LoginWithProvider(provider, _userToken, false, [self, provider, token = _userToken](const Reply& reply) {
    if (!self) return;
    if (reply.ok) {
      self->Success_Server_Login(reply);
      return;
    }
    // Only an unknown account continues below; a ban or a network error must not lead to a link or
    // a new account.
    if (reply.errorCode != platform::GameBackend::kAccountNotFound) {
      self->OnServerError(reply);
      return;
    }
    if (self->m_isDeviceLogin && self->Is_ServerLogin()) {
      // The identity joins this device's guest account as itself; the server id is never a credential.
      Backend().LinkProvider(self->m_sessionTicket, provider, token, [self](const Reply& linked) {
        if (!self) return;
        if (!linked.ok) {
          engine::Log::Warning("Linked Failed " + linked.errorName);
          self->OnServerError(linked);
          return;
        }
        engine::Log::Info("Linked Successed");
        self->Refresh_LoginButtons();
        // Linking keeps the guest's session and server id, so the login steps are not run again.
        // m_isLogin already names the store, which lets GetData pass its check on the login kind.
        self->GetData();
      });
      return;
    }
    // No guest session exists to join, so the same token is sent again, this time with account
    // creation allowed.
    Backend().LoginWithProvider(provider, token, true, [self](const Reply& created) {
      if (!self) return;
      if (created.ok) self->Success_Server_Login(created);
      else self->OnServerError(created);
    });
  });
}

void ServerManager::Try_FacebookLogin(bool _isLogin) {
  engine::Recorder::Record("ServerManager", "Try_FacebookLogin", engine::Recorder::Flag(_isLogin));
  platform::BackendService& service = Backend();
  if (_isLogin) {
    // An earlier Facebook sign-in is dropped first, so that the request below starts from a
    // signed-out state.
    if (service.IsSignedIn(Provider::Facebook)) service.SignOut(Provider::Facebook);
    engine::Ref<ServerManager> self(this);
    service.SignIn(Provider::Facebook, true, [self](const Reply& reply) {
      if (!self) return;
      if (reply.ok) {
        self->FacebookServerLogin(reply.text);
        return;
      }
      // A cancelled login says nothing.
      if (reply.errorName == "Cancelled") return;
      // The toast's text is a template: toast_0249 is looked up in the player's language and
      // receives the translated provider name.
      PopupManager* popups = PopupManager::instance();
      popups->Initiate_ToastPopup(
          TextFormat::Format(popups->GetOutputContext("toast_0249"), {popups->GetOutputContext("login_name_facebook")}));
      engine::Log::Warning("Facebook Auth Failed: " + reply.errorMessage);
    });
  } else {
    service.SignOut(Provider::Facebook);
    // The saved 0 makes the next start log in as a guest, and m_isLoadTry makes the next
    // successful login look for a cloud copy.
    Save_Login(0);
    m_isLogin = PlatForm::NONE;
    m_isLoadTry = true;
  }
  // Runs before a started sign-in has answered; after a success ProceedToGame refreshes the button
  // again.
  if (UI_Option* option = UIManager::instance()->UI_OPTION()) option->Set_LoginButton();
}

void ServerManager::OnInitComplete(const std::string& accessToken) {
  engine::Log::Info("Facebook Init Success");
  // An empty token means no Facebook session is available, also after a failed start, and the
  // login chosen by Try_Platform_Login stands alone.
  if (!accessToken.empty()) FacebookServerLogin(accessToken);
}

// Unlike the store path this allows account creation at the first request and does not link a
// guest account. Failures other than a ban are only logged; m_loginFail is not called.
void ServerManager::FacebookServerLogin(const std::string& accessToken) {
  engine::Ref<ServerManager> self(this);
  Backend().LoginWithProvider(Provider::Facebook, accessToken, true, [self](const Reply& reply) {
    if (!self) return;
    if (reply.ok) {
      self->OnServerFacebookAuthComplete(reply);
      return;
    }
    engine::Log::Warning("Facebook back-end login failed: " + reply.errorName);
    // The back end refuses a banned account at every login.
    if (reply.errorCode == platform::GameBackend::kAccountBanned) self->BanUser();
  });
}

void ServerManager::OnServerFacebookAuthComplete(const Reply& reply) {
  // Has to be tested before m_isLogin changes. A player whose saved kind was already Facebook
  // repeats a login and keeps the flag as it is; one arriving from another kind gets the cloud
  // copy fetched.
  if (m_isLogin != PlatForm::FACEBOOK) m_isLoadTry = true;
  m_isLogin = PlatForm::FACEBOOK;
  Save_Login(2);
  Success_Server_Login(reply);
}

// The common end of the device, store and Facebook logins. The id has to be stored before
// CheckIfBanned, which sends it, and callers set m_isLogin beforehand because ProceedToGame
// branches on it.
void ServerManager::Success_Server_Login(const Reply& reply) {
  engine::Log::Info("Success Login");
  Datas::SERVER_ID(reply.playerId);
  // A reply without a ticket leaves the earlier session in place.
  if (!reply.ticket.empty()) m_sessionTicket = reply.ticket;
  CheckIfBanned();
}

// Logs the failure and sorts out bans. A ban ends in BanUser without m_loginFail or the analytics
// event. The server time and the title news report their errors here as well as the logins.
void ServerManager::OnServerError(const Reply& reply) {
  engine::Log::Warning("Failed Login : " + reply.errorName);
  engine::Log::Warning("Failed Login Detail : " + std::to_string(reply.errorCode));
  engine::Log::Warning("Failed Login Message : " + reply.errorMessage);
  if (reply.errorCode == platform::GameBackend::kAccountBanned) {
    BanUser();
    return;
  }
  if (m_loginFail) m_loginFail();
  AnalyticsManager::instance()->Analytics("act_login_failed", "");
}

bool ServerManager::Is_StoreLogin() const {
  // The kind alone is not enough: it is set as soon as the store signs in, before the back end has
  // answered.
  return (m_isLogin == PlatForm::GOOGLE || m_isLogin == PlatForm::GAMECENTER) && Is_ServerLogin();
}

bool ServerManager::Is_Facebook_Login() const { return Backend().IsSignedIn(Provider::Facebook); }

void ServerManager::Drop_ServerLogin() {
  // Only the ticket goes. The login kind, the server id and the fetched data stay, so
  // Is_RemoveAccount keeps its answer.
  m_sessionTicket.clear();
  engine::Log::Info("ServerManager: the back-end session is gone");
}

void ServerManager::Get_ServerTime() {
  engine::Ref<ServerManager> self(this);
  Backend().GetTime([self](const Reply& reply) {
    if (!self) return;
    if (!reply.ok) {
      self->OnServerError(reply);
      return;
    }
    // Text that cannot be parsed throws; it is caught here so that the time already held by
    // TimeManager stays and the callback ends normally.
    try {
      TimeManager::instance()->Set_ServerTime(TimeManager::Get_DateTime(reply.text));
    } catch (const std::exception& ex) {
      engine::Log::Warning(std::string("ServerManager: the back end's time is unreadable: ") + ex.what());
    }
  });
}

void ServerManager::Refresh_LoginButtons() {
  if (PopupLogin* panel = PopupLogin::Current()) panel->Set_LoginButton();
  if (UI_Option* option = UIManager::instance()->UI_OPTION()) option->Set_LoginButton();
}

// ---- the start-of-game flow ----------------------------------------------------------------------

void ServerManager::CheckIfBanned() {
  JsonNode request = JsonNode::Object();
  request.Set("id", Datas::SERVER_ID());
  engine::Ref<ServerManager> self(this);
  // The start flow pauses here: neither the save nor the gift box is touched until Check_BanResult
  // has a verdict.
  m_cloud.InvokeFunctionAsync("check_ban:prod", request.ToString(), [self](bool ok, const std::string& text) {
    if (self) self->Check_BanResult(ok, text);
  });
}

void ServerManager::Check_BanResult(bool _result, const std::string& _resultString) {
  // A failed check does not let the player in. The popup it opens offers quitting and nothing that
  // resumes the start.
  if (!_result) {
    engine::Log::Warning("ServerManager: the ban check failed: " + _resultString);
    InternetPopup();
    return;
  }
  std::string error;
  const JsonNode reply = JsonNode::ParseStrict(_resultString, error);
  // The field has to be a real boolean: {"isBanned":false} goes on to the game, while {} and
  // {"isBanned":"false"} end at the popup.
  if (!reply.IsObject() || !reply["isBanned"].IsBool()) {
    // An answer the game cannot read is no verdict: the check failed.
    engine::Log::Warning("ServerManager: the ban check answered something unreadable" + (error.empty() ? "" : ": " + error));
    InternetPopup();
    return;
  }
  if (reply["isBanned"].AsBool()) BanUser();
  else ProceedToGame();
}

void ServerManager::BanUser() {
  engine::Recorder::Record("ServerManager", "BanUser");
  try {
    // Its own canvas above every other: nothing else can be touched while it shows.
    PopupBan* ban = PopupBan::Layout(engine::Canvas::CreateRoot("BanPopup", 1000));
    ban->Initialize();
    // Uploads the save as it stands, without a message if the upload is refused. It follows the
    // popup, so an exception while building the popup skips it.
    Cloud_Save(false);
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("ServerManager: the ban popup failed: ") + ex.what());
  }
  // Outside the try block, so the game stands still even when the popup could not be built.
  engine::Time::setTimeScale(0.0f);
  engine::Log::Info("ServerManager: user banned");
}

void ServerManager::InternetPopup() {
  Sticky_Popup("simplepopup48", nullptr, [] { engine::Application::Quit(); });
}

// Reached after a ban check that found no ban. With m_isLoadTry it fetches the cloud copy and
// leaves the upload to the player's answer; otherwise a known login kind uploads once per game
// day. Both ways continue to the gift box and the news, except for an account marked as removed.
void ServerManager::ProceedToGame() {
  if (PopupLogin* panel = PopupLogin::Current()) panel->Set_LoginButton();
  AnalyticsManager::instance()->Analytics("act_login_succeed", "");
  if (m_isLoadTry) {
    GetData();
    // The data of an earlier fetch of this scene; the fetch just started answers later.
    if (Is_RemoveAccount()) {
      Removed_Popup();
      return;
    }
    GPGSManager::instance()->Achievement();
    // The day counts as uploaded, so the cloud copy waits for the player's answer to the offer.
    SaveManager::instance()->Save_GeneralInfo("SaveDataCool", std::to_string(TimeManager::Get_GameToday()) + "235959");
  } else if (m_isLogin != PlatForm::NONE) {
    // The stamp is today's eight digits followed by 235959, and DayOf cuts it back to those eight
    // for the comparison. An empty or unreadable stamp counts as another day and leads to an
    // upload.
    const int today = TimeManager::Get_GameToday();
    const std::string cool = SaveManager::instance()->Get_GeneralInfo("SaveDataCool");
    if (cool.empty() || DayOf(cool) != today) {
      Cloud_Save(true);
      AnalyticsManager::instance()->Analytics("act_login_first", "");
      // Written after the attempt without waiting for its result, so further logins on the same
      // day skip this block.
      SaveManager::instance()->Save_GeneralInfo("SaveDataCool", std::to_string(today) + "235959");
    }
  }
  m_giftBox.Get_TitleData();
  if (UI_Option* option = UIManager::instance()->UI_OPTION()) option->Set_LoginButton();
  engine::Ref<ServerManager> self(this);
  // Asked last; the news goes to the same m_giftBox whose title data was requested above.
  Backend().GetTitleNews(m_sessionTicket, [self](const Reply& reply) {
    if (!self) return;
    if (!reply.ok) {
      self->OnServerError(reply);
      return;
    }
    self->m_giftBox.On_News(reply.news);
  });
}

// The first of up to three questions. The right button loads the cloud copy at each of the first
// two; keeping the device's save takes the left button twice and then the right one in
// Requset_Save, so the cloud copy is not overwritten by a single tap.
void ServerManager::Show_CloudOffer() {
  engine::Log::Info("Try_Load!");
  engine::Ref<ServerManager> self(this);
  Sticky_Popup(
      "simplepopup46", [self] { if (self) self->Keep_Device(); }, [self] { if (self) self->Cloud_Load(); }, true);
}

void ServerManager::Keep_Device() {
  // Checked before asking further, because Cloud_Save uploads nothing for a removed account.
  if (Is_RemoveAccount()) {
    Removed_Popup();
    return;
  }
  engine::Ref<ServerManager> self(this);
  Sticky_Popup(
      "simplepopup47", [self] { if (self) self->Requset_Save(); }, [self] { if (self) self->Cloud_Load(); }, true);
}

void ServerManager::Requset_Save() {
  engine::Ref<ServerManager> self(this);
  // The left button has no action: neither the cloud copy nor the device's save changes.
  Sticky_Popup("simplepopup102", nullptr, [self] { if (self) self->Cloud_Save(true); });
}

void ServerManager::Removed_Popup() { Sticky_Popup("simplepopup138", nullptr, nullptr); }

// ---- achievements and analytics ------------------------------------------------------------------

void ServerManager::Acheive(AchieveController::ACHICVE achieve) {
  engine::Recorder::Record("ServerManager", "Acheive", std::to_string(static_cast<int>(achieve)));
  AchieveController* controller = gameObject()->GetComponent<AchieveController>();
  // Added on demand, so an achievement can be reported before Start_Online has run.
  if (!controller) controller = gameObject()->AddComponent<AchieveController>();
  controller->Achieve(achieve);
}

// Goes through Increase_GeneralCount, so asking is not a mere read: each call counts.
int ServerManager::Get_AchiveCount(const std::string& key) { return SaveManager::instance()->Increase_GeneralCount(key); }

void ServerManager::Show_Achive() {
  engine::Recorder::Record("ServerManager", "Show_Achive");
  // Without a store login this only starts one; the achievements are not opened afterwards, and
  // the player has to ask again.
  if (Is_StoreLogin()) GPGSManager::instance()->Show_Achieve();
  else Try_StoreLogin(true);
}

// Signs out of both providers. The Facebook call also saves login kind 0 and sets m_isLoadTry, so
// the next login looks for a cloud copy.
void ServerManager::Confirm() {
  m_isLogin = PlatForm::NONE;
  Try_StoreLogin(false);
  Try_FacebookLogin(false);
  if (UI_Option* option = UIManager::instance()->UI_OPTION()) {
    option->OnClick_GoToAccountOption();
    option->OnClick_GoToAccountOption_Change();
  }
  PopupManager::instance()->CantTurnOff(false);
}

void ServerManager::Analytics(const std::string& _strEventName, const std::string& _strParameters, const std::string& _strParamValue,
                              float _fValueToSum) {
  // The event is only written to the recorder; nothing is sent from here, unlike the calls to
  // AnalyticsManager.
  engine::Recorder::Record("ServerManager", "Analytics",
                           engine::Recorder::Join({_strEventName, _strParameters, _strParamValue, TextFormat::FormatValue(
                                                                                                       double{_fValueToSum}, "")}));
}

void ServerManager::Get_Vote(const std::string& code, CloudTables::FuncVoteInit reply) {
  engine::Recorder::Record("ServerManager", "Get_Vote", code);
  m_cloud.Get_Vote(code, std::move(reply));
}

void ServerManager::Get_MiniQuestEvent(const std::string& key, CloudTables::FuncMiniQuestEvent reply) {
  engine::Recorder::Record("ServerManager", "Get_MiniQuestEvent", key);
  // Without a network the tables' client fails at once; the answer still comes on a later frame.
  if (key.empty() || engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Warning("ServerManager: the mini-quest record of " + key + " cannot be read");
    // The failure is posted, not called directly, so the caller's reply does not run before this
    // method returns. It receives an empty text and -1 twice.
    engine::MainThreadQueue::Post([reply = std::move(reply)] {
      if (reply) reply("", -1, -1);
    });
    return;
  }
  m_cloud.Get_MiniQuestEvent(key, std::move(reply));
}

void ServerManager::Set_MiniQuestEvent(const std::string& key, int amount, const std::string& sendId,
                                       std::function<void(bool taken)> done) {
  engine::Recorder::Record("ServerManager", "Set_MiniQuestEvent", engine::Recorder::Join({key, std::to_string(amount), sendId}));
  // An amount of 0 or -3 is refused like an empty key or send id, and done hears false on a later
  // frame; from 1 upward the event goes to the cloud tables.
  if (key.empty() || amount <= 0 || sendId.empty() ||
      engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Warning("ServerManager: event_new_material for " + key + " cannot be sent");
    engine::MainThreadQueue::Post([done = std::move(done)] {
      if (done) done(false);
    });
    return;
  }
  engine::Log::Info(key + " 음료 판매 " + std::to_string(amount));
  m_cloud.MiniQuestEvent(key, amount, sendId, std::move(done));
}

void ServerManager::InvokeFunctionAsync(const std::string& functionName, const std::string& payload,
                                        std::function<void(bool, const std::string&)> _resultFunc) {
  m_cloud.InvokeFunctionAsync(functionName, payload, std::move(_resultFunc));
}

// ---- cloud save and load ------------------------------------------------------------------------

std::string ServerManager::Get_CloudSaveTime() const { return SaveManager::instance()->Get_GeneralInfo("SaveTime"); }

// Returns either every required file or nothing, so an upload never replaces part of the set. The
// reason is written to why only on failure, and why must not be null. Absent optional files are
// simply left out.
std::optional<std::map<std::string, std::string>> ServerManager::Pack_SaveFiles(std::string* why) {
  // While this flag is set, packing fails before any file is read.
  if (m_cloudSaveFails) {
    *why = "the save files cannot be packed";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  SaveManager* save = SaveManager::instance();
  for (const std::string& key : CloudKeys()) {
    const bool optional = key == "CustomInterior" || key == "MiniQuestInfo";
    JsonNode doc = save->Get_SaveDocument(key + ".json");
    if (doc.IsNull()) {
      if (optional) continue;
      *why = key + ".json cannot be read";
      return std::nullopt;
    }
    values[key] = doc.ToString();
  }
  return values;
}

void ServerManager::Cloud_Save(bool _failToast) { Cloud_Save(_failToast, nullptr); }

// Uploads the whole save. The checks run in the order removed account, session, readable files,
// and the first that fails ends the call. The flag governs only the messages of these refusals:
// once a request is sent, its result is shown as a toast either way.
void ServerManager::Cloud_Save(bool _failToast, std::function<void(bool uploaded)> done) {
  engine::Recorder::Record("ServerManager", "Cloud_Save", engine::Recorder::Flag(_failToast));
  // Refusals hand done to Invoke, so it is not called directly from inside this method.
  auto answer = [this, done](bool uploaded) {
    if (done) Invoke([done, uploaded] { done(uploaded); }, 0.0f);
  };
  if (Is_RemoveAccount()) {
    engine::Log::Info("ServerManager: no upload for a removed account");
    answer(false);
    return;
  }
  if (!Is_ServerLogin()) {
    engine::Log::Warning("ServerManager: no upload without a back-end login");
    if (_failToast) Toast("toast_0245");
    answer(false);
    return;
  }
  std::string why;
  std::optional<std::map<std::string, std::string>> values = Pack_SaveFiles(&why);
  if (!values) {
    engine::Log::Warning("ServerManager: no upload: " + why);
    if (_failToast) PopupManager::instance()->Initiate_SimplePopup("simplepopup74", nullptr, nullptr, "Icon", "", 0, "");
    answer(false);
    return;
  }
  // The uploaded main file carries the time of this upload; the device keeps it once the upload went through.
  const std::string saveTime = TimeManager::Calculate_DestTime(0.0f);
  JsonNode main = JsonNode::Parse((*values)["SaveData"]);
  // A main file without a General section is uploaded as it is, without the new time.
  if (main.IsObject() && main["General"].IsObject()) {
    main["General"].Set("SaveTime", saveTime);
    (*values)["SaveData"] = main.ToString();
  }
  engine::Ref<ServerManager> self(this);
  Backend().UpdateUserData(m_sessionTicket, std::move(*values), [self, saveTime, done](const Reply& reply) {
    // If this object is gone by the time of the answer, done is not called and the device keeps
    // its old SaveTime.
    if (!self) return;
    if (reply.ok) {
      engine::Log::Info("SaveData Success");
      SaveManager::instance()->Save_GeneralInfo("SaveTime", saveTime);
      Toast("system_0011");
    } else {
      engine::Log::Warning("SaveData Failed : " + reply.errorName);
      Toast("system_0270");
    }
    if (done) done(reply.ok);
  });
}

// Uploads the item file alone and without any toast. The main file is not sent, so SaveTime still
// names the last full upload.
void ServerManager::Cloud_Save_Item() {
  engine::Recorder::Record("ServerManager", "Cloud_Save_Item");
  if (Is_RemoveAccount()) return;
  JsonNode items = SaveManager::instance()->Get_SaveDocument("ItemInfo.json");
  if (items.IsNull()) return;
  Backend().UpdateUserData(m_sessionTicket, {{"ItemInfo", items.ToString()}}, [](const Reply& reply) {
    if (reply.ok) engine::Log::Info("SaveData Success");
    else engine::Log::Warning("SaveData Failed : " + reply.errorName);
  });
}

void ServerManager::After_Fetch(const Reply& reply, bool offer) {
  // A failed fetch leaves the data of an earlier one in m_ServerData.
  if (!reply.ok) {
    engine::Log::Warning("데이터 불러오기 실패");
    return;
  }
  // Stored before looking for a save, so that a removal mark is known even for an account without
  // one.
  m_ServerData = reply.data;
  // Without a main file there is nothing to load, so the player is not asked.
  if (!m_ServerData->count("SaveData")) return;
  if (offer) Show_CloudOffer();
  else Cloud_Load();
}

void ServerManager::GetData() {
  if (!FetchesPlayerData(m_isLogin)) return;
  engine::Log::Info("Try_GetData!");
  engine::Ref<ServerManager> self(this);
  Backend().GetUserData(m_sessionTicket, Datas::SERVER_ID(), [self](const Reply& reply) {
    if (self) self->After_Fetch(reply, true);
  });
}

// Loads without the questions of the cloud offer. The login kind is not looked at until
// Cloud_Load, which stops there for a device login.
void ServerManager::Cloud_Load_InGame() {
  engine::Recorder::Record("ServerManager", "Cloud_Load_InGame");
  engine::Log::Info("Try_GetData!");
  engine::Ref<ServerManager> self(this);
  Backend().GetUserData(m_sessionTicket, Datas::SERVER_ID(), [self](const Reply& reply) {
    if (self) self->After_Fetch(reply, false);
  });
}

// False until a fetch has succeeded. Only the presence of the key counts, so any value marks the
// account as removed.
bool ServerManager::Is_RemoveAccount() const { return m_ServerData && m_ServerData->count("RemoveAccount"); }

void ServerManager::Cloud_Load() {
  engine::Recorder::Record("ServerManager", "Cloud_Load");
  if (!FetchesPlayerData(m_isLogin)) return;
  if (Is_RemoveAccount()) {
    Removed_Popup();
    return;
  }
  engine::Log::Info("Cloud_Load !");
  if (!Is_ServerLogin()) {
    Toast("toast_0245");
    return;
  }
  // Every file is checked before any is written: a copy that lacks one or holds one the game cannot
  // read is refused, and the device's save stays as it is.
  std::vector<std::pair<std::string, JsonNode>> files;
  std::string refused;
  if (!m_ServerData) refused = "no cloud copy was fetched";
  for (const std::string& key : CloudKeys()) {
    // Has to stay the first statement of the loop: with no fetched copy the reason is already set,
    // and this keeps the lines below from dereferencing an empty m_ServerData.
    if (!refused.empty()) break;
    const bool optional = key == "CustomInterior" || key == "MiniQuestInfo";
    auto it = m_ServerData->find(key);
    // The text "null" counts as an absent file: it is skipped for an optional key and refuses the
    // copy for a required one.
    if (it == m_ServerData->end() || it->second == "null") {
      if (optional) continue;
      refused = "the cloud copy lacks " + key;
      break;
    }
    std::string error;
    JsonNode doc = JsonNode::ParseStrict(it->second, error);
    // Valid JSON is not enough; a file holding [] is refused too, because the save files are
    // objects.
    if (!doc.IsObject()) {
      refused = "the cloud copy of " + key + " cannot be read" + (error.empty() ? "" : ": " + error);
      break;
    }
    if (key == "SaveData") {
      if (!doc["General"].IsObject()) {
        refused = "the cloud copy of SaveData has no General section";
        break;
      }
      // The copy carries the login kind of the device that uploaded it. It is replaced by the
      // current one, so a copy saved under 8 and loaded through Facebook gets 2, and the restart
      // logs in to the same account.
      doc["General"].Set("Login", std::to_string(static_cast<int>(m_isLogin)));
    }
    files.emplace_back(key + ".json", doc);
  }
  if (!refused.empty()) {
    engine::Log::Error("ServerManager: cloud load refused: " + refused + "; the device's save is kept");
    Sticky_Popup("simplepopup139", nullptr, nullptr);
    return;
  }
  // The main file last, so a reader of the folder finds the sections it names.
  std::stable_partition(files.begin(), files.end(), [](const auto& f) { return f.first != "SaveData.json"; });
  SaveManager::instance()->Replace_SaveFiles(files);
  engine::Log::Info("ServerManager: the cloud copy is the save now; restarting");
  LoadingManager::LoadScene("Splash", true);
}

// ---- account removal -----------------------------------------------------------------------------

bool ServerManager::Send_Remove(std::function<void(bool marked)> done) {
  engine::Recorder::Record("ServerManager", "Send_Remove");
  m_removeId = Datas::SERVER_ID();
  if (m_removeId.empty() || !Is_ServerLogin()) {
    engine::Log::Warning("ServerManager: no back-end id to remove");
    return false;
  }
  engine::Ref<ServerManager> self(this);
  // Nothing is deleted here: the account's data gets a RemoveAccount entry, which Is_RemoveAccount
  // finds after the next fetch.
  Backend().UpdateUserData(m_sessionTicket, {{"RemoveAccount", "True"}}, [self, done](const Reply& reply) {
    if (!self) return;
    if (!reply.ok) {
      engine::Log::Warning("SaveData Failed : " + reply.errorName);
      Toast("toast_remove_failed");
      if (done) done(false);
      return;
    }
    engine::Log::Info("SaveData Success");
    Toast("system_0011");
    // The mail to support goes out only after the back end has stored the mark.
    self->StartCoroutine(self->Send_Remove_Cor(self->m_removeId), "Send_Remove_Cor");
    if (done) done(true);
  });
  return true;
}

// Takes the id by value, since the coroutine outlives the call that started it and a reference
// could dangle after the wait.
engine::Routine ServerManager::Send_Remove_Cor(std::string _id) {
  co_await engine::WaitFrames(1);
  RemovalMail::Send(_id);
}

void ServerManager::RemoveAccount() {
  engine::Recorder::Record("ServerManager", "RemoveAccount");
  // Signs out of one provider, the store first; a guest has none and nothing happens. The removal
  // mark itself is set by Send_Remove.
  if (Is_StoreLogin()) GPGSManager::instance()->RemoveAccount();
  else if (Is_Facebook_Login()) Backend().SignOut(Provider::Facebook);
}

}  // namespace game
