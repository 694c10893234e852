/*
 * Labels and colours one category tab from its m_context key. The key picks a text code when the
 * tab is enabled and is handed to the enclosing popup on a tap; a key outside the four known ones
 * leaves the existing label alone.
 */
#include "game/hall/UI_TodayMenu_CategoryButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_TodayMenu_CategoryButton::OnEnable() {
  if (!m_text) return;
  const char* code = m_context == "all"      ? "system_0136"
                     : m_context == "Hot"    ? "system_0350"
                     : m_context == "Ice"    ? "system_0351"
                     : m_context == "Season" ? "system_0528"
                                             : nullptr;
  if (code) m_text->text = PopupManager::instance()->GetOutputContext(code);
}

void UI_TodayMenu_CategoryButton::OnClick_Category() {
  // The selected colours come after the popup's category change, so they win over whatever that
  // call does to this tab's colours.
  if (UI_TodayMenuPopup* popup = GetComponentInParent<UI_TodayMenuPopup>(true)) popup->Change_Category(m_context);
  ChangeColor_Select();
}

// The tab's ground turns with its label, so the light selected label never sits on a light tab.
void UI_TodayMenu_CategoryButton::ChangeColor_Select() {
  if (m_text) m_text->color = Constant::g_colWhite;
  if (auto* ground = GetComponent<engine::Image>()) ground->color = Constant::g_colMain;
}

void UI_TodayMenu_CategoryButton::ChangeColor_Default() {
  if (m_text) m_text->color = kDefaultColor;
  if (auto* ground = GetComponent<engine::Image>()) ground->color = Constant::g_colRealWhite;
}

}  // namespace game
