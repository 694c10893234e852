// One prize row of the reward roulette table (JsonRandomReward.json).
#pragma once
#include <string>

namespace game {

class JsonNode;

struct RandomRewardData {
  std::string code;
  std::string giveitem;
  std::string giveitemcount;
  std::string expiredate;
  std::string isuse;

  // The record of one table row, each cell read by its column's name.
  static RandomRewardData FromRow(const JsonNode& row);

  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Giveitem() { return giveitem; }
  const std::string& Giveitem() const { return giveitem; }
  std::string& Giveitemcount() { return giveitemcount; }
  const std::string& Giveitemcount() const { return giveitemcount; }
  std::string& Expiredate() { return expiredate; }
  const std::string& Expiredate() const { return expiredate; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
};

}  // namespace game
