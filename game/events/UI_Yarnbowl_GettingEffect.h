// The yarn bowl's getting effect: shown over the bowl as a prize is won, it hands the prize to its
// callback once its time is up (the next frame, since it starts at the end of its time).
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class UI_Yarnbowl;

class UI_Yarnbowl_GettingEffect : public engine::Component {
 public:
  using Click_Func = std::function<void(int)>;

  void OnEnable() override;
  void Update() override;
  // One frame with that much game time (tests step it directly).
  void Step(float gameSeconds);
  // Shows the effect for the won prize (the won code leaves the list of item codes once), keeps the
  // reward and the callback, and ends at the next step.
  void Start_Effect(std::vector<int> itemCodes, int wonCode, int reward, Click_Func func);
  // A tap on the effect hands the reward over at once.
  void OnClick_Effect();

  float m_terms = 0.8f;
  float m_currentTime = 0.0f;
  Click_Func m_endFunc;
  int m_reward = 0;
  bool m_isStart = false;
  // The item codes shown with the prize (the reel's others).
  std::vector<int> m_itemCodes;
  engine::Ref<UI_Yarnbowl> m_yarnbowlUI;
};

}  // namespace game
