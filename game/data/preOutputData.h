// One row of the pre-output text tables (JsonPreOutput_<language>.json): the splash texts and the
// loading tips, needed before the output-text lookup exists.
#pragma once
#include <string>

namespace game {

class JsonNode;

struct preOutputData {
  // The readers test the row's "Category" cell; a record keeps it for them.
  std::string category;
  std::string code;
  // The text, in the table's own language whatever the column's name says.
  std::string korcontext;
  std::string engcontext;
  std::string jpcontext;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static preOutputData FromRow(const JsonNode& row);

  std::string& Category() { return category; }
  const std::string& Category() const { return category; }
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Korcontext() { return korcontext; }
  const std::string& Korcontext() const { return korcontext; }
  std::string& Engcontext() { return engcontext; }
  const std::string& Engcontext() const { return engcontext; }
  std::string& Jpcontext() { return jpcontext; }
  const std::string& Jpcontext() const { return jpcontext; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
