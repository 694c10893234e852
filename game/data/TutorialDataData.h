// One tutorial step row (JsonTutorialData_<language>.json).
#pragma once
#include <string>

namespace game {

// Carries one tutorial step as plain strings, filled by FromRow and handed out by reference
// through accessor pairs. Cells are kept as raw text, so whoever uses a value has to interpret it.
class JsonNode;

struct TutorialDataData {
  std::string code;
  std::string category;
  std::string talk;
  std::string place;
  // A string even if the cell looks like a number; code that wants to wait on it must convert it
  // first.
  std::string delay;
  std::string context;
  // FromRow reads no column for this one or for jpcontext; the step's text arrives in context.
  std::string engcontext;
  std::string jpcontext;
  std::string note;

  // The record of one table row, each cell read by its column's name.
  static TutorialDataData FromRow(const JsonNode& row);

  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Category() { return category; }
  const std::string& Category() const { return category; }
  std::string& Talk() { return talk; }
  const std::string& Talk() const { return talk; }
  std::string& Place() { return place; }
  const std::string& Place() const { return place; }
  std::string& Delay() { return delay; }
  const std::string& Delay() const { return delay; }
  std::string& Context() { return context; }
  const std::string& Context() const { return context; }
  std::string& Engcontext() { return engcontext; }
  const std::string& Engcontext() const { return engcontext; }
  std::string& Jpcontext() { return jpcontext; }
  const std::string& Jpcontext() const { return jpcontext; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
};

}  // namespace game
