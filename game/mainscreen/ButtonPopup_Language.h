// One button of the language page: names its language (in the other form when it is the language in
// use), asks before switching and restarts the game in the chosen language.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/LanguageManager.h"

namespace game {

class ButtonPopup;

class ButtonPopup_Language : public engine::Cloneable<ButtonPopup_Language> {
 public:
  using Language = LanguageManager::Language;

  // The label code of the language's button: the second form for the language in use. Empty for a
  // value that names no language.
  static std::string LabelCode(Language language, bool isUse);

  void Init_langueageButton(Language language);
  // The text of the language's label code.
  std::string Set_LanguageButtonOutput(Language language, bool isUse);
  // Green with the second label for the language in use; otherwise the normal look.
  void Set_LanguageButton();
  // Asks "simplepopup105"; its left button switches.
  void OnClick();
  // The new language becomes current and is saved by name; the game restarts through "Splash".
  void Change_Language();

  // Found on the same object when not set.
  engine::Ref<ButtonPopup> m_button;
  Language m_language = Language::kor;
  std::string m_outputCode;

 private:
  ButtonPopup* Button();
};

}  // namespace game
