// The single tutorial state machine of the main scene: fourteen guided tutorials read from the localised
// tutorial table, ten progress counters that make them due, tutorial mode, the first-time grants and the skip.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class Tutorial_UI;

class TutorialManager : public Singleton<TutorialManager> {
 public:
  static constexpr const char* kTypeName = "TutorialManager";

  // Saved by name ("<name>_Play", "<name>_Take").
  enum class STATE {
    start = 0, shop = 1, plant = 2, penguin = 3, dollmake = 4, buff = 5, roasting = 6, catch_ool = 7,
    spinning = 8, adventure = 9, spinning_help = 10, dollrepair = 11, dolldeco = 12, seatclose = 13,
  };
  static constexpr int kStateCount = 14;
  // Saved by name ("forTuto_<name>").
  enum class TUTO_CONDITION {
    CUSTOMER_COME = 0, FRESH_TEA = 1, SELL_ANY_TEA = 2, FIRST_BUFF = 3, CLEAR_HARVEST = 4, MAKE_DOLL = 5,
    CATCH_OOL = 6, MAKE_FIRST_DREAM = 7, MAKE_FIRST_REPAIR = 8, HALL_EXPAND = 9,
  };
  static constexpr int kConditionCount = 10;

  // One step of a tutorial, a row of the tutorial table.
  struct TutorialDataData {
    std::string code, category, context, talk, place, delay, note;
  };

  static std::string Name(STATE state);
  static std::string Name(TUTO_CONDITION condition);
  // The table category of the state ("catch" and "spinning2" differ from the state names).
  static std::string Category(STATE state);
  // The overlay guide group of the state; -1 for seatclose.
  static int Group(STATE state);

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- for the other subsystems ----
  // Advances a counter, stores it up to its cap and, with tutoRightNow, tries the tutorials it unlocks.
  void Check_Condition(TUTO_CONDITION condition, int count, bool tutoRightNow);
  // Starts a tutorial when allowed (no interior edit, no mini-game window, due, none running unless
  // isImmidiately); true when it started.
  bool Start_Tutorial(STATE state, bool isSpinnArea, bool isImmidiately);
  // The tap on the title card: runs the running state's start script.
  void Start_Tutorial();
  // Shows the step at Index of the running state (the continue button).
  void Play_Tutorial();
  // The step scripts of the first play, the shop and the garden: each shows the step at Index.
  void Play_Tutorial_Start();
  void Play_Tutorial_Shop();
  void Play_Tutorial_Harvest();
  // Whether the tutorial can still run (not played, not found obsolete).
  bool Can_Start_Tuto(STATE state) const { return m_tutorialCanStart[static_cast<int>(state)]; }
  // Whether the tutorial still applies: the feature it teaches is still closed.
  bool Check_TutoCondition_withData(STATE state) const;
  // The unlock rule.
  bool Check_TutoCondition(STATE state, bool isSpinnArea) const;
  // True when no tutorial that can still run still applies.
  bool Clear_AllTuto() const;
  // By table category name; true when that tutorial can no longer run.
  bool IsClear(const std::string& name);
  void Destroy_Objects(STATE state);
  // The overlay the scene lays out; the groups of tutorials that can no longer run go at once.
  void Set_Overlay(Tutorial_UI* overlay);
  int Get_ConditionCount(TUTO_CONDITION condition) const { return m_currentConditionCount[static_cast<int>(condition)]; }
  int Index() const { return m_index; }
  STATE State() const { return m_state; }
  // The skip button: asks first, then ends the tutorial as played.
  void OnClick_Skip();
  void Skip();
  // The rows of the running tutorial.
  const std::vector<TutorialDataData>& CurrentData() const { return m_currentTutoData; }
  // The rows of a state, in table order.
  std::vector<TutorialDataData> Rows(STATE state) const;

  // ---- hooks the screens call; each acts only inside its own state and step window ----
  void Clear_Hand_start();
  void Serve_Menu_2();
  void After_Drink();
  void Get_Dirty();
  void Take_Dirty_toKitchen();
  void GotoKitchen();
  void After_Wash();
  void OnClick_Cooking();
  void GoBack_Hall();
  // True when the running step took the book button as its own (see TutorialFirstPlay::OnClick_Note).
  bool OnClick_Note();
  void OnClick_Menu();
  void OnClick_Shop();
  void OnClick_Buy();
  void OnClick_Bag();
  // The garden's sign board, pots and lamp (their bodies live in TutorialGardenHooks).
  bool OnClick_Sign();
  bool OnClick_Sign_Play();
  bool OnClick_Sign_Fast();
  bool OnClick_Sign_Fast2();
  void After_Sign();
  void OnClick_Plus();
  void OnClick_Buff();
  void OnClick_TimeBuff();
  void OnClick_Suppliment();
  void Clear_Plant();
  void OnClick_Care();
  // Doll making and spinning (their bodies live in TutorialWorkshopHooks).
  void OnClick_DollCreate();
  void OnClick_DollPaperFirst();
  void Clear_DollPaper();
  void Guide_Thread();
  void Click_Slots();
  void OnClick_Create();
  void OnClick_Doll();
  void OnClick_Lock();
  void Select_Ool();
  void Select_Thread();
  // itemCode: the spun product the reward shows.
  void Take_Reward(int itemCode);
  void Select_AllThread();
  void Select_Doll();

  // The index of the next step to show.
  int m_index = 0;
  STATE m_state = STATE::start;
  // The overlay the tutorials talk through.
  Tutorial_UI* m_overlay = nullptr;
  // A tutorial (or a how-to walkthrough) runs.
  bool m_isTuto = false;
  // Per state, whether the tutorial can still run (not yet played and not found obsolete).
  std::array<bool, kStateCount> m_tutorialCanStart{};

 private:
  // The workshops' step scripts work on the running tutorial's state.
  friend class TutorialScripts;
  friend class TutorialFirstPlay;
  friend class TutorialShopScript;
  friend class TutorialWorkshopHooks;
  friend class TutorialGardenHooks;
  void Find_Overlay();
  void GetDataFromJson();
  void Get_CurrentCount();
  void Get_Data_fromQuestManager();
  int Get_ConditionCount_fromSaveData(TUTO_CONDITION condition);
  void Save_Tuto(STATE state);
  void Save_Area(STATE state);
  bool Can_Take_Tuto(STATE state);
  void Set_CurrentData();
  void Set_PlayTutoMode();
  void Set_EndTutoMode();
  void End_Start();
  void ClearTutorial();
  // The common step procedure: "fin" ends, then the state's actions, then the row is shown.
  void Show_Row(const TutorialDataData& row);
  bool Is(STATE state) const { return m_isTuto && m_state == state; }
  void Start_Script();
  void Play_Script_Plain(const TutorialDataData& row);
  void Grant(STATE state);
  // A screen that covers the main buttons is open (the interior editor, a shop, the bag, the book, the
  // options, the mailbox, the adventures, the yarn bowl, the mini-game): a tutorial that falls due
  // waits for it to close.
  static bool Screen_HoldsTutorials();
  // Tries again the tutorials of the counters that came due while such a screen was open.
  void Try_HeldConditions();

  std::map<STATE, std::vector<TutorialDataData>> m_tutorialDataDict;
  std::vector<TutorialDataData> m_currentTutoData;
  std::array<int, kConditionCount> m_currentConditionCount{};
  bool m_loaded = false;
  // The counters (one bit each) whose tutorials came due behind a covering screen.
  uint32_t m_heldConditions = 0;
  // The end of the first tutorial has run in this play of it (it shows its cut-scene, toast and
  // check-in popup once).
  bool m_startEnded = false;
  // A check-in popup was open when this tutorial took the screen.
  bool m_checkInHidden = false;
  bool m_isFirst_cup = false, m_isFirst_leaf = false, m_isFirst_water = false, m_isFirst_cooking = false;
  bool m_watchKitchen = false;
  // The hand to the coaster waits a frame for the hall to be laid out.
  bool m_handTick = false;
  // What the first tutorial's hand leads to, kept up to date while the view moves.
  enum class HandTarget { None, QuestMan, Sink };
  HandTarget m_handTarget = HandTarget::None;
  int m_slotIndex = 0;
};

}  // namespace game
