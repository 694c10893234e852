/*
 * Runs one slot of the shelf screen: it shows a doll, offers the lock, remove and look buttons
 * once tapped, and lets the doll be dragged to the tray or another place. The slot works on its
 * own copy of the description in m_info, while the lasting state is the save record under m_key,
 * so changes have to reach both. Taps select through the shelf, which remembers the selection for
 * a later tap on an add icon. A drag works with a copy of the slot made by Set_Drag_Start and is
 * settled in End_Drag.
 */
#include "game/doll/Item_Doll.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/InputManager.h"
#include "game/core/Pictures.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/data/CurrencyShopData.h"
#include "game/doll/DollMove.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/Inventory.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

constexpr const char* kLockQuest = "MQuest_0026";
constexpr const char* kRemovePopup = "simplepopup115";
const Color kIconColour{1.0f, 0.97f, 0.92f, 1.0f};
const Color kIconInk{0.33f, 0.22f, 0.15f, 1.0f};

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// A small labelled button of the selection, placed at a corner of the slot.
engine::Button* Icon(GameObject* slot, const char* name, const std::string& label, Vector2 size, Vector2 anchor, Vector2 offset) {
  engine::Button* button = UiBuilder::CreateButton(slot, name, label, size);
  if (auto* image = button->GetComponent<engine::Image>()) image->color = kIconColour;
  if (engine::Transform* text = button->transform()->Find("Text")) {
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) {
      t->color = kIconInk;
      t->fontSize = 26;
    }
  }
  UiBuilder::Place(UiBuilder::RectOf(button), anchor, offset);
  // Buttons start hidden; OnClick shows those of a slot with a doll, and Reset_Select shows the
  // add icon of an empty one.
  button->gameObject()->SetActive(false);
  return button;
}

// The lock switch: a track whose "Slider" child fills at 1 (locked) and empties at 0.
GameObject* LockSwitch(GameObject* slot) {
  engine::Button* button = Icon(slot, "LockSwitch", "", {120.0f, 52.0f}, {0.0f, 1.0f}, {12.0f, -12.0f});
  GameObject* go = button->gameObject();
  engine::RectTransform* track = UiBuilder::CreateRect(go, "Slider", {120.0f, 52.0f});
  engine::RectTransform* area = UiBuilder::CreateRect(track->gameObject(), "Fill Area", {120.0f, 52.0f});
  engine::Image* fill = UiBuilder::CreateImage(area->gameObject(), "Fill", Constant::g_colMain, {0.0f, 52.0f});
  FramePicture::Dress(fill, "bar_tint", Constant::g_colMain);
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  // The slider is display only: Show_Lock sets its value, and taps are handled by the button it
  // sits on.
  slider->interactable = false;
  // The label sits over the fill.
  if (engine::Transform* text = go->transform()->Find("Text")) {
    text->SetAsLastSibling();
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) t->text = Word("label_dollslot_lock");
  }
  return go;
}

}  // namespace

Item_Doll* Item_Doll::Layout(GameObject* parent, const std::string& name, Vector2 size) {
  engine::Image* backing = UiBuilder::CreateImage(parent, name, Color{0.98f, 0.93f, 0.88f, 1.0f}, size);
  FramePicture::Dress(backing, "panel_card", backing->color);
  GameObject* go = backing->gameObject();
  auto* slot = go->AddComponent<Item_Doll>();
  // The button callbacks capture this Ref and test it before they call, instead of keeping a bare
  // pointer to the slot.
  engine::Ref<Item_Doll> self(slot);
  engine::Image* base = UiBuilder::CreateImage(go, "Base", Color{0.90f, 0.82f, 0.74f, 1.0f}, {size.x - 90.0f, 26.0f});
  base->raycastTarget = false;
  // The doll stands on a short length of the shelf's own wooden board.
  if (engine::SpritePtr board = Pictures::Find("Scene", "doll_shelf_board")) {
    base->sprite = std::move(board);
    base->color = Color::white();
  }
  UiBuilder::Place(UiBuilder::RectOf(base), {0.5f, 0.0f}, {0.0f, 34.0f});
  slot->m_baseImage = base->gameObject();
  // The selection lies behind the doll, so the doll keeps its colours.
  engine::Image* select = UiBuilder::CreateImage(go, "Select", Color{0.95f, 0.62f, 0.35f, 0.45f}, size);
  FramePicture::Dress(select, "panel_card", select->color);
  select->raycastTarget = false;
  select->gameObject()->SetActive(false);
  slot->m_select = select->gameObject();
  // The image has alpha 0, so it draws nothing itself; it gives the skeleton that View makes a
  // parent of the wanted size.
  engine::Image* view = UiBuilder::CreateImage(go, "DollSpine", Color{1.0f, 1.0f, 1.0f, 0.0f}, {size.x - 20.0f, size.y - 20.0f});
  view->raycastTarget = false;
  DollObject::View(view->gameObject());
  view->gameObject()->SetActive(false);
  slot->m_dollSpine = view->gameObject();
  engine::Image* lock = UiBuilder::CreateImage(go, "Lock", Constant::g_colMain, {40.0f, 40.0f});
  // Without the picture the lock stays a plain square in the main colour. With it the tint must
  // turn white, or the picture would be coloured over.
  if (engine::SpritePtr padlock = Pictures::Find("Icon", "icon_lock")) {
    lock->sprite = std::move(padlock);
    lock->color = Color::white();
    lock->preserveAspect = true;
  }
  lock->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(lock), {1.0f, 0.0f}, {-30.0f, 30.0f});
  lock->gameObject()->SetActive(false);
  slot->m_lock = lock->gameObject();

  // The add icon covers the whole empty slot: the target of a tap-move.
  engine::Button* add = Icon(go, "AddIcon", "+", {size.x - 40.0f, size.y - 40.0f}, {0.5f, 0.5f}, {});
  if (auto* image = add->GetComponent<engine::Image>()) image->color = Color{1.0f, 1.0f, 1.0f, 0.55f};
  if (engine::Transform* text = add->transform()->Find("Text")) {
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) t->fontSize = 90;
  }
  add->onClick.AddListener([self]() { if (self) self->OnClick_AddIcon(); });
  slot->m_addButton = add->gameObject();
  GameObject* lockSwitch = LockSwitch(go);
  // The names cross here: the lock switch calls OnClick_MagnofyingIcon, while the button kept in
  // m_magnofyingIcon calls OnClick_DollInfo.
  lockSwitch->GetComponent<engine::Button>()->onClick.AddListener([self]() { if (self) self->OnClick_MagnofyingIcon(); });
  slot->m_lockSwitch = lockSwitch;
  engine::Button* remove = Icon(go, "RemoveIcon", Word("label_dollslot_remove"), {100.0f, 52.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f});
  remove->onClick.AddListener([self]() { if (self) self->OnClick_Remove(); });
  slot->m_removeIcon = remove->gameObject();
  engine::Button* look = Icon(go, "MagnofyingIcon", Word("label_dollslot_look"), {100.0f, 52.0f}, {0.0f, 0.0f}, {12.0f, 12.0f});
  look->onClick.AddListener([self]() { if (self) self->OnClick_DollInfo(); });
  slot->m_magnofyingIcon = look->gameObject();
  return slot;
}

// Points a copied slot at its own children. Without this, hiding the marks or redrawing the doll
// on a drag copy would act on the slot it was copied from. m_shelf is not mapped, as OnEnable
// looks it up.
void Item_Doll::RemapReferences(const engine::CloneMap& map) {
  m_dollSpine = map.Map(m_dollSpine.get());
  m_baseImage = map.Map(m_baseImage.get());
  m_select = map.Map(m_select.get());
  m_lock = map.Map(m_lock.get());
  m_addButton = map.Map(m_addButton.get());
  m_lockSwitch = map.Map(m_lockSwitch.get());
  m_removeIcon = map.Map(m_removeIcon.get());
  m_magnofyingIcon = map.Map(m_magnofyingIcon.get());
}

void Item_Doll::OnEnable() { m_shelf = gameObject()->GetComponentInParent<UI_DollShelf>(true); }

UI_DollShelf* Item_Doll::Shelf() {
  // Looks again when OnEnable found no shelf above the slot; callers still have to cope with null.
  if (!m_shelf) m_shelf = gameObject()->GetComponentInParent<UI_DollShelf>(true);
  return m_shelf.get();
}

void Item_Doll::Update() {
  // While a drag copy exists and the button is held, the shelf's slot state is reset on every
  // frame.
  if (m_cloneItem && engine::Input::GetMouseButton(0)) {
    if (UI_DollShelf* shelf = Shelf()) shelf->Reset_SlotState();
  }
}

// Keeps the padlock and the switch in step. The slider is set even while the switch is hidden, so
// it is right when a tap shows it.
void Item_Doll::Show_Lock(bool locked) {
  if (m_lock) m_lock->SetActive(locked);
  if (!m_lockSwitch) return;
  if (engine::Transform* track = m_lockSwitch->transform()->Find("Slider")) {
    if (auto* slider = track->gameObject()->GetComponent<engine::Slider>()) slider->setValue(locked ? 1.0f : 0.0f);
  }
}

void Item_Doll::Init_Doll(const std::shared_ptr<UI_DollMake::DollInfo>& info) {
  if (!info) {
    Clear_Data();
    return;
  }
  m_isExist = true;
  // The slot takes its own clone, so switching the lock here doesn't change the caller's
  // description.
  m_info = info->Clone();
  // The view shows before it builds, so a first build finds its skeleton awake.
  if (m_dollSpine) m_dollSpine->SetActive(true);
  DollObject::Set_Doll_withSpine(*m_info, m_dollSpine.get());
  if (m_baseImage) m_baseImage->SetActive(false);
  Show_Lock(m_info->m_isLock);
}

// Empties what the slot shows and remembers but leaves the save alone; Remove also blanks the
// record. The selection marks are not touched either.
void Item_Doll::Clear_Data() {
  m_info.reset();
  m_isExist = false;
  if (m_dollSpine) m_dollSpine->SetActive(false);
  if (m_baseImage) m_baseImage->SetActive(true);
  Show_Lock(false);
}

void Item_Doll::Remove() {
  Clear_Data();
  // The record is blanked before the shelf resets and recounts. No locker is given back here:
  // Remove_Doll does that first, while the record still tells whether the doll was locked.
  DollShelf::Free(m_key);
  if (UI_DollShelf* shelf = Shelf()) {
    shelf->Reset();
    shelf->Reset_LockCount();
  }
}

void Item_Doll::Reset() {
  if (m_dollSpine) m_dollSpine->SetActive(false);
  // Init_Doll receives a reference to m_info itself. That works because it finishes the clone
  // before assigning over m_info. An empty slot simply keeps its figure hidden.
  if (m_info) Init_Doll(m_info);
}

void Item_Doll::ResetButton() {
  // Hides the selection mark alone; m_isSelect and the buttons keep their state, unlike in
  // Reset_SelectClear.
  if (m_select) m_select->SetActive(false);
}

void Item_Doll::Reset_SelectClear() {
  m_isSelect = false;
  for (engine::Ref<GameObject>* mark : {&m_select, &m_addButton, &m_lockSwitch, &m_removeIcon, &m_magnofyingIcon}) {
    if (*mark) (*mark)->SetActive(false);
  }
}

void Item_Doll::Reset_Select() {
  Reset_SelectClear();
  // Empty slots offer themselves as targets for a tap-move; a slot with a doll ends up with no
  // marks at all.
  if (!HasDoll() && m_addButton) m_addButton->SetActive(true);
}

bool Item_Doll::IsExistInArea(Vector2 position) const {
  const auto* rt = dynamic_cast<const engine::RectTransform*>(transform());
  if (!rt) return false;
  const auto corners = rt->GetWorldCorners();
  // Compares against two opposite corners, which is exact for an unrotated slot, and counts the
  // edges as inside. With corners (100, 200) and (300, 500), the point (300, 500) is in and (301,
  // 500) is out.
  return position.x >= corners[0].x && position.y >= corners[0].y && position.x <= corners[2].x && position.y <= corners[2].y;
}

void Item_Doll::OnClick() {
  UI_DollShelf* shelf = Shelf();
  if (!shelf) return;
  // The shelf's slot state is reset before the doll test, so a tap on an empty slot still does
  // that much and then selects nothing. The marks are switched on after the reset for the same
  // reason: it belongs to the previous selection.
  shelf->Reset_SlotState();
  if (!HasDoll()) return;
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_Doll();
  m_isSelect = true;
  for (engine::Ref<GameObject>* mark : {&m_select, &m_lockSwitch, &m_removeIcon, &m_magnofyingIcon}) {
    if (*mark) (*mark)->SetActive(true);
  }
  Show_Lock(m_info->m_isLock);
  shelf->SelectInfo(m_info, gameObject());
}

void Item_Doll::OnClick_AddIcon() {
  UI_DollShelf* shelf = Shelf();
  if (!shelf) return;
  // m_currentInfo is the doll selected earlier, and this slot is its destination. With nothing
  // selected no doll moves, but the selection is cleared either way.
  if (shelf->m_currentInfo) shelf->ReplaceDoll(this);
  shelf->Reset_SelectClear();
}

void Item_Doll::OnClick_DollInfo() {
  // The popup is filled from the saved record, not from m_info, so both the doll and its record
  // must be there.
  std::shared_ptr<SaveManager::SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(m_key);
  if (!HasDoll() || !record) return;
  PopupManager::instance()->Initiate_GettingPopupDisplay_Doll(m_key, *record, false);
}

// Switches the lock, which costs one locker: with 3 in hand, locking leaves 2 and unlocking
// returns to 3. With none in hand the shop opens at the locker instead and the lock stays off.
// That case doesn't return early, so the record write and the shelf refresh below run for it too,
// with the lock unchanged.
void Item_Doll::OnClick_MagnofyingIcon() {
  if (!HasDoll()) return;
  // Set in the locking branch alone, so that Refresh_Orders runs for a fresh lock and not until
  // the record has been written.
  bool justLocked = false;
  if (m_info->m_isLock) {
    m_info->m_isLock = false;
    DollMove::Give_Locker(1);
    Show_Lock(false);
    PopupManager::instance()->Initiate_ToastPopup("toast_0132");
  } else if (DollMove::Lockers() <= 0) {
    StoreManager* store = StoreManager::instance();
    store->Open_Shop(ItemManager::SHOP_TYPE::currency);
    // The locker's own tab, as its shop row files it: another tab would not list it.
    std::string category = "Item2", subCategory = "c_doll";
    const ItemManager::ItemInfo* locker = ItemManager::instance()->Get_ItemInfo(std::string(DollMove::kLocker));
    // An unknown locker item, a missing shop row or an empty output list leaves the default tabs
    // in place.
    if (const CurrencyShopData* row = locker ? store->Get_CurrencyShopData(locker->m_iItemCode) : nullptr) {
      if (!row->categoryoutput.empty()) category = row->categoryoutput.front();
      if (!row->subcategoryoutput.empty()) subCategory = row->subcategoryoutput.front();
    }
    store->ChangeCategory(category);
    store->ChangeSubCategory(category, subCategory);
    store->ChangeScrollValue_ItemName_currency(DollMove::kLocker);
  } else {
    if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_Lock();
    m_info->m_isLock = true;
    DollMove::Give_Locker(-1);
    Show_Lock(true);
    PopupManager::instance()->Initiate_ToastPopup("toast_0181");
    QuestManager::instance()->Check_ClearQuest(kLockQuest);
    justLocked = true;
  }
  if (std::shared_ptr<SaveManager::SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(m_key)) {
    // Starts from a copy of the record, so fields this method doesn't set, such as the doll's name
    // and part codes, are written back as they were.
    SaveManager::SaveDollInfo saved = *record;
    saved.m_isLock = m_info->m_isLock;
    // A missing accessory map keeps the saved accessories, while an empty map clears them.
    // Clearing before Set_Deco drops accessories that the description no longer has.
    if (m_info->m_dollDecos) {
      saved.m_decoCodes.clear();
      for (const auto& [slot, code] : *m_info->m_dollDecos) saved.Set_Deco(slot, code);
    }
    DollMove::Write(m_key, saved);
  }
  engine::Log::Info("Item_Doll: " + m_key + (m_info->m_isLock ? " locked" : " unlocked"));
  if (UI_DollShelf* shelf = Shelf()) {
    shelf->Reset_LockCount();
    // The hall's list of dolls for sale follows the lock; the doll stays selected.
    shelf->Reset();
    if (m_isSelect && m_select) m_select->SetActive(true);
  }
  QuestManager::instance()->Check_DollRandomQuest();
  // A locked doll is no longer for sale.
  if (justLocked) DollShelf::Refresh_Orders(m_key);
}

void Item_Doll::OnClick_Remove() {
  if (!HasDoll()) return;
  // The popup's answer comes through a callback, so the slot is held by a Ref and tested again
  // before Remove_Doll runs.
  engine::Ref<Item_Doll> self(this);
  PopupManager::instance()->Initiate_SimplePopup(kRemovePopup, [self]() { if (self) self->Remove_Doll(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, "");
}

void Item_Doll::Remove_Doll() {
  // The tutorial is tested here and not in OnClick_Remove, so during it the question can still be
  // asked, but confirming it removes nothing.
  if (TutorialManager::instance()->m_isTuto) return;
  DollShelf::Refresh_Orders(m_key);
  std::shared_ptr<SaveManager::SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(m_key);
  // This has to happen before Remove, which writes a blank, unlocked record; read afterwards, the
  // lock would be gone and the player's locker with it.
  if (record && record->m_isLock) DollMove::Give_Locker(1);
  engine::Log::Info("Item_Doll: the doll on " + m_key + " removed");
  UI_DollShelf* shelf = Shelf();
  // A selection of the doll just removed has nothing left to move.
  if (shelf && shelf->m_prevPos == m_iIndex && shelf->m_prevShelfNum == shelf->m_currentShelfNum) shelf->Clear_Selection();
  Remove();
  // Remove empties the slot through Clear_Data, which leaves m_isSelect and the marks as they are,
  // so they are cleared here.
  Reset_SelectClear();
  if (shelf) shelf->Reset_LockCount();
}

void Item_Doll::Begin_Drag() {
  if (!HasDoll() || TutorialManager::instance()->m_isTuto) return;
  InputManager::instance()->DragItemStart(this);
}

void Item_Doll::End_Drag() {
  // The end-of-drag event may follow a Begin_Drag that refused to start, for an empty slot or in
  // the tutorial; without a copy there is nothing to settle.
  if (!m_cloneItem) return;
  const Vector2 position = engine::Input::mousePosition();
  UI_DollShelf* shelf = Shelf();
  Inventory* tray = Inventory::Find();
  if (HasDoll() && tray && tray->IsDollInArea(position.x, position.y)) {
    SoundManager::instance()->Play_Audio("sfx_down3");
    // The slot is emptied only when ToTray reports success, so a doll the tray refuses keeps its
    // place and its record.
    if (DollMove::ToTray(m_key)) {
      engine::Log::Info("Item_Doll: the doll on " + m_key + " went to the tray");
      Remove();
    }
  }
  if (shelf) {
    shelf->Reset_SelectClear();
    shelf->ReplaceDoll(this, position);
  }
  // Reached whatever became of the doll, so every drag that made a copy is closed with the
  // InputManager.
  InputManager::instance()->Drag_ItemEnd();
}

Item* Item_Doll::Set_Drag_Start() {
  Item* copy = Item::Set_Drag_Start();
  auto* slot = dynamic_cast<Item_Doll*>(copy);
  // A copy that isn't an Item_Doll is handed back as the base class made it.
  if (!slot) return copy;
  GameObject* go = slot->gameObject();
  go->setName(gameObject()->name() + "_Drag");
  go->transform()->SetAsLastSibling();
  // The copy rides under the finger and must not catch the touches meant for what lies below it.
  for (engine::Graphic* g : go->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  // The copy gives up its key, since Remove and the lock switch write to the save under m_key and
  // the record belongs to the source slot.
  slot->m_key.clear();
  slot->Reset_SelectClear();
  // The description is shared with the source slot, not cloned, so the copy should only read it.
  slot->m_info = m_info;
  slot->m_isExist = true;
  // A copied skeleton starts from its plain setup, so the doll is drawn on the copy again.
  if (slot->m_dollSpine && m_info) {
    slot->m_dollSpine->SetActive(true);
    DollObject::Set_Doll_withSpine(*m_info, slot->m_dollSpine.get());
  }
  return copy;
}

void Item_Doll::Set_Drag_End() { Item::Set_Drag_End(); }

void Item_Doll::OnPointerClick(engine::PointerEventData& /*eventData*/) { OnClick(); }

void Item_Doll::OnBeginDrag(engine::PointerEventData& /*eventData*/) { Begin_Drag(); }

// The event data goes unused: End_Drag reads the pointer's position from engine::Input.
void Item_Doll::OnEndDrag(engine::PointerEventData& /*eventData*/) { End_Drag(); }

}  // namespace game
