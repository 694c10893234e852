// The daily shop: the currency shop's "daily" items, each sold once per local day of the device.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyShopController {
 public:
  static constexpr const char* m_dateKey = "Daily_Date";

  // Sets the information line and takes the item codes of the "daily" sub-category.
  void Initialize(std::vector<int> dailyCodes);
  void Init_ItemCodeList(std::vector<int> dailyCodes) { m_itemCodes = std::move(dailyCodes); }
  // Shown when the daily tab opens (then the day is checked), hidden on every other tab.
  void Enable_InfoText();
  void Disable_InfoText();
  // On a local day other than the one saved, the bought daily items are taken away and today saved.
  void CheckAndRefresh_Date();
  void Refresh_Items();
  static std::string Get_SaveTime();
  // The device's local date, yyyyMMdd.
  static std::string Get_CurrentTime();
  bool Is_DailyItem(int code) const;
  // The item exists and the player holds none.
  static bool Can_BuyDailyItem(int code);

  // The line above the daily list and its container; either may be missing.
  engine::Ref<engine::Text> m_infoText;
  engine::Ref<engine::GameObject> m_infoObj;
  std::vector<int> m_itemCodes;
};

}  // namespace game
