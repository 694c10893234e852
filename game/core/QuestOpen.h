// The features that quests open, owned here so the deep-link receiver can name one without the quests.
#pragma once

namespace game {

enum class QuestOpen {
  INTEROIR = 1,
  HARVEST = 2,
  SPECIAL_SHOP = 3,
  ROASTING = 4,
  SPINNING = 5,
  MAKE_DOLL = 6,
  GIVE_DOLL = 7,
  GIVE_TEA = 8,
  OOL = 9,
  ADVENTURE = 10,
  FIX_DOLL = 11,
  DOLL_DECO = 12,
  END = 13,
};

}  // namespace game
