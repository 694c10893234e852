/*
 * Serves as either the soul slot or the thread slot, depending on m_strItemType. A tap on a filled
 * slot has SpinRun remove the item; on an empty one it opens or closes the picker, whose choice
 * goes to SpinRun::Place. The slot does not draw a choice in Select_Threat: showing an item is the
 * work of Add_Item and Init, and Reset shows it empty.
 */
#include "game/doll/Button_SpinningAdd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/doll/SpinRun.h"
#include "game/doll/UI_Spinning.h"
#include "game/popup/PopupManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/SelectScroll_Item.h"

namespace game {

namespace {

// The match is exact, and OnClick and Select_Threat treat any other type as the soul slot.
bool IsThread(const std::string& type) { return type == "thread"; }

}  // namespace

std::vector<int> Button_SpinningAdd::Offered(const std::string& itemType) {
  std::vector<int> codes;
  ItemManager* items = ItemManager::instance();
  for (int code : items->Get_ItemCodes_By_SubCategory(itemType, false)) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // Items the player has run out of stay in the catalogue with a count of 0, so they are dropped
    // here.
    if (!info || info->m_iItemCount <= 0) continue;
    if (IsThread(itemType) && info->m_strSubInfo != "normal") continue;
    codes.push_back(code);
  }
  return codes;
}

void Button_SpinningAdd::Awake() {
  m_isItemHere = false;
  m_itemCode = 0;
}

UI_Spinning* Button_SpinningAdd::Screen() {
  if (!m_ui) m_ui = GetComponentInParent<UI_Spinning>(true);
  return m_ui.get();
}

bool Button_SpinningAdd::IsScrollOpen() const { return m_itemSelect && m_itemSelect->gameObject()->activeSelf(); }

void Button_SpinningAdd::Close_Picker() {
  // IsScrollOpen is false without a picker, so the pointer needs no test of its own.
  if (IsScrollOpen()) m_itemSelect->gameObject()->SetActive(false);
}

void Button_SpinningAdd::OnClick() {
  UI_Spinning* ui = Screen();
  if (!ui) return;
  if (m_isItemHere) {
    Close_Picker();
    // The slot's own fields are not touched here; the removal is left to the run.
    SpinRun::Remove(*ui, IsThread(m_strItemType) ? SpinRun::Slot::Thread : SpinRun::Slot::Soul);
    return;
  }
  if (IsScrollOpen()) {
    Close_Picker();
    return;
  }
  Set_Select();
}

void Button_SpinningAdd::Set_Select() {
  const std::vector<int> codes = Offered(m_strItemType);
  if (!m_itemSelect) return;
  engine::Ref<Button_SpinningAdd> self(this);
  auto choose = [self](int code) {
    if (self) self->Select_Threat(code);
  };
  // A thread slot opens its picker even with an empty list and passes the categories along, while
  // an empty soul slot ends in a toast and opens nothing.
  if (IsThread(m_strItemType)) {
    m_itemSelect->Initialize(codes, choose, ItemManager::SHOP_TYPE::material, "doll", "thread");
    return;
  }
  if (codes.empty() && m_strItemType == "Soul") {
    PopupManager::instance()->Initiate_ToastPopup("toast_0243");
    return;
  }
  m_itemSelect->Initialize(codes, choose, ItemManager::SHOP_TYPE::end, "", "");
}

void Button_SpinningAdd::Select_Threat(int itemCode) {
  // Leaving here also keeps the tutorial from taking a closed picker for a choice.
  if (itemCode == -1) return;
  UI_Spinning* ui = Screen();
  if (ui) SpinRun::Place(*ui, IsThread(m_strItemType) ? SpinRun::Slot::Thread : SpinRun::Slot::Soul, itemCode);
  Close_Picker();
  if (TutorialManager* tutorial = TutorialManager::instance(); tutorial->m_isTuto) {
    if (IsThread(m_strItemType)) tutorial->Select_Thread();
    else tutorial->Select_Ool();
  }
}

void Button_SpinningAdd::Add_Item(int itemCode) {
  // The old code is kept before it is overwritten, because it tells whether the slot was empty.
  // After 0 or -1 CheckAndSet is called; when one item replaces another it is not.
  const int previous = m_itemCode;
  m_itemCode = itemCode;
  if (m_itemSlot) {
    m_itemSlot->gameObject()->SetActive(true);
    m_itemSlot->Initialize(itemCode);
  }
  m_isItemHere = true;
  SetIcon_Reset();
  if (previous < 1) CheckAndSet();
}

void Button_SpinningAdd::Init(int itemCode) {
  if (itemCode < 1) {
    m_isItemHere = false;
    m_itemCode = 0;
    SetIcon_PlusMode();
    if (m_itemSlot) m_itemSlot->gameObject()->SetActive(false);
  } else {
    // Stored before Add_Item runs, so Add_Item finds a previous code of 1 or more and skips
    // CheckAndSet. Without this line, restoring an item would count as placing one.
    m_itemCode = itemCode;
    m_isItemHere = true;
    Add_Item(itemCode);
  }
  Close_Picker();
}

// Writes a log line and nothing else, so calling it cannot start or change a run.
void Button_SpinningAdd::CheckAndSet() {
  // The screen's slots are the run's own record: placing went through the run already, which set it up.
  if (UI_Spinning* ui = Screen()) engine::Log::Info("Button_SpinningAdd: " + m_strItemType + " placed; " +
                                                     (ui->Check_IsAllItemHere() ? "the run is set" : "one to go"));
}

namespace {

// The plus fills the empty slot's middle; the reset mark keeps to the corner of the item.
void Place_Icon(engine::Image* icon, bool plus) {
  auto* rt = engine::UiBuilder::RectOf(icon);
  // The plus is drawn at 96 by 96 and the reset mark at 64 by 64; both use the same image, so size
  // and place are set on each switch.
  rt->setSizeDelta(plus ? engine::Vector2{96.0f, 96.0f} : engine::Vector2{64.0f, 64.0f});
  engine::UiBuilder::Place(rt, plus ? engine::Vector2{0.5f, 0.5f} : engine::Vector2{1.0f, 1.0f},
                           plus ? engine::Vector2{0.0f, 0.0f} : engine::Vector2{-6.0f, -6.0f});
}

}  // namespace

void Button_SpinningAdd::SetIcon_PlusMode() {
  if (!m_buttonImage) return;
  Place_Icon(m_buttonImage.get(), true);
  m_buttonImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_add");
  // SetIcon_Reset tints this same image red, so white has to be put back or the plus would stay
  // red.
  m_buttonImage->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void Button_SpinningAdd::SetIcon_Reset() {
  if (!m_buttonImage) return;
  Place_Icon(m_buttonImage.get(), false);
  m_buttonImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_reset");
  m_buttonImage->color = Constant::g_colRed;
}

void Button_SpinningAdd::Reset() {
  // -1 counts as empty just as 0 does, because Add_Item tests for a previous code below 1.
  m_itemCode = -1;
  m_isItemHere = false;
  if (m_itemSlot) m_itemSlot->gameObject()->SetActive(false);
  SetIcon_PlusMode();
}

}  // namespace game
