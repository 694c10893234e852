// The strip of areas as input sees it: AreaManager's strip and its first Area_Hall.
#pragma once
#include "game/core/IAreaStrip.h"

namespace game {

class CoreAreaStrip : public IAreaStrip {
 public:
  engine::Component* FirstHall() override;
  bool HallOpen(engine::Component* hall) override;
  void SetHallOpen(engine::Component* hall, bool open) override;
  bool Moveable() override;
  engine::Transform* Strip() override;
  void ShowAreaScreen(bool shown) override;
  void Next() override;
  void Previous() override;
  void SwipedUp() override;
  void GiveBack() override;
};

}  // namespace game
