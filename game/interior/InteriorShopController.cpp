#include "game/interior/InteriorShopController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SoundManager.h"
#include "game/interior/RecycleShopScroll_Interior.h"
#include "game/popup/PopupManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

constexpr float kFrameWidth = 1040.0f;
constexpr float kListHeight = 320.0f;

}  // namespace

InteriorShopController* InteriorShopController::Layout(GameObject* panel, InteriorBuyList* buyList) {
  engine::Image* frame = UiBuilder::CreatePanel(panel, "Shop", {kFrameWidth, kListHeight + 90.0f}, engine::Color{0.96f, 0.91f, 0.82f, 0.96f});
  UiBuilder::Place(UiBuilder::RectOf(frame), {0.5f, 0.0f}, {0.0f, 350.0f});
  GameObject* go = frame->gameObject();
  auto* controller = go->AddComponent<InteriorShopController>();
  // The filter row: everything, owned, not owned, not for sale.
  GameObject* filters = UiBuilder::CreateRect(go, "Filters", {kFrameWidth, 80.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(filters), {0.5f, 1.0f}, {0.0f, -10.0f});
  const char* codes[] = {"system_0136", "system_0415", "system_0416", "system_0417"};
  for (int i = 0; i < 4; ++i) {
    engine::Button* b = UiBuilder::CreateButton(filters, "Filter_" + std::to_string(i), PopupManager::instance()->GetOutputContext(codes[i]), {230.0f, 70.0f});
    UiBuilder::RectOf(b)->setAnchoredPosition({-375.0f + 250.0f * static_cast<float>(i), 0.0f});
    if (auto* image = b->GetComponent<engine::Image>()) image->color = engine::Color{0.31f, 0.475f, 0.416f, 1.0f};
    if (auto* text = b->gameObject()->GetComponentInChildren<engine::Text>(true)) {
      text->color = engine::Color::white();
      text->fontSize = 30;
    }
  }
  GameObject* lists = UiBuilder::CreateRect(go, "Lists", {kFrameWidth, kListHeight})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(lists), {0.5f, 0.0f}, {0.0f, 5.0f});
  controller->m_interiorItemShop = RecycleShopScroll_Interior::Layout(lists, {kFrameWidth - 20.0f, kListHeight});
  controller->m_filterButtonObject = filters;
  controller->m_scrollShopParent = lists;
  controller->m_buyList = buyList;
  go->SetActive(false);
  return controller;
}

void InteriorShopController::RemapReferences(const engine::CloneMap& map) {
  m_filterButtonObject = map.Map(m_filterButtonObject.get());
  m_scrollShopParent = map.Map(m_scrollShopParent.get());
  m_interiorItemShop = map.Map(m_interiorItemShop.get());
  m_buyList = map.Map(m_buyList.get());
}

void InteriorShopController::Start() {
  if (!m_filterButtonObject) return;
  engine::Ref<InteriorShopController> self(this);
  using Filter = ShopScroll::FILTER;
  const Filter kinds[] = {Filter::EVERYTHING, Filter::SOMETHING_HAVE, Filter::SOMETHING_HAVENT, Filter::SOMETHING_UNSALE};
  for (int i = 0; i < 4; ++i) {
    engine::Transform* t = m_filterButtonObject->transform()->Find("Filter_" + std::to_string(i));
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    const Filter kind = kinds[i];
    button->onClick.AddListener([self, kind] {
      if (!self || !self->m_interiorItemShop) return;
      SoundManager::instance()->Play_Audio("sfx_button2");
      self->m_interiorItemShop->VisibleByFilter(kind);
    });
  }
}

void InteriorShopController::Init_Controller() {
  if (m_interiorItemShop) m_interiorItemShop->Init_InteriorItemShopScroll();
}

void InteriorShopController::Open_InteriorShop() { Open_InteriorItemShop(); }

void InteriorShopController::Open_InteriorItemShop() {
  gameObject()->SetActive(true);
  Close_All();
  m_type = TYPE::item;
  if (m_filterButtonObject) m_filterButtonObject->SetActive(true);
  if (m_scrollShopParent) m_scrollShopParent->SetActive(true);
  if (m_interiorItemShop) {
    m_interiorItemShop->gameObject()->SetActive(true);
    m_interiorItemShop->Open_InteriorItemShop();
  }
}

void InteriorShopController::Close() { gameObject()->SetActive(false); }

void InteriorShopController::Close_All() {
  if (m_scrollShopParent) m_scrollShopParent->SetActive(false);
  if (m_interiorItemShop) m_interiorItemShop->gameObject()->SetActive(false);
}

engine::GameObject* InteriorShopController::Get_CurrentActiveShop() const {
  if (m_interiorItemShop && m_interiorItemShop->gameObject()->activeInHierarchy()) return m_interiorItemShop->gameObject();
  return nullptr;
}

bool InteriorShopController::IsActive() const { return gameObject()->activeSelf(); }

void InteriorShopController::Open_BuyList(InteriorBuyList::CanInteriorImmeidately_Func callback) {
  if (!m_buyList) return;
  if (callback) m_buyList->OnClick_Open(std::move(callback));
  else m_buyList->OnClick_Open();
}

}  // namespace game
