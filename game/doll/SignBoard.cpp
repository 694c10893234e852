#include "game/doll/SignBoard.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/Constant.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/SignBoard_Button.h"
#include "game/doll/SignBoard_BuyIcon.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/UI_Hall.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::Color;
using engine::GameObject;

namespace {

constexpr const char* kSignKey = "SignBoard";
constexpr const char* kFirstQuest = "MQuest_0001";
// The tutorial's sign step holds the board this long after the closing tap.
constexpr float kTutorialHold = 0.6f;
constexpr int kOrder = 40;
// The board's size in world units (100 screen pixels a unit): a plate with the mode's name over a
// row of three buttons.
constexpr float kBoardWidth = 7.0f;
constexpr float kBoardHeight = 4.0f;
constexpr float kButtonRowHeight = 1.7f;
constexpr float kButtonWidth = 2.1f;
constexpr float kButtonHeight = 1.4f;
constexpr float kButtonPitch = 2.3f;
constexpr float kRim = 0.12f;
constexpr float kFrame = 0.5f;

// A drawn plate of the UI atlas, stretched to size with its edges kept; the mode tints it.
engine::SpriteRenderer* AddPlate(GameObject* parent, const std::string& name, engine::Vector3 at,
                                 engine::Vector2 size, int order, const char* picture) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* plate = go->AddComponent<engine::SpriteRenderer>();
  plate->sprite = engine::Resources::GetSprite("UI", picture);
  plate->drawMode = engine::SpriteDrawMode::Sliced;
  plate->size = size;
  plate->sortingOrder = order;
  return plate;
}

engine::TextMesh* AddLabel(GameObject* parent, const std::string& name, engine::Vector3 at, int fontSize) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* label = go->AddComponent<engine::TextMesh>();
  label->fontSize = fontSize;
  label->characterSize = 0.1f;
  label->anchor = engine::TextAnchor::MiddleCenter;
  label->alignment = engine::TextAlignment::Center;
  label->sortingOrder = kOrder + 2;
  return label;
}

}  // namespace

// What one mode shows and sets.
struct SignBoard::Look {
  const char* labelCode;
  Color board;
  Color play, stop, fast;
  bool buyIcon;
  bool timer;
  bool open;
  float factor;
  bool gauge;
  const char* toast;  // nullptr: none
  const char* saved;
};

void SignBoard::Layout(SignBoard* board) {
  GameObject* root = board->gameObject();
  // Sized for a finger: the board's own tap box covers the plate above its buttons, so a button's tap
  // never reaches the board, and each button is wider and taller than a fingertip.
  auto* box = root->GetComponent<engine::BoxCollider>();
  if (!box) box = root->AddComponent<engine::BoxCollider>();
  box->size = {kBoardWidth, kBoardHeight - kButtonRowHeight, 1.0f};
  box->center = {0.0f, kButtonRowHeight * 0.5f, 0.0f};

  // A wooden frame round the board's face, which the mode colours.
  AddPlate(root, "Frame", {0.0f, 0.0f, 0.0f}, {kBoardWidth + kFrame, kBoardHeight + kFrame}, kOrder - 1, "sign_frame");
  board->m_board = AddPlate(root, "Board", {0.0f, 0.0f, 0.0f}, {kBoardWidth, kBoardHeight}, kOrder, "sign_board");
  board->m_text = AddLabel(root, "Text", {0.0f, 0.85f, 0.0f}, 96);
  board->m_text->bold = true;
  board->m_timeText = AddLabel(root, "TimeText", {1.0f, -3.0f, 0.0f}, 56);
  board->m_timeText->color = Constant::g_colBalck;

  struct ButtonPlate {
    const char* name;
    SignBoard_Button::Mode mode;
    float x;
    engine::Ref<engine::SpriteRenderer> SignBoard::*field;
  };
  const ButtonPlate buttons[] = {
      {"PlayButton", SignBoard_Button::Mode::PLAY, -kButtonPitch, &SignBoard::m_playButton},
      {"StopButton", SignBoard_Button::Mode::STOP, 0.0f, &SignBoard::m_stopButton},
      {"FastButton", SignBoard_Button::Mode::FAST, kButtonPitch, &SignBoard::m_fastButton},
  };
  const float rowY = -kBoardHeight * 0.5f + kButtonRowHeight * 0.5f;
  for (const ButtonPlate& plate : buttons) {
    engine::SpriteRenderer* sprite =
        AddPlate(root, plate.name, {plate.x, rowY, 0.0f}, {kButtonWidth, kButtonHeight}, kOrder + 2, "button_base");
    // A dark rim keeps a grey button visible on the grey board of a closed shop.
    AddPlate(sprite->gameObject(), "Rim", {0.0f, 0.0f, 0.0f}, {kButtonWidth + kRim, kButtonHeight + kRim}, kOrder + 1, "button_base")
        ->color = Color{0.0f, 0.0f, 0.0f, 0.3f};
    engine::TextMesh* caption = AddLabel(sprite->gameObject(), "Label", {0.0f, 0.0f, 0.0f}, 52);
    caption->sortingOrder = kOrder + 3;
    caption->color = Constant::g_colBalck;
    auto* button = sprite->gameObject()->AddComponent<SignBoard_Button>();
    button->m_mode = plate.mode;
    button->Refresh_Caption();
    button->m_sprite = sprite;
    button->m_signBoard = board;
    auto* tap = sprite->gameObject()->AddComponent<engine::BoxCollider>();
    // The tap area fills the row down to the board's edge, gaps between buttons excepted.
    tap->size = {kButtonWidth, kButtonRowHeight, 1.0f};
    board->*(plate.field) = sprite;
  }

  GameObject* icon = GameObject::Create("BuyIcon", root);
  icon->transform()->setLocalPosition({-1.8f, -3.0f, 0.0f});
  icon->transform()->setLocalScale({0.7f, 0.7f, 1.0f});
  auto* iconSprite = icon->AddComponent<engine::SpriteRenderer>();
  iconSprite->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_SpecialShop, "item_faster", true);
  // Until the item has art, its placeholder names the item in the player's language.
  ItemManager::ItemInfo* faster = ItemManager::instance()->Get_ItemInfo(std::string("item_faster"));
  if (iconSprite->sprite && faster && !iconSprite->sprite->label.empty()) {
    auto named = std::make_shared<engine::Sprite>(*iconSprite->sprite);
    named->label = faster->m_strKorName;
    iconSprite->sprite = named;
  }
  iconSprite->sortingOrder = kOrder + 1;
  auto* iconTap = icon->AddComponent<engine::BoxCollider>();
  iconTap->size = {2.0f, 2.0f, 1.0f};
  icon->AddComponent<SignBoard_BuyIcon>();
  icon->SetActive(false);
  board->m_buyIcon = icon;
  board->m_timeText->gameObject()->SetActive(false);
}

void SignBoard::Awake() {
  // A board already laid out (its refs set, or its parts under it) is left as it is.
  if (!m_board && !transform()->Find("Board")) Layout(this);
}

void SignBoard::Start() {
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(kSignKey);
  if (saved == "OPEN") {
    Fast();
    Toast("toast_0178");
  } else if (saved == "CLOSE") {
    Stop();
    Toast("toast_0176");
  } else if (saved == "FAST" || saved == "FAST X2") {
    FastX2();
  } else {
    Play();
    Toast("toast_0178");
  }
}

void SignBoard::Update() {
  if (!m_isFast_AD) return;
  if (m_currentTime > 0.0f) {
    m_currentTime -= engine::Time::deltaTime();
    if (m_timeText) m_timeText->text = SetTimerText(m_currentTime);
  }
  if (m_currentTime <= 0.0f) {
    // The boost is over: the hall goes back to its normal pace whatever the board showed.
    m_isFast_AD = false;
    m_currentTime = 0.0f;
    engine::Log::Info("SignBoard: ad boost ended");
    Fast();
  }
}

// ---- taps ----

void SignBoard::OnMouseDown() { m_isClick = true; }

void SignBoard::OnMouseExit() { m_isClick = false; }

void SignBoard::OnMouseDrag() {
  if (AreaManager::instance()->MOVEABLE() && InputManager::instance()->ACTING_CANCLE()) m_isClick = false;
}

void SignBoard::OnMouseUp() {
  if (InputManager::instance()->RayCast() != gameObject()) m_isClick = false;
  Tap();
}

void SignBoard::Tap() {
  const bool tap = m_isClick;
  m_isClick = false;
  if (!tap || m_isTutorial || engine::EventSystem::IsPointerOverGameObject()) return;
  SetMode_IncludeFast(m_mode);
}

void SignBoard::SetMode_IncludeFast(Mode /*mode*/) {
  TutorialManager* tutorial = TutorialManager::instance();
  switch (m_mode) {
    case Mode::SLOW:
      Fast();
      tutorial->OnClick_Sign_Fast();
      break;
    case Mode::STOP:
      Play();
      tutorial->OnClick_Sign_Play();
      Toast("toast_0194");
      break;
    case Mode::PLAY: {
      const bool faster = HasFaster();
      FastX2();
      tutorial->OnClick_Sign_Fast2();
      // A fast sign that closed for lack of the item keeps its own toast rather than promising
      // twice the customers; it closed the shop, as the garden tutorial asks.
      if (faster) Toast("system_0168");
      // The tutorial's closed board then opens again with one tap.
      else if (Closed_forTutorial()) Stop();
      break;
    }
    case Mode::FAST:
      Check_FirstClose();
      Stop();
      Closed_forTutorial();
      Toast("toast_0176");
      break;
  }
}

bool SignBoard::Closed_forTutorial() {
  m_isTutorial = TutorialManager::instance()->OnClick_Sign();
  if (!m_isTutorial) return false;
  Invoke([this]() {
    TutorialManager::instance()->After_Sign();
    m_isTutorial = false;
  }, kTutorialHold, "After_Sign");
  return true;
}

void SignBoard::SetMode(Mode /*mode*/) {
  if (m_mode == Mode::STOP) {
    Fast();
    Toast("toast_0178");
  } else if (m_mode == Mode::PLAY) {
    Stop();
    Toast("toast_0176");
  }
}

void SignBoard::Set_Re() {
  // The board shows its state again after a tutorial or a cut-scene; its state did not change, so
  // nothing is announced.
  m_isQuiet = true;
  switch (m_mode) {
    case Mode::PLAY: Fast(); break;
    case Mode::STOP: Stop(); break;
    case Mode::FAST: FastX2(); break;
    case Mode::SLOW: Play(); break;
  }
  m_isQuiet = false;
}

void SignBoard::Set_Fast_AD() {
  m_currentTime = kAdBoostSeconds;
  m_isFast_AD = true;
  // Analytics has no service yet; the event goes to the log.
  engine::Log::Info("SignBoard: analytics ADCheck AD_Faster");
  FastX2();
}

// ---- the modes ----

void SignBoard::Play() {
  static const Look look{"system_0576", Constant::g_colGreen, Constant::g_colRealWhite, Constant::g_colGrey,
                         Constant::g_colGrey, false, false, true, 0.6f, false, "toast_0194", "SLOW"};
  Apply(Mode::SLOW, look);
}

void SignBoard::Fast() {
  static const Look look{"system_0577", Constant::g_colMain, Constant::g_colRealWhite, Constant::g_colGrey,
                         Constant::g_colGrey, false, false, true, 1.0f, true, nullptr, "OPEN"};
  Apply(Mode::PLAY, look);
}

bool SignBoard::HasFaster() const {
  ItemManager::ItemInfo* faster = ItemManager::instance()->Get_ItemInfo(std::string("item_faster"));
  return (faster && faster->m_iItemCount > 0) || m_isFast_AD;
}

void SignBoard::FastX2() {
  if (HasFaster()) {
    static const Look fast{"system_0578", Constant::g_colYellow, Constant::g_colGrey, Constant::g_colGrey,
                           Constant::g_colRealWhite, false, false, true, 2.0f, true, "toast_0177", "FAST X2"};
    Look look = fast;
    // The buy icon and the timer tell how long an ad boost has left; the item needs neither.
    look.buyIcon = look.timer = m_isFast_AD;
    Apply(Mode::FAST, look);
    return;
  }
  static const Look closed{"system_0578", Constant::g_colGrey, Constant::g_colGrey, Constant::g_colGrey,
                           Constant::g_colRealWhite, true, false, false, 0.0f, false, "toast_0199", "CLOSE"};
  Check_FirstClose();
  Apply(Mode::FAST, closed);
}

void SignBoard::Stop() {
  static const Look look{"signboard_closed", Constant::g_colGrey, Constant::g_colGrey, Constant::g_colRealWhite,
                         Constant::g_colGrey, false, false, false, 0.0f, false, nullptr, "CLOSE"};
  Apply(Mode::STOP, look);
}

void SignBoard::Apply(Mode mode, const Look& look) {
  m_mode = mode;
  if (m_text) {
    m_text->text = PopupManager::instance()->GetOutputContext(look.labelCode);
    m_text->color = Constant::g_colRealWhite;
  }
  if (m_board) m_board->color = look.board;
  if (m_playButton) m_playButton->color = look.play;
  if (m_stopButton) m_stopButton->color = look.stop;
  if (m_fastButton) m_fastButton->color = look.fast;
  if (m_buyIcon) m_buyIcon->SetActive(look.buyIcon);
  if (m_timeText) {
    m_timeText->gameObject()->SetActive(look.timer);
    if (look.timer) m_timeText->text = SetTimerText(m_currentTime);
  }
  if (Area_Hall* hall = Area()) {
    hall->m_isHallOpen = look.open;
    hall->Set_HallTime(look.factor);
  }
  if (UI_Hall* ui = UIManager::instance()->UI_HALL()) {
    if (look.gauge) {
      ui->Enable_Gauge();
    } else {
      ui->Disable_Gauge();
    }
  }
  if (look.toast && !m_isQuiet) Toast(look.toast);
  SaveManager::instance()->Save_GeneralInfo(kSignKey, look.saved);
  engine::Log::Info(std::string("SignBoard: ") + look.saved);
}

void SignBoard::Toast(const std::string& code) { PopupManager::instance()->Initiate_ToastPopup(code); }

void SignBoard::Check_FirstClose() {
  QuestManager* quests = QuestManager::instance();
  if (!m_isFirst && quests->IsQuestClear(kFirstQuest)) return;
  quests->Check_ClearQuest(kFirstQuest);
  m_isFirst = false;
}

Area_Hall* SignBoard::Area() {
  if (!m_area) {
    game::Area* area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First);
    m_area = dynamic_cast<Area_Hall*>(area);
  }
  return m_area.get();
}

bool SignBoard::Opens_Hall() { return SaveManager::instance()->Get_GeneralInfo(kSignKey) != "CLOSE"; }

void SignBoard::Give_Hall_Back() {
  auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  if (!hall) return;
  hall->m_isHallOpen = Opens_Hall();
  engine::Log::Info(std::string("SignBoard: the hall is ") + (hall->m_isHallOpen ? "open" : "closed") + " again, as the sign says");
}

std::string SignBoard::SetTimerText(float seconds) {
  if (seconds <= 0.0f) return "00:00";
  float t = seconds - 3600.0f * std::trunc(seconds / 3600.0f);
  int m = static_cast<int>(std::trunc(t / 60.0f));
  int s = static_cast<int>(std::trunc(t - 60.0f * static_cast<float>(m))) + 1;
  if (s > 59) m += 1;
  if (m >= 60) m = 0;
  if (s >= 60) s = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", m, s);
  return text;
}

}  // namespace game
