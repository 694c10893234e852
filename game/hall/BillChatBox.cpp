/*
 * Lays out a chat bubble from its "left" and "right" children and ends its life with a timer.
 * InitChatBox picks the side and has Fit_Text size it, and Get_Height then reads that size back.
 * The timer runs apart from the layout: OnEnable arms it and Stop_Timer cancels it by name.
 */
#include "game/hall/BillChatBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/widgets/TextCalculater.h"

namespace game {

engine::GameObject* BillChatBox::Side(const char* name) const {
  engine::Transform* t = transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

void BillChatBox::InitChatBox(const std::string& text, bool isLeft, int seat) {
  m_context = text;
  m_index = seat;
  engine::GameObject* left = Side("left");
  engine::GameObject* right = Side("right");
  if (left) left->SetActive(isLeft);
  if (right) right->SetActive(!isLeft);
  engine::GameObject* shown = isLeft ? left : right;
  if (!shown) return;
  Fit_Text(shown, text);
  // The tail is drawn for the right side; the left side mirrors it.
  if (isLeft) {
    if (engine::Transform* tail = shown->transform()->Find("tail")) {
      auto* rt = static_cast<engine::RectTransform*>(tail);
      engine::Vector2 at = rt->anchoredPosition();
      // Only a positive x is negated, so laying the same bubble out again keeps the tail in place:
      // 30 becomes -30, and -30 stays.
      if (at.x > 0.0f) rt->setAnchoredPosition({-at.x, at.y});
    }
  }
}

void BillChatBox::Fit_Text(engine::GameObject* box, const std::string& text) {
  engine::Vector2 boxSize;
  engine::Vector2 textSize;
  TextCalculater::TextBoxSizeCalculate(boxSize, textSize, text);
  static_cast<engine::RectTransform*>(box->transform())->setSizeDelta(boxSize);
  if (engine::Transform* t = box->transform()->Find("MiddleTextNormal")) {
    static_cast<engine::RectTransform*>(t)->setSizeDelta(textSize);
    if (auto* label = t->gameObject()->GetComponent<engine::Text>()) {
      label->alignment = engine::TextAnchor::MiddleCenter;
      label->text = text;
    }
  }
}

float BillChatBox::Get_Height() const {
  engine::GameObject* right = Side("right");
  // Asks for the child's own active flag, so the answer does not depend on whether the bubble's
  // parents are active.
  engine::GameObject* shown = right && right->activeSelf() ? right : Side("left");
  return shown ? static_cast<engine::RectTransform*>(shown->transform())->sizeDelta().y : 0.0f;
}

void BillChatBox::OnEnable() {
  // Hiding and showing the bubble again does not restart its life; m_time has to be set before the
  // first enable to count.
  if (m_isTimerStarted) return;
  m_isTimerStarted = true;
  Invoke([this]() { Timer(); }, m_time, "Timer");
}

void BillChatBox::Stop_Timer() { CancelInvoke("Timer"); }

void BillChatBox::Timer() {
  // The timer is not armed again here, so a bubble kept by a tutorial stays until something else
  // destroys it.
  if (UIManager::instance()->IsTutorialActive()) return;
  engine::GameObject::Destroy(gameObject());
}

}  // namespace game
