/*
 * Shows a row of equal copies that rotates until the one chosen by the scrollbar stands in the
 * middle. Layout assembles the objects while they are inactive, Awake makes the copies and Start
 * centres the row. Scroll events only raise two flags: m_isScroll marks events still arriving and
 * m_isRealScroll a settle still owed, so Update rotates the list once, after the events have
 * stopped.
 */
#include "game/widgets/Scroller.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/ScrollbarLayout.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Scroller* Scroller::Layout(GameObject* parent, const std::string& name, GameObject* itemOrigin, int count, float width) {
  GameObject* go = GameObject::Create(name, parent, true);
  // Filled in before it wakes, so the copies are made from the given view.
  go->SetActive(false);
  UiBuilder::RectOf(go)->setSizeDelta({1080.0f, 300.0f});
  GameObject* row = UiBuilder::CreateRect(go, "Row", {width, 240.0f})->gameObject();
  GameObject* middle = UiBuilder::CreateRect(go, "Middle", {10.0f, 10.0f})->gameObject();
  engine::Scrollbar* bar = ScrollbarLayout::Build(go, {880.0f, 16.0f}, {0.0f, 20.0f}, engine::Color{0.8f, 0.8f, 0.8f, 1.0f});
  if (itemOrigin) {
    itemOrigin->transform()->SetParent(go->transform(), false);
    itemOrigin->SetActive(false);
  }
  auto* scroller = go->AddComponent<Scroller>();
  scroller->m_itemOrigin = itemOrigin;
  scroller->m_parent = row;
  scroller->m_middlePos = middle;
  scroller->m_scroll = bar;
  scroller->m_iCount = count;
  scroller->m_fWidth = width;
  // The listener tests this reference, so an event that arrives after the scroller has gone does
  // nothing.
  engine::Ref<Scroller> self = scroller;
  bar->onValueChanged.AddListener([self](float v) {
    if (self) self->On_Scrolling(v);
  });
  go->SetActive(true);
  return scroller;
}

void Scroller::RemapReferences(const engine::CloneMap& map) {
  m_itemOrigin = map.Map(m_itemOrigin.get());
  for (auto& copy : m_objectList) copy = map.Map(copy.get());
  m_parent = map.Map(m_parent.get());
  // Mapped by way of its game object; it stays null until Awake has set it.
  if (m_rectParent) m_rectParent = UiBuilder::RectOf(map.Map(m_rectParent->gameObject()));
  m_scroll = map.Map(m_scroll.get());
  m_middlePos = map.Map(m_middlePos.get());
}

void Scroller::Awake() {
  if (!m_itemOrigin || !m_parent) return;
  for (int i = 0; i < m_iCount; ++i) m_objectList.emplace_back(GameObject::Instantiate(m_itemOrigin.get()));
  m_rectParent = UiBuilder::RectOf(m_parent.get());
  for (size_t i = 0; i < m_objectList.size(); ++i) {
    GameObject* copy = m_objectList[i].get();
    copy->transform()->SetParent(m_parent->transform(), false);
    copy->SetActive(true);
    copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    copy->setName(std::to_string(i));
  }
  // Rounds down: 20 copies give 10 and 5 give 2.
  m_iMiddleIndex = static_cast<int>(static_cast<float>(m_objectList.size()) * 0.5f);
  LayOut();
}

void Scroller::PlaceRow(float width) {
  if (m_rectParent) m_rectParent->setSizeDelta({width, m_rectParent->sizeDelta().y});
  if (m_parent && m_middlePos) m_parent->transform()->setPosition(m_middlePos->transform()->position());
}

void Scroller::Start() {
  int n = static_cast<int>(m_objectList.size());
  // 20 copies at 180 make a row 3600 wide; a row of one copy or none keeps the width it has.
  if (n > 1) PlaceRow(m_fWidth * static_cast<float>(n));
  else if (m_parent && m_middlePos) m_parent->transform()->setPosition(m_middlePos->transform()->position());
}

// Places the copies from right to left around the row's centre. Five copies 180 apart stand at
// 360, 180, 0, -180 and -360; an even count shifts by half a pitch, so 20 copies run from 1710 to
// -1710.
void Scroller::LayOut() {
  int n = static_cast<int>(m_objectList.size());
  float w = m_fWidth;
  for (int i = 0; i < n; ++i) {
    float x = w * static_cast<float>(m_iMiddleIndex - i);
    if (n % 2 == 0) x -= w / 2.0f;
    if (m_objectList[static_cast<size_t>(i)]) m_objectList[static_cast<size_t>(i)]->transform()->setLocalPosition({x, 0.0f, 0.0f});
  }
}

namespace {
// Keeps m_isScroll up while events keep coming; it falls one to two frames after the last one.
engine::Routine ScrollStep(Scroller* self, engine::Ref<Scroller> alive) {
  while (alive && self->m_isScroll) {
    co_await engine::WaitFrames(1);
    if (!alive) co_return;
    self->m_isScroll = false;
    co_await engine::WaitFrames(1);
  }
}
}  // namespace

void Scroller::On_Scrolling(float /*value*/) {
  m_isScroll = true;
  if (gameObject()->activeInHierarchy()) StartCoroutine(ScrollStep(this, this), "Scroll");
  m_isRealScroll = true;
}

void Scroller::Update() {
  if (m_isScroll || !m_isRealScroll) return;
  SettingPosition();
  m_isRealScroll = false;
}

// A value of 0.5 with 20 copies gives index 10; the far end gives 20, one beyond the last copy,
// which Set_ItemIndex wraps.
void Scroller::SettingPosition() {
  float v = m_scroll ? m_scroll->value() : 0.0f;
  Set_ItemIndex(static_cast<int>(v * static_cast<float>(m_iCount)));
}

void Scroller::Set_ItemIndex(int _iIndex) {
  m_iSelectIndex = _iIndex;
  int n = static_cast<int>(m_objectList.size());
  if (n > 0) {
    // The index counts places in the list's current order. With 20 copies and middle 10, index 13
    // rotates by 3 and index 4 by (-6 + 20) % 20 = 14; both bring their copy to place 10.
    int d = _iIndex - m_iMiddleIndex;
    // Moving the last (m - k) to the front and moving the first d to the end are one rotation; an
    // index beyond the row wraps instead of running off the list.
    int shift = ((d % n) + n) % n;
    std::rotate(m_objectList.begin(), m_objectList.begin() + shift, m_objectList.end());
  }
  PlaceRow(static_cast<float>(n) * 180.0f);
  LayOut();
}

}  // namespace game
