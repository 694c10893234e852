/*
 * Builds the main screen's drop-down menu and opens and closes it. Layout puts the component on
 * the more button, and adds a dimming panel and a column with one entry for each TYPE to the
 * screen, both hidden at first. A tap on the button toggles the menu: opening refreshes the
 * entries before showing them, closing hides everything again. No separate flag records the state;
 * the column's active state is the answer, so column, panel and animator have to change together.
 */
#include "game/mainscreen/UI_Main_More.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ResourceManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main_MoreButton.h"
#include "game/store/PackageController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;

constexpr engine::Vector2 kButtonSize{330.0f, 92.0f};
// Distance from the top of one entry to the top of the next; it has to be at least the button
// height, or the spacing derived from it turns negative.
constexpr float kPitch = 100.0f;
// The layout's icon of each type, in TYPE order; the season pass and the check-in look set their own.
constexpr const char* kIcons[UI_Main_More::kTypeCount] = {"icon_more_interior", "icon_more_store", "icon_more_bag", "icon_star",
                                                          "icon_more_post", "icon_more_save", "icon_more_info", "icon_more_yarnbowl",
                                                          "icon_event", "icon_more_reproduct"};

// A menu button: the icon at "GameObject/Icon" on the left, the label beside it, the badge on the
// corner.
void BuildMenuButton(UI_Main_More* owner, GameObject* column, UI_Main_More::TYPE type) {
  engine::Button* button = UiBuilder::CreateButton(column, "More_" + std::to_string(static_cast<int>(type)), "", kButtonSize);
  GameObject* go = button->gameObject();
  engine::RectTransform* holder = UiBuilder::CreateRect(go, "GameObject", {72.0f, 72.0f});
  UiBuilder::Place(holder, {0.0f, 0.5f}, {14.0f, 0.0f});
  // The type's number is the index into kIcons. A new TYPE needs its icon at the same position,
  // since a list shorter than kTypeCount would leave null names at its end.
  engine::Image* icon = UiBuilder::CreateImage(holder->gameObject(), "Icon",
                                               ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, kIcons[static_cast<int>(type)]),
                                               {64.0f, 64.0f});
  icon->raycastTarget = false;
  auto* more = go->AddComponent<UI_Main_MoreButton>();
  more->m_type = type;
  // Each entry keeps a pointer back to the menu that owns it.
  more->m_more = owner;
  // The search includes inactive children and runs before the badge is added; the result may be
  // null, hence the check.
  more->m_text = go->GetComponentInChildren<engine::Text>(true);
  if (more->m_text) {
    more->m_text->fontSize = 32;
    engine::RectTransform* rt = UiBuilder::RectOf(more->m_text.get());
    // The label is 330 - 100 = 230 wide and starts at 96, so it clears the icon holder, which ends
    // at 14 + 72 = 86, and stops at 326, inside the button.
    rt->setSizeDelta({kButtonSize.x - 100.0f, kButtonSize.y});
    UiBuilder::Place(rt, {0.0f, 0.5f}, {96.0f, 0.0f});
  }
  engine::Image* dot = UiBuilder::CreateImage(go, "NewIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {24.0f, 24.0f});
  dot->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(dot), {1.0f, 1.0f}, {-8.0f, -8.0f});
  more->m_newIcon = dot->gameObject()->AddComponent<NewIcon>();
  // Badges start hidden, so a new entry shows none until something switches it on.
  more->m_newIcon->IsActive(false);
}
}  // namespace

UI_Main_More* UI_Main_More::Layout(GameObject* moreButton, GameObject* screen) {
  auto* more = moreButton->AddComponent<UI_Main_More>();
  // Under everything else of the screen, so the more button and the menu stay above it.
  engine::Image* dim = UiBuilder::CreatePanel(screen, "MoreLightBox", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
  // Stretches the panel over its parent, so the 1080 x 1920 given above is only a starting size.
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  dim->transform()->SetSiblingIndex(0);
  dim->gameObject()->SetActive(false);
  more->m_lightBox = dim->gameObject();

  engine::RectTransform* column = UiBuilder::CreateRect(screen, "MoreButtons", {kButtonSize.x, kPitch * kTypeCount});
  // Below the money row, which draws over this screen; a hidden button leaves no gap.
  UiBuilder::Place(column, {0.0f, 1.0f}, {20.0f, -240.0f});
  auto* stack = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // The layout group wants the gap between entries, not the pitch: 100 - 92 = 8.
  stack->spacing = kPitch - kButtonSize.y;
  stack->childAlignment = engine::TextAnchor::UpperLeft;
  // With control and expansion off in both directions, the group only positions the entries and
  // they keep their 330 x 92 size.
  stack->childControlWidth = false;
  stack->childControlHeight = false;
  stack->childForceExpandWidth = false;
  stack->childForceExpandHeight = false;
  // Creation order is also the order on screen, so TYPE values run from top to bottom.
  for (int i = 0; i < kTypeCount; ++i) BuildMenuButton(more, column->gameObject(), static_cast<TYPE>(i));
  column->gameObject()->SetActive(false);
  more->m_buttonRoot = column->gameObject();

  auto* anim = moreButton->AddComponent<engine::Animator>();
  // The controller comes from Navigation; the "isOpen" parameter set below has to exist in it.
  anim->SetController(Navigation::OpenController());
  more->m_anim = anim;
  // The click listener holds a Ref, so it does nothing once this component is gone.
  engine::Ref<UI_Main_More> self(more);
  if (auto* button = moreButton->GetComponent<engine::Button>()) {
    button->onClick.AddListener([self] {
      if (self) self->OnClick_More();
    });
  }
  return more;
}

// Also false before Layout has created the column.
bool UI_Main_More::IsOpen() const { return m_buttonRoot && m_buttonRoot->activeSelf(); }

UI_Main_MoreButton* UI_Main_More::Button(TYPE type) const {
  if (!m_buttonRoot) return nullptr;
  // Passing true includes inactive objects, so an entry can be found while the menu is closed or
  // the entry itself is hidden. The result is null if no entry has the type.
  for (UI_Main_MoreButton* button : m_buttonRoot->GetComponentsInChildren<UI_Main_MoreButton>(true)) {
    if (button->m_type == type) return button;
  }
  return nullptr;
}

void UI_Main_More::OnClick_More() {
  if (IsOpen()) {
    Disable_More();
    // Disable_More leaves the package list alone, so other callers that close the menu have to
    // hide the list themselves if it should go too.
    PackageController::instance()->Hide_PackageList();
    return;
  }
  // Refreshing while the column is still hidden means the entries are up to date when they appear.
  MoreButton_Refresh();
  PackageController::instance()->Display_PackageList();
  if (m_buttonRoot) m_buttonRoot->SetActive(true);
  if (m_lightBox) m_lightBox->SetActive(true);
  if (m_anim) m_anim->SetBool("isOpen", true);
  // Once the entries stand, so that the shop tutorial can point at one.
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_Menu();
}

void UI_Main_More::Disable_More() {
  // Sets fixed values rather than toggling, so calling this on a closed menu changes nothing.
  if (m_buttonRoot) m_buttonRoot->SetActive(false);
  if (m_lightBox) m_lightBox->SetActive(false);
  if (m_anim) m_anim->SetBool("isOpen", false);
}

void UI_Main_More::MoreButton_Refresh() {
  if (!m_buttonRoot) return;
  // Inactive entries are included: a refresh has to reach the whole column before it opens, and
  // entries that are hidden at the moment.
  for (UI_Main_MoreButton* button : m_buttonRoot->GetComponentsInChildren<UI_Main_MoreButton>(true)) button->Refresh();
}

}  // namespace game
