#include "game/store/StoreScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mainscreen/InventoryLayout.h"
#include "game/store/DollAccShopLayout.h"
#include "game/store/UI_DollAccShop.h"
#include "game/popup/PopupManager.h"
#include "game/store/PackageController.h"
#include "game/store/ShopScroll.h"
#include "game/store/StoreManager.h"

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

GameObject* List(GameObject* frame, const char* name) {
  engine::RectTransform* rt = UiBuilder::CreateRect(frame, name, {900.0f, 1400.0f});
  UiBuilder::Place(rt, {0.5f, 1.0f}, {0.0f, -490.0f});
  GameObject* go = rt->gameObject();
  go->AddComponent<ShopScroll>();
  go->SetActive(false);
  return go;
}

// An offer button of a screen: the package's name and its countdown.
GameObject* OfferButton(GameObject* parent, const char* name, engine::Vector2 at) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {260.0f, 150.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), {1.0f, 1.0f}, at);
  GameObject* go = button->gameObject();
  if (auto* label = go->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  engine::Text* title = UiBuilder::CreateText(go, "Name", "", 30, engine::TextAnchor::MiddleCenter, {250.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -12.0f});
  engine::Text* time = UiBuilder::CreateText(go, "Time", "", 30, engine::TextAnchor::MiddleCenter, {250.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(time), {0.5f, 0.0f}, {0.0f, 12.0f});
  for (engine::Text* t : {title, time}) t->raycastTarget = false;
  button->onClick.AddListener([] { PackageController::instance()->Buy_CurrencyItem(); });
  go->SetActive(false);
  return go;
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
  engine::Image* card = UiBuilder::CreatePanel(frame, "Card", {1000.0f, 1640.0f}, kCard);
  UiBuilder::Place(UiBuilder::RectOf(card), {0.5f, 0.5f}, {0.0f, -80.0f});
  engine::Text* title = UiBuilder::CreateText(frame, "Title", "", 52, engine::TextAnchor::MiddleCenter, {600.0f, 100.0f});
  title->bold = true;
  title->color = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
  title->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -330.0f});
  engine::Button* close = UiBuilder::CreateButton(frame, "BtnClose", PopupManager::instance()->GetOutputContext("button_0017"), {180.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-150.0f, -330.0f});
  close->onClick.AddListener([] { StoreManager::instance()->Close_Shop(); });
  engine::Button* caution =
      UiBuilder::CreateButton(frame, "BtnCaution", PopupManager::instance()->GetOutputContext("label_shop_caution"), {300.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(caution), {0.0f, 0.0f}, {80.0f, 110.0f});
  store->m_cautionButton = caution->gameObject();
  store->m_longShopScroll = List(frame, "Currency");
  store->m_basicShopScroll = List(frame, "Basic");
  // The info popup beside the material list comes with the store screens; its place is kept.
  store->m_storePopup = UiBuilder::CreateRect(frame, "StorePopup", {10.0f, 10.0f})->gameObject();
  engine::Text* info = UiBuilder::CreateText(frame, "DailyInfo", PopupManager::instance()->GetOutputContext("toast_0296"), 30,
                                            engine::TextAnchor::MiddleCenter, {900.0f, 50.0f});
  info->color = engine::Color{0.45f, 0.3f, 0.2f, 1.0f};
  info->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(info), {0.5f, 1.0f}, {0.0f, -430.0f});
  store->m_dailyShopController.m_infoText = info;
  store->m_dailyShopController.m_infoObj = info->gameObject();
  info->gameObject()->SetActive(false);
  frame->SetActive(false);

  store->m_specialShop = Inner(Inner(root, "SShop"), "SpecialShop");
  store->m_specialShop->transform()->parent()->gameObject()->SetActive(false);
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
