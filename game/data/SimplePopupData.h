// One simple popup row of JsonSimplePopupData.json, keyed by its row key; captions hold resolved
// texts when a resolver is given.
#pragma once
#include <functional>
#include <string>

#include "game/data/PopupButtonColumns.h"

namespace game {

class JsonNode;

struct SimplePopupData : PopupButtonColumns {
  std::string code;
  std::string iconimage;
  std::string titlecode;
  std::string contentcode;
  std::string pricetype;
  std::string bannerimage;
  std::string buffcount;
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
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
