// One season or vote-option row of the season vote table (JsonSeasonPassVote.json); title and
// content hold resolved texts when a resolver is given.
#pragma once
#include <functional>
#include <string>

namespace game {

class JsonNode;

struct SeasonPassVoteData {
  std::string variablecode;
  std::string state;
  std::string sessoncode;
  std::string image;
  std::string titlecodekor;
  std::string contentcodekor;
  std::string titlecodeeng;
  std::string contentcodeeng;
  std::string titlecodejp;
  std::string contentcodejp;
  std::string isuse;
  std::string note;
  std::string comment;
  std::string color;

  // The record of one table row, each cell read by its column's name.
  static SeasonPassVoteData FromRow(const JsonNode& row);
  // The same, with the output codes of the shown texts turned into texts by resolve.
  static SeasonPassVoteData FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve);

  std::string& Variablecode() { return variablecode; }
  const std::string& Variablecode() const { return variablecode; }
  std::string& State() { return state; }
  const std::string& State() const { return state; }
  std::string& Sessoncode() { return sessoncode; }
  const std::string& Sessoncode() const { return sessoncode; }
  std::string& Image() { return image; }
  const std::string& Image() const { return image; }
  std::string& Titlecodekor() { return titlecodekor; }
  const std::string& Titlecodekor() const { return titlecodekor; }
  std::string& Contentcodekor() { return contentcodekor; }
  const std::string& Contentcodekor() const { return contentcodekor; }
  std::string& Titlecodeeng() { return titlecodeeng; }
  const std::string& Titlecodeeng() const { return titlecodeeng; }
  std::string& Contentcodeeng() { return contentcodeeng; }
  const std::string& Contentcodeeng() const { return contentcodeeng; }
  std::string& Titlecodejp() { return titlecodejp; }
  const std::string& Titlecodejp() const { return titlecodejp; }
  std::string& Contentcodejp() { return contentcodejp; }
  const std::string& Contentcodejp() const { return contentcodejp; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
  std::string& Color() { return color; }
  const std::string& Color() const { return color; }
};

}  // namespace game
