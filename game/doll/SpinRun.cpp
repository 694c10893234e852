/*
 * Checks what the player asks of a spinning run and carries it out on the screen, the area, the
 * save and the item counts. The run's state is spread out: the slots belong to the screen, time
 * and count to the area, and borrowed dolls sit under the two parked keys. Placing the second
 * material takes one pair; a helper then takes the pairs for the further items, and a buff doll
 * can join after that. Requests are tested before materials or dolls move, so the order of checks
 * and changes matters.
 */
#include "game/doll/SpinRun.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_Spinning.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

constexpr int kMaxCount = 999;

void Toast(const char* code) { PopupManager::instance()->Initiate_ToastPopup(code); }

bool Accepts(SpinRun::Slot slot, const ItemManager::ItemInfo& item) {
  if (slot == SpinRun::Slot::Soul) return item.m_strSubCategory == "Soul";
  // Special threads are not "normal", so they are never spun again.
  return item.m_strSubCategory == "thread" && item.m_strSubInfo == "normal";
}

// Returns a reference, so the same call reads a slot and fills or empties it; 0 stands for an
// empty slot.
int& SlotOf(UI_Spinning& ui, SpinRun::Slot slot) { return slot == SpinRun::Slot::Soul ? ui.m_soulSlot : ui.m_threadSlot; }

// A helper running an automatic run, or a product waiting: the materials stay where they are.
bool Locked(UI_Spinning& ui) {
  Area_Spinning* area = ui.AREA();
  // A run by hand does not lock the slots, and without an area only the waiting product does.
  return ui.Reward_Shown() || (area && area->IsAuto() && area->TIME() > 0.0f);
}

int HpOf(const std::string& key) {
  std::shared_ptr<SaveDollInfo> doll = SpinDolls::Parked(key);
  // -1 for no doll must stay apart from 0, which SpinTimes::Place treats as a worn-out helper.
  return doll ? doll->m_hp : -1;
}

}  // namespace

bool SpinRun::Place(UI_Spinning& ui, Slot slot, int itemCode) {
  ItemManager::ItemInfo* item = itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(itemCode) : nullptr;
  const char* shortToast = slot == Slot::Soul ? "toast_0243" : "toast_0241";
  if (!item || !Accepts(slot, *item)) {
    engine::Log::Warning("SpinRun: item " + std::to_string(itemCode) + " cannot go into the " +
                         (slot == Slot::Soul ? "soul" : "thread") + " slot");
    return false;
  }
  if (SlotOf(ui, slot) > 0 || Locked(ui)) {
    engine::Log::Info("SpinRun: the slot is taken; empty it first");
    return false;
  }
  if (item->m_iItemCount < 1) {
    Toast(shortToast);
    return false;
  }
  // The slot is filled before the pair is checked, because that check has to see the new material.
  // A first material ends here with the game set to no time and no helper.
  SlotOf(ui, slot) = itemCode;
  if (!ui.Check_IsAllItemHere()) {
    ui.SetGame(0.0f, false, true);
    return true;
  }
  // The pair is the run's from now on, a single item as well as a longer run.
  if (!SpinDolls::Take_Materials(ui.m_soulSlot, ui.m_threadSlot, 1)) {
    // Only the slot just filled is emptied again; the other material stays in place.
    SlotOf(ui, slot) = 0;
    Toast(shortToast);
    return false;
  }
  Area_Spinning* area = ui.AREA();
  // Remove gives back as many pairs as the area counts, so a count left from an earlier run must
  // not stand for this single pair.
  if (area) area->Reset_Count();
  ui.IsBuff(false);
  // A parked helper with 5 or more hit points gives 600 s, and a buff doll with at least 2 cuts
  // that to 360 s.
  const SpinTimes::Placed placed = SpinTimes::Place(HpOf(UI_Spinning::m_spinDollCode), HpOf(UI_Spinning::m_buffDollCode));
  if (placed.helperPays > 0) ui.Decrease_DollHP(UI_Spinning::m_spinDollCode, placed.helperPays);
  if (placed.buffPays > 0) {
    ui.IsBuff(true);
    ui.Decrease_DollHP(UI_Spinning::m_buffDollCode, placed.buffPays);
  }
  ui.SetGame(placed.time, placed.helperPays > 0, true);
  return true;
}

bool SpinRun::Remove(UI_Spinning& ui, Slot slot) {
  if (SlotOf(ui, slot) <= 0) return false;
  if (Locked(ui)) {
    engine::Log::Info("SpinRun: materials stay while the helper spins or the product waits");
    return false;
  }
  Area_Spinning* area = ui.AREA();
  // Read before the slot is emptied, since afterwards the pair no longer counts as complete. With
  // just one material set nothing was taken yet, so nothing is given back.
  const bool held = ui.Check_IsAllItemHere();
  if (held) SpinDolls::Give_Materials(ui.m_soulSlot, ui.m_threadSlot, area ? area->COUNT() : 1);
  SlotOf(ui, slot) = 0;
  ui.ReSet_Game();
  // The pair is back with the player, so no saved run may bring it into the slots again.
  if (held && area) area->Reset_Data();
  return true;
}

// Takes over a run by hand. All refusals come before the first change, so a failed start costs
// neither materials nor hit points.
bool SpinRun::Start_Helper(UI_Spinning& ui, const std::string& shelfKey, int count) {
  Area_Spinning* area = ui.AREA();
  if (!area || count < 1 || count > kMaxCount) return false;
  if (area->TIME() > 0.0f || !ui.IsSpinning() || ui.IsAuto()) {
    engine::Log::Info("SpinRun: a helper starts only on a run by hand");
    return false;
  }
  // The pair of the first item is already the run's.
  if (SpinDolls::Owned(ui.m_threadSlot) < count - 1) {
    Toast("toast_0241");
    return false;
  }
  if (SpinDolls::Owned(ui.m_soulSlot) < count - 1) {
    Toast("toast_0243");
    return false;
  }
  std::shared_ptr<SaveDollInfo> doll = SpinDolls::Parked(shelfKey);
  if (!doll || !doll->IsSpecial() || DollShelf::SetCode(*doll) <= 0) {
    Toast("toast_0204");
    return false;
  }
  // The doll must be able to pay for the whole run up front: 10 items need 50 hit points, and 100
  // hit points cover 20 items.
  if (doll->m_hp < SpinTimes::kHelperHp * count) {
    Toast(count > 1 ? "toast_0227" : "toast_0205");
    return false;
  }
  // Another doll may not be parked already, as Move would overwrite it. When the key given is the
  // parked one itself, Move later does nothing and the doll works on from where it is.
  if (shelfKey != UI_Spinning::m_spinDollCode && SpinDolls::IsParked(UI_Spinning::m_spinDollCode)) {
    engine::Log::Info("SpinRun: a helper doll is parked already; take it back first");
    return false;
  }
  DollShelf::Refresh_Orders(shelfKey);
  QuestManager::instance()->Check_ClearQuest("NQuest_0012");
  // The result is not needed, because both counts were checked above.
  SpinDolls::Take_Materials(ui.m_soulSlot, ui.m_threadSlot, count - 1);
  // This call gets the full 600 s an item, while SetGame gets the time shortened by the gauge: 3
  // items at 20 percent give 1800 s here and 1440 s there.
  area->Save_SpinnData(static_cast<float>(count) * SpinTimes::kItemTime, ui.m_soulSlot, ui.m_threadSlot, true, count);
  const float time = SpinTimes::HelperTime(count, ui.Get_GuagePercent());
  ui.SetGame(time, true, true);
  SpinDolls::Move(shelfKey, UI_Spinning::m_spinDollCode);
  SpinDolls::Reload_Shelf();
  ui.m_helperKey = UI_Spinning::m_spinDollCode;
  // The payment is addressed to the parked key, so it has to follow the move.
  ui.Decrease_DollHP(UI_Spinning::m_spinDollCode, SpinTimes::kHelperHp * count);
  engine::Log::Info("SpinRun: helper " + shelfKey + " spins " + std::to_string(count) + " items in " +
                    std::to_string(static_cast<int>(time)) + " s");
  return true;
}

bool SpinRun::Add_Buff(UI_Spinning& ui, const std::string& shelfKey) {
  Area_Spinning* area = ui.AREA();
  if (!area || !ui.IsSpinning() || !ui.IsAuto()) {
    engine::Log::Info("SpinRun: a buff doll joins only an automatic run");
    return false;
  }
  std::shared_ptr<SaveDollInfo> doll = SpinDolls::Parked(shelfKey);
  // The doll the screen already names as its own cannot join as the buff doll too.
  if (!doll || !doll->IsSpecial() || shelfKey == ui.Get_DollCode()) {
    Toast("system_0152");
    return false;
  }
  if (doll->m_hp < SpinTimes::kBuffHp) {
    Toast("toast_0205");
    return false;
  }
  if (SpinDolls::IsParked(UI_Spinning::m_buffDollCode)) {
    engine::Log::Info("SpinRun: a buff doll is parked already");
    return false;
  }
  // Worked out before the doll moves, so a run with no time left keeps it on the shelf; 1000 s
  // left become 600 s.
  const float time = SpinTimes::BuffTime(area->TIME());
  QuestManager::instance()->Check_ClearQuest("NQuest_0013");
  if (time <= 0.0f) return false;
  DollShelf::Refresh_Orders(shelfKey);
  SpinDolls::Move(shelfKey, UI_Spinning::m_buffDollCode);
  SpinDolls::Reload_Shelf();
  // Charged for the run's whole count, 20 hit points for 10 items, and after the move because the
  // doll is now under the buff key.
  ui.Decrease_DollHP(UI_Spinning::m_buffDollCode, SpinTimes::kBuffHp * area->COUNT());
  ui.IsBuff(true);
  ui.Set_Buff(time);
  return true;
}

void SpinRun::Turn(UI_Spinning& ui, int steps) {
  if (!ui.IsSpinning() || ui.IsAuto()) return;
  // The slots stay in reach, so a run by hand can still be dropped between turns.
  ui.Close_Hall();
  // A step may finish the run, so the state is tested again before each one and the remaining
  // steps are dropped.
  for (int i = 0; i < steps && ui.IsSpinning(); ++i) ui.IncreaseGauge();
}

bool SpinRun::Stop(UI_Spinning& ui) {
  if (!ui.IsAuto() || !SpinDolls::IsParked(UI_Spinning::m_spinDollCode)) return false;
  // The helper needs a shelf key to return to, so a full shelf refuses the stop before anything
  // changes.
  if (DollShelf::Get_EmptySpace().empty()) {
    Toast("toast_0166");
    return false;
  }
  ui.Stop_HelpDoll();
  return true;
}

void SpinRun::Collect(UI_Spinning& ui) { ui.OnClick_Reward(); }

bool SpinRun::Take_Back(UI_Spinning& ui, const std::string& dollKey) {
  // Both slots must be empty, not just the wheel idle, because a parked doll's hit points decide
  // what the next placed pair sets up.
  if (ui.IsSpinning() || ui.m_soulSlot > 0 || ui.m_threadSlot > 0) return false;
  if (!SpinDolls::IsParked(dollKey)) return false;
  const std::vector<std::string> free = DollShelf::Get_EmptySpace();
  if (free.empty()) {
    Toast("toast_0166");
    return false;
  }
  SpinDolls::Move(dollKey, free.front());
  // Any key other than the buff doll's is handled as the spinning doll's.
  if (dollKey == UI_Spinning::m_buffDollCode) ui.TurnOff_aboutBuffDoll();
  else ui.TurnOff_aboutSpinnDoll();
  ui.SetGame(0.0f, false, true);
  SpinDolls::Reload_Shelf();
  return true;
}

std::string SpinRun::First_HelperKey(int hp) {
  std::vector<std::string> keys;
  std::vector<int> codes;
  SpinDolls::Helper_Keys(keys, codes);
  for (const std::string& key : keys) {
    // The first match in shelf order wins, not the strongest: with 3, 8 and 50 hit points and hp
    // 5, the doll with 8 is chosen.
    if (HpOf(key) >= hp) return key;
  }
  return "";
}

std::string SpinRun::First_SpecialKey(int hp, const std::string& except) {
  // Unlike the helper search, this one also accepts special dolls that belong to no set.
  for (const std::string& key : SpinDolls::Special_Keys(except)) {
    if (HpOf(key) >= hp) return key;
  }
  return "";
}

}  // namespace game
