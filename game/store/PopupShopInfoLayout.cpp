/*
 * Builds the info panel's object tree in code and hands its widgets to the PopupShopInfo component
 * on the root object. The picture, texts and count fill the upper part; price, count picker,
 * discard and main button form the bottom row. Clicks go straight to that component, and what
 * depends on an item starts switched off until the component shows one. The bag and the shop can
 * share this layout because the count picker is optional.
 */
#include "game/store/PopupShopInfoLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/ShopCountButton.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/GetToastEffect.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {
using engine::UiBuilder;
const engine::Color kPanel{0.98f, 0.93f, 0.85f, 1.0f};
const engine::Color kFrame{0.93f, 0.86f, 0.76f, 1.0f};
const engine::Color kInk{0.2f, 0.15f, 0.1f, 1.0f};

// The corner is given as fractions of the parent and the offset is measured from it: {1, 1} with
// {-28, -24} lies 28 left of and 24 below the top right corner. The text takes no raycasts, so it
// does not catch clicks.
engine::Text* Label(engine::GameObject* parent, const char* name, int size, engine::TextAnchor anchor, engine::Vector2 box,
                    engine::Vector2 corner, engine::Vector2 at) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, anchor, box);
  text->color = kInk;
  text->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(text), corner, at);
  return text;
}
}  // namespace

PopupShopInfo* PopupShopInfoLayout::Build(engine::GameObject* parent, bool withCountPicker) {
  engine::Image* panel = UiBuilder::CreatePanel(parent, "StorePopup", kSize, kPanel);
  engine::GameObject* go = panel->gameObject();
  // Added first because the fields below and both click handlers refer to it.
  auto* popup = go->AddComponent<PopupShopInfo>();

  // The picture on a frame at the left, the name and text beside it, the count at the top right.
  engine::Image* frame = UiBuilder::CreatePanel(go, "Frame", {220.0f, 220.0f}, kFrame);
  UiBuilder::Place(UiBuilder::RectOf(frame), {0.0f, 1.0f}, {24.0f, -24.0f});
  Item_UI* picture = Item_UI::Layout(frame->gameObject(), "Item_UI", {200.0f, 200.0f}, false, true);
  UiBuilder::Place(UiBuilder::RectOf(picture), {0.5f, 0.5f});
  popup->m_itemUI = picture;
  // Starts at 270 to clear the frame, which ends at 24 + 220 = 244.
  popup->m_titleText = Label(go, "Title", 44, engine::TextAnchor::MiddleLeft, {470.0f, 70.0f}, {0.0f, 1.0f}, {270.0f, -24.0f});
  popup->m_titleText->bold = true;
  popup->m_itemCount = Label(go, "Count", 34, engine::TextAnchor::MiddleRight, {200.0f, 70.0f}, {1.0f, 1.0f}, {-28.0f, -24.0f});
  popup->m_itemInfo = Label(go, "Info", 30, engine::TextAnchor::UpperLeft, {660.0f, 110.0f}, {0.0f, 1.0f}, {270.0f, -104.0f});
  // Sits right below the info text, which starts at 104 and is 110 high: 104 + 110 = 214. Moving
  // or resizing one means moving the other.
  popup->m_infoText = Label(go, "Note", 28, engine::TextAnchor::MiddleLeft, {660.0f, 44.0f}, {0.0f, 1.0f}, {270.0f, -214.0f});
  popup->m_infoText->gameObject()->SetActive(false);

  // The bottom row: price (its row is the price text's parent), count picker, discard, main button.
  engine::RectTransform* priceRow = UiBuilder::CreateRect(go, "PriceRow", {260.0f, 90.0f});
  UiBuilder::Place(priceRow, {0.0f, 0.0f}, {24.0f, 28.0f});
  engine::Image* icon = UiBuilder::CreateImage(priceRow->gameObject(), "MoneyIcon", engine::Color::white(), {60.0f, 60.0f});
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {8.0f, 0.0f});
  popup->m_moneyTypeImage = icon;
  popup->m_moneyText = Label(priceRow->gameObject(), "Price", 40, engine::TextAnchor::MiddleRight, {190.0f, 80.0f}, {1.0f, 0.5f}, {-4.0f, 0.0f});
  popup->m_moneyText->bold = true;
  // An empty marker: toasts start from its position and are attached to it.
  engine::RectTransform* moneyPos = UiBuilder::CreateRect(go, "MoneyPos", {10.0f, 10.0f});
  UiBuilder::Place(moneyPos, {0.0f, 0.0f}, {170.0f, 150.0f});
  popup->m_moneyPos = moneyPos->gameObject();
  GetToastEffect* effect = GetToastEffect::Layout(go, "MoneyEffect");
  // Kept inactive because it serves as the pattern for toasts and is not shown itself.
  effect->gameObject()->SetActive(false);
  popup->m_moneyEffect = effect;

  // Without a picker m_countButton stays unset; DisplayItemInfo and Set_Count test for that and
  // skip their counting steps.
  if (withCountPicker) {
    ShopCountButton* counter = ShopCountButton::Layout(go);
    UiBuilder::Place(UiBuilder::RectOf(counter), {0.0f, 0.0f}, {300.0f, 32.0f});
    counter->m_owner = popup;
    counter->gameObject()->SetActive(false);
    popup->m_countButton = counter;
  }
  ButtonPopup* discard = ButtonPopup::Layout(go, "BtnGarvage", {150.0f, 110.0f});
  // The main button takes 28 + 300 = 328 from the right edge, so 340 leaves a gap of 12 between
  // the two.
  UiBuilder::Place(UiBuilder::RectOf(discard), {1.0f, 0.0f}, {-340.0f, 24.0f});
  // The captured pointer stays valid for as long as the button can be clicked, since the button
  // hangs under the object that holds the component.
  discard->onClick.AddListener([popup] { popup->OnClick_Garvage(); });
  popup->m_btnGarvage = discard;
  ButtonPopup* main = ButtonPopup::Layout(go, "BtnBuy", {300.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(main), {1.0f, 0.0f}, {-28.0f, 24.0f});
  main->onClick.AddListener([popup] { popup->OnClick_BuyButton(); });
  popup->m_button = main;
  // Nothing to act on until an item is shown.
  icon->gameObject()->SetActive(false);
  picture->gameObject()->SetActive(false);
  discard->gameObject()->SetActive(false);
  // Both displays switch this one on again as their first step; the discard button comes back only
  // where a variant allows it.
  main->gameObject()->SetActive(false);
  return popup;
}

}  // namespace game
