/*
 * Passes Set and Get to a PopupHookSlot typed with quests that answer no to everything.
 */
#include "game/popup/IPopupQuest.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

// False keeps a feature closed and matches no quest code, the interface's answer while no quests
// are known.
struct NoQuest final : IPopupQuest {
  static constexpr const char* kHook = "quests";
  bool CanUseHere(QuestOpen) const override { return false; }
  bool IsCurrentQuest(const std::string&) const override { return false; }
  void Check_ClearQuest(const std::string&) override {}
};

using Slot = PopupHookSlot<IPopupQuest, NoQuest>;

}  // namespace

void IPopupQuest::Set(IPopupQuest* hook) { Slot::Set(hook); }
IPopupQuest& IPopupQuest::Get() { return Slot::Get(); }

}  // namespace game
