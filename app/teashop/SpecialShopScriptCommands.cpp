/*
 * Opens and closes the special shop from a script and checks its offers, ad gifts and cool-downs
 * by category. "special note" copies a category's saved texts into a static map, and later checks
 * compare the save store's current texts with that copy, so a note has to come before the change a
 * script wants to detect. The "shown" check needs no note: it renders the buttons on screen and
 * the saved offers in one format and compares the two. The map is the only state kept here.
 */
#include "app/teashop/SpecialShopScriptCommands.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/store/Button_SpecialStoreItem.h"
#include "game/store/SpecialShopRules.h"
#include "game/store/SpecialShopUI.h"
#include "game/store/SpecialShop_CategoryButton.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;
using CATEGORY = SpecialShop_CategoryButton::CATEGORY;

namespace {

// The two saved texts exactly as they stood when noted; they are compared whole and not parsed.
struct Noted {
  std::string offers;
  std::string gift;
};
// The map is created on first use and lasts as long as the process, so notes are not cleared when
// a game or script ends.
std::map<CATEGORY, Noted>& Remembered() {
  static std::map<CATEGORY, Noted> noted;
  return noted;
}

// Matches the word against the four categories' own names. NONE is not accepted as a word; only
// "open" without a category passes it.
CATEGORY Category(const ScriptArgs& a, size_t i) {
  for (CATEGORY c : {CATEGORY::FREE, CATEGORY::DOLL, CATEGORY::TEA, CATEGORY::HARVEST}) {
    if (a.text(i) == SpecialShop_CategoryButton::Name(c)) return c;
  }
  a.Fail("expected FREE, DOLL, TEA or HARVEST, found '" + a.text(i) + "'");
}

std::string General(const std::string& key) { return SaveManager::instance()->Get_GeneralInfo(key); }
// The save keys are built from the category name, so FREE reads "FREEshop" here and "FREE_AD_GIFT"
// below.
std::string OffersOf(CATEGORY c) { return General(SpecialShop_CategoryButton::Name(c) + "shop"); }
std::string GiftOf(CATEGORY c) { return General(SpecialShop_CategoryButton::Name(c) + "_AD_GIFT"); }

SpecialShopUI* Screen() {
  StoreManager* store = StoreManager::instance();
  return store->m_specialShop ? store->m_specialShop->GetComponent<SpecialShopUI>() : nullptr;
}

// "code x count" of each offer button shown, in order.
std::string ShownOffers(SpecialShopUI& ui) {
  std::string shown;
  for (const engine::Ref<engine::GameObject>& entry : ui.m_itemObjectList) {
    // Entries that are gone or hidden are passed over, so leftover buttons from a longer list do
    // not count as offers.
    if (!entry || !entry->activeInHierarchy()) continue;
    const auto* button = entry->GetComponent<Button_SpecialStoreItem>();
    if (!button) continue;
    // A space goes only between entries: code 12 with count 3, then code 7 with count 1, gives
    // "12x3 7x1".
    shown += (shown.empty() ? "" : " ") + std::to_string(button->ITEM_CODE()) + "x" + std::to_string(button->m_totalCount);
  }
  return shown;
}

// Must write the same format as ShownOffers, because the "shown" check compares the two texts
// directly, order included.
std::string SavedOffers(CATEGORY c) {
  std::string saved;
  for (const SpecialShopRules::Offer& offer : SpecialShop_CategoryButton::Get_ItemDict(c))
    saved += (saved.empty() ? "" : " ") + std::to_string(offer.code) + "x" + std::to_string(offer.count);
  return saved;
}

// Empty is tested first, so "none" wins even if the noted text was empty too. With "A" noted, "A"
// now is "same" and "B" is "new". A misspelled expectation is a script error, not a failed check.
ScriptCheckResult SameNewNone(const ScriptArgs& a, const std::string& want, const std::string& now, const std::string& noted) {
  const std::string& value = a.text(2);
  if (value != "same" && value != "new" && value != "none") a.Fail("expected same, new or none, found '" + value + "'");
  const std::string found = now.empty() ? "none" : now == noted ? "same" : "new";
  return found == value ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found + " (\"" + now + "\")");
}

}  // namespace

void SpecialShopScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("special", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 2);
    if (!r.running()) throw engine::ScriptFailure("special: the game is not running");
    const std::string& what = a.text(0);
    if (what == "open") {
      StoreManager::instance()->Open_SpecialShop(a.size() == 2 ? Category(a, 1) : CATEGORY::NONE);
    } else if (what == "close") {
      a.Expect(1, 1);
      StoreManager::instance()->Close_SpecialShop();
    } else if (what == "note") {
      a.Expect(2, 2);
      const CATEGORY c = Category(a, 1);
      // Offers and gift are noted together, and a second note for the category replaces both.
      Remembered()[c] = {OffersOf(c), GiftOf(c)};
    } else {
      a.Fail("expected open, close or note, found '" + what + "'");
    }
  }, "special open [CATEGORY] | special close | special note CATEGORY");

  runner.commands().AddCheck("special", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    std::string want = "special";
    for (size_t i = 0; i < a.size(); ++i) want += " " + a.text(i);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::string& what = a.text(0);
    const CATEGORY c = Category(a, 1);
    // A category that was never noted gets an empty entry here, so any saved offers then read as
    // "new".
    if (what == "offers") return SameNewNone(a, want, OffersOf(c), Remembered()[c].offers);
    if (what == "gift") return SameNewNone(a, want, GiftOf(c), Remembered()[c].gift);
    if (what == "cooling") {
      a.Expect(3, 3);
      const float* cool = SpecialShop_CategoryButton::CoolTimeOf(c);
      // A category without a cool-down value counts as not cooling, and so does a value of exactly
      // 0.
      const std::string found = cool && *cool > 0.0f ? "true" : "false";
      return found == a.text(2) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
    }
    if (what == "shown") {
      a.Expect(2, 2);
      SpecialShopUI* ui = Screen();
      if (!ui || !ui->isActiveAndEnabled()) return ScriptCheckResult::Fail(want, "(the special shop is not shown)");
      const std::string shown = ShownOffers(*ui), saved = SavedOffers(c);
      // Without this test an empty screen would equal an empty save and the check would pass with
      // nothing shown.
      if (saved.empty()) return ScriptCheckResult::Fail(want, "(no saved offers)");
      return shown == saved ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want + " (" + saved + ")", "\"" + shown + "\"");
    }
    a.Fail("expected offers, shown, cooling or gift, found '" + what + "'");
  });
}

}  // namespace game
