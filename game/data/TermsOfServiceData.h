// One terms text row (JsonTerms_<language>.json).
#pragma once
#include <string>

namespace game {

// Holds one terms text row as plain strings, built by FromRow and then read or edited through
// accessor pairs or the public members themselves. No check guards the fields, so any string is
// accepted.
class JsonNode;

struct TermsOfServiceData {
  std::string code;
  std::string context;
  std::string engcontext;
  std::string jpcontext;
  std::string note;
  std::string comment;
  std::string bbb;

  // The record of one table row, each cell read by its column's name.
  static TermsOfServiceData FromRow(const JsonNode& row);

  // Returns the member itself, not a copy: writing through it changes the record, and the
  // reference must not outlive it.
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Context() { return context; }
  const std::string& Context() const { return context; }
  std::string& Engcontext() { return engcontext; }
  const std::string& Engcontext() const { return engcontext; }
  std::string& Jpcontext() { return jpcontext; }
  const std::string& Jpcontext() const { return jpcontext; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
  std::string& Bbb() { return bbb; }
  const std::string& Bbb() const { return bbb; }
};

}  // namespace game
