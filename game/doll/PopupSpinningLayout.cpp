/*
 * Builds the spinning popup's widgets in code and wires them to one PopupSpinningUI. That
 * component sits on the root, while what it shows hangs under a separate layer, so hiding the
 * layer touches neither the component nor the opener button. Widgets the popup has to reach later
 * are stored in its fields, and clicks go through captured references to the slot, the doll entry
 * or the popup. Build ends with the layer hidden, and a click on the opener calls Display.
 */
#include "game/doll/PopupSpinningLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/doll/PopupSpinningUI.h"
#include "game/doll/PopupSpinningUI_Add.h"
#include "game/doll/PopupSpinningUI_AddDoll.h"
#include "game/doll/PopupSpinning_SetCount.h"
#include "game/doll/UI_Spinning.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/SetCount_EventTrigger.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

engine::Text* TextOf(engine::Button* button) { return button->gameObject()->GetComponentInChildren<engine::Text>(true); }

// The label starts empty, and callers fill it or hand it to a component through TextOf. The centre
// is counted within the parent, so the same helper serves both the root and the panel.
engine::Button* Button(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, int fontSize) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", size);
  KitchenLayout::At(button, centre);
  if (engine::Text* text = TextOf(button)) {
    text->fontSize = fontSize;
    text->color = Constant::g_colBalck;
  }
  return button;
}

// The slot component lives on its own button, takes the button's label as its item text and the
// whole panel as its root. Its title is looked up once, here.
PopupSpinningUI_Add* ItemSlot(GameObject* panel, const std::string& name, const char* title, Vector2 centre) {
  engine::Button* button = Button(panel, name, centre, {250.0f, 210.0f}, 32);
  auto* slot = button->gameObject()->AddComponent<PopupSpinningUI_Add>();
  slot->m_title = Word(title);
  slot->m_itemText = TextOf(button);
  slot->m_root = panel;
  engine::Text* step = UiBuilder::CreateText(button->gameObject(), "Step", "", 40, engine::TextAnchor::MiddleCenter, {120.0f, 60.0f});
  step->color = Constant::g_colGreen;
  // Otherwise the step mark could catch taps meant for the button where the two overlap.
  step->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(step), {1.0f, 1.0f}, {10.0f, 30.0f});
  step->gameObject()->SetActive(false);
  slot->m_effect = step;
  // The listener holds a Ref and tests it at click time, so a click that finds no slot behind it
  // does nothing.
  engine::Ref<PopupSpinningUI_Add> ref(slot);
  button->onClick.AddListener([ref]() { if (ref) ref->OnClick_Item(); });
  // Comes last, when the title, label, root and step mark are already in place.
  slot->Set_UI(false);
  return slot;
}

}  // namespace

// The screen must not be null, and its m_countButton has to be set before this call, because the
// value is copied at the end. The returned component belongs to root, not to the layer.
PopupSpinningUI* PopupSpinningLayout::Build(UI_Spinning* screen, GameObject* root) {
  // The screen's opener, shown with the helper's own button and its count chooser, above them where
  // the small shelf stands during a helper's run; made first, so the popup draws over it.
  engine::Button* open = Button(root, "CountPopupButton", {810.0f, 640.0f}, {380.0f, 110.0f}, 40);
  TextOf(open)->text = Word("system_0198");
  open->gameObject()->SetActive(false);

  // Over the whole screen: a dim blocker, the panel in the middle.
  GameObject* layer = GameObject::Create("PopupSpinning", root, true);
  auto* layerRect = static_cast<engine::RectTransform*>(layer->transform());
  UiBuilder::Fill(layerRect);
  layer->AddComponent<engine::Canvas>()->sortingOrder = 20;
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreateImage(layer, "Blocker", Color{0.0f, 0.0f, 0.0f, 0.45f}, {1080.0f, 1920.0f})));
  engine::Image* panelImage = UiBuilder::CreateImage(layer, "Panel", Constant::g_colWhite, {940.0f, 1180.0f});
  FramePicture::Dress(panelImage, "popup_bg");
  // This is the middle of a 1080 x 1920 area, the size the blocker is created with.
  KitchenLayout::At(panelImage, {540.0f, 960.0f});
  GameObject* panel = panelImage->gameObject();

  auto* popup = root->AddComponent<PopupSpinningUI>();
  popup->Init(screen, nullptr);
  popup->m_panel = layer;
  // Panel-local centres (940 x 1180, origin lower left), top down:
  //   title                                  y 1100
  //   [ soul ]  [ thread ]  [ product ]      y  920
  //   [ helper doll, hp before -> after ]    y  690
  //   count   [-]  n  [+]                    y  500
  //   time                                   y  350
  //   [ start ]  [ cancel ]                  y  150
  engine::Text* title = UiBuilder::CreateText(panel, "Title", "", 52, engine::TextAnchor::MiddleCenter, {800.0f, 90.0f});
  title->color = Constant::g_colBalck;
  KitchenLayout::At(title, {470.0f, 1100.0f});
  popup->m_title = title;
  // Slots 250 wide with centres 285 apart leave gaps of 35; the row runs from 60 to 880, which
  // keeps 60 free on both sides of the 940 panel.
  popup->m_ool = ItemSlot(panel, "Soul", "label_spin_soul", {185.0f, 920.0f});
  popup->m_thread = ItemSlot(panel, "Thread", "label_spin_thread", {470.0f, 920.0f});
  popup->m_rewardThread = ItemSlot(panel, "Product", "label_spin_result", {755.0f, 920.0f});

  engine::Button* dollButton = Button(panel, "Doll", {470.0f, 690.0f}, {820.0f, 170.0f}, 36);
  auto* doll = dollButton->gameObject()->AddComponent<PopupSpinningUI_AddDoll>();
  doll->m_text = TextOf(dollButton);
  engine::Ref<PopupSpinningUI_AddDoll> dollRef(doll);
  dollButton->onClick.AddListener([dollRef]() { if (dollRef) dollRef->OnClick(); });
  popup->m_doll = doll;

  engine::Text* countLabel = UiBuilder::CreateText(panel, "CountLabel", Word("label_spin_count"), 38,
                                                   engine::TextAnchor::MiddleCenter, {260.0f, 80.0f});
  countLabel->color = Constant::g_colBalck;
  KitchenLayout::At(countLabel, {170.0f, 500.0f});
  // One component on the panel serves the whole count row: it holds the popup as its parent, the
  // number text, and a trigger on each of the two buttons. Minus spans 365 to 495, the number 505
  // to 675 and plus 685 to 815, so 10 stays free between neighbours.
  auto* setCount = panel->AddComponent<PopupSpinning_SetCount>();
  setCount->m_parent = popup;
  engine::Button* minus = Button(panel, "Minus", {430.0f, 500.0f}, {130.0f, 120.0f}, 56);
  TextOf(minus)->text = "-";
  setCount->m_trigger_left = minus->gameObject()->AddComponent<SetCount_EventTrigger>();
  engine::Text* count = UiBuilder::CreateText(panel, "Count", "1", 56, engine::TextAnchor::MiddleCenter, {170.0f, 100.0f});
  count->color = Constant::g_colBalck;
  KitchenLayout::At(count, {590.0f, 500.0f});
  setCount->m_countText = count;
  engine::Button* plus = Button(panel, "Plus", {750.0f, 500.0f}, {130.0f, 120.0f}, 56);
  TextOf(plus)->text = "+";
  setCount->m_trigger_right = plus->gameObject()->AddComponent<SetCount_EventTrigger>();
  popup->m_setCount = setCount;

  engine::Text* timer = UiBuilder::CreateText(panel, "Timer", "", 42, engine::TextAnchor::MiddleCenter, {800.0f, 80.0f});
  timer->color = Constant::g_colBalck;
  KitchenLayout::At(timer, {470.0f, 350.0f});
  popup->m_timer = timer;

  engine::Ref<PopupSpinningUI> ref(popup);
  // The two buttons span 75 to 455 and 485 to 865, leaving 30 between them and 75 at either edge
  // of the panel.
  engine::Button* start = Button(panel, "Start", {265.0f, 150.0f}, {380.0f, 130.0f}, 42);
  start->onClick.AddListener([ref]() { if (ref) ref->OnClick_SpinningCount(); });
  // The popup keeps the start button's image and label, not the button itself, whose click is
  // already wired above.
  popup->m_button = start->gameObject()->GetComponent<engine::Image>();
  popup->m_buttonText = TextOf(start);
  engine::Button* back = Button(panel, "Back", {675.0f, 150.0f}, {380.0f, 130.0f}, 42);
  TextOf(back)->text = Word("system_0125");
  back->onClick.AddListener([ref]() { if (ref) ref->OnClick_Back(); });
  layer->SetActive(false);
  // The opener is outside the hidden layer, so it can still receive the click that calls Display.
  open->onClick.AddListener([ref]() { if (ref) ref->Display(); });
  popup->m_openButton = open->gameObject();
  popup->m_helperButton = screen->m_countButton;

  return popup;
}

}  // namespace game
