/*
 * Notes the mileage shop's state once and later compares the live shop with that note. `mileage
 * note` stores the lineup and the currency; `mileage-lineup` and `mileage-paid` read them back, so
 * a script has to note before the change it wants to test. `mileage-slots` and `mileage-button`
 * look only at the present state and need no note.
 */
#include "app/teashop/MileageScriptCommands.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/season/MileageShopItem.h"
#include "game/season/MileageShopManager.h"
#include "game/season/MileageShopUI.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// The baseline of a comparison, held by value, so later changes in the shop leave it as it was.
struct Noted {
  std::vector<std::string> lineup;
  int currency = 0;
};
// The one baseline shared by the handlers, created at the first call. It starts with an empty
// lineup and currency 0, and each new note replaces it whole.
Noted& Note() {
  static Noted noted;
  return noted;
}

// Puts a comma before each key but the first: A and B give "A,B", and an empty list gives an empty
// text.
std::string Joined(const std::vector<std::string>& keys) {
  std::string text;
  for (size_t i = 0; i < keys.size(); ++i) text += (i ? "," : "") + keys[i];
  return text;
}

}  // namespace

void MileageScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("mileage", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (a.text(0) != "note") a.Fail("expected note, found '" + a.text(0) + "'");
    if (!r.running()) throw engine::ScriptFailure("mileage note: the game is not running");
    MileageShopManager* shop = MileageShopManager::instance();
    Note() = Noted{shop->Get_SlotList(), shop->MileageCount()};
  }, "mileage note");

  runner.commands().AddCheck("mileage-slots", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    MileageShopManager* shop = MileageShopManager::instance();
    const std::vector<std::string>& keys = shop->Get_SlotList();
    // The set drops repeats, so keys A, B, B count as 3 keys but 2 distinct.
    const std::set<std::string> distinct(keys.begin(), keys.end());
    const size_t withRows = static_cast<size_t>(std::count_if(keys.begin(), keys.end(), [shop](const std::string& k) { return shop->Get_Data(k) != nullptr; }));
    // Stays 0 while no shop screen exists, so a check for a positive N needs the screen open.
    size_t shown = 0;
    if (MileageShopUI* screen = shop->m_shopUI.get()) {
      for (const auto& slot : screen->Slots())
        if (slot && slot->gameObject()->activeSelf() && slot->HasRow()) ++shown;
    }
    // All four counts must equal N. With N = 6 and no screen, the found text is "6 keys, 6
    // distinct, 6 with goods, 0 shown", which fails and names the count that is off.
    const std::string found = std::to_string(keys.size()) + " keys, " + std::to_string(distinct.size()) + " distinct, " +
                              std::to_string(withRows) + " with goods, " + std::to_string(shown) + " shown";
    const std::string want = a.text(0) + " keys, " + a.text(0) + " distinct, " + a.text(0) + " with goods, " + a.text(0) + " shown";
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("mileage-lineup", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (a.text(0) != "same" && a.text(0) != "new") a.Fail("expected same or new, found '" + a.text(0) + "'");
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    const std::vector<std::string>& keys = MileageShopManager::instance()->Get_SlotList();
    // Vector equality includes the order: B,A is not the same lineup as a noted A,B.
    const bool same = keys == Note().lineup;
    // An empty lineup fails both words, so a shop without goods cannot pass as "new".
    const bool pass = (a.text(0) == "same") == same && !keys.empty();
    return pass ? ScriptCheckResult::Pass()
                : ScriptCheckResult::Fail(a.text(0) + " (noted " + Joined(Note().lineup) + ")", Joined(keys));
  });

  runner.commands().AddCheck("mileage-paid", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const int index = a.Int(0);
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    MileageShopManager* shop = MileageShopManager::instance();
    const std::vector<std::string>& keys = shop->Get_SlotList();
    // The index counts from 0: a lineup of 6 keys accepts 0 to 5.
    if (index < 0 || index >= static_cast<int>(keys.size())) return ScriptCheckResult::Fail(a.text(0), "(no such slot)");
    const std::string& key = keys[static_cast<size_t>(index)];
    const MileageItemData* row = shop->Get_Data(key);
    const int price = row ? row->m_priceCount : 0;
    // With 500 noted and a price of 120 the wanted currency is 380. A price taken twice would
    // leave 260 and fail.
    const std::string want = "bought " + key + ", currency " + std::to_string(Note().currency - price);
    const auto& bought = shop->Get_BuyList();
    // The key must stand in the buy list exactly once; a second entry reads "not bought" as well.
    const std::string found = std::string(std::count(bought.begin(), bought.end(), key) == 1 ? "bought " : "not bought ") + key +
                              ", currency " + std::to_string(shop->MileageCount());
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("mileage-button", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    engine::GameObject* button = MileageShopManager::instance()->m_shopIcon.get();
    // A null icon is "gone". An existing one is "hidden" also when only a parent is inactive,
    // since the whole hierarchy counts.
    const std::string found = !button ? "gone" : button->activeInHierarchy() ? "shown" : "hidden";
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(a.text(0), found);
  });
}

}  // namespace game
