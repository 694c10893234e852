/*
 * Connects the roulette to prize handling through a registered implementation. The fallback
 * reports the missing hook and says no item is a doll pack, while its unpacking and counting calls
 * change nothing.
 */
#include "game/widgets/IRoulettePrize.h"

#include "game/core/HookSlot.h"
#include "game/core/HookLog.h"

namespace game {

namespace {

class NoRoulettePrize : public IRoulettePrize {
 public:
  bool Is_PackDollItem(int) const override {
    HookLog::Missing("IRoulettePrize");
    return false;
  }
  void Pack_DollItems(int, int) override { HookLog::Missing("IRoulettePrize"); }
  void Count_QuestRoulette() override { HookLog::Missing("IRoulettePrize"); }
};

using Point = HookPoint<IRoulettePrize, NoRoulettePrize>;

}  // namespace

void IRoulettePrize::Set(IRoulettePrize* prize) { Point::Set(prize); }
IRoulettePrize& IRoulettePrize::Get() { return Point::Get(); }

}  // namespace game
