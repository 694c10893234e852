/*
 * Passes Set and Get to a PopupHookSlot typed with a doll view that draws nothing.
 */
#include "game/popup/IPopupDollView.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

// Both overloads are overridden, the saved doll and the part pictures with colours, since leaving
// one out would keep the struct abstract.
struct NoDollView final : IPopupDollView {
  static constexpr const char* kHook = "doll view";
  void Set_Doll_withSpine(const SaveManager::SaveDollInfo&, engine::GameObject*) override {}
  void Set_Doll_withSpine(const std::vector<std::string>&, const std::vector<std::string>&,
                          engine::GameObject*) override {}
};

using Slot = PopupHookSlot<IPopupDollView, NoDollView>;

}  // namespace

void IPopupDollView::Set(IPopupDollView* hook) { Slot::Set(hook); }
IPopupDollView& IPopupDollView::Get() { return Slot::Get(); }

}  // namespace game
