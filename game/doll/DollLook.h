// The doll workshop's answer to the widgets' doll views: dresses them as every doll of the game is dressed.
#pragma once
#include "game/widgets/IDollLook.h"

namespace game {

class DollLook : public IDollLook {
 public:
  void Dress(const SaveDollInfo& doll, engine::GameObject* view) override;
  void Dress(const std::vector<std::string>& patterns, const std::vector<std::string>& colours,
             engine::GameObject* view) override;
  void Mark_Special(engine::GameObject* view, int hp) override;
};

}  // namespace game
