/*
 * Passes achievement reports and the request to show achievements on to GPGSManager, holds the
 * table of achievement families and builds the id text of a single achievement.
 */
#include "game/online/AchieveController.h"

#include "game/core/GameSettings.h"
#include "game/online/GPGSManager.h"

namespace game {

using A = AchieveController::ACHICVE;
// Each row gives a family's name with its first and last step; a family of one step, such as
// LOGIN, repeats the same member. A new row needs the array size raised here and in the class.
const AchieveController::Family AchieveController::kFamilies[18] = {
    {"GOLD", A::GOLD1, A::GOLD6},
    {"EARNINGS", A::EARNINGS1, A::EARNINGS14},
    {"REWARD_AD", A::REWARD_AD1, A::REWARD_AD6},
    {"TUTORIAL_CLEAR", A::TUTORIAL_CLEAR, A::TUTORIAL_CLEAR},
    {"LOGIN", A::LOGIN, A::LOGIN},
    {"FIRST_CURRENCY", A::FIRST_CURRENCY, A::FIRST_CURRENCY},
    {"USE_ITEM_TIMER", A::USE_ITEM_TIMER1, A::USE_ITEM_TIMER5},
    {"USE_ITEM_SUPP", A::USE_ITEM_SUPP1, A::USE_ITEM_SUPP5},
    {"USE_ITEM_HINT", A::USE_ITEM_HINT1, A::USE_ITEM_HINT4},
    {"FREE_HEART", A::FREE_HEART1, A::FREE_HEART5},
    {"HARVEST", A::HARVEST1, A::HARVEST16},
    {"DRY", A::DRY1, A::DRY8},
    {"DEAD_POT", A::DEAD_POT1, A::DEAD_POT3},
    {"ROASTING", A::ROASTING1, A::ROASTING8},
    {"ADVENTURE", A::ADVENTURE1, A::ADVENTURE5},
    {"DOWN_DOLL", A::DOWN_DOLL, A::DOWN_DOLL},
    {"SPINN", A::SPINN1, A::SPINN7},
    {"CATCH_OOL", A::CATCH_OOL1, A::CATCH_OOL8},
};

void AchieveController::Achieve(ACHICVE _eAchive) { GPGSManager::instance()->Achieve(_eAchive); }

void AchieveController::Show_Achive() { GPGSManager::instance()->Show_Achieve(); }

// The number is the enum's own value, so reordering ACHICVE changes the ids. Value 12 after the
// prefix written here gives "teashop.achievement.12".
std::string AchieveController::AchievementId(ACHICVE achieve) {
  return GameSettings::GetString("achievement_id_prefix", "teashop.achievement.") + std::to_string(static_cast<int>(achieve));
}

}  // namespace game
