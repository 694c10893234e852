/*
 * Fits the shared scroll picker into the adventure window as a carousel that wraps at both ends.
 * Initialize builds the banners and centres the first one a frame later; Func_Center draws the
 * page of a centred banner. For a drag, Func_MouseDown notes the scroll value and index, and
 * OnFrame compares them once the press has lasted kWrapHold. If that is a wrap, Jump starts the
 * glide and m_isMove keeps its target index in force until the row arrives.
 */
#include "game/garden/SelectScroll_Adventure.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/AdventureData.h"
#include "game/data/DataBaseManager.h"
#include "game/garden/AdventureSlot.h"
#include "game/garden/UI_Adventure.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;

constexpr float kWidth = 1080.0f;
constexpr float kHeight = 320.0f;
constexpr float kBanner = 900.0f;
// How long a press is watched before a drag past either end counts as a wrap.
constexpr float kWrapHold = 0.3f;

}  // namespace

SelectScroll_Adventure* SelectScroll_Adventure::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  AdventureSlot* banner = AdventureSlot::Layout(holder, "Banner");
  auto* picker = SelectScroll::LayoutAs<SelectScroll_Adventure>(parent, name, banner->gameObject());
  // The holder goes only after LayoutAs has been given the banner as its cell.
  GameObject::Destroy(holder);
  GameObject* go = picker->gameObject();
  // The carousel sits in the window: no screen-wide backdrop, no panel and no name line; the
  // window's own arrows step it.
  for (const char* part : {"EmptySpace", "Back", "Text", "BtnL", "BtnR"}) {
    if (engine::Transform* t = go->transform()->Find(part)) t->gameObject()->SetActive(false);
  }
  for (const char* part : {"", "Scroll"}) {
    // The empty name stands for the picker itself, so it and its "Scroll" child get the same size.
    engine::Transform* t = *part ? go->transform()->Find(part) : go->transform();
    if (t) UiBuilder::RectOf(t->gameObject())->setSizeDelta({kWidth, kHeight});
  }
  if (engine::Transform* bar = go->transform()->Find("Scrollbar")) {
    UiBuilder::RectOf(bar->gameObject())->setSizeDelta({kBanner, 10.0f});
    UiBuilder::Place(UiBuilder::RectOf(bar->gameObject()), {0.5f, 0.0f}, {0.0f, -6.0f});
  }
  return picker;
}

void SelectScroll_Adventure::OnCreate() {
  SelectScroll::OnCreate();
  m_iPaddingSize = 100;
  if (m_horizontalLayoutGroup) {
    // A banner centred at each step: the first and the last need half the leftover width aside.
    const int side = static_cast<int>((kWidth - kBanner) * 0.5f);
    // 1080 less 900, halved, puts 90 on each side. With 100 between banners, neighbouring centres
    // lie 1000 apart.
    m_horizontalLayoutGroup->padding = engine::RectOffset(side, side, 0, 0);
    m_horizontalLayoutGroup->spacing = static_cast<float>(m_iPaddingSize);
  }
}

void SelectScroll_Adventure::OnShow() {
  // Drops a press or glide that was cut short when the carousel was last hidden.
  m_isSet = false;
  m_isMove = false;
  m_ui = GetComponentInParent<UI_Adventure>(true);
}

void SelectScroll_Adventure::Initialize(const std::vector<std::string>& codes) {
  DestroySlots();
  gameObject()->SetActive(true);
  m_currentIndex = 0;
  // A fresh list starts on its first banner, whatever banner the last showing ended on.
  if (m_scrollbar) m_scrollbar->setValue(0.0f);
  for (const std::string& code : codes) Init_AdventureSlot(code);
  m_isCalculate = true;
  m_isButtonClick = false;
  StartCoroutine(CenterFirst(), "CenterFirst");
}

engine::Routine SelectScroll_Adventure::CenterFirst() {
  // Gives the layout group a frame to place the new banners before one is centred.
  co_await engine::WaitFrames(1);
  ChangeCenter(0);
}

void SelectScroll_Adventure::Init_AdventureSlot(const std::string& code) {
  if (!m_itemObject || !m_root) return;
  GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
  go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  if (auto* slot = go->GetComponent<AdventureSlot>()) {
    slot->Initialize(code, DataBaseManager::instance()->Get_AdventureData(code).code);
  }
  go->SetActive(true);
  // Banners stand in the order of the codes, and Func_Center uses its index straight into this
  // list.
  m_itemObjectList.emplace_back(go);
}

void SelectScroll_Adventure::OnClick_GotoRight() {
  // With four banners, a step right from index 3 goes to 0, and a step left from 0 goes to 3;
  // between the ends the base's single step applies.
  if (m_currentIndex < SlotCount() - 1) {
    SelectScroll::OnClick_GotoRight();
  } else {
    ChangeCenter(0);
  }
}

void SelectScroll_Adventure::OnClick_GotoLeft() {
  if (m_currentIndex < 1) {
    ChangeCenter(SlotCount() - 1);
  } else {
    SelectScroll::OnClick_GotoLeft();
  }
}

void SelectScroll_Adventure::Func_Center(int i) {
  if (i < 0 || i >= static_cast<int>(m_itemObjectList.size()) || !m_ui) return;
  GameObject* go = m_itemObjectList[static_cast<size_t>(i)].get();
  auto* slot = go ? go->GetComponent<AdventureSlot>() : nullptr;
  // A page already on show is not drawn again when its banner is centred once more.
  if (!slot || slot->CODE() == m_ui->CURRENT_CODE()) return;
  m_ui->Init(slot->CODE());
}

void SelectScroll_Adventure::Func_MouseDown() {
  if (m_scrollbar) m_scrollValue = m_scrollbar->value();
  m_isSet = true;
  m_time = 0.0f;
  m_prevIndex = m_currentIndex;
}

void SelectScroll_Adventure::Func_MouseUp() {
  // Ends the watch: a press released before kWrapHold has passed is never judged, so a quick flick
  // does not wrap.
  m_isSet = false;
  const engine::Vector2 p = engine::Input::mousePosition();
  m_startPos = {p.x, p.y, 0.0f};
}

int SelectScroll_Adventure::Wrap_Direction(float delta, float step) {
  // Both limits are exclusive. With five banners the step is 0.25, so a move of 0.1 lies between
  // about 0.042 and 0.125 and gives 1; 0.02 is too small and 0.2 too large, and both give 0.
  if (delta > step / 6.0f && delta < step / 2.0f) return 1;
  if (-delta > step / 6.0f && -delta < step / 2.0f) return -1;
  return 0;
}

void SelectScroll_Adventure::OnFrame() {
  if (m_isMove) {
    // Set again before each base step, so whatever index the last frame left gives way to the
    // jump's target.
    m_changeCenter = true;
    m_currentIndex = m_moveIndex;
  }
  SelectScroll::OnFrame();
  if (m_isMove && m_scrollbar) {
    RebuildSnapTable();
    const bool held = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
    const int n = SlotCount();
    // A single banner would divide by zero, so its step is taken as 1.
    const float step = n > 1 ? 1.0f / static_cast<float>(n - 1) : 1.0f;
    // The range test comes first because m_pos is read at that index. Otherwise the glide ends
    // only with the finger off and the row less than half a step from its target: under 0.125 with
    // five banners.
    if (m_moveIndex >= n || m_moveIndex < 0 ||
        (!held && std::fabs(m_scrollbar->value() - m_pos[static_cast<size_t>(m_moveIndex)]) < step / 2.0f)) {
      m_isMove = false;
      m_changeCenter = false;
    }
  }
  if (!m_isSet || !m_scrollbar) return;
  m_time += engine::Time::deltaTime();
  if (m_time < kWrapHold) return;
  const int n = SlotCount();
  // If the index has changed since the press, the drag already reached another banner and is no
  // wrap.
  if (m_currentIndex == m_prevIndex && n > 1) {
    const float value = m_scrollbar->value();
    const int direction = Wrap_Direction(value - m_scrollValue, 1.0f / static_cast<float>(n - 1));
    if (direction > 0 && m_currentIndex >= n - 1) Jump(0);
    if (direction < 0 && m_currentIndex < 1) Jump(n - 1);
    if (direction != 0) m_scrollValue = value;
  }
  // Each press is judged once; a finger that stays down must lift and press again to wrap.
  m_isSet = false;
  m_time = 0.0f;
}

void SelectScroll_Adventure::Jump(int index) {
  // The finger may still drag the row: the index is held until the row has glided there.
  m_isMove = true;
  m_moveIndex = index;
  ChangeCenter(index);
}

}  // namespace game
