// The quality gauge of a roast by hand: stirring raises it, it decays every tenth of a second, and its
// level at the end grades the roast.
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class UI_Roasting;

class RoastingGuage : public engine::Component {
 public:
  enum class Grade { SUCCESS = 0, NORMAL = 1, FAIL = 2 };
  static constexpr float m_maxGuage = 100.0f;
  static constexpr const char* m_gradeKey = "RoastingGrade";

  void Awake() override;
  void Update() override;

  void InitGuage(float amount);
  void InitGuage_1();
  void InitGuage_0();
  void Use_GaugeIcon(bool shown);
  void SetAutoMode();
  void SetManualMode();
  // One stirring step: up by the gain while below the top, else the top.
  void Increase();
  // One decay step: down by a tenth of the decay amount, or to 0 once below it.
  void Decrease();
  Grade GetGrade();
  void Save_GradeValue();
  void Set_Gauge_fromSaveData();

  engine::Ref<engine::GameObject> m_icon;
  float m_increaseGuageAmount = 0.6f;
  float m_decreaseGuageAmout = 2.0f;
  engine::Ref<UI_Roasting> m_roastingUI;
  std::array<int, 3> m_section{70, 40, 0};
  Grade m_grade = Grade::SUCCESS;
  float m_currentGuage = 0.0f;
  engine::Ref<engine::Slider> m_guageBar;
  bool m_isFirst = false;
  bool m_isAuto = false;

 private:
  engine::Routine StartDecreaseGuage();
  void StopDecrease();
};

}  // namespace game
