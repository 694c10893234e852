/*
 * Gives a record its file, folder and key, and writes whatever JSON the subclass builds.
 */
#include "game/core/Save_Info.h"

#include "game/core/JsonManager.h"
#include "game/core/SaveManager.h"

namespace game {

Save_Info::Save_Info(std::string fileName, std::string key, std::string savePath)
    : m_strFileName(std::move(fileName)), m_strSavePath(std::move(savePath)), m_strKey(std::move(key)) {
  // Copied once, so a later change of the store's folder does not reach this record.
  if (m_strSavePath.empty()) m_strSavePath = SaveManager::instance()->m_strSavePath;
}

void Save_Info::Save_DataInfo() {
  JsonManager::instance()->Write(m_strFileName, m_strSavePath, Get_JsonInfo(), {m_strKey});
}

}  // namespace game
