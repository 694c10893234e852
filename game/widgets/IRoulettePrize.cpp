#include "game/widgets/IRoulettePrize.h"

#include "game/widgets/HookPoint.h"
#include "game/widgets/MissingHook.h"

namespace game {

namespace {

class NoRoulettePrize : public IRoulettePrize {
 public:
  bool Is_PackDollItem(int) const override {
    MissingHook::Tell("IRoulettePrize");
    return false;
  }
  void Pack_DollItems(int, int) override { MissingHook::Tell("IRoulettePrize"); }
  void Count_QuestRoulette() override { MissingHook::Tell("IRoulettePrize"); }
};

using Point = HookPoint<IRoulettePrize, NoRoulettePrize>;

}  // namespace

void IRoulettePrize::Set(IRoulettePrize* prize) { Point::Set(prize); }
IRoulettePrize& IRoulettePrize::Get() { return Point::Get(); }

}  // namespace game
