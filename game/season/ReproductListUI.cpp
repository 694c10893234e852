/*
 * Fills the schedule screen with its texts and one line for each package that has both table data
 * and sale days. Init_List sets the texts and passes the packages to Set_List.
 */
#include "game/season/ReproductListUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductListSlot.h"

namespace game {

void ReproductListUI::Init_List(const std::map<std::string, ReproductManager::PackageData>& packages) {
  PopupManager* popups = PopupManager::instance();
  if (m_smallTitle) m_smallTitle->text = popups->GetOutputContext("system_0461");
  if (m_title) m_title->text = popups->GetOutputContext("system_0462");
  if (m_warning) m_warning->text = popups->GetOutputContext("system_0881");
  Set_List(packages);
}

void ReproductListUI::Set_List(const std::map<std::string, ReproductManager::PackageData>& packages) {
  // Lines are made once: a later call with lines present changes nothing, so nothing is doubled.
  if (!m_slotList.empty() || !m_slot || !m_root) return;
  ReproductManager* sale = ReproductManager::instance();
  for (int i = 0; i < 5; ++i) {
    const std::string name = ReproductManager::Name(static_cast<ReproductManager::PACKAGE_NAME>(i));
    const auto found = packages.find(name);
    const auto window = sale->Get_Date(name);
    // Leaves no gap, as the next line is placed by the lines already made.
    if (found == packages.end() || !window) continue;
    ReproductListSlot* slot = m_slot(m_root);
    // m_packageName is the title's text key and m_packageCode the icon's name.
    slot->Init_Slot(*window, found->second.m_packageName, found->second.m_packageCode, found->second.m_colorCode);
    m_slotList.emplace_back(slot);
  }
}

void ReproductListUI::OnClick_Back() { gameObject()->SetActive(false); }

}  // namespace game
