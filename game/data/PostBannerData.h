// One mailbox banner row (JsonPostBanner.json), keyed by its sprite name.
#pragma once
#include <string>

namespace game {

class JsonNode;

struct PostBannerData {
  std::string kind;
  std::string spritename;
  std::string link;
  std::string date;
  std::string isuse;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static PostBannerData FromRow(const JsonNode& row);

  std::string& Kind() { return kind; }
  const std::string& Kind() const { return kind; }
  std::string& Spritename() { return spritename; }
  const std::string& Spritename() const { return spritename; }
  std::string& Link() { return link; }
  const std::string& Link() const { return link; }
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
