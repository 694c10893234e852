// Stand-in until the season pass is built; then rewritten: the season pass and its stars.
// Until then: the season-pass screen the back key looks at, and the season codes the shops compare.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class SeasonPassManager : public Singleton<SeasonPassManager> {
 public:
  static constexpr const char* kTypeName = "SeasonPassManager";

  // Recomputes the first claimable stage; recorded until the season pass is built.
  void Refresh_Get_New();
  // Redraws the open season-pass screen; recorded. filled in by the season pass work
  void Refresh_SeasonPassUI();
  // Resets the current season's saved progress; recorded until the season pass is built. // filled in by the mailbox work
  void Reset_SaveData();

  // Nothing while no season is current; otherwise adds that many "Starpowder" (the star effect
  // toward the special button comes with the season pass).
  void Get_Star_forPopup(int count);
  // Adds that many season stars ("Starpowder") while a season runs.
  void Get_Star(int count);
  // The mileage getting effect for that count; adds nothing. Recorded until the effect is built.
  void Get_Mileage_forPopup(int count);
  // Shows the season-pass screen; recorded until the screen is built. filled in by the season pass work
  void Display_SeasonPass();
  engine::Ref<engine::GameObject> m_seasonPass;
  // The season data has arrived from the server; the lowest stage whose reward can be taken, -1
  // for none. filled in by the season pass work
  bool m_reciveServerData = false;
  int m_canGetNewOne = 0;
  std::string m_currentSeasonCode;

  // True exactly for the current season code.
  bool Can_Display(const std::string& seasonCode) const { return seasonCode == m_currentSeasonCode; }
  // True for an empty key; false without "SP_"; otherwise whether the number after the key's last
  // "_" is not above the current season's ("SP_2104" while none is current); false when either
  // number does not read.
  bool Is_PrevSeasonItem(const std::string& seasonKey) const;
};

}  // namespace game
