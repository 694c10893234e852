// The customer page of the book: every customer the player can meet with story progress, rebuilt each
// time the page shows, and the profile popup a customer's button opens.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/story/CustomerInfo.h"

namespace game {

class CustomerButtonUI;
class CustomerPopupUI;

class CustomerListBookUI : public engine::Component {
 public:
  using CustomerInfo = game::CustomerInfo;

  // Builds the page's list, button template and popup under the page object, of that size.
  static CustomerListBookUI* Layout(engine::GameObject* page, engine::Vector2 size);

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void ClearList();
  void AddCustomerList(const std::string& strName, const std::string& strSimpleInfoText, const std::string& detailText,
                       const std::string& customerCode, int gazePercent, bool isFounded);
  // Taps the button of that customer (exact code), opening the profile; nothing when none matches.
  void Open_Popup(const std::string& customerName);
  void HidePopup();

  engine::Ref<CustomerButtonUI> m_customerSlot;
  engine::Ref<engine::GameObject> m_customerDetailPopup;
  engine::Ref<engine::GameObject> m_listContent;
  std::vector<CustomerInfo> m_customerInfoList;
  std::vector<engine::Ref<engine::GameObject>> m_customerBookList;
};

}  // namespace game
