/*
 * Builds the today's-menu sign and keeps it in step with TodayMenuController, which supplies the
 * tea and the remaining time. Awake registers the sign there, Start draws the state through
 * Init_Title, and Update follows the countdown in m_time until it runs out, then clears the tea
 * once. A new menu shows only after Init_Title runs again, since Update stops asking the
 * controller when m_time is 0 or less. Taps pass several checks before OnClick_Add opens the
 * popup.
 */
#include "game/hall/UI_TodayMenu_Title.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/ItemManager.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/doll/SignBoard.h"
#include "game/events/MiniGameController.h"
#include "game/core/UIManager.h"
#include "game/hall/TodayMenuController.h"
#include "game/hall/UI_Title.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

engine::TextMesh* Label(engine::GameObject* parent, const std::string& name, engine::Vector3 at, int size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* text = go->AddComponent<engine::TextMesh>();
  text->fontSize = size;
  text->characterSize = 0.1f;
  text->anchor = engine::TextAnchor::MiddleCenter;
  text->alignment = engine::TextAlignment::Center;
  text->color = engine::Color{0.98f, 0.95f, 0.88f, 1.0f};
  text->sortingOrder = 31;
  return text;
}

// A one-unit box without a label, tinted and scaled by the caller.
engine::SpritePtr PlainBox() {
  // Built on the first call and shared afterwards; it stays white because the tint is set on the
  // renderer, not on the sprite.
  static const engine::SpritePtr box = [] {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "todaymenu_board";
    sprite->label = " ";
    sprite->color = engine::Color::white();
    sprite->shape = engine::Sprite::Shape::Box;
    return engine::SpritePtr(sprite);
  }();
  return box;
}

}  // namespace

UI_TodayMenu_Title* UI_TodayMenu_Title::Layout(engine::GameObject* area, engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create("TodayMenuSign", area);
  go->transform()->setLocalPosition(at);
  auto* sign = go->AddComponent<UI_TodayMenu_Title>();
  engine::GameObject* board = engine::GameObject::Create("Board", go);
  auto* boardSprite = board->AddComponent<engine::SpriteRenderer>();
  // The drawn chalkboard at its own size (3.4 by 2.6 units); a dark box without it.
  if (engine::SpritePtr drawn = Pictures::Find("Scene", "todaymenu_board")) {
    boardSprite->sprite = drawn;
    boardSprite->showLabel = false;
  } else {
    boardSprite->sprite = PlainBox();
    board->transform()->setLocalScale({3.4f, 2.6f, 1.0f});
    boardSprite->color = engine::Color{0.36f, 0.27f, 0.2f, 1.0f};
  }
  // Sorting orders stack the sign: board 29, tea picture 30, labels 31.
  boardSprite->sortingOrder = 29;
  engine::GameObject* frame = engine::GameObject::Create("Frame", go);
  frame->transform()->setLocalPosition({0.0f, 0.1f, 0.0f});
  engine::GameObject* picture = engine::GameObject::Create("TeaImage", frame);
  sign->m_teaImage = picture->AddComponent<engine::SpriteRenderer>();
  sign->m_teaImage->sortingOrder = 30;
  picture->transform()->setLocalScale({0.55f, 0.55f, 1.0f});
  sign->m_teaName = Label(go, "TeaName", {0.0f, -0.75f, 0.0f}, 36);
  // Small enough that "本日のメニュー" keeps clear of the frame.
  sign->m_timeText = Label(go, "Time", {0.0f, 1.0f, 0.0f}, 34);
  // The collider sits on the same object as the sign component and matches the board's 3.4 by 2.6
  // units, so the whole board takes the tap.
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {3.4f, 2.6f, 1.0f};
  return sign;
}

void UI_TodayMenu_Title::Awake() {
  TodayMenuController::instance()->m_titleUI = this;
  // Nothing of this game tags a sharing camera yet; the look-up finds none.
  m_CamSharing = nullptr;
}

void UI_TodayMenu_Title::Start() { Init_Title(); }

// The frame has no field of its own; it is found as the picture's parent, so the picture must stay
// a direct child of it.
engine::GameObject* UI_TodayMenu_Title::Frame() const {
  engine::Transform* parent = m_teaImage ? m_teaImage->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

void UI_TodayMenu_Title::Init_Title() {
  TodayMenuController* menu = TodayMenuController::instance();
  m_time = menu->TIME();
  if (m_timeText)
    m_timeText->text = m_time <= 0.0f ? PopupManager::instance()->GetOutputContext("system_0349") : SetTimerText(m_time);
  // No menu chosen (0) is the usual state, not an unknown item.
  ItemManager::ItemInfo* tea = menu->MENU() != 0 ? ItemManager::instance()->Get_ItemInfo(menu->MENU()) : nullptr;
  if (tea) {
    // Both are switched back on because either may be off: the branch without a tea hides frame
    // and picture, while Update hides only the picture when the time runs out.
    if (engine::GameObject* frame = Frame()) frame->SetActive(true);
    if (m_teaImage) {
      m_teaImage->gameObject()->SetActive(true);
      m_teaImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, tea->m_strMainSpriteName);
    }
    if (m_teaName) m_teaName->text = tea->m_strKorName;
  } else {
    if (m_teaName) m_teaName->text.clear();
    if (engine::GameObject* frame = Frame()) frame->SetActive(false);
    if (m_teaImage) m_teaImage->gameObject()->SetActive(false);
  }
}

std::string UI_TodayMenu_Title::SetTimerText(float seconds) { return SignBoard::SetTimerText(seconds); }

void UI_TodayMenu_Title::Update() {
  // With 0.01 seconds left from the last frame and 0 now, this block writes "00:00" and the next
  // one replaces it with the system_0349 text in the same call.
  if (m_time > 0.0f) {
    m_time = TodayMenuController::instance()->TIME();
    if (m_timeText) m_timeText->text = SetTimerText(m_time);
    // Arms the clean-up below, which then runs once per countdown; a sign that starts at 0 does
    // not arm it and keeps what Init_Title drew.
    m_isFirst = true;
  }
  if (m_time <= 0.0f && m_isFirst) {
    m_isFirst = false;
    if (m_timeText) m_timeText->text = PopupManager::instance()->GetOutputContext("system_0349");
    if (m_teaName) m_teaName->text.clear();
    // The frame stays; only the picture goes.
    if (m_teaImage) m_teaImage->gameObject()->SetActive(false);
  }
}

void UI_TodayMenu_Title::OnMouseUpAsButton() {
  // UI in front of the sign swallows the tap, unless the selected UI object is the one named
  // "AddIcon".
  if (engine::EventSystem::IsPointerOverGameObject()) {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected || selected->name() != "AddIcon") return;
  }
  if (MiniGameController::instance()->Is_UI_Open()) return;
  if (m_screenShot && m_screenShot->activeInHierarchy()) return;
  OnClick_Add();
}

void UI_TodayMenu_Title::OnClick_Add() {
  if (!m_menuPopup) {
    // The popup is fetched on the first tap and kept; if UI_TITLE or its popup is null, the field
    // stays null and the next tap tries again.
    if (UI_Title* title = UIManager::instance()->UI_TITLE()) m_menuPopup = title->Popup();
  }
  if (!m_menuPopup) {
    engine::Log::Warning("UI_TodayMenu_Title: no today's-menu popup");
    return;
  }
  m_menuPopup->Init_TodayMenu(TodayMenuController::instance()->MENU());
}

void UI_TodayMenu_Title::Refresh_Popup() {
  if (m_menuPopup) m_menuPopup->Refresh_ItemCount();
}

}  // namespace game
