/*
 * Fills one popup with texts for either an update request or a network failure. Initalize picks
 * the language, has the text table read, then chooses texts and buttons by type and stops scaled
 * time. The type it stores decides later what a click does. Guards on the wiring and on the table
 * let Initalize run repeatedly.
 */
#include "game/core/SplashPopup.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/JsonManager.h"

namespace game {

std::string SplashPopup::Name(Language language) {
  switch (language) {
    case Language::kor: return "kor";
    case Language::jp: return "jp";
    case Language::eng: return "eng";
    case Language::end: break;
  }
  return "end";
}

void SplashPopup::Awake() { Wire(); }

void SplashPopup::Wire() {
  // The layout sets the buttons after adding the popup, so the first Awake may find none yet.
  if (wired_ || (!m_btnL && !m_btnR)) return;
  // Awake and Initalize both come through here; a second wiring would run the click handlers twice
  // per click.
  wired_ = true;
  if (m_btnL) m_btnL->onClick.AddListener([this] { OnLeftClick(); });
  if (m_btnR) m_btnR->onClick.AddListener([this] { OnRightClick(); });
}

void SplashPopup::ReadTexts() {
  // While the map is empty each Initalize tries the file again; once rows are stored it is not
  // read any more.
  if (!m_preOutputData.empty()) return;
  JsonNode table = JsonManager::instance()->Get_JsonData("JsonPreOutput_" + Name(m_currentLanguage) + ".json", true);
  if (table.IsNull()) {
    engine::Log::Error("SplashPopup: JsonPreOutput_" + Name(m_currentLanguage) + " cannot be read");
    return;
  }
  for (const JsonNode& row : table.Children()) {
    if (row["Category"].Value() != "Splash") continue;
    // KorContext is read whatever the language is, since the file name has already selected the
    // language.
    preOutputData data{row["Category"].Value(), row["Code"].Value(), row["KorContext"].Value()};
    m_preOutputData.emplace(data.code, data);  // the first row of a code wins
  }
}

std::string SplashPopup::Text_Of(const std::string& code) const {
  auto it = m_preOutputData.find(code);
  return it == m_preOutputData.end() ? code : it->second.korcontext;
}

void SplashPopup::Initalize(TYPE type) {
  // The device decides, not the save: the splash runs before the player could choose.
  m_currentLanguage = engine::Application::systemLanguage() == engine::SystemLanguage::Japanese ? Language::jp
                                                                                               : Language::kor;
  ReadTexts();
  m_eType = type;
  gameObject()->SetActive(true);
  Wire();
  if (m_textYes) m_textYes->text = Text_Of("context_0005");
  if (m_textNo) m_textNo->text = Text_Of("context_0006");
  const bool update = type == TYPE::UPDATE;
  if (m_textTitle) m_textTitle->text = Text_Of(update ? "context_0001" : "context_0003");
  if (m_textContent) m_textContent->text = Text_Of(update ? "context_0002" : "context_0004");
  // The network message leaves no choice to make, so only the right button stays, and it quits
  // under that type.
  if (m_btnL) m_btnL->gameObject()->SetActive(update);
  // This class never sets the scale back.
  engine::Time::setTimeScale(0.0f);
}

void SplashPopup::OnLeftClick() {
  if (m_eType == TYPE::UPDATE) engine::Application::Quit();
}

void SplashPopup::OnRightClick() {
  if (m_eType == TYPE::INTERNET_ERR) {
    engine::Application::Quit();
  } else {
    engine::Application::OpenURL(StoreURL());
  }
}

std::string SplashPopup::StoreURL() {
  std::string url = GameSettings::GetString("store_url", "");
  if (url.empty()) engine::Log::Error("SplashPopup: no store_url is set");
  return url;
}

}  // namespace game
