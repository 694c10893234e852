// The season pass's centre: which season is current (from the back end's event record), the season start
// reset, stars, the claim masks of both tracks, the new-reward badge, the season goods rule and the votes.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class GettingEffect;
class PopupSeasonPass;

class SeasonPassManager : public Singleton<SeasonPassManager> {
 public:
  static constexpr const char* kTypeName = "SeasonPassManager";
  enum class TYPE { free = 0, pay = 1 };
  static const char* TypeName(TYPE type) { return type == TYPE::free ? "free" : "pay"; }

  static constexpr const char* m_key = "SeasonPass";
  static constexpr const char* m_stickerCountKey = "SP_Seasonsticker";
  static constexpr const char* m_voteName = "VoteCount";
  static constexpr int kStarsPerStage = 100;
  // A mask holds stages 1 to 30.
  static constexpr int kMaxStage = 30;
  static constexpr int kAnalyticsVotes = 5000;
  // The November 2022 notice and its never-again key, shown in its days ("yyyyMMddHHmmss", game clock).
  static constexpr const char* kNoticeKey = "simplepopup143";
  static constexpr const char* kNoticeFirst = "20221116000000";
  static constexpr const char* kNoticeLast = "20221130235959";

  // Counts down to the announced season's start while the previous season is current.
  void Update() override;

  // Asks the back end for the event record; the reply goes to Set_Date.
  void Set_SeasonPass();
  // Decides the current season from the record's four texts (days as "yyMMdd").
  void Set_Date(const std::string& current, const std::string& previous, const std::string& startDay,
                const std::string& endDay);
  void Reset_Data();
  // The season start reset; runs once per season code on this device.
  void Reset_SaveData();
  // The season changes: the record is asked for again.
  void Reset_SeasonPassData();
  void Refresh_SeasonPassUI();
  // The current season's name in the player's language (empty without a season).
  std::string Get_SeasonName() const;
  // The layer the pass and its vote stand on, made at the first opening.
  engine::GameObject* Layer();
  // The popup once it has been opened.
  PopupSeasonPass* Popup();
  void Refresh_Get_New();

  // Claim masks: bit n of "SeasonPass_" + track marks stage n claimed.
  bool CanReceive(int stage, TYPE type) const;
  void Save_Receive(int stage, TYPE type);
  void CheckAndSave_StickerCount(int itemCount, int count);
  void Save_StickerCount(int count);
  int Get_StickerCount() const;

  // The back key over the pass: the vote, the list or the rules over it fold first, then the popup
  // closes. False when the pass is not open.
  bool Back_ButtonClick();
  // Opens the pass, except during a tutorial or with no season.
  void Display_SeasonPass();

  // Stars with their fly effect into the main screen's special button.
  void Get_Star_forPopup(int count);
  void Get_Star_forPopup(int count, engine::Vector3 position);
  // Stars with a floating label at a screen point.
  void Get_Star_forToast(engine::Vector3 position, int count);
  void Get_Star(int count);
  // The event currency's fly effect half a second from now (the caller grants the currency).
  void Get_Mileage_forPopup(int count);
  void Mileage_forPopup(int count);

  // The reply's start-up notices: two frames later, the season's notices and the quests' one.
  engine::Routine Display_EventPopup_Cor();
  void Display_EventPopup();
  void Start_SeasonPassPopup();
  void NeverSeeAgain();
  // The season's looks two frames later: the hall's customers and the kitchen's season teas.
  engine::Routine Set_Skins();

  bool Can_Display(const std::string& seasonCode) const { return seasonCode == m_currentSeasonCode; }
  bool Is_PrevSeasonItem(const std::string& seasonKey) const;

  void Get_VoteCount();
  void Save_VoteCount(const std::string& voteCode, int votes, int heartSpent, int dollarSpent);
  void Save_Vote();
  // From kAnalyticsVotes on, every vote is reported; the event is named after the season.
  void Send_VoteCount(const std::string& voteCode, int heartSpent, int dollarSpent);

  // The stage count of the current season's ladder (its last row is the repeating reward).
  int Get_MaxCount() const;
  // Stars owned ("Starpowder").
  static int Stars();
  static bool HasPass();

  // The badge on the main screen's season pass button.
  bool m_newBadge = false;
  engine::Ref<engine::GameObject> m_seasonPass;
  int m_canGetNewOne = 0;
  std::string m_endDate;
  std::string m_currentSeasonCode;
  double m_time = 0;
  std::string m_startDate;
  bool m_isFirst = false;
  bool m_reciveServerData = false;
  int m_voteCount = 0;
  int m_mileageEffectCount = 0;
  bool m_votesResent = false;
  // Seconds between the date checker's looks at the start day.
  static constexpr float kDateCheckSeconds = 60.0f;

 private:
  static std::string MaskKey(TYPE type) { return std::string(m_key) + "_" + TypeName(type); }
  void Init_Timer();
  engine::Routine Start_Mileage();
  // The fly effect of stars or of the event currency, made at its first use over the main screen.
  GettingEffect* Effect(engine::Ref<GettingEffect>& effect, const char* name);
  engine::Ref<GettingEffect> m_starEffect;
  engine::Ref<GettingEffect> m_milegeShopEffect;
  engine::Ref<engine::GameObject> m_layer;
  bool m_timerArmed = false;
  mutable std::string m_rowCountCode;
  mutable int m_rowCount = 0;
  float m_timerWait = 0;
};

}  // namespace game
