/*
 * Looks up m_code through PopupManager and writes the result to the label, on Start and on each
 * Refresh.
 */
#include "game/widgets/Translate_Output.h"

#include "engine/ui/Text.h"
#include "game/popup/PopupManager.h"

namespace game {

void Translate_Output::RemapReferences(const engine::CloneMap& map) { m_text = map.Map(m_text.get()); }

void Translate_Output::Refresh() {
  if (m_text) m_text->text = PopupManager::instance()->GetOutputContext(m_code);
}

}  // namespace game
