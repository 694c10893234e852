/*
 * Lets a scenario script work the harvest garden through the game's own area, section and item
 * managers. The command finds the garden area first, then opens it, changes the shelf, fills a pot
 * place or applies a buff, paying for items out of the player's stock. The check reads one place
 * of the section on screen and compares its level and condition by name.
 */
#include "app/teashop/GardenScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/Harvest_Section.h"
#include "game/garden/Harvest_Slot.h"
#include "game/hall/AreaManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Finds the garden for both the command and the check, and throws a ScriptFailure that begins with
// the given command text. The running test comes before the area manager is asked for. The cast
// gives null both for no area and for one of another type, so callers get a usable pointer or none
// at all.
Area_Harvest* Garden(ScenarioRunner& r, const std::string& command) {
  if (!r.running()) throw engine::ScriptFailure(command + ": the game is not running");
  auto* garden = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
  if (!garden) throw engine::ScriptFailure(command + ": the scene has no garden");
  return garden;
}

// One held unit of the item, used up; a script cannot use what the player does not hold.
ItemManager::ItemInfo* UseHeld(const std::string& command, const std::string& name, bool take) {
  // With take false the item must still exist and be held, but the stock is left alone. Both tests
  // come before the removal, so a refused use costs nothing.
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  if (!info) throw engine::ScriptFailure(command + ": no item named " + name);
  if (info->m_iItemCount < 1) throw engine::ScriptFailure(command + ": " + name + " is not held");
  if (take) ItemManager::instance()->Remove_Item(info, 1);
  return info;
}

}  // namespace

void GardenScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCommand("garden", [](ScenarioRunner& r, const ScriptArgs& a) {
    // This range only covers all the forms together; each branch below then asks for its own exact
    // count.
    a.Expect(1, 3);
    const std::string& what = a.text(0);
    Area_Harvest* garden = Garden(r, "garden " + what);
    if (what == "open") {
      a.Expect(1, 1);
      AreaManager::instance()->Open_Area(AreaManager::Area_Flag::Tea_Harvest);
      AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Tea_Harvest);
    } else if (what == "shelf") {
      a.Expect(2, 2);
      // Shelves count from 1 in a script and from 0 in the enumeration, so shelf 4 becomes section
      // 3.
      garden->Change_Section(static_cast<Area_Harvest::Section>(a.Int(1, 1, 4) - 1));
    } else if (what == "place") {
      a.Expect(3, 3);
      const int slot = a.Int(1, 1, Harvest_Section::m_iSlotPlantCount);
      // An unknown name gives an empty category here instead of a null access; UseHeld then
      // reports it.
      const std::string& sub = ItemManager::instance()->Get_ItemInfo(a.text(2))
                                   ? ItemManager::instance()->Get_ItemInfo(a.text(2))->m_strSubCategory
                                   : std::string();
      // A tray takes its item from the stock as the picker does; the mouldy leaf takes itself.
      const bool onRack = garden->m_eCurrentScetion == Area_Harvest::Section::DRY && a.text(2) != "Dry_mildew";
      // A held "seed" item loses one unit here. An item of another category on a plant shelf is
      // only checked, since the place takes it itself and removing it here too would charge twice.
      const bool picked = sub == "pot" || sub == "dirt" || sub == "seed" || onRack;
      ItemManager::ItemInfo* info = UseHeld("garden place", a.text(2), picked);
      garden->Add_Item(slot - 1, info->m_iItemCode);
    } else if (what == "buff") {
      a.Expect(2, 2);
      const std::string& kind = a.text(1);
      // Without this test any other word would count as supply, because the code below singles out
      // only "time".
      if (kind != "time" && kind != "supply") a.Fail("expected time or supply, found '" + kind + "'");
      UseHeld("garden buff", kind == "time" ? "item_timer1" : "item_supplement1", true);
      if (kind == "time") {
        garden->Add_TimeBuff();
      } else {
        garden->Add_SupplyBuff();
      }
    } else {
      a.Fail("expected open, shelf, place or buff, found '" + what + "'");
    }
  }, "garden open | shelf N | place SLOT ITEM | buff time|supply");

  t.AddCheck("garden", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    const std::string want = "garden " + a.text(0) + " " + a.text(1) + " " + a.text(2);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const int slot = a.Int(0, 1, Harvest_Section::m_iSlotPlantCount);
    Area_Harvest* garden = Garden(r, "check garden");
    Harvest_Section* section = garden->CurrentSection();
    // No current section and no such slot both lead to a failed check instead of a null access.
    // Slot 1 in the script is index 0 here.
    Harvest_Slot* place = section ? section->Slot(slot - 1) : nullptr;
    if (!place) return ScriptCheckResult::Fail(want, "(no such pot place)");
    // Level and condition are joined by one space, so both must match, and a failure shows the two
    // together.
    const std::string found = std::string(Harvest_Slot::Name(place->Level())) + " " + Harvest_Slot::Name(place->Condition());
    if (found == a.text(1) + " " + a.text(2)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check garden SLOT LEVEL CONDITION");
}

}  // namespace game
