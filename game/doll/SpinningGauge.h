// The spinning screen's fill gauge: a picture that grows taller, then wider, as the wheel spins the item.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class SpinningGauge : public engine::Component {
 public:
  static constexpr float kRest = 0.4f;
  static constexpr float kFull = 1.0f;

  void Awake() override;
  // The automatic fill: one tick every m_time seconds while it runs.
  void Update() override;

  // The count text shows "finished/count" for runs of two or more items, and hides otherwise.
  void Set_CountText(int canTakeCount, int count);
  // Starts the automatic fill of a run of count items with time seconds left, drawn as far as it has come.
  void InitGauge(float time, int count);
  // Rest, the automatic fill stopped.
  void Reset();
  // Rest; the automatic fill's flag as it was.
  void Reset_Gauge();
  // Shown full, with the sparkle.
  void EndGauge();
  // One step by hand: y fills first, then x; the clamp comes one call late.
  void IncreaseGauge_Manual();
  // One automatic tick.
  void Tick_Auto();
  // True while either scale is below 1.
  bool CanSpinn() const { return m_x < kFull || m_y < kFull; }
  // 0 at rest, 30 with y full, 60 full.
  float Get_CurrentPercent() const { return ((m_y - kRest) * 0.5f + (m_x - kRest) * 0.5f) * 100.0f; }
  void Set_Color(engine::Color colour);
  void StartGauge() { m_isStart = true; }
  void StopGauge() { m_isStart = false; }
  bool IsDone() const { return m_isDone; }
  float X() const { return m_x; }
  float Y() const { return m_y; }

  engine::Ref<engine::Image> m_woolGauge;
  engine::Ref<engine::GameObject> m_glitter;
  engine::Ref<engine::Text> m_countText;
  float m_amountManual = 0.05f;
  float m_time = 1.0f;
  float m_maxTime = 0.0f;
  float m_amountAuto_x = 0.0f;
  float m_amountAuto_y = 0.0f;
  bool m_isArrive_y = false;
  bool m_isDone = false;
  float m_currentTime = 0.0f;
  bool m_isStart = false;

 private:
  void Set_Scale(float x, float y);
  void Show_Glitter(bool shown);

  float m_x = kRest;
  float m_y = kRest;
};

}  // namespace game
