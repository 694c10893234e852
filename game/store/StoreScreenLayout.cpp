#include "game/store/StoreScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/mainscreen/InventoryLayout.h"
#include "game/store/ButtonFilter.h"
#include "game/store/DollAccShopLayout.h"
#include "game/store/UI_DollAccShop.h"
#include "game/popup/PopupManager.h"
#include "game/store/PackageController.h"
#include "game/store/PackageUI.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/PopupShopInfoLayout.h"
#include "game/store/ShopScroll.h"
#include "game/store/ShopScrollLayout.h"
#include "game/store/SpecialShopLayout.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonBack.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;

// Over the areas, the tray (20), the main screen's buttons (22) and the bag (24); under the money
// (40) and the popups (50).
constexpr int kSortingOrder = 25;
const engine::Color kCard{1.0f, 0.97f, 0.92f, 1.0f};

// The store's own object stands on the screen; every screen inside it fills its parent.
GameObject* Screen(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name, parent, true);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  return go;
}

GameObject* Inner(GameObject* parent, const char* name) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, {1080.0f, 1920.0f});
  UiBuilder::Fill(rt);
  return rt->gameObject();
}

GameObject* List(GameObject* frame, const char* name, ItemManager::SHOP_TYPE type, float height) {
  engine::RectTransform* rt = UiBuilder::CreateRect(frame, name, {960.0f, height});
  UiBuilder::Place(rt, {0.5f, 1.0f}, {0.0f, -500.0f});
  GameObject* go = rt->gameObject();
  ShopScrollLayout::Build(go, type);
  go->SetActive(false);
  return go;
}

// The filter of the open list: a button that opens a box of four rows (everything, owned, not owned,
// no longer sold), each a label with its toggle.
void Filter(GameObject* frame) {
  engine::Button* open = UiBuilder::CreateButton(frame, "BtnFilter", PopupManager::instance()->GetOutputContext("label_shop_filter"),
                                                 {180.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(open), {0.0f, 1.0f}, {150.0f, -330.0f});
  auto* filter = open->gameObject()->AddComponent<ButtonFilter>();
  engine::Ref<ButtonFilter> self(filter);
  open->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  engine::Image* box = UiBuilder::CreatePanel(frame, "FilterBox", {340.0f, 4 * 80.0f + 20.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(box), {0.0f, 1.0f}, {150.0f, -425.0f});
  filter->m_filterBox = box->gameObject();
  void (ButtonFilter::*choose[4])() = {&ButtonFilter::Button_Everything, &ButtonFilter::Button_SomethingHave,
                                       &ButtonFilter::Button_SomethingHavent, &ButtonFilter::Button_SomethingUnSale};
  void (ButtonFilter::*apply[4])() = {&ButtonFilter::Toggle_Everything, &ButtonFilter::Toggle_SomethingHave,
                                      &ButtonFilter::Toggle_SomethingHavent, &ButtonFilter::Toggle_SomethingUnSale};
  engine::Ref<engine::Toggle>* toggles[4] = {&filter->m_everythingToggle, &filter->m_somethingHaveToggle,
                                             &filter->m_somethingHaventToggle, &filter->m_somethingUnsaleToggle};
  for (int i = 0; i < 4; ++i) {
    engine::Text* row = UiBuilder::CreateText(box->gameObject(), "Filter" + std::to_string(i), "", 32, engine::TextAnchor::MiddleLeft,
                                              {250.0f, 76.0f});
    row->color = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
    UiBuilder::Place(UiBuilder::RectOf(row), {0.5f, 1.0f}, {35.0f, -10.0f - 80.0f * static_cast<float>(i)});
    engine::Button* tap = row->gameObject()->AddComponent<engine::Button>();
    tap->onClick.AddListener([self, call = choose[i]] {
      if (self) (self.get()->*call)();
    });
    engine::Toggle* toggle = UiBuilder::CreateToggle(row->gameObject(), "Toggle", "", {64.0f, 64.0f});
    UiBuilder::Place(UiBuilder::RectOf(toggle), {0.0f, 0.5f}, {-76.0f, 0.0f});
    toggle->onValueChanged.AddListener([self, call = apply[i]](bool) {
      if (self) (self.get()->*call)();
    });
    *toggles[i] = toggle;
  }
  box->gameObject()->SetActive(false);
}

// An offer button of a screen: the package's picture and name, and its countdown.
PackageUI* OfferButton(GameObject* parent, const char* name, engine::Vector2 at) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {300.0f, 160.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), {1.0f, 1.0f}, at);
  GameObject* go = button->gameObject();
  if (auto* label = go->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  auto* offer = go->AddComponent<PackageUI>();
  // The package's picture on the left, its name and the time left beside it.
  engine::Image* picture = UiBuilder::CreateImage(go, "Image", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {120.0f, 120.0f});
  picture->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(picture), {0.0f, 0.5f}, {10.0f, 0.0f});
  offer->m_image = picture;
  // Right of the picture (to 130 across), wrapped onto two lines when long.
  engine::Text* title = UiBuilder::CreateText(go, "Name", "", 24, engine::TextAnchor::MiddleCenter, {160.0f, 84.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {1.0f, 1.0f}, {-6.0f, -8.0f});
  engine::Text* time = UiBuilder::CreateText(go, "Time", "", 28, engine::TextAnchor::MiddleCenter, {180.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(time), {1.0f, 0.0f}, {-6.0f, 10.0f});
  for (engine::Text* t : {title, time}) t->raycastTarget = false;
  offer->m_text = time;
  engine::Ref<PackageUI> self(offer);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  go->SetActive(false);
  return offer;
}
}  // namespace

StoreManager* StoreScreenLayout::Build(GameObject* parent) {
  GameObject* root = Screen(parent, "StoreManager");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
  auto* store = root->AddComponent<StoreManager>();

  GameObject* shop = Inner(root, "Shop");
  store->m_shopUI = shop;
  GameObject* frame = Inner(shop, "Material");
  engine::Image* dim = UiBuilder::CreatePanel(frame, "Dim", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  // From just below the money counters (their foot 230 down from the top), which stay shown over
  // the shop, to the screen's foot.
  engine::Image* card = UiBuilder::CreatePanel(frame, "Card", {1000.0f, 1620.0f}, kCard);
  UiBuilder::Place(UiBuilder::RectOf(card), {0.5f, 0.5f}, {0.0f, -90.0f});
  engine::Text* title = UiBuilder::CreateText(frame, "Title", "", 52, engine::TextAnchor::MiddleCenter, {600.0f, 100.0f});
  title->bold = true;
  title->color = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
  title->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -330.0f});
  engine::Button* close = UiBuilder::CreateButton(frame, "BtnClose", PopupManager::instance()->GetOutputContext("button_0017"), {180.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-150.0f, -330.0f});
  close->onClick.AddListener([] { StoreManager::instance()->Close_Shop(); });
  // The back key closes the material and heart shops as this button does.
  close->gameObject()->AddComponent<ButtonBack>()->m_UIObject = shop;
  engine::Button* caution =
      UiBuilder::CreateButton(frame, "BtnCaution", PopupManager::instance()->GetOutputContext("label_shop_caution"), {300.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(caution), {0.0f, 0.0f}, {80.0f, 110.0f});
  caution->onClick.AddListener([] { StoreManager::instance()->OnClick_Terms(); });
  store->m_cautionButton = caution->gameObject();
  store->m_longShopScroll = List(frame, "Currency", ItemManager::SHOP_TYPE::currency, 1200.0f);
  // The material list leaves the bottom of the card to the item info popup.
  store->m_basicShopScroll = List(frame, "Basic", ItemManager::SHOP_TYPE::material, 900.0f);
  PopupShopInfo* popup = PopupShopInfoLayout::Build(frame, true);
  UiBuilder::Place(UiBuilder::RectOf(popup), {0.5f, 0.0f}, {0.0f, 80.0f});
  store->m_storePopup = popup->gameObject();
  engine::Text* info = UiBuilder::CreateText(frame, "DailyInfo", PopupManager::instance()->GetOutputContext("toast_0296"), 30,
                                            engine::TextAnchor::MiddleCenter, {900.0f, 50.0f});
  info->color = engine::Color{0.45f, 0.3f, 0.2f, 1.0f};
  info->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(info), {0.5f, 1.0f}, {0.0f, -430.0f});
  Filter(frame);
  store->m_dailyShopController.m_infoText = info;
  store->m_dailyShopController.m_infoObj = info->gameObject();
  info->gameObject()->SetActive(false);
  frame->SetActive(false);

  GameObject* specialRoot = Inner(root, "SShop");
  specialRoot->SetActive(false);
  // Under the shop frame, so the currency shop opened from the special shop (for a phone) stands over it.
  specialRoot->transform()->SetSiblingIndex(shop->transform()->GetSiblingIndex());
  store->m_specialShop = Inner(specialRoot, "SpecialShop");
  SpecialShopLayout::Build(store->m_specialShop.get());
  store->m_inven = Inner(root, "Inven");
  store->m_inven->SetActive(false);
  InventoryLayout::Build(store->m_inven.get());
  store->m_dollDecoShop = DollAccShopLayout::Build(root)->gameObject();

  // The offer buttons stand at the right edge under the mail button, clear of the areas' controls.
  PackageController* offers = PackageController::instance();
  offers->m_packageUI[0] = OfferButton(root, "PackageUI_Special", {-20.0f, -480.0f});
  offers->m_packageUI[1] = OfferButton(root, "PackageUI_Area", {-20.0f, -480.0f});
  return store;
}

}  // namespace game
