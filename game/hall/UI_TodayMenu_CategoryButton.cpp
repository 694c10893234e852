#include "game/hall/UI_TodayMenu_CategoryButton.h"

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
  if (UI_TodayMenuPopup* popup = GetComponentInParent<UI_TodayMenuPopup>(true)) popup->Change_Category(m_context);
  ChangeColor_Select();
}

void UI_TodayMenu_CategoryButton::ChangeColor_Select() {
  if (m_text) m_text->color = Constant::g_colWhite;
}

void UI_TodayMenu_CategoryButton::ChangeColor_Default() {
  if (m_text) m_text->color = kDefaultColor;
}

}  // namespace game
