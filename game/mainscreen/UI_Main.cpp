#include "game/mainscreen/UI_Main.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/events/Button_MiniQuest.h"
#include "game/events/MiniQuestController.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/hall/Inventory.h"
#include "game/hall/UI_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main_EventWidgetManager.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/mainscreen/UI_Main_Sharing.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/FirstTopupCheckerButton.h"
#include "game/store/StoreManager.h"
#include "game/story/HanaStoryWidget.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/GetToastEffect.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;

// Over the areas and the tray (20), under the shop screens (25) and the money (40).
constexpr int kSortingOrder = 22;
// From a counter's foot to the middle of the first gain under it: half a toast and a little air.
constexpr float kGainGap = 50.0f;
constexpr int kGainRows = 1;

void Show(const engine::Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Note(std::string_view call, std::string_view detail) { engine::Recorder::Record("UI_Main", call, detail); }
bool InteriorMode() { return InteriorManager::instance()->MODE(); }
bool SeasonRuns() { return !SeasonPassManager::instance()->m_currentSeasonCode.empty(); }
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// A labelled button of the screen at a point measured from the anchor corner.
engine::Ref<GameObject> HudButton(GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 at,
                                  engine::Vector2 size) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", size);
  UiBuilder::Place(UiBuilder::RectOf(button), anchor, at);
  // Small enough that a four-kana label keeps clear of the button's round ends.
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->fontSize = 30;
  return engine::Ref<GameObject>(button->gameObject());
}

// On the corner itself, clear of a label that fills the button (the Japanese ones do).
void AddBadge(GameObject* button) { NewIcon::AddDot(button, 24.0f, {6.0f, 6.0f}); }

// Without the platform's achievement screen the achievement button would open nothing.
bool AchievementsReachable() { return ServerManager::instance()->Has_AchievementScreen(); }

// Any tutorial, the manager's or the opening script, keeps the camera, achievement and season buttons
// out of the way: a tap on one would open its screen over the tutorial's steps.
bool TutorialRuns() { return UIManager::instance()->IsTutorialActive() || TutorialManager::instance()->m_isTuto; }

void Label(const engine::Ref<GameObject>& button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->text = text;
}
}  // namespace

UI_Main* UI_Main::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateLayer(parent, "UI_Main", kSortingOrder);
  auto* main = go->AddComponent<UI_Main>();
  const engine::Vector2 topLeft{0.0f, 1.0f}, topRight{1.0f, 1.0f};
  // Every button but the first top-up one sits in one row above the money counters, clear of the
  // areas' own controls: the shop, note and season-pass buttons from the left, the achievement, camera
  // and option buttons from the right.
  const engine::Vector2 size{150.0f, 76.0f}, small{120.0f, 76.0f};
  main->m_btnSpecial = HudButton(go, "BtnSpecial", topLeft, {90.0f, -55.0f}, size);
  main->m_btnNote = HudButton(go, "BtnNote", topLeft, {260.0f, -55.0f}, size);
  main->m_btnSeasonPass = HudButton(go, "BtnSeasonPass", topLeft, {430.0f, -55.0f}, size);
  // Shown in the halls only, below the Dollar counter where the halls keep clear; taller than the
  // row, for the reward's name over the day it has reached.
  main->m_firstTopupCheckBtn = HudButton(go, "BtnFirstTopup", topLeft, {30.0f, -250.0f}, {160.0f, 100.0f});
  FirstTopupCheckerButton::Layout(main->m_firstTopupCheckBtn.get());
  main->m_btnAchive = HudButton(go, "BtnAchive", topRight, {-345.0f, -55.0f}, small);
  main->m_btnCamera = HudButton(go, "BtnCamera", topRight, {-215.0f, -55.0f}, small);
  main->m_btnOption = HudButton(go, "BtnOption", topRight, {-85.0f, -55.0f}, small);
  AddBadge(main->m_btnNote.get());
  AddBadge(main->m_btnSpecial.get());
  main->m_btnNoteText = main->m_btnNote->GetComponentInChildren<engine::Text>(true);
  main->m_btnShopText = main->m_btnSpecial->GetComponentInChildren<engine::Text>(true);
  main->m_btnSeasonPass->SetActive(false);
  main->m_firstTopupCheckBtn->SetActive(false);
  // The little decoration character at the right under the top row, clear of the counters and of the
  // hall's ceiling plant; it hops the way the view moves.
  engine::RectTransform* deco = UiBuilder::CreateRect(go, "MainDeco", {120.0f, 96.0f});
  UiBuilder::Place(deco, {0.5f, 1.0f}, {400.0f, -250.0f});
  main->m_spine = deco->gameObject()->AddComponent<engine::SkeletonGraphic>();
  main->m_spine->raycastTarget = false;
  main->m_spine->skeletonDataName = kDecoSkeleton;
  // The bar along the bottom edge, below the areas' own bottom rows.
  main->m_navigation = Navigation::Layout(go);
  UiBuilder::Place(UiBuilder::RectOf(main->m_navigation->transform()->parent()->parent()->gameObject()), {0.5f, 0.0f}, {0.0f, 2.0f});
  main->m_eventWidgets = UI_Main_EventWidgetManager::Layout(go);
  main->m_more = UI_Main_More::Layout(main->m_btnSpecial.get(), go);
  // Under the more menu's dim backdrop: the open menu's column stands over it, and it showed through
  // the gaps between the menu's buttons.
  main->m_firstTopupCheckBtn->transform()->SetSiblingIndex(0);
  main->m_sharing = UI_Main_Sharing::Layout(main->m_btnCamera.get(), parent);
  return main;
}

void UI_Main::Bind(const engine::Ref<GameObject>& button, void (UI_Main::*action)()) {
  engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr;
  if (!b) return;
  engine::Ref<UI_Main> self(this);
  b->onClick.AddListener([self, action] {
    if (self) (self.get()->*action)();
  });
}

void UI_Main::Start() {
  MainDeco_Move(0);
  Bind(m_btnNote, &UI_Main::On_NoteButtonClick);
  Bind(m_btnAchive, &UI_Main::On_AchiveButtonClick);
  if (m_btnNoteText) m_btnNoteText->text = Word("system_0097");
  if (m_btnShopText) m_btnShopText->text = Word("system_0304");
  Label(m_btnAchive, Word("label_hud_achieve"));
  Label(m_btnCamera, Word("label_hud_camera"));
  Label(m_btnOption, Word("label_hud_option"));
  Label(m_btnSeasonPass, Word("label_hud_season"));
  AddFloaters();
  m_isStarted = true;
  OnEnable();
}

void UI_Main::AddFloaters() {
  auto hallShown = [] {
    UI_Hall* hall = UIManager::instance()->UI_HALL();
    return hall && hall->gameObject()->activeInHierarchy();
  };
  engine::Ref<UI_Main> self(this);
  // The first top-up and mini-quest buttons stand in the halls only: they come back through their own
  // checks, and not at all when the popup closed because the view left the hall.
  m_makeWay.Add({m_firstTopupCheckBtn, {}, [self, hallShown] {
                   if (self && hallShown()) self->Display_FirstTopRewardButton();
                 }});
  if (Button_MiniQuest* mini = MiniQuestController::instance()->m_mainButton.get()) {
    m_makeWay.Add({engine::Ref<GameObject>(mini->gameObject()), {}, [hallShown] {
                     if (hallShown()) MiniQuestController::instance()->CheckAndDisplay_MainButton();
                   }});
  }
  if (m_spine) m_makeWay.Add({engine::Ref<GameObject>(m_spine->gameObject()), {}, [self] {
                   if (self && self->m_spine) self->m_spine->gameObject()->SetActive(true);
                 }});
  // The money measured by its two counters (its layer fills the screen), shown again unless a screen
  // still open keeps it hidden.
  if (UI_Main_Money* money = Money()) {
    std::vector<engine::Ref<GameObject>> counters;
    for (const char* name : {"Dollar", "Heart"}) {
      if (engine::Transform* t = money->transform()->Find(name)) counters.emplace_back(t->gameObject());
    }
    m_makeWay.Add({engine::Ref<GameObject>(money->gameObject()), std::move(counters), [self] {
                     if (!self) return;
                     bool shown = true, other = true;
                     self->KeptHidden(shown, other);
                     if (UI_Main_Money* m = self->Money()) m->gameObject()->SetActive(shown);
                   }});
  }
}

void UI_Main::Update() { m_makeWay.Update(ScenePopupFrames()); }

std::vector<engine::Rect> UI_Main::ScenePopupFrames() const {
  std::vector<engine::Rect> frames;
  auto open = [](const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); };
  // A screen over the areas (a shop the today's menu offers, the book, the options) shows the money
  // itself and covers the popup.
  if (open(m_noteUI) || open(m_optionUI) || open(m_adventureUI) || !StoreManager::instance()->IsTurnOff_All()) return frames;
  auto add = [&frames](GameObject* frame) {
    if (!frame || !frame->activeInHierarchy()) return;
    if (auto* rect = frame->GetComponent<engine::RectTransform>()) frames.push_back(rect->worldRect());
  };
  if (UI_Hall* hall = UIManager::instance()->UI_HALL(); hall && hall->Bill_Popup()) {
    // The bill's dim fills the screen; the window is its panel.
    engine::Transform* panel = hall->Bill_Popup()->transform()->Find("Panel");
    if (hall->Bill_Popup()->gameObject()->activeInHierarchy() && panel) add(panel->gameObject());
  }
  if (UI_Title* title = UIManager::instance()->UI_TITLE(); title && title->Popup()) add(title->Popup()->gameObject());
  return frames;
}

void UI_Main::OnEnable() {
  // Before the screen has started the registry may still be gathering its screens.
  if (!m_isStarted) return;
  if (TutorialRuns()) {
    TurnOff_MainUI_forTuto();
    return;
  }
  Show(m_btnAchive, AchievementsReachable());
  Show(m_btnCamera, true);
  Set_SeasonPassActive();
  if (InteriorMode()) {
    for (auto* b : {&m_btnOption, &m_btnAchive, &m_btnCamera, &m_btnSeasonPass}) Show(*b, false);
  }
}

UI_Main_Money* UI_Main::Money() {
  if (!m_main_Money) m_main_Money = gameObject()->GetComponentInChildren<UI_Main_Money>(true);
  if (!m_main_Money) m_main_Money = UIManager::instance()->m_UIMoney;
  return m_main_Money.get();
}

void UI_Main::KeptHidden(bool& money, bool& other) const {
  auto open = [](const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); };
  // These cover the whole screen, bars and all.
  bool covered = open(m_optionUI) || open(m_adventureUI);
  if (UI_Doll* doll = UIManager::instance()->UI_DOLL()) covered = covered || open(doll->m_dollMakeUI) || open(doll->m_dollFixUI);
  if (covered) money = other = false;
  // The book and the store's screens show the money and hide the rest.
  if (open(m_noteUI) || !StoreManager::instance()->IsTurnOff_All()) other = false;
  // The money stepped aside from a scene popup stays aside until that closes.
  if (m_main_Money && m_makeWay.HoldsAside(m_main_Money->gameObject())) money = false;
}

void UI_Main::Set_MainUI(bool _activeMoney, bool _activeOther) {
  Note("Set_MainUI", engine::Recorder::Join({engine::Recorder::Flag(_activeMoney), engine::Recorder::Flag(_activeOther)}));
  KeptHidden(_activeMoney, _activeOther);
  for (auto* b : {&m_btnOption, &m_btnCamera}) Show(*b, _activeOther);
  Show(m_btnAchive, _activeOther && AchievementsReachable());
  if (_activeOther) Set_SeasonPassActive();
  else Show(m_btnSeasonPass, false);
  if (UI_Main_Money* money = Money()) money->gameObject()->SetActive(_activeMoney);
  if (InteriorMode()) {
    for (auto* b : {&m_btnOption, &m_btnAchive, &m_btnCamera, &m_btnSeasonPass}) Show(*b, false);
  }
  // A screen closed during a tutorial must not bring back what the tutorial hid.
  if (TutorialRuns()) TurnOff_MainUI_forTuto();
}

void UI_Main::Set_SeasonPassActive() {
  if (SeasonRuns() && !TutorialRuns()) Show(m_btnSeasonPass, true);
}

void UI_Main::Init_SeasonPass() {
  if (engine::Button* b = m_btnSeasonPass ? m_btnSeasonPass->GetComponent<engine::Button>() : nullptr) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([] { SeasonPassManager::instance()->Display_SeasonPass(); });
  }
  Show(m_btnSeasonPass, SeasonRuns() && !TutorialRuns());
}

void UI_Main::TurnOff_MainUI_forTuto() {
  for (auto* b : {&m_btnAchive, &m_btnCamera, &m_btnSeasonPass}) Show(*b, false);
}

void UI_Main::TurnOn_MainUI_forTuto() {
  Show(m_btnAchive, AchievementsReachable());
  // The tutorial that ends may still count as running here.
  if (SeasonRuns()) Show(m_btnSeasonPass, true);
  Show(m_btnCamera, true);
}

void UI_Main::Set_StoryMode_UI(bool on) {
  Show(m_inventory, on);
  Show(m_btnSpecial, on);
  Show(m_btnNote, on);
  // A cut-scene inside a tutorial (the first play's opening) ends with the tutorial still running.
  if (on && TutorialRuns()) TurnOff_MainUI_forTuto();
}

void UI_Main::Set_InventoryActive(bool active) { Show(m_inventory, active); }

void UI_Main::TurnOff_Note() { Show(m_noteUI, false); }
void UI_Main::TurnOff_Option() { Show(m_optionUI, false); }
void UI_Main::TurnOff_Adventure() { Show(m_adventureUI, false); }
void UI_Main::TurnOn_Yarnbowl() { Show(m_yarnbowlUI, true); }
void UI_Main::TurnOff_Yarnbowl() { Show(m_yarnbowlUI, false); }

// Without a tray nothing is added, nothing is selected and the tray counts as full.
bool UI_Main::Inventory_Add(const ItemData& item, ItemManager::CATEGORY category) {
  Inventory* tray = Inventory::Find();
  return tray && tray->Inventory_Add(item, category);
}

bool UI_Main::Inventory_Full() {
  Inventory* tray = Inventory::Find();
  return !tray || tray->Inventory_Full();
}

void UI_Main::Inventory_Select_Empty() {
  if (Inventory* tray = Inventory::Find()) tray->Select_Empty();
}

void UI_Main::ItemSlotSelect_End() { Inventory_Select_Empty(); }

std::optional<int> UI_Main::Get_InventorySelect() {
  Inventory* tray = Inventory::Find();
  return tray ? tray->Select_ItemCode() : std::nullopt;
}

Item_InventorySlot* UI_Main::Get_ItemSlotSelect() {
  Inventory* tray = Inventory::Find();
  return tray ? tray->Select_ItemSlot() : nullptr;
}

void UI_Main::Change_Button(AreaManager::Area_Flag _eArea) {
  if (InteriorMode()) return;
  m_eArea = _eArea;
  using Area = AreaManager::Area_Flag;
  using SHOP = ItemManager::SHOP_TYPE;
  const bool inHall = _eArea == Area::Hall_First || _eArea == Area::Hall_Sceond;
  if (!inHall && _eArea != Area::Tea_Roasting) Show(m_btnSpecial, true);
  if (_eArea == Area::Title) return;
  UIManager::instance()->TurnOn_NewIcon_inStore(inHall ? SHOP::interior : SHOP::material);
}

void UI_Main::On_AchiveButtonClick() {
  ServerManager* server = ServerManager::instance();
  engine::Ref<UI_Main> self(this);
  if (!server->Is_Facebook_Login()) {
    if (server->Is_StoreLogin()) {
      server->Show_Achive();
      return;
    }
    // A guest is asked before a sign-in links the account; once signed in, the achievements show.
    PopupManager::instance()->Initiate_SimplePopup("simplepopup205", [self] {
      if (!self) return;
      ServerManager::instance()->Try_StoreLogin(true);
      self->StartCoroutine(self->ShowAchievementsOnceSignedIn(), "AchieveAfterLogin");
    }, nullptr, "Icon", "", 0, "");
    return;
  }
  PopupManager::instance()->Initiate_SimplePopup("simplepopup44", [self] { if (self) self->ChangeLogin_Google(); }, nullptr, "Banner", "", 0,
                                                 Word("toast_0256"));
}

engine::Routine UI_Main::ShowAchievementsOnceSignedIn() {
  // A sign-in that never answers gives up after ten seconds rather than opening the screen later.
  const double until = engine::Time::realtimeSinceStartup() + 10.0;
  co_await engine::WaitUntil([until] { return ServerManager::instance()->Is_StoreLogin() || engine::Time::realtimeSinceStartup() > until; });
  if (ServerManager::instance()->Is_StoreLogin()) ServerManager::instance()->Show_Achive();
}

void UI_Main::ChangeLogin_Google() {
  ServerManager* server = ServerManager::instance();
  server->Try_FacebookLogin(false);
  server->Try_StoreLogin(true);
}

void UI_Main::On_NoteButtonClick() {
  // The opening script opens the book through its own step.
  if (UIManager::instance()->IsTutorialActive() && UIManager::instance()->UI_TUTO()->Holds_NoteButton()) return;
  // The step that asks for the book opens it itself; at any other the book opens as always, the
  // tutorial's pointers waiting under it.
  if (TutorialManager::instance()->m_isTuto && TutorialManager::instance()->OnClick_Note()) return;
  if (InteriorMode()) return;
  Show(m_noteUI, true);
  if (NewIcon* badge = m_btnNote ? m_btnNote->GetComponentInChildren<NewIcon>(true) : nullptr) badge->IsActive(false);
  SoundManager::instance()->Play_Audio("sfx_button1");
  Open_Note();
}

// The book reopens its last tab (the quest page on the first opening).
void UI_Main::Open_Note() {
  Note("Open_Note", "");
  if (UI_Book* book = m_noteUI ? m_noteUI->GetComponent<UI_Book>() : nullptr) book->Open_Note();
}

void UI_Main::Instantiate_Toast(const std::string& currency, int amount) {
  Note("Instantiate_Toast", engine::Recorder::Join({currency, std::to_string(amount)}));
  UI_Main_Money* money = Money();
  engine::Text* label = money ? (currency == "Dollar" ? money->m_textDollar : money->m_textHeart) : nullptr;
  if (!label) return;
  // Just below the counter's badge, so the toast never lies over the top bar; more gains stack downward.
  engine::Vector3 at = label->transform()->position();
  if (auto* badge = dynamic_cast<engine::RectTransform*>(label->transform()->parent())) {
    const auto corners = badge->GetWorldCorners();
    at = {(corners[0].x + corners[2].x) * 0.5f, corners[0].y - kGainGap, 0.0f};
  }
  engine::GameObject* layer = money->m_gainLayer ? money->m_gainLayer : money->gameObject();
  // With the counters hidden (a screen owns the view) there is nothing for the gain to float under;
  // a toast made there would wait unseen and show once the counters came back.
  if (!layer->activeInHierarchy()) return;
  // One row under each counter: the areas' name plates stand just below it, and a second row would
  // lie over them. A quicker gain takes the place of the one showing.
  GetToastEffect::Instantiate_At(nullptr, layer, at, kGainRows)->Init_Toast(currency, amount);
}

void UI_Main::Init_EventWidget(const std::string& image, AreaManager::Area_Flag area, bool saving, const std::string& colour) {
  if (InteriorMode()) return;
  Note("Init_EventWidget", engine::Recorder::Join({image, AreaManager::Name(area)}));
  if (m_eventWidgets) m_eventWidgets->Init_Widget(image, area, saving, colour);
}

void UI_Main::Init_StoryWidget(const std::string& chapter) {
  if (InteriorMode()) return;
  Note("Init_StoryWidget", chapter);
  HanaStoryWidget::Show(this, chapter);
}

void UI_Main::Init_QuestWidget(const std::string& code, const std::string& owner) {
  if (InteriorMode()) return;
  Note("Init_QuestWidget", engine::Recorder::Join({code, owner}));
  if (m_eventWidgets) m_eventWidgets->Init_QuestWidget(code, owner);
}

void UI_Main::Init_QuestClearWidget(const std::string& code, const std::string& owner) {
  if (InteriorMode()) return;
  Note("Init_QuestClearWidget", engine::Recorder::Join({code, owner}));
  if (m_eventWidgets) m_eventWidgets->Init_QuestClearWidget(code, owner);
}

void UI_Main::Display_FirstTopRewardButton() {
  Show(m_firstTopupCheckBtn, StoreManager::instance()->FirstTopChekcer().CanDisplay());
}

void UI_Main::Hide_FirstTopRewardButton() { Show(m_firstTopupCheckBtn, false); }

void UI_Main::MainDeco_Move(int iMode) {
  Note("MainDeco_Move", std::to_string(iMode));
  if (!m_spine || !m_spine->gameObject()->activeInHierarchy()) return;
  if (!m_spine->valid() && !m_spine->Initialize()) return;
  engine::AnimationState* state = m_spine->state();
  if (!state) return;
  if (iMode == 1 || iMode == 2) {
    state->SetAnimation(0, iMode == 1 ? "go_right" : "go_left", false);
    state->AddAnimation(0, "idle", true, 0.0f);
  } else {
    state->SetAnimation(0, "idle", true);
  }
}

}  // namespace game
