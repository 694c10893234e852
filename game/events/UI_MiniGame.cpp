/*
 * Switches the window between its ready and play screens and keeps its texts current. Enabling
 * runs Init, which fills the child screens and works out the time left; Update then counts that
 * down one term at a time. Set_ReadyMode and Set_PlayMode swap the screens around a run, and
 * disabling ends the game and puts the ready state back. Child references are tested before use,
 * so a window lacking some of them still works.
 */
#include "game/events/UI_MiniGame.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"
#include "game/events/Game_MiniGame.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameTexts.h"
#include "game/events/UI_MiniGame_DollSelect.h"
#include "game/events/UI_MiniGame_Loading.h"
#include "game/events/UI_MiniGame_Play.h"
#include "game/events/UI_MiniGame_Ready.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

std::string UI_MiniGame::Time_Text(float seconds) {
  // Written as a negated comparison so that NaN also ends here instead of reaching the integer
  // cast. Fractions are cut and minutes may pass 59: 125.9 gives "02:05" and 3725 gives "62:05".
  if (!(seconds > 0.0f)) return "00:00";
  const long long whole = static_cast<long long>(seconds);
  char text[32];
  std::snprintf(text, sizeof(text), "%02lld:%02lld", whole / 60, whole % 60);
  return text;
}

void UI_MiniGame::OnEnable() {
  if (!m_dollSelectReset && m_dollSelect) {
    m_dollSelectReset = true;
    m_dollSelect->Init_DollSelect();
  }
  Init();
  m_currentUpdateTerm = m_updateTerm;
  // Needs the m_remainTime that Init has just set, and must come before the cover's Init, which is
  // handed this finished text.
  Set_DateText();
  if (m_loading) m_loading->Init(m_dateText ? m_dateText->text : std::string());
  if (m_game) m_game->Set_MapCode("Set_" + std::to_string(engine::Random::Range(1, 4)));
}

void UI_MiniGame::OnDisable() {
  if (!m_game) return;
  m_game->End_Game(false);
  m_game->Finish_Game();
  Init();
}

void UI_MiniGame::Update() {
  m_currentUpdateTerm -= engine::Time::deltaTime();
  if (m_currentUpdateTerm > 0.0f) return;
  // Falls by one whole term per refresh, however long the frame was; the next Init takes the value
  // from the clock again.
  m_remainTime -= m_updateTerm;
  Set_DateText();
  m_currentUpdateTerm = m_updateTerm;
}

void UI_MiniGame::Init() {
  if (m_titleText) m_titleText->text = PopupManager::instance()->GetOutputContext(MiniGameTexts::kTitle);
  if (m_ready) m_ready->Init(false);
  if (m_dollSelect) m_dollSelect->Init_DollSelect();
  Set_Ready();
  m_remainTime = static_cast<float>(TimeManager::Calculate_TimeDiff(MiniGameController::GameNow(), MiniGameController::m_endDate));
  Refresh_ItemCount();
}

void UI_MiniGame::Set_DateText() {
  if (m_dateText) m_dateText->text = MiniGameController::Span_Text(m_remainTime);
}

void UI_MiniGame::Refresh_ItemCount() {
  if (m_itemCountText)
    m_itemCountText->text = std::to_string(MiniGameController::instance()->TicketCount()) + "/" +
                            std::to_string(MiniGameController::m_itemMaxCount);
}

void UI_MiniGame::Refresh_Time(float seconds) {
  if (m_timer) m_timer->text = Time_Text(seconds);
}

void UI_MiniGame::Set_ReadyMode(bool haveEvent) {
  if (m_dollSelect) m_dollSelect->gameObject()->SetActive(true);
  // The ready object is switched on before m_ready->Init, because building the reward slots there
  // checks whether that object is active in the hierarchy. haveEvent decides whether the score bar
  // is animated or set at once.
  Set_Ready();
  if (m_dollSelect) m_dollSelect->Init_DollSelect();
  if (m_ready) m_ready->Init(haveEvent);
}

void UI_MiniGame::Set_PlayMode(int best, int current) {
  if (m_dollSelect) m_dollSelect->gameObject()->SetActive(false);
  Set_Play();
  if (m_play) m_play->Init(best, current);
}

void UI_MiniGame::Set_Ready() {
  if (m_play) m_play->gameObject()->SetActive(false);
  if (m_ready) m_ready->gameObject()->SetActive(true);
}

void UI_MiniGame::Set_Play() {
  if (m_play) m_play->gameObject()->SetActive(true);
  if (m_ready) m_ready->gameObject()->SetActive(false);
}

void UI_MiniGame::End_Game(bool canRestart) {
  if (m_play) m_play->End_Game(canRestart);
}

void UI_MiniGame::OnClick_Cost() { StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency); }

}  // namespace game
