/*
 * Runs the tray as a fixed row of slots for teas and dolls. Awake builds the slot widgets and then
 * Restore refills them from the save; Find returns the tray and builds one if the main screen has
 * none. Adding takes the first empty slot, and removing goes through Clear_Slot, which blanks the
 * saved record too. The selection is a single optional index that the Select_ methods read, so
 * code that empties a slot also has to drop an index pointing at it.
 */
#include "game/hall/Inventory.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/SoundResource.h"
#include "game/core/UIManager.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

// Looks under the main screen first, inactive children included, so a hidden tray is found and not
// built twice. A new tray is stored in m_inventory for the next call.
Inventory* Inventory::Find() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main && main->m_inventory) {
    if (auto* tray = main->m_inventory->GetComponentInChildren<Inventory>(true)) return tray;
  }
  engine::GameObject* go = engine::GameObject::Create("Inventory", main ? main->gameObject() : nullptr, true);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  // This size and centre serve a tray without a parent; under a main screen Fill replaces them.
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  // Under the screen-sized main screen the tray covers it, so its slots sit at the screen's foot.
  if (main) engine::UiBuilder::Fill(rt);
  go->AddComponent<engine::Canvas>()->sortingOrder = 20;
  auto* tray = go->AddComponent<Inventory>();
  if (main) main->m_inventory = go;
  return tray;
}

void Inventory::Awake() {
  using engine::UiBuilder;
  for (int i = 0; i < m_iInventorySize; ++i) {
    engine::Image* box = UiBuilder::CreateImage(gameObject(), "Slot" + std::to_string(i),
                                                engine::Color{0.95f, 0.9f, 0.8f, 0.9f}, {240.0f, 120.0f});
    FramePicture::Dress(box, "panel_card", box->color);
    // Slots are 240 wide at steps of 260: slot 0 covers 30 to 270, slot 1 starts at 290.
    UiBuilder::Place(UiBuilder::RectOf(box), {0.0f, 0.0f}, {30.0f + 260.0f * static_cast<float>(i), 80.0f});
    // The cup on the left (the tea or the dishes over it), the name beside it.
    engine::RectTransform* cupGroup = UiBuilder::CreateRect(box->gameObject(), "Tea", {110.0f, 110.0f});
    UiBuilder::Place(cupGroup, {0.0f, 0.5f}, {8.0f, 0.0f});
    auto picture = [&](const std::string& name, engine::Vector2 size) {
      engine::Image* image = UiBuilder::CreateImage(cupGroup->gameObject(), name, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, size);
      image->preserveAspect = true;
      image->raycastTarget = false;
      return image;
    };
    // A tea's picture carries its own cup and saucer, as on a coaster: it stands over the house cup's
    // whole picture rather than smaller inside it, where its rim and plate rose over the cup's rim.
    engine::Image* cup = picture("Cup", {110.0f, 110.0f});
    engine::Image* tea = picture("TeaImage", {110.0f, 110.0f});
    engine::Image* dirt = picture("Dirt", {90.0f, 90.0f});
    cupGroup->gameObject()->SetActive(false);
    engine::Text* label = UiBuilder::CreateText(box->gameObject(), "Label", "", 26, engine::TextAnchor::MiddleCenter, {116.0f, 110.0f});
    UiBuilder::Place(UiBuilder::RectOf(label), {1.0f, 0.5f}, {-6.0f, 0.0f});
    label->color = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
    label->raycastTarget = false;
    engine::Image* mark = UiBuilder::CreateImage(box->gameObject(), "Select", engine::Color{1.0f, 0.8f, 0.2f, 0.5f}, {240.0f, 12.0f});
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    auto* slot = box->gameObject()->AddComponent<Item_InventorySlot>();
    slot->m_inventory = this;
    slot->m_label = label;
    slot->m_tea = cupGroup->gameObject();
    slot->m_imageCup = cup;
    slot->m_imageTea = tea;
    slot->m_imageDirt = dirt;
    box->gameObject()->AddComponent<engine::AudioSource>();
    slot->m_sound = box->gameObject()->AddComponent<SoundResource>();
    slot->m_imageSelect = mark->gameObject();
    // The number ties the slot to its save record: Clear_Slot writes to the record of this index.
    slot->INDEX(i);
    box->gameObject()->SetActive(false);
    m_inventory[static_cast<size_t>(i)] = slot;
  }
  // Has to follow the loop, since Restore reaches the slots through m_inventory.
  Restore();
}

// The second number of a record is the item code and the first goes with it as the other argument:
// {3, 120} becomes ItemData_Tea(120, 3). A first number of 0 means no tea, and the slot's doll is
// looked up instead.
void Inventory::Restore() {
  SaveManager* save = SaveManager::instance();
  for (int i = 0; i < m_iInventorySize; ++i) {
    std::optional<std::vector<int>> rec = save->Get_InventoryInfo(i);
    // The first slot without a record ends the restore; the later ones stay empty.
    if (!rec) break;
    Item_InventorySlot* slot = Slot(i);
    if (rec->size() >= 2 && (*rec)[0] != 0) {
      // An unknown item is logged and skipped, so one bad record does not stop the later slots.
      if (!slot->Set_InventorySlot(ItemData_Tea((*rec)[1], (*rec)[0]), ItemManager::CATEGORY::Tea))
        engine::Log::Warning("Inventory: slot " + std::to_string(i) + " holds unknown item " + std::to_string((*rec)[1]));
      continue;
    }
    std::shared_ptr<SaveManager::SaveDollInfo> doll = save->Get_SaveDollInfo(slot->DollKey());
    // A doll counts as saved only if its first part code exists and is not 0.
    if (doll && !doll->m_iPartsCodes.empty() && doll->m_iPartsCodes[0] != 0) slot->Set_InventorySlot(*doll);
  }
}

// Gives the lowest empty index, or -1 when the tray is full.
int Inventory::Free_Slot() const {
  for (int i = 0; i < m_iInventorySize; ++i)
    if (Slot(i)->IsEmpty()) return i;
  return -1;
}

// Accepts teas only; another category ends in the toast and false, as a full tray does. With a
// free slot the answer is the slot's own, so false can also come without a toast.
bool Inventory::Inventory_Add(const ItemData& item, ItemManager::CATEGORY category) {
  const int free = Free_Slot();
  if (category == ItemManager::CATEGORY::Tea && free >= 0) return Slot(free)->Set_InventorySlot(item, category);
  PopupManager::instance()->Initiate_ToastPopup("toast_0008");
  engine::Log::Info("Fail to Add Inventory, Inventory is Full");
  return false;
}

bool Inventory::Inventory_Add(const SaveManager::SaveDollInfo& doll) {
  const int free = Free_Slot();
  if (free >= 0) {
    Slot(free)->Set_InventorySlot(doll);
    return true;
  }
  PopupManager::instance()->Initiate_ToastPopup("toast_0008");
  engine::Log::Info("Fail to Add Inventory, Inventory is Full");
  return false;
}

bool Inventory::Inventory_Full() const { return Free_Slot() < 0; }

// Tests each slot's rectangle, edges included; the gaps between slots do not count, and a hidden
// tray covers nothing.
bool Inventory::Covers_ScreenPoint(float x, float y) const {
  if (!gameObject()->activeInHierarchy()) return false;
  for (int i = 0; i < m_iInventorySize; ++i) {
    const engine::RectTransform* rect = engine::UiBuilder::RectOf(Slot(i)->gameObject());
    if (!rect) continue;
    const engine::Rect r = rect->worldRect();
    if (x >= r.xMin() && x <= r.xMax() && y >= r.yMin() && y <= r.yMax()) return true;
  }
  return false;
}

bool Inventory::IsDollInArea(float x, float y) const {
  for (int i = 0; i < m_iInventorySize; ++i)
    if (Slot(i)->IsExistInArea(x, y)) return true;
  return false;
}

void Inventory::Select_Item(std::optional<int> slot, bool select) {
  // All marks go out first, so at most one is lit afterwards.
  for (int i = 0; i < m_iInventorySize; ++i) Slot(i)->Select(false);
  if (!select) {
    m_iSelect.reset();
    return;
  }
  // The index is stored before its range is checked; Select_ItemSlot checks again and answers null
  // for one outside the tray.
  m_iSelect = slot;
  if (slot && *slot >= 0 && *slot < m_iInventorySize) Slot(*slot)->Select(true);
}

// Leaves m_iSelect alone, so callers reset it when it points at this slot.
void Inventory::Clear_Slot(Item_InventorySlot* slot) {
  slot->Select(false);
  slot->Set_Empty();
  // Writes zeros because a missing record would end Restore before the later slots, while a
  // leading 0 just reads as no tea.
  SaveManager::instance()->Save_InventoryInfo(slot->INDEX(), std::vector<int>(10, 0));
}

void Inventory::Select_Empty() {
  Item_InventorySlot* slot = Select_ItemSlot();
  if (!slot) return;
  Clear_Slot(slot);
  m_iSelect.reset();
}

// Empties the first slot holding the code and leaves further copies. A selection on another slot
// survives.
bool Inventory::Remove_Inventory(int itemCode) {
  for (int i = 0; i < m_iInventorySize; ++i) {
    Item_InventorySlot* slot = Slot(i);
    if (!slot->ITEM_INFO() || slot->ITEM_CODE() != itemCode) continue;
    if (m_iSelect && *m_iSelect == i) m_iSelect.reset();
    Clear_Slot(slot);
    return true;
  }
  return false;
}

int Inventory::Get_InventoryItemCount(int itemCode) const {
  int count = 0;
  for (int i = 0; i < m_iInventorySize; ++i)
    if (Slot(i)->ITEM_INFO() && Slot(i)->ITEM_CODE() == itemCode) ++count;
  return count;
}

Item_InventorySlot* Inventory::Select_ItemSlot() const {
  if (!m_iSelect || *m_iSelect < 0 || *m_iSelect >= m_iInventorySize) return nullptr;
  return Slot(*m_iSelect);
}

// Empty both when nothing is selected and when the selected slot holds no item.
std::optional<int> Inventory::Select_ItemCode() const {
  Item_InventorySlot* slot = Select_ItemSlot();
  if (!slot || !slot->ITEM_INFO()) return std::nullopt;
  return slot->ITEM_CODE();
}

void Inventory::ItemSlotSelect_End() { Select_Item(std::nullopt, false); }

// Null for an index outside the tray; loops over m_iInventorySize rely on Awake having filled the
// slots.
Item_InventorySlot* Inventory::Slot(int slot) const {
  if (slot < 0 || slot >= m_iInventorySize) return nullptr;
  return m_inventory[static_cast<size_t>(slot)].get();
}

// 0 stands for a slot outside the tray.
int Inventory::TEA_CODE(int slot) const {
  Item_InventorySlot* s = Slot(slot);
  return s ? s->TEA_CODE() : 0;
}

int Inventory::CUP_CODE(int slot) const {
  Item_InventorySlot* s = Slot(slot);
  return s ? s->CUP_CODE() : 0;
}

}  // namespace game
