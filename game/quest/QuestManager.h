// The quest line: the quest table and records, the offers the hall hands out, acceptance, goals,
// claims and the features that quests open.
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/QuestOpen.h"
#include "game/core/QuestSaveInfo.h"
#include "game/core/Singleton.h"
#include "game/data/questData.h"
#include "game/quest/EventDayQuests.h"
#include "game/quest/EventQuestController.h"

namespace game {

class QuestManager : public Singleton<QuestManager> {
 public:
  static constexpr const char* kTypeName = "QuestManager";
  static constexpr const char* kQuestTable = "JsonQuest.json";
  // The general key holding the opened features as a bit mask.
  static constexpr const char* kOpenAreaKey = "OpenArea";
  static constexpr int kMaxOpenQuests = 5;
  // Slots of the daily quests in the quest records.
  static constexpr int kDailySlot = 6;
  static constexpr int kFinalDailySlot = 7;
  static constexpr float kCheckPeriod = 0.3f;

  // The features that quests open.
  using OPEN = QuestOpen;

  // The kinds of progress other subsystems report.
  enum class TYPE { Serve = 0, Harvest = 1, Dry = 2, Roast = 3, Earn = 4, doll = 5, Adventure = 6, Soul = 7, Gift = 8, AnyServe = 9, None = 10 };

  // The scene's start of the quest line, once the areas exist: restores the opened features, loads the
  // table, restores or expires the open quests, fills the queues and starts the goal checker.
  void Initiate();
  bool IsInitiated() const { return m_isInitiated; }

  // ---- the table and the records ----
  // The quest table by code; loaded first while it is empty.
  std::map<std::string, questData>& QuestDataDic();
  std::map<std::string, bool>& ClearData() { return m_clearDatas; }
  // Every code of that kind, in table order.
  std::vector<std::string> Get_QuestCode_Kind(const std::string& kind);
  void Load_JsonData();
  // Loads the rows of an already-read table (tests feed their own).
  void Load_JsonRows(const std::vector<questData>& rows);
  void Create_QuestSaveData();
  void Load_RandomItemCodes(const std::string& code);
  void Save_RandomItemInfo(const std::string& code, int itemCode, int count);
  void Save_RandomItemInfo(const std::string& code, const std::vector<int>& itemCodes, const std::vector<int>& counts);
  int Get_RandomItemCode(const std::string& code) const;
  int Get_RandomItemCount(const std::string& code) const;
  std::optional<std::vector<int>> Get_RandomItemCodes(const std::string& code) const;
  std::optional<std::vector<int>> Get_RandomItemCounts(const std::string& code) const;
  // Draws that many distinct codes from the list (fewer when the list has fewer distinct codes).
  std::vector<int> Get_RandomItemCode(int count, const std::vector<int>& itemCodes);

  // ---- offers and the customer counters ----
  void Increase_Term();
  bool Can_Quest() const { return m_currentTerm >= m_term; }
  bool Can_RepeatQuest() const { return m_currentRandTerm >= m_randTerm; }
  void Init_MainTerm();
  void Init_RepeatTerm();
  void Init_Term();
  // A uniform draw in [min, max) from the quest line's own stream.
  int Draw(int min, int max) { return m_random.RangeInt(min, max); }
  engine::Random& Stream() { return m_random; }
  void Increase_MainTerm() { ++m_currentTerm; }
  void Increase_ReturnTerm() { ++m_currentReturnTerm; }
  void Increase_RepeatTerm() { ++m_currentRandTerm; }
  bool IsReturnNormalQuest();
  // The main or normal quest the next offer may carry, or ""; it stays in its queue.
  std::string Get_QuestCode();
  // A repeat quest with its goal drawn, or "".
  std::string Get_RandomQuestCode();
  // Whether a normal or repeat quest may take a slot now: the last free one is kept for the main line
  // while no main quest is open and one waits, so side quests never block a newcomer's way on.
  bool Has_SlotForSideQuest() const;
  void Init_QuestCodeQueue();
  void Sort_Queue();
  void Remove_ManatoryQuestQueue();
  bool CanOut_RepeatQuest(const std::string& code) const;
  void Set_RandomQuest(const std::string& code);
  // The quests that wait for this one, in table order.
  std::vector<std::string> Get_QuestCode_requireCodes(const std::string& code);
  // True once for a quest the player has not looked at yet.
  bool Is_UnckeckQuestCode(const std::string& code);
  void Check_QuestButton(const std::string& code);

  // ---- acceptance, progress and claims ----
  void Add_Quest(const std::string& code);
  void Give_Item(const std::string& code);
  // A goal event of an open quest: sets its flag and raises its complete count.
  void Check_ClearQuest(const std::string& code);
  void Clear_Quest();
  void Increase_QuestCurrentCount(const std::string& code, const std::vector<int>& counts);
  // A quest other than a repeat quest counts from its first goal event on; otherwise its flag.
  bool IsQuestClear(const std::string& code) const;
  bool IsCurrentQuest(const std::string& code) const;
  // Closes a claimed quest, queues its successors and plays its cut-scene.
  void Clear_Quest(const std::string& code);
  void Start_CutScene(const std::string& code);
  void Check_QuestClear(const std::string& code);
  void Remove_Quest(const std::string& code);
  void Reset_QuestNum();
  // Pays the reward of a cleared open quest, takes what it needed and closes it; false (logged) when the
  // quest is not open or not cleared.
  bool Claim_Quest(const std::string& code);

  // ---- feature opening ----
  // GIVE_DOLL and GIVE_TEA always; any other once its flag is set.
  bool CanUseHere(OPEN feature) const;
  void Open_Area_byType(OPEN feature);
  void Open_Somthing(OPEN feature);
  void Open_Something(const std::string& code);
  void Save_AreaOpen(OPEN feature);
  void Open_Area();
  void Open_All();
  void Open_Everything_forText();
  // The bit a feature has in "OpenArea"; 0 outside 1 to 12.
  static int FeatureBit(OPEN feature);

  // ---- goal tests ----
  void Check_ClearQuest_Cor();
  // One pass of the periodic checker.
  void Check_ClearQuest_Pass();
  bool Is_ClearQuest(std::vector<std::string>& names, std::vector<std::string>& counts);
  bool Is_ClearQuest(const std::vector<int>& itemCodes, const std::vector<int>& counts);
  bool Is_ClearQuest_Doll(const std::string& code, const std::vector<std::string>& names,
                          std::vector<std::string>& counts, bool special);
  void Check_DollRandomQuest();
  void Check_DollNoteQuest(const std::string& code);
  void Check_HarvestQuest(const std::string& code);
  int Check_SpecialQuest(const std::string& code);
  bool IsClearQuest_butCantClear(const std::string& code);
  bool Have_Doll_itemCode(const std::vector<int>& itemCodes, const std::vector<int>& counts);
  bool Check_HaveDoll(const std::string& code, const std::vector<std::string>& names, std::vector<std::string>& counts,
                      bool special);
  // Shows that a quest's goal is met: the main screen's quest-clear widget and the quest tab's badge.
  void Show_QuestClear(const std::string& code);

  // The shelf dolls of an item code (special ones only when asked, locked ones only when asked); the
  // doll workshop sets it, until then no doll is counted.
  std::function<int(int itemCode, bool special, bool includeLock)> m_dollCounter;
  // Whether the garden holds a seed of that item code; the garden sets it.
  std::function<bool(int itemCode)> m_harvestContains;

  // ---- daily quests (worked by DailyQuestList, DailyQuestDay and DailyQuestProgress) ----
  static constexpr int m_maxDailyQuestCount = 5;
  // The start of the day's daily quests; the code is the saved running one whose deadline lies ahead.
  void Set_DailyQuest(const std::string& code);
  // The rollover at every end of the game day while the game runs.
  void Init_DailyQuest();
  std::string Make_DailyQuestList();
  std::string Get_RandomDailyQuestCode_byCategoryNum(const std::vector<std::string>& codes, int category);
  std::string Get_RandomItem_forDaily(const std::string& placeholder);
  bool Judge_CanDisplay_Mat(int itemCode);
  bool Create_EventQuestData(const std::string& code, float seconds, int slot);
  // The running daily quest replaced after a rewarded ad; false when nothing changed.
  bool Reset_DailyQuest();
  // The day's daily quests still to come after the running one.
  int CurrentDailyQuestNum() const { return static_cast<int>(m_dailyQuestQueue.size()); }
  // A progress report from a workshop; counts toward the running daily quest when it matches its need.
  void Increase_RequireCount_Daily(TYPE kind, const std::string& name, int amount);
  void Check_ClearDailyFinQuest();
  // The tea the running daily "Serve" quest asks for, or -1.
  int Get_DailyQuestMenu() const;
  // Counts the day down and rolls it over at midnight of the game day.
  void Update() override;

  // ---- the event chain ----
  // The event chain's component on this object, added on first use.
  game::EventQuestController& EventQuestController();
  // Collects the running mileage event's quests and restores or draws today's chain; the mileage shop
  // calls it once at its start.
  void Init_EventQuestController();

  // ---- start-up season notices ----
  void See_EventPopup();
  void NeverSeeAgain();
  void Display_RemovePopup();
  // The notice two seconds from now.
  void See();

  // ---- event-day quests (nothing starts an event day yet) ----
  void Init_EventQuestQueue(const std::string& kind, const std::string& code) { m_eventDay.Init_EventQuestQueue(kind, code); }
  void Init_EventFinQuest(const std::string& kind) { m_eventDay.Init_EventFinQuest(kind); }
  void Check_ClearEventFinQuest() { m_eventDay.Check_ClearEventFinQuest(); }
  void Increase_RequireCount_Event(TYPE type, const std::string& name, int amount);
  void Clear_AllEventQuest() { m_eventDay.Clear_AllEventQuest(); }
  EventDayQuests& EventDay() { return m_eventDay; }

  // ---- the shared data model ----
  std::map<std::string, questData> m_questDataDic;
  // Table order of the codes (the map is sorted by code).
  std::vector<std::string> m_tableOrder;
  std::map<std::string, bool> m_clearDatas;
  std::map<std::string, std::string> m_QuestRandomItems;
  std::deque<std::string> m_MandatoryQuests;
  std::deque<std::string> m_NormalQuests;
  std::vector<std::string> m_RepeatQuests;
  std::deque<std::string> m_NormalQuests_Return;
  std::vector<std::string> m_uncheckQuestCodeList;
  std::vector<std::string> m_currentQuestCodes;
  // No offer before the start draws the first terms.
  static constexpr int kNoOfferYet = 1 << 30;
  int m_term = kNoOfferYet;
  int m_currentTerm = 0;
  int m_randTerm = kNoOfferYet;
  int m_currentRandTerm = 0;
  int m_currentReturnTerm = 0;
  std::array<bool, 13> m_canOpenSomething{};
  // The open features seen as a set over the flags above, for code that names them one by one.
  class OpenFeatures {
   public:
    explicit OpenFeatures(std::array<bool, 13>& flags) : m_flags(flags) {}
    void insert(OPEN feature) { Set(feature, true); }
    void erase(OPEN feature) { Set(feature, false); }
    size_t count(OPEN feature) const { return In(feature) && m_flags[static_cast<size_t>(feature)] ? 1 : 0; }
    void clear() { m_flags.fill(false); }

   private:
    static bool In(OPEN feature) { return static_cast<int>(feature) >= 1 && static_cast<int>(feature) <= 12; }
    void Set(OPEN feature, bool on) {
      if (In(feature)) m_flags[static_cast<size_t>(feature)] = on;
    }
    std::array<bool, 13>& m_flags;
  };
  OpenFeatures m_openFeatures{m_canOpenSomething};
  bool isRemoveQuest = false;
  std::string m_currentDailyQuestCode;
  std::string m_finDailyQuestCode;
  std::deque<std::string> m_dailyQuestQueue;
  // Seconds left of the game day.
  float m_time = 0.0f;
  // The game day (yyyyMMdd) the daily quests in hand belong to.
  int m_dailyDay = 0;
  // Whether the three-doll repeat quest may still announce its goal; the daily rollover does not wait on it.
  bool m_isFirst = true;
  // The tea a serving daily asks for; the kitchen's quest draw unless a test sets another.
  std::function<int()> m_dailyTeaDraw;
  // The authored first reward of each daily row, before a list wrote a drawn item over it.
  std::map<std::string, std::string> m_dailyRewardPlaceholders;

 private:
  // Complete count of a quest's record; 0 without one.
  int CompleteCount(const std::string& code);
  // Every target count reached (true without targets).
  static bool CountsReached(const QuestSaveInfo& record);
  bool RequiresMet(const questData& row, bool withTutorials);
  // Puts a quest in line by its kind, unless it is there or open.
  void Enqueue(const std::string& code);
  bool IsQueued(const std::string& code) const;

  engine::Ref<game::EventQuestController> m_eventQuestController;
  EventDayQuests m_eventDay{*this};
  // The quest line draws from its own stream, so offers never shift the draws of the hall's customers.
  engine::Random m_random;
  bool m_isInitiated = false;
  bool m_isCheckerRunning = false;
};

}  // namespace game
