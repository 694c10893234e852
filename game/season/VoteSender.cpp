/*
 * Carries a vote through a saved list of pending records: Cast appends the record along with the
 * charge, Send hands it to the cloud, and Answered removes it in the commit that books the count
 * or the refund. The saved list survives a restart, while the InFlight set lives in memory and
 * holds ids waiting for the save or for an answer. Cast's callback and Resend_Pending both go
 * through Send, whose insert into that set admits an id once until it is erased.
 */
#include "game/season/VoteSender.h"

#include <algorithm>
#include <set>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"
#include "game/season/PopupVote.h"
#include "game/season/SeasonPassManager.h"

namespace game {

namespace {

// The votes on their way to the back end in this run; one send each at a time.
std::set<std::string>& InFlight() {
  // Starts empty in a new run, so votes left in the save are free to be sent again.
  static std::set<std::string> ids;
  return ids;
}

// A comma splits fields and a slash splits records, so a code such as "a/b" would break one record
// in two.
bool PlainField(const std::string& text) {
  return !text.empty() && text.find_first_of(",/") == std::string::npos;
}

}  // namespace

std::vector<VoteSender::Pending> VoteSender::Parse(const std::string& saved) {
  std::vector<Pending> votes;
  for (const std::string& record : UI_Post::Parse_SeenList(saved)) {
    const std::vector<std::string> f = TableReader::Split(record);
    if (f.size() != 6) {
      engine::Log::Warning("Vote: an unreadable pending vote is left out: " + record);
      continue;
    }
    const auto amount = TableReader::WholeNumber(f[3]);
    const auto heart = TableReader::WholeNumber(f[4]);
    const auto dollar = TableReader::WholeNumber(f[5]);
    // The optionals are tested before they are dereferenced. A zero heart or dollar is valid, a
    // zero amount is not; f[1] goes unchecked because Cast accepts an empty season.
    if (!amount || !heart || !dollar || *amount <= 0 || *heart < 0 || *dollar < 0 || f[0].empty() || f[2].empty()) {
      engine::Log::Warning("Vote: an unreadable pending vote is left out: " + record);
      continue;
    }
    votes.push_back({f[0], f[1], f[2], *amount, *heart, *dollar});
  }
  return votes;
}

// Writes what Parse reads: ids x.7 and x.8 could give "x.7,S1,c3,5,0,20/x.8,S1,c3,1,10,0". An
// empty list gives an empty string.
std::string VoteSender::Text(const std::vector<Pending>& votes) {
  std::string text;
  for (const Pending& v : votes) {
    text += (text.empty() ? "" : "/") + v.sendId + "," + v.season + "," + v.code + "," + std::to_string(v.amount) + "," +
            std::to_string(v.heart) + "," + std::to_string(v.dollar);
  }
  return text;
}

std::vector<VoteSender::Pending> VoteSender::Pendings() { return Parse(SaveManager::instance()->Get_GeneralInfo(kPendingKey)); }

void VoteSender::Cast(const std::string& season, const std::string& code, int amount, int heart, int dollar, Done done) {
  // Checked before any money moves, so a refused code costs nothing.
  if (!PlainField(code) || (!season.empty() && !PlainField(season))) {
    engine::Log::Warning("Vote: a candidate code that cannot be kept: " + code);
    return;
  }
  SaveManager* save = SaveManager::instance();
  Pending vote;
  {
    // The money and the vote it pays for land together.
    SaveManager::OneCommit one;
    ItemManager* items = ItemManager::instance();
    if (heart) items->Heart(items->Heart() - heart);
    if (dollar) items->Dollar(items->Dollar() - dollar);
    // Unique for this device; the back end keeps each player's send ids apart.
    const int serial = save->Increase_GeneralCount(kSerialKey);
    // With serial 12 the id is the device identifier followed by ".12".
    vote = {engine::Application::deviceUniqueIdentifier() + "." + std::to_string(serial), season, code, amount, heart, dollar};
    std::vector<Pending> pending = Pendings();
    pending.push_back(vote);
    save->Save_GeneralInfo(kPendingKey, Text(pending));
  }
  engine::Recorder::Record("VoteSender", "Pending", vote.sendId);
  // The vote is already in Pendings() but perhaps not yet on disk; this mark keeps Resend_Pending
  // from sending it too early.
  InFlight().insert(vote.sendId);
  save->When_Saved([vote, done = std::move(done)] {
    // The mark has to go first, since Send returns at once for an id still in the set.
    InFlight().erase(vote.sendId);
    Send(vote, done);
  });
}

void VoteSender::Resend_Pending() {
  // Pendings() returns a fresh vector, so answers that rewrite the saved list cannot disturb this
  // loop.
  for (const Pending& vote : Pendings()) {
    if (InFlight().count(vote.sendId)) continue;
    engine::Log::Info("Vote: the pending vote " + vote.sendId + " is sent again");
    Send(vote, nullptr);
  }
}

void VoteSender::Send(const Pending& vote, Done done) {
  if (!InFlight().insert(vote.sendId).second) return;
  engine::Recorder::Record("VoteSender", "Send", vote.sendId);
  // The callback holds copies of vote and done, because the references may be gone when the answer
  // comes.
  ServerManager::instance()->Cloud().Cast_Vote(vote.code, vote.amount, vote.sendId, [vote, done](CloudTables::VoteAnswer answer) {
    InFlight().erase(vote.sendId);
    Answered(vote, static_cast<int>(answer), done);
  });
}

void VoteSender::Answered(const Pending& vote, int answer, const Done& done) {
  const auto said = static_cast<CloudTables::VoteAnswer>(answer);
  // A vote answered in an earlier run (or twice) is no longer pending: nothing lands twice.
  std::vector<Pending> pending = Pendings();
  const auto it = std::find_if(pending.begin(), pending.end(), [&vote](const Pending& p) { return p.sendId == vote.sendId; });
  // A vote no longer in the list also reports Later and touches neither money nor counts.
  if (said == CloudTables::VoteAnswer::Unreached || it == pending.end()) {
    if (said == CloudTables::VoteAnswer::Unreached) engine::Log::Warning("Vote: the vote " + vote.sendId + " waits to be sent again");
    if (done) done(vote, Outcome::Later);
    return;
  }
  pending.erase(it);
  {
    // Dropping the record and booking its result share one commit; split apart, a stop in between
    // could lose the result or book it twice.
    SaveManager::OneCommit one;
    SaveManager::instance()->Save_GeneralInfo(kPendingKey, Text(pending));
    if (said == CloudTables::VoteAnswer::Counted) {
      SeasonPassManager* pass = SeasonPassManager::instance();
      if (vote.season == pass->m_currentSeasonCode) {
        pass->Save_VoteCount(vote.code, vote.amount, vote.heart, vote.dollar);
      } else {
        // Counted for the season it was cast in.
        const std::string key = vote.season + SeasonPassManager::m_voteName;
        // A missing or unreadable count starts from 0; a saved "12" with an amount of 3 becomes
        // "15".
        const int before = TableReader::WholeNumber(SaveManager::instance()->Get_GeneralInfo(key)).value_or(0);
        SaveManager::instance()->Save_GeneralInfo(key, std::to_string(before + vote.amount));
      }
      PopupVote::Add_DailyCount(vote.amount);
    } else {
      // The refund adds to the present balance, so money earned meanwhile stays: 85 held plus 20
      // refunded is 105.
      ItemManager* items = ItemManager::instance();
      if (vote.heart) items->Heart(items->Heart() + vote.heart);
      if (vote.dollar) items->Dollar(items->Dollar() + vote.dollar);
    }
  }
  engine::Recorder::Record("VoteSender", said == CloudTables::VoteAnswer::Counted ? "Counted" : "Refunded", vote.sendId);
  if (done) done(vote, said == CloudTables::VoteAnswer::Counted ? Outcome::Counted : Outcome::Refunded);
  // A refusal ends here. After a counted vote the resend goes on with a list that is one record
  // shorter.
  if (said != CloudTables::VoteAnswer::Counted) return;
  ServerManager::instance()->Cloud_Save_Item();
  // The back end answers again: the votes that waited for it go now.
  Resend_Pending();
}

}  // namespace game
