// The platform's achievements, which the item and save records count toward and the online services report.
#pragma once

namespace game {

// Every achievement of the platform, in the platform's order: each value is its slot number, so a
// member's number follows from its place here. Families are reached at rising counts, member by
// member.
enum class ACHICVE {
  // The gold held after a change (0-5).
  GOLD1 = 0, GOLD2, GOLD3, GOLD4, GOLD5, GOLD6,
  // The total earned (6-19).
  EARNINGS1, EARNINGS2, EARNINGS3, EARNINGS4, EARNINGS5, EARNINGS6, EARNINGS7, EARNINGS8, EARNINGS9,
  EARNINGS10, EARNINGS11, EARNINGS12, EARNINGS13, EARNINGS14,
  // The rewarded ads watched (20-25).
  REWARD_AD1, REWARD_AD2, REWARD_AD3, REWARD_AD4, REWARD_AD5, REWARD_AD6,
  // Single milestones (26-28).
  TUTORIAL_CLEAR, LOGIN, FIRST_CURRENCY,
  // The items used (29-42).
  USE_ITEM_TIMER1, USE_ITEM_TIMER2, USE_ITEM_TIMER3, USE_ITEM_TIMER4, USE_ITEM_TIMER5,
  USE_ITEM_SUPP1, USE_ITEM_SUPP2, USE_ITEM_SUPP3, USE_ITEM_SUPP4, USE_ITEM_SUPP5,
  USE_ITEM_HINT1, USE_ITEM_HINT2, USE_ITEM_HINT3, USE_ITEM_HINT4,
  // The free hearts taken (43-47).
  FREE_HEART1, FREE_HEART2, FREE_HEART3, FREE_HEART4, FREE_HEART5,
  // The harvests (48-63).
  HARVEST1, HARVEST2, HARVEST3, HARVEST4, HARVEST5, HARVEST6, HARVEST7, HARVEST8, HARVEST9, HARVEST10,
  HARVEST11, HARVEST12, HARVEST13, HARVEST14, HARVEST15, HARVEST16,
  // The dried products and the dead pots emptied (64-74).
  DRY1, DRY2, DRY3, DRY4, DRY5, DRY6, DRY7, DRY8,
  DEAD_POT1, DEAD_POT2, DEAD_POT3,
  // The roasts (75-82).
  ROASTING1, ROASTING2, ROASTING3, ROASTING4, ROASTING5, ROASTING6, ROASTING7, ROASTING8,
  // The adventures sent off (83-87).
  ADVENTURE1, ADVENTURE2, ADVENTURE3, ADVENTURE4, ADVENTURE5,
  // A doll saved with no hit points left (88).
  DOWN_DOLL,
  // The spun threads taken (89-95).
  SPINN1, SPINN2, SPINN3, SPINN4, SPINN5, SPINN6, SPINN7,
  // The ghosts caught (96-103).
  CATCH_OOL1, CATCH_OOL2, CATCH_OOL3, CATCH_OOL4, CATCH_OOL5, CATCH_OOL6, CATCH_OOL7, CATCH_OOL8,
};

}  // namespace game
