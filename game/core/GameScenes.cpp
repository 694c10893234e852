#include "game/core/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/JsonManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/LogManager.h"
#include "game/core/NotifyManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/ProcessDeepLinkMngr.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneControler.h"
#include "game/core/Splash.h"
#include "game/core/TimeManager.h"
#include "game/core/SplashPopup.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UIManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Resources;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTop{0.5f, 1.0f};
const Vector2 kBottom{0.5f, 0.0f};

// The language logos, by the language's number.
std::vector<engine::SpritePtr> Logos() { return {Resources::GetSprite("Common", "logo")}; }

// The dark backdrop, the frame, the title and content texts and the two buttons.
SplashPopup* BuildSplashPopup(GameObject* canvas) {
  engine::Image* dim = UiBuilder::CreatePanel(canvas, "SplashPopup", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.6f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  GameObject* popup = dim->gameObject();
  engine::Image* frame = UiBuilder::CreateImage(popup, "Frame", Resources::GetSprite("UI", "popup_bg"), {900.0f, 760.0f});
  GameObject* box = frame->gameObject();

  auto* splash = popup->AddComponent<SplashPopup>();
  splash->m_textTitle = UiBuilder::CreateText(box, "Title", "", 56, TextAnchor::MiddleCenter, {800.0f, 120.0f});
  splash->m_textTitle->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(splash->m_textTitle), kTop, {0.0f, -110.0f});
  splash->m_textContent = UiBuilder::CreateText(box, "Content", "", 40, TextAnchor::MiddleCenter, {780.0f, 300.0f});
  UiBuilder::Place(UiBuilder::RectOf(splash->m_textContent), kCentre, {0.0f, 20.0f});

  splash->m_btnL = UiBuilder::CreateButton(box, "BtnL", "", {340.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(splash->m_btnL), kBottom, {-190.0f, 110.0f});
  splash->m_textNo = splash->m_btnL->gameObject()->GetComponentInChildren<engine::Text>(true);
  splash->m_btnR = UiBuilder::CreateButton(box, "BtnR", "", {340.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(splash->m_btnR), kBottom, {190.0f, 110.0f});
  splash->m_textYes = splash->m_btnR->gameObject()->GetComponentInChildren<engine::Text>(true);
  popup->SetActive(false);
  return splash;
}

// A bar without a handle: the player watches it, nothing drags it.
engine::Slider* BuildProgressBar(GameObject* parent) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, "Progress", {800.0f, 40.0f});
  UiBuilder::Place(rt, kBottom, {0.0f, 260.0f});
  GameObject* go = rt->gameObject();
  UiBuilder::CreateImage(go, "Background", Resources::GetSprite("UI", "bar_bg"), {800.0f, 40.0f});
  engine::RectTransform* area = UiBuilder::CreateRect(go, "FillArea", {800.0f, 40.0f});
  engine::Image* fill =
      UiBuilder::CreateImage(area->gameObject(), "Fill", Resources::GetSprite("UI", "bar_fill"), {0.0f, 40.0f});
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = go->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  slider->interactable = false;
  return slider;
}

}  // namespace

void BuildSplashScene() {
  // The managers the splash reads, in their start order: the language needs the save, the save
  // the JSON reader.
  JsonManager::instance();
  SaveManager::instance();
  LanguageManager::instance();
  GameObject::Create("ProcessDeepLinkMngr")->AddComponent<ProcessDeepLinkMngr>();

  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreateImage(canvas, "Background", Resources::GetSprite("Common", "bg_title"))));
  engine::Image* logo = UiBuilder::CreateImage(canvas, "Logo", Resources::GetSprite("Common", "logo"));
  UiBuilder::Place(UiBuilder::RectOf(logo), kCentre, {0.0f, 200.0f});

  auto* splash = GameObject::Create("Splash")->AddComponent<Splash>();
  splash->m_logos = Logos();
  splash->m_logoRender = logo;
  splash->m_splashPopup = BuildSplashPopup(canvas);
}

void BuildLoadingScene() {
  JsonManager::instance();
  SaveManager::instance();
  LanguageManager::instance();

  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreateImage(canvas, "Background", Resources::GetSprite("Common", "bg_main"))));
  engine::Image* logo = UiBuilder::CreateImage(canvas, "Logo", Resources::GetSprite("Common", "logo"));
  UiBuilder::Place(UiBuilder::RectOf(logo), kTop, {0.0f, -300.0f});
  engine::Image* tea = UiBuilder::CreateImage(canvas, "TeaImage", Resources::DefaultSprite());
  UiBuilder::Place(UiBuilder::RectOf(tea), kCentre, {0.0f, 0.0f});
  engine::Text* tip = UiBuilder::CreateText(canvas, "Tip", "", 38, TextAnchor::MiddleCenter, {900.0f, 160.0f});
  UiBuilder::Place(UiBuilder::RectOf(tip), kBottom, {0.0f, 420.0f});
  engine::Slider* bar = BuildProgressBar(canvas);
  engine::Text* percent = UiBuilder::CreateText(canvas, "Percent", "0%", 36, TextAnchor::MiddleCenter, {300.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(percent), kBottom, {0.0f, 190.0f});

  auto* loading = GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
  loading->m_atlasTea = Resources::GetAtlas("Tea");
  loading->m_imageTea = tea;
  loading->sliderProgress = bar;
  loading->m_textTip = tip;
  loading->m_textLoadPercent = percent;
  loading->m_logos = Logos();
  loading->m_logoRender = logo;
}

void BuildMainScene() {
  // First uses in the order the set-ups rely on: the JSON reader before the save, the save before
  // the language, the clock (whose fetch nothing waits for), the screen registry (which brings up the popup and shop managers) and the areas
  // before the game manager, whose first frame needs the save, the tutorial and the areas.
  JsonManager::instance();
  SaveManager::instance();
  LanguageManager::instance();
  TimeManager::instance();
  UIManager::instance();
  AreaManager::instance();
  TutorialManager::instance();
  GameManager::instance();
  LogManager::instance();
  NotifyManager_Velmora::instance();
  NotifyManager::instance();
  SceneControler::instance();

  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreateImage(canvas, "Background", Resources::GetSprite("Common", "bg_main"))));
  engine::Text* title = UiBuilder::CreateText(canvas, "Title", "Main", 72, TextAnchor::MiddleCenter, {800.0f, 160.0f});
  title->bold = true;
}

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Splash", BuildSplashScene);
  scenes.Register("Loading", BuildLoadingScene);
  scenes.Register("Main", BuildMainScene);
}

}  // namespace game
