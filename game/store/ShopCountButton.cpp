/*
 * Builds and runs a button that cycles a purchase count. A tap or a call from outside ends in
 * Apply, which stores the count, repaints the button and passes the count to the owner. The owner
 * arrives with the first Set_Active; until then a tap changes the button alone.
 */
#include "game/store/ShopCountButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/TextFormat.h"
#include "game/store/PopupShopInfo.h"

namespace game {

ShopCountButton* ShopCountButton::Layout(engine::GameObject* parent) {
  using engine::UiBuilder;
  engine::Button* button = UiBuilder::CreateButton(parent, "ShopCountButton", "", {150.0f, 96.0f});
  engine::GameObject* go = button->gameObject();
  // Hidden before CountText is created, so the search cannot pick up the new label.
  if (auto* label = go->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  auto* counter = go->AddComponent<ShopCountButton>();
  counter->m_baseImage = go->GetComponent<engine::Image>();
  engine::Text* text = UiBuilder::CreateText(go, "CountText", TextFormat::Count(1), 40, engine::TextAnchor::MiddleCenter, {140.0f, 90.0f});
  text->bold = true;
  text->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 0.5f});
  counter->m_countText = text;
  button->onClick.AddListener([counter] { counter->OnClick_Count(); });
  return counter;
}

// Runs the references through the clone map, so that a copied button repaints its own label and
// image.
void ShopCountButton::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_owner = map.Map(m_owner.get());
  m_countText = map.Map(m_countText.get());
  m_baseImage = map.Map(m_baseImage.get());
}

void ShopCountButton::Set_Active(PopupShopInfo* owner, bool show) {
  if (!m_owner) m_owner = owner;
  gameObject()->SetActive(show);
  // The owner's count is rounded and handed back: an owner at 7 is told 1.
  Set_Count(m_owner ? m_owner->Count() : 1);
}

void ShopCountButton::Set_Count(int count) {
  if (count == 50) Set_Count_50();
  else if (count == 10) Set_Count_10();
  else Set_Count_1();
}

void ShopCountButton::Set_Count_1() { Apply(1); }
void ShopCountButton::Set_Count_10() { Apply(10); }
void ShopCountButton::Set_Count_50() { Apply(50); }

void ShopCountButton::OnClick_Count() {
  if (m_count == 1) Set_Count_10();
  else if (m_count == 10) Set_Count_50();
  else Set_Count_1();
}

void ShopCountButton::Apply(int count) {
  m_count = count;
  if (m_baseImage) {
    m_baseImage->color = count == 50 ? Constant::g_colMain : count == 10 ? Constant::g_colGreen : Constant::g_colRealWhite;
  }
  if (m_countText) {
    m_countText->text = TextFormat::Count(count);
    // A dark label on the light base, a light one on the coloured bases.
    m_countText->color = count == 1 ? engine::Color{0.2f, 0.15f, 0.1f, 1.0f} : Constant::g_colRealWhite;
  }
  // Runs even when the count is unchanged, so an owner that answered by calling Set_Count here
  // would loop without end.
  if (m_owner) m_owner->Set_Count(count);
}

}  // namespace game
