/*
 * Creates the widgets of the doll-making screen in code and stores the ones the screen works with
 * later in its fields. Build runs from the title down to the pickers and leaves the part buttons
 * and the thread panel to two helpers. Both of those groups start hidden, and the screen reaches
 * them through m_dollAddIconRoot and m_threatChoose. Taps go back to the screen or to the tapped
 * button's own component through engine::Ref captures that are tested before use.
 */
#include "game/doll/DollMakeLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/doll/Button_Threat.h"
#include "game/doll/DollMakePicker.h"
#include "game/doll/Item_SelectScroll_Paper.h"
#include "game/doll/Item_SelectScroll_Thread.h"
#include "game/doll/SelectScroll_Threat.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_DollMake_PaperEnd.h"
#include "game/doll/UI_Doll_AddButton.h"
#include "game/doll/UI_Doll_ThreatChoose.h"
#include "game/doll/WorkshopPalette.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/HowtoButton.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;
using BODY = UI_Doll_AddButton::BODY_TYPE;

constexpr Color kInk = WorkshopPalette::kInk;
constexpr Color kButton = WorkshopPalette::kButton;
const Color kSlot{0.98f, 0.93f, 0.88f, 1.0f};

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

void At(engine::Component* c, Vector2 at) { c->transform()->setLocalPosition({at.x, at.y, 0.0f}); }

engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Vector2 box) {
  engine::Text* t = UiBuilder::CreateText(parent, name, text, size, engine::TextAnchor::MiddleCenter, box);
  t->color = kInk;
  // The words take no taps, so a tap on a label reaches the button under it.
  t->raycastTarget = false;
  return t;
}

engine::Button* TextButton(GameObject* parent, const char* name, const std::string& label, Vector2 at, Vector2 size,
                           int fontSize = 34) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, label, size);
  button->GetComponent<engine::Image>()->color = kButton;
  if (auto* text = button->gameObject()->RequireComponentIn<engine::Text>("Text")) {
    text->color = kInk;
    text->fontSize = fontSize;
  }
  At(button, at);
  return button;
}

// An add button: a base with the add or check icon over it and the part's word below.
UI_Doll_AddButton* AddButton(GameObject* parent, const char* name, BODY type, const char* word, Vector2 at, float size) {
  engine::Button* base = UiBuilder::CreateButton(parent, name, "", {size, size});
  // CreateButton always makes a "Text" child. This button shows an icon and carries its word
  // outside the base, so the child is dropped.
  GameObject::Destroy(base->transform()->Require("Text").gameObject());
  At(base, at);
  engine::Image* icon = UiBuilder::CreateImage(base->gameObject(), "Icon",
                                               ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_add"),
                                               {size * 0.6f, size * 0.6f});
  icon->raycastTarget = false;
  // The label's centre lies 28 below the base's lower edge: a size of 130 puts it at -93, a size
  // of 260 at -158. Being 50 high, it begins 3 below the edge. A null word gives a button without
  // a label.
  if (word) At(Label(base->gameObject(), "Label", Word(word), 32, {220.0f, 50.0f}), {0.0f, -size * 0.5f - 28.0f});
  auto* add = base->gameObject()->AddComponent<UI_Doll_AddButton>();
  add->m_type = type;
  add->m_base = base->GetComponent<engine::Image>();
  add->m_image = icon;
  // The type and both images are filled in before this call. The add icon and the white colour are
  // set after it, so a new button starts with the add mark whichever state the call picks.
  add->ChangeStates_Check();
  add->m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_add");
  add->m_image->color = Color::white();
  return add;
}

// Ties a tap to a member function of the screen. The listener holds a Ref and not the bare
// pointer, so a tap that arrives after the screen is gone does nothing.
void Bind(engine::Button* button, UI_DollMake* screen, void (UI_DollMake::*step)()) {
  engine::Ref<UI_DollMake> self(screen);
  button->onClick.AddListener([self, step] {
    if (self) (self.get()->*step)();
  });
}

void PartButtons(UI_DollMake* screen, GameObject* go) {
  GameObject* root = UiBuilder::CreateRect(go, "PartButtons", {1000.0f, 1300.0f})->gameObject();
  struct Spec {
    const char* name;
    BODY type;
    const char* word;
    Vector2 at;
  };
  // Two columns at -350 and 350, with rows 175 apart. The preview is 400 wide and ends at 200,
  // while a button 130 wide begins at 285, which leaves 85 free on each side of the doll.
  const Spec specs[] = {{"Head", BODY::head, "dollmake_part_head", {-350.0f, 395.0f}},
                        {"Body", BODY::body, "dollmake_part_body", {-350.0f, 220.0f}},
                        {"Leg", BODY::leg, "dollmake_part_leg", {-350.0f, 45.0f}},
                        {"Ear", BODY::ear, "dollmake_part_ear", {350.0f, 395.0f}},
                        {"Tail", BODY::tail, "dollmake_part_tail", {350.0f, 220.0f}}};
  for (const Spec& s : specs) {
    UI_Doll_AddButton* add = AddButton(root, s.name, s.type, s.word, s.at, 130.0f);
    engine::Ref<UI_Doll_AddButton> button(add);
    add->GetComponent<engine::Button>()->onClick.AddListener([button] {
      if (button) button->OnClick_AddIcon();
    });
  }
  // Hidden from the start; the buttons appear only once m_dollAddIconRoot is switched on.
  root->SetActive(false);
  screen->m_dollAddIconRoot = root;
}

// Builds the panel in which a thread or cotton is chosen for each slot. The UI_Doll_ThreatChoose
// on the panel is the hub: each slot points back to it, and it holds the slot root, the pointer
// and both lists.
void ThreadPanel(UI_DollMake* screen, GameObject* go) {
  GameObject* panel = UiBuilder::CreateRect(go, "ThreadChoose", {1000.0f, 300.0f})->gameObject();
  panel->transform()->setLocalPosition({0.0f, -160.0f, 0.0f});
  auto* choose = panel->AddComponent<UI_Doll_ThreatChoose>();
  screen->m_categoryText = Label(panel, "Category", "", 36, {420.0f, 60.0f});
  At(screen->m_categoryText.get(), {0.0f, 125.0f});

  GameObject* slots = UiBuilder::CreateRect(panel, "RecipeSlots", {1000.0f, 160.0f})->gameObject();
  choose->m_slotRoot = slots;
  struct Spec {
    const char* name;
    const char* word;
    Button_Threat::CATEGORY category;
  };
  const Spec specs[] = {{"head", "dollmake_part_head", Button_Threat::CATEGORY::thread},
                        {"body", "dollmake_part_body", Button_Threat::CATEGORY::thread},
                        {"ear", "dollmake_part_ear", Button_Threat::CATEGORY::thread},
                        {"leg", "dollmake_part_leg", Button_Threat::CATEGORY::thread},
                        {"tail", "dollmake_part_tail", Button_Threat::CATEGORY::thread},
                        {"cotton", "dollmake_part_cotton", Button_Threat::CATEGORY::cotton}};
  // Six slots 160 apart run from -400 to 400. Each is 140 wide, so there are gaps of 20 and the
  // outer edges at 470 stay inside the panel's half width of 500. A seventh slot would need a new
  // start and step.
  float x = -400.0f;
  for (const Spec& s : specs) {
    engine::Button* base = UiBuilder::CreateButton(slots, s.name, "", {140.0f, 140.0f});
    GameObject::Destroy(base->transform()->Require("Text").gameObject());
    base->GetComponent<engine::Image>()->color = kSlot;
    At(base, {x, 0.0f});
    engine::Image* empty = UiBuilder::CreateImage(base->gameObject(), "Empty",
                                                  ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_add"),
                                                  {70.0f, 70.0f});
    empty->raycastTarget = false;
    Item_UI* view = Item_UI::Layout(base->gameObject(), "Item", {130.0f, 130.0f}, false, false);
    view->Set_Button();
    // Item pictures come at their own size; the slot shows them small enough to keep inside it.
    view->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
    At(Label(base->gameObject(), "Label", Word(s.word), 30, {160.0f, 44.0f}), {0.0f, -88.0f});
    auto* slot = base->gameObject()->AddComponent<Button_Threat>();
    slot->m_category = s.category;
    slot->m_ItemUI = view;
    // m_Icon is the add mark of an empty slot and m_ItemUI the picture of a chosen item; the two
    // share the same place on the base.
    slot->m_Icon = empty->gameObject();
    slot->m_dollThreatChoose = choose;
    // A new slot holds no item, so the item view starts off and the add mark shows alone.
    view->gameObject()->SetActive(false);
    engine::Ref<Button_Threat> button(slot);
    base->onClick.AddListener([button] {
      if (button) button->OnClick();
    });
    x += 160.0f;
  }
  engine::Image* tail = UiBuilder::CreateImage(panel, "Pointer", Constant::g_colGreen, {60.0f, 12.0f});
  tail->raycastTarget = false;
  // The pointer starts under the first slot, at the same -400 as x above. The labels end at -110
  // and the bar, 12 high, covers -114 to -126, so a change to the label's place or height has to
  // move it too.
  At(tail, {-400.0f, -120.0f});
  choose->m_tail = tail->gameObject();

  DollMakePicker* picker = DollMakePicker::Layout<Item_SelectScroll_Thread>(panel, "ThreadPicker");
  At(picker, {0.0f, -405.0f});
  choose->m_scroll2 = picker;
  // The older thread list is kept under the panel but not offered: the picker above does its work.
  SelectScroll_Threat* list = SelectScroll_Threat::Layout(panel, "ThreadList");
  At(list, {0.0f, -405.0f});
  list->gameObject()->SetActive(false);
  // The hidden list is still handed over, so m_scroll refers to a real object although the panel
  // works through m_scroll2.
  choose->m_scroll = list->gameObject();
  // The panel goes off as a whole after its children are built, so one switch on m_threatChoose
  // shows or hides all of it.
  panel->SetActive(false);
  screen->m_threatChoose = panel;
}

}  // namespace

// Nothing here looks for an earlier layout: a second call on the same screen would add a second
// set of widgets and point the screen's fields at the new ones. It is to run once for a panel.
void DollMakeLayout::Build(UI_DollMake* screen) {
  GameObject* go = screen->gameObject();
  screen->m_titleText = Label(go, "Title", "", 48, {600.0f, 80.0f});
  At(screen->m_titleText.get(), {0.0f, 590.0f});

  engine::Button* close = TextButton(go, "CloseButton", "X", {440.0f, 590.0f}, {90.0f, 90.0f}, 40);
  CloseButton::Restyle(close);
  Bind(close, screen, &UI_DollMake::OnClick_Close);
  engine::Button* howto = TextButton(go, "HowtoButton", "?", {-440.0f, 590.0f}, {90.0f, 90.0f}, 40);
  HowtoButton::Restyle(howto);
  Bind(howto, screen, &UI_DollMake::OnClick_HowTo);
  // Built without a word; the screen reaches the label through m_resetButtonText. The button to
  // the repair panel below is made the same way.
  engine::Button* reset = TextButton(go, "ResetButton", "", {360.0f, 500.0f}, {230.0f, 70.0f});
  Bind(reset, screen, &UI_DollMake::OnClick_Reset);
  screen->m_resetButtonText = reset->gameObject()->RequireComponentIn<engine::Text>("Text");
  engine::Button* fix = TextButton(go, "GotoFixButton", "", {-340.0f, 500.0f}, {270.0f, 70.0f});
  screen->m_gotoFixButtonText = fix->gameObject()->RequireComponentIn<engine::Text>("Text");
  screen->m_button = fix->gameObject();
  // The workshop screen switches to its repair panel.
  engine::Ref<UI_DollMake> self(screen);
  // The workshop is looked up at the tap and not while building, so the layout does not need the
  // panel to be under a UI_Doll yet. Without a screen or a workshop the tap does nothing.
  fix->onClick.AddListener([self] {
    if (UI_Doll* workshop = self ? self->GetComponentInParent<UI_Doll>(true) : nullptr) workshop->OnClick_DollFix();
  });

  // The clear image only gives the doll a place and a size. When DollObject dresses this object it
  // finds a plain box, puts the skeleton on a child and scales it to fit the 400 by 420.
  engine::Image* preview = UiBuilder::CreateImage(go, "DollPreview", Color::clear(), {400.0f, 420.0f});
  preview->raycastTarget = false;
  At(preview, {0.0f, 220.0f});
  screen->m_dollSpine = preview->gameObject();

  // The first add button is the body's: its pattern picker starts the doll.
  UI_Doll_AddButton* main = AddButton(go, "MainButton", BODY::body, "dollmake_main", {0.0f, 230.0f}, 260.0f);
  engine::Ref<UI_Doll_AddButton> first(main);
  main->GetComponent<engine::Button>()->onClick.AddListener([first] {
    if (first) first->OnClick_AddIcon();
  });
  screen->m_mainButton = main->gameObject();
  PartButtons(screen, go);

  screen->m_cottonCountText = Label(go, "CottonCount", "", 40, {300.0f, 70.0f});
  At(screen->m_cottonCountText.get(), {0.0f, -495.0f});
  ButtonPopup* make = ButtonPopup::Layout(go, "MakeDollButton", {360.0f, 120.0f});
  At(make, {0.0f, -585.0f});
  // A ButtonPopup passes as an engine::Button, so the same Bind serves it.
  Bind(make, screen, &UI_DollMake::Click_MakeDoll);
  screen->m_makeButton = make;

  ThreadPanel(screen, go);

  DollMakePicker* papers = DollMakePicker::Layout<Item_SelectScroll_Paper>(go, "PaperPicker");
  // The strip's centre falls within the make button, which covers -525 to -645, so the two cannot
  // be on view together without overlapping.
  At(papers, {0.0f, -565.0f});
  // The end effect sits on the picker's own object and so shares its active state and its
  // lifetime.
  screen->m_endEffectComponent = papers->gameObject()->AddComponent<UI_DollMake_PaperEnd>();
  screen->m_paperScroll2 = papers;
}

}  // namespace game
