// One general key and its text as a record of GeneralInfo.json; the store fills its table of them
// at the first run.
#pragma once
#include <string>

#include "game/core/JsonNode.h"
#include "game/core/Save_Info.h"

namespace game {

class Save_General : public Save_Info {
 public:
  // File name "GeneralInfo".
  Save_General(const std::string& key, const std::string& value);
  Save_General(const std::string& key, const char* value) : Save_General(key, std::string(value)) {}
  // File name "GeneralInfo.json", no value.
  explicit Save_General(const std::string& key);
  // File name "GeneralInfo"; the value is the object's member "Value".
  Save_General(const std::string& key, const JsonNode& json);

  Save_Info* Get_SaveData() override { return this; }
  // An object with the one member key -> value text.
  JsonNode Get_JsonInfo() override;

  const std::string& VALUE() const { return m_strValue; }

  std::string m_strValue;
};

}  // namespace game
