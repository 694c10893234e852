/*
 * Lets a scenario open the book's customer pages, mark items as found, store custom dolls and work
 * the doll list, then check that list's slots. The found and keep-doll verbs write through
 * SaveManager and need no open book, while scroll and tap throw unless the doll tab is on screen.
 * The checks read the same list but report a hidden tab as a failed result. A tap reaches only
 * cells that are currently placed, so a script scrolls to a distant cell first.
 */
#include "app/teashop/BookScriptCommands.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "engine/ui/Button.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_DollShelf.h"
#include "game/mainscreen/UI_Main.h"
#include "game/story/BookDollSlots.h"
#include "game/story/DollBookUI.h"
#include "game/story/UI_Book.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Throws instead of returning a marker value, so callers can pass the result on as a real item
// code.
int Code(const std::string& variableName) {
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(variableName);
  if (!item) throw engine::ScriptFailure("book: no item " + variableName);
  return item->m_iItemCode;
}

// The doll tab's list while the book shows it.
DollBookUI* DollList() {
  // Returns null rather than throwing, which lets the checks turn a hidden tab into a failed
  // result. The list counts only while it is active in the hierarchy, so a closed book and a
  // different tab look the same.
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (!main || !main->m_noteUI) return nullptr;
  DollBookUI* list = main->m_noteUI->GetComponentInChildren<DollBookUI>(false);
  return list && list->gameObject()->activeInHierarchy() ? list : nullptr;
}

// The throwing form of DollList for commands. It also vouches for m_scrollRect, which callers use
// without testing.
DollBookUI* ShownList(const std::string& command) {
  DollBookUI* list = DollList();
  if (!list || !list->m_scrollRect) throw engine::ScriptFailure(command + ": the book's doll tab is not shown");
  return list;
}

// All five parts come from one species and share one thread. Each name is looked up before the
// save call, so an unknown part or thread throws with nothing stored.
void KeepDoll(const ScriptArgs& a) {
  a.Expect(5, 5);
  const std::string species = a.text(2);
  const int thread = Code(a.text(3));
  UI_DollMake::DollInfo info;
  auto part = [&](const char* word, std::string& image, int& code, int& threadCode) {
    // For the word "head" and the species "bear" this gives "paper_head_bear", which must exist as
    // an item name.
    image = std::string("paper_") + word + "_" + species;
    code = Code(image);
    threadCode = thread;
  };
  part("head", info.m_headImageName, info.m_headCode, info.m_headThreadCode);
  part("body", info.m_bodyImageName, info.m_bodyCode, info.m_bodyThreadCode);
  part("ear", info.m_earImageName, info.m_earCode, info.m_earThreadCode);
  part("leg", info.m_legImageName, info.m_legCode, info.m_legThreadCode);
  part("tail", info.m_tailImageName, info.m_tailCode, info.m_tailThreadCode);
  // Turns the image names and codes into the save layout; only its part and thread code arrays are
  // passed on, and the doll's name comes from the script.
  std::shared_ptr<SaveManager::SaveDollInfo> doll = UI_DollShelf::Get_DollInfo(&info);
  if (!doll) throw engine::ScriptFailure("book keep-doll: the doll cannot be built");
  SaveManager::instance()->Save_DollInfo(BookDollSlots::NoteKey(a.Int(1, 0, 1000)), a.text(4), doll->m_iPartsCodes,
                                         doll->m_iThreadCodes, 100, false);
}

void TapCell(const ScriptArgs& a) {
  DollBookUI* list = ShownList("book tap");
  const int index = a.Int(1, 0);
  for (ScrollRectCell& cell : list->m_scrollRect->AllCells()) {
    // A cell object can carry the wanted index and still be hidden, so the search goes on past it.
    if (cell.Index != index || !cell.Item || !cell.Item->activeInHierarchy()) continue;
    engine::Button* button = cell.Item->GetComponent<engine::Button>();
    if (!button) throw engine::ScriptFailure("book tap: cell " + a.text(1) + " has no button");
    // Presses the button component directly, so no screen position is involved.
    button->Press();
    return;
  }
  // An index beyond the end of the list ends here as well, because no active cell carries it.
  throw engine::ScriptFailure("book tap: cell " + a.text(1) + " is not placed (book scroll to it first)");
}

}  // namespace

void BookScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCommand("book", [](ScenarioRunner& r, const ScriptArgs& a) {
    if (!r.running()) throw engine::ScriptFailure("book: the game is not running");
    a.Expect(1, 5);
    const std::string& what = a.text(0);
    if (what == "customer") {
      a.Expect(1, 2);
      UI_Main* main = UIManager::instance()->UI_MAIN();
      UI_Book* book = main && main->m_noteUI ? main->m_noteUI->GetComponent<UI_Book>() : nullptr;
      if (!book) throw engine::ScriptFailure("book: the main screen has no book");
      // The book is shown first, then switched to the customers, and only then is a page opened.
      // Without CODE it stays as ChangeCategory leaves it.
      main->m_noteUI->SetActive(true);
      book->ChangeCategory(UI_Book::BOOK_TYPE::CUSTOMER);
      if (a.size() == 2) book->Open_CustomerPage(a.text(1));
      return;
    }
    // The customer verb, the only one that may stand alone, has returned by now. From here a
    // second argument is required, which the branches below read as text(1).
    a.Expect(2, 5);
    if (what == "found") {
      a.Expect(3, 3);
      if (a.text(1) != "tea" && a.text(1) != "doll") a.Fail("expected tea or doll");
      // Code runs while the arguments are evaluated, so an unknown item throws before the book
      // list is written.
      SaveManager::instance()->Save_BookInfo(a.text(1) == "tea" ? "Tea" : "Doll", Code(a.text(2)));
    } else if (what == "keep-doll") {
      KeepDoll(a);
    } else if (what == "scroll") {
      a.Expect(2, 2);
      ShownList("book scroll")->m_scrollRect->JumpTo(a.Int(1, 0));
    } else if (what == "tap") {
      a.Expect(2, 2);
      TapCell(a);
    } else {
      a.Fail("expected customer, found, keep-doll, scroll or tap");
    }
  }, "book customer [CODE] / book found tea|doll NAME / book keep-doll SLOT SPECIES THREAD NAME / book scroll INDEX / book tap INDEX");
  t.AddCheck("book-key", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "book-key " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    DollBookUI* list = DollList();
    if (!list) return ScriptCheckResult::Fail(want, "(the doll tab is not shown)");
    const size_t index = static_cast<size_t>(a.Int(0, 0));
    // An index past the end reads as "none" instead of failing: with three slots, "book-key 3
    // none" passes.
    const std::string found = index < list->m_customDollCodeList.size() ? list->m_customDollCodeList[index] : "none";
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check book-key INDEX KEY|none");
  t.AddCheck("book-slots", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "book-slots " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    DollBookUI* list = DollList();
    if (!list) return ScriptCheckResult::Fail(want, "(the doll tab is not shown)");
    // Compared as text, so a slot count of 3 matches "3" but not "03".
    if (std::to_string(list->m_customDollSlotCount) == a.text(0)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, std::to_string(list->m_customDollSlotCount));
  }, "check book-slots N");
}

}  // namespace game
