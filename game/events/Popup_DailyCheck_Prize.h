// The seasonal check-in popups with a prize list (what one random box or seed may hold), a link to
// another event (the mileage shop or the yarn bowl) and, in one form, a pack offer bought for money.
// They offer no streak, total or cycle rewards. The four forms differ only in their style row.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/events/Popup_DailyCheck_Paged.h"

namespace game {

class Popup_DailyCheck_Prize : public Popup_DailyCheck_Paged {
 public:
  enum class LINK { MILEAGE, YARNBOWL };
  struct PrizeStyle {
    const char* name;       // "Halloween"
    bool paged;             // false: one new cell per day reward (ThanksGiving)
    const char* table;      // "JsonRandomItemData.json"
    const char* box;        // "HalloweenBox"
    bool withCounts;
    const char* pack;       // the pack offered while not owned, or null
    LINK link;
    const char* linkText, *goText;
    bool countdown;
  };
  static const PrizeStyle* FindPrize(const std::string& name);

  void Init_DailyCheck() override;
  void Init_DailyPopup() override;
  void Check_ConfirmButton() override;
  void Refresh() override;
  void Set_Calendar() override;
  void Clear() override;
  void Set_Continues() override {}
  void ReSet_Continues() override {}
  void ReSet_Random() override {}
  void Check_ContinuesDay() override {}
  void Set_Text() override;

  void Load_JsonData_RandomSeed();
  void Set_SeedRewardUI();
  void Enable_ThisPack();
  void OnClick_Pack();
  void Buy();
  void OnClick_Link();
  void OnClick_Chat();
  void OnClick_BigInfo();

  const PrizeStyle* m_prize = nullptr;
  engine::Ref<engine::GameObject> m_randoomSeedRewardSlotRoot;
  std::vector<engine::Ref<engine::GameObject>> m_randoomSeedRewardSlotList;
  std::vector<std::pair<int, int>> m_seedItemData;
  engine::Ref<engine::Text> m_linkText, m_goLinkText;
  engine::Ref<engine::GameObject> m_link;
  engine::Ref<engine::GameObject> m_pack;
  int m_packItemCode = 0;
  engine::Ref<engine::GameObject> m_lightBoxInfo, m_infoChat;

 private:
  bool m_loaded = false;
};

}  // namespace game
