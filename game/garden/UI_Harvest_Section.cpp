/*
 * Builds one shelf's slot views and passes slots and picker state on to them by index. Layout
 * creates and numbers the views, Set_Slot later binds them to slots, and Select_Start and
 * Select_End bracket the filling of one slot. The index is the link throughout: a view's place in
 * the list is also its slot's place on the shelf.
 */
#include "game/garden/UI_Harvest_Section.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/garden/Harvest_Slot.h"
#include "game/garden/UI_Harvest_Section_Dry.h"
#include "game/garden/UI_Harvest_Section_Plant.h"
#include "game/garden/UI_Harvest_SlotDry.h"
#include "game/garden/UI_Harvest_SlotPlant.h"

namespace game {

UI_Harvest_Section* UI_Harvest_Section::Layout(engine::GameObject* parent, bool plant) {
  engine::RectTransform* rt = engine::UiBuilder::CreateRect(parent, plant ? "PlantSlots" : "DrySlots", {1080.0f, 1920.0f});
  engine::UiBuilder::Fill(rt);
  engine::GameObject* go = rt->gameObject();
  UI_Harvest_Section* section = plant ? static_cast<UI_Harvest_Section*>(go->AddComponent<UI_Harvest_Section_Plant>())
                                      : go->AddComponent<UI_Harvest_Section_Dry>();
  for (int i = 0; i < m_iSlotCount; ++i) {
    engine::GameObject* place = engine::UiBuilder::CreateRect(go, "Slot" + std::to_string(i + 1), {240.0f, 300.0f})->gameObject();
    UI_Harvest_Slot* view = plant ? static_cast<UI_Harvest_Slot*>(place->AddComponent<UI_Harvest_SlotPlant>())
                                  : place->AddComponent<UI_Harvest_SlotDry>();
    // Over a pot's leaves; just over a tray, which lies low.
    UI_Harvest_Slot::Layout(view, plant ? 150.0f : 70.0f);
    view->m_section = section;
    section->m_slotHarvestUI.emplace_back(view);
  }
  // Numbers the views at once, before the drying section is switched off below.
  section->Start();
  // The garden opens on a plant shelf.
  go->SetActive(plant);
  return section;
}

void UI_Harvest_Section::RemapReferences(const engine::CloneMap& map) {
  for (auto& view : m_slotHarvestUI) view = map.Map(view.get());
}

void UI_Harvest_Section::Start() {
  for (size_t i = 0; i < m_slotHarvestUI.size(); ++i) {
    if (m_slotHarvestUI[i]) m_slotHarvestUI[i]->INDEX(static_cast<int>(i));
  }
}

void UI_Harvest_Section::Select_Start(int index) {
  // Starting 5 while 2 is open first gives the others back their buttons, then hides all but 5's.
  if (m_iSelecting >= 0) Select_End(m_iSelecting);
  m_iSelecting = index;
  for (size_t i = 0; i < m_slotHarvestUI.size(); ++i) {
    if (m_slotHarvestUI[i] && static_cast<int>(i) != index) m_slotHarvestUI[i]->Set_AddBtn_On(false);
  }
}

// The index must be the one given to Select_Start: that view is skipped because its buttons were
// not hidden and may have changed with the filling. Without an open selection the call does
// nothing.
void UI_Harvest_Section::Select_End(int index) {
  if (m_iSelecting < 0) return;
  m_iSelecting = -1;
  for (size_t i = 0; i < m_slotHarvestUI.size(); ++i) {
    if (m_slotHarvestUI[i] && static_cast<int>(i) != index) m_slotHarvestUI[i]->Set_AddBtn_On(true);
  }
}

void UI_Harvest_Section::Set_Slot(const std::vector<engine::Ref<Harvest_Slot>>& slots) {
  for (size_t i = 0; i < m_slotHarvestUI.size() && i < static_cast<size_t>(m_iSlotCount); ++i) {
    // Views beyond the list are unbound: with five slots, views 5 and 6 get null.
    if (m_slotHarvestUI[i]) m_slotHarvestUI[i]->Set_Harvest_Slot(i < slots.size() ? slots[i].get() : nullptr);
  }
}

std::vector<UI_Harvest_Slot*> UI_Harvest_Section::Get_SlotSection() const {
  std::vector<UI_Harvest_Slot*> views;
  // A missing view stays in the list as null, so positions still match slot indices.
  for (const auto& view : m_slotHarvestUI) views.push_back(view.get());
  return views;
}

}  // namespace game
