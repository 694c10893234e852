#include "game/story/ButtonBookItem.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr engine::Color kTint{0.45f, 0.45f, 0.45f, 1.0f};
}

void ButtonBookItem::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick_WithTodayMenu(); });
}

void ButtonBookItem::RemapReferences(const engine::CloneMap& map) {
  BookItem::RemapReferences(map);
  m_select = map.Map(m_select.get());
}

void ButtonBookItem::OnClick_WithTodayMenu() {
  if (m_onTodayMenu) m_onTodayMenu(m_itemCode);
  if (m_select) m_select->SetActive(true);
}

void ButtonBookItem::Reset_Select() {
  if (m_select) m_select->SetActive(false);
}

void ButtonBookItem::Set_ItemTint() {
  if (m_image) m_image->color = kTint;
  if (m_name) m_name->color = kTint;
}

void ButtonBookItem::Reset_ItemTint() {
  if (m_image) m_image->color = engine::Color::white();
  if (m_name) m_name->color = engine::Color{0.31f, 0.25f, 0.2f, 1.0f};
}

}  // namespace game
