/*
 * Builds the workshop's widget tree in code and hands the finished pieces to the screen through
 * its fields. Build makes the canvas root, the buttons and three hidden panels, then ties each
 * button's click to a method of the screen. BuildShelf runs later and finds the same root by its
 * name, so it depends on Build having gone first. Positions given to Centre are points of a 1080
 * by 1920 layout counted from the lower left. Creation order matters as well, since widgets made
 * later under the root stand over earlier ones.
 */
#include "game/doll/UI_DollLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/Pictures.h"
#include "game/doll/DollShelf.h"
#include "game/doll/Item_Doll.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollAcc.h"
#include "game/doll/UI_DollFix.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_DollShelf.h"
#include "game/doll/UI_DollShelf_Slot.h"
#include "game/doll/WorkshopPalette.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonShelf.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/HowtoButton.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiBuilder;
using engine::Vector2;

constexpr Color kPaper = WorkshopPalette::kPaper;
constexpr Color kInk = WorkshopPalette::kInk;
constexpr Color kButton = WorkshopPalette::kButton;

// The word is looked up once, while the widget is being built; nothing here looks it up again
// afterwards.
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// Centres the widget on a point of the screen (origin lower left).
void Centre(RectTransform* rt, Vector2 point) {
  // With both anchors on one corner the widget keeps its own size, and the anchored position is
  // simply the distance of its middle from that corner.
  rt->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt->setPivot({0.5f, 0.5f});
  rt->setAnchoredPosition(point);
}

// The caption is reached through the child named "Text", so a button without that child, or
// without an image, keeps its first style instead of failing. The default width of 230 suits the
// top row, where centres stand 250 apart and leave gaps of 20.
engine::Button* WorkshopButton(GameObject* root, const char* name, const char* label, Vector2 at, Vector2 size = {230.0f, 96.0f}) {
  engine::Button* button = UiBuilder::CreateButton(root, name, Word(label), size);
  if (auto* image = button->GetComponent<engine::Image>()) image->color = kButton;
  if (engine::Transform* text = button->transform()->Find("Text")) {
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) {
      t->color = kInk;
      t->fontSize = 34;
    }
  }
  Centre(UiBuilder::RectOf(button), at);
  return button;
}

// Labels take no raycasts, so a tap on the words reaches whatever lies under them.
engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Vector2 box) {
  engine::Text* t = UiBuilder::CreateText(parent, name, text, size, engine::TextAnchor::MiddleCenter, box);
  t->color = kInk;
  t->raycastTarget = false;
  return t;
}

// The right-hand column of buttons, clear of the sign board's right edge (890 across).
constexpr float kSideX = 984.0f;
// Around the centre at 984 this width covers 894 to 1074: just right of the board's edge at 890
// and still inside the 1080 of the root.
constexpr float kSideWidth = 180.0f;

// The second make button with its three lock marks.
engine::Button* MakeWantButton(GameObject* root) {
  // Carries the same word as the first button of the row, and Build gives both the same click. The
  // font drops from 34 to 30 below because this button is narrower.
  engine::Button* button = WorkshopButton(root, "MakeWantButton", "label_doll_make", {kSideX, 1170.0f}, {kSideWidth, 200.0f});
  if (engine::Transform* text = button->transform()->Find("Text")) {
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) t->fontSize = 30;
  }
  // The three marks stand on one place; the drawn padlock shows on the last, the two under it see-through.
  const engine::SpritePtr padlock = Pictures::Find("Icon", "icon_lock");
  // "lock" has to come last: later children are drawn over earlier ones, and it is the one that
  // shows the padlock. When the picture is not found, the three marks all stay plain grey squares.
  for (const char* lock : {"lock_base", "lock_tail", "lock"}) {
    engine::Image* mark = UiBuilder::CreateImage(button->gameObject(), lock, Constant::g_colGrey, {50.0f, 50.0f});
    mark->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(mark), {0.5f, 1.0f}, {0.0f, -40.0f});
    if (!padlock) continue;
    mark->sprite = padlock;
    mark->preserveAspect = true;
    mark->color = std::string(lock) == "lock" ? Color::white() : Color::clear();
  }
  return button;
}

// A hidden panel standing for a workshop screen another part of the game fills.
GameObject* Panel(GameObject* root, const char* name) {
  // The middle at 1020 and the height of 1300 make the panel reach from 370 to 1670, over the
  // button row at 1615. It is already inactive when Build adds the screen component to it.
  engine::Image* panel = UiBuilder::CreateImage(root, name, kPaper, {1000.0f, 1300.0f});
  FramePicture::Dress(panel, "popup_bg");
  Centre(UiBuilder::RectOf(panel), {540.0f, 1020.0f});
  panel->gameObject()->SetActive(false);
  return panel->gameObject();
}

// The panel is hidden before UI_DollShelf is added, and the tab, slot and count fields are filled
// while it stays hidden. Whoever shows it must do so after this returns.
GameObject* ShelfScreen(UI_Doll* screen, GameObject* root) {
  engine::Image* panel = UiBuilder::CreateImage(root, "DollShelfUI", kPaper, {1000.0f, 1240.0f});
  FramePicture::Dress(panel, "popup_bg");
  Centre(UiBuilder::RectOf(panel), {540.0f, 1060.0f});
  GameObject* go = panel->gameObject();
  go->SetActive(false);
  auto* shelf = go->AddComponent<UI_DollShelf>();
  engine::Ref<UI_DollShelf> self(shelf);

  // Local heights count from the panel's middle. Half of 1240 is 620, so the title at 560 sits
  // just under the top edge, and the lock count at -560 mirrors it at the bottom.
  Label(go, "Title", Word("label_doll_shelf"), 48, {600.0f, 80.0f})->transform()->setLocalPosition({0.0f, 560.0f, 0.0f});

  // Beside the main screen's book button, which stands over the panel's corner, and above the tabs.
  engine::Button* close = UiBuilder::CreateButton(go, "CloseButton", "X", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-165.0f, -12.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([self]() { if (self) self->OnClick_Close(); });
  engine::Button* howto = UiBuilder::CreateButton(go, "HowtoButton", "?", {90.0f, 90.0f});
  HowtoButton::Restyle(howto);
  UiBuilder::Place(UiBuilder::RectOf(howto), {0.0f, 1.0f}, {60.0f, -12.0f});
  howto->onClick.AddListener([self]() { if (self) self->OnClick_Howto(); });

  // The tab template; the screen copies it once per possible shelf.
  GameObject* tabs = UiBuilder::CreateRect(go, "Tabs", {940.0f, 120.0f})->gameObject();
  tabs->transform()->setLocalPosition({0.0f, 430.0f, 0.0f});
  ButtonShelf* tab = ButtonShelf::Layout(tabs, "TabTemplate", {200.0f, 110.0f});
  auto* tabRect = UiBuilder::RectOf(tab);
  // Anchoring the template to the left edge of the strip makes the 120 below count from there and
  // not from the strip's middle.
  tabRect->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  tabRect->setAnchoredPosition({120.0f, 0.0f});
  shelf->m_button = tab;

  GameObject* grid = UiBuilder::CreateRect(go, "Slots", {900.0f, 900.0f})->gameObject();
  grid->transform()->setLocalPosition({0.0f, -65.0f, 0.0f});
  // Slots fill row by row, three to a row, and are pushed in that order, so m_slots[i] is the
  // object named "Slot" plus i + 1. For i = 5 the column is 2 and the row 1, giving x = -290 + 580
  // = 290 and y = 290 - 290 = 0. The step of 290 leaves 20 between slots of 270.
  for (int i = 0; i < DollShelf::kSlots; ++i) {
    Item_Doll* slot = Item_Doll::Layout(grid, "Slot" + std::to_string(i + 1), {270.0f, 270.0f});
    slot->gameObject()->AddComponent<UI_DollShelf_Slot>();
    slot->transform()->setLocalPosition({-290.0f + 290.0f * static_cast<float>(i % 3), 290.0f - 290.0f * static_cast<float>(i / 3), 0.0f});
    shelf->m_slots.push_back(slot);
  }

  GameObject* lockRow = UiBuilder::CreateRect(go, "LockCount", {600.0f, 70.0f})->gameObject();
  lockRow->transform()->setLocalPosition({0.0f, -560.0f, 0.0f});
  Label(lockRow, "Label", Word("label_doll_lockcount"), 34, {320.0f, 70.0f})->transform()->setLocalPosition({-110.0f, 0.0f, 0.0f});
  // The count starts blank; the shelf screen gets the label through this field and can write the
  // number there.
  shelf->m_rockCount = Label(lockRow, "Count", "", 34, {220.0f, 70.0f});
  shelf->m_rockCount->transform()->setLocalPosition({130.0f, 0.0f, 0.0f});
  (void)screen;
  return go;
}

}  // namespace

// Each call builds another shelf screen and stores it nowhere, so the caller must keep the
// returned object and not call again for the same screen. Straight after Build the repair panel is
// child 7 of the root and the accessory panel child 8; the shelf takes 8 and pushes the accessory
// panel to 9.
engine::GameObject* UI_DollLayout::BuildShelf(UI_Doll* screen) {
  engine::Transform* root = screen->transform()->Find(kRootName);
  if (!root) return nullptr;
  GameObject* shelf = ShelfScreen(screen, root->gameObject());
  // In its place among the panels: over the repair panel, under the accessory screen.
  if (screen->m_dollFixUI) shelf->transform()->SetSiblingIndex(screen->m_dollFixUI->transform()->GetSiblingIndex() + 1);
  return shelf;
}

void UI_DollLayout::Build(UI_Doll* screen) {
  GameObject* root = GameObject::Create(kRootName, screen->gameObject(), true);
  auto* rt = static_cast<RectTransform*>(root->transform());
  // Size and position together lay the root over the area from 0,0 to 1080,1920, which lets the
  // children be placed by plain layout points.
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 12;

  // The click handlers hold this reference and not the raw pointer, and test it before they call
  // the screen.
  engine::Ref<UI_Doll> self(screen);
  constexpr float kRowY = 1615.0f;
  screen->m_dollMakeButton = WorkshopButton(root, "MakeButton", "label_doll_make", {165.0f, kRowY});
  screen->m_dollDecoButton = WorkshopButton(root, "DecoButton", "label_doll_deco", {415.0f, kRowY});
  screen->m_specialShopButton = WorkshopButton(root, "SpecialShopButton", "label_doll_specialshop", {665.0f, kRowY});
  // The shop's clock lights it while a category can be refreshed.
  NewIcon::AddDot(screen->m_specialShopButton->gameObject(), 28.0f, {-10.0f, -10.0f});
  screen->m_dollShelfButton = WorkshopButton(root, "ShelfButton", "label_doll_shelf", {915.0f, kRowY});
  screen->m_dollMakeWantButton = MakeWantButton(root);
  screen->m_dollFixButton = WorkshopButton(root, "FixButton", "dollfix_open", {kSideX, 960.0f}, {kSideWidth, 120.0f});
  screen->m_dollFixButton->onClick.AddListener([self]() { if (self) self->OnClick_DollFix(); });
  screen->m_dollMakeButton->onClick.AddListener([self]() { if (self) self->OnClick_DollCreate(); });
  screen->m_dollMakeWantButton->onClick.AddListener([self]() { if (self) self->OnClick_DollCreate(); });
  screen->m_dollDecoButton->onClick.AddListener([self]() { if (self) self->OnClick_DollAcc(); });
  screen->m_specialShopButton->onClick.AddListener([self]() { if (self) self->OnClick_SpecialShop(); });
  screen->m_dollShelfButton->onClick.AddListener([self]() { if (self) self->OnClick_ButtonShelfUI(); });

  // The panels are made after the buttons so that an open panel covers them. Their order among
  // themselves matters too: BuildShelf slots the shelf in directly after the repair panel.
  GameObject* make = Panel(root, "DollMakeUI");
  make->AddComponent<UI_DollMake>();
  screen->m_dollMakeUI = make;
  GameObject* fix = Panel(root, "DollFixUI");
  fix->AddComponent<UI_DollFix>();
  screen->m_dollFixUI = fix;
  // The shelf screen is built when first used (BuildShelf): a start that never opens it skips its nine slots.
  // The accessory screen covers the workshop's own rows while it shows.
  GameObject* acc = Panel(root, "DollAccUI");
  // Replaces the size Panel gave. A height of 1540 around 898 reaches from 128 to 1668, above the
  // button row's top at 1663, and the full width hides the side column too.
  UiBuilder::RectOf(acc)->setSizeDelta({1080.0f, 1540.0f});
  Centre(UiBuilder::RectOf(acc), {540.0f, 898.0f});
  acc->AddComponent<UI_DollAcc>();
  screen->m_dollAccUI = acc;
}

}  // namespace game
