// One run of the runner: scores a point every tenth of a second, speeds up every 100 points, picks the
// hurdle row the score has reached, scrolls the map and ends when a hurdle touches the doll.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/events/MiniGameDatabase.h"

namespace engine {
class Transform;
}

namespace game {

class Game_MiniGameMap;
class Game_MiniGame_Doll;
class MiniGameController;
class SoundResource;
class UI_MiniGame_Play;

class Game_MiniGame : public engine::Component {
 public:
  static constexpr int m_maxScore = 1500;
  static constexpr float kSpeedUp = 0.07f;
  static constexpr float kTermDown = 0.05f;

  // Builds the pool and takes the hurdle table.
  void Init();
  void Set_MapCode(const std::string& code);
  void Set_DollCode(const std::string& key);
  void Start_Game();
  void End_Game(bool isGameOver);
  void Finish_Game();
  void Restart_Game();
  void Calculate_Score();
  void Update() override;

  MiniGameDatabase* Database() const;
  std::string StartDate() const;
  std::string EndDate() const;
  int Score() const { return m_score; }
  float Speed() const { return m_speed; }
  engine::Transform* DollTransform() const;
  const MiniGameDatabase::HuddleData* CurrentHuddleData() const;
  bool IsStart() const { return m_isStart; }
  bool IsRestart() const { return m_isRestart; }
  int ScoreLevel() const { return m_currentScoreLevel; }
  int HuddleScore() const { return m_currentHuddleScore; }

  engine::Ref<MiniGameController> m_controller;
  engine::Ref<SoundResource> m_score_100;
  engine::Ref<SoundResource> m_gameOver;
  engine::Ref<UI_MiniGame_Play> m_playUI;
  int m_score = 0;
  int m_currentScoreLevel = 1;
  int m_currentHuddleScore = 100;
  engine::Ref<Game_MiniGameMap> m_map;
  engine::Ref<Game_MiniGame_Doll> m_doll;
  float m_startSpeed = 800.0f;
  float m_speed = 800.0f;
  std::string m_bgmName = "bgm_main";
  std::string m_set = "Set_1";
  bool m_isRestart = false;
  float m_startTerm = 2.0f;
  float m_startCurrentTerm = 0.0f;
  bool m_isStart = false;
  bool m_startCreate = false;
  float m_scoreTerm = 0.1f;
  float m_currentScoreTime = 0.0f;
  // The database the controller set, for a run without a controller (tests).
  engine::Ref<MiniGameDatabase> m_database;
};

}  // namespace game
