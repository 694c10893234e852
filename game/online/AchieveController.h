// The achievement list and the forwarding of reports and of the achievements screen to the game services
// (GPGSManager); sits on the same object as ServerManager.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/Achievement.h"

namespace game {

class AchieveController : public engine::Component {
 public:
  // The achievement list lives in core, so the item and save records can report to it.
  using ACHICVE = game::ACHICVE;
  // How many achievements the platform has.
  static constexpr int kCount = static_cast<int>(ACHICVE::CATCH_OOL8) + 1;

  // The families in slot order: each one's name (the text code is "achieve_" + name) and its members.
  struct Family {
    const char* name;
    ACHICVE first;
    ACHICVE last;
  };
  static const Family kFamilies[18];

  // Reports the achievement through the game services.
  void Achieve(ACHICVE _eAchive);
  // The game services' achievements screen when signed in, else nothing.
  void Show_Achive();
  // The game services' id of an achievement: the setting "achievement_id_prefix" (default
  // "teashop.achievement.") followed by its slot number.
  static std::string AchievementId(ACHICVE achieve);
};

}  // namespace game
