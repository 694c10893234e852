// The interior as the save sees it: InteriorManager's hall names and a placed Item_Interior's record.
#pragma once
#include "game/core/IInteriorRecords.h"

namespace game {

class CoreInteriorRecords : public IInteriorRecords {
 public:
  std::string FirstHallName() override;
  void Describe(const Item_Interior& item, SaveInteriorInfo& info) override;
};

}  // namespace game
