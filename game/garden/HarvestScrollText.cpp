/*
 * After cloning, looks up the holder's text in the clone map.
 */
#include "game/garden/HarvestScrollText.h"

#include "engine/ui/Text.h"

namespace game {

void HarvestScrollText::RemapReferences(const engine::CloneMap& map) { m_text = map.Map(m_text.get()); }

}  // namespace game
