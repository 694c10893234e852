/*
 * Keeps a scrolling column of customer cards in step with the data by rebuilding it whenever the
 * page is enabled and emptying it when the page is disabled. Init reads the customers and their
 * story percentages and calls AddCustomerList, which clones the card template, wires its tap to
 * the shared popup and stacks it. m_customerBookList and m_customerInfoList grow and empty
 * together, and the length of the first gives the next row's position.
 */
#include "game/story/CustomerListBookUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/DataBaseManager.h"
#include "game/story/CustomerButtonUI.h"
#include "game/story/CustomerPopupUI.h"
#include "game/story/StoryManager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;

constexpr float kSpacing = 14.0f;

}  // namespace

CustomerListBookUI* CustomerListBookUI::Layout(GameObject* page, engine::Vector2 size) {
  auto* list = page->AddComponent<CustomerListBookUI>();

  GameObject* view = UiBuilder::CreateRect(page, "CustomerList", size)->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(view));
  view->AddComponent<engine::Image>()->color = engine::Color::clear();
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::RectTransform* content = UiBuilder::CreateRect(view, "Content", {size.x, size.y});
  UiBuilder::Place(content, {0.5f, 1.0f});
  content->setPivot({0.5f, 1.0f});
  scroll->setContent(content);
  list->m_listContent = content->gameObject();

  // The template and the popup hang on the page, outside the scrolled content, so they neither
  // move with the list nor are removed by ClearList.
  list->m_customerSlot = CustomerButtonUI::Layout(page, "CustomerSlot", size.x - 20.0f);
  list->m_customerDetailPopup = CustomerPopupUI::Layout(page, size)->gameObject();
  return list;
}

void CustomerListBookUI::OnEnable() {
  ClearList();
  Init();
  HidePopup();
}

void CustomerListBookUI::OnDisable() {
  // Torn down with the scene: the objects go with it.
  if (gameObject()->destroyPending()) return;
  ClearList();
  HidePopup();
}

void CustomerListBookUI::HidePopup() {
  if (m_customerDetailPopup) m_customerDetailPopup->SetActive(false);
}

void CustomerListBookUI::Init() {
  DataBaseManager* db = DataBaseManager::instance();
  StoryManager* stories = StoryManager::instance();
  for (const std::string& code : db->Get_Customers()) {
    const CustomerInfoData& row = db->Get_CustomerInfoData(code);
    // Passes true for found, so the card of each listed customer reacts to a tap.
    AddCustomerList(row.namekor, row.contextkor, row.contextkorlong, code, stories->Get_CustomerStoryPercent(code), true);
  }
  HidePopup();
}

void CustomerListBookUI::ClearList() {
  for (const engine::Ref<GameObject>& button : m_customerBookList) {
    if (button) GameObject::Destroy(button.get());
  }
  m_customerBookList.clear();
  m_customerInfoList.clear();
}

void CustomerListBookUI::AddCustomerList(const std::string& strName, const std::string& strSimpleInfoText, const std::string& detailText,
                                         const std::string& customerCode, int gazePercent, bool isFounded) {
  if (!m_customerSlot || !m_listContent) return;
  CustomerInfo info{strName, customerCode, strSimpleInfoText, detailText, gazePercent};
  GameObject* copy = GameObject::Instantiate(m_customerSlot->gameObject(), m_listContent->transform());
  copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  auto* button = copy->GetComponent<CustomerButtonUI>();
  // The lambda holds its own reference to the popup instead of this, and checks it at tap time in
  // case the popup has gone.
  engine::Ref<GameObject> popup = m_customerDetailPopup;
  button->m_onOpen = [popup](const CustomerInfo& record) {
    if (!popup) return;
    popup->SetActive(true);
    if (auto* profile = popup->GetComponent<CustomerPopupUI>()) profile->DesplayCustomerInfo(record);
  };
  button->SetCutomerInfo(info, isFounded);
  // Taken before the new card is added, so the first row is 0. With 150 of height and 14 of
  // spacing the rows sit at 0, -164 and -328.
  const float index = static_cast<float>(m_customerBookList.size());
  engine::RectTransform* rt = UiBuilder::RectOf(copy);
  UiBuilder::Place(rt, {0.5f, 1.0f}, {0.0f, -index * (CustomerButtonUI::kHeight + kSpacing)});
  rt->setPivot({0.5f, 1.0f});
  copy->SetActive(true);
  m_customerBookList.emplace_back(copy);
  m_customerInfoList.push_back(info);
  engine::RectTransform* content = UiBuilder::RectOf(m_listContent.get());
  // Room for all rows with a gap below the last: three cards give 3 * 164 = 492, the height the
  // list scrolls over.
  content->setSizeDelta({content->sizeDelta().x, (index + 1.0f) * (CustomerButtonUI::kHeight + kSpacing)});
}

void CustomerListBookUI::Open_Popup(const std::string& customerName) {
  for (const engine::Ref<GameObject>& object : m_customerBookList) {
    if (!object) continue;
    auto* button = object->GetComponent<CustomerButtonUI>();
    // Goes through OnClick so the same found check and callback apply as for a real tap.
    if (button && button->IsCustomerRight(customerName)) button->OnClick();
  }
}

}  // namespace game
