#include "game/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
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

bool PopupManager::Initiate_ToastPopup(const std::string& text, float /*x*/, float /*y*/, float /*duration*/) {
  m_toasts.push_back(GetOutputContext(text));
  engine::Log::Info("PopupManager: toast " + m_toasts.back());
  return true;
}

void PopupManager::OnClick_RightBox() {
  if (m_cantTurnOff) return;
  UIManager::instance()->Set_Active_MainUI(true);
  if (m_simplePopupController) m_simplePopupController->m_openPopups.clear();
  if (m_howTo) m_howTo->SetActive(false);
  if (m_rightBox) m_rightBox->SetActive(false);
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

void PopupManager::OnClick_Tuto() {
  ++m_iTutoOpenCount;
  if (m_rightBox) m_rightBox->SetActive(true);
}

}  // namespace game
