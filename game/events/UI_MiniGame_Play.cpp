/*
 * Shows the score of a run and handles the choice after a crash. Init sets the best score to beat,
 * Update_Score raises it on screen as the run passes it, and End_Game swaps the running view for
 * the crash panel. From there the player either stops or pays hearts to go on, and both paths hand
 * over to the controller.
 */
#include "game/events/UI_MiniGame_Play.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundResource.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameTexts.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {
void Say(const engine::Ref<engine::Text>& text, const std::string& code) {
  if (text) text->text = PopupManager::instance()->GetOutputContext(code);
}
}  // namespace

// A score of nothing yet reads "0", not an empty line under its label.
std::string UI_MiniGame_Play::Score_Text(int score) { return TextFormat::FormatValue(score, "N0"); }

void UI_MiniGame_Play::Init(int bestScore, int currentScore) {
  if (m_restartHeartCountText) m_restartHeartCountText->text = std::to_string(m_restartItemCount);
  if (m_gameOver) m_gameOver->SetActive(false);
  if (m_ing) m_ing->SetActive(true);
  Refresh_Text(bestScore, currentScore);
  // The mark Update_Score compares with, so it has to be set before the first score of the run
  // arrives.
  m_saveBestScore = bestScore;
  Say(m_bestScoreText, MiniGameTexts::kBest);
  Say(m_currentScoreText, MiniGameTexts::kCurrent);
  Say(m_jumpText, MiniGameTexts::kJump);
  Say(m_subTitleText, MiniGameTexts::kSubTitle);
  Say(m_gameOverText, MiniGameTexts::kGameOver);
  Say(m_restartText, MiniGameTexts::kRestartInfo);
}

void UI_MiniGame_Play::Update_Score(int currentScore) {
  // With a best of 500, a score of 480 leaves it alone, 510 plays the sound and becomes the best,
  // and 520 raises it silently. A score equal to the best changes nothing.
  if (currentScore > m_saveBestScore) {
    if (m_onece && m_score_best) m_score_best->Play_SFXSound("sfx_NewScore");
    m_onece = false;
    m_saveBestScore = currentScore;
  }
  Refresh_Text(m_saveBestScore, currentScore);
}

void UI_MiniGame_Play::Refresh_Text(int bestScore, int currentScore) {
  if (m_bestScore) m_bestScore->text = Score_Text(bestScore);
  if (m_currentScore) m_currentScore->text = Score_Text(currentScore);
}

void UI_MiniGame_Play::End_Game(bool canRestart) {
  // Kept because the button style is only a look; OnClick_Restart tests this flag itself.
  m_canRestart = canRestart;
  if (m_gameOver) m_gameOver->SetActive(true);
  if (m_ing) m_ing->SetActive(false);
  PopupManager* words = PopupManager::instance();
  if (m_restartButton) m_restartButton->Initiate(words->GetOutputContext(MiniGameTexts::kRestartButton), "", canRestart ? "button_normal" : "button_null", "");
  if (m_stopButton) m_stopButton->Initiate(words->GetOutputContext(MiniGameTexts::kStopButton), "", "button_normal", "");
}

void UI_MiniGame_Play::OnClick_Stop() {
  // Arms the new-best sound for the next run. A paid restart does not pass here, so a run that is
  // continued stays silent if the sound was already used.
  m_onece = true;
  if (m_game) m_game->Stop_MiniGame();
}

void UI_MiniGame_Play::OnClick_Restart() {
  if (!m_canRestart) return;
  ItemManager* items = ItemManager::instance();
  // Two hearts are too few for the cost of three: the shop opens and the crash panel stays, so the
  // player can buy and press again. With five, two remain and the toast shows -3.
  if (items->Heart() < m_restartItemCount) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0002");
    StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency);
    return;
  }
  items->Heart(items->Heart() - m_restartItemCount);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Heart", -m_restartItemCount);
  if (m_gameOver) m_gameOver->SetActive(false);
  if (m_ing) m_ing->SetActive(true);
  if (m_game) m_game->Restart_MiniGame();
}

}  // namespace game
