/*
 * Shows a doll in a picker slot, either from a catalogue code or from a saved doll's key. Both
 * paths remember the picker, switch the doll view on, dress it through IDollLook and finally bind
 * the confirming tap.
 */
#include "game/widgets/Item_SelectScroll_Doll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/widgets/IDollLook.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

Item_SelectScroll_Doll* Item_SelectScroll_Doll::Layout(engine::GameObject* parent, const std::string& name) {
  auto* slot = Item_UI::LayoutAs<Item_SelectScroll_Doll>(parent, name, {200.0f, 200.0f}, false, false);
  slot->m_spine = Item_UI_Doll::AddDollView(slot->gameObject());
  slot->m_button = slot->GetComponent<engine::Button>();
  return slot;
}

Item_SelectScroll_Doll::Item_SelectScroll_Doll(const Item_SelectScroll_Doll& o)
    : engine::Cloneable<Item_SelectScroll_Doll, Item_SelectScroll>(o), m_dollScroll(o.m_dollScroll), m_spine(o.m_spine),
      m_button(o.m_button) {}

// The doll view and button move to the clone's own children; the picker reference is left alone,
// so the clone still answers to the same picker.
void Item_SelectScroll_Doll::RemapReferences(const engine::CloneMap& map) {
  Item_SelectScroll::RemapReferences(map);
  m_spine = map.Map(m_spine.get());
  m_button = map.Map(m_button.get());
}

void Item_SelectScroll_Doll::BindConfirm() {
  if (!m_button) return;
  // Slots are initialised repeatedly as they are reused, so the former listener goes first to keep
  // one confirmation per tap.
  if (m_confirmListener) m_button->onClick.RemoveListener(m_confirmListener);
  m_confirmListener = m_button->onClick.AddListener([this] {
    if (m_dollScroll) m_dollScroll->Click_SelectItem(this);
  });
}

bool Item_SelectScroll_Doll::Initialize(int itemCode, SelectScroll_ItemDoll* picker) {
  Item_SelectScroll::Initialize(itemCode, picker);
  m_dollScroll = picker;
  if (m_spine) m_spine->SetActive(true);
  std::vector<std::string> names, colours;
  Item_UI_Doll::DollParts(itemCode, names, colours);
  // A code that yields no pattern names leaves the view active but not dressed again.
  if (!names.empty()) IDollLook::Get().Dress(names, colours, m_spine.get());
  BindConfirm();
  return true;
}

bool Item_SelectScroll_Doll::Initialize(const std::string& key, SelectScroll_ItemDoll* picker) {
  // A doll cell shows a saved doll, not a catalogue item: no item is looked up.
  m_itemInfo = nullptr;
  Bind_Picker(picker);
  m_dollScroll = picker;
  if (m_spine) m_spine->SetActive(true);
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  m_dollInfo = doll;
  // A first part code below 1 marks an empty doll. The return comes before dressing and binding,
  // so the caller must check the result.
  if (!doll || doll->m_iPartsCodes.empty() || doll->m_iPartsCodes[0] < 1) return false;
  IDollLook::Get().Dress(*doll, m_spine.get());
  BindConfirm();
  return true;
}

}  // namespace game
