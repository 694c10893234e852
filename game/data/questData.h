// One quest row of the quest table (JsonQuest.json); name and description hold resolved texts when
// a resolver is given. A list column that is missing stays an empty list.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class JsonNode;

struct questData {
  std::string kind;
  std::string code;
  std::string owner;
  std::string questname;
  std::string context;
  std::string time;
  std::string repeat;
  std::vector<std::string> number;
  std::vector<std::string> require;
  std::string howto;
  std::vector<std::string> giveitem;
  std::vector<std::string> giveitemcount;
  std::vector<std::string> needitem;
  std::vector<std::string> needitemcount;
  std::vector<std::string> gainitem;
  std::vector<std::string> gainitemcount;
  std::string isuse;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static questData FromRow(const JsonNode& row);
  // The same, with the output codes of the shown texts turned into texts by resolve.
  static questData FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve);

  std::string& Kind() { return kind; }
  const std::string& Kind() const { return kind; }
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Owner() { return owner; }
  const std::string& Owner() const { return owner; }
  std::string& Questname() { return questname; }
  const std::string& Questname() const { return questname; }
  std::string& Context() { return context; }
  const std::string& Context() const { return context; }
  std::string& Time() { return time; }
  const std::string& Time() const { return time; }
  std::string& Repeat() { return repeat; }
  const std::string& Repeat() const { return repeat; }
  std::vector<std::string>& Number() { return number; }
  const std::vector<std::string>& Number() const { return number; }
  std::vector<std::string>& Require() { return require; }
  const std::vector<std::string>& Require() const { return require; }
  std::string& Howto() { return howto; }
  const std::string& Howto() const { return howto; }
  std::vector<std::string>& Giveitem() { return giveitem; }
  const std::vector<std::string>& Giveitem() const { return giveitem; }
  std::vector<std::string>& Giveitemcount() { return giveitemcount; }
  const std::vector<std::string>& Giveitemcount() const { return giveitemcount; }
  std::vector<std::string>& Needitem() { return needitem; }
  const std::vector<std::string>& Needitem() const { return needitem; }
  std::vector<std::string>& Needitemcount() { return needitemcount; }
  const std::vector<std::string>& Needitemcount() const { return needitemcount; }
  std::vector<std::string>& Gainitem() { return gainitem; }
  const std::vector<std::string>& Gainitem() const { return gainitem; }
  std::vector<std::string>& Gainitemcount() { return gainitemcount; }
  const std::vector<std::string>& Gainitemcount() const { return gainitemcount; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
