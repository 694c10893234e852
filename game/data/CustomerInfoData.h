// A customer's profile in the book (JsonCustomerInfo_<language>.json).
#pragma once
#include <string>

namespace game {

// Declared without its definition, since FromRow only takes a reference; files that include this
// header do not pull in the JSON code.
class JsonNode;

// A value type of independent strings: copying a profile copies its texts, and no field refers to
// the table row it came from.
struct CustomerInfoData {
  // Key of the profile in DataBaseManager, which also passes it to the view rule when listing
  // customers.
  std::string code;
  std::string namekor;
  std::string nameeng;
  std::string namejp;
  std::string contextkor;
  std::string contexteng;
  std::string contextjp;
  std::string contextkorlong;
  std::string contextenglong;
  std::string contextjplong;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static CustomerInfoData FromRow(const JsonNode& row);

  // The non-const accessor exposes the field for writing, and the profile DataBaseManager returns
  // is its stored one, so an edit made this way is seen by later lookups.
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Namekor() { return namekor; }
  const std::string& Namekor() const { return namekor; }
  std::string& Nameeng() { return nameeng; }
  const std::string& Nameeng() const { return nameeng; }
  std::string& Namejp() { return namejp; }
  const std::string& Namejp() const { return namejp; }
  std::string& Contextkor() { return contextkor; }
  const std::string& Contextkor() const { return contextkor; }
  std::string& Contexteng() { return contexteng; }
  const std::string& Contexteng() const { return contexteng; }
  std::string& Contextjp() { return contextjp; }
  const std::string& Contextjp() const { return contextjp; }
  std::string& Contextkorlong() { return contextkorlong; }
  const std::string& Contextkorlong() const { return contextkorlong; }
  std::string& Contextenglong() { return contextenglong; }
  const std::string& Contextenglong() const { return contextenglong; }
  std::string& Contextjplong() { return contextjplong; }
  const std::string& Contextjplong() const { return contextjplong; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
