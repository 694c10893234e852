/*
 * Wires the options window once, then steps through the how-to pictures by an index into
 * m_howtoList. The tap on the picture and the two arrows share that index, and Show_Page draws
 * whatever it points at. Swiping is locked on enabling and released on disabling.
 */
#include "game/mainscreen/UI_DemoOption.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
void Bind_Link(const engine::Ref<engine::Button>& button, const std::string& setting) {
  if (button) button->onClick.AddListener([setting] { UI_Main_Option::Open_Link(setting); });
}
}  // namespace

void UI_DemoOption::Start() {
  Init_Sliders();
  // The text is its own format, so this can fill it only once: afterwards the placeholder has been
  // replaced by the version.
  if (m_versionText) m_versionText->text = TextFormat::Format(m_versionText->text, {engine::Application::version()});
  const bool jp = LanguageManager::instance()->m_currentLanguage == LanguageManager::Language::jp;
  Bind_Link(m_btnYouTube, "url_youtube");
  Bind_Link(m_btnTwtter, jp ? "url_twitter_jp" : "url_twitter");
  Bind_Link(m_btnInstagram, jp ? "url_twitter_jp" : "url_instagram");
}

void UI_DemoOption::OnEnable() {
  PopupManager::instance()->OnClick_RightBox();
  AreaManager::instance()->m_isMoveable = false;
}

void UI_DemoOption::OnDisable() {
  if (gameObject()->destroyPending()) return;
  AreaManager::instance()->m_isMoveable = true;
}

void UI_DemoOption::OnClick_GameOver() { engine::Application::Quit(); }

void UI_DemoOption::Show_Page() {
  // The index can equal the page count after the last picture, and the list can be empty; both
  // leave the picture as it is.
  if (!m_HowToImage || m_index < 0 || m_index >= static_cast<int>(m_howtoList.size())) return;
  m_HowToImage->sprite =
      ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::HowTo, "Howto_" + m_howtoList[static_cast<size_t>(m_index)]);
}

void UI_DemoOption::OnClick_HowTo() {
  if (m_HowTo) m_HowTo->SetActive(true);
  m_index = 0;
  Show_Page();
}

void UI_DemoOption::OnClick_HowToImage() {
  if (m_index >= static_cast<int>(m_howtoList.size())) {
    if (m_HowTo) m_HowTo->SetActive(false);
    return;
  }
  Show_Page();
  ++m_index;
}

void UI_DemoOption::OnClick_left() {
  if (m_index <= 0) return;
  --m_index;
  Show_Page();
}

void UI_DemoOption::OnClick_right() {
  // The cast keeps the subtraction signed: an empty list gives a limit of -1 and returns, where an
  // unsigned size would wrap to a huge number.
  if (m_index >= static_cast<int>(m_howtoList.size()) - 1) return;
  ++m_index;
  Show_Page();
}

}  // namespace game
