#include "game/popup/PopupManagerLayout.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupHowto.h"
#include "game/popup/PopupItem.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/popup/PopupPhoto.h"
#include "game/popup/PopupTerms.h"
#include "game/popup/PopupToast.h"
#include "game/popup/Popup_FirstTopupReward.h"
#include "game/popup/Popup_FortuneCookie_Controller.h"
#include "game/popup/Popup_GameInfo.h"
#include "game/popup/Popup_GetPack.h"
#include "game/popup/Popup_Pever.h"
#include "game/popup/Popup_Rating.h"
#include "game/popup/Popup_ServerNotice.h"
#include "game/popup/Popup_Typing_Remove.h"
#include "game/popup/SimplePopupController.h"
#include "game/widgets/RandomScrollEffect.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

PopupManager* PopupManagerLayout::Build(GameObject* parent) {
  engine::RectTransform* root = UiBuilder::CreateRect(parent, PopupManager::kTypeName, {1080.0f, 1920.0f});
  UiBuilder::Fill(root);
  GameObject* go = root->gameObject();
  // Built while off, so no popup wakes before the whole tree and the manager are in place.
  go->SetActive(false);
  // Drawn above every screen of the canvas it sits in.
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 50;

  engine::Image* dim = UiBuilder::CreatePanel(go, "RightBox", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  dim->gameObject()->AddComponent<engine::Button>()->targetGraphic = dim;
  dim->gameObject()->SetActive(false);

  auto hidden = [](engine::Component* c, const char* name) {
    if (!c) return;
    if (name) c->gameObject()->setName(name);
    c->gameObject()->SetActive(false);
  };
  hidden(PopupItem::Layout(go), "PopupItem");
  PopupNotice::Layout(go);
  hidden(Popup_GameInfo::Layout(go), "PopupTuto");
  hidden(PopupHowto::Layout(go), "HowTo");
  hidden(Popup_Rating::Layout(go), nullptr);
  hidden(Popup_GetPack::Layout(go), nullptr);
  hidden(Popup_FortuneCookie_Controller::Layout(go), nullptr);
  hidden(Popup_Typing::LayoutAs<Popup_Typing_Remove>(go, "PopupTyping"), nullptr);
  hidden(Popup_ServerNotice::Layout(go), "ServerNotice");
  hidden(Popup_Pever::Layout(go), "PeverEffect");
  PopupPhoto::Layout(go, "PhotoForShare", true)->gameObject()->SetActive(false);
  PopupPhoto::Layout(go, "PhotoForDisplay", false)->gameObject()->SetActive(false);
  PopupTerms::Layout(go, "GameTerms")->gameObject()->SetActive(false);
  PopupTerms::Layout(go, "Withdrawal")->gameObject()->SetActive(false);
  Popup_FirstTopupReward::Layout(go)->gameObject()->SetActive(false);
  RandomScrollEffect::Layout(go);

  GameObject* stack = UiBuilder::CreateRect(go, "SimplePopupController", {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(stack));
  SimplePopupController::Layout(stack);
  PopupToast::Layout(go);
  auto* manager = go->AddComponent<PopupManager>();
  // A popup's layout that asked for the manager before it existed got a bare one made on first
  // use; this one replaces it, so every caller reaches the laid-out popups.
  std::vector<GameObject*> strays;
  for (GameObject* other : engine::Engine::Get().ObjectsInOrder()) {
    if (other != go && !other->destroyPending() && other->GetComponent<PopupManager>()) strays.push_back(other);
  }
  for (GameObject* stray : strays) {
    engine::Log::Info("PopupManager: a manager made before the layout is replaced");
    GameObject::DestroyImmediate(stray);
  }
  go->SetActive(true);
  return manager;
}

}  // namespace game
