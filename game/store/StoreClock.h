// The store's own clock: its day, the subscription kit's daily mail, the special shop's four
// cool-downs with their badge and widget, and the remote switch that can stop the game.
#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class StoreClock {
 public:
  static constexpr const char* kVoteCode = "CE_waxmokqpbajdvahbqff";

  // The day yyyyMMdd of a text that begins with one; -1 for an empty text or one that does not.
  static int Parse_Date(const std::string& localTime);
  // The device's UTC clock plus nine hours as "yyyyMMddHHmmss": the day the store keeps.
  static std::string StoreNowText();

  // The kit's step for the day of localTime: an expiry mail once the end time has passed (or cannot
  // be read), else one mail for a day later than the last paid one. True when a day was paid.
  bool KitItemManage(const std::string& localTime);
  // Records now (store time) as the kit's last paid day.
  static void Take_SubscriptionItem();

  // Asks for the vote count and tests the one of the last reply: false (and the quitting popup)
  // when it is negative.
  bool Is_IOS_Package_Server();
  void Recive_Count(const std::string& code, int count);

  // Reads the four end times back as remaining seconds (0 for an empty key).
  void Restore_CoolTimes();
  // Makes all four categories ready now and saves it.
  void Reset_Penguin();

  // Once before the first frame: the store day, the kit, the remote switch.
  void Start();
  // Every frame: the cool-downs counted down by the plain frame time, the badge under badgeHost and
  // the special shop's widget, then the day change against the current-time text.
  void Frame(float frameSeconds, const std::string& currentTimeText, engine::GameObject* badgeHost);

  float m_fCoolTime_Free = 0.0f;
  float m_fCoolTime_Doll = 0.0f;
  float m_fCoolTime_Harvest = 0.0f;
  float m_fCoolTime_Tea = 0.0f;
  int m_today = 0;
  bool m_isFirst = true;
  bool m_canWidget = true;
  int m_checkCount = 0;
};

}  // namespace game
