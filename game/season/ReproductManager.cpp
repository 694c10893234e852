#include "game/season/ReproductManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"

namespace game {

bool ReproductManager::IsClose_ReproductUI() const {
  if (!m_listUI) return true;
  return !m_listUI->activeSelf() && !(m_reproductUI && m_reproductUI->activeSelf());
}

}  // namespace game

namespace game {

// filled in by the re-release sale work: until the sale's packages are read, it holds none.
bool ReproductManager::Buy_Product(const std::string& name, bool checkCount) {
  engine::Recorder::Record("ReproductManager", "Buy_Product", engine::Recorder::Join({name, checkCount ? "check" : "no check"}));
  return false;
}

// filled in by the re-release sale work
void ReproductManager::Open_Reproduct() { engine::Recorder::Record("ReproductManager", "Open_Reproduct"); }

}  // namespace game
