/*
 * Runs a horizontal picker strip that keeps one slot selected and eases it to the centre.
 * BuildTree creates the parts under the names BindTree looks up, and Initialize fills the strip
 * from item codes and stores the callback. Each frame OnFrame takes the slot nearest to the
 * scrollbar value, unless a swipe, an arrow or ChangeCenter has just set the index and its timer
 * is still running. The callback receives an item code, or -1 when the strip is dismissed or
 * hidden.
 */
#include "game/widgets/SelectScroll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SoundResource.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/SelectScroll_Category.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/UI_ScrollAddIcon.h"
#include "game/widgets/ScrollbarLayout.h"

namespace game {

using engine::GameObject;
using engine::Input;
using engine::UiBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kStripWidth = 1080.0f;
constexpr float kStripHeight = 260.0f;
constexpr float kSlotPitch = 200.0f;

Vector3 Pointer() {
  Vector2 p = Input::mousePosition();
  return {p.x, p.y, 0.0f};
}
float Distance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The flag lives inside the owner, so it may be written only if the owner still exists after the
// wait.
engine::Routine ModeTimer(bool* flag, double seconds, engine::Ref<SelectScroll> owner) {
  co_await engine::WaitSeconds(seconds);
  if (owner) *flag = false;
}
}  // namespace

void SelectScroll::Cover_MainBars(GameObject* picker) {
  if (!picker) return;
  // Over the bars (22) and the money (32), under the book (33), the mailbox and the popups.
  constexpr int kOverBars = 33;
  auto* canvas = picker->GetComponent<engine::Canvas>();
  if (!canvas) canvas = picker->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kOverBars;
}

void SelectScroll::BuildTree(GameObject* go) {
  UiBuilder::RectOf(go)->setSizeDelta({kStripWidth, kStripHeight});
  // Taps beside the strip close the picker; it lies behind everything else. Twice the screen's
  // height, so it reaches both edges wherever the strip stands.
  engine::Button* empty = UiBuilder::CreateButton(go, "EmptySpace", "", {kStripWidth, 2.0f * 1920.0f});
  empty->GetComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.25f};
  GameObject::Destroy(empty->transform()->Require("Text").gameObject());
  engine::Image* back = UiBuilder::CreateImage(go, "Back", engine::Color{1.0f, 0.98f, 0.95f, 1.0f}, {kStripWidth, kStripHeight});
  // The strip is a drawn card, at whatever width a screen gives it.
  FramePicture::Dress(back, "panel_card", back->color);

  GameObject* scroll = UiBuilder::CreateRect(go, "Scroll", {kStripWidth, kStripHeight})->gameObject();
  auto* view = scroll->AddComponent<engine::ScrollRect>();
  view->vertical = false;
  view->movementType = engine::ScrollRect::MovementType::Elastic;
  GameObject* viewport = UiBuilder::CreateRect(scroll, "Viewport", {kStripWidth, kStripHeight})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(viewport));
  viewport->AddComponent<engine::Image>()->color = engine::Color::clear();
  viewport->AddComponent<engine::RectMask2D>();
  engine::RectTransform* root = UiBuilder::CreateRect(viewport, "Root", {kStripWidth, kStripHeight});
  // Pinned to the viewport's left edge and stretched over its height, so the content grows to the
  // right as slots are added.
  root->setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  root->setPivot({0.0f, 0.5f});
  root->setSizeDelta({kStripWidth, 0.0f});
  auto* row = root->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // The side padding lets the first and last slot reach the centre: (1080 - 200) / 2 = 440 on each
  // side of a 200-wide slot.
  int pad = static_cast<int>((kStripWidth - kSlotPitch) * 0.5f);
  row->padding = engine::RectOffset(pad, pad, 0, 0);
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  auto* fit = root->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  view->setContent(root);
  view->setViewport(UiBuilder::RectOf(viewport));

  view->setHorizontalScrollbar(
      ScrollbarLayout::Build(go, {kStripWidth - 200.0f, 16.0f}, {0.0f, -12.0f}, engine::Color{0.8f, 0.8f, 0.8f, 1.0f}));

  // Inside the panel, above the cells: across its edge the name was hard to read over busy scenes.
  engine::Text* label = UiBuilder::CreateText(go, "Text", "", 34, engine::TextAnchor::MiddleCenter, {700.0f, 44.0f});
  UiBuilder::Place(UiBuilder::RectOf(label), {0.5f, 1.0f}, {0.0f, -8.0f});
  label->raycastTarget = false;
  engine::Button* left = UiBuilder::CreateButton(go, "BtnL", "<", {90.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(left), {0.0f, 0.5f}, {50.0f, 0.0f});
  engine::Button* right = UiBuilder::CreateButton(go, "BtnR", ">", {90.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(right), {1.0f, 0.5f}, {-50.0f, 0.0f});
  // Pickers wake when they are first opened, with their references bound.
  go->SetActive(false);
}

// The paths must match the names given in BuildTree and, for the scrollbar, in ScrollbarLayout.
// Without a template m_itemObject stays as it was.
void SelectScroll::BindTree(GameObject* itemTemplate) {
  engine::Transform* t = transform();
  m_root = t->Require("Scroll/Viewport/Root").gameObject();
  m_text = gameObject()->RequireComponentIn<engine::Text>("Text");
  m_scrollbar = gameObject()->RequireComponentIn<engine::Scrollbar>("Scrollbar");
  m_btnL = gameObject()->RequireComponentIn<engine::Button>("BtnL");
  m_btnR = gameObject()->RequireComponentIn<engine::Button>("BtnR");
  m_emptySpace = gameObject()->RequireComponentIn<engine::Button>("EmptySpace");
  if (itemTemplate) {
    itemTemplate->transform()->SetParent(t, false);
    itemTemplate->SetActive(false);
    m_itemObject = itemTemplate;
  }
}

// Points a clone at its own parts instead of the source's. The button listeners are not mapped
// here: they capture this and are added in Awake.
void SelectScroll::RemapReferences(const engine::CloneMap& map) {
  m_category = map.Map(m_category.get());
  m_itemObject = map.Map(m_itemObject.get());
  m_root = map.Map(m_root.get());
  m_text = map.Map(m_text.get());
  m_scrollbar = map.Map(m_scrollbar.get());
  m_horizontalLayoutGroup = map.Map(m_horizontalLayoutGroup.get());
  m_btnL = map.Map(m_btnL.get());
  m_btnR = map.Map(m_btnR.get());
  m_emptySpace = map.Map(m_emptySpace.get());
  for (auto& slot : m_itemObjectList) slot = map.Map(slot.get());
}

void SelectScroll::BindButtons() {
  if (m_btnR) m_btnR->onClick.AddListener([this] { OnClick_GotoRight(); });
  if (m_btnL) m_btnL->onClick.AddListener([this] { OnClick_GotoLeft(); });
  if (m_emptySpace) m_emptySpace->onClick.AddListener([this] { OnClick_EmptySpace(); });
}

void SelectScroll::Awake() {
  BindButtons();
  OnCreate();
}

void SelectScroll::OnCreate() {
  m_horizontalLayoutGroup = GetComponentInChildren<engine::HorizontalLayoutGroup>(true);
  if (m_scrollbar) m_scrollbar->setValue(0.0f);
}

// OnShow is reached from both OnEnable and Start, so it must leave the same state when run twice.
void SelectScroll::OnEnable() { OnShow(); }
void SelectScroll::Start() { OnShow(); }
void SelectScroll::OnDisable() { OnHide(); }
void SelectScroll::Update() { OnFrame(); }

void SelectScroll::OnShow() {
  m_isButtonClick = false;
  m_currentIndex = 0;
  // A press made before the picker showed (the tap that opened it) is no tap on its slots.
  m_indexTmp = -1;
  if (m_scrollbar && !m_scrollbar->gameObject()->activeSelf()) m_scrollbar->gameObject()->SetActive(true);
}

// Hiding reports -1, even when it follows a choice in Get_SelectItemCode, so a callback has to
// accept -1 after a code.
void SelectScroll::OnHide() {
  if (m_func) m_func(-1);
  m_isButtonClick = false;
  m_currentIndex = 0;
}

int SelectScroll::SlotCount() const { return m_root ? m_root->transform()->childCount() : 0; }

engine::GameObject* SelectScroll::CurrentSlot() const {
  int n = SlotCount();
  if (m_currentIndex < 0 || m_currentIndex >= n) return nullptr;
  return m_root->transform()->GetChild(m_currentIndex)->gameObject();
}

// Gives the scrollbar value that centres each slot: five slots give 0, 0.25, 0.5, 0.75 and 1. A
// single slot keeps 0, since its step would divide by zero.
void SelectScroll::RebuildSnapTable() {
  int n = SlotCount();
  m_pos.assign(static_cast<size_t>(n), 0.0f);
  if (n < 2) return;
  float step = 1.0f / static_cast<float>(n - 1);
  for (int i = 0; i < n; ++i) m_pos[static_cast<size_t>(i)] = step * static_cast<float>(i);
}

// While the pointer is down the strip is left to the drag; once it is up, a slot is chosen and the
// bar eased towards it. The caption and the tap test run in both states.
void SelectScroll::OnFrame() {
  int n = SlotCount();
  if (n == 0 || !m_scrollbar) return;
  RebuildSnapTable();
  float step = n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
  bool held = Input::GetMouseButton(0) || Input::touchCount() > 0;
  if (held) {
    // Overwritten on every held frame, so at release it is the last held position, and JudgeSwipe
    // measures the movement from there to the release point.
    m_startPos = Pointer();
    isFirst = true;
  } else {
    if (isFirst) {
      m_endPos = Pointer();
      isFirst = false;
      isCalculate = true;
      JudgeSwipe();
    } else if (isCalculate) {
      JudgeSwipe();
    }
    float v = m_scrollbar->value();
    // During a button or centring move the index is fixed and the bar has to catch up; reading the
    // index from the bar now would pull the strip back to the old slot.
    if (!m_isButtonClick && !m_changeCenter) {
      if (n == 1) {
        m_currentIndex = 0;
      } else {
        for (int i = 0; i < n; ++i) {
          if (v < 0.0f) { m_currentIndex = 0; break; }
          if (v > 1.0f) { m_currentIndex = n - 1; break; }
          float p = m_pos[static_cast<size_t>(i)];
          // Each slot owns half a step on either side: with five slots, slot 2 takes values above
          // 0.375 up to 0.625.
          if (p - step / 2.0f < v && v <= p + step / 2.0f) m_currentIndex = i;
        }
      }
    }
    if (m_currentIndex >= n) m_currentIndex = n - 1;
    if (m_currentIndex < 0) m_currentIndex = 0;
    float p = m_pos[static_cast<size_t>(m_currentIndex)];
    // Closes a tenth of the gap per frame: from 0 towards 0.5 the bar goes to 0.05, then 0.095.
    v = v + (p - v) * 0.1f;
    m_scrollbar->setValue(v);
  }
  // Repeated because the clamp above is skipped while the pointer is held, and GetChild needs an
  // existing slot.
  if (m_currentIndex >= n) m_currentIndex = n - 1;
  SetText(m_root->transform()->GetChild(m_currentIndex)->gameObject());
  if (n == 1) Func_First();
  else Func_Center(m_currentIndex);

  // A press and release near the picker with no change of slot is a tap on the current slot.
  float d = Distance(Pointer(), transform()->position());
  bool down = Input::GetMouseButtonDown(0);
  if (down) {
    // Remembers which slot was current at a press within 150 of the strip's position; -1 matches
    // no slot, so a press farther off cannot end as a tap.
    m_indexTmp = d <= 150.0f ? m_currentIndex : -1;
    Func_MouseDown();
  } else if (Input::GetMouseButtonUp(0)) {
    Func_CenterSound();
    if (d < 150.0f && m_indexTmp == m_currentIndex) Func_MouseUp();
  }
}

// Moves one slot against the pointer's motion: from x 600 to 560 the difference is 40, so the
// strip goes right. Distances up to 1 or beyond 300 are no swipe, and both points must lie inside
// the strip.
void SelectScroll::JudgeSwipe() {
  if (!m_isCalculate) return;
  if (!IsExistInArea(m_startPos) || !IsExistInArea(m_endPos)) return;
  float dist = Distance(m_startPos, m_endPos);
  if (dist > 1.0f && dist <= 300.0f) {
    if (m_startPos.x - m_endPos.x > 0.0f) OnClick_GotoRight();
    else OnClick_GotoLeft();
  }
  isCalculate = false;
}

// Old slots go first, so the new ones are counted from zero. The picker is activated before slots
// are added; on its first opening that wakes it and binds the buttons.
void SelectScroll::Initialize(const std::vector<int>& _listInitiate, Func _func, bool _isCalculate) {
  m_isCalculate = _isCalculate;
  DestroySlots();
  gameObject()->SetActive(true);
  m_currentIndex = 0;
  for (int code : _listInitiate) TestItemInit(code);
  m_func = std::move(_func);
  m_isButtonClick = false;
}

void SelectScroll::Initialize(const std::vector<int>& _listInitiate, Func _func, Vector3 _vPos, bool _isCalculate) {
  transform()->setPosition(_vPos);
  Initialize(_listInitiate, std::move(_func), _isCalculate);
}

void SelectScroll::DestroySlots() {
  for (auto& slot : m_itemObjectList) {
    if (!slot) continue;
    // Out of the row at once, so the slot count is right in this frame already.
    slot->transform()->SetParent(transform(), false);
    slot->SetActive(false);
    GameObject::Destroy(slot.get());
  }
  m_itemObjectList.clear();
}

// The cell is filled before it is activated. Slots are listed in the order they join the row, so a
// position in the list serves as a slot index.
void SelectScroll::AppendSlot(GameObject* slot, int code) {
  // Harvest and doll cells override this Initialize, so every kind of cell draws itself.
  if (Item_UI* view = slot->GetComponent<Item_UI>()) view->Initialize(code, this);
  slot->SetActive(true);
  m_itemObjectList.emplace_back(slot);
}

void SelectScroll::TestItemInit(int _code) {
  if (!m_itemObject || !m_root) return;
  GameObject* slot = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
  slot->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
  AppendSlot(slot, _code);
}

void SelectScroll::OnClick_GotoRight() {
  if (m_currentIndex >= SlotCount() - 1) return;
  // Holds the chosen index for 0.3 seconds. The bar needs seven eased frames to pass halfway to
  // the new slot; before that its value still maps to the old one.
  m_isButtonClick = true;
  ++m_currentIndex;
  StartCoroutine(ModeTimer(&m_isButtonClick, 0.3, this), "ButtonModeTimer");
}

void SelectScroll::OnClick_GotoLeft() {
  if (m_currentIndex <= 0) return;
  --m_currentIndex;
  m_isButtonClick = true;
  StartCoroutine(ModeTimer(&m_isButtonClick, 0.3, this), "ButtonModeTimer");
}

void SelectScroll::Func_CenterSound() {
  if (SoundResource* sound = GetComponentInChildren<SoundResource>(true)) sound->Play_SFXSound("sfx_button1", false);
}

// Leaves the bar for OnFrame to ease. An object that is not in the list, or is already current,
// changes nothing.
void SelectScroll::ChangeCenter(GameObject* _object) {
  for (size_t i = 0; i < m_itemObjectList.size(); ++i) {
    if (m_itemObjectList[i].get() != _object) continue;
    if (static_cast<int>(i) == m_currentIndex) return;
    m_changeCenter = true;
    m_currentIndex = static_cast<int>(i);
    StartCoroutine(ModeTimer(&m_changeCenter, 0.5, this), "CenterModeTerm");
    return;
  }
}

// Jumps the bar at once instead of easing it. The table is rebuilt first because slots may have
// been added since the last frame; an index outside it leaves the bar where it is.
void SelectScroll::ChangeCenter(int _index) {
  if (_index == m_currentIndex) return;
  m_changeCenter = true;
  m_currentIndex = _index;
  RebuildSnapTable();
  if (m_scrollbar && _index >= 0 && _index < static_cast<int>(m_pos.size()))
    m_scrollbar->setValue(m_pos[static_cast<size_t>(_index)]);
  StartCoroutine(ModeTimer(&m_changeCenter, 0.5, this), "CenterModeTerm");
}

// Tries the doll cell before the general one; 0 stands for no slot or a slot with none of these
// components.
int SelectScroll::GetSelectItemCode() const {
  GameObject* slot = CurrentSlot();
  if (!slot) return 0;
  if (auto* doll = slot->GetComponent<Item_UI_Doll>()) return doll->ITEM_CODE();
  if (auto* view = slot->GetComponent<Item_UI>()) return view->ITEM_CODE();
  if (auto* item = slot->GetComponent<Item>()) return item->ITEM_CODE();
  return 0;
}

std::string SelectScroll::GetSelectDollCode() const {
  GameObject* slot = CurrentSlot();
  if (!slot) return "";
  if (auto* doll = slot->GetComponent<Item_UI_Doll>()) return doll->CODE();
  return "";
}

void SelectScroll::Get_SelectItemCode() {
  // The code has to be reported before the strip is hidden, because hiding calls the callback with
  // -1.
  if (m_func) m_func(GetSelectItemCode());
  gameObject()->SetActive(false);
}

void SelectScroll::OnClick_EmptySpace() {
  if (m_func) m_func(-1);
  gameObject()->SetActive(false);
}

// Compares pointer coordinates directly with the bottom-left and top-right world corners, edges
// included, which presumes a rectangle that is not rotated.
bool SelectScroll::IsExistInArea(Vector3 _pos) const {
  auto* rt = UiBuilder::RectOf(gameObject());
  if (!rt) return false;
  auto corners = rt->GetWorldCorners();
  Vector3 bl = corners[0], tr = corners[2];
  return _pos.x >= bl.x && _pos.x <= tr.x && _pos.y >= bl.y && _pos.y <= tr.y;
}

// Called for the current slot on each frame that has slots. A doll without item data falls back to
// its own name, a plain item to empty text, and a slot with none of these components leaves the
// caption unchanged.
void SelectScroll::SetText(GameObject* _obj) {
  if (!_obj || !m_text) return;
  if (auto* doll = _obj->GetComponent<Item_UI_Doll>()) {
    m_text->text = doll->m_itemInfo ? doll->m_itemInfo->m_strKorName : doll->NAME();
  } else if (_obj->GetComponent<UI_ScrollAddIcon>()) {
    m_text->text = PopupManager::instance()->GetOutputContext("system_0407");
  } else if (auto* view = _obj->GetComponent<Item_UI>()) {
    m_text->text = view->m_itemInfo ? view->m_itemInfo->m_strKorName : std::string();
  }
}

}  // namespace game
