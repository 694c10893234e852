/*
 * Settles which language the texts are shown in when the manager wakes. The saved text is compared
 * with what Name gives, so the names are a stored format as well as a label.
 */
#include "game/core/LanguageManager.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/TextMatController.h"

namespace game {

namespace {
constexpr std::array<const char*, 6> kNames = {"kor", "jp", "eng", "chs", "cht", "end"};
}  // namespace

std::string LanguageManager::Name(Language language) {
  const int i = static_cast<int>(language);
  // A value outside the table gives its number as text, so 7 reads "7" instead of indexing past
  // the end.
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : std::to_string(i);
}

void LanguageManager::Awake() {
  // A second instance goes before it touches the save.
  if (instance() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  Set_Language();
}

void LanguageManager::Set_Language() {
  m_start = 0;
  m_end = 1;
  const std::string saved = SaveManager::instance()->Get_GeneralInfo("Language");
  if (!saved.empty()) {
    // With bounds 0 and 1, "jp" matches at i = 1, while "eng" matches nothing and the device
    // decides.
    for (int i = m_start; i <= m_end; ++i) {
      if (saved == Name(static_cast<Language>(i))) {
        m_currentLanguage = static_cast<Language>(i);
        engine::Log::Info("Language: restored " + saved);
        return;
      }
    }
  }
  const bool japanese = engine::Application::systemLanguage() == engine::SystemLanguage::Japanese;
  m_currentLanguage = japanese ? Language::jp : Language::kor;
  engine::Log::Info("Language: " + Name(m_currentLanguage) + " from the device");
  TextMatController::instance()->Set_Font();
}

}  // namespace game
