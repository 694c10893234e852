// The buy list's totals: how many slots are checked and what they cost in hearts and in dollars.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class InteriorBuyListPopup : public engine::Cloneable<InteriorBuyListPopup> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  // Counts and totals back to zero.
  void Init();
  // Dollars in hundredths; the labels show both totals with two decimals.
  void SetData(int count, float dollarCost, float heartCost);
  int GetCount() const { return m_count; }
  float GetHeartCost() const { return m_heartCost; }
  float GetDollarCost() const { return m_dollarCost; }

  engine::Ref<engine::Text> m_countText;
  engine::Ref<engine::Text> m_heartCostText;
  engine::Ref<engine::Text> m_dollarCostText;

 private:
  int m_count = 0;
  float m_heartCost = 0.0f;
  float m_dollarCost = 0.0f;
};

}  // namespace game
