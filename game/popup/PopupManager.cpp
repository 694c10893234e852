#include "game/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "game/popup/SimplePopupController.h"

namespace game {

void PopupManager::Awake() {
  m_simplePopupController = GetComponent<SimplePopupController>();
  if (!m_simplePopupController) m_simplePopupController = gameObject()->AddComponent<SimplePopupController>();
}

bool PopupManager::IsTurnOff_All() const {
  if (m_simplePopupController && !m_simplePopupController->m_openPopups.empty()) return false;
  if (m_rightBox && m_rightBox->activeSelf()) return false;
  return !(m_howTo && m_howTo->activeSelf());
}

bool PopupManager::Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right,
                                        const std::string& iconAtlas, const std::string& /*priceType*/,
                                        int /*price*/, const std::string& /*name*/) {
  engine::Log::Info("PopupManager: simple popup " + code + " (icons " + iconAtlas + ")");
  if (!m_simplePopupController) Awake();
  m_simplePopupController->Open(code, std::move(left), std::move(right));
  return true;
}

std::string PopupManager::GetOutputContext(const std::string& code) const { return code; }

bool PopupManager::Initiate_GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                                         PopupNotice::POPUP_TYPE type, const std::vector<std::string>& imageNames) {
  m_gettingPopups.push_back({title, textCode, itemCode, type, imageNames, {}});
  engine::Log::Info("PopupManager: reward popup for item " + std::to_string(itemCode));
  return true;
}

void PopupManager::Initiate_GettingPopup_SetItemList(const std::vector<NoticeItemInfo>& rows) {
  if (m_gettingPopups.empty()) {
    engine::Log::Warning("PopupManager: item list given with no reward popup open");
    return;
  }
  m_gettingPopups.back().rows = rows;
}

}  // namespace game
