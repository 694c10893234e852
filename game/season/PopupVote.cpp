/*
 * Runs the season's vote: the player picks a candidate, sets a count and pays with hearts or
 * dollars. Display gets the popup, prepares it through Init_PopupVote and has the popup manager
 * show it. A choice in a cell sets m_currentCode and a change of count reprices the buttons; Vote
 * then charges through VoteSender, and the answer comes back to Voted. m_sending covers the wait
 * for that answer and m_lock the pause after it, with m_canVote false through both until Update
 * lifts it.
 */
#include "game/season/PopupVote.h"

#include <cstdio>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/data/OutputManager.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/season/PopupVote_Item.h"
#include "game/season/PopupVote_SetCount.h"
#include "game/season/SeasonPassManager.h"
#include "game/season/VoteSender.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::UiBuilder;

namespace {
// The number of cells made, whatever the season: further candidates get no cell, and cells without
// a candidate are hidden by Set_Items.
constexpr int kCells = 3;

std::string Filled(const std::string& code, const std::string& value) {
  return TextFormat::Format(PopupCalls::Text(code), {value});
}
}  // namespace

PopupVote* PopupVote::Layout(engine::GameObject* parent) {
  engine::RectTransform* root = UiBuilder::CreateRect(parent, "PopupVote", {1080.0f, 1920.0f});
  UiBuilder::Fill(root);
  auto* p = root->gameObject()->AddComponent<PopupVote>();
  engine::Image* card = UiBuilder::CreatePanel(root->gameObject(), "Base", {960.0f, 1240.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  engine::GameObject* go = card->gameObject();
  p->m_title = UiBuilder::CreateText(go, "Title", "", 50, engine::TextAnchor::MiddleCenter, {760.0f, 80.0f});
  p->m_title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_title.get()), {0.5f, 1.0f}, {0.0f, -70.0f});
  p->m_context = UiBuilder::CreateText(go, "Context", "", 32, engine::TextAnchor::MiddleCenter, {860.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_context.get()), {0.5f, 1.0f}, {0.0f, -145.0f});
  engine::RectTransform* row = UiBuilder::CreateRect(go, "Items", {920.0f, 420.0f});
  UiBuilder::Place(row, {0.5f, 1.0f}, {0.0f, -240.0f});
  // Handed to the cells and buttons so that their callbacks can test whether the popup still
  // exists.
  engine::Ref<PopupVote> ref(p);
  for (int i = 0; i < kCells; ++i) {
    PopupVote_Item* cell = PopupVote_Item::Layout(row->gameObject(), "Item" + std::to_string(i + 1));
    // Centres the row around the middle cell: x is -300, 0 and 300, and cells 280 wide leave gaps
    // of 20. The 1 subtracted fits three cells, so it has to change with kCells.
    UiBuilder::Place(UiBuilder::RectOf(cell), {0.5f, 0.5f}, {(static_cast<float>(i) - 1.0f) * 300.0f, 0.0f});
    UiBuilder::RectOf(cell)->setSizeDelta({280.0f, 400.0f});
    cell->m_onSelect = [ref](const std::string& code) { if (ref) ref->Select_Vote(code); };
    p->m_items.emplace_back(cell);
  }
  p->m_setCount = PopupVote_SetCount::Layout(go);
  UiBuilder::Place(UiBuilder::RectOf(p->m_setCount.get()), {0.5f, 0.0f}, {0.0f, 380.0f});
  p->m_daily = UiBuilder::CreateText(go, "Daily", "", 30, engine::TextAnchor::MiddleCenter, {860.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_daily.get()), {0.5f, 0.0f}, {0.0f, 290.0f});
  p->m_heartButton = ButtonPopup::Layout(go, "BtnHeart", {400.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_heartButton.get()), {0.5f, 0.0f}, {-220.0f, 130.0f});
  p->m_heartButton->onClick.AddListener([ref] { if (ref) ref->OnClick_Vote_heart(); });
  p->m_dollorButton = ButtonPopup::Layout(go, "BtnDollar", {400.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_dollorButton.get()), {0.5f, 0.0f}, {220.0f, 130.0f});
  p->m_dollorButton->onClick.AddListener([ref] { if (ref) ref->OnClick_Vote_dollar(); });
  engine::Button* close = UiBuilder::CreateButton(go, "Close", "X", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([] { PopupManager::instance()->Hide_Vote(); });
  root->gameObject()->SetActive(false);
  return p;
}

// Finds the popup through the manager's m_vote and builds it on first use, or again if that object
// is gone. Gives null when there is no manager object to hang it on, which Display checks.
PopupVote* PopupVote::Get() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->m_vote) {
    engine::GameObject* parent = PopupCalls::ManagerObject();
    if (!parent) return nullptr;
    popups->m_vote = Layout(parent)->gameObject();
    // Just over the manager's dim blocker, under its toasts and other popups.
    popups->m_vote->transform()->SetSiblingIndex(1);
  }
  return popups->m_vote->GetComponent<PopupVote>();
}

void PopupVote::Display() {
  PopupVote* vote = Get();
  if (!vote) return;
  // The popup manager refuses the seasons without a vote; the popup is prepared only for the others.
  if (SeasonPassManager::instance()->m_currentSeasonCode != "SP_2110") vote->Init_PopupVote();
  PopupManager::instance()->Display_PopupVote();
}

// Picks the rows whose "state" is exactly the season's code. The season's own row in the same
// table is found by "SessonCode" instead, so the two columns must not be mixed up.
std::vector<PopupVote::Candidate> PopupVote::Candidates(const std::string& seasonCode) {
  std::vector<Candidate> list;
  const std::vector<TableReader::Row>* rows = TableReader::Read("JsonSeasonPassVote.json");
  if (!rows || seasonCode.empty()) return list;
  for (const TableReader::Row& row : *rows) {
    if (TableReader::Text(row.cells, "state") != seasonCode) continue;
    // The values fill Candidate by position: code, title, image.
    list.push_back({TableReader::Text(row.cells, "VariableCode"), TableReader::Text(row.cells, "TitleCodeKor"),
                    TableReader::Text(row.cells, "Image")});
  }
  return list;
}

void PopupVote::GetSeasonPassVoteDataFromJson() {
  // Candidates already loaded are kept, even if the season has changed since; Init_PopupVote
  // compares the codes and calls Clear_Data for that case. An empty list is read again at the next
  // call.
  if (!m_seasonPassData.empty()) return;
  m_seasonPassCode = SeasonPassManager::instance()->m_currentSeasonCode;
  m_seasonPassData = Candidates(m_seasonPassCode);
}

void PopupVote::Clear_Data() {
  // Has to come first, or the load would return at once with the old season's candidates.
  m_seasonPassData.clear();
  GetSeasonPassVoteDataFromJson();
}

// Brings the popup to a fresh state at each display. The cells are filled before Refresh asks for
// their counts, since the answers are written into them.
void PopupVote::Init_PopupVote() {
  if (m_seasonPassData.empty()) GetSeasonPassVoteDataFromJson();
  else if (m_seasonPassCode != SeasonPassManager::instance()->m_currentSeasonCode) Clear_Data();
  // Lifts the pause left from an earlier vote. m_sending is left alone, so a vote still waiting
  // for its answer goes on blocking a second one.
  m_canVote = true;
  m_lock = 0;
  // With no candidate chosen both buttons show as unavailable until Select_Vote.
  m_currentCode.clear();
  Set_Items();
  if (m_setCount) m_setCount->Init([this](int heart, int dollar) { Set_ButtonRefresh(heart, dollar); });
  Refresh();
  if (m_title) m_title->text = PopupCalls::Text("system_0014");
  if (m_context) m_context->text = PopupCalls::Text("system_0015");
  Set_DailyCount();
}

void PopupVote::Set_Items() {
  for (size_t i = 0; i < m_items.size(); ++i) {
    const bool used = i < m_seasonPassData.size();
    m_items[i]->gameObject()->SetActive(used);
    if (!used) continue;
    const Candidate& c = m_seasonPassData[i];
    // The count starts at 0 and is replaced when Refresh gets its answer.
    m_items[i]->Init_VoteItem(c.code, OutputManager::instance()->Get_VoteOutput(c.title), c.image, 0);
  }
}

void PopupVote::Refresh() {
  for (size_t i = 0; i < m_items.size() && i < m_seasonPassData.size(); ++i) {
    engine::Ref<PopupVote_Item> cell = m_items[i];
    // The counts arrive later and one by one, so each callback holds its own cell and tests that
    // it still exists.
    ServerManager::instance()->Cloud().Get_Vote(m_seasonPassData[i].code, [cell](const std::string& code, int count) {
      if (cell) cell->Refresh(code, count);
    });
  }
}

void PopupVote::Select_Vote(const std::string& code) {
  // Clears the mark on the shown cells so that two cannot stay marked; this method sets no mark
  // itself.
  for (auto& cell : m_items)
    if (cell && cell->gameObject()->activeSelf()) cell->Set_Select(false);
  m_currentCode = code;
  if (m_setCount) Set_ButtonRefresh(m_setCount->HeartCost(), m_setCount->DollarCost());
}

void PopupVote::Set_ButtonRefresh(int heartCost, int dollarCost) {
  ItemManager* items = ItemManager::instance();
  // Dollars are kept in hundredths and shown whole: 300 gives 3.0 + 0.1, cut to 3. The 0.1 makes
  // up for a product that falls just short of a whole number, which the cast would otherwise cut
  // to one less.
  const int wholeDollars = static_cast<int>(0.1 + std::abs(dollarCost) * 0.01);
  const bool chosen = !m_currentCode.empty();
  // Each button needs a chosen candidate and enough of its own currency, compared in the raw
  // amount and not in the shown one. This just picks the look; Vote tests both again at the click.
  if (m_heartButton)
    m_heartButton->Initiate(Filled("system_0017", std::to_string(heartCost)), "",
                            chosen && items->Heart() >= heartCost ? "button_normal" : "button_null", "icon_cash");
  if (m_dollorButton)
    m_dollorButton->Initiate(Filled("system_0018", std::to_string(wholeDollars)), "",
                             chosen && items->Dollar() >= dollarCost ? "button_normal" : "button_null", "icon_money");
}

void PopupVote::OnClick_Vote_heart() { Vote(true); }
void PopupVote::OnClick_Vote_dollar() { Vote(false); }

// Both buttons end here. The checks run in order: a missing choice and a missing balance are
// answered with a toast, while a click during the wait or the pause is dropped silently.
void PopupVote::Vote(bool withHeart) {
  if (m_currentCode.empty()) {
    PopupCalls::Toast(PopupCalls::Text("toast_0169"));
    return;
  }
  if (!m_canVote || m_sending || !m_setCount) return;
  ItemManager* items = ItemManager::instance();
  const int amount = m_setCount->Count();
  const int cost = withHeart ? m_setCount->HeartCost() : m_setCount->DollarCost();
  if ((withHeart ? items->Heart() : items->Dollar()) < cost) {
    PopupCalls::Toast(PopupCalls::Text(withHeart ? "toast_0002" : "toast_0001"));
    return;
  }
  // Charged now, with the vote kept beside the charge, so the money cannot be spent twice while the back
  // end answers, and a kill never leaves a charge without its vote (see VoteSender).
  const char* type = withHeart ? "Heart" : "Dollar";
  const std::string code = m_currentCode;
  // One of the two is zero, so a vote is paid in a single currency.
  const int heartSpent = withHeart ? cost : 0, dollarSpent = withHeart ? 0 : cost;
  // Set before Cast: if the answer came before Cast returned, setting it afterwards would undo
  // Voted's reset and block voting.
  m_sending = true;
  m_canVote = false;
  engine::Recorder::Record("PopupVote", "Vote", code + " " + std::to_string(amount) + " " + type);
  engine::Ref<PopupVote> self(this);
  // The answer is handled with the code and amount of the vote that was sent, since the player may
  // have chosen another candidate by then.
  VoteSender::Cast(SeasonPassManager::instance()->m_currentSeasonCode, code, amount, heartSpent, dollarSpent,
                   [self](const VoteSender::Pending& vote, VoteSender::Outcome outcome) {
                     if (self) self->Voted(vote.code, vote.amount, outcome);
                   });
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(type, -cost);
  UIManager::instance()->Refresh();
}

void PopupVote::Voted(const std::string& code, int amount, VoteSender::Outcome outcome) {
  m_sending = false;
  // The pause starts with the answer, whatever the outcome. m_canVote is still false here, and
  // Update sets it once the time has run out.
  m_lock = kLockSeconds;
  // Redrawn before the outcomes are told apart, so the shown balance also follows a refund.
  UIManager::instance()->Refresh();
  if (outcome == VoteSender::Outcome::Refunded) {
    engine::Recorder::Record("PopupVote", "Refunded", code + " " + std::to_string(amount));
    PopupCalls::Toast(PopupCalls::Text("seasonpass_0011"));
    return;
  }
  if (outcome == VoteSender::Outcome::Later) {
    // Paid and kept: it goes to the back end at the next start.
    PopupCalls::Toast(PopupCalls::Text("toast_vote_later"));
    return;
  }
  // Finds the cell by the vote's code, not by the current choice, and adds the amount on the spot
  // without asking the back end again.
  for (auto& cell : m_items)
    if (cell && cell->m_code == code) cell->Increase_Vote(amount);
  // Reads the saved record again; nothing is added to the day's count in this method.
  Set_DailyCount();
  PopupCalls::Toast(Filled("toast_0144", std::to_string(amount)));
  if (m_setCount) Set_ButtonRefresh(m_setCount->HeartCost(), m_setCount->DollarCost());
}

void PopupVote::Update() {
  // While a vote is under way the pause must not run down, or voting would open again before the
  // answer.
  if (m_canVote || m_sending) return;
  m_lock -= engine::Time::deltaTime();
  if (m_lock <= 0) m_canVote = true;
}

// The device's local date with leading zeros, such as "2029-01-05". The fixed form lets the date
// be compared as text; its 10 characters and the end mark fit in the 16 bytes.
std::string PopupVote::Today() {
  const engine::DeviceClock::Civil day = engine::DeviceClock::CivilOf(engine::DeviceClock::LocalNow());
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", day.year, day.month, day.day);
  return text;
}

// Reads a record of the form date, comma, count: "2029-01-05,30" gives 30 on that day and 0 on any
// other. A record without a comma, or with a count that cannot be read, gives 0 too.
int PopupVote::DailyCount(const std::string& record, const std::string& today) {
  const size_t comma = record.rfind(',');
  if (comma == std::string::npos || record.substr(0, comma) != today) return 0;
  return TableReader::WholeNumber(record.substr(comma + 1)).value_or(0);
}

void PopupVote::Set_DailyCount() {
  SaveManager* save = SaveManager::instance();
  const std::string today = Today();
  const std::string record = save->Get_GeneralInfo(m_dailyCountKey);
  m_dailyCount = DailyCount(record, today);
  // A missing record or one from another day is replaced by today's with 0. One that already
  // begins with today's date and the comma is left as it is, so opening the popup does not wipe
  // the day's count.
  if (record.rfind(today + ",", 0) != 0) save->Save_GeneralInfo(m_dailyCountKey, today + ",0");
  if (m_daily) m_daily->text = Filled("seasonpass_0010", std::to_string(m_dailyCount));
}

void PopupVote::Add_DailyCount(int count) {
  // An old record counts as 0 here, so the first addition of a day starts afresh: "2029-01-05,30"
  // plus 5 on the next day becomes "2029-01-06,5". The shown text follows at the next
  // Set_DailyCount.
  const int total = DailyCount(SaveManager::instance()->Get_GeneralInfo(m_dailyCountKey), Today()) + count;
  SaveManager::instance()->Save_GeneralInfo(m_dailyCountKey, Today() + "," + std::to_string(total));
}

}  // namespace game
