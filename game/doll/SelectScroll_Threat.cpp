/*
 * Fills a scrolling strip of thread and cotton slots and passes the slot in use on to the workshop
 * screen and the thread panel, both looked up among the parents. The filters and outside callers
 * meet in Initialize, which drops used-up codes, appends the shop slot, works out the scroll
 * positions and queues the scroll for the next frame. A slot choice then runs through Apply, which
 * previews, clears or sets the colour. Releasing the finger also hides the strip.
 */
#include "game/doll/SelectScroll_Threat.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundResource.h"
#include "game/doll/Item_UI_Thread.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_Doll_ThreatChoose.h"
#include "game/popup/PopupManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;

namespace {
// The game lays its screens out on this logical portrait screen.
constexpr float kScreenWidth = 1080.0f;
// With the width above, this is the very ratio PaddingFor measures against, so OnCreate's padding
// comes out as the unscaled 865.
constexpr float kScreenHeight = 1920.0f;
}  // namespace

// The thread template sits under a temporary holder, which goes only after the list has been laid
// out with it. The add template hangs under the list itself, so it outlives the holder; it stays
// inactive because Init_AddButton shows copies of it.
SelectScroll_Threat* SelectScroll_Threat::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  GameObject* slot = Item_UI::LayoutAs<Item_UI_Thread>(holder, "Thread")->gameObject();
  auto* list = SelectScroll::LayoutAs<SelectScroll_Threat>(parent, name, slot);
  UI_ScrollAddIcon* add = UI_ScrollAddIcon::Layout(list->gameObject(), "AddButton");
  add->gameObject()->SetActive(false);
  list->m_addButton = add->gameObject();
  GameObject::Destroy(holder);
  return list;
}

// The padding shrinks as the screen gets taller for its width: 1080 by 2400 gives 1080 / 1350 =
// 0.8, so 865 becomes 692. A height of zero or less returns the size unscaled, which avoids a
// division by zero.
int SelectScroll_Threat::PaddingFor(float screenWidth, float screenHeight, int paddingSize) {
  if (screenHeight <= 0.0f) return paddingSize;
  return static_cast<int>(screenWidth / (screenHeight / 1920.0f * 1080.0f) * static_cast<float>(paddingSize));
}

// Five slots give 0, 0.25, 0.5, 0.75 and 1. A single slot is handled apart because n - 1 would be
// zero, and n = 0 gives an empty list.
std::vector<float> SelectScroll_Threat::Positions(int n) {
  std::vector<float> pos;
  for (int i = 0; i < n; ++i) pos.push_back(n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f);
  return pos;
}

// The add template is this class's own reference, so it has to be mapped in addition to those the
// base handles.
void SelectScroll_Threat::RemapReferences(const engine::CloneMap& map) {
  SelectScroll::RemapReferences(map);
  m_addButton = map.Map(m_addButton.get());
}

void SelectScroll_Threat::OnCreate() {
  // Set ahead of the base call so that the base already finds this list's padding size; both side
  // paddings are then written again below.
  m_iPaddingSize = kPaddingSize;
  SelectScroll::OnCreate();
  if (m_horizontalLayoutGroup) {
    const int pad = PaddingFor(kScreenWidth, kScreenHeight, m_iPaddingSize);
    m_horizontalLayoutGroup->padding.left = pad;
    m_horizontalLayoutGroup->padding.right = pad;
  }
}

UI_DollMake* SelectScroll_Threat::Screen() const { return GetComponentInParent<UI_DollMake>(true); }

UI_Doll_ThreatChoose* SelectScroll_Threat::Panel() const { return GetComponentInParent<UI_Doll_ThreatChoose>(true); }

void SelectScroll_Threat::Initialize(const std::vector<int>& codes, Func func, int itemCode, bool fromFilter) {
  if (m_scrollbar) m_scrollbar->gameObject()->SetActive(true);
  (void)fromFilter;  // the list has no tab bar of its own; its filters are the panel's buttons
  const UI_DollMake* screen = Screen();
  ItemManager* items = ItemManager::instance();
  // What counts is stock minus the recipe's current use: 3 owned with 3 in use is left out, 3
  // owned with 2 in use stays. Without a workshop screen the use is taken as 0.
  std::vector<int> left;
  for (int code : codes) {
    const ItemManager::ItemInfo* item = items->Get_ItemInfo(code);
    const int use = screen ? screen->Get_CurrentUseItemCount(code) : 0;
    if (item && item->m_iItemCount - use > 0) left.push_back(code);
  }
  SelectScroll::Initialize(left, std::move(func), false);
  auto at = std::find(left.begin(), left.end(), itemCode);
  // The index refers to the filtered list, so a code that was just dropped falls back to slot 0.
  const int start = at == left.end() ? 0 : static_cast<int>(at - left.begin());
  // The add slot must be in before the positions are computed, since it counts as a slot. Four
  // threads plus the add slot put the third thread at 2 / 4 = 0.5; without it the value would be 2
  // / 3.
  Init_AddButton();
  m_pos = Positions(SlotCount());
  m_currentIndex = start;
  SetValue();
}

// Gathers every owned thread code; Initialize then takes off what the recipe uses. Without a
// workshop screen the code list stays empty.
void SelectScroll_Threat::OnClick_All() {
  std::vector<int> codes;
  if (Screen()) {
    ItemManager* items = ItemManager::instance();
    for (int code : items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("doll"), "thread")) {
      const ItemManager::ItemInfo* item = items->Get_ItemInfo(code);
      if (item && item->m_iItemCount > 0) codes.push_back(code);
    }
  }
  Initialize(codes, nullptr, 0, false);
}

void SelectScroll_Threat::Change_SubInfo(const std::string& subInfo) {
  Initialize(ItemManager::instance()->Get_ItemCodes_By_SubInfo("doll", "thread", subInfo), nullptr, 0, true);
}

void SelectScroll_Threat::Init_AddButton() {
  // During the tutorial the strip gets no way into the shop.
  if (TutorialManager::instance()->m_isTuto || !m_addButton || !m_root) return;
  GameObject* go = GameObject::Instantiate(m_addButton.get(), m_root->transform());
  go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  const UI_Doll_ThreatChoose* panel = Panel();
  // Anything but the panel's cotton button, a missing panel included, leads to the thread
  // category.
  const std::string category = panel && panel->Get_CurrentButtonCategory() == "cotton" ? "cotton" : "thread";
  go->GetComponent<UI_ScrollAddIcon>()->Init(this, ItemManager::SHOP_TYPE::material, "doll", category);
  go->SetActive(true);
  // Joining the slot list makes the add slot count in SlotCount and lets it become the current
  // slot, which Func_MouseUp relies on.
  m_itemObjectList.emplace_back(go);
}

namespace {
engine::Routine SetLater(SelectScroll_Threat* self, engine::Ref<SelectScroll_Threat> alive) {
  co_await engine::WaitFrames(1);
  // The list may be destroyed during the wait, so the reference is tested before self is touched.
  if (!alive || !self->m_scrollbar) co_return;
  // Read after the wait, so an index changed in the meantime is the one used. The range check
  // covers an empty position list.
  const int i = self->m_currentIndex;
  if (i >= 0 && i < static_cast<int>(self->m_pos.size())) self->m_scrollbar->setValue(self->m_pos[static_cast<size_t>(i)]);
}
}  // namespace

void SelectScroll_Threat::SetValue() {
  // An inactive list starts no routine and leaves the scroll bar where it is.
  if (gameObject()->activeInHierarchy()) StartCoroutine(SetLater(this, this), "SetValue");
}

// Only the workshop screen hears of a preview; the panel's button keeps its state.
void SelectScroll_Threat::Change_Color_preview(int code) {
  UI_DollMake* screen = Screen();
  const UI_Doll_ThreatChoose* panel = Panel();
  if (screen && panel) screen->Change_Color_preview(panel->Get_CurrentButtonName(), code);
}

void SelectScroll_Threat::Change_Color(int code) {
  UI_DollMake* screen = Screen();
  UI_Doll_ThreatChoose* panel = Panel();
  if (!screen || !panel) return;
  screen->Change_Color(panel->Get_CurrentButtonName(), code);
  panel->Change_ButtonState(code);
}

// Clears the current button's choice: the screen gets -1 in place of an item code, and the panel
// redraws its icon.
void SelectScroll_Threat::Change_ButtonState_Null() {
  UI_DollMake* screen = Screen();
  UI_Doll_ThreatChoose* panel = Panel();
  if (!screen || !panel) return;
  screen->Change_Color(panel->Get_CurrentButtonName(), -1);
  panel->Change_Icon();
}

void SelectScroll_Threat::OnScrollValueChange() {
  if (UI_DollMake* screen = Screen()) screen->Change_CostText();
}

void SelectScroll_Threat::Apply(int i, bool released) {
  // An index out of range becomes 0 first, so the empty check below must come before the slot is
  // read.
  if (i < 0 || i >= SlotCount()) i = 0;
  if (SlotCount() == 0) return;
  GameObject* go = m_itemObjectList[static_cast<size_t>(i)].get();
  auto* thread = go ? go->GetComponent<Item_UI_Thread>() : nullptr;
  UI_DollMake* screen = Screen();
  // The add slot carries no thread component and ends here, so centring it changes no colour.
  if (!thread || !thread->m_itemInfo || !screen) return;
  // A slot that can't be selected is only previewed. Cotton below the needed amount, say 3 owned
  // for 5, clears the choice, while exactly 5 is enough. Everything else is set as the colour.
  if (!thread->CanSelect()) {
    Change_Color_preview(thread->m_itemInfo->m_iItemCode);
  } else if (thread->m_itemInfo->m_strSubCategory == "cotton" && thread->m_itemInfo->m_iItemCount < screen->m_cottonCount) {
    Change_ButtonState_Null();
    // Held back until the release, or scrolling past the slot would raise the toast as well.
    if (released) PopupManager::instance()->Initiate_ToastPopup("toast_0102");
  } else {
    Change_Color(thread->m_itemInfo->m_iItemCode);
  }
}

void SelectScroll_Threat::Func_CenterSound() {
  if (SoundResource* sound = GetComponentInChildren<SoundResource>(true)) sound->Play_SFXSound("sfx_down3", false);
}

void SelectScroll_Threat::Func_MouseUp() {
  GameObject* go = CurrentSlot();
  // A thread slot is applied once more as a release, while the add slot goes to the shop.
  if (go && go->GetComponent<Item_UI_Thread>()) Apply(m_currentIndex, true);
  else if (auto* add = go ? go->GetComponent<UI_ScrollAddIcon>() : nullptr) add->GoToShop();
  // The strip closes after any release, even with no current slot or a choice that was refused.
  gameObject()->SetActive(false);
}

}  // namespace game
