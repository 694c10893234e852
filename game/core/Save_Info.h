// Base of the old one-record-per-object save classes; the store keeps the type for the general
// records it reads at the first run, and nothing else in the game uses it.
#pragma once
#include <string>

#include "game/core/JsonNode.h"

namespace game {

class Save_Info {
 public:
  // An empty save path takes the store's save folder.
  Save_Info(std::string fileName, std::string key, std::string savePath);
  virtual ~Save_Info() = default;

  // Entry write of Get_JsonInfo() into m_strFileName of m_strSavePath under the path key m_strKey.
  virtual void Save_DataInfo();
  virtual Save_Info* Get_SaveData() = 0;
  virtual JsonNode Get_JsonInfo() = 0;

  std::string m_strFileName;
  std::string m_strSavePath;
  std::string m_strKey;
};

}  // namespace game
