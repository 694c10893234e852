// Stand-in until the online services are built; then rewritten: sign-in, cloud saves and achievement reports.
// Until then: records the achievements reported and the cloud uploads asked for, so callers and tests can see
// them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
  // The same, answering done on a later frame with whether the upload went through: never for an
  // account marked removed; without a back-end login the toast "toast_0245" when asked; a made
  // failure (m_cloudSaveFails) the simple popup "simplepopup74". A success stores "SaveTime". // filled in by the options work
  void Cloud_Save(bool toastOnFailure, std::function<void(bool uploaded)> done);
  // Downloads the cloud save; the stand-in's cloud holds none, so it is recorded and logged. // filled in by the options work
  void Cloud_Load_InGame();
  // Marks this player's account removed ("RemoveAccount" = "True") and sends the removal report; false,
  // with nothing done, while no back-end id is known. Recorded. // filled in by the options work
  bool Send_Remove();
  // Signs out of the platform logins after a removal. Recorded. // filled in by the options work
  void RemoveAccount();
  // The back-end login: the stand-in is logged in by device id from its creation unless a test says
  // otherwise. // filled in by the options work
  bool IsPlayfabLogin() const { return m_isPlayfabLogin; }
  bool m_isPlayfabLogin = true;
  bool m_cloudSaveFails = false;
  // The server notices of the player's language, title to content, in the order given. // filled in by the options work
  std::vector<std::pair<std::string, std::string>> m_dicNotic;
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
  bool Is_StoreLogin() const { return m_loginKind == LoginKind::Store && m_isPlayfabLogin; }
  bool Is_Facebook_Login() const { return m_loginKind == LoginKind::Facebook; }
  // Whether the platform's achievement screen can be shown; none is reachable yet.
  bool Has_AchievementScreen() const { return false; }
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

  // ---- the gift box: the back end's per-player gifts ----
  // The stand-in keeps the box in the data folder as "GiftBox.json", each change on disk before the
  // call answers, as the back end's own store would have it. A gift completed for a take stays
  // among the consumed gifts until the device acknowledges that its grant is saved, so a grant a
  // kill cut off is made at the next start (MailGiftLedger).
  struct GiftMail {
    std::string m_id;
    std::string m_title;
    std::string m_context;
    std::string m_imageName;
    std::vector<std::string> m_itemNames;
    std::vector<int> m_itemCounts;
    std::string m_expireDate;  // "yyyyMMddHHmmss" UTC, or "" for none
  };
  static constexpr const char* kGiftBoxFile = "GiftBox";
  // Puts a gift in the player's box (the back end's own tools do this); false, and logged, when the
  // box cannot be kept.
  bool Add_GiftMail(const GiftMail& gift);
  // On a later frame: the consumed gifts to the device's ledger (granted there unless granted
  // before), then every gift of the box to the mailbox as kind "letter". Recorded.
  void Deliver_GiftBox();
  // Completes the gift of that id for a take, on a later frame: when the box holds it and the box
  // can be kept without it, it moves to the consumed gifts and success runs; otherwise (already
  // completed, m_completeFails, the box not kept) the refusal is logged and refused runs when
  // given. Recorded.
  void Post_Complete(const std::string& id, std::function<void()> success, std::function<void()> refused = {});
  // Completes the gift without a take (the mail deleted), on a later frame: it leaves the box for
  // good. Recorded.
  void Post_Dump(const std::string& id);
  // The device holds the grant of a consumed gift on its disk: on a later frame the back end
  // forgets it and done learns whether it did. Recorded.
  void Acknowledge_Gift(const std::string& id, std::function<void(bool forgotten)> done);
  const std::vector<GiftMail>& GiftBox();
  // Gifts completed for a take and not acknowledged yet.
  const std::vector<GiftMail>& Consumed_Gifts();
  bool m_completeFails = false;

 private:
  void FinishLogin(LoginKind kind);
  // Loads the box once; an unreadable one is kept aside (never written over) and the box starts empty.
  void Load_GiftBox();
  // Writes the box and its consumed gifts; false, and logged, when they cannot be kept.
  bool Save_GiftBox();
  std::vector<GiftMail> m_giftBox;
  std::vector<GiftMail> m_consumed;
  bool m_giftBoxLoaded = false;
  // False while an unreadable box could not be kept aside: nothing may be written over it.
  bool m_giftBoxWritable = true;
};

}  // namespace game
