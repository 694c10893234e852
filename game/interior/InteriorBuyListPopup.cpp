/*
 * Holds the count and the two sums as plain numbers and rewrites the labels on each change, so the
 * text follows the values.
 */
#include "game/interior/InteriorBuyListPopup.h"

#include <cmath>
#include <cstdint>

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"

namespace game {

void InteriorBuyListPopup::RemapReferences(const engine::CloneMap& map) {
  m_countText = map.Map(m_countText.get());
  m_heartCostText = map.Map(m_heartCostText.get());
  m_dollarCostText = map.Map(m_dollarCostText.get());
}

void InteriorBuyListPopup::Init() {
  m_count = 0;
  m_heartCost = 0.0f;
  m_dollarCost = 0.0f;
  // Going through SetData also resets the label texts, not just the numbers.
  SetData(0, 0.0f, 0.0f);
}

void InteriorBuyListPopup::SetData(int count, float dollarCost, float heartCost) {
  m_count = count;
  m_dollarCost = dollarCost;
  m_heartCost = heartCost;
  // A missing label is skipped, but the numbers above are stored anyway.
  if (m_countText) {
    m_countText->text = TextFormat::Format(PopupManager::instance()->GetOutputContext("system_0409"), {TextFormat::Arg(int64_t{count})});
  }
  // Hearts are whole: "12", never "12.00".
  if (m_heartCostText) m_heartCostText->text = TextFormat::Hearts(static_cast<int64_t>(std::lround(heartCost)));
  // Hundredths become whole units here: 250 is shown as 2.50.
  if (m_dollarCostText) m_dollarCostText->text = TextFormat::N2(dollarCost * 0.01);
}

}  // namespace game
