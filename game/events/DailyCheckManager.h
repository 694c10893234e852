// The holder of every check-in event: sets up the dated events the game runs, and answers the main
// screen's menu, the end of the first tutorial and the back key for them.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class DailyCheckEvent;
class DailyCheckReproduct;

class DailyCheckManager : public Singleton<DailyCheckManager> {
 public:
  static constexpr const char* kTypeName = "DailyCheckManager";

  // Suffixes of the save keys (each key is the event's name followed by one).
  static constexpr const char* m_receiveContext = "Receive_Daily";
  static constexpr const char* m_checkContext = "Check_Daily";
  static constexpr const char* m_today = "Today_Daily";
  static constexpr const char* m_continues = "Continues_Daily";
  static constexpr const char* m_total = "Total_Daily";
  static constexpr const char* m_checkDate = "Date_Daily";
  static constexpr const char* m_totalGetCountContext = "Total_Get_Daily";

  ~DailyCheckManager() override;
  // Sets the events up once, when the scene starts.
  void Start() override;
  void Check_Popups();
  // Whether any event may show its popup (the menu's check-in entry).
  bool CanDisplay() const;
  // The popup of the first event that may show one.
  void Display_DailyCheckPopup();
  // Hides every event's popup (a tutorial takes the screen).
  void Disable_Popups();
  // Whether some event's popup is open.
  bool Is_PopupShown() const;
  // Closes the first open popup and gives true; false when none was open.
  bool Back_ButtonClick();

  // The re-release sale as the check-in sees it; a local view over the sale until set otherwise.
  DailyCheckReproduct* Reproduct();

  std::vector<engine::Ref<DailyCheckEvent>> m_dailyCheckEvents;
  // The layer the popups are built under (null: they are built under the manager's object).
  engine::Ref<engine::GameObject> m_popupRoot;
  DailyCheckReproduct* m_reproduct = nullptr;

 private:
  bool m_checked = false;
};

}  // namespace game
