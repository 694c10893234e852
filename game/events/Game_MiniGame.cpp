/*
 * Holds the state of one run and passes it to the map, the doll and the play screen. Start_Game
 * resets the score and speed, then Update turns frame time into points, and Calculate_Score turns
 * points into speed, spawn interval and hurdle row. End_Game stops the run, after which
 * Restart_Game resumes it with its score and speed. Finish_Game puts back the map's interval,
 * which Start_Game leaves alone, so it belongs between two separate runs.
 */
#include "game/events/Game_MiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundResource.h"
#include "game/events/Game_MiniGameMap.h"
#include "game/events/Game_MiniGame_Doll.h"
#include "game/events/MiniGameController.h"
#include "game/events/UI_MiniGame_Play.h"

namespace game {

void Game_MiniGame::Init() {
  if (m_map) m_map->Init(this);
}

// The controller's database wins; m_database serves when there is no controller or it has none.
MiniGameDatabase* Game_MiniGame::Database() const {
  if (m_controller && m_controller->Database()) return m_controller->Database();
  return m_database.get();
}

std::string Game_MiniGame::StartDate() const { return MiniGameController::m_startDate; }
std::string Game_MiniGame::EndDate() const { return MiniGameController::m_endDate; }

engine::Transform* Game_MiniGame::DollTransform() const { return m_doll ? m_doll->transform() : nullptr; }

const MiniGameDatabase::HuddleData* Game_MiniGame::CurrentHuddleData() const {
  MiniGameDatabase* db = Database();
  return db ? db->Huddle(m_currentHuddleScore) : nullptr;
}

void Game_MiniGame::Set_MapCode(const std::string& code) {
  m_set = code;
  if (m_map) m_map->Set_Ground(code);
}

void Game_MiniGame::Set_DollCode(const std::string& key) {
  if (!m_doll) return;
  // The doll stays hidden while its look changes, until Start_Game shows it.
  m_doll->gameObject()->SetActive(false);
  m_doll->Set_Anim(key);
}

void Game_MiniGame::Start_Game() {
  SoundManager::instance()->Play_BGM("bgm_Minigame");
  if (m_doll) m_doll->gameObject()->SetActive(true);
  m_isRestart = false;
  m_score = 0;
  m_currentScoreLevel = 1;
  if (m_playUI) m_playUI->Update_Score(0);
  m_isStart = true;
  m_startCreate = false;
  // Row 100 applies from the first point, so early hurdles have a row before the score reaches any
  // key.
  m_currentHuddleScore = 100;
  m_startCurrentTerm = 0.0f;
  m_speed = m_startSpeed;
}

void Game_MiniGame::Update() {
  if (!m_isStart) return;
  const float dt = engine::Time::deltaTime();
  m_currentScoreTime += dt;
  if (m_currentScoreTime >= m_scoreTerm) {
    // The time past the tenth is dropped: at most one point a frame.
    m_currentScoreTime = 0.0f;
    m_score += 1;
    Calculate_Score();
    if (m_playUI) m_playUI->Update_Score(m_score);
  }
  if (m_map) m_map->Move_Map();
  if (!m_startCreate) {
    m_startCurrentTerm += dt;
    if (m_startCurrentTerm >= m_startTerm) {
      m_startCreate = true;
      if (m_map) m_map->Start_CreateMap();
    }
  }
}

void Game_MiniGame::Calculate_Score() {
  // At level 1, a score of 100 raises the level to 2 and the speed from 800 to 856. The last
  // speed-up comes at 1400, where the new level is 15; at 1500 the level becomes 16 and 1600
  // exceeds m_maxScore. The spawn interval still shortens at that point.
  if (m_score >= m_currentScoreLevel * 100) {
    m_currentScoreLevel += 1;
    if (m_currentScoreLevel * 100 <= m_maxScore) m_speed += m_speed * kSpeedUp;
    if (m_score_100) m_score_100->Play_SFXSound("sfx_100Score");
    if (m_map) m_map->Set_Term(kTermDown);
  }
  MiniGameDatabase* db = Database();
  if (!db) return;
  // Ends on the highest key the score has reached, whatever the order of the rows.
  for (const auto& [key, row] : db->HuddleDataDict()) {
    if (m_currentHuddleScore < key && m_score >= key) m_currentHuddleScore = key;
  }
}

void Game_MiniGame::End_Game(bool isGameOver) {
  m_isStart = false;
  m_startCreate = false;
  // The play screen gets true only for a run that has not been restarted yet.
  if (m_playUI) m_playUI->End_Game(!m_isRestart);
  if (m_map) m_map->Stop_CreateMap();
  if (isGameOver && m_gameOver) m_gameOver->Play_SFXSound("sfx_Gameover");
}

void Game_MiniGame::Finish_Game() {
  if (m_map) m_map->Reset_TermTime();
  if (m_doll) m_doll->gameObject()->SetActive(false);
  SoundManager::instance()->Play_BGM(m_bgmName);
}

void Game_MiniGame::Restart_Game() {
  m_isStart = true;
  m_startCreate = false;
  m_isRestart = true;
  // Half the wait counts as served: with a m_startTerm of 2 s, hurdles return after 1 s.
  m_startCurrentTerm = m_startTerm * 0.5f;
}

}  // namespace game
