#include "app/teashop/GameScenes.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/ButtonPicture.h"
#include "engine/ui/PanelPicture.h"
#include "engine/ui/TogglePicture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/TablePrefetch.h"
#include "game/shell/CoreHooks.h"
#include "game/core/Pictures.h"
#include "game/core/GameManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/LogManager.h"
#include "game/core/NotifyManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/ProcessDeepLinkMngr.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SceneControler.h"
#include "game/core/Splash.h"
#include "game/core/SplashLogo.h"
#include "game/core/TimeManager.h"
#include "game/core/SplashPopup.h"
#include "engine/world/Camera.h"
#include "game/core/Constant.h"
#include "game/core/InputManager.h"
#include "game/doll/DollObject.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_Spinning.h"
#include "game/events/Button_MiniQuest.h"
#include "game/events/MiniGameLayout.h"
#include "game/events/MiniQuestController.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/events/UI_YarnbowlLayout.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/Area.h"
#include "game/hall/Area_Title.h"
#include "game/hall/Area_Title_Deco.h"
#include "game/hall/AreaManager.h"
#include "game/hall/AreaNameFit.h"
#include "game/hall/GettingEffect.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopLayout.h"
#include "game/season/ReproductLayout.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/shell/WidgetHooks.h"
#include "game/shell/PopupHooks.h"
#include "game/story/CutSceneManager.h"
#include "game/story/StoryManager.h"
#include "game/story/UI_Book.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/Interior_WallParent.h"
#include "game/doll/SignBoard.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/Area_Spinning.h"
#include "game/garden/Area_Harvest.h"
#include "game/kitchen/Area_Kitchen.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/hall/UI_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/Area_Roasting.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/garden/UI_Adventure.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PopupLogin.h"
#include "game/popup/PopupManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/mainscreen/UI_TouchEffectManager.h"
#include "game/store/StoreScreenLayout.h"
#include "game/mainscreen/UI_Option.h"
#include "game/mainscreen/UI_OptionLayout.h"
#include "game/testmode/TestModeLayout.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/mainscreen/UI_Post.h"
#include "game/store/BannerController.h"
#include "game/online/ServerManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialLayout.h"
#include "game/core/IScreenSet.h"
#include "game/core/UIManager.h"
#include "game/core/ItemManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/OutputManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/Tuto_HallCustomer.h"
#include "game/tutorial/Tutorial_Area.h"
#include "game/tutorial/Tutorial_AreaLayout.h"
#include "game/tutorial/Tutorial_UI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/world/BoxCollider.h"
#include "game/widgets/PlaceholderNames.h"

#include "platform/BackendService.h"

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

// The language logos, by the language's number (kor, jp).
std::vector<engine::SpritePtr> Logos() {
  return {Resources::GetSprite("Common", "logo_kor"), Resources::GetSprite("Common", "logo_jp")};
}

// The game's name over the logo picture, in the player's language, while the logo has no art.
void NameLogo(engine::Image* logo) {
  const std::string table = "JsonPreOutput_" + LanguageManager::Name(LanguageManager::instance()->m_currentLanguage) + ".json";
  const std::string name = JsonManager::instance()->Get_JsonData(table, true)["logo_name"]["KorContext"].Value();
  if (name.empty()) return;
  engine::Text* text = UiBuilder::CreateText(logo->gameObject(), "Name", name, 72, TextAnchor::MiddleCenter, {680.0f, 300.0f});
  text->bold = true;
  text->color = Color{1.0f, 0.96f, 0.88f, 1.0f};
  text->raycastTarget = false;
}

// The dark backdrop, the frame, the title and content texts and the two buttons.
SplashPopup* BuildSplashPopup(GameObject* canvas) {
  engine::Image* dim = UiBuilder::CreatePanel(canvas, "SplashPopup", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.6f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  GameObject* popup = dim->gameObject();
  engine::Image* frame = UiBuilder::CreateImage(popup, "Frame", Resources::GetSprite("UI", "popup_bg"), {900.0f, 760.0f});
  frame->type = engine::Image::Type::Sliced;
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
  UiBuilder::CreateImage(go, "Background", Resources::GetSprite("UI", "bar_bg"), {800.0f, 40.0f})->type =
      engine::Image::Type::Sliced;
  engine::RectTransform* area = UiBuilder::CreateRect(go, "FillArea", {800.0f, 40.0f});
  engine::Image* fill =
      UiBuilder::CreateImage(area->gameObject(), "Fill", Resources::GetSprite("UI", "bar_fill"), {0.0f, 40.0f});
  fill->raycastTarget = false;
  fill->type = engine::Image::Type::Sliced;  // its round ends stay round as it grows
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = go->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  slider->interactable = false;
  return slider;
}

// The mini-quest button stands on the main screen beside the hall's own controls; its popup is a
// layer over the main screen and its money, under the popups.
void BuildMiniQuest(GameObject* registry, UI_Main* main) {
  MiniQuestController* mini = MiniQuestController::instance();
  mini->m_popupRoot = UiBuilder::CreateLayer(registry, "MiniQuest", 36);
  mini->m_mainButton = Button_MiniQuest::Layout(main->gameObject());
  // Below the first top-up button, clear of the hall's own buttons on the right.
  UiBuilder::Place(UiBuilder::RectOf(mini->m_mainButton.get()), {0.0f, 1.0f}, {30.0f, -370.0f});
  // Under the more menu, which opens over this corner with its dim backdrop.
  mini->m_mainButton->transform()->SetSiblingIndex(0);
  engine::RectTransform* effect = UiBuilder::CreateRect(main->gameObject(), "MiniQuestEffect", {10.0f, 10.0f});
  mini->m_gettingEffect = GettingEffect::Attach(effect->gameObject());
}

// What the strip's build hands to screens the registry made, kept as they are made instead of searched for
// among its thousands of objects.
struct RegistryScreens {
  Tutorial_UI* tutorialOverlay = nullptr;
  InteriorModeUI* interior = nullptr;
};

// The registry object holds every screen of "Main" as a child; it finds them when it is added.
RegistryScreens BuildScreenRegistry() {
  RegistryScreens screens;
  GameObject* registry = GameObject::Create(UIManager::kTypeName);
  UI_Main* main = UI_Main::Layout(registry);
  main->m_adventureUI = UI_Adventure::Layout(main->gameObject())->gameObject();
  UI_Main_Money::Layout(registry);
  // The yarn bowl stands over the main screen and its money, reached from the more menu.
  main->m_yarnbowlUI = UI_YarnbowlLayout::Build(registry)->gameObject();
  BuildMiniQuest(registry, main);
  // The check-in popups stand over the main screen and its money, under the popups; built when shown.
  DailyCheckManager::instance()->m_popupRoot = UiBuilder::CreateLayer(registry, "DailyCheck", 35);
  // The runner event's window over the main screen, its icon on the main screen's bar.
  MiniGameLayout::Build(registry, main);
  StoreScreenLayout::Build(registry);
  GameObject::Create("UI_Kitchen", registry)->AddComponent<UI_Kitchen>();
  GameObject::Create("UI_Harvest", registry)->AddComponent<UI_Harvest>();
  GameObject::Create("UI_Doll", registry)->AddComponent<UI_Doll>();
  UI_Title::Layout(registry);
  UI_Hall* hall = GameObject::Create("UI_Hall", registry)->AddComponent<UI_Hall>();
  // The event mileage shop over the main screen, its button on the hall screen.
  MileageShopLayout::Build(registry, hall->Layer());
  // The re-release sale's screen and schedule over the main screen.
  ReproductLayout::Build(registry);
  // The doll-accessory mileage shop, opened from the accessory draw.
  MileageShopLayout::Build_DollAcc(registry);
  GameObject::Create("UI_Roasting", registry)->AddComponent<UI_Roasting>();
  GameObject::Create("UI_Spinning", registry)->AddComponent<UI_Spinning>();
  screens.tutorialOverlay = Tutorial_UI::Layout(registry);
  // The area walkthroughs the how-to menu starts, laid out when first started.
  PopupManager::instance()->m_layoutTuto = [registry = engine::Ref<GameObject>(registry)]() -> GameObject* {
    return registry ? Tutorial_AreaLayout::Build(registry.get())->gameObject() : nullptr;
  };
  // The opening script, only when the player's settings choose it for a first play still to come.
  bool played = false;
  if (Tutorial::Chosen() && !(GameManager::TryParseBool(SaveManager::instance()->Get_GeneralInfo("Tuto"), played) && played))
    TutorialLayout::Build(registry);
  UI_OptionLayout::Build(registry, main);
  TestModeLayout::Build(registry);
  // The mailbox opens from the options screen and from the hall's mail button, over either; its seen
  // list is read before the gift box comes.
  UI_Post::Layout(registry);
  UI_TouchEffectManager::Layout(registry);
  screens.interior = InteriorModeUI::Layout(registry);
  // A screen that asked for the registry while it was being built brought it up on this object before
  // the later screens stood among its children: it gathers them now, rather than a second registry
  // beside it that no one reaches while the first goes on searching for what it missed.
  if (UIManager* early = registry->GetComponent<UIManager>()) {
    IScreenSet::Get().Gather(*early);
  } else {
    registry->AddComponent<UIManager>();
  }
  if (UIManager* ui = UIManager::instance(); !ui->m_UI_Tuto) ui->m_UI_Tuto = registry->GetComponentInChildren<Tutorial>(true);
  return screens;
}

// A plain coloured box of the given world size, drawn behind what stands in the area.
void BuildBox(GameObject* parent, const char* name, engine::Vector3 at, Vector2 size, Color tint, int order) {
  // A one-unit white square whose placeholder carries no visible label, tinted and scaled here.
  static const engine::SpritePtr plain = [] {
    auto box = std::make_shared<engine::Sprite>();
    box->name = "area_plain";
    box->label = " ";
    box->color = Color::white();
    box->shape = engine::Sprite::Shape::Box;
    return engine::SpritePtr(box);
  }();
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalScale({size.x, size.y, 1.0f});
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = plain;
  sprite->color = tint;
  sprite->sortingOrder = order;
}

// The drawn backdrop of an area's room, by its flag; the halls' walls are their wallpaper cells, so
// a hall has only its floor and ceiling rail drawn.
const char* SceneOf(AreaManager::Area_Flag flag) {
  using Flag = AreaManager::Area_Flag;
  switch (flag) {
    case Flag::Title: return "scene_title";
    case Flag::Doll_Spnning: return "scene_spinning";
    case Flag::Doll_Create: return "scene_workshop";
    case Flag::Kitchen: return "scene_kitchen";
    case Flag::Tea_Harvest: return "scene_garden";
    case Flag::Tea_Roasting: return "scene_roasting";
    default: return nullptr;
  }
}

// A picture of the Scene atlas at its native size (a 1080 x 1920 room fills the screen).
void BuildScenePart(GameObject* parent, const char* name, const engine::SpritePtr& sprite, engine::Vector3 at, int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->showLabel = false;
  renderer->sortingOrder = order;
}

// One area of the strip: its drawn room (or, without one, a screen-sized wall and floor in the area's
// colour), named in the player's language under the money display unless its own widgets fill that place.
// The object starts hidden, so the area wakes when the strip first lays it out, with its panel and seats
// already in place.
GameObject* BuildArea(AreaManager::Area_Flag flag, Color tint, bool named) {
  GameObject* go = GameObject::Create(AreaManager::Name(flag), AreaManager::instance()->gameObject());
  go->SetActive(false);
  const char* scene = SceneOf(flag);
  const bool hall = flag == AreaManager::Area_Flag::Hall_First || flag == AreaManager::Area_Flag::Hall_Sceond;
  if (engine::SpritePtr room = scene ? Pictures::Find("Scene", scene) : nullptr) {
    BuildScenePart(go, "Room", room, {0.0f, 0.0f, 0.0f}, -100);
  } else {
    BuildBox(go, "Wall", {0.0f, 0.0f, 0.0f}, {Constant::fScreenFactorX, Constant::fScreenFactorY}, tint, -100);
    // The floor's top edge is the interior grid's floor line.
    const engine::SpritePtr floor =
        hall ? Pictures::Find("Scene", flag == AreaManager::Area_Flag::Hall_First ? "hall_floor_1" : "hall_floor_2") : nullptr;
    if (floor) {
      BuildScenePart(go, "Floor", floor, {0.0f, -6.56f, 0.0f}, -90);
    } else {
      BuildBox(go, "Floor", {0.0f, -6.56f, 0.0f}, {Constant::fScreenFactorX, 6.08f},
               Color{tint.r * 0.85f, tint.g * 0.85f, tint.b * 0.85f, 1.0f}, -90);
    }
    // The ceiling rail over the wallpaper's top edge.
    if (engine::SpritePtr rail = hall ? Pictures::Find("Scene", "hall_ceiling") : nullptr)
      BuildScenePart(go, "Ceiling", rail, {0.0f, 9.0f, 0.0f}, -95);
  }
  if (!named) return go;
  // The name stands on a small drawn plate, so it reads over whatever the player hangs on the wall there.
  if (engine::SpritePtr plate = Pictures::Find("UI", "panel_card")) {
    GameObject* board = GameObject::Create("NamePlate", go);
    board->transform()->setLocalPosition({0.0f, 5.7f, 0.0f});
    auto* picture = board->AddComponent<engine::SpriteRenderer>();
    picture->sprite = plate;
    picture->drawMode = engine::SpriteDrawMode::Sliced;
    picture->size = {3.0f, 0.9f};
    picture->color = Color{1.0f, 0.97f, 0.9f, 0.92f};
  }
  GameObject* label = GameObject::Create("Name", go);
  label->transform()->setLocalPosition({0.0f, 5.7f, 0.0f});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->text = PopupManager::instance()->GetOutputContext("label_area_" + AreaManager::Name(flag));
  text->fontSize = 60;
  text->characterSize = 0.12f;
  text->anchor = TextAnchor::MiddleCenter;
  text->alignment = engine::TextAlignment::Center;
  text->color = Color{0.2f, 0.25f, 0.23f, 1.0f};
  label->AddComponent<AreaNameFit>();
  return go;
}

// Two seats of the hall side by side under one group, each a chair behind the customer and a table
// in front with the seat's coaster on it; the hall's wall section colours the tables and coasters.
// The tables and coasters stand in a group of their own: decorating hides the seats but shows them,
// faded, and the deco shop previews its tables and coasters on them.
void BuildSeats(Area_Hall* hall, GameObject* hallArea, int firstSeat, Interior_WallParent* wall) {
  GameObject* group = GameObject::Create("Seats", hallArea);
  group->transform()->setLocalPosition({0.0f, -3.2f, 0.0f});
  GameObject* tables = GameObject::Create("Tables", hallArea);
  tables->transform()->setLocalPosition({0.0f, -3.2f, 0.0f});
  for (int i = 0; i < 2; ++i) {
    const int seatIndex = firstSeat + i;
    const float x = i == 0 ? -2.6f : 2.6f;
    const std::string n = std::to_string(seatIndex);
    GameObject* chair = GameObject::Create("Chair" + n, group);
    chair->transform()->setLocalPosition({x, 1.2f, 0.0f});
    auto* chairSprite = chair->AddComponent<engine::SpriteRenderer>();
    chairSprite->sprite = Resources::GetSprite("Interior", "seat_chair");
    chairSprite->sortingOrder = -20;
    GameObject* table = GameObject::Create("Table" + n, tables);
    table->transform()->setLocalPosition({x, -0.9f, 0.0f});
    wall->Add_Table(table);

    Hall_Customer* seat = Hall_Customer::Create_Seat(group, seatIndex);
    seat->transform()->setLocalPosition({x, 0.0f, 0.0f});
    if (engine::Transform* coster = group->transform()->Find("Coster" + n)) {
      coster->SetParent(tables->transform(), false);
      coster->setLocalPosition({x, -0.6f, 0.0f});
      wall->Add_Coaster(coster->gameObject()->GetComponent<Hall_Coster>());
    }
    hall->m_customers[static_cast<size_t>(seatIndex)] = seat;
  }
}

// The first tutorial's scripted customer: on seat 0 of the first hall, paying on that seat's coaster;
// hidden until the tutorial shows him.
void BuildQuestMan(Area_Hall* hall, Tutorial_UI* overlay) {
  Hall_Customer* seat = hall->m_customers[0].get();
  if (!seat) return;
  GameObject* man = GameObject::Create("TutoQuestMan", seat->transform()->parent()->gameObject());
  man->transform()->setLocalPosition(seat->transform()->localPosition());
  GameObject::Create("Spine", man)->AddComponent<engine::SkeletonAnimation>();
  auto* box = man->AddComponent<engine::BoxCollider>();
  box->size = {2.2f, 3.6f, 1.0f};
  box->center = {0.0f, 1.8f, 0.0f};
  man->SetActive(false);
  auto* quest = man->AddComponent<Tuto_HallCustomer>();
  quest->m_coster = seat->m_coster;
  if (overlay) overlay->m_questMan = quest;
  TutorialLayout::Attach_QuestMan(UIManager::instance()->UI_TUTO(), quest);
}

// The strip: one area per flag bit under the area manager, each with its screen as panel; the
// first hall holds seats 0 and 1, the second hall seats 2 and 3, the doll workshop the sign board.
// The view starts on the title area, whose door leads on to the first hall; panels are hidden
// but for the kitchen's (below).
void BuildAreaStrip(const RegistryScreens& screens) {
  AreaManager* areas = AreaManager::instance();
  UIManager* ui = UIManager::instance();
  using Flag = AreaManager::Area_Flag;
  struct Layout {
    Flag flag;
    Color tint;
    GameObject* panel;
    bool named;
  };
  auto panelOf = [](engine::Component* screen) { return screen ? screen->gameObject() : nullptr; };
  const Layout layouts[] = {
      {Flag::Title, Color{0.91f, 0.79f, 0.63f, 1.0f}, panelOf(ui->UI_TITLE()), true},
      {Flag::Doll_Spnning, Color{0.80f, 0.74f, 0.88f, 1.0f}, panelOf(ui->UI_SPINNING()), true},
      {Flag::Doll_Create, Color{0.93f, 0.78f, 0.80f, 1.0f}, panelOf(ui->UI_DOLL()), true},
      {Flag::Hall_First, Color{0.95f, 0.89f, 0.78f, 1.0f}, panelOf(ui->UI_HALL()), true},
      // One hall screen serves both halls.
      {Flag::Hall_Sceond, Color{0.90f, 0.86f, 0.76f, 1.0f}, panelOf(ui->UI_HALL()), true},
      // The kitchen's top shelf row stands where the name would.
      {Flag::Kitchen, Color{0.78f, 0.88f, 0.84f, 1.0f}, panelOf(ui->UI_KITCHEN()), false},
      {Flag::Tea_Harvest, Color{0.76f, 0.88f, 0.68f, 1.0f}, panelOf(ui->UI_HARVEST()), true},
      {Flag::Tea_Roasting, Color{0.85f, 0.74f, 0.62f, 1.0f}, panelOf(ui->UI_ROASTING()), true},
  };
  GameObject* hallArea = nullptr;
  GameObject* secondHall = nullptr;
  for (const Layout& l : layouts) {
    GameObject* go = BuildArea(l.flag, l.tint, l.named);
    Area* area = nullptr;
    switch (l.flag) {
      case Flag::Hall_First: area = go->AddComponent<Area_Hall>(); hallArea = go; break;
      case Flag::Kitchen: area = go->AddComponent<Area_Kitchen>(); break;
      case Flag::Tea_Roasting: area = go->AddComponent<Area_Roasting>(); break;
      case Flag::Tea_Harvest: area = go->AddComponent<Area_Harvest>(); break;
      case Flag::Doll_Create: area = go->AddComponent<Area_Doll>(); break;
      case Flag::Doll_Spnning: area = go->AddComponent<Area_Spinning>(); break;
      case Flag::Title: area = go->AddComponent<Area_Title>(); Area_Title::Layout(static_cast<Area_Title*>(area)); break;
      default: area = go->AddComponent<Area>(); break;
    }
    if (l.flag == Flag::Hall_Sceond) secondHall = go;
    if (l.flag == Flag::Doll_Create) {
      GameObject* sign = GameObject::Create("SignBoard", go);
      sign->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
      sign->AddComponent<SignBoard>();
    }
    area->m_area_UI = l.panel;
    // The kitchen's screen lays out its displays when it first starts and hides itself then.
    if (l.panel && l.flag != Flag::Kitchen) l.panel->SetActive(false);
    areas->m_Area[static_cast<size_t>(AreaManager::Get_AreaIndex(l.flag))] = area;
  }
  auto* hall = hallArea->GetComponent<Area_Hall>();
  hall->m_areaHall2 = secondHall->GetComponent<Area>();
  // Each hall is one wall section; the placed interior items stand on the first hall's layer, the
  // second hall lying 10.8 units to its right.
  Interior_WallParent* firstWall = Interior_WallParent::Layout(hallArea, "WallParent");
  Interior_WallParent* secondWall = Interior_WallParent::Layout(secondHall, "WallParent");
  BuildSeats(hall, hallArea, 0, firstWall);
  BuildSeats(hall, secondHall, 2, secondWall);
  BuildQuestMan(hall, screens.tutorialOverlay);
  GameObject* layer = GameObject::Create("Interior", hallArea);
  InteriorManager::instance()->Attach(hall, layer, {firstWall, secondWall}, screens.interior);
  areas->Change_Area(Flag::Title);
}

// The first run's login panel over the title area, under the popups (the terms open over it).
void BuildTitleLogin(GameObject* canvas) {
  engine::RectTransform* rt = UiBuilder::CreateRect(canvas, "TitleLogin", {1080.0f, 1920.0f});
  UiBuilder::Fill(rt);
  GameObject* layer = rt->gameObject();
  auto* layerCanvas = layer->AddComponent<engine::Canvas>();
  layerCanvas->overrideSorting = true;
  layerCanvas->sortingOrder = 40;
  PopupLogin* login = PopupLogin::Layout(layer, true);
  if (auto* title = dynamic_cast<Area_Title*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Title)))
    title->m_login = login->transform()->parent()->gameObject();
}

// The interior items' tile mask pictures ("Tex/<picture>_tex"), read on a worker while the splash waits,
// so the hall's furniture finds them decoded as the main scene is built.
void ReadInteriorMasksAhead() {
  namespace fs = std::filesystem;
  constexpr std::string_view kSuffix = "_tex";
  std::vector<std::string> paths;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(Resources::resourcesDir()) / "Tex", ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    const std::string stem = file.stem().string();
    if (file.extension() == ".png" && stem.size() > kSuffix.size() && stem.ends_with(kSuffix)) paths.push_back("Tex/" + stem);
  }
  engine::Texture2D::LoadAhead(paths);
}

// The skeletons the main scene's build sets up (the coasters' dolls, the main screen's decoration), read
// and parsed on a worker while the splash waits, so the build takes them instead of reading the disk.
void ReadSkeletonsAhead() { engine::SkeletonData::LoadAhead({DollObject::kSkeleton, UI_Main::kDecoSkeleton}); }

// Lifts the veil once the scene's first frame is behind it.
engine::Routine LiftVeil(GameObject* veil) {
  co_await engine::WaitFrames(1);
  GameObject::Destroy(veil);
}

// A scene is first drawn before its screens have started (the loader's picture and tip, the
// kitchen's screen, which lays itself out and hides then), so the loader's backdrop covers that
// one frame.
void VeilFirstFrame() {
  GameObject* veil = engine::Canvas::CreateRoot("FirstFrameVeil", 100);
  // The colour of the loader's backdrop, without its picture's placeholder label.
  engine::Image* backdrop = UiBuilder::CreateImage(veil, "Background", Color{0.953f, 0.886f, 0.776f, 1.0f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(backdrop));
  backdrop->StartCoroutine(LiftVeil(veil), "LiftVeil");
}

// The game's music player on the game manager's object: the main music unless the saved choice
// names another.
void BuildMusicPlayer() {
  auto* music = GameManager::instance()->gameObject()->AddComponent<engine::AudioSource>();
  music->setClip(engine::Audio::GetClip("bgm_main"));
  music->setLoop(true);
  SoundManager* sound = SoundManager::instance();
  // The sound manager sorts the scene's players when it sets up; one set up already takes it here.
  if (sound->m_isInit) {
    sound->m_soundBgm.emplace_back(music);
    music->setVolume(sound->m_fBgmVolume);
  }
  music->Play();
  sound->Set_SpecialBgm();
}

}  // namespace

void BuildSplashScene() {
  // The back end opens its store on its own thread while the splash is built; the splash's first
  // question to it (the version) then waits less.
  platform::BackendService::Current();
  // The managers the splash reads, in their start order: the language needs the save, the save
  // the JSON reader.
  JsonManager::instance();
  SaveManager::instance();
  LanguageManager::instance();
  // The main scene's tables are read on worker threads while the splash waits for the version.
  TablePrefetch::StartTables();
  ReadInteriorMasksAhead();
  ReadSkeletonsAhead();
  GameObject::Create("ProcessDeepLinkMngr")->AddComponent<ProcessDeepLinkMngr>();

  // The pictures last: the sprite manifest they come from has been read on a loader thread meanwhile.
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreateImage(canvas, "Background", Resources::GetSprite("Common", "bg_title"))));
  engine::Image* logo = UiBuilder::CreateImage(canvas, "Logo", engine::SpritePtr{});
  UiBuilder::Place(UiBuilder::RectOf(logo), kCentre, {0.0f, 200.0f});
  // In the player's language from the first frame on.
  SplashLogo::Show_Logo(Logos(), logo);
  logo->SetNativeSize();
  NameLogo(logo);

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
  NameLogo(logo);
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
  VeilFirstFrame();
}

void BuildMainScene() {
  // What the shared widgets ask of the features, before the first screen is laid out.
  Wire_WidgetHooks();
  // First uses in the order the set-ups rely on: the JSON reader before the save, the save before
  // the language, the clock (whose fetch nothing waits for), the screen registry (which brings up the popup and shop managers) and the areas
  // before the game manager, whose first frame needs the save, the tutorial and the areas.
  JsonManager::instance();
  SaveManager::instance();
  SoundManager::instance();  // reads the saved volumes
  LanguageManager::instance();
  // Started here too for a start that skips the splash; the splash's reads are left alone.
  TablePrefetch::StartTables();
  ReadInteriorMasksAhead();
  ReadSkeletonsAhead();
  // The names before the first item lookup; the items and names before the shared tables.
  OutputManager::instance();
  ItemManager::instance();
  DataBaseManager::instance();
  TimeManager::instance();
  // Before any popup opens: the popups reach the features through these.
  Wire_PopupHooks();
  // The canvas before the registry: the registry brings up the popup manager, which lives in it.
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  PopupManager::Layout(canvas);
  const RegistryScreens screens = BuildScreenRegistry();
  // The tray stands on the main screen from the start, so the teas a save left on it show at once.
  Inventory::Find();
  UI_Book::Layout(UIManager::instance()->UI_MAIN());
  CutSceneManager::Layout(canvas);
  StoryManager::Layout(canvas);
  BuildAreaStrip(screens);
  // The bar takes the locks of the areas the strip opened so far.
  AreaManager::instance()->Set_Navigation(UIManager::instance()->UI_MAIN()->m_navigation.get());
  // After the areas: the quests re-open the areas their features hold.
  QuestManager::instance()->Initiate();
  // After the quests and the halls: the event decides whether the event quest chain runs.
  MileageShopManager::instance()->Initiate();
  // The title came into view before the event was known; its decorations follow the event now.
  if (auto* title = dynamic_cast<Area_Title*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Title)); title && title->m_titleDeco)
    title->m_titleDeco->SetActive_Deco();
  BuildTitleLogin(canvas);
  // After the registry and the areas: it looks up the first hall when it is made.
  InputManager::instance();
  TutorialManager::instance();
  GameManager::instance();
  BuildMusicPlayer();
  LogManager::instance();
  NotifyManager_Velmora::instance();
  NotifyManager::instance();
  SceneControler::instance();
  // Once the screens stand: the login by the saved kind and the start-of-game flow (the gift box follows
  // each login).
  ServerManager::instance()->Start_Online();
  // After the back end: the season comes from its event record.
  SeasonPassManager::instance()->Set_SeasonPass();

  // Placeholder pictures name what they show in the player's language.
  PlaceholderNames::Install();

  // The areas of the strip are the backdrop: the canvas draws over the world.
  engine::Camera::CreateMain();
  // The share button's camera: it sees the world as the main camera does and renders only when asked.
  GameObject* sharingCam = GameObject::Create("SharingCam");
  sharingCam->setTag("SharingCam");
  sharingCam->transform()->setPosition({0.0f, 0.0f, -10.0f});
  sharingCam->AddComponent<engine::Camera>();
  VeilFirstFrame();
}

void RegisterScenes(engine::SceneManager& scenes) {
  // The features answer core's questions from the first scene on.
  Wire_CoreHooks();
  BannerController::Register_Banners();
  // Every plain button of every screen stands on the drawn button body, looked up when the first button
  // is made, so the sprite manifest is first needed once the start's other reads are under way.
  engine::ButtonPicture::SetSource([] { return Pictures::Find("UI", "button_base"); });
  // And every plain card of every screen on the drawn panel, its colour tinting it.
  engine::PanelPicture::SetSource([] { return Pictures::Find("UI", "panel_card"); });
  // And every tick box on the drawn box and tick.
  engine::TogglePicture::SetSources([] { return Pictures::Find("UI", "check_box"); },
                                    [] { return Pictures::Find("UI", "check_tick"); });
  scenes.Register("Splash", BuildSplashScene);
  scenes.Register("Loading", BuildLoadingScene);
  scenes.Register("Main", BuildMainScene);
}

}  // namespace game
