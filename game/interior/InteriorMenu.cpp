/*
 * Builds the row of controls that hangs off a placed item and passes their taps back to that item.
 * Layout makes the objects, Start ties the clicks and records the scales, and Update then flips
 * the row each frame by the menu's height in the world. Nothing about storing, placing, trading or
 * locking is decided here: the handlers forward to the Item_Interior found among the menu's
 * parents and do nothing when there is none.
 */
#include "game/interior/InteriorMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/ResourceManager.h"
#include "game/interior/Item_Interior.h"
#include "game/interior/LockSwitchIngame.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonIngame.h"

namespace game {

namespace {

constexpr float kGap = 0.62f;

ButtonIngame* MenuButton(engine::GameObject* parent, const char* name, const char* sprite, float x) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->setLocalPosition({x, 0.0f, 0.0f});
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, sprite);
  renderer->sortingOrder = 60;
  auto* collider = go->AddComponent<engine::BoxCollider>();
  collider->size = {0.56f, 0.56f, 0.1f};
  auto* button = go->AddComponent<ButtonIngame>();
  button->m_sprite = renderer;
  return button;
}

// The word under a menu button that says what it does.
void Caption(engine::GameObject* button, const char* code) {
  engine::GameObject* go = engine::GameObject::Create("Caption", button);
  // The caption is a child of the button, so it moves and flips with it. Anchored at its upper
  // centre, the text grows downward from 0.38 below the button's centre, clear of the button
  // collider's lower edge at 0.28.
  go->transform()->setLocalPosition({0.0f, -0.38f, 0.0f});
  auto* text = go->AddComponent<engine::TextMesh>();
  text->text = PopupManager::instance()->GetOutputContext(code);
  text->fontSize = 18;
  text->characterSize = 0.1f;
  text->anchor = engine::TextAnchor::UpperCenter;
  text->alignment = engine::TextAlignment::Center;
  text->color = engine::Color{0.2f, 0.25f, 0.23f, 1.0f};
  text->bold = true;
  text->sortingOrder = 62;
}

}  // namespace

InteriorMenu* InteriorMenu::Layout(engine::GameObject* item) {
  engine::GameObject* go = engine::GameObject::Create("Menu", item);
  // In front of every item, so the finger reaches the buttons first.
  go->transform()->setLocalPosition({0.0f, 0.0f, -0.3f});
  auto* menu = go->AddComponent<InteriorMenu>();
  // The row is an object of its own so that Place can shift it without moving the menu's origin,
  // the point Update measures and mirrors about.
  engine::GameObject* row = engine::GameObject::Create("Row", go);
  menu->m_row = row;
  menu->m_btnCancle = MenuButton(row, "Cancle", "interior_menu_cancle", -1.5f * kGap);
  menu->m_btnCancleBuy = MenuButton(row, "Buy", "interior_menu_buy", -0.5f * kGap);
  menu->m_btnConfirm = MenuButton(row, "Confirm", "interior_menu_confirm", 0.5f * kGap);
  menu->m_ingameSwitch = LockSwitchIngame::Layout(row);
  menu->m_ingameSwitch->transform()->setLocalPosition({1.5f * kGap, 0.0f, 0.0f});
  Caption(menu->m_btnCancle->gameObject(), "interior_caption_store");
  Caption(menu->m_btnCancleBuy->gameObject(), "interior_caption_trade");
  Caption(menu->m_btnConfirm->gameObject(), "interior_caption_place");
  Caption(menu->m_ingameSwitch->gameObject(), "interior_caption_lock");
  go->SetActive(false);
  return menu;
}

// Called from both Start and Initialize, so the item is found whichever of the two runs first;
// once found it is not searched for again.
void InteriorMenu::Find_Item() {
  if (!m_itemInterior) m_itemInterior = gameObject()->GetComponentInParent<Item_Interior>(true);
}

void InteriorMenu::Start() {
  Find_Item();
  // The callbacks test this reference before use, so a click that arrives after the menu is gone
  // does nothing.
  engine::Ref<InteriorMenu> self(this);
  if (m_btnCancle) m_btnCancle->Set_ClickEvent([self] { if (self) self->OnCancleClick(); });
  if (m_btnConfirm) m_btnConfirm->Set_ClickEvent([self] { if (self) self->OnConfirmClick(); });
  if (m_btnCancleBuy) m_btnCancleBuy->Set_ClickEvent([self] { if (self) self->OnBuyClick(); });
  if (m_btnCancle) {
    m_vBtnSizeOrigin = m_btnCancle->transform()->localScale();
    m_vBtnReverseSize = {m_vBtnSizeOrigin.x, -m_vBtnSizeOrigin.y, m_vBtnSizeOrigin.z};
  }
  if (m_ingameSwitch) {
    m_vSwitchSizeOrigin = m_ingameSwitch->transform()->localScale();
    m_vSwitchReverseSize = {m_vSwitchSizeOrigin.x, -m_vSwitchSizeOrigin.y, m_vSwitchSizeOrigin.z};
  }
}

void InteriorMenu::Initialize(bool lock) {
  Find_Item();
  if (m_ingameSwitch) m_ingameSwitch->Initialize(this, lock);
}

void InteriorMenu::Place(float below) {
  if (m_row) m_row->transform()->setLocalPosition({0.0f, below, 0.0f});
}

void InteriorMenu::Update() {
  // A height of exactly zero counts as the lower half. The flip scales the menu about its own
  // origin, so the height tested here does not change with it and the menu cannot flicker between
  // the two states.
  const bool mirrored = transform()->position().y > 0.0f;
  transform()->setLocalScale(mirrored ? engine::Vector3{1.0f, -1.0f, 1.0f} : engine::Vector3{1.0f, 1.0f, 1.0f});
  Scale_Buttons(mirrored);
}

// Undoes the menu's flip for each control: -1 on the menu times -1 on the button gives an upright
// +1, while the row's offset stays mirrored. A row placed at 0.8 shows at -0.8 with readable icons
// and captions.
void InteriorMenu::Scale_Buttons(bool mirrored) {
  for (ButtonIngame* button : {m_btnCancle.get(), m_btnConfirm.get(), m_btnCancleBuy.get()}) {
    if (button) button->transform()->setLocalScale(mirrored ? m_vBtnReverseSize : m_vBtnSizeOrigin);
  }
  if (m_ingameSwitch) m_ingameSwitch->transform()->setLocalScale(mirrored ? m_vSwitchReverseSize : m_vSwitchSizeOrigin);
}

void InteriorMenu::OnCancleClick() {
  if (m_itemInterior) m_itemInterior->OnCancleClick();
}

void InteriorMenu::OnConfirmClick() {
  if (m_itemInterior) m_itemInterior->OnConfirmClick();
}

void InteriorMenu::OnBuyClick() {
  if (m_itemInterior) m_itemInterior->OnBuyClick();
}

void InteriorMenu::Switch(bool on) {
  if (m_itemInterior) m_itemInterior->Lock_Interior(on);
}

// Without an item the answer is false, so the switch is told it cannot be used.
bool InteriorMenu::Get_Switcable() { return m_itemInterior ? m_itemInterior->Get_Installable() : false; }

}  // namespace game
