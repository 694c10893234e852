// The runner's ready screen: the best score, the current score step with its progress bar (animated
// after a run), and the strip of step slots scrolled to the next useful one.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MiniGameController;
class MiniGameDatabase;
class SoundResource;
class UI_MiniGame_RewardSlot;

class UI_MiniGame_Ready : public engine::Component {
 public:
  // The width of one slot of the strip, and the margin before the first.
  static constexpr float kSlotWidth = 230.0f;
  static constexpr float kSlotMargin = 63.0f;

  // The step shown for an accumulated score: the first whose need is above it, else the last (0 for
  // an empty table).
  static int Current_Step(const MiniGameDatabase& db, int saveScore);

  void Init(bool haveEvent);
  void Create_Slot();
  void Refresh();
  void Refresh_Slot();
  void Set_Level(int saveScore, int currentScore, bool haveEvent);
  void Set_Slider_Immidiately(int saveScore, int currentStep);
  void Start_SliderEvent(int saveScore, int currentScore, int currentStep, int nextStep);
  void Calculate_SlotPos();
  void Set_Slider(int step);
  void Update() override;

  const std::vector<engine::Ref<UI_MiniGame_RewardSlot>>& Slots() const { return m_rewardSlotList; }
  int CurrentStep() const { return m_currentStep; }
  float RootX() const;

  engine::Ref<MiniGameController> m_controller;
  engine::Ref<engine::Text> m_bestScoreText;
  engine::Ref<engine::Text> m_bestScore;
  engine::Ref<engine::Text> m_stepText;
  engine::Ref<engine::Text> m_step;
  engine::Ref<engine::GameObject> m_slotTemplate;
  engine::Ref<engine::Slider> m_slider_current;
  engine::Ref<engine::Slider> m_slider;
  // The step-up effect: shown with a bounce when a step is passed.
  engine::Ref<engine::GameObject> m_effect;
  int m_currentStep = 0;
  int m_nextStep = 0;
  engine::Ref<UI_MiniGame_RewardSlot> m_pass3;
  bool m_levelUp = false;
  bool m_is_effect = false;
  engine::RectTransform* m_root = nullptr;
  engine::Ref<SoundResource> m_addScoreSound;

 private:
  MiniGameDatabase* Database() const;
  float NeedOf(int step) const;
  std::vector<engine::Ref<UI_MiniGame_RewardSlot>> m_rewardSlotList;
  // Calculate_SlotPos once more a tenth of a second after the slots are made.
  float m_slotPosDelay = -1.0f;
};

}  // namespace game
