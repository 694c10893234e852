/*
 * Turns lists of integer codes into JSON and back without keeping any state, so each call depends
 * on its arguments alone.
 */
#include "game/core/SaveRecordJson.h"

namespace game {

JsonNode SaveRecordJson::Entry(const std::string& key, const JsonNode& value) {
  JsonNode o = JsonNode::Object();
  o.Set(key, value);
  return o;
}

JsonNode SaveRecordJson::Codes(const std::vector<int>& codes) {
  JsonNode list = JsonNode::Array();
  for (int code : codes) list.Add(JsonNode(code));
  return list;
}

std::vector<int> SaveRecordJson::Ints(const JsonNode& list) {
  std::vector<int> out;
  for (const JsonNode& e : list.Children()) out.push_back(e.AsInt());
  return out;
}

std::optional<std::vector<int>> SaveRecordJson::FixedCodes(const JsonNode& stored, size_t length) {
  // Refusing a longer list, not cutting it, also keeps the index below within codes; with length
  // 10, three stored codes give those three and seven zeros, while eleven give none.
  if (static_cast<size_t>(stored.Count()) > length) return std::nullopt;
  std::vector<int> codes(length, 0);
  for (int i = 0; i < stored.Count(); ++i) codes[static_cast<size_t>(i)] = stored[i].AsInt();
  return codes;
}

}  // namespace game
