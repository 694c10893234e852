/*
 * Passes doll dressing to whichever implementation is registered through the hook point. Until
 * there is one, the fallback class only reports the missing hook, so callers use Get() without a
 * null check and the view stays undressed.
 */
#include "game/widgets/IDollLook.h"

#include "game/core/HookSlot.h"
#include "game/core/HookLog.h"

namespace game {

namespace {

class NoDollLook : public IDollLook {
 public:
  void Dress(const SaveDollInfo&, engine::GameObject*) override { HookLog::Missing("IDollLook"); }
  void Dress(const std::vector<std::string>&, const std::vector<std::string>&, engine::GameObject*) override {
    HookLog::Missing("IDollLook");
  }
  void Mark_Special(engine::GameObject*, int) override { HookLog::Missing("IDollLook"); }
};

using Point = HookPoint<IDollLook, NoDollLook>;

}  // namespace

void IDollLook::Set(IDollLook* look) { Point::Set(look); }
IDollLook& IDollLook::Get() { return Point::Get(); }

}  // namespace game
