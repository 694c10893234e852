/*
 * Supplies the fallback screen set for the time when no implementation is registered: each call
 * logs the missing hook, then does nothing or answers false or a null mark.
 */
#include "game/core/IScreenSet.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoScreenSet : public IScreenSet {
 public:
  void Gather(UIManager&) override { Missing(); }
  void Find(UIManager&, Screen) override { Missing(); }
  void OpenOptionHowTo(UIManager&, const std::string&) override { Missing(); }
  bool TutorialShown(const UIManager&) override { return Missing(), false; }
  void RefreshMoney(UIManager&) override { Missing(); }
  void StoryMode(UIManager&, bool) override { Missing(); }
  void ShowMain(UIManager&, bool) override { Missing(); }
  void TurnOffScreens(UIManager&) override { Missing(); }
  // Callers of the three mark getters must be ready for null, which is the answer here.
  NewIcon* ShopMark(UIManager&) override { return Missing(), nullptr; }
  NewIcon* NoteButtonMark(UIManager&) override { return Missing(), nullptr; }
  NewIcon* TabMark(UIManager&, BookType) override { return Missing(), nullptr; }

 private:
  static void Missing() { HookLog::Missing("IScreenSet"); }
};

}  // namespace

IScreenSet& IScreenSet::Get() {
  static NoScreenSet none;
  return HookSlot<IScreenSet>::Or(none);
}

}  // namespace game
