/*
 * Runs the options window: opening it holds the areas still, hides the main UI, writes the labels
 * and lands on the game page, and closing it gives movement and UI back. The page methods switch
 * one shared set of objects on and off, so each of them sets the other pages too. Login, cloud and
 * removal go through ServerManager, with popups asking first where something would be lost.
 * Removal is a chain of confirmation, typed confirmation, mark on the back end, local wipe and
 * return to the splash scene.
 */
#include "game/mainscreen/UI_Option.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundResource.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Spinning.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Area_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Option_PushAlam.h"
#include "game/mainscreen/MailControler.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupHowto.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/quest/QuestManager.h"
#include "game/store/ButtonCategory.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {

using Flag = AreaManager::Area_Flag;
using Language = LanguageManager::Language;

// Pages and links may be missing from a layout, so an unset reference is skipped.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
void SetText(const engine::Ref<engine::Text>& text, const std::string& code) {
  if (text) text->text = Word(code);
}
void Analytics(std::string_view event) {
  engine::Recorder::Record("AnalyticsManager", "Analytics", event);
  engine::Log::Info(std::string("UI_Option: analytics ") + std::string(event));
}
bool TutorialShown() { return UIManager::instance()->IsTutorialActive(); }
// Null when the first hall is missing or is not an Area_Hall, so callers test it.
Area_Hall* FirstHall() { return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(Flag::Hall_First)); }
Language Current() { return LanguageManager::instance()->m_currentLanguage; }
void Tab_Label(const engine::Ref<ButtonCategory>& tab, const std::string& code) {
  if (!tab) return;
  // The option pages' keys are labels already, which the tab shows as they are.
  const std::string label = Word(code);
  tab->SetCategory(label);
  if (auto* text = tab->gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = label;
}

}  // namespace

// ---- showing and hiding ----

void UI_Option::Start() {
  // Sliders and login listeners are set up once here, while labels and pages are redone at each
  // opening in OnEnable.
  Init_Sliders();
  engine::Ref<UI_Option> self(this);
  if (m_GoogleLogin) m_GoogleLogin->onClick.AddListener([self] { if (self) self->Login_Google(); });
  if (m_FacebookLogin) m_FacebookLogin->onClick.AddListener([self] { if (self) self->Login_FaceBook(); });
}

// During a tutorial the areas and the hall are left as the tutorial has them; OnDisable makes the
// same exception, so the two stay a pair.
void UI_Option::OnEnable() {
  PopupManager::instance()->OnClick_RightBox();
  if (!TutorialShown()) {
    AreaManager::instance()->m_isMoveable = false;
    if (Area_Hall* hall = FirstHall()) hall->HALL_OPEN(false);
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(false, false);

  SetText(m_titleText, "system_0114");
  Tab_Label(m_gameOptionButton, "system_0115");
  Tab_Label(m_accountOptionButton, "system_0116");
  Tab_Label(m_languageOptionButton, "system_0431");
  SetText(m_accountPageTitleText, "system_0127");
  SetText(m_BGMnameText, "system_0117");
  SetText(m_SFXnameText, "system_0118");
  SetText(m_pushText, "system_0119");
  SetText(m_nightPushText, "system_0120");
  SetText(m_removeTitle, "system_0502");
  SetText(m_howToButtonText, "system_0123");
  // This game's text table gives "system_0135" and "system_0125" to the popups' OK and cancel, so
  // these two buttons carry labels of their own.
  SetText(m_centerButtonText, "label_option_center");
  SetText(m_gameEndButtonText, "label_option_quit");
  SetText(m_copyrightText, "system_0126");
  // Further texts that need nothing but a label, given as pairs of text and code.
  for (const auto& [text, code] : m_otherLabels) SetText(text, code);

  // Each opening lands on the game page, whichever page was shown last. A caller who wants another
  // page has to ask for it after the window is active.
  OnClick_GoToGameOption();
  if (m_logoGoogle) m_logoGoogle->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "sns_g");
  // Chosen at each opening, so a language changed since the last one brings its own set of links.
  Set_SNS();
  Init_RemoveAccount();
  Analytics("act_open_settings");
}

void UI_Option::OnDisable() {
  // Torn down with the scene: nothing of the game is left to tell.
  if (gameObject()->destroyPending()) return;
  if (!TutorialShown()) {
    Set_OptionDiable();
    if (Area_Hall* hall = FirstHall()) hall->HALL_OPEN(true);
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, true);
}

// Decides whether the player may move between areas again. The first enabled area of roasting,
// spinning and kitchen has the say; with none of them enabled, movement is free. An area that does
// not exist gives a null cast and is passed over.
void UI_Option::Set_OptionDiable() {
  AreaManager* areas = AreaManager::instance();
  bool moveable = true;
  auto* roasting = dynamic_cast<Area_Roasting*>(areas->Get_Area(Flag::Tea_Roasting));
  auto* spinning = dynamic_cast<Area_Spinning*>(areas->Get_Area(Flag::Doll_Spnning));
  auto* kitchen = dynamic_cast<Area_Kitchen*>(areas->Get_Area(Flag::Kitchen));
  // A hand roast with TIME() at 3 keeps movement off; an automatic roast, or a time of 0, frees
  // it.
  if (roasting && roasting->Is_EnableArea()) {
    // A hand roast in progress keeps the player at the pot.
    moveable = roasting->IsAuto() || roasting->TIME() <= 0.0f;
  } else if (spinning && spinning->Is_EnableArea()) {
    // Spinning by hand holds the player until the area itself reports that it may be left.
    moveable = spinning->IsAuto() || spinning->IsMoveable();
  } else if (kitchen && kitchen->Is_EnableArea()) {
    // Movement stays off while the kitchen is being rearranged.
    moveable = !kitchen->IsRelocatedMode();
  }
  areas->m_isMoveable = moveable;
}

// ---- pages ----

engine::GameObject* UI_Option::Tabs() const {
  // The parent of the account page, found through the page because it has no reference of its own.
  // Switching it takes everything under it along, which is how the mailbox clears the window; the
  // page methods switch it on again.
  if (!m_accountOption) return nullptr;
  engine::Transform* parent = m_accountOption->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// Tabs are compared by address. If the selected tab is unset, the others all take the default
// colour.
void UI_Option::Select_Tab(const engine::Ref<ButtonCategory>& selected) {
  for (const auto* tab : {&m_gameOptionButton, &m_accountOptionButton, &m_languageOptionButton}) {
    if (!*tab) continue;
    if (tab->get() == selected.get()) (*tab)->ChangeColor_Select();
    else (*tab)->ChangeColor_Default();
  }
}

// Also the way back from the report page and the last step of OnEnable, so it sets up the whole
// window and does not rely on what was shown before.
void UI_Option::OnClick_GoToGameOption() {
  gameObject()->SetActive(true);
  if (m_noticeButton) {
    // Without notices the button only looks empty; a tap on it still gets the toast of
    // OnClick_Notice.
    const bool any = !ServerManager::instance()->NOTICES().empty();
    m_noticeButton->Initiate(Word("system_0379"), "", any ? "button_yellow" : "button_null", "notice");
  }
  Play_CategorySound();
  Show(m_bugReport, false);
  if (engine::GameObject* tabs = Tabs()) tabs->SetActive(true);
  Show(m_gameOption, true);
  Show(m_accountOption, false);
  Show(m_languageOption, false);
  Select_Tab(m_gameOptionButton);
  // Comes after the page is shown because the search leaves out inactive objects, and toggles on a
  // hidden page would keep an old state.
  for (UI_Option_PushAlam* toggle : gameObject()->GetComponentsInChildren<UI_Option_PushAlam>(false)) toggle->Refresh_State();
}

void UI_Option::OnClick_GoToLanguageOption() {
  Play_CategorySound();
  Show(m_bugReport, false);
  if (engine::GameObject* tabs = Tabs()) tabs->SetActive(true);
  Show(m_languageOption, true);
  Show(m_gameOption, false);
  Show(m_accountOption, false);
  Select_Tab(m_languageOptionButton);
}

// Shared by both ways to the account page. The login buttons are redrawn each time, as a login may
// have changed while the page was hidden.
void UI_Option::Show_Account() {
  Play_CategorySound();
  Show(m_bugReport, false);
  if (engine::GameObject* tabs = Tabs()) tabs->SetActive(true);
  Show(m_gameOption, false);
  Show(m_languageOption, false);
  Show(m_accountOption, true);
  Select_Tab(m_accountOptionButton);
  Set_LoginButton();
}

// The window is activated first because OnEnable lands on the game page. In the other order the
// account page would be replaced at once.
void UI_Option::OnClick_GoToAccountOption() {
  gameObject()->SetActive(true);
  Show_Account();
}

// For use inside the open window: it changes the page without activating the window.
void UI_Option::OnClick_GoToAccountOption_Change() { Show_Account(); }

void UI_Option::OnClick_Post() {
  gameObject()->SetActive(true);
  Play_CategorySound();
  // Hides the pages' common parent, so that nothing of the options shows around the mailbox.
  if (engine::GameObject* tabs = Tabs()) tabs->SetActive(false);
  Show(m_bugReport, false);
  Show(m_accountOption, false);
  Show(m_languageOption, false);
  Show(m_gameOption, false);
  Show(m_postOption, true);
  // The mailbox lies over the options window and empties the hall's mail indicator.
  UI_Post::Open();
}

void UI_Option::OnClick_CS() {
  Play_CategorySound();
  Show(m_bugReport, true);
  Show(m_postOption, false);
}

void UI_Option::OnClick_ReportForm() {
  Play_CategorySound();
  if (m_reportForm) m_reportForm->gameObject()->SetActive(true);
}

// Leaves the report page for the game page.
void UI_Option::OnClick_BugReport() {
  Show(m_bugReport, false);
  OnClick_GoToGameOption();
}

// ---- logins ----

void UI_Option::Set_LoginButton() {
  // Label and button sprite follow the login state read at this moment, so it has to be called
  // again after each login or logout.
  ServerManager* server = ServerManager::instance();
  if (m_GoogleLogin) {
    const bool on = server->Is_StoreLogin();
    m_GoogleLogin->Initiate(Word(on ? "system_0129" : "system_0128"), "", on ? "button_red" : "button_normal", "");
  }
  if (m_logoGoogle) m_logoGoogle->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "sns_g");
  if (m_FacebookLogin) {
    const bool on = server->Is_Facebook_Login();
    m_FacebookLogin->Initiate(Word(on ? "system_0131" : "system_0130"), "", on ? "button_red" : "button_normal", "");
  }
}

// Three cases: logged in to the store logs out, no login at all logs in, and a Facebook login in
// place asks first, because going on would replace it.
void UI_Option::Login_Google() {
  ServerManager* server = ServerManager::instance();
  if (server->Is_StoreLogin()) {
    server->Try_StoreLogin(false);
  } else if (!server->Is_Facebook_Login()) {
    server->Try_StoreLogin(true);
  } else {
    engine::Ref<UI_Option> self(this);
    PopupManager::instance()->Initiate_SimplePopup("simplepopup44", [self] { if (self) self->ChangeLogin_Google(); }, nullptr,
                                                   "Banner", "", 0, Word("toast_0256"));
  }
  // Runs before the question above is answered, so ChangeLogin_Google redraws the buttons once
  // more.
  Set_LoginButton();
}

void UI_Option::ChangeLogin_Google() {
  ServerManager* server = ServerManager::instance();
  // The old login is ended before the new one is tried, so the two are not requested side by side.
  server->Try_FacebookLogin(false);
  server->Try_StoreLogin(true);
  Set_LoginButton();
}

// The mirror of Login_Google, with the store login as the one that would be replaced.
void UI_Option::Login_FaceBook() {
  ServerManager* server = ServerManager::instance();
  if (server->Is_Facebook_Login()) {
    server->Try_FacebookLogin(false);
  } else if (!server->Is_StoreLogin()) {
    server->Try_FacebookLogin(true);
  } else {
    engine::Ref<UI_Option> self(this);
    PopupManager::instance()->Initiate_SimplePopup("simplepopup44", [self] { if (self) self->ChangeLogin_FaceBook(); }, nullptr,
                                                   "Banner", "", 0, Word("system_0399"));
  }
  Set_LoginButton();
}

void UI_Option::ChangeLogin_FaceBook() {
  ServerManager* server = ServerManager::instance();
  server->Try_StoreLogin(false);
  server->Try_FacebookLogin(true);
  Set_LoginButton();
}

// ---- cloud ----

namespace {
// The removed account's answer, which a tap beside it does not close.
void Removed_Popup() {
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_SimplePopup("simplepopup138", nullptr, nullptr, "Icon", "", 0, "");
  if (SimplePopupController* controller = popups->Controller()) controller->Set_UseRightBox(false);
}
}  // namespace

// A removed account gets the closing answer instead of the choice between loading and saving.
void UI_Option::OnClick_CloudSave() {
  if (ServerManager::instance()->Is_RemoveAccount()) {
    Removed_Popup();
    return;
  }
  Analytics("act_open_savetocloud");
  engine::Ref<UI_Option> self(this);
  PopupManager::instance()->Initiate_SimplePopup_DataSave(
      "simplepopup70", [self] { if (self) self->Load(); }, [self] { if (self) self->Save(); }, ResourceManager::ATLAS::Icon, "",
      0, "");
}

// Tests the removal again by itself, as time passes between opening the popup and choosing in it.
void UI_Option::Load() {
  if (ServerManager::instance()->Is_RemoveAccount()) {
    Removed_Popup();
    return;
  }
  ServerManager::instance()->Cloud_Load_InGame();
}

void UI_Option::Save() {
  // The cloud-save quest asks for a save in the cloud: a failed upload or a missing login is none.
  ServerManager::instance()->Cloud_Save(true, [](bool uploaded) {
    if (uploaded) QuestManager::instance()->Check_ClearQuest("NQuest_0006");
  });
}

// ---- account removal ----

void UI_Option::Init_RemoveAccount() {
  // Grey only marks that there is no account to remove; the tap still arrives and
  // OnClick_RemoveAccount answers it with a toast.
  if (!m_removeButton) return;
  m_removeButton->Initiate(Word("system_0504"), "", ServerManager::instance()->IsPlayfabLogin() ? "button_normal" : "button_grey", "");
}

// First step of the removal. The confirmation names one of two texts, depending on whether the
// Facebook login is active, and leads on to RemoveAccount.
void UI_Option::OnClick_RemoveAccount() {
  ServerManager* server = ServerManager::instance();
  if (!server->IsPlayfabLogin()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0272");
    return;
  }
  engine::Ref<UI_Option> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup136", nullptr, [self] { if (self) self->RemoveAccount(); }, "Banner",
                                                 "", 0, Word(server->Is_Facebook_Login() ? "toast_0256" : "system_0399"));
}

// Second step: the typing popup gets one callback that closes it and one that starts the removal
// itself.
void UI_Option::RemoveAccount() {
  PopupManager* popups = PopupManager::instance();
  popups->TurnOffButton_RightBox();
  engine::Ref<UI_Option> self(this);
  popups->Display_RemoveTypingPopup([self] { if (self) self->TurnOff_RemovePopup(); },
                                    [self] { if (self) self->RemoveAccount_Local(); });
}

void UI_Option::TurnOff_RemovePopup() { PopupManager::instance()->TurnOff_RemoveTypingPopup(); }

void UI_Option::RemoveAccount_Local() {
  engine::Ref<UI_Option> self(this);
  // The local save goes only once the back end holds the removal mark.
  ServerManager::instance()->Send_Remove([self](bool marked) {
    // If the mark was not stored, or the window is gone, nothing local is deleted and the game
    // goes on as before.
    if (!marked || !self) return;
    // Stops scaled time before the save is wiped, so play does not run on over deleted data until
    // the scene changes.
    engine::Time::setTimeScale(0.0f);
    SaveManager::instance()->Remove_AllLocalDatas();
    self->StartCoroutine(self->After_Remove(), "After_Remove");
  });
  // Closes the typing popup whatever the back end answers.
  PopupManager::instance()->TurnOff_RemoveTypingPopup();
}

engine::Routine UI_Option::After_Remove() {
  // Waits by frames, not seconds, because the time scale is 0 by now and a wait in scaled time
  // would not end.
  co_await engine::WaitEndOfFrame();
  co_await engine::WaitEndOfFrame();
  engine::Log::Info("삭제 로그아웃 후 스플레시!!");
  // The account is dropped on the server side before the splash scene loads, so the new start does
  // not find the old login. The log line above says the same: logout after deletion, then splash.
  ServerManager::instance()->RemoveAccount();
  LoadingManager::LoadScene("Splash", true);
}

// ---- notices, how-to, quitting ----

void UI_Option::OnClick_Notice() {
  const auto& notices = ServerManager::instance()->NOTICES();
  if (notices.empty()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0231");
    return;
  }
  // Each notice gets its own call, in list order.
  for (const auto& [title, content] : notices) PopupManager::instance()->Show_Notice("", title, content, true);
}

void UI_Option::OnClick_BuyList() {
  ServerManager* server = ServerManager::instance();
  // Needs the PlayFab login and one of the two platform logins. PlayFab alone gives toast_0208,
  // PlayFab with Facebook toast_0209.
  const bool known = server->IsPlayfabLogin() && (server->Is_StoreLogin() || server->Is_Facebook_Login());
  PopupManager::instance()->Initiate_ToastPopup(known ? "toast_0209" : "toast_0208");
}

void UI_Option::OnClick_HowTo() {
  Play_ButtonSound();
  PopupManager::instance()->OnClick_Tuto();
}

void UI_Option::Show_HowToPage() {
  // m_index may stand one past the last page after OnClick_HowToImage, so both ends are checked
  // before the list is read.
  if (m_index < 0 || m_index >= static_cast<int>(m_howtoList.size())) return;
  if (auto* page = m_HowTo ? m_HowTo->GetComponent<PopupHowto>() : nullptr) page->Init_Howto(m_howtoList[static_cast<size_t>(m_index)]);
}

// Opens the how-to at the first page of that name. An unknown name does nothing, not even the
// click sound.
void UI_Option::OnClick_HowTo(const std::string& name) {
  for (size_t i = 0; i < m_howtoList.size(); ++i) {
    if (m_howtoList[i] != name) continue;
    Play_ButtonSound();
    Show(m_HowTo, true);
    m_index = static_cast<int>(i);
    Show_HowToPage();
    return;
  }
}

void UI_Option::OnClick_HowToImage() {
  Play_ButtonSound();
  // The index moves on after a page is shown. With three pages it is 3 once the last has been
  // shown, and the next tap closes the how-to.
  if (m_index >= static_cast<int>(m_howtoList.size())) {
    Show(m_HowTo, false);
    return;
  }
  Show_HowToPage();
  ++m_index;
}

void UI_Option::OnClick_left() {
  Play_ButtonSound();
  // Stops at the first page: at index 0 the same page is shown again.
  if (m_index > 0) --m_index;
  Show_HowToPage();
}

void UI_Option::OnClick_right() {
  Play_ButtonSound();
  // The size is cast to int before 1 is taken off. For an empty list that gives -1 and the index
  // stays put, where an unsigned size would wrap round to a huge number.
  if (m_index < static_cast<int>(m_howtoList.size()) - 1) ++m_index;
  Show_HowToPage();
}

void UI_Option::OnClick_GameOver() {
  Play_ButtonSound();
  engine::Application::Quit();
}

// ---- links ----

std::array<bool, 6> UI_Option::SNS_Shown(int language) {
  // The flags stand in the order of m_snsButtons. Korean shows the first three and the last,
  // Japanese the first two, any other language the fourth and fifth.
  if (language == static_cast<int>(Language::kor)) return {true, true, true, false, false, true};
  if (language == static_cast<int>(Language::jp)) return {true, true, false, false, false, false};
  return {false, false, false, true, true, false};
}

void UI_Option::Set_SNS() {
  const std::array<bool, 6> shown = SNS_Shown(static_cast<int>(Current()));
  // The loop runs over the buttons, so there may be no more of them than the six flags.
  for (size_t i = 0; i < m_snsButtons.size(); ++i) Show(m_snsButtons[i], shown[i]);
}

void UI_Option::OnClick_FB() {
  Analytics("act_sns_fb");
  Open_Link("url_facebook");
}

// The community link counts its taps and opens nothing.
void UI_Option::OnClick_DC() { Analytics("act_sns_dc"); }

void UI_Option::OnClick_Youtube() {
  Play_ButtonSound();
  Open_Link("url_youtube");
}

void UI_Option::OnClick_Notion() {
  Play_ButtonSound();
  Open_Link("url_notion");
}

void UI_Option::OnClick_Twitter() {
  Play_ButtonSound();
  // Japanese has an account of its own, under a separate setting.
  Open_Link(Current() == Language::jp ? "url_twitter_jp" : "url_twitter");
}

void UI_Option::OnClick_Instar() {
  Play_ButtonSound();
  Open_Link(Current() == Language::jp ? "url_twitter_jp" : "url_instagram");
}

// ---- sounds ----

namespace {
// Plays through a player inside the window itself. The effects volume is copied to it before each
// sound, so a slider just moved is heard with the next click. A window without a player stays
// silent.
void Play_On_Window(engine::GameObject* window, const std::string& clip) {
  SoundResource* player = window->GetComponentInChildren<SoundResource>(true);
  if (!player) return;
  player->Set_Volume(SoundManager::instance()->m_fSfxVolume);
  player->Play_SFXSound(clip, false);
}
}  // namespace

// Page changes and ordinary buttons have different clips.
void UI_Option::Play_CategorySound() { Play_On_Window(gameObject(), "sfx_button1"); }
void UI_Option::Play_ButtonSound() { Play_On_Window(gameObject(), "sfx_button2"); }

}  // namespace game
