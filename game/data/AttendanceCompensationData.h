// One reward row of the check-in table (JsonAttendance.json); an empty count means one piece.
#pragma once
#include <string>

namespace game {

class JsonNode;

struct AttendanceCompensationData {
  std::string code;
  std::string giveitem;
  std::string giveitemcount;
  std::string expiredate;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static AttendanceCompensationData FromRow(const JsonNode& row);

  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Giveitem() { return giveitem; }
  const std::string& Giveitem() const { return giveitem; }
  std::string& Giveitemcount() { return giveitemcount; }
  const std::string& Giveitemcount() const { return giveitemcount; }
  std::string& Expiredate() { return expiredate; }
  const std::string& Expiredate() const { return expiredate; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
