/*
 * Runs a strip of slots whose position is the scrollbar's value: slot i of n rests at i / (n - 1).
 * A press stops the glide, a release picks the nearest slot, and Set_Animation fixes the target
 * that Snap approaches on each Update. Arrow and side-slot taps go through Move_ClickIndex, which
 * sets its target at frame end. Set m_iIndex before calling Set_Animation, as the target, the
 * label and the selection are taken from it.
 */
#include "game/widgets/SelectScroll_Parent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/SoundResource.h"
#include "game/widgets/Item_SelectScroll.h"
#include "game/widgets/SelectScroll.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;
using engine::Input;

void SelectScroll_Parent::BuildStrip(GameObject* go) { SelectScroll::BuildTree(go); }

void SelectScroll_Parent::BindTree(GameObject* itemTemplate) {
  engine::Transform* t = transform();
  m_root = t->Require("Scroll/Viewport/Root").gameObject();
  m_text = gameObject()->RequireComponentIn<engine::Text>("Text");
  m_scrollbar = gameObject()->RequireComponentIn<engine::Scrollbar>("Scrollbar");
  m_BtnL = gameObject()->RequireComponentIn<engine::Button>("BtnL");
  m_BtnR = gameObject()->RequireComponentIn<engine::Button>("BtnR");
  m_rightBox = gameObject()->RequireComponentIn<engine::Button>("EmptySpace");
  // Moving the template under the picker lets a caller destroy the temporary parent it was built
  // under; it stays hidden as the source for copies.
  if (itemTemplate) {
    itemTemplate->transform()->SetParent(t, false);
    itemTemplate->SetActive(false);
    m_itemObject = itemTemplate;
  }
}

// After cloning, these references still point into the source tree; Map gives the counterpart in
// the clone. A new reference to a part of the picker needs a line here too.
void SelectScroll_Parent::RemapReferences(const engine::CloneMap& map) {
  m_sound = map.Map(m_sound.get());
  m_itemObject = map.Map(m_itemObject.get());
  m_root = map.Map(m_root.get());
  m_text = map.Map(m_text.get());
  m_scrollbar = map.Map(m_scrollbar.get());
  m_BtnL = map.Map(m_BtnL.get());
  m_BtnR = map.Map(m_BtnR.get());
  m_rightBox = map.Map(m_rightBox.get());
  for (auto& slot : m_itemObjectList) slot = map.Map(slot.get());
}

void SelectScroll_Parent::Awake() {
  // Creation binds the arrows; the first activation the empty space and the sound player.
  if (m_BtnL) m_BtnL->onClick.AddListener([this] {
    // Steps left and wraps: from index 0 of 5 slots, i is -1 and the strip goes to slot 4.
    int n = SlotCount();
    int i = Get_Index() - 1;
    Move_ClickIndex(i < 0 ? n - 1 : i);
  });
  if (m_BtnR) m_BtnR->onClick.AddListener([this] {
    int n = SlotCount();
    int i = Get_Index() + 1;
    Move_ClickIndex(i >= n ? 0 : i);
  });
  if (m_rightBox) m_rightBox->onClick.AddListener([this] { OnClick_EmptySpace(); });
  FindSound();
}

void SelectScroll_Parent::FindSound() {
  if (m_isComponentInit) return;
  // Set before the search, so a picker without a sound player searches only once.
  m_isComponentInit = true;
  if (!m_sound) m_sound = GetComponentInChildren<SoundResource>(true);
}

void SelectScroll_Parent::OnEnable() {
  if (m_scrollbar && !m_scrollbar->gameObject()->activeSelf()) m_scrollbar->gameObject()->SetActive(true);
}

void SelectScroll_Parent::OnDisable() {
  if (m_func) m_func(-1);
}

void SelectScroll_Parent::Update() { Snap(); }

void SelectScroll_Parent::Snap() {
  if (!m_scrollbar) return;
  if (Input::GetMouseButtonDown(0)) {
    m_isAnimate = false;
    // -1 marks a press in progress; the release below tests for it before choosing a slot.
    m_iIndex = -1;
  }
  if (Input::GetMouseButtonUp(0) && m_iIndex == -1) {
    m_iIndex = Get_Index();
    Set_Animation();
  }
  if (m_isAnimate) {
    float v = m_scrollbar->value();
    // Covers a tenth of the remaining distance per frame: from 0 towards 0.5 the value goes 0.05,
    // then 0.095. Within 0.01 it is set to the target itself, which ends the ever smaller steps.
    v = v + (m_fLocate - v) * 0.1f;
    if (std::fabs(static_cast<double>(v) - static_cast<double>(m_fLocate)) <= 0.01) {
      m_isAnimate = false;
      v = m_fLocate;
    }
    m_scrollbar->setValue(v);
  }
}

float SelectScroll_Parent::ValueOf(int index) const {
  int n = SlotCount();
  // Keeps a single slot from dividing by zero. With five slots the step is 0.25, so index 2 gives
  // 0.5.
  if (n <= 1) return 0.0f;
  return (1.0f / static_cast<float>(n - 1)) * static_cast<float>(index);
}

Item_SelectScroll* SelectScroll_Parent::Selected_Item() const {
  int n = SlotCount();
  if (n == 0) return nullptr;
  auto slotAt = [&](int i) -> Item_SelectScroll* {
    GameObject* go = m_itemObjectList[static_cast<size_t>(i)].get();
    return go ? go->GetComponent<Item_SelectScroll>() : nullptr;
  };
  if (n == 1) return slotAt(0);
  float v = m_scrollbar ? m_scrollbar->value() : 0.0f;
  // Cuts the range into n equal bands, while Get_Index rounds to the nearest rest position. They
  // agree at rest but can differ in between: with 5 slots, 0.15 gives slot 0 here and 1 there.
  int i = v == 1.0f ? n - 1 : static_cast<int>(v * static_cast<float>(n));
  if (i < 0 || i >= n) i = 0;
  return slotAt(i);
}

int SelectScroll_Parent::Get_Index() const {
  int n = SlotCount();
  if (n == 0) return -1;
  if (n == 1) return 0;
  // With 5 slots w is 0.25: a value of 0.1 is under half a step and gives 0, while 0.5 gives (0.5
  // - 0.125) / 0.25 = 1.5, cut to 1, plus 1, so 2.
  float w = 1.0f / static_cast<float>(n - 1);
  float v = m_scrollbar ? m_scrollbar->value() : 0.0f;
  if (v < w * 0.5f) return 0;
  if (v > 1.0f) return n - 1;
  return static_cast<int>((static_cast<double>(v) - static_cast<double>(w * 0.5f)) / static_cast<double>(w)) + 1;
}

int SelectScroll_Parent::GetSelectItemCode() const {
  Item_SelectScroll* slot = Selected_Item();
  return slot ? slot->ITEM_CODE() : 0;
}

void SelectScroll_Parent::MoveDirectIndex(int index) {
  m_iIndex = index;
  if (m_scrollbar) m_scrollbar->setValue(ValueOf(index));
}

int SelectScroll_Parent::Find_Index(int itemCode) const {
  int n = SlotCount();
  if (n == 0) return -1;
  if (n == 1) return 0;
  for (int i = 0; i < n; ++i) {
    GameObject* go = m_itemObjectList[static_cast<size_t>(i)].get();
    auto* slot = go ? go->GetComponent<Item_SelectScroll>() : nullptr;
    if (slot && slot->m_itemInfo && slot->ITEM_CODE() == itemCode) return i;
  }
  return -1;
}

void SelectScroll_Parent::Add_Item(int itemCode) {
  if (!m_itemObject || !m_root) return;
  GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
  if (auto* slot = go->GetComponent<Item_SelectScroll>()) slot->Initialize(itemCode, this);
  Add_Item(go);
}

void SelectScroll_Parent::Add_Item(GameObject* slot) {
  if (!slot || !m_root) return;
  slot->transform()->SetParent(m_root->transform(), false);
  slot->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
  slot->SetActive(true);
  m_itemObjectList.emplace_back(slot);
  if (auto* s = slot->GetComponent<Item_SelectScroll>()) s->m_iIndex = SlotCount() - 1;
}

void SelectScroll_Parent::DestroySlots() {
  for (auto& slot : m_itemObjectList) {
    if (!slot) continue;
    // Each old slot leaves the root and is hidden first, so the strip is empty for new slots added
    // straight after, whenever the destruction itself takes effect.
    slot->transform()->SetParent(transform(), false);
    slot->SetActive(false);
    GameObject::Destroy(slot.get());
  }
  m_itemObjectList.clear();
}

void SelectScroll_Parent::Set_Animation() {
  m_isAnimate = true;
  m_fLocate = ValueOf(m_iIndex);
  Set_ItemSelected(m_iIndex);
  Play_SFXSound();
}

void SelectScroll_Parent::Set_ItemSelected(Item_SelectScroll* slot) {
  if (!slot) {
    SetText("");
    return;
  }
  SetText(slot->Get_Name());
  slot->Selected();
}

void SelectScroll_Parent::Set_ItemSelected(int index) {
  if (index < 0 || index >= SlotCount()) return;
  GameObject* go = m_itemObjectList[static_cast<size_t>(index)].get();
  Set_ItemSelected(go ? go->GetComponent<Item_SelectScroll>() : nullptr);
}

void SelectScroll_Parent::Play_SFXSound() { FindSound(); }

void SelectScroll_Parent::SetText() {
  Item_SelectScroll* slot = Selected_Item();
  if (m_text && slot) m_text->text = slot->Get_Name();
}

void SelectScroll_Parent::SetText(const std::string& text) {
  if (m_text) m_text->text = text;
}

namespace {
engine::Routine WaitThen(SelectScroll_Parent* self, engine::Ref<SelectScroll_Parent> alive, int index) {
  co_await engine::WaitEndOfFrame();
  // The picker may be destroyed during the wait, so self is touched only after this check.
  if (!alive) co_return;
  self->m_iIndex = index;
  self->Set_Animation();
}
}  // namespace

engine::Routine SelectScroll_Parent::GlideAtFrameEnd(int index) { return WaitThen(this, this, index); }

void SelectScroll_Parent::Move_ClickIndex(int index) {
  if (!gameObject()->activeInHierarchy()) return;
  // The release that clicks a button can also make Snap target the nearest slot in this frame;
  // setting the index at frame end lets the clicked slot win.
  StartCoroutine(GlideAtFrameEnd(index), "Move_ClickIndex");
}

void SelectScroll_Parent::Click_SelectItem(Item_SelectScroll* slot) {
  if (!slot) return;
  if (slot != Selected_Item()) {
    Move_ClickIndex(slot->INDEX());
    return;
  }
  if (auto* add = dynamic_cast<UI_ScrollAddIcon*>(slot)) {
    add->GoToShop();
    if (m_func) m_func(-1);
  } else if (m_func) {
    m_func(GetSelectItemCode());
  }
  // Hiding triggers OnDisable, which reports -1, so a caller receives the code first and then -1.
  gameObject()->SetActive(false);
}

void SelectScroll_Parent::OnClick_EmptySpace() {
  if (m_func) m_func(-1);
  gameObject()->SetActive(false);
}

}  // namespace game
