/*
 * Shows one saved interior set and carries out its three actions, with m_currentSlotKey as the
 * name that finds the set in the save. Init_CustomSlot sets that key, so it has to run before a
 * button is used. Apply and remove first ask through a popup whose callback does the work, while
 * rename passes a callback to the name input. Applying clears the halls, places the records that
 * Get_CanInteriorItemList lets through and then changes the wall, table and coaster designs.
 */
#include "game/interior/CustomInteriorSlot.h"

#include <map>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/interior/InteriorShopController.h"
#include "game/interior/SaveCustomInteriorController.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using Type = InteriorManager::InteriorType;

namespace {

std::string Text(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

}  // namespace

CustomInteriorSlot* CustomInteriorSlot::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  engine::Image* card = UiBuilder::CreatePanel(parent, name, size, engine::Color{1.0f, 0.98f, 0.93f, 1.0f});
  GameObject* go = card->gameObject();
  auto* slot = go->AddComponent<CustomInteriorSlot>();
  const engine::Color ink{0.31f, 0.24f, 0.2f, 1.0f};
  engine::Text* title = UiBuilder::CreateText(go, "Name", "", 44, engine::TextAnchor::MiddleLeft, {size.x - 80.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.0f, 1.0f}, {40.0f, -30.0f});
  title->color = ink;
  title->bold = true;
  // The title is text the player typed, so tags in it are shown as they are.
  title->supportRichText = false;
  engine::Text* date = UiBuilder::CreateText(go, "Date", "", 26, engine::TextAnchor::MiddleLeft, {size.x - 80.0f, 40.0f});
  UiBuilder::Place(UiBuilder::RectOf(date), {0.0f, 1.0f}, {40.0f, -110.0f});
  date->color = ink;
  ButtonPopup* apply = ButtonPopup::Layout(go, "Apply", {300.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(apply), {0.5f, 0.0f}, {-320.0f, 25.0f});
  ButtonPopup* rename = ButtonPopup::Layout(go, "Rename", {300.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(rename), {0.5f, 0.0f}, {0.0f, 25.0f});
  ButtonPopup* remove = ButtonPopup::Layout(go, "Remove", {300.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(remove), {0.5f, 0.0f}, {320.0f, 25.0f});
  for (ButtonPopup* b : {apply, rename, remove}) b->m_text->fontSize = 36;
  slot->m_slotNameText = title;
  slot->m_dateText = date;
  // Shares the apply button's own label; it is not a separate text.
  slot->m_setText = apply->m_text;
  slot->m_applyButton = apply;
  slot->m_renameButton = rename;
  slot->m_removeButton = remove;
  return slot;
}

void CustomInteriorSlot::RemapReferences(const engine::CloneMap& map) {
  m_slotNameText = map.Map(m_slotNameText.get());
  m_dateText = map.Map(m_dateText.get());
  m_setText = map.Map(m_setText.get());
  m_applyButton = map.Map(m_applyButton.get());
  m_renameButton = map.Map(m_renameButton.get());
  m_removeButton = map.Map(m_removeButton.get());
}

void CustomInteriorSlot::Awake() {
  engine::Ref<CustomInteriorSlot> self(this);
  if (m_applyButton) m_applyButton->onClick.AddListener([self] { if (self) self->OnClick_Interior(); });
  if (m_renameButton) m_renameButton->onClick.AddListener([self] { if (self) self->OnClick_ReName(); });
  if (m_removeButton) m_removeButton->onClick.AddListener([self] { if (self) self->OnClick_Remove(); });
}

// Looks the controller up through the parents on first use and caches it; the result can be null
// when no parent has one, so callers test it.
SaveCustomInteriorController* CustomInteriorSlot::Controller() {
  if (!m_saveCustomInteriorController) m_saveCustomInteriorController = GetComponentInParent<SaveCustomInteriorController>(true);
  return m_saveCustomInteriorController;
}

void CustomInteriorSlot::Init_CustomSlot(const std::string& name, const std::string& date) {
  Controller();
  m_currentSlotKey = name;
  if (m_slotNameText) m_slotNameText->text = name;
  if (m_dateText) m_dateText->text = date;
  if (m_applyButton) m_applyButton->Initiate(Text("label_set_apply"), "", "button_green", "");
  if (m_renameButton) m_renameButton->Initiate(Text("label_set_rename"), "", "button_normal", "");
  if (m_removeButton) m_removeButton->Initiate(Text("label_set_remove"), "", "button_normal", "");
}

void CustomInteriorSlot::OnClick_Interior() {
  engine::Ref<CustomInteriorSlot> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup124", [self] { if (self) self->Interior(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, std::string());
}

void CustomInteriorSlot::OnClick_ReName() {
  engine::Ref<CustomInteriorSlot> self(this);
  // A callback that is set makes CustomInteriorInputName take the rename path instead of saving a
  // new set.
  if (SaveCustomInteriorController* controller = Controller())
    controller->Active_InputField([self](const std::string& name) { if (self) self->ReName(name); });
}

void CustomInteriorSlot::OnClick_Remove() {
  engine::Ref<CustomInteriorSlot> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup126", [self] { if (self) self->Remove(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, std::string());
}

// Walks the records in saved order and counts in taken how many of each code were let through.
// With three records of one code and two copies owned, the first two pass at counts 0 and 1, and
// the third meets 2 >= 2 and is dropped. A code with no item info counts as 0 owned and is dropped
// too. However many records are left out, the toast is raised once.
std::vector<InteriorRecord> CustomInteriorSlot::Get_CanInteriorItemList() const {
  std::vector<InteriorRecord> list;
  std::map<int, int> taken;
  bool dropped = false;
  ItemManager* items = ItemManager::instance();
  for (const SaveInteriorInfo& info : SaveManager::instance()->Get_All_SaveCustomInteriorInfo(m_currentSlotKey)) {
    const ItemManager::ItemInfo* item = items->Get_ItemInfo(info.m_iItemCode);
    const int owned = item ? item->m_iItemCount : 0;
    if (owned < 1 || taken[info.m_iItemCode] >= owned) {
      dropped = true;
      continue;
    }
    taken[info.m_iItemCode] += 1;
    InteriorRecord record;
    record.itemCode = info.m_iItemCode;
    record.x = info.m_fPosX;
    record.y = info.m_fPosY;
    record.use = true;
    list.push_back(record);
  }
  if (dropped) PopupManager::instance()->Initiate_ToastPopup("toast_0268");
  return list;
}

void CustomInteriorSlot::Interior() {
  InteriorManager* manager = InteriorManager::instance();
  // Clearing comes first; otherwise the set would be laid over the items already standing in the
  // halls.
  manager->Reset_Interior();
  manager->Set_Interior_byList(Get_CanInteriorItemList(), 0.0f, true, nullptr);
  const std::vector<int> statics = SaveManager::instance()->Get_StaticInterior_SaveCustomInteriorInfo(m_currentSlotKey);
  // The index of a saved code decides its type: 0 is the wall, 1 the table, 2 the coaster.
  const Type types[] = {Type::Wall, Type::Table, Type::Coaster};
  ItemManager* items = ItemManager::instance();
  // A set written elsewhere with fewer codes puts back what it names.
  for (size_t i = 0; i < 3 && i < statics.size(); ++i) {
    // A design that is unknown or no longer owned is skipped, and nothing is changed for that type
    // here.
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(statics[i]);
    if (info && info->m_iItemCount >= 1) manager->Change_InteriorDeco(types[i], statics[i]);
  }
  // Current can be null, and then there is no shop display to refresh.
  if (InteriorShopController* shops = InteriorShopController::Current()) shops->Refresh_SetUI();
}

void CustomInteriorSlot::ReName(const std::string& name) {
  // The save is re-keyed while m_currentSlotKey still holds the old name; Init_CustomSlot then
  // overwrites it with the new one, so the order matters.
  SaveManager::instance()->Change_Slotkey(m_currentSlotKey, name);
  Init_CustomSlot(name, "");
}

void CustomInteriorSlot::Remove() {
  PopupManager::instance()->Initiate_ToastPopup("toast_0267");
  // Removal precedes the rebuild, so that the new list is made without this set.
  SaveManager::instance()->Remove_CustomInterior(m_currentSlotKey);
  if (SaveCustomInteriorController* controller = Controller()) controller->Rebuild_SetList();
}

}  // namespace game
