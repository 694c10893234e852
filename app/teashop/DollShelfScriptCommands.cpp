/*
 * Puts finished dolls on the shelf, lets customers order them and opens the shelf screen, with
 * checks on which keys are taken. Make builds a recipe from item names and hands it to the
 * workshop screen, which stores it under a new key; Order then points a waiting customer at a doll
 * already stored. Order makes its tests before it changes the seat, so a refused command leaves
 * the seat as it was. Item codes, keys and hit points come from the managers and the save, not
 * from the script.
 */
#include "app/teashop/DollShelfScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/UI_Hall.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Throws for an unknown name, so a wrong species or thread stops Make before anything reaches the
// shelf.
int Code(const std::string& variableName) {
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(variableName);
  if (!item) throw engine::ScriptFailure("shelf: no item " + variableName);
  return item->m_iItemCode;
}

Area_Doll* Workshop() {
  return dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
}

void Make(const ScriptArgs& a) {
  a.Expect(4, 5);
  UI_Doll* screen = UIManager::instance()->UI_DOLL();
  if (!screen) throw engine::ScriptFailure("shelf make: the scene has no doll workshop screen");
  const std::string species = a.text(1);
  const int thread = Code(a.text(2));
  UI_DollMake::DollInfo info;
  // Fills one body part's three fields. The image name doubles as the item's variable name: the
  // word head with the species text fox gives paper_head_fox, which is then looked up for its
  // code. The thread code is the same for the five parts.
  auto part = [&](const char* word, std::string& image, int& code, int& threadCode) {
    image = std::string("paper_") + word + "_" + species;
    code = Code(image);
    threadCode = thread;
  };
  part("head", info.m_headImageName, info.m_headCode, info.m_headThreadCode);
  part("body", info.m_bodyImageName, info.m_bodyCode, info.m_bodyThreadCode);
  part("ear", info.m_earImageName, info.m_earCode, info.m_earThreadCode);
  part("leg", info.m_legImageName, info.m_legCode, info.m_legThreadCode);
  part("tail", info.m_tailImageName, info.m_tailCode, info.m_tailThreadCode);
  info.m_isSpecial = a.size() == 5 && a.text(4) == "special";
  // The optional fifth word must be exactly special; something else is refused here, before a
  // shelf key is asked for.
  if (a.size() == 5 && !info.m_isSpecial) a.Fail("expected special");
  const std::string key = screen->Get_shelfKey();
  // An empty key is the screen's way of saying that no place is left, so it must be caught before
  // the doll is added.
  if (key.empty()) throw engine::ScriptFailure("shelf make: every shelf key holds a doll");
  std::shared_ptr<SaveManager::SaveDollInfo> saved = UI_DollShelf::Get_DollInfo(&info);
  // The recipe is first turned into its saved form because SetCode works on that form; the
  // resulting set code goes along with the doll.
  screen->Add_Doll_InShelf(info, key, DollShelf::SetCode(*saved));
  // The name the player gives in the getting popup; a set doll keeps its set's name.
  std::shared_ptr<SaveManager::SaveDollInfo> stored = SaveManager::instance()->Get_SaveDollInfo(key);
  // Names the doll just if the shelf stored it without a name. The record is saved again with its
  // parts, threads, hit points, lock and accessories passed back, so NAME is the one value that
  // changes.
  if (stored && stored->m_strDollName.empty())
    SaveManager::instance()->Save_DollInfo(key, a.text(3), stored->m_iPartsCodes, stored->m_iThreadCodes, stored->m_hp,
                                           stored->m_isLock, &stored->m_decoCodes);
}

void Order(ScenarioRunner& r, const ScriptArgs& a) {
  a.Expect(3, 3);
  if (!r.running()) throw engine::ScriptFailure("shelf order: the game is not running");
  UI_Hall* hall = UIManager::instance()->UI_HALL();
  if (!hall) throw engine::ScriptFailure("shelf order: the scene has no hall screen");
  const int index = a.Int(1);
  Hall_Customer* seat = hall->Get_Customer(index);
  // The customer must be in the WAIT state; an empty seat and a customer at another stage are
  // refused with the same message.
  if (!seat || seat->STATE() != Hall_Customer::State::WAIT)
    throw engine::ScriptFailure("shelf order: no customer waits at seat " + a.text(1));
  const std::string& key = a.text(2);
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  if (!doll || DollShelf::IsFree(key)) throw engine::ScriptFailure("shelf order: no doll under " + key);
  // The key and name must be on the seat as well as in the bill call below, and both come from the
  // stored doll, so they cannot disagree.
  seat->m_strDollCode = key;
  seat->m_strDollName = doll->m_strDollName;
  hall->Init_Bill("", index, -1, key, doll->m_strDollName);
}

}  // namespace

void DollShelfScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCommand("shelf", [](ScenarioRunner& r, const ScriptArgs& a) {
    // The widest count that the actions need; make and order narrow it themselves.
    a.Expect(1, 5);
    if (!r.running()) throw engine::ScriptFailure("shelf: the game is not running");
    if (a.text(0) == "make") return Make(a);
    if (a.text(0) == "order") return Order(r, a);
    if (a.text(0) == "open") {
      UI_Doll* screen = UIManager::instance()->UI_DOLL();
      if (!screen) throw engine::ScriptFailure("shelf open: the scene has no doll workshop screen");
      return screen->OnClick_ButtonShelfUI();
    }
    a.Fail("expected make, order or open");
  }, "shelf make SPECIES THREAD NAME [special] | shelf order SEAT KEY | shelf open");
  t.AddCheck("shelf", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "shelf " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    if (a.text(1) != "free" && a.text(1) != "held") a.Fail("expected free or held");
    const bool free = DollShelf::IsFree(a.text(0));
    // Passes when expectation and state agree: held with free at false compares false with false.
    // Other words were refused above, as they would count as held.
    if ((a.text(1) == "free") == free) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, free ? "free" : "held");
  }, "check shelf KEY free|held");
  t.AddCheck("shelf-keys", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "shelf-keys " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Area_Doll* workshop = Workshop();
    if (!workshop) return ScriptCheckResult::Fail(want, "(no doll workshop)");
    // Counts the keys that the workshop area lists, which makes this a view of the area and not a
    // direct read of the save.
    const std::string found = std::to_string(workshop->Get_DollKey_inShelf().size());
    if (found == a.text(0)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check shelf-keys N");
}

}  // namespace game
