/*
 * Fills the language page each time it is enabled. The titles are looked up again, the buttons of
 * the previous showing are destroyed, and Make copies the template once per language.
 * m_languageButtonList holds every copy made, which is how the next rebuild and Refresh_Buttons
 * find them.
 */
#include "game/mainscreen/UI_LanguageOption.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageManager.h"
#include "game/mainscreen/ButtonPopup_Language.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_LanguageOption::OnEnable() {
  PopupManager* popups = PopupManager::instance();
  if (m_title) m_title->text = popups->GetOutputContext("system_0431");
  if (m_subTitle) m_subTitle->text = popups->GetOutputContext("system_0432");
  Set_Buttons();
}

void UI_LanguageOption::Set_Buttons() {
  for (const auto& button : m_languageButtonList) {
    // Out of the row at once, so the new buttons take its places in this frame already.
    if (button) engine::GameObject::DestroyImmediate(button.get());
  }
  // The destroyed buttons leave empty references behind; without this the list would grow with
  // every showing.
  m_languageButtonList.clear();
  Set_Language_Normal();
}

void UI_LanguageOption::Make(int language) {
  if (!m_languageButton || !m_languageRoot) return;
  engine::GameObject* go = engine::GameObject::Instantiate(m_languageButton.get(), m_languageRoot->transform());
  // A copy takes over the template's active state, so it is switched on here and the template
  // itself can stay hidden.
  go->SetActive(true);
  if (auto* button = go->GetComponent<ButtonPopup_Language>()) {
    button->Init_langueageButton(static_cast<LanguageManager::Language>(language));
    // Bound on the copy: a listener copied from the template would answer for the template.
    engine::Ref<ButtonPopup_Language> ref(button);
    if (auto* tap = go->GetComponent<engine::Button>()) tap->onClick.AddListener([ref] { if (ref) ref->OnClick(); });
  }
  // Kept even when the copy has no ButtonPopup_Language, so the next rebuild still removes it.
  m_languageButtonList.emplace_back(go);
}

void UI_LanguageOption::Set_Language_Normal() {
  Make(static_cast<int>(LanguageManager::Language::kor));
  Make(static_cast<int>(LanguageManager::Language::jp));
}

void UI_LanguageOption::Set_Language_Pub() { Set_Language_Normal(); }

void UI_LanguageOption::Set_Language_Fendrake() {
  Make(static_cast<int>(LanguageManager::Language::eng));
  Make(static_cast<int>(LanguageManager::Language::chs));
  Make(static_cast<int>(LanguageManager::Language::cht));
}

void UI_LanguageOption::Refresh_Buttons() {
  for (const auto& ref : m_languageButtonList) {
    // A button destroyed elsewhere leaves an empty reference in the list.
    if (!ref) continue;
    if (auto* button = ref->GetComponent<ButtonPopup_Language>()) button->Set_LanguageButton();
  }
}

}  // namespace game
