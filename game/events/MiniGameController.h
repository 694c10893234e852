// The runner event's manager: whether the dated event is on, its icon and window, the tickets and their
// recovery over time, the start, continue and stop of runs, and the best and accumulated scores.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Game_MiniGame;
class MiniGameDatabase;
class UI_MiniGame;

class MiniGameController : public Singleton<MiniGameController> {
 public:
  static constexpr const char* kTypeName = "MiniGameController";

  // The event's window on the game-day clock (device UTC + 9 hours).
  static constexpr const char* m_startDate = "20240501000000";
  static constexpr const char* m_endDate = "20240531235959";
  static constexpr const char* m_miniGameItem = "Item_Minigame";
  static constexpr int m_useItemCount = 5;
  static constexpr int m_itemMaxCount = 50;
  static constexpr float m_recoveryItemTerm = 120.0f;
  static constexpr float m_TimeTerm = 1.0f;

  static constexpr const char* kKeyRecoveryTime = "MiniGame_1st_RecoveryTime";
  static constexpr const char* kKeyRecoveryDate = "MiniGame_1st_RecoveryDate";
  static constexpr const char* kKeyBestScore = "MiniGame_1st_BestScore";
  static constexpr const char* kKeySaveScore = "MiniGame_1st_SaveScore";
  static constexpr const char* kKeyReciveReward = "MiniGame_1st_ReciveReward";
  static constexpr const char* kKeyException = "MiniGame_1st_Exception";

  // What the catch-up does for a count of tickets, the stored seconds until full, and the seconds
  // since they were stored (never below 0): tickets to add, the new total, and the seconds to the
  // next ticket when they are not full.
  struct Recovery {
    int add = 0;
    float total = 0.0f;
    bool hasNext = false;
    float next = 0.0f;
  };
  static Recovery Recover(int count, float storedTotal, double elapsed);
  // The days, hours and minutes of a span of seconds (none below 0), in the player's language.
  static std::string Span_Text(double seconds);
  // The same in a pattern of days {0}, hours {1} and minutes {2}.
  static std::string Span_Text(double seconds, std::string_view pattern);
  // The game-day time now as "yyyyMMddHHmmss".
  static std::string GameNow();

  // Sets the scores, checks the window, names the icon.
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool paused) override;

  bool Is_UI_Open() const;
  void Enable_UI();
  void Disable_UI();
  void Start_MiniGame();
  bool Can_StartMiniGame() const;
  void Stop_MiniGame();
  void Restart_MiniGame();
  void Save_BestScore(int score);
  void Save_SaveScore(int score);
  void Get_BestScore();
  void Get_SaveScore();
  void Set_RecoveryItem();
  void Save_RecoveryTime();
  void Set_RecoveryTime();
  void Add_RecoveryTime(int itemCount);
  void Add_Item();
  void Refresh();
  void Refresh_RecoveryTime();
  void Set_Date();
  void Set_DateText();
  void Set_DollCode(const std::string& key);

  MiniGameDatabase* Database() const { return m_database.get(); }
  int CurrentScore() const;
  int BestScore() const { return m_bestScore; }
  int SaveScore() const { return m_saveScore; }
  std::string StartDate() const { return m_startDate; }
  std::string EndDate() const { return m_endDate; }
  int TicketCount() const;
  bool IsStart() const { return m_isStart; }
  float RecoveryTotal() const { return m_recoveryTime_total; }
  float RecoveryNext() const { return m_recoveryTime; }
  float RemainTime() const { return m_remainTime; }

  engine::Ref<MiniGameDatabase> m_database;
  engine::Ref<Game_MiniGame> m_miniGame;
  engine::Ref<UI_MiniGame> m_miniGame_ui;
  engine::Ref<engine::GameObject> m_icon;
  engine::Ref<engine::Text> m_title_icon;
  engine::Ref<engine::Text> m_dateText_icon;

 private:
  // The best score alone, for a run that goes on after a crash: its points are added once, at its stop.
  void Keep_BestScore(int score);
  void Show_Icon(bool on);

  int m_bestScore = 0;
  int m_saveScore = 0;
  float m_time = 0.0f;
  float m_endTime = 0.0f;
  float m_remainTime = 0.0f;
  bool m_needCheck_start = false;
  bool m_needCheck_end = false;
  bool m_isStart = false;
  float m_currentTime = m_TimeTerm;
  float m_recoveryTime_total = 0.0f;
  float m_recoveryTime = m_recoveryItemTerm;
};

}  // namespace game
