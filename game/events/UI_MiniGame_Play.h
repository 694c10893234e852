// The runner's play screen: the current and best scores while running, the jump control, and the
// crash panel with its stop button and its restart for hearts (once a run).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class MiniGameController;
class SoundResource;

class UI_MiniGame_Play : public engine::Component {
 public:
  static constexpr int m_restartItemCount = 3;

  // A score as "{0:#,###}": thousands with ",", 0 as the empty text.
  static std::string Score_Text(int score);

  void Init(int bestScore, int currentScore);
  void Update_Score(int currentScore);
  void Refresh_Text(int bestScore, int currentScore);
  void End_Game(bool canRestart);
  void OnClick_Stop();
  void OnClick_Restart();

  bool CanRestart() const { return m_canRestart; }
  int ShownBest() const { return m_saveBestScore; }

  engine::Ref<MiniGameController> m_game;
  engine::Ref<engine::Text> m_currentScore;
  engine::Ref<engine::Text> m_bestScore;
  engine::Ref<engine::Text> m_jumpText;
  engine::Ref<engine::Text> m_currentScoreText;
  engine::Ref<engine::Text> m_bestScoreText;
  engine::Ref<engine::Text> m_subTitleText;
  engine::Ref<engine::Text> m_gameOverText;
  engine::Ref<engine::Text> m_restartText;
  int m_saveBestScore = 0;
  engine::Ref<engine::GameObject> m_gameOver;
  engine::Ref<engine::GameObject> m_ing;
  engine::Ref<ButtonPopup> m_stopButton;
  engine::Ref<ButtonPopup> m_restartButton;
  engine::Ref<engine::Text> m_restartHeartCountText;
  engine::Ref<SoundResource> m_score_best;
  bool m_onece = true;
  bool m_canRestart = false;
};

}  // namespace game
