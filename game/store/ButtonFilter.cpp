/*
 * Keeps four toggles exclusive and applies the chosen one as a filter to the open shop list. An
 * index from 0 to 3 ties everything together: the label, the toggle and the ShopScroll::FILTER
 * value. Buttons go through Choose, which sets the toggles itself, while toggle events go straight
 * to Apply, which reads the state the toggle already has.
 */
#include "game/store/ButtonFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/popup/PopupManager.h"
#include "game/store/ShopScroll.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {
// In the order of ToggleAt; a label moved here would end up on another filter's toggle.
const char* const kLabels[4] = {"system_0136", "system_0415", "system_0416", "system_0417"};
}  // namespace

void ButtonFilter::RemapReferences(const engine::CloneMap& map) {
  m_filterBox = map.Map(m_filterBox.get());
  m_everythingToggle = map.Map(m_everythingToggle.get());
  m_somethingHaveToggle = map.Map(m_somethingHaveToggle.get());
  m_somethingHaventToggle = map.Map(m_somethingHaventToggle.get());
  m_somethingUnsaleToggle = map.Map(m_somethingUnsaleToggle.get());
}

engine::Toggle* ButtonFilter::ToggleAt(int index) const {
  switch (index) {
    case 0: return m_everythingToggle.get();
    case 1: return m_somethingHaveToggle.get();
    case 2: return m_somethingHaventToggle.get();
    // Index 3 lands here, as would any index outside 0 to 2.
    default: return m_somethingUnsaleToggle.get();
  }
}

void ButtonFilter::OnEnable() {
  PopupManager* popups = PopupManager::instance();
  for (int i = 0; i < 4; ++i) {
    engine::Toggle* toggle = ToggleAt(i);
    if (!toggle) continue;
    // Each toggle's label is the text on the toggle's parent object.
    engine::Transform* parent = toggle->transform()->parent();
    if (!parent) continue;
    if (auto* label = parent->gameObject()->GetComponent<engine::Text>()) label->text = popups->GetOutputContext(kLabels[i]);
  }
  // Each enabling puts the toggles back to "everything"; the list itself is not filtered by this.
  InitFilter();
}

void ButtonFilter::InitFilter() {
  for (int i = 0; i < 4; ++i) {
    // Set without notification, so that the change does not come back as toggle events.
    if (engine::Toggle* toggle = ToggleAt(i)) toggle->SetIsOnWithoutNotify(i == 0);
  }
  if (m_filterBox) m_filterBox->SetActive(false);
}

void ButtonFilter::Choose(int index) {
  for (int i = 0; i < 4; ++i) {
    // The chosen toggle has to be on before Apply, which does nothing for one that is off.
    if (engine::Toggle* toggle = ToggleAt(i)) toggle->SetIsOnWithoutNotify(i == index);
  }
  Apply(index);
}

void ButtonFilter::Apply(int index) {
  engine::Toggle* own = ToggleAt(index);
  // A toggle event also comes when a toggle goes off; that one must not apply its filter.
  if (!own || !own->isOn()) return;
  if (engine::GameObject* list = StoreManager::instance()->Get_CurrentSlotScroll()) {
    // The cast relies on FILTER having its values in the same order as the toggles.
    list->GetComponent<ShopScroll>()->VisibleByFilter(static_cast<ShopScroll::FILTER>(index));
  }
  for (int i = 0; i < 4; ++i) {
    if (i == index) continue;
    if (engine::Toggle* toggle = ToggleAt(i)) toggle->SetIsOnWithoutNotify(false);
  }
}

void ButtonFilter::Button_Everything() { Choose(0); }
void ButtonFilter::Button_SomethingHave() { Choose(1); }
void ButtonFilter::Button_SomethingHavent() { Choose(2); }
void ButtonFilter::Button_SomethingUnSale() { Choose(3); }
void ButtonFilter::Toggle_Everything() { Apply(0); }
void ButtonFilter::Toggle_SomethingHave() { Apply(1); }
void ButtonFilter::Toggle_SomethingHavent() { Apply(2); }
void ButtonFilter::Toggle_SomethingUnSale() { Apply(3); }

void ButtonFilter::OnClick() {
  if (m_filterBox) m_filterBox->SetActive(!m_filterBox->activeSelf());
}

}  // namespace game
