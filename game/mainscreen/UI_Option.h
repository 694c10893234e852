// The options window over the main screen: the game, account and language pages behind three tabs,
// the mailbox and customer-service pages in their place, logins, cloud save and load, account
// removal, server notices, how-to pages, quitting and the maker's pages. While it shows, the areas do
// not swipe and no customer enters the first hall.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/mainscreen/UI_Main_Option.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonCategory;
class ButtonPopup;
class MailControler;

class UI_Option : public UI_Main_Option {
 public:
  // The sliders, then the login buttons' bindings.
  void Start() override;
  // Every showing: popups closed, swiping locked and the hall closed (not during a tutorial), the
  // main screen's buttons hidden, the labels, the game page, the links and the removal button.
  void OnEnable() override;
  // Every hiding: swiping as the area on screen allows and the hall open again (not during a
  // tutorial), the main screen's buttons shown.
  void OnDisable() override;

  // ---- pages ----
  void OnClick_GoToGameOption();
  void OnClick_GoToLanguageOption();
  void OnClick_GoToAccountOption();
  void OnClick_GoToAccountOption_Change();
  void OnClick_Post();
  void OnClick_CS();
  void OnClick_BugReport();
  // The bug-report form over the customer-service page.
  void OnClick_ReportForm();

  // ---- logins ----
  void Set_LoginButton();
  void Login_Google();
  void Login_FaceBook();
  void ChangeLogin_Google();
  void ChangeLogin_FaceBook();

  // ---- cloud ----
  void OnClick_CloudSave();
  void Load();
  // The upload, shared with the more menu's save; the cloud-save quest counts only once the upload
  // went through.
  static void Save();

  // ---- account removal ----
  void OnClick_RemoveAccount();
  void RemoveAccount();
  void TurnOff_RemovePopup();
  void RemoveAccount_Local();
  // Two frame ends after the wipe: signs out and restarts through "Splash".
  engine::Routine After_Remove();
  void Init_RemoveAccount();

  // ---- notices, how-to, quitting, links ----
  void OnClick_Notice();
  void OnClick_BuyList();
  void OnClick_HowTo();
  void OnClick_HowTo(const std::string& name);
  void OnClick_HowToImage();
  void OnClick_left();
  void OnClick_right();
  void OnClick_GameOver();
  // Which of the six link buttons show in the language in use.
  void Set_SNS();
  static std::array<bool, 6> SNS_Shown(int language);
  void OnClick_FB();
  void OnClick_DC();
  void OnClick_Youtube();
  void OnClick_Notion();
  void OnClick_Twitter();
  void OnClick_Instar();
  // Whether swiping between areas may resume, by the area on screen.
  void Set_OptionDiable();

  void Play_CategorySound();
  void Play_ButtonSound();

  engine::Ref<engine::Image> m_logoGoogle;
  engine::Ref<engine::GameObject> m_gameOption;
  engine::Ref<engine::GameObject> m_accountOption;
  engine::Ref<engine::GameObject> m_postOption;
  engine::Ref<engine::GameObject> m_languageOption;
  engine::Ref<engine::GameObject> m_bugReport;
  engine::Ref<MailControler> m_reportForm;
  engine::Ref<ButtonCategory> m_gameOptionButton;
  engine::Ref<ButtonCategory> m_accountOptionButton;
  engine::Ref<ButtonCategory> m_languageOptionButton;
  // The how-to view; carries a PopupHowto.
  engine::Ref<engine::GameObject> m_HowTo;
  std::vector<std::string> m_howtoList;
  int m_index = 0;
  engine::Ref<ButtonPopup> m_GoogleLogin;
  engine::Ref<ButtonPopup> m_FacebookLogin;
  std::array<engine::Ref<engine::GameObject>, 6> m_snsButtons;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_accountPageTitleText;
  engine::Ref<engine::Text> m_BGMnameText;
  engine::Ref<engine::Text> m_SFXnameText;
  engine::Ref<engine::Text> m_pushText;
  engine::Ref<engine::Text> m_nightPushText;
  engine::Ref<engine::Text> m_howToButtonText;
  engine::Ref<engine::Text> m_centerButtonText;
  engine::Ref<engine::Text> m_gameEndButtonText;
  engine::Ref<engine::Text> m_copyrightText;
  engine::Ref<engine::Text> m_removeTitle;
  engine::Ref<ButtonPopup> m_noticeButton;
  engine::Ref<ButtonPopup> m_removeButton;
  // Labels of the layout's other buttons (the cloud button, the links, the customer-service page),
  // each with its text code; filled with the others.
  std::vector<std::pair<engine::Ref<engine::Text>, std::string>> m_otherLabels;

 private:
  // The tab container: the parent of the account page.
  engine::GameObject* Tabs() const;
  void Select_Tab(const engine::Ref<ButtonCategory>& selected);
  void Show_Account();
  void Show_HowToPage();
};

}  // namespace game
