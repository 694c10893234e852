/*
 * Fills a dropdown with the customer kinds and turns the chosen index back into a kind's name.
 */
#include "game/testmode/Test_SetCustomer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/hall/Area_Hall.h"

namespace game {

namespace {
// END is counted as an entry of its own, hence the + 1.
constexpr int kKinds = static_cast<int>(Area_Hall::Kind::END) + 1;
}  // namespace

std::string Test_SetCustomer::Customer() const {
  // The index is cast straight to a kind, so the options must keep the enum's order from 0.
  // Without a dropdown the answer is END.
  const int chosen = m_dropdown ? m_dropdown->value() : kKinds - 1;
  return Area_Hall::Name(static_cast<Area_Hall::Kind>(chosen));
}

void Test_SetCustomer::Start() {
  if (m_dropdown) {
    // Entries left in the list would shift the indices away from the kinds.
    m_dropdown->ClearOptions();
    std::vector<std::string> names;
    for (int i = 0; i < kKinds; ++i) names.push_back(Area_Hall::Name(static_cast<Area_Hall::Kind>(i)));
    m_dropdown->AddOptions(names);
    m_dropdown->setValue(kKinds - 1);
  }
  Set_Expend(false);
}

void Test_SetCustomer::OnClick_Expend() { Set_Expend(!(m_title && m_title->gameObject()->activeSelf())); }

void Test_SetCustomer::Set_Expend(bool isExpend) {
  if (m_dropdown) m_dropdown->gameObject()->SetActive(isExpend);
  if (m_title) m_title->gameObject()->SetActive(isExpend);
}

}  // namespace game
