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
#include "game/widgets/FramePicture.h"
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

  // The popups themselves are laid out when first opened (BuildPart): the start shows none of them.
  GameObject* stack = UiBuilder::CreateRect(go, "SimplePopupController", {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(stack));
  SimplePopupController::Layout(stack);
  PopupToast::Layout(go);
  auto* manager = go->AddComponent<PopupManager>();
  manager->m_laidOut = true;
  // The store purchase's indicator: a dim cover that takes every tap while the store answers, with a
  // mark in its middle.
  engine::Image* loading = UiBuilder::CreatePanel(go, "Loading", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
  UiBuilder::Fill(UiBuilder::RectOf(loading));
  loading->gameObject()->AddComponent<engine::Button>()->targetGraphic = loading;
  engine::Image* mark = UiBuilder::CreatePanel(loading->gameObject(), "Mark", {96.0f, 96.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.85f});
  if (FramePicture::Dress(mark, "loading_mark")) mark->type = engine::Image::Type::Simple;
  loading->gameObject()->SetActive(false);
  manager->m_loading = loading->gameObject();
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

namespace {

using Part = PopupManager::Part;

// Lays one popup out under parent as the start once did, hidden unless it hides itself.
engine::Component* LayoutPart(GameObject* parent, Part part) {
  auto hidden = [](engine::Component* c, const char* name) -> engine::Component* {
    if (!c) return nullptr;
    if (name) c->gameObject()->setName(name);
    c->gameObject()->SetActive(false);
    return c;
  };
  switch (part) {
    case Part::Item: return hidden(PopupItem::Layout(parent), "PopupItem");
    case Part::Notice: return PopupNotice::Layout(parent);
    case Part::GameInfo: return hidden(Popup_GameInfo::Layout(parent), "PopupTuto");
    case Part::HowTo: return hidden(PopupHowto::Layout(parent), "HowTo");
    case Part::Rating: return hidden(Popup_Rating::Layout(parent), nullptr);
    case Part::GetPack: return hidden(Popup_GetPack::Layout(parent), nullptr);
    case Part::FortuneCookie: return hidden(Popup_FortuneCookie_Controller::Layout(parent), nullptr);
    case Part::Typing: return hidden(Popup_Typing::LayoutAs<Popup_Typing_Remove>(parent, "PopupTyping"), nullptr);
    case Part::ServerNotice: return hidden(Popup_ServerNotice::Layout(parent), "ServerNotice");
    case Part::Pever: return hidden(Popup_Pever::Layout(parent), "PeverEffect");
    case Part::PhotoForShare: return hidden(PopupPhoto::Layout(parent, "PhotoForShare", true), nullptr);
    case Part::PhotoForDisplay: return hidden(PopupPhoto::Layout(parent, "PhotoForDisplay", false), nullptr);
    case Part::GameTerms: return hidden(PopupTerms::Layout(parent, "GameTerms"), nullptr);
    case Part::Withdrawal: return hidden(PopupTerms::Layout(parent, "Withdrawal"), nullptr);
    case Part::FirstTopupReward: return hidden(Popup_FirstTopupReward::Layout(parent), nullptr);
    case Part::RandomEffect: return RandomScrollEffect::Layout(parent);
    case Part::END: break;
  }
  return nullptr;
}

}  // namespace

void PopupManagerLayout::BuildPart(PopupManager* manager, Part part) {
  GameObject* go = manager->gameObject();
  // Laid out under a hidden stand-in of the manager's size, so no popup wakes before its whole tree
  // stands, as when the start built them all with the manager off.
  engine::RectTransform* holder = UiBuilder::CreateRect(go, "PopupLayout", {1080.0f, 1920.0f});
  UiBuilder::Fill(holder);
  holder->gameObject()->SetActive(false);
  engine::Component* popup = LayoutPart(holder->gameObject(), part);
  if (popup) {
    // Its place among the popups built so far, after the blocker: the same drawing order as before.
    int index = 1;
    for (int i = 0; i < static_cast<int>(part); ++i) {
      if (manager->Built(static_cast<Part>(i))) ++index;
    }
    engine::Transform* t = popup->gameObject()->transform();
    t->SetParent(go->transform(), false);
    t->SetSiblingIndex(index);
  }
  GameObject::DestroyImmediate(holder->gameObject());
}

}  // namespace game
