/*
 * Builds the repair screen's widgets under the screen's own object and stores in its fields the
 * texts, pictures and buttons it updates later. Most texts are created empty, as the screen fills
 * them in. Taps go three ways: the close, repair, making and reset buttons call the screen, the
 * material slots call their own DollFixSlot, and the doll box calls its UI_DollFix_ChooseDoll,
 * which is given the screen and the picker at the end of Build. The handlers test their
 * engine::Ref before the call, so a tap with no target left does nothing.
 */
#include "game/doll/DollFixLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Pictures.h"
#include "game/doll/DollFixSlot.h"
#include "game/doll/UI_DollFix.h"
#include "game/doll/UI_DollFix_ChooseDoll.h"
#include "game/doll/WorkshopPalette.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/SelectScroll_DollFix.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

constexpr Color kInk = WorkshopPalette::kInk;
const Color kBox{0.98f, 0.91f, 0.86f, 1.0f};
constexpr Color kButton = WorkshopPalette::kButton;
const Color kBarBack{0.85f, 0.80f, 0.76f, 1.0f};
const Color kBarFill{0.36f, 0.70f, 0.52f, 1.0f};

void At(engine::Component* c, float x, float y) { c->transform()->setLocalPosition({x, y, 0.0f}); }
void At(GameObject* go, float x, float y) { go->transform()->setLocalPosition({x, y, 0.0f}); }

engine::Text* Label(GameObject* parent, const char* name, int size, Vector2 box, float x, float y) {
  engine::Text* t = UiBuilder::CreateText(parent, name, "", size, engine::TextAnchor::MiddleCenter, box);
  t->color = kInk;
  // Takes no taps, so a text never covers a button beneath it.
  t->raycastTarget = false;
  At(t, x, y);
  return t;
}

// A soft button with its label; the label is the screen's to fill.
engine::Button* SoftButton(GameObject* parent, const char* name, Vector2 size, float x, float y, engine::Text** label) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", size);
  if (auto* image = button->GetComponent<engine::Image>()) image->color = kButton;
  At(button, x, y);
  if (engine::Transform* text = button->transform()->Find("Text")) {
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) {
      t->color = kInk;
      t->fontSize = 32;
      // Written only when the button has its "Text" child; a caller with no use for the label may
      // pass null.
      if (label) *label = t;
    }
  }
  return button;
}

// The button's own image doubles as the slot's icon. The "+" text becomes the slot's label, and
// the drawn add mark is a separate child that exists only when its picture is found, so m_plus can
// stay unset.
DollFixSlot* MaterialSlot(GameObject* slots, const char* name, DollFixSlot::KIND kind, float x) {
  engine::Button* button = UiBuilder::CreateButton(slots, name, "+", {400.0f, 120.0f});
  At(button, x, 0.0f);
  auto* slot = button->gameObject()->AddComponent<DollFixSlot>();
  slot->m_kind = kind;
  slot->m_icon = button->GetComponent<engine::Image>();
  if (engine::SpritePtr mark = Pictures::Find("Icon", "icon_add")) {
    engine::Image* plus = UiBuilder::CreateImage(button->gameObject(), "Plus", mark, {72.0f, 72.0f});
    plus->raycastTarget = false;
    slot->m_plus = plus->gameObject();
  }
  if (engine::Transform* text = button->transform()->Find("Text")) {
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) {
      t->color = kInk;
      t->fontSize = 30;
      slot->m_label = t;
    }
  }
  engine::Ref<DollFixSlot> self(slot);
  button->onClick.AddListener([self]() { if (self) self->OnClick_Slot(); });
  // Puts the slot in its empty look. It comes after the icon, mark and label are assigned, so that
  // the call finds them in place.
  slot->Change_Icon(nullptr);
  return slot;
}

}  // namespace

void DollFixLayout::Build(UI_DollFix* screen) {
  GameObject* go = screen->gameObject();
  engine::Ref<UI_DollFix> self(screen);

  screen->m_titleText = Label(go, "Title", 48, {600.0f, 80.0f}, 0.0f, 565.0f);
  engine::Button* close = UiBuilder::CreateButton(go, "CloseButton", "X", {90.0f, 90.0f});
  // Placed from the panel's top right corner, 60 units in on both axes, while most of the layout
  // is placed from the centre.
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([self]() { if (self) self->OnClick_Close(); });
  screen->m_categoryText = Label(go, "Category", 34, {600.0f, 60.0f}, 0.0f, 500.0f);

  // The doll box: the add icon under the picture, the picker over both while it is open.
  engine::Button* add = UiBuilder::CreateButton(go, "AddIcon", "+", {380.0f, 380.0f});
  if (auto* image = add->GetComponent<engine::Image>()) image->color = kBox;
  // The drawn add mark in place of a plus sign; the doll's picture covers it once one is chosen.
  if (engine::SpritePtr mark = Pictures::Find("Icon", "icon_add")) {
    UiBuilder::CreateImage(add->gameObject(), "Plus", mark, {140.0f, 140.0f})->raycastTarget = false;
    // The typed plus sign is hidden only when the drawn mark exists; otherwise it stays as the
    // sign to tap.
    if (engine::Transform* sign = add->transform()->Find("Text")) sign->gameObject()->SetActive(false);
  }
  At(add, 0.0f, 270.0f);
  auto* chooser = add->gameObject()->AddComponent<UI_DollFix_ChooseDoll>();
  engine::Image* picture = UiBuilder::CreateImage(add->gameObject(), "DollSpine", kBox, {300.0f, 340.0f});
  // The picture lies on the add button and must let taps through, or a doll once shown could not
  // be exchanged by tapping it.
  picture->raycastTarget = false;
  picture->gameObject()->SetActive(false);
  screen->m_dollSpine = picture->gameObject();
  GameObject* doll = UiBuilder::CreateRect(go, "Doll", {300.0f, 340.0f})->gameObject();
  // Each part carries its line drawing as a child, so switching a part on or off takes its line
  // along. The parts start hidden, and their object names are the handles by which they can be
  // told apart, as only the parent is stored.
  for (const char* part : {"head", "body", "tail", "ear", "leg_B", "leg_F"}) {
    engine::Image* image = UiBuilder::CreateImage(doll, part, Color::white(), {120.0f, 120.0f});
    image->raycastTarget = false;
    UiBuilder::CreateImage(image->gameObject(), "line", Color::white(), {120.0f, 120.0f})->raycastTarget = false;
    image->gameObject()->SetActive(false);
  }
  screen->m_doll = doll;

  // The wear: a text over a bar whose fill is sized to the share left.
  screen->m_durabilityText = Label(go, "Durability", 34, {500.0f, 56.0f}, 0.0f, 40.0f);
  engine::Image* bar = UiBuilder::CreateImage(go, "DurabilityBar", kBarBack, {600.0f, 30.0f});
  bar->raycastTarget = false;
  At(bar, 0.0f, -10.0f);
  engine::Image* fill = UiBuilder::CreateImage(bar->gameObject(), "Fill", kBarFill, {600.0f, 30.0f});
  fill->raycastTarget = false;
  auto* fillRect = UiBuilder::RectOf(fill);
  // Anchor and pivot both sit at the middle of the left edge, so a change of width moves only the
  // right end. At 40 of 100 hit points a fill of 240 out of 600 still starts at the bar's left
  // edge; with a central pivot it would shrink from both sides.
  fillRect->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  fillRect->setPivot({0.0f, 0.5f});
  fillRect->setAnchoredPosition({0.0f, 0.0f});
  screen->m_durabilityGauge = fill;

  // The thread-choice area: the two material slots with their needs under them.
  GameObject* choose = UiBuilder::CreateRect(go, "ThreadChoose", {960.0f, 260.0f})->gameObject();
  At(choose, 0.0f, -170.0f);
  GameObject* slots = UiBuilder::CreateRect(choose, "Slots", {960.0f, 120.0f})->gameObject();
  At(slots, 0.0f, 30.0f);
  // Slots of 400 at -230 and 230 leave 60 between them, and the two count texts below use the same
  // x values to stay centred under their slots.
  MaterialSlot(slots, "ThreadSlot", DollFixSlot::KIND::thread, -230.0f);
  MaterialSlot(slots, "CottonSlot", DollFixSlot::KIND::cotton, 230.0f);
  screen->m_threadCountText = Label(choose, "ThreadCount", 30, {440.0f, 56.0f}, -230.0f, -70.0f);
  screen->m_cottonCountText = Label(choose, "CottonCount", 30, {440.0f, 56.0f}, 230.0f, -70.0f);
  GameObject* select = UiBuilder::CreateRect(choose, "ThreadSelect", {10.0f, 10.0f})->gameObject();
  select->SetActive(false);
  screen->m_threadChoose = choose;

  // The price: a repair costs nothing, and says so.
  GameObject* price = UiBuilder::CreateRect(go, "Price", {600.0f, 60.0f})->gameObject();
  At(price, 0.0f, -340.0f);
  Label(price, "Label", 32, {300.0f, 60.0f}, -120.0f, 0.0f)->text = PopupManager::instance()->GetOutputContext("dollfix_cost");
  // The cost and dollar texts share one place, so just one of them may be shown at a time; the
  // dollar text starts hidden.
  screen->m_costText = Label(price, "Cost", 34, {200.0f, 60.0f}, 120.0f, 0.0f);
  screen->m_dollarText = Label(price, "Dollar", 34, {200.0f, 60.0f}, 120.0f, 0.0f);
  screen->m_dollarText->gameObject()->SetActive(false);

  screen->m_fixButton = ButtonPopup::Layout(go, "FixButton", {360.0f, 130.0f});
  At(screen->m_fixButton.get(), 0.0f, -450.0f);
  screen->m_fixButton->onClick.AddListener([self]() { if (self) self->OnClick_DollFix(); });

  // Along the foot of the card, inside its drawn rim and beside the repair button.
  engine::Text* label = nullptr;
  // The foot buttons overlap the repair button in height, so only the widths keep them apart: the
  // repair button spans -180 to 180, this one ends at -185 and the reset button begins at 195.
  // Widening any of them soon makes them collide.
  SoftButton(go, "GotoCreateButton", {260.0f, 90.0f}, -315.0f, -525.0f, &label)
      ->onClick.AddListener([self]() { if (self) self->OnClick_GotoCreate(); });
  // Stored before the next SoftButton call, which writes its own label into the same variable.
  screen->m_gotoCreateButtonText = label;
  SoftButton(go, "ResetButton", {240.0f, 90.0f}, 315.0f, -525.0f, &label)
      ->onClick.AddListener([self]() { if (self) self->Reset(); });
  screen->m_resetButtonText = label;

  SelectScroll_DollFix* picker = SelectScroll_DollFix::Layout(go, "SelectScroll_DollFix");
  At(picker, 0.0f, 270.0f);
  picker->gameObject()->SetActive(false);
  // The chooser gets the screen and the picker before Init_Component, so that the call can rely on
  // both. The tap handler is attached last, when the chooser is complete.
  chooser->m_ui = screen;
  chooser->m_scroll = picker;
  chooser->Init_Component();
  engine::Ref<UI_DollFix_ChooseDoll> pick(chooser);
  add->onClick.AddListener([pick]() { if (pick) pick->OnClick_AddIcon(); });
}

}  // namespace game
