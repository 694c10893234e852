// The language the game shows its texts in: restored from the saved general value "Language"
// (Korean or Japanese only), else taken from the device. Its name is the suffix of the localised tables.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class LanguageManager : public Singleton<LanguageManager> {
 public:
  static constexpr const char* kTypeName = "LanguageManager";

  // The value's name is the table suffix and the saved text; end counts them and names no language.
  enum class Language { kor = 0, jp = 1, eng = 2, chs = 3, cht = 4, end = 5 };
  static std::string Name(Language language);

  // Restores the language as the manager is made.
  void Awake() override;

  Language CURRENT_LANGUAGE() const { return m_currentLanguage; }
  // The saved language when it names one of m_start..m_end exactly (letter case counts), else
  // Japanese on a Japanese device and Korean elsewhere.
  void Set_Language();
  // Sets the current language without saving it.
  void Set_Language(Language language) { m_currentLanguage = language; }

  Language m_currentLanguage = Language::kor;
  // The languages a saved value may name, both ends included.
  int m_start = 0;
  int m_end = 1;
};

}  // namespace game
