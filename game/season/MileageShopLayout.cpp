/*
 * Builds the widget trees of the two mileage shops in code and wires their taps to the slot, tile
 * and screen components. Build makes the event shop's screen and hands it factories for slots and
 * package tiles, so those appear when the screen or list calls them; Build_DollAcc makes its slots
 * at once. Both hide the finished screen and register it with the object that drives it. Tap
 * handlers mostly capture an engine::Ref and test it, so a tap after the component is destroyed
 * does nothing.
 */
#include "game/season/MileageShopLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/events/EventLayout.h"
#include "game/season/MileageShopButton.h"
#include "game/season/MileageShopChat.h"
#include "game/season/MileageShopItem.h"
#include "game/season/MileageShopItem_DollAcc.h"
#include "game/season/MileageShopUI_DollAcc.h"
#include "game/season/MileageShop_DollAccShop.h"
#include "game/store/StoreManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/MileageShopPackage.h"
#include "game/season/MileageShopPackageList.h"
#include "game/season/MileageShopUI.h"
#include "game/season/SeasonShopLayout.h"
#include "game/widgets/ButtonBack.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/GetToastEffect.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using L = SeasonShopLayout;

// Three slots to a row take 3 * 290 + 2 * 20 = 910 of the 960 wide root, and three rows take 3 *
// 280 + 2 * 16 = 872, exactly its height. A change of size or gap has to be matched in both
// "Slots" rects.
constexpr float kSlotW = 290.0f, kSlotH = 280.0f;

// A slot's item, drawn a little small so a tall picture stays inside the slot's drawn card.
Item_UI* SlotItem(GameObject* go) {
  // The 0.8 scale below makes the 170 square appear as 136.
  Item_UI* item = Item_UI::Layout(go, "Item", {170.0f, 170.0f});
  UiBuilder::Place(UiBuilder::RectOf(item), {0.5f, 1.0f}, {0.0f, -38.0f});
  item->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
  // The slot has its own "Count" label, so the widget's count is hidden to avoid showing the
  // number twice.
  if (item->m_textCount) item->m_textCount->gameObject()->SetActive(false);
  return item;
}

// One slot: the goods with their count, the price with the currency icon, the selection mark and the
// sold-out cover; placed in a three-by-three grid by the slots already made.
MileageShopItem* Slot(engine::Transform* root) {
  // Read before the new rect is added, so the first slot gets 0. The root must hold nothing but
  // slots, as another child would shift the grid. Index 5, for example, is column 2 and row 1: x =
  // (2 - 1) * 310 = 310, y = -296.
  const int index = static_cast<int>(root->childCount());
  engine::RectTransform* rt = UiBuilder::CreateRect(root->gameObject(), "Slot" + std::to_string(index), {kSlotW, kSlotH});
  UiBuilder::Place(rt, {0.5f, 1.0f},
                   {(static_cast<float>(index % 3) - 1.0f) * (kSlotW + 20.0f), -static_cast<float>(index / 3) * (kSlotH + 16.0f)});
  GameObject* go = rt->gameObject();
  auto* slot = go->AddComponent<MileageShopItem>();
  FramePicture::Dress(UiBuilder::CreateImage(go, "Back", L::kPaper, {kSlotW, kSlotH}), "panel_card", L::kPaper);
  slot->m_item = SlotItem(go);
  slot->m_count = L::Label(go, "Count", 28, {200.0f, 40.0f}, {0.5f, 1.0f}, {0.0f, -188.0f});
  // Made without a sprite; MileageShopItem::Init sets the currency picture when the slot gets its
  // key.
  slot->m_currencyImage = UiBuilder::CreateImage(go, "Currency", engine::SpritePtr{}, {46.0f, 46.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_currencyImage.get()), {0.5f, 0.0f}, {-40.0f, 6.0f});
  slot->m_currencyImage->raycastTarget = false;
  slot->m_priceCount = L::Label(go, "Price", 32, {120.0f, 46.0f}, {0.5f, 0.0f}, {30.0f, 6.0f});
  engine::Image* select = UiBuilder::CreateImage(go, "Select", Color{1.0f, 0.85f, 0.3f, 0.35f}, {kSlotW, kSlotH});
  FramePicture::Dress(select, "panel_card", select->color);
  slot->m_selectObject = select->gameObject();
  // Made after the goods, the price and the selection mark, since it has to cover them.
  slot->m_soldOut = L::Cover(go, "SoldOut", {kSlotW, kSlotH}, "system_0519");
  auto* tap = go->AddComponent<engine::Button>();
  engine::Ref<MileageShopItem> self(slot);
  tap->onClick.AddListener([self] { if (self) self->OnClick(); });
  // The item widget carries a Button of its own, which would otherwise take taps on the picture
  // without telling the slot. Both buttons lead to the same OnClick. The call relies on
  // Item_UI::Layout having put a Button on the widget's object, as the result is used unchecked.
  slot->m_item->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([self] { if (self) self->OnClick(); });
  return slot;
}

// One package tile, placed by the number of tiles already in the row. The step of 122 is the 112
// wide tile plus a gap of 10, so tiles start at 8, 130, 252 and so on. Six end at 8 + 5 * 122 +
// 112 = 730 and fit the 740 wide row; a seventh would start at its edge.
MileageShopPackage* Tile(engine::Transform* root) {
  const int index = static_cast<int>(root->childCount());
  engine::RectTransform* rt = UiBuilder::CreateRect(root->gameObject(), "Package" + std::to_string(index), {112.0f, 112.0f});
  UiBuilder::Place(rt, {0.0f, 0.5f}, {8.0f + 122.0f * static_cast<float>(index), 0.0f});
  auto* tile = rt->gameObject()->AddComponent<MileageShopPackage>();
  tile->m_image = UiBuilder::CreateImage(rt->gameObject(), "Image", engine::SpritePtr{}, {112.0f, 112.0f});
  auto* tap = rt->gameObject()->AddComponent<engine::Button>();
  engine::Ref<MileageShopPackage> self(tile);
  tap->onClick.AddListener([self] { if (self) self->OnClick(); });
  return tile;
}

// Builds the round entry button on the hall screen. The icon is picked once, from the event type
// the manager holds at this moment, so the type must be set before the call; a later change of
// type would not change the picture.
void HallButton(GameObject* hallScreen, MileageShopManager* shop) {
  engine::RectTransform* rt = UiBuilder::CreateRect(hallScreen, "MileageShopButton", {150.0f, 150.0f});
  UiBuilder::Place(rt, {1.0f, 1.0f}, {-40.0f, -760.0f});
  GameObject* go = rt->gameObject();
  auto* button = go->AddComponent<MileageShopButton>();
  button->m_basecolor = UiBuilder::CreateImage(go, "Base", UiBuilder::PlainDisc(), {150.0f, 150.0f});
  button->m_icon = UiBuilder::CreateImage(go, "Icon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_SpecialShop,
                                                                                               MileageShopManager::CurrencyName(shop->m_type)),
                                          {110.0f, 110.0f});
  // Icon and ribbon are left out of hit tests, so they are decoration over the base disc, which
  // stays the tap target.
  button->m_icon->raycastTarget = false;
  button->m_ribbon = UiBuilder::CreateImage(go, "Ribbon", Color{1.0f, 0.58f, 0.29f, 1.0f}, {200.0f, 44.0f});
  FramePicture::Dress(button->m_ribbon.get(), "band_tint", button->m_ribbon->color);
  UiBuilder::Place(UiBuilder::RectOf(button->m_ribbon.get()), {0.5f, 0.0f}, {0.0f, 0.0f});
  button->m_ribbon->raycastTarget = false;
  button->m_title = L::Label(button->m_ribbon->gameObject(), "Title", 22, {200.0f, 44.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  button->m_title->color = Color::white();
  button->m_title->text = L::Word("system_0559");
  auto* tap = go->AddComponent<engine::Button>();
  engine::Ref<MileageShopButton> self(button);
  tap->onClick.AddListener([self] { if (self) self->OnClick(); });
  // Starts hidden. The manager keeps the object as m_shopIcon and from then on shows it, hides it,
  // or destroys it when the event is over.
  go->SetActive(false);
  shop->m_shopIcon = go;
}

// The accessory counterpart of Slot, on the same grid, but with its index passed in by the caller
// instead of read from the child count. The currency picture is fixed here because this shop has
// one currency; the slot keeps no pointer to it and its Init leaves it alone.
MileageShopItem_DollAcc* DollAccSlot(GameObject* root, int index) {
  engine::RectTransform* rt = UiBuilder::CreateRect(root, "Slot" + std::to_string(index), {kSlotW, kSlotH});
  UiBuilder::Place(rt, {0.5f, 1.0f},
                   {(static_cast<float>(index % 3) - 1.0f) * (kSlotW + 20.0f), -static_cast<float>(index / 3) * (kSlotH + 16.0f)});
  GameObject* go = rt->gameObject();
  auto* slot = go->AddComponent<MileageShopItem_DollAcc>();
  FramePicture::Dress(UiBuilder::CreateImage(go, "Back", L::kPaper, {kSlotW, kSlotH}), "panel_card", L::kPaper);
  slot->m_item = SlotItem(go);
  slot->m_count = L::Label(go, "Count", 28, {200.0f, 40.0f}, {0.5f, 1.0f}, {0.0f, -188.0f});
  engine::Image* tag = UiBuilder::CreateImage(go, "Currency", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "Icon_MagicTag"),
                                              {46.0f, 46.0f});
  UiBuilder::Place(UiBuilder::RectOf(tag), {0.5f, 0.0f}, {-40.0f, 6.0f});
  tag->raycastTarget = false;
  slot->m_priceCount = L::Label(go, "Price", 32, {120.0f, 46.0f}, {0.5f, 0.0f}, {30.0f, 6.0f});
  engine::Image* select = UiBuilder::CreateImage(go, "Select", Color{1.0f, 0.85f, 0.3f, 0.35f}, {kSlotW, kSlotH});
  FramePicture::Dress(select, "panel_card", select->color);
  slot->m_selectObject = select->gameObject();
  slot->m_soldOut = L::Cover(go, "SoldOut", {kSlotW, kSlotH}, "system_0519");
  engine::Ref<MileageShopItem_DollAcc> self(slot);
  go->AddComponent<engine::Button>()->onClick.AddListener([self] { if (self) self->OnClick(); });
  // As in Slot, the item widget's own Button is wired too, so a tap on the picture also opens the
  // confirmation.
  slot->m_item->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([self] { if (self) self->OnClick(); });
  return slot;
}

}  // namespace

MileageShop_DollAccShop* MileageShopLayout::Build_DollAcc(GameObject* registry) {
  // The shop's logic on an object of its own, so its timer runs while the screen is hidden.
  auto* shop = GameObject::Create("DollMileageShopManager", registry)->AddComponent<MileageShop_DollAccShop>();
  GameObject* layer = L::Window(registry, "DollMileageShop");
  auto* screen = layer->AddComponent<MileageShopUI_DollAcc>();
  // Screen and shop point at each other: the screen reaches the logic for its data, and the logic
  // reaches the screen to redraw it. Both links are set before the screen is hidden and the shop
  // is handed to the store.
  screen->m_mileageShop = shop;
  shop->m_shopUI = screen;
  GameObject* card = L::Card(layer, {1020.0f, 1400.0f});
  engine::Ref<MileageShopUI_DollAcc> self(screen);
  L::Close(card, [self] { if (self) self->OnClick_Back(); });
  screen->m_title = L::Label(card, "Title", 46, {800.0f, 64.0f}, {0.5f, 1.0f}, {0.0f, -40.0f});
  screen->m_subTitle = L::Label(card, "SubTitle", 28, {900.0f, 44.0f}, {0.5f, 1.0f}, {0.0f, -110.0f});
  screen->m_remainTimeText = L::Label(card, "RemainTime", 30, {560.0f, 50.0f}, {0.0f, 1.0f}, {40.0f, -165.0f}, TextAnchor::MiddleLeft);
  engine::Image* tag = UiBuilder::CreateImage(card, "TagIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "Icon_MagicTag"),
                                              {56.0f, 56.0f});
  UiBuilder::Place(UiBuilder::RectOf(tag), {1.0f, 1.0f}, {-200.0f, -162.0f});
  tag->raycastTarget = false;
  screen->m_tagCount = L::Label(card, "TagCount", 34, {160.0f, 50.0f}, {1.0f, 1.0f}, {-30.0f, -165.0f}, TextAnchor::MiddleLeft);
  // The slot area starts 228 below the top of the 1400 high card and ends at 228 + 872 = 1100.
  // That leaves 300 at the bottom, where the warning text takes the band from 40 to 150.
  engine::RectTransform* root = UiBuilder::CreateRect(card, "Slots", {960.0f, 872.0f});
  UiBuilder::Place(root, {0.5f, 1.0f}, {0.0f, -228.0f});
  // The full set of slots is made here and kept in order in m_mileageSlotList, so list index and
  // grid position agree. They hold no goods until MileageShopItem_DollAcc::Init is called on them.
  for (int i = 0; i < MileageShop_DollAccShop::m_maxCount; ++i) screen->m_mileageSlotList.emplace_back(DollAccSlot(root->gameObject(), i));
  screen->m_warningText = L::Label(card, "Warning", 26, {920.0f, 110.0f}, {0.5f, 0.0f}, {0.0f, 40.0f});
  // The back key closes it as it closes the draw beneath.
  if (engine::Transform* close = card->transform()->Find("Close")) close->gameObject()->AddComponent<ButtonBack>()->m_UIObject = layer;
  layer->SetActive(false);
  // The store manager must already exist here, as its instance is used unchecked.
  StoreManager::instance()->m_dollMileageShop = shop;
  return shop;
}

// Builds the event shop's screen and, when a hall screen is given, its entry button. The manager
// must exist and know its event type, since the currency pictures are chosen from m_type while
// building. No goods are filled in here; that happens when the manager calls Init_UI on the screen
// with its keys.
MileageShopUI* MileageShopLayout::Build(GameObject* registry, GameObject* hallScreen) {
  MileageShopManager* shop = MileageShopManager::instance();
  GameObject* layer = L::Window(registry, "MileageShop");
  auto* screen = layer->AddComponent<MileageShopUI>();
  GameObject* card = L::Card(layer, {1020.0f, 1560.0f});
  L::Close(card, [screen] { screen->OnClick_Back(); });

  screen->m_title = L::Label(card, "Title", 46, {800.0f, 64.0f}, {0.5f, 1.0f}, {0.0f, -40.0f});
  screen->m_subTitle = L::Label(card, "SubTitle", 28, {880.0f, 40.0f}, {0.5f, 1.0f}, {0.0f, -110.0f});
  screen->m_warningText = L::Label(card, "Warning", 26, {940.0f, 44.0f}, {0.5f, 1.0f}, {0.0f, -158.0f});
  screen->m_remainTimeText = L::Label(card, "RemainTime", 30, {560.0f, 50.0f}, {0.0f, 1.0f}, {40.0f, -210.0f}, TextAnchor::MiddleLeft);
  // The sprite name is the currency name in lower case behind a prefix: HALLOWEEN gives
  // "HalloweenCandy" and so "icon_halloweencandy". The hall button uses the name unchanged, from
  // another atlas.
  engine::Image* currency = UiBuilder::CreateImage(card, "CurrencyIcon", ResourceManager::instance()->Get_Sprite(
      ResourceManager::ATLAS::Icon, "icon_" + TextUtil::ToLower(MileageShopManager::CurrencyName(shop->m_type))), {56.0f, 56.0f});
  UiBuilder::Place(UiBuilder::RectOf(currency), {1.0f, 1.0f}, {-200.0f, -207.0f});
  currency->raycastTarget = false;
  screen->m_candyCount = L::Label(card, "CandyCount", 34, {160.0f, 50.0f}, {1.0f, 1.0f}, {-30.0f, -210.0f}, TextAnchor::MiddleLeft);

  engine::RectTransform* root = UiBuilder::CreateRect(card, "Slots", {960.0f, 872.0f});
  UiBuilder::Place(root, {0.5f, 1.0f}, {0.0f, -275.0f});
  screen->m_root = root;
  // The screen gets a factory, not finished slots. Since Slot places by child count, calling it
  // nine times on an empty root fills the three-by-three grid.
  screen->m_slotPrefab = [](engine::Transform* r) { return Slot(r); };

  screen->m_warningSubText = L::Label(card, "WarningSub", 24, {920.0f, 44.0f}, {0.5f, 0.0f}, {0.0f, 342.0f});
  engine::Ref<MileageShopUI> self(screen);
  // The three reset buttons share one row. The two 470 wide ones sit at -245 and 245 with a gap of
  // 20 between them, while the 400 wide dollar button is centred and reaches from -200 to 200,
  // overlapping both. They are therefore not meant to be visible all together.
  screen->m_heartButton = L::Button(card, "ResetAd", {470.0f, 100.0f}, {0.5f, 0.0f}, {-245.0f, 232.0f},
                                    [self] { if (self) self->OnClick_Reset_AD(); });
  screen->m_heartResetButton = L::Button(card, "ResetHeart", {470.0f, 100.0f}, {0.5f, 0.0f}, {245.0f, 232.0f},
                                         [self] { if (self) self->OnClick_Reset_Heart(); });
  screen->m_dollorButton = L::Button(card, "ResetDollar", {400.0f, 100.0f}, {0.5f, 0.0f}, {0.0f, 232.0f},
                                     [self] { if (self) self->OnClick_Reset_Dollar(); });
  // These are the buttons' live transforms, not copies of their positions, so they follow a button
  // that is moved later.
  screen->m_heartPos = screen->m_heartResetButton->transform();
  screen->m_dollarPos = screen->m_dollorButton->transform();
  // Parented to the layer and not to the card, beside the card's content, and hidden until it is
  // needed.
  screen->m_moneyEffect = GetToastEffect::Layout(layer, "MoneyToast");
  screen->m_moneyEffect->gameObject()->SetActive(false);

  // The event pack's bubble beside the package row.
  engine::RectTransform* chatRect = UiBuilder::CreateRect(card, "PackChat", {200.0f, 200.0f});
  UiBuilder::Place(chatRect, {0.0f, 0.0f}, {30.0f, 20.0f});
  auto* chat = chatRect->gameObject()->AddComponent<MileageShopChat>();
  UiBuilder::CreateImage(chatRect->gameObject(), "Bubble", UiBuilder::PlainDisc(), {200.0f, 200.0f})->color = L::kPaper;
  chat->m_packImage = UiBuilder::CreateImage(chatRect->gameObject(), "PackImage", engine::SpritePtr{}, {140.0f, 140.0f});
  chat->m_packImage->raycastTarget = false;
  engine::Ref<MileageShopChat> chatRef(chat);
  chatRect->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([chatRef] { if (chatRef) chatRef->OnClick(); });
  screen->m_packChat = chat;

  engine::RectTransform* row = UiBuilder::CreateRect(card, "Packages", {740.0f, 160.0f});
  UiBuilder::Place(row, {1.0f, 0.0f}, {-20.0f, 40.0f});
  auto* list = row->gameObject()->AddComponent<MileageShopPackageList>();
  list->m_root = row;
  // Same pattern as the slots: the list calls the factory for its tiles, and the row must hold
  // only tiles for the placing to work.
  list->m_prefab = [](engine::Transform* r) { return Tile(r); };
  screen->m_packageList = list;

  layer->SetActive(false);
  shop->m_shopUI = screen;
  // Without a hall screen the manager's m_shopIcon is left as it was; the manager tests it before
  // each use.
  if (hallScreen) HallButton(hallScreen, shop);
  return screen;
}

}  // namespace game
