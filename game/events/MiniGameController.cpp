/*
 * Runs a dated mini-game event on two clocks: the event window, worked out by Set_Date, and a
 * ticket recovery clock that Update counts down once a second. Start loads the tables and scores
 * and opens or closes the event. The recovery clock is stored as a total of seconds plus the date
 * it was written, and Set_RecoveryItem turns the time since then into tickets. A run spends
 * tickets in Start_MiniGame and hands its score to the saves in Stop_MiniGame. Window and icon may
 * be null, so they are checked before use.
 */
#include "game/events/MiniGameController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/events/Game_MiniGame.h"
#include "game/events/MiniGameDatabase.h"
#include "game/events/UI_MiniGame.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or a value too big
// for int gives 0.
int ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Unlike ParseInt, this takes a number followed by other characters: "12.5x" gives 12.5.
// from_chars also reads "inf" and "nan", and the finite check turns those into 0 before they can
// reach the recovery sums.
float ParseFloat(const std::string& text) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && std::isfinite(value) ? value : 0.0f;
}

// The shortest decimal text that reads back as the same float.
std::string FloatText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

ItemManager::ItemInfo* Ticket() { return ItemManager::instance()->Get_ItemInfo(std::string(MiniGameController::m_miniGameItem)); }

SaveManager* Save() { return SaveManager::instance(); }

}  // namespace

MiniGameController::Recovery MiniGameController::Recover(int count, float storedTotal, double elapsed) {
  Recovery r;
  if (elapsed < 0.0) elapsed = 0.0;
  // Strictly more time than was left means full: with 1200 stored and 1300 gone, 40 tickets get 10
  // more. A count at or above the maximum gets 0, not a negative number, so extra tickets stay.
  if (elapsed - storedTotal > 0.0) {
    // Full again while away.
    r.add = count <= m_itemMaxCount - 1 ? m_itemMaxCount - count : 0;
    r.total = 0.0f;
    return r;
  }
  r.add = static_cast<int>(elapsed / m_recoveryItemTerm);
  r.total = storedTotal - static_cast<float>(elapsed);
  r.hasNext = true;
  // What is left past whole terms is the wait for the next ticket: 1200 stored and 300 gone leave
  // 900, which is seven terms of 120 and 60 seconds more.
  r.next = std::fmod(r.total, m_recoveryItemTerm);
  // A total of whole terms has a whole term to go before its next ticket, not none.
  if (r.next <= 0.0f) r.next = m_recoveryItemTerm;
  return r;
}

std::string MiniGameController::Span_Text(double seconds) {
  return Span_Text(seconds, PopupManager::instance()->GetOutputContext("system_span_dhm"));
}

// Seconds below a full minute are dropped: 100000 gives 1 day, 3 hours and 46 minutes, and 59
// gives three zeros.
std::string MiniGameController::Span_Text(double seconds, std::string_view pattern) {
  const long long total = seconds > 0.0 ? static_cast<long long>(seconds) : 0;
  const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60;
  return TextFormat::Format(pattern, {int64_t{days}, int64_t{hours}, int64_t{minutes}});
}

std::string MiniGameController::GameNow() {
  return TextFormat::FormatDate(TimeManager::Get_GameTime(), TimeManager::kTimeTextFormat);
}

void MiniGameController::Start() {
  if (!m_miniGame) return;
  if (m_database) m_database->Init_Database();
  m_miniGame->Init();
  Get_BestScore();
  Get_SaveScore();
  Set_Date();
  m_remainTime = static_cast<float>(TimeManager::Calculate_TimeDiff(GameNow(), m_endDate));
  if (m_title_icon) m_title_icon->text = PopupManager::instance()->GetOutputContext("system_0598");
  Set_DateText();
}

void MiniGameController::Show_Icon(bool on) {
  if (m_icon) m_icon->SetActive(on);
}

bool MiniGameController::Is_UI_Open() const { return m_miniGame_ui && m_miniGame_ui->gameObject()->activeInHierarchy(); }

void MiniGameController::Enable_UI() {
  if (!QuestManager::instance()->CanUseHere(QuestManager::OPEN::MAKE_DOLL)) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0289");
    return;
  }
  if (m_miniGame_ui) m_miniGame_ui->gameObject()->SetActive(true);
}

void MiniGameController::Disable_UI() {
  if (m_miniGame_ui) m_miniGame_ui->gameObject()->SetActive(false);
}

// Both differences run from now to the date, so a positive value is still ahead. A start
// difference of exactly 0 counts as begun and an end difference of exactly 0 as still on.
void MiniGameController::Set_Date() {
  m_currentTime = m_TimeTerm;
  const std::string now = GameNow();
  m_time = static_cast<float>(TimeManager::Calculate_TimeDiff(now, m_startDate));
  m_endTime = static_cast<float>(TimeManager::Calculate_TimeDiff(now, m_endDate));
  m_isStart = false;
  if (m_time > 0.0f) {
    Show_Icon(false);
    Disable_UI();
    m_needCheck_start = true;
    m_needCheck_end = false;
  } else if (m_endTime < 0.0f) {
    Show_Icon(false);
    if (m_miniGame_ui) {
      m_miniGame_ui->gameObject()->SetActive(false);
      // After the end the window is destroyed for good; clearing the reference lets the null
      // checks in Enable_UI, Update and Start_MiniGame pass over it.
      engine::GameObject::Destroy(m_miniGame_ui->gameObject());
      m_miniGame_ui = nullptr;
    }
  } else {
    m_needCheck_start = false;
    m_needCheck_end = true;
    m_isStart = true;
    Show_Icon(true);
    Set_RecoveryItem();
  }
}

void MiniGameController::Update() {
  const float dt = engine::Time::deltaTime();
  if (m_needCheck_start && m_time > 0.0f) {
    m_time -= dt;
    if (m_time <= 0.0f) {
      Set_RecoveryItem();
      m_needCheck_start = false;
      Show_Icon(true);
      m_isStart = true;
    }
  }
  if (m_needCheck_end && m_endTime > 0.0f) {
    m_endTime -= dt;
    if (m_endTime <= 0.0f) {
      m_needCheck_end = false;
      Show_Icon(false);
      m_isStart = false;
    }
  }
  if (!m_isStart) return;
  m_currentTime -= dt;
  if (m_currentTime > 0.0f) return;
  m_currentTime = m_TimeTerm;
  m_recoveryTime -= m_TimeTerm;
  m_recoveryTime_total -= m_TimeTerm;
  m_remainTime -= m_TimeTerm;
  {
    // A ticket back and the clock that paid for it land together.
    SaveManager::OneCommit one;
    // This clock keeps cycling at a full count too, where Add_Item adds nothing.
    // m_recoveryTime_total then falls below 0, which Add_RecoveryTime evens out.
    if (m_recoveryTime <= 0.0f) {
      m_recoveryTime = m_recoveryItemTerm;
      Add_Item();
    }
    Save_RecoveryTime();
  }
  if (m_miniGame_ui) {
    m_miniGame_ui->Refresh_Time(m_recoveryTime_total);
    m_miniGame_ui->Refresh_ItemCount();
  }
  Set_DateText();
}

void MiniGameController::Set_DateText() {
  if (m_dateText_icon) m_dateText_icon->text = Span_Text(m_remainTime);
}

// Coming back can raise both this and the pause callback. The first catch-up writes a new date, so
// the second finds next to no time left to pay for.
void MiniGameController::OnApplicationFocus(bool focus) {
  if (focus) Set_RecoveryItem();
}

void MiniGameController::OnApplicationPause(bool paused) {
  if (!paused) Set_RecoveryItem();
}

int MiniGameController::TicketCount() const {
  ItemManager::ItemInfo* ticket = Ticket();
  return ticket ? ticket->m_iItemCount : 0;
}

void MiniGameController::Set_RecoveryItem() {
  // The tickets and their recovery clock land together, so a kill never gives them back twice.
  SaveManager::OneCommit one;
  const std::string stored = Save()->Get_GeneralInfo(kKeyRecoveryTime);
  const std::string date = Save()->Get_GeneralInfo(kKeyRecoveryDate);
  ItemManager::ItemInfo* ticket = Ticket();
  // Either entry missing counts as a first run: the full 50 tickets are added to whatever is
  // there, and the clock is written for the next catch-up.
  if (stored.empty() || date.empty()) {
    if (ticket) ItemManager::instance()->Add_Item(ticket, m_itemMaxCount);
    Save_RecoveryTime();
    m_recoveryTime_total = 0.0f;
    return;
  }
  const float total = ParseFloat(stored);
  // The date is written and read on the device's UTC clock alone, so the fetched clock can never
  // make time run backwards; a clock set back counts as no time away.
  double elapsed = 0.0;
  try {
    elapsed = TimeManager::Calculate_TimeDiff(TimeManager::Get_DateTime(date), TimeManager::Get_LocalTime_By_DateTime());
  } catch (const std::exception&) {
    engine::Log::Warning("MiniGameController: unreadable recovery date \"" + date + "\", counted as no time away");
  }
  // An unreadable date leaves elapsed at 0, so a stored total of 600 comes back as 600 with
  // nothing added.
  const Recovery r = Recover(ticket ? ticket->m_iItemCount : 0, total, elapsed);
  if (r.add > 0 && ticket) ItemManager::instance()->Add_Item(ticket, r.add);
  m_recoveryTime_total = r.total;
  if (r.hasNext) m_recoveryTime = r.next;
  // Puts the new total beside a new date; without it the next catch-up would pay for the same time
  // away again.
  Save_RecoveryTime();
}

// Total and date only make sense as a pair, since Recover takes the time since the date off the
// total. Change one without the other and the catch-up goes wrong.
void MiniGameController::Save_RecoveryTime() {
  Save()->Save_GeneralInfo(kKeyRecoveryTime, FloatText(m_recoveryTime_total));
  Save()->Save_GeneralInfo(kKeyRecoveryDate, TimeManager::Calculate_DestTime(0.0f));
}

void MiniGameController::Set_RecoveryTime() {
  const int count = TicketCount();
  m_recoveryTime_total = count <= m_itemMaxCount - 1 ? static_cast<float>(m_itemMaxCount - count) * m_recoveryItemTerm : 0.0f;
  Save_RecoveryTime();
}

void MiniGameController::Add_RecoveryTime(int itemCount) {
  // Start_MiniGame calls this before it takes the tickets, so the spend is taken off the count
  // here; removing them first would count it twice. With 60 tickets and 5 spent, 55 remain and no
  // recovery starts.
  if (TicketCount() - itemCount < m_itemMaxCount) {
    // From full, the first ticket is a whole term away, as the clock saved says after a restart.
    if (m_recoveryTime_total <= 0.0f) m_recoveryTime = m_recoveryItemTerm;
    // The total may have run below 0 while full; from -30, a spend of 5 tickets gives 600, not
    // 570.
    m_recoveryTime_total = std::max(m_recoveryTime_total, 0.0f) + static_cast<float>(itemCount) * m_recoveryItemTerm;
  }
  Save_RecoveryTime();
}

void MiniGameController::Add_Item() {
  ItemManager::ItemInfo* ticket = Ticket();
  if (ticket && ticket->m_iItemCount <= m_itemMaxCount - 1) ItemManager::instance()->Add_Item(ticket, 1);
}

void MiniGameController::Refresh_RecoveryTime() {
  Set_RecoveryTime();
  if (m_miniGame_ui) m_miniGame_ui->Refresh_ItemCount();
}

void MiniGameController::Refresh() {
  Refresh_RecoveryTime();
  if (m_miniGame_ui) m_miniGame_ui->Set_ReadyMode(false);
}

bool MiniGameController::Can_StartMiniGame() const { return TicketCount() > m_useItemCount - 1; }

void MiniGameController::Start_MiniGame() {
  if (!Can_StartMiniGame()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0288");
    return;
  }
  {
    // The tickets spent and the recovery they start land together.
    SaveManager::OneCommit one;
    Add_RecoveryTime(m_useItemCount);
    if (ItemManager::ItemInfo* ticket = Ticket()) ItemManager::instance()->Remove_Item(ticket, m_useItemCount);
  }
  if (m_miniGame_ui) {
    m_miniGame_ui->Set_PlayMode(m_bestScore, 0);
    m_miniGame_ui->Refresh_ItemCount();
  }
  if (m_miniGame) m_miniGame->Start_Game();
  engine::Log::Info("MiniGame: a run starts, " + std::to_string(TicketCount()) + " tickets left");
}

int MiniGameController::CurrentScore() const { return m_miniGame ? m_miniGame->Score() : 0; }

void MiniGameController::Restart_MiniGame() {
  if (!m_miniGame) return;
  m_miniGame->Restart_Game();
  // m_saveScore is left alone, because Stop_MiniGame adds the run's whole score: adding here as
  // well would count the points before the restart twice.
  Keep_BestScore(m_miniGame->Score());
}

void MiniGameController::Stop_MiniGame() {
  if (!m_miniGame) return;
  m_miniGame->Finish_Game();
  Save_BestScore(m_miniGame->Score());
  engine::Log::Info("MiniGame: a run stops at " + std::to_string(m_miniGame->Score()) + " points, " + std::to_string(m_saveScore) +
                    " in all");
  // Both scores are stored by now, so BestScore and SaveScore already include this run when the
  // window changes mode.
  if (m_miniGame_ui) m_miniGame_ui->Set_ReadyMode(true);
}

void MiniGameController::Save_BestScore(int score) {
  Save_SaveScore(score);
  Keep_BestScore(score);
}

void MiniGameController::Keep_BestScore(int score) {
  if (score <= m_bestScore) return;
  m_bestScore = score;
  Save()->Save_GeneralInfo(kKeyBestScore, std::to_string(score));
}

void MiniGameController::Save_SaveScore(int score) {
  m_saveScore += score;
  Save()->Save_GeneralInfo(kKeySaveScore, std::to_string(m_saveScore));
}

void MiniGameController::Get_BestScore() {
  m_bestScore = 0;
  const std::string text = Save()->Get_GeneralInfo(kKeyBestScore);
  if (!text.empty()) m_bestScore = ParseInt(text);
}

void MiniGameController::Get_SaveScore() {
  m_saveScore = 0;
  const std::string text = Save()->Get_GeneralInfo(kKeySaveScore);
  if (!text.empty()) m_saveScore = ParseInt(text);
}

void MiniGameController::Set_DollCode(const std::string& key) {
  if (m_miniGame) m_miniGame->Set_DollCode(key);
}

}  // namespace game
