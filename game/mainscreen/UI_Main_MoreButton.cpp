/*
 * Drives one button of the more menu by its type: starting it sets label, icon and visibility and
 * binds the tap, enabling it applies the badge rule, and a tap goes through OnClick to the action
 * of that type. Sale, calendar, season, shop and tutorial state is read from the game's managers
 * at the moment it is needed, so look and action can follow a change between two calls.
 * Init_Button and Refresh hide buttons but do not show one again. Actions that leave for another
 * screen close the menu through More().
 */
#include "game/mainscreen/UI_Main_MoreButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/hall/UI_Hall.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Option.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
using SHOP = ItemManager::SHOP_TYPE;

bool TutoRuns() { return TutorialManager::instance()->m_isTuto; }
bool TutoScreenShown() { return UIManager::instance()->IsTutorialActive(); }
bool InteriorMode() { return InteriorManager::instance()->MODE(); }
// END is the value for no package, so any other name means a sale is on.
bool SaleRuns() { return ReproductManager::instance()->m_currentPackageName != ReproductManager::PACKAGE_NAME::END; }
bool CalendarShows() { return DailyCheckManager::instance()->CanDisplay(); }
// The shop type is the index itself, so the flag array has to be long enough for each SHOP value
// passed here.
bool ShopFlag(SHOP type) { return UIManager::instance()->m_isNewIconActive_Shop[static_cast<size_t>(type)]; }

// The fixed label of each type, in TYPE order.
constexpr const char* kLabels[UI_Main_More::kTypeCount] = {"system_0272", "system_0079", "system_0307", "system_0067", "system_0124",
                                                           "system_0308", "system_0123", "system_0353", "system_0323", "system_0463"};
}  // namespace

void UI_Main_MoreButton::Start() { Init_Button(); }

void UI_Main_MoreButton::OnEnable() { Set_NewIcon_fromType(); }

// The set reference comes first because the button's column does not stand under the menu's own
// object. The parent search is the fallback and may find nothing, so callers test the result.
UI_Main_More* UI_Main_MoreButton::More() const { return m_more ? m_more.get() : gameObject()->GetComponentInParent<UI_Main_More>(true); }

// Sets the label and, if an icon name is given, the sprite. An empty icon returns early and leaves
// both the layout's sprite and m_iconName as they were.
void UI_Main_MoreButton::SetLook(const std::string& labelCode, const std::string& icon) {
  m_labelCode = labelCode;
  if (m_text) m_text->text = PopupManager::instance()->GetOutputContext(labelCode);
  if (icon.empty()) return;
  m_iconName = icon;
  engine::Transform* at = transform()->Find("GameObject/Icon");
  auto* image = at ? at->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (image) image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, icon);
}

// Puts the type's fixed label back first, then lets the type's rule hide the button or change its
// look. It may run more than once, for instance after the season data is reset.
void UI_Main_MoreButton::Init_Button() {
  SetLook(kLabels[static_cast<int>(m_type)], m_type == TYPE::SEASONPASS ? "icon_star" : "");
  bool hide = false;
  switch (m_type) {
    case TYPE::SEASONPASS: hide = SeasonPassManager::instance()->m_currentSeasonCode.empty(); break;
    // A menu entry whose screen is not built yet would be a dead button: it stays hidden until then.
    case TYPE::INTERIOR: hide = !StoreManager::Has_List(SHOP::interior); break;
    case TYPE::YARNBOWL: {
      // Without a grand prize today the bowl would close as soon as it opened.
      UI_Main* main = UIManager::instance()->UI_MAIN();
      hide = !main || !main->m_yarnbowlUI || !UI_Yarnbowl::Runs();
      break;
    }
    // The check-in and re-release buttons share one rule. Sale and calendar both on: two buttons.
    // Sale alone: only the re-release button. Calendar alone: the check-in button hides and the
    // re-release button takes its label and the event icon, so one check-in entry remains.
    // Neither: both hide.
    case TYPE::DAILY_CHECK: hide = !CalendarShows() || !SaleRuns(); break;
    case TYPE::REPRODUCT:
      if (!SaleRuns()) {
        if (CalendarShows()) SetLook("system_0323", "icon_event");
        else hide = true;
      }
      break;
    default: break;
  }
  // Hiding does not end the method: the tap is still bound below, so a button that other code
  // shows later already answers.
  if (hide) gameObject()->SetActive(false);
  // A second run (the season data reset) must not bind the tap again: one tap, one action.
  if (m_isBound) return;
  m_isBound = true;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // The listener holds a Ref and tests it, so a tap that arrives after the component is gone
    // does nothing.
    engine::Ref<UI_Main_MoreButton> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

// Repeats the check-in and sale rule of Init_Button without touching the other types, for a sale
// or calendar that has ended since the button started.
void UI_Main_MoreButton::Refresh() {
  if (m_type == TYPE::DAILY_CHECK) {
    if (!CalendarShows() || !SaleRuns()) gameObject()->SetActive(false);
  } else if (m_type == TYPE::REPRODUCT && !SaleRuns()) {
    if (CalendarShows()) SetLook("system_0323", "icon_event");
    else gameObject()->SetActive(false);
  }
}

// The interior and bag badges are only switched on here and go off with a tap. The season pass
// badge is set both ways: m_canGetNewOne of 0 already lights it, -1 puts it out. The remaining
// types leave their badge alone.
void UI_Main_MoreButton::Set_NewIcon_fromType() {
  if (!m_newIcon) return;
  switch (m_type) {
    case TYPE::INTERIOR:
      if (ShopFlag(SHOP::interior) || ShopFlag(SHOP::interior_deco)) m_newIcon->IsActive(true);
      break;
    case TYPE::BAG:
      if (ShopFlag(SHOP::material)) m_newIcon->IsActive(true);
      break;
    case TYPE::SEASONPASS: m_newIcon->IsActive(SeasonPassManager::instance()->m_canGetNewOne >= 0); break;
    default: break;
  }
}

// While a tutorial runs, only the shop and the bag still act, the bag by handing the tap to the
// tutorial. The season pass also waits until its server data has come in.
void UI_Main_MoreButton::OnClick() {
  const bool tuto = TutoRuns();
  switch (m_type) {
    case TYPE::INTERIOR: if (!tuto) OnClick_Interior(); break;
    case TYPE::STORE: OnClick_Store(); break;
    case TYPE::BAG:
      // The shop tutorial's hand on the bag is answered by the bag itself.
      if (tuto) TutorialManager::instance()->OnClick_Bag();
      else OnClick_Bag();
      break;
    case TYPE::SEASONPASS: if (!tuto && SeasonPassManager::instance()->m_reciveServerData) OnClick_SeasonPass(); break;
    case TYPE::POST: if (!tuto) OnClick_Post(); break;
    case TYPE::SAVE: if (!tuto) OnClick_Save(); break;
    case TYPE::INFO: if (!tuto) OnClick_Info(); break;
    case TYPE::YARNBOWL: if (!tuto) OnClick_Yarnbowl(); break;
    case TYPE::DAILY_CHECK: if (!tuto) OnClick_DailyCheck(); break;
    case TYPE::REPRODUCT: if (!tuto) OnClick_Reproduct(); break;
  }
  if (m_newIcon) m_newIcon->IsActive(false);
}

// Needs the hall to be active in the scene, otherwise a toast answers. The tutorial screen tested
// here is a separate state from the running tutorial that OnClick tests.
void UI_Main_MoreButton::OnClick_Interior() {
  if (TutoScreenShown()) return;
  UIManager* ui = UIManager::instance();
  UI_Hall* hall = ui->UI_HALL();
  if (!hall || !hall->gameObject()->activeInHierarchy()) {
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0210"));
    return;
  }
  // A stored InteriorReset value skips the question and goes straight to the interior shop.
  // Without one, GoTo_Interior runs from the popup's callback.
  if (!SaveManager::instance()->Get_GeneralInfo("InteriorReset").empty()) {
    GoTo_Interior();
    return;
  }
  engine::Ref<UI_Main_MoreButton> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup108", nullptr, [self] { if (self) self->GoTo_Interior(); }, "Icon", "", 0,
                                                 std::string());
}

// Opens the shop before choosing its category. In interior mode the shop is not opened again, but
// the menu still closes.
void UI_Main_MoreButton::GoTo_Interior() {
  if (!InteriorMode()) {
    StoreManager::instance()->Open_Shop(SHOP::interior);
    StoreManager::instance()->ChangeCategory("interior");
    SoundManager::instance()->Play_Audio("sfx_button1");
  }
  if (UI_Main_More* more = More()) more->Disable_More();
}

// The shop opens during a tutorial too, and the tutorial is told after Open_Shop has run, so its
// next step finds the shop open.
void UI_Main_MoreButton::OnClick_Store() {
  if (!InteriorMode()) {
    if (m_newIcon) m_newIcon->IsActive(false);
    StoreManager::instance()->Open_Shop(SHOP::material);
    SoundManager::instance()->Play_Audio("sfx_button1");
    if (TutoRuns()) TutorialManager::instance()->OnClick_Shop();
  }
  if (UI_Main_More* more = More()) more->Disable_More();
}

void UI_Main_MoreButton::OnClick_Bag() {
  if (TutoScreenShown()) return;
  if (!InteriorMode()) StoreManager::instance()->Open_Bag();
  if (UI_Main_More* more = More()) more->Disable_More();
}

void UI_Main_MoreButton::OnClick_SeasonPass() {
  SeasonPassManager::instance()->Display_SeasonPass();
  if (UI_Main_More* more = More()) more->Disable_More();
}

void UI_Main_MoreButton::OnClick_Post() {
  if (UI_Option* option = UIManager::instance()->UI_OPTION()) option->OnClick_Post();
  if (UI_Main_More* more = More()) more->Disable_More();
}

void UI_Main_MoreButton::OnClick_Save() {
  ServerManager* server = ServerManager::instance();
  // Either login is enough for an upload. With neither, the player is taken to the account page of
  // the options and a toast is shown.
  if (server->Is_StoreLogin() || server->Is_Facebook_Login()) {
    Save();
  } else {
    UIManager* ui = UIManager::instance();
    if (UI_Main* main = ui->UI_MAIN(); main && main->m_optionUI) main->m_optionUI->SetActive(true);
    if (UI_Option* option = ui->UI_OPTION()) option->OnClick_GoToAccountOption();
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0245"));
  }
  if (UI_Main_More* more = More()) more->Disable_More();
}

void UI_Main_MoreButton::Save() { UI_Option::Save(); }

void UI_Main_MoreButton::Load() { ServerManager::instance()->Cloud_Load_InGame(); }

void UI_Main_MoreButton::OnClick_Info() {
  PopupManager::instance()->OnClick_Tuto();
  if (UI_Main_More* more = More()) more->Disable_More();
}

// Unlike the actions above, this one and the two below leave the menu open.
void UI_Main_MoreButton::OnClick_Yarnbowl() {
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->TurnOn_Yarnbowl();
}

void UI_Main_MoreButton::OnClick_DailyCheck() { DailyCheckManager::instance()->Display_DailyCheckPopup(); }

// Chooses in the same order as the button's look, sale before calendar, but at the moment of the
// tap. If both have ended since, nothing opens.
void UI_Main_MoreButton::OnClick_Reproduct() {
  if (SaleRuns()) ReproductManager::instance()->Open_Reproduct();
  else if (CalendarShows()) DailyCheckManager::instance()->Display_DailyCheckPopup();
}

}  // namespace game
