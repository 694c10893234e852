/*
 * Reads vote, mini-quest and schedule items from the back end's tables and calls its counting
 * functions. A read turns the item's text attributes into a typed record, and one missing or
 * malformed attribute makes the whole read a failure. Callbacks to the back end hold a weak
 * pointer to m_alive, which the destructor sets to false, so a late answer is dropped without
 * touching the object. Votes cast through Set_Vote or Cast_Vote go out only after the candidate's
 * item has been read, and sends without an id from the caller are numbered from m_sends.
 */
#include "game/online/CloudTables.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/core/JsonNode.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"

namespace game {

namespace {

// Takes the text only if from_chars uses up all of it and the number fits: "42" gives 42 and "-5"
// gives -5, while "", "42x", " 42", "+42" and "2147483648" give nothing.
std::optional<int32_t> Count32(const std::string& text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The pointer leads into the map, so it is valid only as long as the item is. Null means the
// attribute is missing, which keeps it apart from one that is present but empty.
const std::string* Attribute(const std::map<std::string, std::string>& item, const char* name) {
  auto it = item.find(name);
  return it == item.end() ? nullptr : &it->second;
}

void LogReadFailure(const char* what, const std::string& why) {
  engine::Log::Error(what);
  engine::Log::Error("CloudTables: " + why);
}

}  // namespace

CloudTables::CloudTables(std::function<std::string()> ticket)
    : m_ticket(std::move(ticket)), m_alive(std::make_shared<bool>(true)) {}
// The flag is cleared as well as released: a callback that has already locked it keeps the bool
// alive and would otherwise still read true.
CloudTables::~CloudTables() { *m_alive = false; }

void CloudTables::Initialize_Cloud() { m_open = true; }

// For code "A", count 3 and id "vote.1" the object holds value "A", increase_count_by 3 and
// send_id "vote.1". An empty sendId is still written as a member.
std::string CloudTables::CountPayload(const std::string& code, int64_t count, const std::string& sendId) {
  JsonNode payload = JsonNode::Object();
  payload.Set("value", code);
  payload.Set("increase_count_by", count);
  payload.Set("send_id", sendId);
  return payload.ToString();
}

// Asked anew for each function call, so a login made after construction is picked up. The check is
// needed because calling an empty std::function throws.
std::string CloudTables::Ticket() const { return m_ticket ? m_ticket() : std::string(); }

void CloudTables::InvokeFunctionAsync(const std::string& functionName, const std::string& payload, FuncResult _resultFunc) {
  std::weak_ptr<bool> alive = m_alive;
  platform::BackendService::Current().InvokeFunction(
      Ticket(), functionName, payload, [alive, functionName, result = std::move(_resultFunc)](const platform::BackendReply& reply) {
        auto live = alive.lock();
        // An empty result is allowed, as Vote passes it: the request has still been sent, and its
        // reply is ignored.
        if (!live || !*live || !result) return;
        // Called once, whatever the callback does.
        if (reply.ok) result(true, reply.text);
        else result(false, reply.errorName + ": " + reply.errorMessage);
      });
}

std::optional<CloudTables::VoteInfo> CloudTables::VoteOf(const std::map<std::string, std::string>& item) {
  const std::string* number = Attribute(item, "Number");
  const std::string* count = Attribute(item, "Count");
  if (!number || !count) return std::nullopt;
  auto value = Count32(*count);
  if (!value) return std::nullopt;
  return VoteInfo{*number, *value};
}

std::optional<CloudTables::MiniQuestInfo> CloudTables::MiniQuestOf(const std::map<std::string, std::string>& item) {
  const std::string* number = Attribute(item, "Number");
  const std::string* count = Attribute(item, "Count");
  const std::string* goal = Attribute(item, "Goal");
  if (!number || !count || !goal) return std::nullopt;
  auto c = Count32(*count);
  auto g = Count32(*goal);
  if (!c || !g) return std::nullopt;
  return MiniQuestInfo{*number, *c, *g};
}

std::optional<CloudTables::EventInfo> CloudTables::EventOf(const std::map<std::string, std::string>& item) {
  EventInfo info;
  // The two arrays run in parallel and the loop's bound comes from names, so a new attribute needs
  // its entry at the same index in both. The dates are copied as text and not checked.
  std::string* fields[] = {&info.EventName, &info.CurrentSeason, &info.PreSeason, &info.StartDate, &info.EndDate};
  const char* names[] = {"EventName", "CurrentSeason", "PreSeason", "StartDate", "EndDate"};
  for (size_t i = 0; i < std::size(names); ++i) {
    const std::string* value = Attribute(item, names[i]);
    if (!value) return std::nullopt;
    *fields[i] = *value;
  }
  return info;
}

// A failed request, a missing item and an item that is no vote record all reach the callback as ""
// and -1; only the log tells them apart. A candidate without votes answers its code and 0, so
// callers must test for a negative count, not for zero.
void CloudTables::Get_Vote(const std::string& _strSeason, FuncVoteInit _func) {
  std::weak_ptr<bool> alive = m_alive;
  platform::BackendService::Current().GetItem(
      "SeasonPass", _strSeason, [alive, code = _strSeason, func = std::move(_func)](const platform::BackendReply& reply) {
        auto live = alive.lock();
        if (!live || !*live) return;
        std::optional<VoteInfo> info;
        // A request can succeed and still find no item, so both are tested before the item is
        // dereferenced.
        if (reply.ok && reply.item) info = VoteOf(*reply.item);
        if (!info) {
          LogReadFailure("Error!!!! Get_Vote!!!!!", reply.ok ? (reply.item ? "the item of " + code + " is not a vote record"
                                                                            : "no item " + code)
                                                             : reply.errorMessage);
          if (func) func("", -1);
          return;
        }
        if (func) func(code, info->Count);
      });
}

// The amount is taken from m_voteCount when the read answers, not when this is called, so a
// Set_VoteCount in between changes what is sent. Cast_Vote fixes its amount at the call instead.
void CloudTables::Set_Vote(const std::string& _strSeason) {
  engine::Log::Info("Set_Vote!");
  Get_Vote(_strSeason, [this, alive = std::weak_ptr<bool>(m_alive)](const std::string& code, int count) {
    auto live = alive.lock();
    if (!live || !*live) return;
    // The read only tells whether the candidate exists; the pending amount is what is sent.
    if (count >= 0 && !code.empty()) Vote(code, m_voteCount);
  });
}

void CloudTables::Vote(const std::string& _strSeason, int _iAddCount) {
  // Each call is a send of its own.
  InvokeFunctionAsync("Vote", CountPayload(_strSeason, _iAddCount, "vote." + std::to_string(++m_sends)), nullptr);
}

// Works in two requests, the read of the candidate and then the Vote function, and both answers
// check that this object still exists. If it is gone by then, done is not called at all, so a
// caller must not count on an answer after destroying it.
void CloudTables::Cast_Vote(const std::string& code, int amount, const std::string& sendId, std::function<void(VoteAnswer)> done) {
  Get_Vote(code, [this, alive = std::weak_ptr<bool>(m_alive), amount, sendId, done = std::move(done)](const std::string& read,
                                                                                                      int count) {
    auto live = alive.lock();
    if (!live || !*live) return;
    if (count < 0 || read.empty()) {
      // The candidate cannot be read now (no network, say); the vote waits.
      if (done) done(VoteAnswer::Unreached);
      return;
    }
    platform::BackendService::Current().InvokeFunction(
        Ticket(), "Vote", CountPayload(read, amount, sendId), [alive, done](const platform::BackendReply& reply) {
          auto live = alive.lock();
          if (!live || !*live) return;
          if (reply.ok) {
            if (done) done(VoteAnswer::Counted);
            return;
          }
          // Logged for both outcomes below, since the answer given to done no longer carries the
          // back end's error text.
          engine::Log::Warning("Vote: the back end did not count the vote: " + reply.errorName + ": " + reply.errorMessage);
          // A refusal of the vote itself stands; a lost network or an ended session does not.
          const bool refused = reply.errorCode == platform::GameBackend::kInvalidRequest;
          if (done) done(refused ? VoteAnswer::Refused : VoteAnswer::Unreached);
        });
  });
}

void CloudTables::Get_MiniQuestEvent(const std::string& _eventCode, FuncMiniQuestEvent _func) {
  std::weak_ptr<bool> alive = m_alive;
  platform::BackendService::Current().GetItem(
      "MiniQuest", _eventCode, [alive, code = _eventCode, func = std::move(_func)](const platform::BackendReply& reply) {
        auto live = alive.lock();
        if (!live || !*live) return;
        std::optional<MiniQuestInfo> info;
        // All three attributes are needed: a record with a count but no goal, or with a goal that
        // is no number, is answered as a failure.
        if (reply.ok && reply.item) info = MiniQuestOf(*reply.item);
        if (!info) {
          LogReadFailure("Error!!!! Get_Vote!!!!!", reply.ok ? "no mini-quest record " + code : reply.errorMessage);
          if (func) func("", -1, -1);
          return;
        }
        if (func) func(code, info->Count, info->Goal);
      });
}

void CloudTables::Set_MiniQuestEvent(const std::string& _strSeason) {
  if (_strSeason.empty() || m_eventTeaCount <= 0) return;
  engine::Log::Info(_strSeason + " 음료 판매 " + std::to_string(m_eventTeaCount));
  // The pending count is left as it is, so a later call sends the same amount again under a new id
  // until Set_EventTeaCount changes it.
  MiniQuestEvent(_strSeason, m_eventTeaCount);
}

void CloudTables::MiniQuestEvent(const std::string& _strSeason, int _iAddCount) {
  InvokeFunctionAsync("event_new_material", CountPayload(_strSeason, _iAddCount, "teas." + std::to_string(++m_sends)), nullptr);
}

// With the id chosen by the caller, a repeat of the same send can carry the same id. Unlike
// Cast_Vote, done gets a plain false for a refusal and for a lost connection alike.
void CloudTables::MiniQuestEvent(const std::string& _strSeason, int _iAddCount, const std::string& sendId,
                                 std::function<void(bool taken)> done) {
  InvokeFunctionAsync("event_new_material", CountPayload(_strSeason, _iAddCount, sendId),
                      [key = _strSeason, done = std::move(done)](bool ok, const std::string& reply) {
                        if (!ok) engine::Log::Warning("CloudTables: event_new_material for " + key + " failed: " + reply);
                        if (done) done(ok);
                      });
}

void CloudTables::Get_Date(FuncEvent _func) {
  // Opening only sets a flag; the other reads and the function calls do not look at it.
  if (!m_open) Initialize_Cloud();
  std::weak_ptr<bool> alive = m_alive;
  platform::BackendService::Current().GetItem(
      "EventDate", "CurrentEvent", [alive, func = std::move(_func)](const platform::BackendReply& reply) {
        auto live = alive.lock();
        if (!live || !*live) return;
        std::optional<EventInfo> info;
        if (reply.ok && reply.item) info = EventOf(*reply.item);
        // EventName is not passed on to the callback, yet a record without it still counts as
        // incomplete and gives four empty texts.
        if (!info) {
          LogReadFailure("Error!!!! Get_Event!!!!!", reply.ok ? "no whole CurrentEvent record" : reply.errorMessage);
          if (func) func("", "", "", "");
          return;
        }
        if (func) func(info->CurrentSeason, info->PreSeason, info->StartDate, info->EndDate);
      });
}

void CloudTables::Get_Date_Test(FuncEvent _func) {
  if (_func) _func("SP_2510", "SP_2510", "230930", "250130");
}

}  // namespace game
