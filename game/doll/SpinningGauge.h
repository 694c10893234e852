// Stand-in until the spinning wheel and gauge are built; then rewritten: the spinning screen's fill gauge.
// Until then: the gauge's two scales and the manual fill step, without its picture, and the count text.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class SpinningGauge : public engine::Component {
 public:
  static constexpr float kRest = 0.4f;

  // The count text shows "finished/count" for runs of two or more items, and hides otherwise.
  void Set_CountText(int canTakeCount, int count);
  // Starts the automatic fill; recorded only, the fill is a picture and the area's timer ends the run.
  void InitGauge(float time, int count);
  // Rest, the automatic fill stopped.
  void Reset();
  // Rest; the automatic fill's flag as it was.
  void Reset_Gauge();
  // Shown full.
  void EndGauge();
  // One step by hand: y fills first, then x; the clamp comes one call late.
  void IncreaseGauge_Manual();
  // True while either scale is below 1.
  bool CanSpinn() const { return m_x < 1.0f || m_y < 1.0f; }
  // 0 at rest, 30 with y full, 60 full.
  float Get_CurrentPercent() const { return ((m_y - kRest) * 0.5f + (m_x - kRest) * 0.5f) * 100.0f; }
  bool IsDone() const { return m_isDone; }

  engine::Ref<engine::Text> m_countText;
  float m_amountManual = 0.05f;
  float m_x = kRest;
  float m_y = kRest;
  bool m_isArrive_y = false;
  bool m_isDone = false;
  bool m_isStart = false;
};

}  // namespace game
