/*
 * Draws the card of an empty set slot and leads a tap to the naming of a new set. Awake binds the
 * card's button to OnClick_Add, which asks through a popup; the popup's callback opens the name
 * input through the controller. Init_Null finds the controller and fills in the label, which
 * Layout leaves blank.
 */
#include "game/interior/CustomInteriorSlot_Null.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/interior/SaveCustomInteriorController.h"
#include "game/popup/PopupManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

CustomInteriorSlot_Null* CustomInteriorSlot_Null::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  engine::Image* card = UiBuilder::CreatePanel(parent, name, size, engine::Color{0.93f, 0.9f, 0.84f, 1.0f});
  GameObject* go = card->gameObject();
  go->AddComponent<engine::Button>()->targetGraphic = card;
  auto* slot = go->AddComponent<CustomInteriorSlot_Null>();
  engine::Text* text = UiBuilder::CreateText(go, "Text", "", 38, engine::TextAnchor::MiddleCenter, {size.x - 80.0f, size.y - 40.0f});
  UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 0.5f}, {0.0f, 0.0f});
  text->color = engine::Color{0.45f, 0.4f, 0.35f, 1.0f};
  // The label covers most of the card, so it lets pointer hits through to the card's own graphic.
  text->raycastTarget = false;
  slot->m_text = text;
  return slot;
}

void CustomInteriorSlot_Null::RemapReferences(const engine::CloneMap& map) { m_text = map.Map(m_text.get()); }

void CustomInteriorSlot_Null::Awake() {
  engine::Ref<CustomInteriorSlot_Null> self(this);
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->OnClick_Add(); });
}

void CustomInteriorSlot_Null::Init_Null() {
  if (!m_saveCustomInteriorController) m_saveCustomInteriorController = GetComponentInParent<SaveCustomInteriorController>(true);
  if (m_text) m_text->text = PopupManager::instance()->GetOutputContext("label_set_empty");
}

void CustomInteriorSlot_Null::OnClick_Add() {
  engine::Ref<CustomInteriorSlot_Null> self(this);
  PopupManager::instance()->Initiate_SimplePopup(
      "simplepopup125",
      [self] {
        // The popup's callback runs later, so the Ref is tested before anything of the slot is
        // used.
        if (!self) return;
        // Covers a slot for which Init_Null has not found the controller.
        if (!self->m_saveCustomInteriorController)
          self->m_saveCustomInteriorController = self->GetComponentInParent<SaveCustomInteriorController>(true);
        // The empty callback marks a new set: on confirm CustomInteriorInputName opens the buy
        // list and then saves.
        if (self->m_saveCustomInteriorController) self->m_saveCustomInteriorController->Active_InputField(nullptr);
      },
      nullptr, ResourceManager::ATLAS::Icon, "", 0, std::string());
}

}  // namespace game
