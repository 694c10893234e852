// The shared cloud tables and functions: vote counts ("SeasonPass"), the mini-quest themes' shared counts
// ("MiniQuest"), the live event's schedule ("EventDate"), and the functions that cast votes, add served
// teas and check the ban list. Reads answer neutral values on every failure; every answer comes once, on
// the main thread, on a later frame.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class CloudTables {
 public:
  struct VoteInfo {
    std::string Number;
    int32_t Count = 0;
  };
  struct MiniQuestInfo {
    std::string Number;
    int32_t Count = 0;
    int32_t Goal = 0;
  };
  struct EventInfo {
    std::string EventName, CurrentSeason, PreSeason, StartDate, EndDate;
  };
  using FuncVoteInit = std::function<void(const std::string& _strSeasonPassName, int _iCount)>;
  using FuncMiniQuestEvent = std::function<void(const std::string& _strSeasonPassName, int _iCount, int _iGoal)>;
  using FuncEvent = std::function<void(const std::string& _strCurrentSeason, const std::string& _strPreSeason,
                                       const std::string& _strStartDate, const std::string& _strEndDate)>;
  using FuncResult = std::function<void(bool ok, const std::string& replyOrError)>;

  // ticket: the session ticket every function call carries (the login's; empty before it).
  explicit CloudTables(std::function<std::string()> ticket = {});
  ~CloudTables();
  CloudTables(const CloudTables&) = delete;
  CloudTables& operator=(const CloudTables&) = delete;

  // Opens the connection to the tables (no request: the tables are the back end's own).
  void Initialize_Cloud();
  bool IsOpen() const { return m_open; }

  // A function by name with a UTF-8 payload; the callback gets true and the reply, or false and the
  // failure's message (a function that failed is a failure).
  void InvokeFunctionAsync(const std::string& functionName, const std::string& payload, FuncResult _resultFunc);
  // The payload of the counting functions, written by the JSON writer.
  // A non-empty sendId names the amount, so that the back end adds a repeated send once.
  static std::string CountPayload(const std::string& code, int64_t count, const std::string& sendId);

  // The candidate's vote count, or "" and -1 on any failure.
  void Get_Vote(const std::string& _strSeason, FuncVoteInit _func);
  // Casts the pending amount for the candidate once its item has been read.
  void Set_Vote(const std::string& _strSeason);
  void Set_VoteCount(int _count) { m_voteCount = _count; }
  void Vote(const std::string& _strSeason, int _iAddCount);
  // What the back end made of a vote: counted (now or before, under its send id), refused for good (the
  // candidate is gone, the amount out of bounds), or not reached (no network, no session): sent again later.
  enum class VoteAnswer { Counted, Refused, Unreached };
  // Casts exactly this amount for the candidate under its send id once its record has been read; done
  // learns on a later frame what the back end made of it.
  void Cast_Vote(const std::string& code, int amount, const std::string& sendId, std::function<void(VoteAnswer)> done);
  // The theme's shared count and goal, or "", -1 and -1 on any failure.
  void Get_MiniQuestEvent(const std::string& _eventCode, FuncMiniQuestEvent _func);
  // Sends the pending served teas of the theme (nothing for an empty code or a count of 0 or less).
  void Set_MiniQuestEvent(const std::string& _strSeason);
  void Set_EventTeaCount(int _count) { m_eventTeaCount = _count; }
  void MiniQuestEvent(const std::string& _strSeason, int _iAddCount);
  // Sends the amount under its send id; done learns on a later frame whether the back end took it.
  void MiniQuestEvent(const std::string& _strSeason, int _iAddCount, const std::string& sendId,
                      std::function<void(bool taken)> done);
  // The live event's schedule, or four empty texts on any failure.
  void Get_Date(FuncEvent _func);
  // The fixed schedule, at once.
  void Get_Date_Test(FuncEvent _func);

  int m_voteCount = 0;
  int m_eventTeaCount = 0;

  // The records of table items; nothing when an attribute is missing or a count is no 32-bit whole number.
  static std::optional<VoteInfo> VoteOf(const std::map<std::string, std::string>& item);
  static std::optional<MiniQuestInfo> MiniQuestOf(const std::map<std::string, std::string>& item);
  static std::optional<EventInfo> EventOf(const std::map<std::string, std::string>& item);

 private:
  std::string Ticket() const;
  std::function<std::string()> m_ticket;
  bool m_open = false;
  int m_sends = 0;
  // Answers that come after the owner is gone are dropped.
  std::shared_ptr<bool> m_alive;
};

}  // namespace game
