/*
 * Builds a picker cell and binds it to an item. Layout wires the template, RemapReferences points
 * a clone at its own children, Awake connects the button, and SetUI fills in the item and the
 * picker that OnClick later asks to centre the cell.
 */
#include "game/interior/Item_InteriorDecoShop.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/core/Transform.h"
#include "game/interior/InteriorThumbnail.h"
#include "game/interior/SelectScroll_Shop.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Item_InteriorDecoShop* Item_InteriorDecoShop::Layout(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent, true);
  UiBuilder::RectOf(go)->setSizeDelta({200.0f, 200.0f});
  auto* hit = go->AddComponent<engine::Image>();
  // The image is invisible and serves only as the tap area; the picture and both labels have
  // raycastTarget off so that they do not take the tap from it.
  hit->color = engine::Color::clear();
  go->AddComponent<engine::Button>()->targetGraphic = hit;
  engine::Image* sprite = UiBuilder::CreateImage(go, "Sprite", engine::Color::white(), {160.0f, 160.0f});
  sprite->raycastTarget = false;
  engine::Text* price = UiBuilder::CreateText(go, "Price", "$", 36, engine::TextAnchor::LowerLeft, {200.0f, 200.0f});
  price->raycastTarget = false;
  price->gameObject()->SetActive(false);
  engine::Text* badge = UiBuilder::CreateText(go, "New", "N", 36, engine::TextAnchor::UpperRight, {200.0f, 200.0f});
  badge->raycastTarget = false;
  badge->gameObject()->SetActive(false);
  auto* cell = go->AddComponent<Item_InteriorDecoShop>();
  cell->m_sprite = sprite;
  cell->m_price = price->gameObject();
  cell->m_newIcon = badge->gameObject();
  return cell;
}

// Without this a clone would go on drawing into the template's children. m_selectScroll is not
// mapped here; SetUI assigns it.
void Item_InteriorDecoShop::RemapReferences(const engine::CloneMap& map) {
  m_sprite = map.Map(m_sprite.get());
  m_price = map.Map(m_price.get());
  m_newIcon = map.Map(m_newIcon.get());
}

void Item_InteriorDecoShop::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void Item_InteriorDecoShop::SetUI(int itemCode, SelectScroll_Shop* picker) {
  // An unknown code leaves before the picker is stored, so the cell keeps its earlier picker and
  // picture.
  if (!Item::Initialize(itemCode)) return;
  m_selectScroll = picker;
  const ItemManager::ItemInfo& info = *m_itemInfo;
  // A cell whose badge was not wired finds it by the child name "New", which must match the name
  // given in Layout.
  if (!m_newIcon) m_newIcon = transform()->Find("New") ? transform()->Find("New")->gameObject() : nullptr;
  InteriorThumbnail::Apply(m_sprite.get(), info);
  if (m_price) m_price->SetActive(InteriorThumbnail::Shows_PriceMark(info));
}

void Item_InteriorDecoShop::Set_NewIcon(bool on) {
  if (m_newIcon) m_newIcon->SetActive(on);
}

void Item_InteriorDecoShop::OnClick() {
  if (m_selectScroll) m_selectScroll->ChangeCenter(gameObject());
  Set_NewIcon(false);
}

}  // namespace game
