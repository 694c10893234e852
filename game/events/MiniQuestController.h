// The mini-quest event: the current and the previous theme on the clock, the countdown to their
// start and end, the main-screen button, the theme teas the hall serves (for the theme's quests and
// for the goal shared by all players), sending them to the back end, and the reward mail once a
// theme whose goal was reached has ended.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/events/Database_MiniQuest.h"
#include "game/events/MiniQuest_QuestData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Area_Kitchen;
class Button_MiniQuest;
class GettingEffect;
class MiniQuestServer;
class Popup_MiniQuest;

class MiniQuestController : public Singleton<MiniQuestController> {
 public:
  static constexpr const char* kTypeName = "MiniQuestController";
  static constexpr const char* m_displayPrev = "Display_Prev";
  static constexpr const char* m_totalTeaCode = "_TotalTeaCount";
  static constexpr const char* m_currentTeaCode = "_CurrentTeaCount";
  // The teas on their way to the back end and the id that names that send, kept until it is taken.
  static constexpr const char* kSendingTeaCode = "_SendingTeaCount";
  static constexpr const char* kSendingIdCode = "_SendingId";
  static constexpr const char* kMailPrefix = "Local_MiniQuest_";
  using ThemeData = Database_MiniQuest::ThemeData;

  void Start() override;
  void Update() override;

  // ---- what the other screens call ----
  void CheckAndDisplay_MainButton();
  void Set_Button() { CheckAndDisplay_MainButton(); }
  void Hide_MainButton();
  // True when the popup exists and is shown: the back key is then the popup's.
  bool Enable_Popup() const;
  // A tea served as ordered: counted for the theme's quests.
  void Check_Quest(const std::string& itemName, int count);
  // The same serve: counted for the shared goal when the tea uses a theme item.
  void Sell_ThemeTea(engine::Transform* at, const std::string& itemName, int count);
  void OnClick_MainButton();
  bool Can_Display_Prev(const std::string& themeKey) const;
  int Get_TotalTeaCount(const std::string& themeKey = "") const;
  int Get_CurrentTeaCount() const;
  // The teas of a send not taken by the back end yet (sent again at the next opening).
  int Get_SendingTeaCount() const;
  // Whether the served tea's recipe uses the condition material.
  bool Check_IsTeaMat(const std::string& condition, const std::string& tea);
  // Sends the theme teas served since the last send; they join the player's total once the back end
  // takes them, and a send that failed goes again with the same id.
  void Send_DataToServer();
  bool Can_Recive_RewardItem(int need, int goal) const;
  void Recive_Item(int need, int goal);

  // ---- the quests ----
  void Set_QuestData();
  // The open quests; none while no theme runs.
  std::optional<std::vector<MiniQuest_QuestData*>> Get_QuestList();
  std::vector<std::pair<std::string, MiniQuest_QuestData>>& QuestDict() { return m_questDict; }

  // ---- state ----
  void Initialize_Theme();
  void Set_Thema();
  void Set_Mail();
  void Check_LocalMail(const std::string& themeKey, const std::string& rewardName);
  void Send_Mail(const std::string& themeKey, int count, int goal);
  void Sell_Tea(int count);
  void Effect(engine::Transform* at);
  // One frame of the countdown on the plain frame time (tests step it directly).
  void Countdown(double seconds);

  const ThemeData* CurrentTheme() const { return m_themeData ? &*m_themeData : nullptr; }
  const ThemeData* PrevTheme() const { return m_prevTheme ? &*m_prevTheme : nullptr; }
  float StartTime() const { return m_startTime; }
  double EndTime() const { return m_endTime; }
  std::string RewardItemCode() const { return m_themeData ? m_themeData->m_rewardCode : ""; }
  const Database_MiniQuest& Database() const { return *m_database; }
  // The back end (the cloud table and function through the ServerManager) unless a test set another.
  MiniQuestServer& Server();
  void Set_Server(std::shared_ptr<MiniQuestServer> server) { m_server = std::move(server); }
  // The theme's first item's icon sprite name ("Ice_icon" for ice).
  static std::string ThemeIcon(const std::string& itemName);

  std::unique_ptr<Database_MiniQuest> m_database;
  std::optional<ThemeData> m_themeData;
  std::vector<std::pair<std::string, MiniQuest_QuestData>> m_questDict;
  bool m_isInit = false;
  engine::Ref<engine::GameObject> m_popupRoot;
  engine::Ref<Button_MiniQuest> m_mainButton;
  engine::Ref<Popup_MiniQuest> m_popup;
  float m_startTime = 0.0f;
  double m_endTime = 0.0;
  Area_Kitchen* m_areaKitchen = nullptr;
  std::optional<ThemeData> m_prevTheme;
  engine::Ref<GettingEffect> m_gettingEffect;

 private:
  void MakePopup(bool visible);
  // No prerequisite, or one of this theme that is claimed; a prerequisite outside the theme is logged.
  bool PrerequisiteMet(const std::string& key, const MiniQuest_QuestData& quest) const;
  bool Running() const { return m_themeData && m_startTime <= 0.0f; }
  std::string General(const std::string& key) const;
  std::shared_ptr<MiniQuestServer> m_server;
  bool m_sending = false;
  std::vector<std::string> m_mailed;
};

}  // namespace game
