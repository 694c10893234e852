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
#include "game/core/SoundManager.h"
#include "game/core/SceneControler.h"
#include "game/core/Splash.h"
#include "game/core/TimeManager.h"
#include "game/core/SplashPopup.h"
#include "engine/world/Camera.h"
#include "game/core/Constant.h"
#include "game/core/InputManager.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_Spinning.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/UI_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/mainscreen/UI_Option.h"
#include "game/tutorial/Tutorial.h"
#include "game/core/UIManager.h"
#include "game/core/ItemManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/OutputManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/WidgetGallery2.h"
#include "game/widgets/WidgetTestScene.h"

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

// The registry object holds every screen of "Main" as a child; it finds them when it is added.
void BuildScreenRegistry() {
  GameObject* registry = GameObject::Create(UIManager::kTypeName);
  GameObject::Create("UI_Main", registry)->AddComponent<UI_Main>();
  GameObject::Create("UI_Main_Money", registry)->AddComponent<UI_Main_Money>();
  GameObject::Create("UI_Kitchen", registry)->AddComponent<UI_Kitchen>();
  GameObject::Create("UI_Harvest", registry)->AddComponent<UI_Harvest>();
  GameObject::Create("UI_Doll", registry)->AddComponent<UI_Doll>();
  GameObject::Create("UI_Title", registry)->AddComponent<UI_Title>();
  GameObject::Create("UI_Hall", registry)->AddComponent<UI_Hall>();
  GameObject::Create("UI_Roasting", registry)->AddComponent<UI_Roasting>();
  GameObject::Create("UI_Spinning", registry)->AddComponent<UI_Spinning>();
  GameObject* tutorial = GameObject::Create("Tutorial", registry);
  tutorial->AddComponent<Tutorial>();
  tutorial->SetActive(false);
  GameObject::Create("UI_Option", registry)->AddComponent<UI_Option>();
  registry->AddComponent<UIManager>();
}

// The strip: one area per flag bit, side by side one screen width apart; the view starts on the
// first hall.
void BuildAreaStrip() {
  AreaManager* areas = AreaManager::instance();
  for (int bit = 0; bit < 8; ++bit) {
    const auto flag = static_cast<AreaManager::Area_Flag>(1 << bit);
    GameObject* go = GameObject::Create(AreaManager::Name(flag), areas->gameObject());
    go->transform()->setLocalPosition({static_cast<float>(bit) * Constant::fScreenFactorX, 0.0f, 0.0f});
    Area* area = flag == AreaManager::Area_Flag::Hall_First ? go->AddComponent<Area_Hall>() : go->AddComponent<Area>();
    areas->m_Area.push_back(area);
  }
  areas->Change_Area(AreaManager::Area_Flag::Hall_First);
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
  SoundManager::instance();  // reads the saved volumes
  LanguageManager::instance();
  // The names before the first item lookup; the items and names before the shared tables.
  OutputManager::instance();
  ItemManager::instance();
  DataBaseManager::instance();
  TimeManager::instance();
  BuildScreenRegistry();
  BuildAreaStrip();
  // After the registry and the areas: it looks up the first hall when it is made.
  InputManager::instance();
  TutorialManager::instance();
  GameManager::instance();
  LogManager::instance();
  NotifyManager_Velmora::instance();
  NotifyManager::instance();
  SceneControler::instance();

  engine::Camera::CreateMain();
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  engine::Image* background = UiBuilder::CreateImage(canvas, "Background", Resources::GetSprite("Common", "bg_main"));
  UiBuilder::Fill(UiBuilder::RectOf(background));
  engine::Text* title = UiBuilder::CreateText(canvas, "Title", "Main", 72, TextAnchor::MiddleCenter, {800.0f, 160.0f});
  title->bold = true;
  // Backdrops, not widgets: a finger on them swipes the strip.
  background->raycastTarget = false;
  title->raycastTarget = false;
}

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Splash", BuildSplashScene);
  scenes.Register("Loading", BuildLoadingScene);
  scenes.Register("Main", BuildMainScene);
  scenes.Register("WidgetTest2", WidgetGallery2::BuildScene);
  scenes.Register("WidgetTest1", BuildWidgetTestScene);
}

}  // namespace game
