// Stand-in until the mileage shops are built; then rewritten: the mileage shops and their events.
// Until then: the back key closes the mileage shop screen, and the running mileage event is one window of
// dates (set by the event schedule, or by tests).
#pragma once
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

  bool m_isEvent = false;
  MileageShop_Type m_eventType = MileageShop_Type::HALLOWEEN;
  std::string m_strEventStart;
  std::string m_strEventEnd;

  engine::Ref<engine::GameObject> m_mileageShopUI;
  // The event mileage count; the stand-in keeps it here until the mileage item is built.
  int MileageCount() const { return m_mileageCount; }
  void MileageCount(int value) { m_mileageCount = value; }
  int m_mileageCount = 0;
};

}  // namespace game
