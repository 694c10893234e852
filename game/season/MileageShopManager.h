// Stand-in until the mileage shops are built; then rewritten: the mileage shops and their events.
// Until then: the back key closes the mileage shop screen, and the running mileage event is one window of
// dates (set by the local event schedule, or by tests), which starts the event quest chain.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class MileageShopManager : public Singleton<MileageShopManager> {
 public:
  static constexpr const char* kTypeName = "MileageShopManager";

  // When the mileage shop screen is shown, closes it and gives true; otherwise false.
  bool Back_ButtonClick();

  enum class MileageShop_Type { HALLOWEEN = 0, NEWYEAR = 1, CHRISTMAS = 2, SUMMER = 3 };
  // True when the running mileage event is of that type: m_isEvent, or, with no flag set, the
  // device's UTC now inside [m_strEventStart, m_strEventEnd) ("yyyyMMddHHmmss").
  bool CurrentMileageDate(MileageShop_Type type) const;

  // The local schedule standing in for the server's: the event's type and its first and last game days
  // ("yyyyMMdd", both inside the event).
  struct EventSchedule {
    MileageShop_Type type = MileageShop_Type::HALLOWEEN;
    std::string firstDay;
    std::string lastDay;
  };
  // The setting read for the schedule: "SUMMER,20260701,20260831".
  static constexpr const char* kScheduleSetting = "mileage_event";
  // A script's schedule for the starts that follow (it outlives a relaunch); none: the setting again.
  static void Set_ScriptSchedule(std::optional<EventSchedule> schedule) { s_scriptSchedule = std::move(schedule); }
  // The script's schedule, else the setting's; none when neither names an event (a bad setting is logged).
  static std::optional<EventSchedule> Get_Schedule();
  static std::optional<MileageShop_Type> Parse_Type(const std::string& name);
  // Once per scene: decides whether the scheduled event runs on today's game day, then starts the event
  // quest chain.
  void Initiate();

  bool m_isEvent = false;
  MileageShop_Type m_eventType = MileageShop_Type::HALLOWEEN;
  std::string m_strEventStart;
  std::string m_strEventEnd;

  engine::Ref<engine::GameObject> m_mileageShopUI;
  // The event mileage count; the stand-in keeps it here until the mileage item is built.
  int MileageCount() const { return m_mileageCount; }
  void MileageCount(int value) { m_mileageCount = value; }
  int m_mileageCount = 0;

 private:
  inline static std::optional<EventSchedule> s_scriptSchedule;
  bool m_isInitiated = false;
};

}  // namespace game
