/*
 * Keeps one key and its text, and turns them into the one-member object that the inherited
 * Save_DataInfo writes. A record built from a key alone gives that key an empty text.
 */
#include "game/core/Save_General.h"

namespace game {

Save_General::Save_General(const std::string& key, const std::string& value)
    : Save_Info("GeneralInfo", key, ""), m_strValue(value) {}

Save_General::Save_General(const std::string& key) : Save_Info("GeneralInfo.json", key, "") {}

Save_General::Save_General(const std::string& key, const JsonNode& json)
    : Save_Info("GeneralInfo", key, ""), m_strValue(json["Value"].Value()) {}

JsonNode Save_General::Get_JsonInfo() {
  JsonNode o = JsonNode::Object();
  o.Set(m_strKey, JsonNode(m_strValue));
  return o;
}

}  // namespace game
