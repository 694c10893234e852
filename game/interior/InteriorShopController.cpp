#include "game/interior/InteriorShopController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SoundManager.h"
#include "game/interior/CustomInteriorInputName.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/InteriorSetPopup.h"
#include "game/interior/RecycleShopScroll_Interior.h"
#include "game/interior/SaveCustomInteriorController.h"
#include "game/interior/ShopScroll_InteriorPackage.h"
#include "game/widgets/ButtonPopup.h"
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
  controller->m_interiorPackageShop = ShopScroll_InteriorPackage::Layout(lists, {kFrameWidth - 20.0f, kListHeight});
  // The switch to the packages and saved sets, on the frame's top edge.
  ButtonPopup* packages = ButtonPopup::Layout(go, "PackageButton", {260.0f, 84.0f});
  UiBuilder::Place(UiBuilder::RectOf(packages), {1.0f, 1.0f}, {-10.0f, 80.0f});
  packages->m_text->fontSize = 32;
  controller->m_packageButton = packages;
  // The sets' name input and the package popups cover the screen, whose middle lies this far above the frame's.
  const float lift = 960.0f - (350.0f + (kListHeight + 90.0f) / 2.0f);
  go->AddComponent<SaveCustomInteriorController>();
  CustomInteriorInputName::Layout(go, lift);
  controller->m_interiorSetPopup = game::InteriorSetPopup::Layout(go, lift);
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
  m_interiorPackageShop = map.Map(m_interiorPackageShop.get());
  m_interiorSetPopup = map.Map(m_interiorSetPopup.get());
  m_packageButton = map.Map(m_packageButton.get());
}

void InteriorShopController::Start() {
  engine::Ref<InteriorShopController> self(this);
  if (m_packageButton)
    m_packageButton->onClick.AddListener([self] {
      if (!self) return;
      if (self->m_type == TYPE::package) self->Go_PackageToItem();
      else self->Go_ItemToPackage();
    });
  if (!m_filterButtonObject) return;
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

InteriorShopController* InteriorShopController::Current() {
  InteriorModeUI* screen = InteriorManager::instance()->m_screen.get();
  return screen ? screen->m_shops.get() : nullptr;
}

void InteriorShopController::Init_Controller() {
  if (m_interiorItemShop) m_interiorItemShop->Init_InteriorItemShopScroll();
  if (m_interiorPackageShop) m_interiorPackageShop->Init_InteriorPackageShopScroll();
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
  Style_PackageButton();
}

void InteriorShopController::Open_InteriorPackageShop() {
  gameObject()->SetActive(true);
  Close_All();
  m_type = TYPE::package;
  if (m_filterButtonObject) m_filterButtonObject->SetActive(false);
  if (m_scrollShopParent) m_scrollShopParent->SetActive(true);
  if (m_interiorPackageShop) {
    m_interiorPackageShop->gameObject()->SetActive(true);
    m_interiorPackageShop->Open_InteriorPackShop();
  }
  Style_PackageButton();
}

void InteriorShopController::Go_ItemToPackage() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  Open_InteriorPackageShop();
}

void InteriorShopController::Go_PackageToItem() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  Open_InteriorItemShop();
}

void InteriorShopController::Style_PackageButton() {
  if (!m_packageButton) return;
  const char* code = m_type == TYPE::package ? "system_0069" : "label_shoptab_interior_pack";
  m_packageButton->Initiate(PopupManager::instance()->GetOutputContext(code), "", "button_yellow", "");
}

void InteriorShopController::Refresh_PackageShop() {
  if (m_interiorPackageShop) m_interiorPackageShop->Refresh();
}

void InteriorShopController::Refresh_SetUI() {
  if (m_interiorPackageShop) m_interiorPackageShop->Init_CustomSlotList();
}

void InteriorShopController::Save_CustomeShopPos() {
  if (m_interiorPackageShop) m_interiorPackageShop->Save_Pos();
}

void InteriorShopController::Reload_CustomShopPos() {
  if (m_interiorPackageShop) m_interiorPackageShop->Reload_Pos();
}

void InteriorShopController::SetUI_Scroll() {
  if (m_interiorPackageShop) m_interiorPackageShop->Set_CustomSlotListScroll();
}

bool InteriorShopController::Popup_Open() const {
  if (m_interiorSetPopup && m_interiorSetPopup->IsOpen()) return true;
  auto* input = GetComponentInChildren<CustomInteriorInputName>(true);
  return input && input->IsOpen();
}

void InteriorShopController::Close() { gameObject()->SetActive(false); }

void InteriorShopController::Close_All() {
  if (m_scrollShopParent) m_scrollShopParent->SetActive(false);
  if (m_interiorItemShop) m_interiorItemShop->gameObject()->SetActive(false);
  if (m_interiorPackageShop) m_interiorPackageShop->gameObject()->SetActive(false);
  if (m_interiorSetPopup) m_interiorSetPopup->DisableAllPopup();
}

engine::GameObject* InteriorShopController::Get_CurrentActiveShop() const {
  if (m_interiorItemShop && m_interiorItemShop->gameObject()->activeInHierarchy()) return m_interiorItemShop->gameObject();
  if (m_interiorPackageShop && m_interiorPackageShop->gameObject()->activeInHierarchy()) return m_interiorPackageShop->gameObject();
  return nullptr;
}

bool InteriorShopController::IsActive() const { return gameObject()->activeSelf(); }

void InteriorShopController::Open_BuyList(InteriorBuyList::CanInteriorImmeidately_Func callback) {
  if (!m_buyList) return;
  if (callback) m_buyList->OnClick_Open(std::move(callback));
  else m_buyList->OnClick_Open();
}

}  // namespace game
