/*
 * Builds the hidden, dimmed frame with its two popups inside and opens one of them on request.
 * Both opening calls first hide everything, then show the frame and leave the chosen popup to fill
 * itself in, so opening one closes the other. The back key ends in the same hiding step.
 */
#include "game/interior/InteriorSetPopup.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/interior/HallSelectPopupUI.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorSetPopupUI.h"
#include "game/popup/PopupManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

InteriorSetPopup* InteriorSetPopup::Layout(GameObject* parent, float lift) {
  engine::Image* dim = UiBuilder::CreatePanel(parent, "InteriorSetPopup", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Place(UiBuilder::RectOf(dim), {0.5f, 0.5f}, {0.0f, lift});
  GameObject* go = dim->gameObject();
  auto* frame = go->AddComponent<InteriorSetPopup>();
  frame->m_interiorSetPopupUI = InteriorSetPopupUI::Layout(go);
  frame->m_hallSelectPopupUI = HallSelectPopupUI::Layout(go);
  go->SetActive(false);
  return frame;
}

// A cloned frame has to drive its own two popups, so both references go through the clone map.
void InteriorSetPopup::RemapReferences(const engine::CloneMap& map) {
  m_interiorSetPopupUI = map.Map(m_interiorSetPopupUI.get());
  m_hallSelectPopupUI = map.Map(m_hallSelectPopupUI.get());
}

void InteriorSetPopup::Update() {
  PopupManager* popups = PopupManager::instance();
  // The back key is used here only when IsTurnOff_All holds as well; otherwise it is left untaken.
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  DisableAllPopup();
}

bool InteriorSetPopup::IsOpen() const { return gameObject()->activeSelf(); }

void InteriorSetPopup::DisableAllPopup() {
  gameObject()->SetActive(false);
  if (m_hallSelectPopupUI) m_hallSelectPopupUI->gameObject()->SetActive(false);
  if (m_interiorSetPopupUI) m_interiorSetPopupUI->gameObject()->SetActive(false);
}

void InteriorSetPopup::Init_HallSelectPopupUI(const std::vector<InteriorRecord>& list, std::function<void()> callback) {
  // Hiding comes first because it also switches off the frame itself, which the next line turns on
  // again.
  DisableAllPopup();
  gameObject()->SetActive(true);
  if (m_hallSelectPopupUI) m_hallSelectPopupUI->Init(list, std::move(callback));
}

void InteriorSetPopup::Init_InteriorSetPopupUI(const std::string& name) {
  DisableAllPopup();
  gameObject()->SetActive(true);
  if (m_interiorSetPopupUI) m_interiorSetPopupUI->Init_InteriorPackageData(name);
}

}  // namespace game
