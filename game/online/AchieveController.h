// Stand-in until the online services are built; then rewritten: the achievement list and its reports.
// Until then: the achievement list the game reports to the game-services platform.
#pragma once

namespace game {

class AchieveController {
 public:
  // Only the values the catalogue reports; the numbers are the platform's achievement slots.
  enum class ACHICVE {
    GOLD1 = 0, GOLD2 = 1, GOLD3 = 2, GOLD4 = 3, GOLD5 = 4, GOLD6 = 5,
    EARNINGS1 = 6, EARNINGS2 = 7, EARNINGS3 = 8, EARNINGS4 = 9, EARNINGS5 = 10, EARNINGS6 = 11,
    EARNINGS7 = 12, EARNINGS8 = 13, EARNINGS9 = 14, EARNINGS10 = 15, EARNINGS11 = 16, EARNINGS12 = 17,
    EARNINGS13 = 18, EARNINGS14 = 19,
    USE_ITEM_TIMER1 = 29, USE_ITEM_TIMER2 = 30, USE_ITEM_TIMER3 = 31, USE_ITEM_TIMER4 = 32, USE_ITEM_TIMER5 = 33,
    USE_ITEM_SUPP1 = 34, USE_ITEM_SUPP2 = 35, USE_ITEM_SUPP3 = 36, USE_ITEM_SUPP4 = 37, USE_ITEM_SUPP5 = 38,
    USE_ITEM_HINT1 = 39, USE_ITEM_HINT2 = 40, USE_ITEM_HINT3 = 41, USE_ITEM_HINT4 = 42,
    FIRST_CURRENCY = 26,
    // filled in by the store item button work: the free hearts taken (5, 10, 50, 100, 300).
    FREE_HEART1 = 43, FREE_HEART2 = 44, FREE_HEART3 = 45, FREE_HEART4 = 46, FREE_HEART5 = 47,
    TUTORIAL_CLEAR = 26,  // filled in by the mailbox work: the support mail's name for the same slot
    DOWN_DOLL = 88,
    // The soul catches; their slots are ours until the platform's list is known.
    CATCH_OOL1 = 48, CATCH_OOL2 = 49, CATCH_OOL3 = 50, CATCH_OOL4 = 51, CATCH_OOL5 = 52, CATCH_OOL6 = 53,
    CATCH_OOL7 = 54, CATCH_OOL8 = 55,
    // The roasting counts; their slots are ours until the platform's list is known.
    ROASTING1 = 56, ROASTING2 = 57, ROASTING3 = 58, ROASTING4 = 59, ROASTING5 = 60, ROASTING6 = 61,
    ROASTING7 = 62, ROASTING8 = 63,
    // The harvest counts; their slots are ours until the platform's list is known.
    HARVEST1 = 100, HARVEST2, HARVEST3, HARVEST4, HARVEST5, HARVEST6, HARVEST7, HARVEST8, HARVEST9, HARVEST10,
    HARVEST11, HARVEST12, HARVEST13, HARVEST14, HARVEST15, HARVEST16,
    // The drying and emptying counts of the garden; their slots are ours until the platform's list is known.
    DRY1 = 120, DRY2, DRY3, DRY4, DRY5, DRY6, DRY7, DRY8, DEAD_POT1 = 130, DEAD_POT2, DEAD_POT3,
    // The spinning collections; their slots are ours until the platform's list is known.
    SPINN1 = 140, SPINN2, SPINN3, SPINN4, SPINN5, SPINN6, SPINN7,
    // The started adventures; their slots are ours until the platform's list is known.
    ADVENTURE1 = 150, ADVENTURE2, ADVENTURE3, ADVENTURE4, ADVENTURE5,
  };
};

}  // namespace game
