#include "game/popup/SimplePopupController.h"

#include "engine/core/Log.h"

namespace game {

void SimplePopupController::Open(const std::string& code, Click_Func left, Click_Func right) {
  m_openPopups.push_back({code, std::move(left), std::move(right), true});
  engine::Log::Info("SimplePopupController: open " + code);
}

void SimplePopupController::Set_UseRightBox(bool use) {
  if (!m_openPopups.empty()) m_openPopups.back().useRightBox = use;
}

void SimplePopupController::Close_Top() {
  if (!m_openPopups.empty()) m_openPopups.pop_back();
}

}  // namespace game
