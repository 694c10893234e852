/*
 * Answers the discard button of a plant slot with one popup, chosen by what the pot holds. The
 * first matching case wins: a dead plant, a pot without dirt, dirt without an item, a resting pot
 * while the ad cooldown is over, then any other filled pot. Without a plant slot or a pot nothing
 * opens.
 */
#include "game/garden/UI_Harvest_SlotPlant.h"

#include <string>
#include <vector>

#include "game/core/ItemManager.h"
#include "game/garden/Harvest_Slot_Plant.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

// A missing code, a code below 1 and an unknown item give an empty name.
std::string NameOf(const std::optional<int>& code) {
  ItemManager::ItemInfo* info = code && *code > 0 ? ItemManager::instance()->Get_ItemInfo(*code) : nullptr;
  return info ? info->m_strKorName : "";
}

}  // namespace

void UI_Harvest_SlotPlant::OnResetClick() {
  auto* plant = dynamic_cast<Harvest_Slot_Plant*>(m_slot.get());
  if (!plant || !plant->POT()) return;
  PopupManager* popups = PopupManager::instance();
  using Names = std::vector<std::string>;
  auto popup = [popups](const char* code, Func left, Func right, const Names& names) {
    popups->Initiate_SimplePopup(code, std::move(left), std::move(right), ResourceManager::ATLAS::Icon, "", 0, names);
  };
  const Func reset = Call(&UI_Harvest_Slot::Reset_Item);
  if (plant->Condition() == Harvest_Slot::CONDITION::DEAD) {
    popup("simplepopup2", reset, Call(&UI_Harvest_Slot::Is_RewordRevive), {});
    return;
  }
  if (!plant->DIRT()) {
    popup("simplepopup4", reset, nullptr, {NameOf(plant->POT())});
    return;
  }
  if (!plant->ITEM_CODE() || *plant->ITEM_CODE() < 1) {
    popup("simplepopup5", reset, nullptr, {NameOf(plant->POT()), NameOf(plant->DIRT())});
    return;
  }
  if (plant->Condition() == Harvest_Slot::CONDITION::REST && MoPubManager::Instance()->m_fCoolTimeHarvest <= 0.0f) {
    engine::Ref<Harvest_Slot_Plant> slot(plant);
    // The ad takes the left answer here and the discard the right, the reverse of the dead case.
    popup("simplepopup28", [slot] { if (slot) slot->OnClick_RestAd(); }, reset, {"{0}"});
    // A rest time of 0 or less is passed as -1.
    popups->Set_SimplepopupTimer(plant->LAST_TIME() > 0.0f ? plant->LAST_TIME() : -1.0f);
    return;
  }
  popup("simplepopup16", reset, nullptr, {NameOf(plant->POT()), NameOf(plant->DIRT()), NameOf(plant->ITEM_CODE())});
}

}  // namespace game
