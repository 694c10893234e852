/*
 * Draws one language button, and on a confirmed press stores the language and reloads the game.
 * Init_langueageButton sets the language and the normal look, then Set_LanguageButton draws again,
 * in green when that language is the current one. The current language is compared only at that
 * moment, which is enough because a switch restarts the game.
 */
#include "game/mainscreen/ButtonPopup_Language.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/LoadingManager.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

// For Japanese this gives "system_0436" when in use and "system_0435" otherwise; the empty default
// lets Set_LanguageButtonOutput skip the text lookup.
std::string ButtonPopup_Language::LabelCode(Language language, bool isUse) {
  switch (language) {
    case Language::kor: return isUse ? "system_0434" : "system_0433";
    case Language::jp: return isUse ? "system_0436" : "system_0435";
    case Language::eng: return isUse ? "system_0438" : "system_0437";
    case Language::chs: return isUse ? "system_9007" : "system_9006";
    case Language::cht: return isUse ? "system_9009" : "system_9008";
    default: return "";
  }
}

ButtonPopup* ButtonPopup_Language::Button() {
  if (!m_button) m_button = GetComponent<ButtonPopup>();
  return m_button.get();
}

std::string ButtonPopup_Language::Set_LanguageButtonOutput(Language language, bool isUse) {
  const std::string code = LabelCode(language, isUse);
  return code.empty() ? "" : PopupManager::instance()->GetOutputContext(code);
}

void ButtonPopup_Language::Init_langueageButton(Language language) {
  m_language = language;
  // Despite its name, m_outputCode holds the text already looked up, not the code.
  m_outputCode = Set_LanguageButtonOutput(language, false);
  if (ButtonPopup* button = Button()) button->Initiate(m_outputCode, "", "button_normal", "");
  Set_LanguageButton();
}

void ButtonPopup_Language::Set_LanguageButton() {
  std::string style = "button_normal";
  if (m_language == LanguageManager::instance()->m_currentLanguage) {
    m_outputCode = Set_LanguageButtonOutput(m_language, true);
    style = "button_green";
  }
  // The label is looked up once more; a text that is no code shows as itself.
  if (ButtonPopup* button = Button()) button->Initiate(PopupManager::instance()->GetOutputContext(m_outputCode), "", style, "");
}

void ButtonPopup_Language::OnClick() {
  // The popup's answer comes later, so the callback checks that the button still exists before it
  // switches.
  engine::Ref<ButtonPopup_Language> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup105", [self] { if (self) self->Change_Language(); }, nullptr,
                                                 "Icon", "", 0, "");
}

void ButtonPopup_Language::Change_Language() {
  LanguageManager::instance()->m_currentLanguage = m_language;
  // Saved before the scene load, so that the choice is already handed to the save when the restart
  // begins.
  SaveManager::instance()->Save_GeneralInfo("Language", LanguageManager::Name(m_language));
  engine::Log::Info("ButtonPopup_Language: language " + LanguageManager::Name(m_language) + ", restarting");
  LoadingManager::LoadScene("Splash", true);
}

}  // namespace game
