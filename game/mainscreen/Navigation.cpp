/*
 * Builds the strip of area buttons and keeps its open, locked and scrolled state in step with the
 * area in view. Layout makes the scroll view, the row and one NavigationButton per area, and puts
 * the Navigation component on the row last. Fill then collects those buttons once, locks and
 * numbers them; the numbers are what Set_Value turns into scroll positions. Calls by area flag go
 * through Button, which searches the collected list.
 */
#include "game/mainscreen/Navigation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonPicture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/mainscreen/NavigationButton.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/ScrollbarLayout.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;
using Flag = AreaManager::Area_Flag;

constexpr float kBarWidth = 1040.0f;
// Low along the bottom edge, under the areas' own bottom rows (the garden's tabs stand at 110).
constexpr float kBarHeight = 56.0f;
// Five buttons take 5 x 176 plus four gaps of 8 and 16 of padding, 928 in all, and fit the 1040
// bar. A sixth brings it to 1112, and the bar has to scroll.
constexpr float kButtonWidth = 176.0f;
// The bar height less the row's padding of 4 above and 4 below.
constexpr float kButtonHeight = 48.0f;

// One button of the bar: the area's name, the lock over it and the new marker in its corner.
void BuildButton(GameObject* row, Flag flag) {
  engine::Button* button = UiBuilder::CreateButton(row, "Navi_" + AreaManager::Name(flag), "", {kButtonWidth, kButtonHeight});
  GameObject* go = button->gameObject();
  // The button is created with an empty caption; its text is looked up by area name here.
  if (auto* label = go->GetComponentInChildren<engine::Text>(true)) {
    label->text = PopupManager::instance()->GetOutputContext("label_area_" + AreaManager::Name(flag));
    label->fontSize = 24;
    // Clear of the lock in the left corner.
    UiBuilder::RectOf(label)->setSizeDelta({kButtonWidth - 30.0f, kButtonHeight});
    UiBuilder::Place(UiBuilder::RectOf(label), {1.0f, 0.5f}, {-6.0f, 0.0f});
  }
  // A veil that leaves the name readable, with the lock in its corner.
  // The tab's own shape, darkened, so the veil keeps its round corners.
  engine::Image* lock = UiBuilder::CreateImage(go, "Lock", engine::ButtonPicture::Get(), {kButtonWidth, kButtonHeight});
  lock->type = engine::Image::Type::Sliced;
  lock->color = engine::Color{0.15f, 0.15f, 0.18f, 0.4f};
  // The veil covers the whole button, so it must let the pointer through or it would take the taps
  // that should reach OnClick.
  lock->raycastTarget = false;
  engine::Image* icon =
      UiBuilder::CreateImage(lock->gameObject(), "LockIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_lock"), {16.0f, 20.0f});
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 1.0f}, {4.0f, -4.0f});
  // The child's name matters: Navigation and NavigationButton both find the marker by looking for
  // "NewIcon".
  engine::Image* mark = UiBuilder::CreateImage(go, "NewIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {16.0f, 16.0f});
  mark->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mark), {1.0f, 1.0f}, {-4.0f, -4.0f});
  mark->gameObject()->SetActive(false);

  auto* navi = go->AddComponent<NavigationButton>();
  navi->m_areaFlag = flag;
  navi->m_lock = lock->gameObject();
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetController(Navigation::OpenController());
  navi->m_animator = animator;
  // The listener tests this reference before calling, so a tap does nothing once the component is
  // gone.
  engine::Ref<NavigationButton> self(navi);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> Navigation::OpenController() {
  // Built on the first call and shared by all buttons. Each button keeps its own "isOpen" value in
  // its own Animator.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("NaviOpen");
    c->AddParameter("isOpen", engine::AnimatorParameterType::Bool);
    c->AddState("Closed", 1.0f, true);
    c->AddState("Open", 1.0f, true);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

Navigation* Navigation::Layout(GameObject* parent) {
  // Stands 64 high around a viewport of 56; the 8 left over make room for the scrollbar, which is
  // 6 high.
  GameObject* scroll = UiBuilder::CreateRect(parent, "NavigationBar", {kBarWidth, kBarHeight + 8.0f})->gameObject();
  auto* view = scroll->AddComponent<engine::ScrollRect>();
  view->vertical = false;
  view->movementType = engine::ScrollRect::MovementType::Clamped;
  GameObject* viewport = UiBuilder::CreateRect(scroll, "Viewport", {kBarWidth, kBarHeight})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(viewport), {0.5f, 1.0f}, {0.0f, 0.0f});
  engine::Image* rail = viewport->AddComponent<engine::Image>();
  rail->color = engine::Color{0.2f, 0.22f, 0.24f, 0.35f};
  FramePicture::Dress(rail, "nav_rail");
  viewport->AddComponent<engine::RectMask2D>();
  engine::RectTransform* root = UiBuilder::CreateRect(viewport, "Navigation", {kBarWidth, kBarHeight});
  // Pinned to the left edge and stretched over the viewport's height, with the pivot on the left
  // too, so the row grows to the right when the size fitter widens it.
  root->setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  root->setPivot({0.0f, 0.5f});
  root->setSizeDelta({kBarWidth, 0.0f});
  auto* row = root->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->padding = engine::RectOffset(8, 8, 4, 4);
  row->spacing = 8.0f;
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  // The group only places the buttons. Their size stays the one given in BuildButton.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  root->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  view->setContent(root);
  view->setViewport(UiBuilder::RectOf(viewport));

  view->setHorizontalScrollbar(
      ScrollbarLayout::Build(scroll, {kBarWidth - 120.0f, 6.0f}, {0.0f, 0.0f}, engine::Color{0.85f, 0.85f, 0.85f, 0.6f}));

  // Strip order, which is also the order of the area bits.
  for (int n = 0; n < AreaManager::m_iAreaCount; ++n) BuildButton(root->gameObject(), static_cast<Flag>(1 << n));
  // Added once the buttons stand, because Awake collects them from the row's children. Added
  // earlier, it would find none.
  return root->gameObject()->AddComponent<Navigation>();
}

float Navigation::ScrollValue(int index, int count) {
  // A bar of one button has nowhere to scroll: it stays at its start.
  if (count < 2) return 0.0f;
  // Button 2 of 5 gives 2 x 1/4 = 0.5, the middle of the bar; button 4 gives 1.
  return static_cast<float>(index) * (1.0f / static_cast<float>(count - 1));
}

void Navigation::Awake() { Fill(); }

// Runs from Awake and from Active_Button, whichever comes first. The check for a filled list keeps
// a later call from locking buttons that have been unlocked since.
void Navigation::Fill() {
  if (!m_buttonList.empty()) return;
  for (engine::Transform* child : transform()->children()) {
    // A child hidden at this moment is left out of the list for good, so it gets no number and
    // Button cannot find it.
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* button = child->gameObject()->GetComponent<NavigationButton>()) m_buttonList.emplace_back(button);
  }
  // Without a scroll view above, m_scrollbar stays null and Set_Value does nothing.
  if (auto* view = gameObject()->GetComponentInParent<engine::ScrollRect>(true)) m_scrollbar = view->horizontalScrollbar();
  for (size_t i = 0; i < m_buttonList.size(); ++i) {
    NavigationButton* button = m_buttonList[i].get();
    button->gameObject()->SetActive(true);
    button->Init_Navi(false);
    // The number is the place among the collected buttons, not the area's bit, so it matches the
    // count that Set_Value divides by.
    button->Set_Index(static_cast<int>(i));
  }
}

// Does not fill the list itself: before the first Fill it returns null, and callers such as
// Change_ButtonState and SetActive_NewIcon then change nothing.
NavigationButton* Navigation::Button(Flag flag) const {
  for (const auto& button : m_buttonList) {
    if (button && button->m_areaFlag == flag) return button.get();
  }
  return nullptr;
}

void Navigation::Active_Button(Flag _flag, bool _isActive) {
  // The area may be unlocked before Awake has run, and Button needs the list.
  Fill();
  NavigationButton* button = Button(_flag);
  if (!button) return;
  button->gameObject()->SetActive(true);
  button->Init_Navi(_isActive);
}

void Navigation::Change_ButtonState(Flag _flag) {
  // Closing all of them first leaves at most one button open. For an area without a button, the
  // bar ends with none open.
  Set_AllButton_Close();
  NavigationButton* button = Button(_flag);
  // Set_Open also hides the button's new marker, so arriving in an area by any route clears it.
  if (button && !button->IsOpen()) button->Set_Open();
  // The area in view keeps its button in view, however the area was reached (a swipe, a widget); a
  // button already in view leaves the bar where it is.
  if (button && !InView(button)) Set_Value(button->m_index);
}

bool Navigation::InView(const NavigationButton* button) const {
  // The row's parent is the viewport made in Layout, the part of the bar that can be seen.
  const engine::RectTransform* view = transform()->parent() ? engine::RectTransform::Of(transform()->parent()) : nullptr;
  const engine::RectTransform* rect = engine::RectTransform::Of(button->transform());
  // Nothing to measure counts as in view, which leaves the bar where it is.
  if (!view || !rect) return true;
  const engine::Rect shown = view->worldRect(), at = rect->worldRect();
  // Half a unit of slack keeps rounding from causing a scroll. In an unscrolled bar spanning 0 to
  // 1040, the sixth button spans 928 to 1104 and is not in view.
  return at.xMin() >= shown.xMin() - 0.5f && at.xMax() <= shown.xMax() + 0.5f;
}

void Navigation::Set_AllButton_Close() {
  for (const auto& button : m_buttonList) {
    if (button) button->Set_Close();
  }
}

// Only ever shows the marker; hiding it is left to NavigationButton, when the button opens or is
// tapped.
void Navigation::SetActive_NewIcon(Flag _flag) {
  NavigationButton* button = Button(_flag);
  if (!button) return;
  if (engine::Transform* mark = button->transform()->Find("NewIcon")) mark->gameObject()->SetActive(true);
}

void Navigation::Set_Value(int _index) {
  const int count = static_cast<int>(m_buttonList.size());
  // With 3 buttons, index 3 is refused. An empty list refuses index 0 as well.
  if (_index >= count || !m_scrollbar) return;
  m_scrollbar->setValue(ScrollValue(_index, count));
}

}  // namespace game
