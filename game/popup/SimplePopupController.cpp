/*
 * Opens, records and closes simple popups as a stack. Make copies a template and pushes the popup
 * and its record together, Record fills that record once the caller has set the popup up, and
 * Turn_Off_SimplePopup pops both from the back. The two lists must therefore grow and shrink in
 * step. The back key and Close_Dismissable both stop at a top popup that refuses its right box.
 */
#include "game/popup/SimplePopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"

namespace game {

SimplePopupController* SimplePopupController::Layout(engine::GameObject* parent) {
  auto* controller = parent->AddComponent<SimplePopupController>();
  controller->m_simplePopup = PopupSimple::Layout(parent, "SimplePopup", false)->gameObject();
  controller->m_simplePopup_long = PopupSimple::Layout(parent, "SimplePopupLong", true)->gameObject();
  return controller;
}

void SimplePopupController::LateUpdate() {
  PopupManager* manager = gameObject()->GetComponentInParent<PopupManager>(true);
  const bool up = manager ? manager->BackKeyUp() : engine::Input::GetBackKeyUp();
  // With no popup open the press is left untaken, so another reader of the back key can still use
  // it.
  if (!up || m_simplePopupQueue.empty()) return;
  // Only the top popup answers; one that must be answered keeps the press from those below.
  const engine::Ref<PopupSimple> top = m_simplePopupQueue.back();
  if (top && top->UseRightBox()) Turn_Off_SimplePopup();
  if (manager) manager->Take_BackKey();
}

PopupSimple* SimplePopupController::Make(engine::Ref<engine::GameObject>& templ, bool isLong) {
  // templ refers to the member itself, so a template laid out here is kept for the next popup.
  if (!templ) {
    // A controller made without a layout (a bare manager) still shows real popups.
    templ = PopupSimple::Layout(gameObject(), isLong ? "SimplePopupLong" : "SimplePopup", isLong)->gameObject();
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(templ.get(), transform());
  copy->setName(templ->name() + "(Clone)");
  copy->transform()->SetAsLastSibling();
  auto* popup = copy->GetComponent<PopupSimple>();
  m_simplePopupQueue.push_back(popup);
  m_currentPopup = popup;
  // The code and callbacks stay empty until Record finds this entry by its popup pointer.
  m_openPopups.push_back({std::string(), nullptr, nullptr, true, popup});
  return popup;
}

PopupSimple* SimplePopupController::Get_SimplePopupObject() { return Make(m_simplePopup, false); }
PopupSimple* SimplePopupController::Get_SimplePopupLongObject() { return Make(m_simplePopup_long, true); }

bool SimplePopupController::Turn_Off_SimplePopup() {
  if (m_simplePopupQueue.empty()) return true;
  engine::Ref<PopupSimple> top = m_simplePopupQueue.back();
  m_simplePopupQueue.pop_back();
  if (!m_openPopups.empty()) {
    engine::Log::Info("SimplePopupController: closed " + m_openPopups.back().code);
    m_openPopups.pop_back();
  }
  if (top) {
    // Hidden first, so the popup is out of sight even if its destruction waits until later in the
    // frame.
    top->gameObject()->SetActive(false);
    engine::GameObject::Destroy(top->gameObject());
  }
  return m_simplePopupQueue.empty();
}

void SimplePopupController::Set_UseRightBox(bool use) {
  PopupSimple* current = m_currentPopup.get();
  if (!current) return;
  current->UseRightBox(use);
  // The record repeats the popup's flag, so both change together.
  for (OpenPopup& record : m_openPopups) {
    if (record.popup.get() == current) record.useRightBox = use;
  }
}

void SimplePopupController::Record(PopupSimple* popup) {
  for (OpenPopup& record : m_openPopups) {
    if (record.popup.get() != popup) continue;
    record.code = popup->m_code;
    record.left = popup->m_funcLeftClick;
    record.right = popup->m_funcRightClick;
    record.useRightBox = popup->m_useRightBox;
  }
  engine::Log::Info("SimplePopupController: open " + popup->m_code);
}

void SimplePopupController::Close_Dismissable() {
  // Each pass has to shorten the stack, since the loop ends only on an empty stack or a top that
  // must be answered. A top whose object is gone is simply popped.
  while (!m_simplePopupQueue.empty()) {
    PopupSimple* top = m_simplePopupQueue.back().get();
    if (top && !top->UseRightBox()) break;
    if (top) top->Click_RightBox();
    else Turn_Off_SimplePopup();
  }
}

}  // namespace game
