/*
 * Looks up the how-to panel's texts by code through PopupManager and writes them into its title,
 * body and optional upper line when the component starts.
 */
#include "game/doll/UI_DollAcc_Howto.h"

#include "engine/ui/Text.h"
#include "game/popup/PopupManager.h"

namespace game {

UI_DollAcc_Howto::UI_DollAcc_Howto(const UI_DollAcc_Howto& o)
    : engine::Cloneable<UI_DollAcc_Howto>(o),
      m_titleCode(o.m_titleCode),
      m_contextCode(o.m_contextCode),
      m_upperCode(o.m_upperCode),
      m_title(o.m_title),
      m_context(o.m_context),
      m_upper(o.m_upper) {}

void UI_DollAcc_Howto::RemapReferences(const engine::CloneMap& map) {
  // The copy constructor leaves these pointing at the source's texts, so without remapping the
  // copy would write there.
  m_title = map.Map(m_title.get());
  m_context = map.Map(m_context.get());
  m_upper = map.Map(m_upper.get());
}

void UI_DollAcc_Howto::Start() {
  PopupManager* popups = PopupManager::instance();
  if (m_title) m_title->text = popups->GetOutputContext(m_titleCode);
  if (m_context) m_context->text = popups->GetOutputContext(m_contextCode);
  if (m_upper && !m_upperCode.empty()) m_upper->text = popups->GetOutputContext(m_upperCode);
}

}  // namespace game
