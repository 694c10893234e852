/*
 * Turns a tap on a season entry into a filtered item list. Init_Menu supplies the season code and
 * finds the enclosing filter, and Start binds the tap. OnClick clears the filter's toggles,
 * switches this entry's own on and calls Toggle, which has the current shop list show the code and
 * then hides the filter box.
 */
#include "game/interior/ButtonFilter_Interior_Menu.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SoundManager.h"
#include "game/data/OutputManager.h"
#include "game/interior/ButtonFilter_Interior.h"
#include "game/store/ShopScroll.h"
#include "game/store/StoreManager.h"

namespace game {

void ButtonFilter_Interior_Menu::RemapReferences(const engine::CloneMap& map) {
  m_text = map.Map(m_text.get());
  m_toggle = map.Map(m_toggle.get());
  m_filter = map.Map(m_filter.get());
}

void ButtonFilter_Interior_Menu::Start() {
  engine::Ref<ButtonFilter_Interior_Menu> self(this);
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->OnClick(); });
}

void ButtonFilter_Interior_Menu::Init_Menu(const std::string& code, const std::string& titleCode) {
  m_filter = GetComponentInParent<ButtonFilter_Interior>(true);
  m_code = code;
  if (m_text) m_text->text = OutputManager::instance()->Get_VoteOutput(titleCode);
}

void ButtonFilter_Interior_Menu::OnClick() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  if (m_filter) m_filter->Set_ToggleClear();
  // Set_ToggleClear switches off the season entries too, so this toggle goes on after it; Toggle
  // returns early while it is off.
  if (m_toggle) m_toggle->SetIsOnWithoutNotify(true);
  Toggle();
}

void ButtonFilter_Interior_Menu::Toggle() {
  if (!m_toggle || !m_toggle->isOn()) return;
  engine::GameObject* list = StoreManager::instance()->Get_CurrentSlotScroll();
  if (!list) return;
  list->GetComponent<ShopScroll>()->Visible_AboutCode(m_code);
  if (m_filter && m_filter->m_filterBox) m_filter->m_filterBox->SetActive(false);
}

}  // namespace game
