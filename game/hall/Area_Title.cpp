#include "game/hall/Area_Title.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ProcessDeepLinkMngr.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Area_Title_Deco.h"
#include "game/hall/UI_Title.h"
#include "game/hall/UI_TodayMenu_Title.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/ServerManager.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTerms.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

// The door swings open: it narrows to a sliver over the animation.
std::shared_ptr<const engine::AnimatorController> DoorController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("TitleDoor");
    c->AddState("title_idle", 1.0f, true);
    engine::AnimatorState& open = c->AddState("title_dooropen", 1.0f, false);
    open.curves.push_back({"scale", {{0.0f, {1.0f, 1.0f, 1.0f}}, {1.0f, {0.08f, 1.0f, 1.0f}}}});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                engine::Vector3 at, int order) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, sprite);
  r->sortingOrder = order;
  return r;
}

// Owned by the game manager, so the move happens even when the title area is switched off meanwhile.
engine::Routine DoorSequence(engine::Ref<Area_Title> title) {
  co_await engine::WaitSeconds(Area_Title::m_fEffectTime);
  if (Area_Title* area = title.get()) {
    if (area->m_anim) area->m_anim->setEnabled(false);
    if (area->m_objDoor) area->m_objDoor->transform()->setLocalRotationZ(0.0f);
  }
  ProcessDeepLinkMngr* link = ProcessDeepLinkMngr::Instance.get();
  AreaManager* areas = AreaManager::instance();
  if (link && link->m_openArea == QuestManager::OPEN::SPECIAL_SHOP) {
    areas->Change_Area(AreaManager::Area_Flag::Title);
    if (UI_Title* screen = UIManager::instance()->UI_TITLE()) screen->gameObject()->SetActive(true);
    engine::Log::Info("Area_Title: the door stays on the title");
  } else if (areas->CurrentArea() == AreaManager::Area_Flag::Title) {
    // A player who has already swiped elsewhere is left where they went.
    areas->Change_Area(AreaManager::Area_Flag::Hall_First);
  }
  if (Area_Title* area = title.get()) {
    if (area->m_objLight) area->m_objLight->SetActive(false);
    for (auto& notice : area->m_notices)
      if (notice) notice->SetActive(false);
  }
  engine::Log::Info("Area_Title: the door is open");
}

// The shop's front around the door: the wall, its striped awning over the sign, the door's frame and
// the dark doorway the opening door shows, a window with its flower box, and the step.
void BuildFront(engine::GameObject* go) {
  struct Piece {
    const char* name;
    const char* sprite;
    engine::Vector3 at;
    int order;
  };
  const Piece pieces[] = {
      {"Wall", "title_wall", {-2.1f, -0.35f, 0.0f}, 1},          {"WallBase", "title_wall_base", {-2.1f, -3.4f, 0.0f}, 2},
      {"AwningEdge", "title_awning_edge", {-2.1f, 2.8f, 0.0f}, 2}, {"DoorFrame", "title_doorframe", {-1.8f, -1.25f, 0.0f}, 3},
      {"Doorway", "title_doorway", {-1.8f, -1.4f, 0.0f}, 4},       {"WindowFrame", "title_window_frame", {-4.2f, -0.4f, 0.0f}, 2},
      {"Window", "title_window", {-4.2f, -0.4f, 0.0f}, 3},         {"FlowerBox", "title_flowerbox", {-4.2f, -1.55f, 0.0f}, 3},
      {"Step", "title_step", {-1.8f, -3.55f, 0.0f}, 3},
  };
  engine::GameObject* front = engine::GameObject::Create("Front", go);
  for (const Piece& p : pieces) Picture(front, p.name, p.sprite, p.at, p.order);
  // Eight stripes, red and cream, from the wall's left edge.
  for (int i = 0; i < 8; ++i) {
    Picture(front, "Awning" + std::to_string(i + 1), i % 2 == 0 ? "title_awning_red" : "title_awning_cream",
            {-5.2f + 0.39f + 0.78f * static_cast<float>(i), 3.2f, 0.0f}, 2);
  }
}

}  // namespace

void Area_Title::Layout(Area_Title* title) {
  engine::GameObject* go = title->gameObject();
  BuildFront(go);
  engine::GameObject* door = engine::GameObject::Create("Door", go);
  door->transform()->setLocalPosition({-1.8f, -1.4f, 0.0f});
  auto* doorSprite = door->AddComponent<engine::SpriteRenderer>();
  doorSprite->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, "title_door");
  doorSprite->sortingOrder = 5;
  auto* anim = door->AddComponent<engine::Animator>();
  anim->SetController(DoorController());
  title->m_objDoor = door;
  title->m_doorLogo = Picture(go, "DoorLogo", "title_logo_kor", {-1.8f, 2.2f, 0.0f}, 6);
  // The shop's name on its sign, in the player's language.
  engine::GameObject* name = engine::GameObject::Create("Name", title->m_doorLogo->gameObject());
  name->transform()->setLocalPosition({0.0f, -0.04f, 0.0f});
  auto* sign = name->AddComponent<engine::TextMesh>();
  sign->text = PopupManager::instance()->GetOutputContext("sprite_logo");
  sign->fontSize = 44;
  sign->characterSize = 0.1f;
  sign->anchor = engine::TextAnchor::MiddleCenter;
  sign->alignment = engine::TextAlignment::Center;
  sign->color = engine::Color{0.42f, 0.27f, 0.19f, 1.0f};
  sign->bold = true;
  sign->sortingOrder = 7;
  for (const char* logo : {"title_logo_kor", "title_logo_jp"})
    title->m_doorLogos.push_back(ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, logo));
  title->m_objLight = Picture(go, "Light", "title_light", {-1.8f, 0.8f, 0.0f}, 7)->gameObject();
  // Below the band where the toasts show, so a toast never hides the board's heading.
  title->m_todayMenuTitle = UI_TodayMenu_Title::Layout(go, {2.6f, 0.4f, 0.0f});
  title->m_titleDeco = Area_Title_Deco::Build(
      go, {{"deco_xmas_garland", {0.0f, 4.6f, 0.0f}}, {"deco_xmas_wreath", {-4.4f, 1.5f, 0.0f}}, {"deco_xmas_tree", {3.4f, -4.6f, 0.0f}}});
}

void Area_Title::Awake() {
  // Accepting the terms opens this door; the popup sits below the hall and cannot name it.
  PopupTerms::Set_OnAccepted([] {
    // The strip of the scene, never one made here.
    engine::GameObject* go = engine::GameObject::Find(AreaManager::kTypeName);
    AreaManager* areas = go ? go->GetComponent<AreaManager>() : nullptr;
    if (!areas) return;
    if (auto* title = dynamic_cast<Area_Title*>(areas->Get_Area(AreaManager::Area_Flag::Title))) title->Anim_Start();
  });
}

void Area_Title::OnDestroy() { PopupTerms::Set_OnAccepted(nullptr); }

void Area_Title::Start() {
  engine::Log::Info("Area_Title: act_login_loading");
  if (!m_anim) m_anim = GetComponentInChildren<engine::Animator>(true);
  if (!m_todayMenuTitle) m_todayMenuTitle = GetComponentInChildren<UI_TodayMenu_Title>(true);
  if (!SaveManager::instance()->Get_GeneralInfo("SignTerms").empty()) {
    m_startStep = "door";
    Anim_Start();
  } else if (ServerManager::instance()->Is_StoreLogin() || ServerManager::instance()->Is_Facebook_Login()) {
    m_startStep = "terms";
    GameTerm();
  } else {
    m_startStep = "login";
    if (m_login) {
      // The hall's clock waits for the terms, as it does under the terms popup that follows.
      TimeManager::instance()->Pause();
      m_login->SetActive(true);
    } else {
      // Without a login panel the terms come at once.
      GameTerm();
    }
  }
  const int language = static_cast<int>(LanguageManager::instance()->CURRENT_LANGUAGE());
  if (m_doorLogo && !m_doorLogos.empty())
    m_doorLogo->sprite = m_doorLogos[static_cast<size_t>(language) < m_doorLogos.size() ? static_cast<size_t>(language) : 0];
  m_playTime = 0.0f;
}

void Area_Title::Update() {
  // Real time: neither the game's nor the engine's time scale slows the report.
  m_playTime += engine::Time::unscaledDeltaTime();
  if (m_playTime >= kGameTimeReport) {
    m_playTime -= kGameTimeReport;
    engine::Log::Info("Area_Title: act_gametime");
  }
}

void Area_Title::OnDisable() { m_playTime = 0.0f; }

void Area_Title::Select_Area() {
  Area::Select_Area();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(false);
  if (m_titleDeco) m_titleDeco->SetActive_Deco();
}

void Area_Title::Anim_Start() {
  if (m_anim) {
    m_anim->setEnabled(true);
    m_anim->Play("title_dooropen");
  }
  GameManager::instance()->StartCoroutine(DoorSequence(this), "TitleDoor");
  engine::Log::Info("Area_Title: the door opens");
}

void Area_Title::GameTerm() {
  if (!SaveManager::instance()->Get_GeneralInfo("SignTerms").empty()) return;
  PopupManager* popups = PopupManager::instance();
  popups->CantTurnOff(true);
  popups->Display_GameTerms();
}

void Area_Title::Refresh_TodayMenu() {
  if (m_todayMenuTitle) m_todayMenuTitle->Refresh_Popup();
}

}  // namespace game
