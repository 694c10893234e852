/*
 * Builds the slot boxes of the spinning screen and stores their parts on the UI_Spinning it is
 * given, where SpinningLayout::Refresh later finds them to fill in names, dolls and hit points.
 * Small helpers make one box, caption, doll view or picker, and the three public builders combine
 * them. The doll and material slots must exist before the pickers, which are attached to the slot
 * components already stored on the screen. The doll boxes, doll views and pickers start hidden.
 * Tap handlers hold an engine::Ref and test it first, so a tap whose target is gone does nothing.
 */
#include "game/doll/SpinningSlotLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/Pictures.h"
#include "game/doll/Button_BuffDollAdd.h"
#include "game/doll/Button_SpinnDollAdd.h"
#include "game/doll/Button_SpinningAdd.h"
#include "game/doll/SpinRun.h"
#include "game/doll/UI_Spinning.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_Item.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

// The pickers open along the bottom of the screen, clear of the slots and the wheel.
constexpr Vector2 kPickerCentre{540.0f, 200.0f};
// Centred at x 190 and 890, these boxes span 65 to 315 and 765 to 1015, which leaves 35 points on
// either side of the 380-point turn button (350 to 730). Widening them eats into that gap.
constexpr Vector2 kMaterialBox{250.0f, 300.0f};
constexpr Vector2 kDollBox{330.0f, 330.0f};

// A view inside a slot's box: the box takes the taps.
void Passive(GameObject* view) {
  // Only graphics that exist at this moment are changed, so call it after the view is laid out.
  for (engine::Graphic* g : view->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// fromTop counts points down from the box's top edge and is negated because y grows upward: 290 in
// a 330-point doll box lies 40 points above its bottom.
engine::Text* Caption(GameObject* box, const std::string& name, const std::string& text, float fromTop, int size = 36) {
  engine::Text* t = UiBuilder::CreateText(box, name, text, size, engine::TextAnchor::MiddleCenter, {300.0f, 56.0f});
  t->raycastTarget = false;
  t->color = Constant::g_colBalck;
  UiBuilder::Place(UiBuilder::RectOf(t), {0.5f, 1.0f}, {0.0f, -fromTop});
  return t;
}

// A slot's box: a light panel with a button over it.
engine::Button* Box(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
  engine::Image* panel = UiBuilder::CreateImage(parent, name, Color{1.0f, 0.98f, 0.95f, 0.92f}, size);
  FramePicture::Dress(panel, "panel_card");
  KitchenLayout::At(panel, centre);
  // The button shares the panel's object, so hiding that object hides the whole card with
  // everything parented to it.
  auto* button = panel->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = panel;
  return button;
}

// Makes one material slot and hands it back through field, the screen's own reference that
// Build_Pickers and Refresh use. The type string goes to the slot and also decides which name
// label of the screen is set.
void Material(UI_Spinning* screen, GameObject* slots, const std::string& name, const char* type,
              const char* caption, Vector2 centre, engine::Ref<Button_SpinningAdd>& field) {
  engine::Button* button = Box(slots, name, centre, kMaterialBox);
  GameObject* box = button->gameObject();
  auto* slot = box->AddComponent<Button_SpinningAdd>();
  slot->m_strItemType = type;
  Caption(box, "Caption", Word(caption), 14.0f);
  Item_UI* item = Item_UI::Layout(box, "Item", {150.0f, 150.0f}, false, true);
  UiBuilder::Place(UiBuilder::RectOf(item), {0.5f, 0.5f}, {0.0f, -12.0f});
  // The item's picture is drawn at its own size; shrunk, it leaves room for the caption and the name.
  item->transform()->setLocalScale({0.62f, 0.62f, 1.0f});
  Passive(item->gameObject());
  item->gameObject()->SetActive(false);
  slot->m_itemSlot = item;
  // The plus of an empty slot or the reset mark of a full one (placed by the slot).
  engine::Image* icon = UiBuilder::CreateImage(box, "Icon", Color::white(), {64.0f, 64.0f});
  icon->raycastTarget = false;
  slot->m_buttonImage = icon;
  // Above the card's drawn rim, which runs along its last 20 points.
  engine::Text* itemName = Caption(box, "Name", "", 240.0f, 32);
  (type == std::string("Soul") ? screen->m_soulText : screen->m_threadText) = itemName;
  engine::Ref<Button_SpinningAdd> self(slot);
  button->onClick.AddListener([self]() { if (self) self->OnClick(); });
  slot->SetIcon_PlusMode();
  field = slot;
}

SelectScroll_ItemDoll* DollPicker(GameObject* root, const std::string& name) {
  SelectScroll_ItemDoll* picker = SelectScroll_ItemDoll::Layout(root, name);
  KitchenLayout::At(UiBuilder::RectOf(picker), kPickerCentre);
  picker->gameObject()->SetActive(false);
  return picker;
}

Item_UI_Doll* DollView(GameObject* box, const std::string& name) {
  Item_UI_Doll* view = Item_UI_Doll::Layout(box, name, {200.0f, 200.0f});
  UiBuilder::Place(UiBuilder::RectOf(view), {0.5f, 0.5f}, {0.0f, -10.0f});
  view->gameObject()->SetActive(false);
  return view;
}

}  // namespace

// Refresh pairs m_threatSlot1 with the soul code and m_threatSlot2 with the thread code, so the
// two fields must not be swapped. It also does nothing until m_soulText is set here.
void SpinningSlotLayout::Build_MaterialSlots(UI_Spinning* screen, GameObject* slots) {
  Material(screen, slots, "SoulSlot", "Soul", "label_spin_soul", {190.0f, 1120.0f}, screen->m_threatSlot1);
  Material(screen, slots, "ThreadSlot", "thread", "label_spin_thread", {890.0f, 1120.0f}, screen->m_threatSlot2);
}

// Precondition: both other builders have run for this screen, since the slots and doll buttons are
// dereferenced without a null test.
void SpinningSlotLayout::Build_Pickers(UI_Spinning* screen, GameObject* root) {
  for (Button_SpinningAdd* slot : {screen->m_threatSlot1.get(), screen->m_threatSlot2.get()}) {
    // The picker takes its slot's name, so "SoulSlot" gives "SoulSlotPicker".
    const std::string name = slot->gameObject()->name() + "Picker";
    SelectScroll_Item* picker = SelectScroll_Item::LayoutAs<SelectScroll_Item>(root, name);
    KitchenLayout::At(UiBuilder::RectOf(picker), kPickerCentre);
    picker->gameObject()->SetActive(false);
    slot->m_itemSelect = picker;
  }
  // The doll slots keep the picker's GameObject, whereas the material slots keep the picker
  // component itself.
  screen->m_wantIcon->m_selectScroll = DollPicker(root, "HelperPicker")->gameObject();
  screen->m_buffDollAddIcon->m_selectScroll = DollPicker(root, "BuffPicker")->gameObject();
}

// Sets m_helperText and m_buffText, which Refresh writes to without a null test, so this must run
// before the first full Refresh.
void SpinningSlotLayout::Build_DollSlots(UI_Spinning* screen, GameObject* root) {
  // The helper's seat: its slot button, the seated doll and its hit points.
  engine::Button* want = Box(root, "HelperSlot", {270.0f, 740.0f}, kDollBox);
  GameObject* wantBox = want->gameObject();
  Caption(wantBox, "Caption", Word("label_spin_helper"), 32.0f);
  auto* helper = wantBox->AddComponent<Button_SpinnDollAdd>();
  // The slot's m_button is the whole box, so when Refresh shows or hides it, the caption, seat and
  // hit points follow.
  helper->m_button = wantBox;
  // Refresh looks this child up by the name "Icon" to show it while no helper is parked, and gives
  // it the plus sprite if it has none; renaming it breaks that lookup.
  engine::Image* plus = UiBuilder::CreateImage(wantBox, "Icon", Color::white(), {90.0f, 90.0f});
  plus->raycastTarget = false;
  plus->gameObject()->SetActive(false);
  Item_UI_Doll* seat = DollView(wantBox, "Seat");
  screen->m_spinnDollSit = seat;
  engine::Text* helperHp = Caption(wantBox, "Hp", "", 290.0f, 32);
  screen->m_helperText = helperHp;
  engine::Ref<Button_SpinnDollAdd> helperRef(helper);
  want->onClick.AddListener([helperRef]() { if (helperRef) helperRef->OnClick(); });
  // The seated doll lets taps through to the box, so they reach the helper slot's OnClick. The
  // buff doll below is left out of this because it answers taps itself.
  Passive(seat->gameObject());
  screen->m_wantIcon = helper;
  wantBox->SetActive(false);

  // The small shelf: the buff-doll slot until a buff doll sits on it.
  engine::Image* shelf = UiBuilder::CreateImage(root, "BuffShelf", Color{1.0f, 0.98f, 0.95f, 0.92f}, kDollBox);
  FramePicture::Dress(shelf, "panel_card");
  KitchenLayout::At(shelf, {810.0f, 740.0f});
  GameObject* shelfBox = shelf->gameObject();
  screen->m_shelf = shelfBox;
  Caption(shelfBox, "Caption", Word("label_spin_buff"), 32.0f);
  // Created before the buff doll so that it lies behind it. Refresh shows it only while a buff
  // doll is parked during an automatic run.
  engine::Image* glitter = UiBuilder::CreateImage(shelfBox, "Glitter", Color{1.0f, 0.93f, 0.55f, 0.6f}, {190.0f, 190.0f});
  glitter->raycastTarget = false;
  Pictures::Show(glitter, "Scene", "spin_glitter");
  UiBuilder::Place(UiBuilder::RectOf(glitter), {0.5f, 0.5f}, {0.0f, -20.0f});
  glitter->gameObject()->SetActive(false);
  screen->m_buffGlitter = glitter->gameObject();
  engine::Button* add = UiBuilder::CreateButton(shelfBox, "BuffSlot", Word("label_spin_buff_add"), {300.0f, 110.0f});
  if (auto* label = add->gameObject()->GetComponentInChildren<engine::Text>(true)) label->fontSize = 32;
  UiBuilder::Place(UiBuilder::RectOf(add), {0.5f, 0.5f}, {0.0f, -10.0f});
  auto* buff = add->gameObject()->AddComponent<Button_BuffDollAdd>();
  // Here m_button is just the add button, not the shelf. Refresh can thus hide it once a buff doll
  // is parked while the shelf, and the doll on it, stay visible.
  buff->m_button = add->gameObject();
  engine::Ref<Button_BuffDollAdd> buffRef(buff);
  add->onClick.AddListener([buffRef]() { if (buffRef) buffRef->OnClick(); });
  Item_UI_Doll* buffDoll = DollView(shelfBox, "BuffDoll");
  buff->m_doll = buffDoll;
  // A tap on the parked buff doll, with no material set, takes it back to the shelves.
  engine::Ref<UI_Spinning> ui(screen);
  if (auto* own = buffDoll->GetComponent<engine::Button>()) {
    own->onClick.AddListener([ui]() { if (ui) SpinRun::Take_Back(*ui, UI_Spinning::m_buffDollCode); });
  }
  screen->m_buffText = Caption(shelfBox, "Hp", "", 290.0f, 32);
  screen->m_buffDollAddIcon = buff;
  shelfBox->SetActive(false);
}

}  // namespace game
