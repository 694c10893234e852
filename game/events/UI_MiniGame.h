// The runner event's window: the title, time left, tickets and time until they are full over the
// game itself, with the ready screen and doll choice before a run and the play screen during one.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class Game_MiniGame;
class UI_MiniGame_DollSelect;
class UI_MiniGame_Loading;
class UI_MiniGame_Play;
class UI_MiniGame_Ready;

class UI_MiniGame : public engine::Component {
 public:
  static constexpr float m_updateTerm = 1.0f;

  // "{0:D2}:{1:D2}" of whole minutes and seconds; "00:00" for none.
  static std::string Time_Text(float seconds);

  // Each opening: the ready screen, the doll choice reset, the cover, a random picture set.
  void OnEnable() override;
  // Each closing drops a run in progress (its points count nowhere).
  void OnDisable() override;
  void Update() override;

  void Init();
  void Set_DateText();
  void Refresh_ItemCount();
  void Refresh_Time(float seconds);
  void Set_ReadyMode(bool haveEvent);
  void Set_PlayMode(int best, int current);
  void Set_Ready();
  void Set_Play();
  void End_Game(bool canRestart);
  void OnClick_Cost();

  engine::Ref<Game_MiniGame> m_game;
  engine::Ref<UI_MiniGame_Play> m_play;
  engine::Ref<UI_MiniGame_Ready> m_ready;
  engine::Ref<UI_MiniGame_DollSelect> m_dollSelect;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_dateText;
  engine::Ref<engine::Text> m_timer;
  engine::Ref<engine::Text> m_itemCountText;
  engine::Ref<UI_MiniGame_Loading> m_loading;
  float m_currentUpdateTerm = m_updateTerm;
  float m_remainTime = 0.0f;

 private:
  bool m_dollSelectReset = false;
};

}  // namespace game
