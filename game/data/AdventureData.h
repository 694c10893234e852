// One adventure row of the adventure table (JsonAdventure.json); a gain count cell that is empty
// leaves its list empty.
#pragma once
#include <string>
#include <vector>

namespace game {

// A forward declaration is enough here, because the header takes JsonNode by reference only; the
// .cpp file includes the full type.
class JsonNode;

// A plain value type: it keeps cells as text, including time and hp, so a reader that needs a
// number has to parse it and handle bad text itself.
struct AdventureData {
  // DataBaseManager files the record under a copy of this text and stops loading when two rows
  // share it. Changing it later does not move the record to another key.
  std::string code;
  std::string subinfo;
  std::string adventurename;
  std::string context;
  std::string time;
  std::string hp;
  std::string gainitem1;
  // Pieces of the count cell for gainitem1, still unparsed. The list can have no elements, so
  // check its size before indexing.
  std::vector<std::string> gainitem1count;
  std::string gainitem2;
  std::vector<std::string> gainitem2count;
  std::string gainitem3;
  std::vector<std::string> gainitem3count;
  std::string gainitem4;
  std::vector<std::string> gainitem4count;
  std::string gainitem5;
  std::vector<std::string> gainitem5count;
  std::string note;
  std::string isuse;
  std::string coment;

  // The record of one table row, each cell read by its column's name.
  static AdventureData FromRow(const JsonNode& row);

  // Accessors come in pairs: the non-const one hands out the stored field itself, so writing
  // through it changes the record, and the const one gives read access without a copy. Both
  // references end with the record.
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Subinfo() { return subinfo; }
  const std::string& Subinfo() const { return subinfo; }
  std::string& Adventurename() { return adventurename; }
  const std::string& Adventurename() const { return adventurename; }
  std::string& Context() { return context; }
  const std::string& Context() const { return context; }
  std::string& Time() { return time; }
  const std::string& Time() const { return time; }
  std::string& Hp() { return hp; }
  const std::string& Hp() const { return hp; }
  std::string& Gainitem1() { return gainitem1; }
  const std::string& Gainitem1() const { return gainitem1; }
  // Growing or replacing the list through this reference invalidates iterators and element
  // references taken from it earlier.
  std::vector<std::string>& Gainitem1count() { return gainitem1count; }
  const std::vector<std::string>& Gainitem1count() const { return gainitem1count; }
  std::string& Gainitem2() { return gainitem2; }
  const std::string& Gainitem2() const { return gainitem2; }
  std::vector<std::string>& Gainitem2count() { return gainitem2count; }
  const std::vector<std::string>& Gainitem2count() const { return gainitem2count; }
  std::string& Gainitem3() { return gainitem3; }
  const std::string& Gainitem3() const { return gainitem3; }
  std::vector<std::string>& Gainitem3count() { return gainitem3count; }
  const std::vector<std::string>& Gainitem3count() const { return gainitem3count; }
  std::string& Gainitem4() { return gainitem4; }
  const std::string& Gainitem4() const { return gainitem4; }
  std::vector<std::string>& Gainitem4count() { return gainitem4count; }
  const std::vector<std::string>& Gainitem4count() const { return gainitem4count; }
  std::string& Gainitem5() { return gainitem5; }
  const std::string& Gainitem5() const { return gainitem5; }
  std::vector<std::string>& Gainitem5count() { return gainitem5count; }
  const std::vector<std::string>& Gainitem5count() const { return gainitem5count; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Coment() { return coment; }
  const std::string& Coment() const { return coment; }
};

}  // namespace game
