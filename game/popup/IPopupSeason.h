// What the popups ask of the season pass: which season runs, its name, and a star for a named doll.
#pragma once
#include <string>

namespace game {

class IPopupSeason {
 public:
  virtual ~IPopupSeason() = default;
  // The running season's code; empty before the season is known.
  virtual std::string CurrentSeasonCode() const = 0;
  // The running season's name in the player's language.
  virtual std::string Get_SeasonName() const = 0;
  // Stars earned from a popup.
  virtual void Get_Star_forPopup(int count) = 0;

  static void Set(IPopupSeason* hook);
  static IPopupSeason& Get();
};

}  // namespace game
