#include "game/hall/Inventory.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

Inventory* Inventory::Find() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main && main->m_inventory) {
    if (auto* tray = main->m_inventory->GetComponentInChildren<Inventory>(true)) return tray;
  }
  engine::GameObject* go = engine::GameObject::Create("Inventory", main ? main->gameObject() : nullptr, true);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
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
    box->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(box), {0.0f, 0.0f}, {30.0f + 260.0f * static_cast<float>(i), 80.0f});
    engine::Text* label = UiBuilder::CreateText(box->gameObject(), "Label", "", 30, engine::TextAnchor::MiddleCenter, {230.0f, 110.0f});
    label->color = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
    label->raycastTarget = false;
    m_labels[static_cast<size_t>(i)] = label;
  }
  // Restore stops at the first slot without a record, as the tray does.
  SaveManager* save = SaveManager::instance();
  for (int i = 0; i < m_iInventorySize; ++i) {
    std::optional<std::vector<int>> rec = save->Get_InventoryInfo(i);
    if (!rec) break;
    if ((*rec)[0] != 0 && ItemManager::instance()->Get_ItemInfo((*rec)[1])) m_inventory[static_cast<size_t>(i)] = {(*rec)[1], (*rec)[0]};
    Show(i);
  }
}

bool Inventory::Inventory_Add(const ItemData& item, ItemManager::CATEGORY category) {
  const auto* tea = dynamic_cast<const ItemData_Tea*>(&item);
  for (int i = 0; category == ItemManager::CATEGORY::Tea && tea && i < m_iInventorySize; ++i) {
    Slot& s = m_inventory[static_cast<size_t>(i)];
    if (s.m_iTeaCode != 0) continue;
    if (!ItemManager::instance()->Get_ItemInfo(tea->m_iItemCode)) return false;
    s = {tea->m_iItemCode, tea->m_iCupCode};
    std::vector<int> rec(10, 0);
    rec[0] = s.m_iCupCode;
    rec[1] = s.m_iTeaCode;
    SaveManager::instance()->Save_InventoryInfo(i, rec);
    Show(i);
    engine::Log::Info("Inventory: tea " + std::to_string(s.m_iTeaCode) + " on slot " + std::to_string(i));
    return true;
  }
  PopupManager::instance()->Initiate_ToastPopup("toast_0008");
  engine::Log::Info("Fail to Add Inventory, Inventory is Full");
  return false;
}

bool Inventory::Inventory_Full() const {
  for (const Slot& s : m_inventory)
    if (s.m_iTeaCode == 0) return false;
  return true;
}

int Inventory::TEA_CODE(int slot) const {
  return slot >= 0 && slot < m_iInventorySize ? m_inventory[static_cast<size_t>(slot)].m_iTeaCode : 0;
}

int Inventory::CUP_CODE(int slot) const {
  return slot >= 0 && slot < m_iInventorySize ? m_inventory[static_cast<size_t>(slot)].m_iCupCode : 0;
}

void Inventory::Show(int slot) {
  engine::Text* label = m_labels[static_cast<size_t>(slot)];
  if (!label) return;
  const int code = m_inventory[static_cast<size_t>(slot)].m_iTeaCode;
  ItemManager::ItemInfo* info = code ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
  label->text = info ? info->m_strKorName : std::string();
}

}  // namespace game
