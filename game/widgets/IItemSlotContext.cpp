/*
 * Lets item slots ask about their surroundings through a registered implementation. The fallback
 * reports the missing hook and answers false to the three screen questions, so an Item_UI slot set
 * up without a scroll then keeps its buttons disabled.
 */
#include "game/widgets/IItemSlotContext.h"

#include "game/core/HookSlot.h"
#include "game/core/HookLog.h"

namespace game {

namespace {

class NoItemSlotContext : public IItemSlotContext {
 public:
  bool InItemPopup(const engine::Component&) const override { return Missing(); }
  bool InSpinningWheel(const engine::Component&) const override { return Missing(); }
  bool InStoreButton(const engine::Component&) const override { return Missing(); }
  std::string SeasonCode() const override {
    Missing();
    return {};
  }

 private:
  static bool Missing() {
    HookLog::Missing("IItemSlotContext");
    return false;
  }
};

using Point = HookPoint<IItemSlotContext, NoItemSlotContext>;

}  // namespace

void IItemSlotContext::Set(IItemSlotContext* context) { Point::Set(context); }
IItemSlotContext& IItemSlotContext::Get() { return Point::Get(); }

}  // namespace game
