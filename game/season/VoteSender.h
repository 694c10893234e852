// Casts the season votes so that each is paid once and counted once, whatever is killed when: the charge and
// the pending vote (with its send id) land in one commit, the vote goes to the back end only once that is on
// disk, and its counts land after the answer, in a commit that also drops the pending vote. A pending vote
// is sent again at the next start (the send id makes the back end count it once); one the back end refuses
// for good gives its money back.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class VoteSender {
 public:
  // General key of the pending votes: "sendId,season,code,amount,heart,dollar" records joined by "/".
  static constexpr const char* kPendingKey = "VotePending";
  static constexpr const char* kSerialKey = "VoteSendCount";

  struct Pending {
    std::string sendId, season, code;
    int amount = 0, heart = 0, dollar = 0;
  };
  enum class Outcome { Counted, Refunded, Later };
  using Done = std::function<void(const Pending& vote, Outcome outcome)>;

  // Takes the money and keeps the vote in one commit, then sends it once that is on disk; done hears the
  // outcome on a later frame.
  static void Cast(const std::string& season, const std::string& code, int amount, int heart, int dollar, Done done);
  // Sends every pending vote that is not on its way (after a start's login).
  static void Resend_Pending();

  static std::vector<Pending> Pendings();
  // The records read back; a record that does not read is left out.
  static std::vector<Pending> Parse(const std::string& saved);
  static std::string Text(const std::vector<Pending>& votes);

 private:
  static void Send(const Pending& vote, Done done);
  static void Answered(const Pending& vote, int answer, const Done& done);
};

}  // namespace game
