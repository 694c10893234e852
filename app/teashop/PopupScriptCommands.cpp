/*
 * Lets scripts open and close popups and check which ones are open and which toasts have shown.
 * Open turns the words of a command into one call on the PopupManager, with null callbacks
 * wherever that call takes them. IsOpen reads what is open now, while Toasted searches the
 * manager's record of toasts. The commands throw when the game is not running; the checks return a
 * failed result instead.
 */
#include "app/teashop/PopupScriptCommands.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "engine/script/ScriptText.h"
#include "game/core/ItemManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupToast.h"
#include "game/popup/SimplePopupController.h"
#include "game/widgets/RandomScrollEffect.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

PopupManager* Popups(ScenarioRunner& r) {
  if (!r.running()) throw engine::ScriptFailure("popup: the game is not running");
  return PopupManager::instance();
}

// Looks the item up by the name in argument i and reports a script error if the item table has
// none.
const ItemManager::ItemInfo* ItemNamed(const ScriptArgs& a, size_t i) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(a.text(i));
  if (!item) a.Fail("an item name");
  return item;
}

// Collects the arguments from index `from` to the end; the list is empty when none are left.
std::vector<std::string> Rest(const ScriptArgs& a, size_t from) {
  std::vector<std::string> list;
  for (size_t i = from; i < a.size(); ++i) list.push_back(a.text(i));
  return list;
}

// Argument 0 is the word "popup" and argument 1 the kind, so a kind's own arguments start at 2 and
// the Expect counts include both words. The kind words are tested before the text is taken as a
// popup code. The result is the manager's own answer, or true for the kinds whose call is not
// asked for one.
bool Open(PopupManager* p, const ScriptArgs& a) {
  using ATLAS = ResourceManager::ATLAS;
  const std::string& kind = a.text(1);
  if (kind == "toast") {
    a.Expect(3, 3);
    return p->Initiate_ToastPopup(a.text(2));
  }
  if (kind == "roulette") {
    p->Init_RandomRoullet(nullptr);
    return true;
  }
  if (kind == "long") {
    a.Expect(3, 4);
    return p->Initiate_SimplePopup_long(a.text(2), nullptr, nullptr, ATLAS::Banner, "", 0, a.size() > 3 ? a.text(3) : "");
  }
  if (kind == "icon") {
    a.Expect(4, 4);
    return p->Initiate_SimplePopup_changeIcon(a.text(2), nullptr, nullptr, ATLAS::Icon, a.text(3));
  }
  if (kind == "item") {
    a.Expect(4, 5);
    // The price is optional: with four arguments 0 is passed.
    return p->Initiate_SimplePopup(ItemNamed(a, 2), a.text(3), nullptr, nullptr, ATLAS::Icon, "Dollar",
                                   a.size() > 4 ? a.Int(4) : 0);
  }
  if (kind == "pricelist") {
    // The least is 6, which leaves one price: popup, pricelist, ITEM, CODE, TYPE, PRICE. With 20
    // arguments Rest yields 15 prices.
    a.Expect(6, 20);
    return p->Initiate_SimplePopup(ItemNamed(a, 2), a.text(3), nullptr, nullptr, a.text(4), Rest(a, 5), ATLAS::Icon);
  }
  if (kind == "reproduct") {
    a.Expect(6, 6);
    // The script puts the item before the code, but the call takes the code first. The item goes
    // in twice, as its record and as its name in a list of one.
    return p->Initiate_SimplePopup_forReproduct(a.text(3), nullptr, nullptr, ItemNamed(a, 2), {a.text(2)},
                                                a.Int(4), a.Int(5));
  }
  if (kind == "datasave") {
    a.Expect(3, 3);
    return p->Initiate_SimplePopup_DataSave(a.text(2), nullptr, nullptr, ATLAS::Icon, "", 0, "");
  }
  if (kind == "timer") {
    a.Expect(3, 3);
    // The timer belongs to a simple popup that is already open, so the script must open one first.
    if (!p->Get_CurrentSimplePopup()) throw engine::ScriptFailure("open popup timer: no simple popup is open");
    p->Set_SimplepopupTimer(static_cast<float>(a.Number(2, 0.0, engine::ScriptArgs::kLongestSeconds)));
    return true;
  }
  // Any other word is a popup code, and the arguments after it become the list of texts: `open
  // popup CODE a b` passes a and b.
  return p->Initiate_SimplePopup(kind, nullptr, nullptr, ATLAS::Icon, "", 0, Rest(a, 2));
}

// Toast, roulette and blocker are judged by their objects being active in the hierarchy, and a
// missing object counts as closed. Any other code is looked up in the controller's list of open
// popups, where one match is enough.
bool IsOpen(PopupManager* p, const std::string& code) {
  auto shown = [](engine::GameObject* go) { return go && go->activeInHierarchy(); };
  if (code == "toast") return p->m_popupToast && shown(p->m_popupToast->gameObject());
  if (code == "roulette") return p->m_randomEffect && shown(p->m_randomEffect->gameObject());
  if (code == "blocker") return shown(p->m_rightBox.get());
  for (const auto& open : p->Controller()->m_openPopups) {
    if (open.code == code) return true;
  }
  return false;
}

// Whether a toast showed the text, or the text of the code, in the player's language.
bool Toasted(PopupManager* p, const std::string& textOrCode) {
  const std::string text = p->GetOutputContext(textOrCode);
  for (const std::string& shown : p->m_toasts) {
    if (shown == textOrCode || shown == text) return true;
  }
  return false;
}

std::string Toasts(const PopupManager* p) {
  if (p->m_toasts.empty()) return "no toast";
  return "toasts " + engine::ScriptText::JoinQuoted(p->m_toasts, 8);
}

}  // namespace

void PopupScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCommand("open", [](ScenarioRunner& r, const ScriptArgs& a) {
    // The size is tested first, so argument 0 is not read from an empty list.
    if (a.size() < 2 || a.text(0) != "popup") a.Fail("popup CODE");
    if (!Open(Popups(r), a)) throw engine::ScriptFailure("open popup " + a.text(1) + ": nothing opened");
  }, "open popup CODE [ARG...]");

  t.AddCommand("close", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (a.text(0) != "popup") a.Fail("popup");
    PopupManager* popups = Popups(r);
    // The simple popups on top first, down to one that must be answered.
    if (SimplePopupController* simple = popups->m_simplePopupController) simple->Close_Dismissable();
    // Runs after the dismissable popups are closed, and also when there is no simple popup
    // controller.
    popups->OnClick_RightBox();
  }, "close popup");

  t.AddCheck("popup", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string& want = a.text(1);
    if (want != "open" && want != "closed") a.Fail("open or closed");
    if (!r.running()) return ScriptCheckResult::Fail("popup " + a.text(0) + " " + want, "(the game is not running)");
    const bool open = IsOpen(PopupManager::instance(), a.text(0));
    // Passes when both sides agree: open and "open", or not open and "closed".
    if (open == (want == "open")) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("popup " + a.text(0) + " " + want, open ? "open" : "closed");
  }, "check popup CODE open|closed");

  t.AddCheck("toast", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "a toast showing " + engine::ScriptText::Quote(a.text(0));
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    PopupManager* p = PopupManager::instance();
    // The record is searched, not the screen, so a toast that has already faded still passes;
    // `check popup toast open` asks whether one is visible.
    if (Toasted(p, a.text(0))) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, Toasts(p));
  }, "check toast \"TEXT\"|CODE");

  t.AddCheck("no-toast", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(0, 1);
    const std::string want = a.empty() ? std::string("no toast") : "no toast showing " + engine::ScriptText::Quote(a.text(0));
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    PopupManager* p = PopupManager::instance();
    // Without an argument any recorded toast fails the check; with one, only a toast of that text
    // or code does.
    const bool shown = a.empty() ? !p->m_toasts.empty() : Toasted(p, a.text(0));
    if (!shown) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, Toasts(p));
  }, "check no-toast [\"TEXT\"|CODE]");
}

}  // namespace game
