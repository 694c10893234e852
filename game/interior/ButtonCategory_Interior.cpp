/*
 * Builds a shop switch button and routes its taps. Layout makes the button with its label and
 * icon, OnEnable ties the tap to OnClick, and OnClick runs the action held in m_clickFunc.
 * Set_Image later changes icon and label together, so the labelCode given to Layout lasts only
 * until then.
 */
#include "game/interior/ButtonCategory_Interior.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/popup/PopupManager.h"

namespace game {

using engine::UiBuilder;

ButtonCategory_Interior* ButtonCategory_Interior::Layout(engine::GameObject* parent, const std::string& name, const std::string& labelCode) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {150.0f, 130.0f});
  engine::GameObject* go = button->gameObject();
  if (auto* image = go->GetComponent<engine::Image>()) image->color = engine::Color{1.0f, 0.97f, 0.92f, 1.0f};
  if (engine::Transform* label = go->transform()->Find("Text")) {
    auto* text = label->gameObject()->GetComponent<engine::Text>();
    text->text = PopupManager::instance()->GetOutputContext(labelCode);
    text->fontSize = 20;
    text->color = engine::Color{0.31f, 0.24f, 0.2f, 1.0f};
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    UiBuilder::RectOf(text)->setSizeDelta({150.0f, 36.0f});
    UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 0.0f}, {0.0f, 6.0f});
  }
  engine::Image* icon = UiBuilder::CreateImage(go, "Icon", engine::Color::white(), {70.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.5f, 1.0f}, {0.0f, -12.0f});
  icon->raycastTarget = false;
  auto* switcher = go->AddComponent<ButtonCategory_Interior>();
  switcher->m_icon = icon;
  return switcher;
}

// A cloned button must point at its own icon; without the mapping, Set_Image on the clone could
// change the original's picture.
void ButtonCategory_Interior::RemapReferences(const engine::CloneMap& map) { m_icon = map.Map(m_icon.get()); }

void ButtonCategory_Interior::OnEnable() {
  // A second listener would play the sound and run the action twice per tap. Without a Button the
  // flag stays false, so the next enabling tries again.
  if (m_bound) return;
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  m_bound = true;
  // The listener holds a Ref and tests it, so a tap after the Ref has gone empty does nothing.
  engine::Ref<ButtonCategory_Interior> self(this);
  button->onClick.AddListener([self] { if (self) self->OnClick(); });
}

void ButtonCategory_Interior::OnClick() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  if (m_clickFunc) m_clickFunc();
}

// Two names have their own label, "icon_shop_pack" and "icon_shop_wall"; any other name gets
// label_interior_items.
void ButtonCategory_Interior::Set_Image(const std::string& spriteName) {
  if (m_icon) m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, spriteName, false);
  // The word under the icon names the same shop.
  const char* code = spriteName == "icon_shop_pack" ? "label_interior_packs" : spriteName == "icon_shop_wall" ? "label_interior_deco" : "label_interior_items";
  if (engine::Transform* label = transform()->Find("Text"))
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->text = PopupManager::instance()->GetOutputContext(code);
}

}  // namespace game
