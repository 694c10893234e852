/*
 * Builds a labelled shop button and, on a tap, swaps two panels and opens the matching shop.
 * Layout sets the target but leaves both panel references empty, so they have to be set from
 * outside; an empty one is skipped and the shop still opens. Start binds the tap to OnClick, which
 * sends TABLE to OnClick_PopupLeft and handles the other targets itself.
 */
#include "game/interior/ButtonInteriorHandle.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::UiBuilder;

ButtonInteriorHandle* ButtonInteriorHandle::Layout(engine::GameObject* parent, const std::string& name, const std::string& labelCode,
                                                   GOTO goTo) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, PopupManager::instance()->GetOutputContext(labelCode), {260.0f, 80.0f});
  if (auto* image = button->GetComponent<engine::Image>()) image->color = Constant::g_colMain;
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    text->color = engine::Color::white();
    text->fontSize = 30;
  }
  auto* handle = button->gameObject()->AddComponent<ButtonInteriorHandle>();
  handle->m_goto = goTo;
  return handle;
}

void ButtonInteriorHandle::RemapReferences(const engine::CloneMap& map) {
  m_shopWall = map.Map(m_shopWall.get());
  m_shopTable = map.Map(m_shopTable.get());
}

void ButtonInteriorHandle::Start() {
  engine::Ref<ButtonInteriorHandle> self(this);
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->OnClick(); });
}

void ButtonInteriorHandle::OnClick() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  if (m_goto == GOTO::TABLE) {
    OnClick_PopupLeft();
    return;
  }
  // WALL and PACKAGE both land here: m_shopWall goes with SHOP_TYPE::interior, while m_shopTable
  // goes with interior_deco.
  if (m_shopWall) m_shopWall->SetActive(true);
  if (m_shopTable) m_shopTable->SetActive(false);
  StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::interior);
}

// Does not read m_goto, so a direct call opens the deco shop whatever target the handle was given.
void ButtonInteriorHandle::OnClick_PopupLeft() {
  if (m_shopWall) m_shopWall->SetActive(false);
  if (m_shopTable) m_shopTable->SetActive(true);
  StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::interior_deco);
}

}  // namespace game
