#include "game/core/IAreaStrip.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoAreaStrip : public IAreaStrip {
 public:
  engine::Component* FirstHall() override { return Missing<engine::Component*>(nullptr); }
  bool HallOpen(engine::Component*) override { return Missing(false); }
  void SetHallOpen(engine::Component*, bool) override { Missing(0); }
  bool Moveable() override { return Missing(false); }
  engine::Transform* Strip() override { return Missing<engine::Transform*>(nullptr); }
  void ShowAreaScreen(bool) override { Missing(0); }
  void Next() override { Missing(0); }
  void Previous() override { Missing(0); }
  void SwipedUp() override { Missing(0); }
  void GiveBack() override { Missing(0); }

 private:
  // Logs, then hands back the neutral answer; the void methods pass 0 only to settle T.
  template <class T>
  static T Missing(T neutral) {
    HookLog::Missing("IAreaStrip");
    return neutral;
  }
};

}  // namespace

IAreaStrip& IAreaStrip::Get() {
  static NoAreaStrip none;
  return HookSlot<IAreaStrip>::Or(none);
}

}  // namespace game
