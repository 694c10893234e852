// One stage row of the season-pass table (JsonSeasonPass.json).
#pragma once
#include <string>

namespace game {

// The reference in FromRow needs no more than this declaration.
class JsonNode;

// Holds one stage with two gains, each an item cell with its own count cell. Numbers and the date
// are kept as the table writes them, so convert them before comparing: as text, level "10" sorts
// before "9".
struct SessonPassData {
  // Left empty by FromRow, as are isuse, note and comment.
  std::string kind;
  std::string code;
  std::string level;
  std::string need;
  std::string gain;
  std::string gaincount;
  // The second gain of the same stage; its amount is in spegaincount, not in gaincount.
  std::string spegain;
  std::string spegaincount;
  std::string date;
  std::string isuse;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static SessonPassData FromRow(const JsonNode& row);

  // Writing through a non-const accessor changes this record alone, not the table row it was read
  // from.
  std::string& Kind() { return kind; }
  const std::string& Kind() const { return kind; }
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Level() { return level; }
  const std::string& Level() const { return level; }
  std::string& Need() { return need; }
  const std::string& Need() const { return need; }
  std::string& Gain() { return gain; }
  const std::string& Gain() const { return gain; }
  std::string& Gaincount() { return gaincount; }
  const std::string& Gaincount() const { return gaincount; }
  std::string& Spegain() { return spegain; }
  const std::string& Spegain() const { return spegain; }
  std::string& Spegaincount() { return spegaincount; }
  const std::string& Spegaincount() const { return spegaincount; }
  std::string& Date() { return date; }
  const std::string& Date() const { return date; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
