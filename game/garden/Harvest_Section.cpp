/*
 * Builds one shelf of pots or drying trays and passes the area's requests on to the slot at a
 * given place. Layout creates the places, Set_Slot ties them to their views, and Select_Slot fills
 * them from the save between reading the area's buffs and settling them. Places count from 0 in
 * m_slots but from 1 in save keys and in Slot_Load. A request for a place that does not exist is
 * dropped.
 */
#include "game/garden/Harvest_Section.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/Pictures.h"
#include "game/core/SaveManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/Harvest_Slot.h"
#include "game/garden/Harvest_Slot_Dry.h"
#include "game/garden/Harvest_Slot_Plant.h"

namespace game {

namespace {

// Four pots on the upper board, three on the lower one (world units from the section's centre).
constexpr float kSlotX[Harvest_Section::m_iSlotPlantCount] = {-3.9f, -1.3f, 1.3f, 3.9f, -2.6f, 0.0f, 2.6f};
// Layout hangs the boards by entries 0 and 4, so the upper row must stay first; 1.45 below the
// slots, the boards come to y 0.45 and -3.55.
constexpr float kSlotY[Harvest_Section::m_iSlotPlantCount] = {1.9f, 1.9f, 1.9f, 1.9f, -2.1f, -2.1f, -2.1f};

// A shelf board 10 units wide: the drawn picture (the potting shelf's, or the drying rack's rail) at its
// own size, or a plain brown box.
void Board(engine::GameObject* shelf, const char* name, float y, bool plant) {
  engine::GameObject* go = engine::GameObject::Create(name, shelf);
  go->transform()->setLocalPosition({0.0f, y, 0.0f});
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  if (engine::SpritePtr drawn = Pictures::Find("Scene", plant ? "garden_board" : "dry_rack_board")) {
    sprite->sprite = drawn;
    sprite->showLabel = false;
    sprite->sortingOrder = 5;
    return;
  }
  go->transform()->setLocalScale({10.0f, 0.35f, 1.0f});
  // Made once and shared by all plain boards; it stays white because the brown is set on each
  // renderer.
  static const engine::SpritePtr plain = [] {
    auto box = std::make_shared<engine::Sprite>();
    box->name = "harvest_board";
    box->label = " ";
    box->color = engine::Color::white();
    box->shape = engine::Sprite::Shape::Box;
    return engine::SpritePtr(box);
  }();
  sprite->sprite = plain;
  sprite->showLabel = false;
  sprite->color = engine::Color{0.62f, 0.47f, 0.33f, 1.0f};
  sprite->sortingOrder = 5;
}

}  // namespace

void Harvest_Section::Layout(Harvest_Section* section, bool plant, bool withShelf) {
  engine::GameObject* go = section->gameObject();
  if (withShelf) {
    engine::GameObject* shelf = engine::GameObject::Create("Shelf", go);
    Board(shelf, "Upper", kSlotY[0] - 1.45f, plant);
    Board(shelf, "Lower", kSlotY[4] - 1.45f, plant);
    section->m_shelf = shelf;
  }
  section->m_slots.clear();
  for (int i = 0; i < m_iSlotPlantCount; ++i) {
    engine::GameObject* place = engine::GameObject::Create("Slot" + std::to_string(i + 1), go);
    place->transform()->setLocalPosition({kSlotX[i], kSlotY[i], 0.0f});
    Harvest_Slot* slot = nullptr;
    if (plant) {
      auto* pot = place->AddComponent<Harvest_Slot_Plant>();
      Harvest_Slot_Plant::Layout(pot);
      slot = pot;
    } else {
      auto* tray = place->AddComponent<Harvest_Slot_Dry>();
      Harvest_Slot_Dry::Layout(tray);
      slot = tray;
    }
    slot->m_section = section;
    section->m_slots.emplace_back(slot);
  }
}

// References are passed through the map so that a cloned section works on its own slots and shelf
// instead of those of the section it was copied from.
void Harvest_Section::RemapReferences(const engine::CloneMap& map) {
  for (auto& slot : m_slots) slot = map.Map(slot.get());
  m_shelf = map.Map(m_shelf.get());
  m_harvest = map.Map(m_harvest.get());
}

void Harvest_Section::Awake() { Harvest(); }

void Harvest_Section::OnEnable() {
  if (m_shelf) m_shelf->SetActive(true);
}

void Harvest_Section::OnDisable() {
  if (m_shelf) m_shelf->SetActive(false);
}

// The area is looked up until it is found and then kept. The result can be null, so callers check
// it before use.
Area_Harvest* Harvest_Section::Harvest() {
  if (!m_harvest) m_harvest = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
  return m_harvest.get();
}

Harvest_Slot* Harvest_Section::Slot(int position) const {
  if (position < 0 || position >= static_cast<int>(m_slots.size())) return nullptr;
  return m_slots[static_cast<size_t>(position)].get();
}

// A slot's index in the list becomes its position. With fewer views than slots, the remaining
// slots get a null view.
void Harvest_Section::Set_Slot(int shelfIndex, const std::vector<UI_Harvest_Slot*>& views) {
  for (size_t p = 0; p < m_slots.size(); ++p) {
    if (!m_slots[p]) continue;
    m_slots[p]->Set_Slot(shelfIndex, static_cast<int>(p), p < views.size() ? views[p] : nullptr);
    m_slots[p]->m_section = this;
  }
}

void Harvest_Section::Set_Item(int position, int itemCode) {
  if (Harvest_Slot* slot = Slot(position)) slot->Set_Item(itemCode);
}

void Harvest_Section::Reset_Item(int position) {
  if (Harvest_Slot* slot = Slot(position)) slot->Reset_Item();
}

int Harvest_Section::Get_Condition(int position) {
  Harvest_Slot* slot = Slot(position);
  return static_cast<int>(slot ? slot->Condition() : Harvest_Slot::CONDITION::NORMAL);
}

void Harvest_Section::Select_Slot(int shelfIndex, bool needReset) {
  Area_Harvest* area = Harvest();
  if (area) area->Read_BuffKeys();
  SaveManager* save = SaveManager::instance();
  const int shelfNumber = shelfIndex + 1;
  for (int slot = 1; slot <= m_iSlotPlantCount; ++slot) {
    if (!Slot(slot - 1)) continue;
    // The save key is shelf number then slot number: shelf index 0 and slot 3 give "13". The slot
    // part is a single digit, so two places cannot share a key.
    Slot_Load(shelfNumber, slot, save->Get_SaveHarvestInfo(std::to_string(shelfNumber) + std::to_string(slot)));
  }
  // This has to follow the loop: settling clears an expired buff and moves a running time buff's
  // start to now, so a slot loaded afterwards would no longer find the time already passed.
  // Without needReset the buffs stay as read.
  if (needReset && area) area->Settle_Buffs(true);
}

void Harvest_Section::Slot_Load(int shelfNumber, int slotNumber, const std::optional<SaveHarvestInfo>& record) {
  if (Harvest_Slot* slot = Slot(slotNumber - 1)) slot->Load(shelfNumber, slotNumber, record);
}

// Withdraws the watering notice but does not schedule one. This section counts even when inactive,
// the area's others just while their objects are active. The longest remaining time decides: 0 and
// 0.4 s cancel the notice, while a single slot with 30 s left keeps it.
void Harvest_Section::SetNotification_Water() {
  // Every running shelf counts: a plant still to be watered on another shelf keeps the notice.
  std::vector<Harvest_Section*> shelves{this};
  if (Area_Harvest* area = Harvest()) {
    for (Harvest_Section* section : area->All_Sections()) {
      if (section != this && section->gameObject()->activeSelf()) shelves.push_back(section);
    }
  }
  float longest = 0.0f;
  for (Harvest_Section* section : shelves) {
    for (const auto& slot : section->m_slots) {
      if (slot) longest = std::max(longest, slot->Get_RemainTime_Water());
    }
  }
  if (longest < 1.0f) NotifyManager_Velmora::instance()->Cancel_Notification(NotifyManager_Velmora::TYPE::HARVEST_WATER);
}

// Finishes slots that have a level and are in NORMAL condition; empty, resting or dead ones keep
// their state.
void Harvest_Section::Foreced_Complete() {
  for (const auto& slot : m_slots) {
    if (slot && slot->Level() != Harvest_Slot::LEVEL::NONE && slot->Condition() == Harvest_Slot::CONDITION::NORMAL) {
      slot->Change_Condition(Harvest_Slot::CONDITION::Complete, false, -1.0f);
    }
  }
}

void Harvest_Section::FocusOut_Slots() {
  for (const auto& slot : m_slots) {
    if (slot) slot->FocusOut();
  }
}

void Harvest_Section::FocusIn_Slots() {
  for (const auto& slot : m_slots) {
    if (slot) slot->FocusIn();
  }
}

}  // namespace game
