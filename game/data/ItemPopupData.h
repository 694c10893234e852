// One item popup row of JsonItemPopup.json; captions hold resolved texts when a resolver is given.
#pragma once
#include <functional>
#include <string>

#include "game/data/PopupButtonColumns.h"

namespace game {

class JsonNode;

struct ItemPopupData : PopupButtonColumns {
  std::string code;
  std::string iconimage;
  std::string uppertype;
  std::string titlecode;
  std::string contentcode;
  std::string downtype1;
  std::string downtype2;
  std::string pricetype;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static ItemPopupData FromRow(const JsonNode& row);
  // The same, with the output codes of the shown texts turned into texts by resolve.
  static ItemPopupData FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve);

  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Iconimage() { return iconimage; }
  const std::string& Iconimage() const { return iconimage; }
  std::string& Uppertype() { return uppertype; }
  const std::string& Uppertype() const { return uppertype; }
  std::string& Titlecode() { return titlecode; }
  const std::string& Titlecode() const { return titlecode; }
  std::string& Contentcode() { return contentcode; }
  const std::string& Contentcode() const { return contentcode; }
  std::string& Downtype1() { return downtype1; }
  const std::string& Downtype1() const { return downtype1; }
  std::string& Downtype2() { return downtype2; }
  const std::string& Downtype2() const { return downtype2; }
  std::string& Pricetype() { return pricetype; }
  const std::string& Pricetype() const { return pricetype; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
