// One simple popup row of JsonSimplePopupData.json, keyed by its row key; captions hold resolved
// texts when a resolver is given.
#pragma once
#include <functional>
#include <string>

namespace game {

class JsonNode;

struct SimplePopupData {
  std::string code;
  std::string iconimage;
  std::string titlecode;
  std::string contentcode;
  std::string pricetype;
  std::string bannerimage;
  std::string buffcount;
  std::string leftbuttoncode;
  std::string leftbuttonsmallcode;
  std::string leftbuttontype;
  std::string leftbuttonicon;
  std::string rightbuttoncode;
  std::string rightbuttonsmallcode;
  std::string rightbuttonoutline;
  std::string rightbuttonicon;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static SimplePopupData FromRow(const JsonNode& row);
  // The same, with the output codes of the shown texts turned into texts by resolve.
  static SimplePopupData FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve);

  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Iconimage() { return iconimage; }
  const std::string& Iconimage() const { return iconimage; }
  std::string& Titlecode() { return titlecode; }
  const std::string& Titlecode() const { return titlecode; }
  std::string& Contentcode() { return contentcode; }
  const std::string& Contentcode() const { return contentcode; }
  std::string& Pricetype() { return pricetype; }
  const std::string& Pricetype() const { return pricetype; }
  std::string& Bannerimage() { return bannerimage; }
  const std::string& Bannerimage() const { return bannerimage; }
  std::string& Buffcount() { return buffcount; }
  const std::string& Buffcount() const { return buffcount; }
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
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
