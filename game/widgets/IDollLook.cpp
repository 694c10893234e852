#include "game/widgets/IDollLook.h"

#include "game/widgets/HookPoint.h"
#include "game/widgets/MissingHook.h"

namespace game {

namespace {

class NoDollLook : public IDollLook {
 public:
  void Dress(const SaveDollInfo&, engine::GameObject*) override { MissingHook::Tell("IDollLook"); }
  void Dress(const std::vector<std::string>&, const std::vector<std::string>&, engine::GameObject*) override {
    MissingHook::Tell("IDollLook");
  }
  void Mark_Special(engine::GameObject*, int) override { MissingHook::Tell("IDollLook"); }
};

using Point = HookPoint<IDollLook, NoDollLook>;

}  // namespace

void IDollLook::Set(IDollLook* look) { Point::Set(look); }
IDollLook& IDollLook::Get() { return Point::Get(); }

}  // namespace game
