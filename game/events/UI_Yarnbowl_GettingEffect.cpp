#include "game/events/UI_Yarnbowl_GettingEffect.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "game/core/TimeManager.h"
#include "game/events/UI_Yarnbowl.h"

namespace game {

void UI_Yarnbowl_GettingEffect::OnEnable() {
  if (!m_yarnbowlUI) m_yarnbowlUI = GetComponentInParent<UI_Yarnbowl>(true);
}

void UI_Yarnbowl_GettingEffect::Update() { Step(TimeManager::instance()->DELTA_TIME()); }

void UI_Yarnbowl_GettingEffect::Step(float gameSeconds) {
  if (!m_isStart) return;
  m_currentTime += gameSeconds;
  if (m_currentTime < m_terms) return;
  m_isStart = false;
  m_currentTime = 0.0f;
  // The callback may open a popup over the screen: the effect is done before it runs.
  Click_Func func = m_endFunc;
  gameObject()->SetActive(false);
  if (func) func(m_reward);
}

void UI_Yarnbowl_GettingEffect::Start_Effect(std::vector<int> itemCodes, int wonCode, int reward, Click_Func func) {
  gameObject()->SetActive(true);
  if (auto it = std::find(itemCodes.begin(), itemCodes.end(), wonCode); it != itemCodes.end()) itemCodes.erase(it);
  m_itemCodes = std::move(itemCodes);
  m_reward = reward;
  m_endFunc = std::move(func);
  m_isStart = true;
  m_currentTime = m_terms;
  engine::Recorder::Record("UI_Yarnbowl_GettingEffect", "Start_Effect", std::to_string(wonCode));
}

void UI_Yarnbowl_GettingEffect::OnClick_Effect() {
  // The tap ends the effect as its time would: the reward goes over once, not again on the next frame.
  if (!m_isStart) return;
  m_currentTime = m_terms;
  Step(0.0f);
}

}  // namespace game
