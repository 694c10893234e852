// The left and right button columns every popup table row carries, with their shared reading.
#pragma once
#include <functional>
#include <string>

namespace game {

// A forward declaration is enough here, as the row is only taken by reference.
class JsonNode;

// Meant as a base: SimplePopupData inherits these fields and calls ReadButtons from its own
// FromRow, so a change here reaches that record too.
struct PopupButtonColumns {
  // Holds whatever the resolver returned: the shown text, or still the code when the resolver
  // hands it back unchanged.
  std::string leftbuttoncode;
  std::string leftbuttonsmallcode;
  // The two sides are not mirror images: the left button has a type where the right one has an
  // outline.
  std::string leftbuttontype;
  std::string leftbuttonicon;
  std::string rightbuttoncode;
  std::string rightbuttonsmallcode;
  std::string rightbuttonoutline;
  std::string rightbuttonicon;

  // Fills the button cells of one table row; the caption codes go through resolve.
  void ReadButtons(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve);

  // Returns the field itself, so writing through it replaces the caption in this record.
  std::string& Leftbuttoncode() { return leftbuttoncode; }
  const std::string& Leftbuttoncode() const { return leftbuttoncode; }
  std::string& Leftbuttonsmallcode() { return leftbuttonsmallcode; }
  const std::string& Leftbuttonsmallcode() const { return leftbuttonsmallcode; }
  std::string& Leftbuttontype() { return leftbuttontype; }
  const std::string& Leftbuttontype() const { return leftbuttontype; }
  std::string& Leftbuttonicon() { return leftbuttonicon; }
  const std::string& Leftbuttonicon() const { return leftbuttonicon; }
  std::string& Rightbuttoncode() { return rightbuttoncode; }
  const std::string& Rightbuttoncode() const { return rightbuttoncode; }
  std::string& Rightbuttonsmallcode() { return rightbuttonsmallcode; }
  const std::string& Rightbuttonsmallcode() const { return rightbuttonsmallcode; }
  std::string& Rightbuttonoutline() { return rightbuttonoutline; }
  const std::string& Rightbuttonoutline() const { return rightbuttonoutline; }
  std::string& Rightbuttonicon() { return rightbuttonicon; }
  const std::string& Rightbuttonicon() const { return rightbuttonicon; }
};

}  // namespace game
