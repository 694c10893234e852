// One line of a customer's story or chat table (Json_<customer>_Story_/_Chat_<language>.json); the
// chapter's "Title" line carries its name and requirements.
#pragma once
#include <string>
#include <vector>

namespace game {

// Declaring the name is enough here because FromRow takes the row by reference; code that reads
// cells needs the full type.
class JsonNode;

struct StoryCommonData {
  std::string key;
  std::string chapter;
  std::string titlecode;
  std::string subinfo;
  std::string templet;
  // FromRow splits the cell at commas and trims nothing: "a, b" gives "a" and " b", the blank
  // kept.
  std::vector<std::string> resource;
  std::string korcontext;
  std::string engcontext;
  std::string note;
  std::string comment;
  // After FromRow an empty cell stands here as one empty piece, so test the pieces for empty text;
  // empty() on the list stays false.
  std::vector<std::string> requirestory;
  std::vector<std::string> requireitem;
  // Kept as text and split apart from requireitem, so the lengths may differ: "a,b" beside "3"
  // gives two pieces and one. Compare sizes before using one list's index in the other.
  std::vector<std::string> requireitemcount;
  std::vector<std::string> requirepresent;
  // Split independently of requirepresent, with the same need to check sizes; the pieces are still
  // text and have not been checked as numbers.
  std::vector<std::string> requirepresentcount;

  // The record of one table row, each cell read by its column's name.
  static StoryCommonData FromRow(const JsonNode& row);

  // Each accessor pair returns a reference to the field itself, so a write through the non-const
  // form changes this record, and the reference must not outlive it.
  std::string& Key() { return key; }
  const std::string& Key() const { return key; }
  std::string& Chapter() { return chapter; }
  const std::string& Chapter() const { return chapter; }
  std::string& Titlecode() { return titlecode; }
  const std::string& Titlecode() const { return titlecode; }
  std::string& Subinfo() { return subinfo; }
  const std::string& Subinfo() const { return subinfo; }
  std::string& Templet() { return templet; }
  const std::string& Templet() const { return templet; }
  std::vector<std::string>& Resource() { return resource; }
  const std::vector<std::string>& Resource() const { return resource; }
  std::string& Korcontext() { return korcontext; }
  const std::string& Korcontext() const { return korcontext; }
  std::string& Engcontext() { return engcontext; }
  const std::string& Engcontext() const { return engcontext; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
  std::vector<std::string>& Requirestory() { return requirestory; }
  const std::vector<std::string>& Requirestory() const { return requirestory; }
  std::vector<std::string>& Requireitem() { return requireitem; }
  const std::vector<std::string>& Requireitem() const { return requireitem; }
  std::vector<std::string>& Requireitemcount() { return requireitemcount; }
  const std::vector<std::string>& Requireitemcount() const { return requireitemcount; }
  std::vector<std::string>& Requirepresent() { return requirepresent; }
  const std::vector<std::string>& Requirepresent() const { return requirepresent; }
  std::vector<std::string>& Requirepresentcount() { return requirepresentcount; }
  const std::vector<std::string>& Requirepresentcount() const { return requirepresentcount; }
};

}  // namespace game
