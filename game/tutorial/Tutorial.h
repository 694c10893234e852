// The opening script: a staged walk through the first play (the host and the quest man talk, the shop
// opens with a tutorial sign board, the first tea is made, served and its cup washed), ended by the
// cut-scene "FirstEncounter" and a reward. It runs only on a scene that carries it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Sprite.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Kitchen_Display;
class SignBoard;
class Tuto_HallCustomer;

class Tutorial : public engine::Component {
 public:
  // The last stage; a tap after it ends the script.
  static constexpr int kLastStage = 32;
  // Below this stage neither the sink nor the wash button takes the dirty cup.
  static constexpr int kWashStage = 29;
  // The settings key that chooses the opening script over the tutorial manager's first play.
  static constexpr const char* kSettingKey = "opening_tutorial";

  // Whether the player's settings choose the opening script (the launch option or the settings key).
  static bool Chosen();

  // One line of the script.
  struct ScriptInfo {
    std::string m_code;
    std::string m_feel;
    bool m_isLeft = false;
    bool m_canNext = false;
    int m_pos = -1;
  };

  // Closes every area but the first hall and the doll workshop, moves the view to the hall, stops new
  // customers and sets the first tea's materials on the shelf.
  void Start() override;
  void Update() override;

  // ---- entry points of other screens ----
  // The doll workshop screen was shown (the script sees it come up).
  void GoTo_DollCreatePage();
  // The cut-scene "FirstEncounter" ended.
  void Instantiate_Popup();
  // The book closed.
  void TurnBack_Tutorial();
  // A popup closed; finishes the script once "Tuto" holds.
  void Replay_Game();
  int CurrentStage() const { return m_currentTutoIndex; }
  void CurrentStage(int stage) { m_currentTutoIndex = stage; }
  // The book button while the script runs: true when the script kept the tap.
  bool Holds_NoteButton();

  // ---- operations of the scene's controls and events ----
  void OnClick();
  void OnClick_Skip();
  void Skip();
  void OnClick_Sign();
  void GoTo_Hall_1();
  void OnClick_Cook();
  void GoTo_Hall_2();
  void ServeMenu();
  void TurnOn();
  void OnClick_Note();
  void Take_Coster();
  void GoTo_Kitchen();
  void Clean_Dish();
  void OnClick_ServeTea();
  void OnClick_Empty();
  void Touch_Note();
  void OnClick_BolckTea();
  void OnClick_WrongItem();
  void Set_SignBoard_Colse();

  bool IsCooking() const { return m_isCooking; }
  bool Can_Cook() const { return m_isLeafSelected && m_isWaterSelected; }
  bool CanNext() const { return m_canNext_tuto; }
  bool IsSkipped() const { return m_isSkip; }

  // What a player following the guides taps (the newest shown pointer) or drags along (a shown hand or
  // the swipe hint), as screen points.
  std::optional<engine::Vector3> GuideTarget() const;
  bool HandPath(engine::Vector3& from, engine::Vector3& to) const;

  // ---- the scene's objects ----
  engine::Ref<engine::GameObject> m_tutoMan;
  engine::Ref<engine::GameObject> m_questMan;
  engine::Ref<engine::GameObject> m_signBoard;
  engine::Ref<engine::GameObject> m_signBoard_tuto;
  engine::SpritePtr m_tutoHead1;
  engine::SpritePtr m_tutoHead2;
  engine::SpritePtr m_questmanHead;
  engine::Ref<engine::GameObject> m_chatBox_script;
  engine::Ref<engine::GameObject> m_default;
  engine::Ref<engine::GameObject> m_blockMakeTea;
  engine::Ref<engine::GameObject> m_blockServeTea;
  engine::Ref<engine::GameObject> m_blockNote;
  engine::Ref<engine::GameObject> m_blockClean;
  engine::Ref<Kitchen_Display> m_kitchenDisplay;
  std::vector<engine::Ref<engine::GameObject>> m_ChatBoxXList;
  float m_termY = 130.0f;
  float m_leftOffset = -118.0f;
  float m_rightOffset = -115.0f;
  float m_posY = 440.0f;
  int m_currentSciptIndex = 0;
  int m_currentTutoIndex = 0;
  engine::Ref<engine::GameObject> m_guide_1, m_guide_2, m_guide_3, m_guide_4, m_guide_5, m_guide_6, m_guide_7, m_guide_8;
  engine::Ref<engine::GameObject> m_guide_Slide;
  // The scene lets the first tap run stage 0.
  bool m_canNext_tuto = true;
  std::vector<engine::Ref<engine::GameObject>> m_chatBoxList;
  bool m_isLeafSelected = false;
  bool m_isWaterSelected = false;
  bool m_isFirst_cup = true, m_isFirst_leaf = true, m_isFirst_water = true, m_isFirst = true;
  bool m_isFirst_Note = true;
  bool m_isSkip = false;
  bool m_isCooking = false;

 private:
  friend class TutorialStages;
  // The stage table (its content lives in TutorialStages).
  void Run_Stage(int stage);
  void Init_ChatBox_Script(const std::string& feel, const std::string& code, bool isLeft);
  void Init_ChatBox_Tuto(const std::string& feel, const std::string& code, int position);
  void Say(const ScriptInfo& line);
  void TurnOffScripts();
  void TurnOffChatBoxes();
  void StartCutscene();
  void ClearTutorial();
  // The per-frame watches: the cup, leaf and water on the display; the view arriving on an area; the
  // quest man served and leaving; the dirty cup taken and washed.
  void Check_Display();
  void Check_Moves();
  void Follow_Guides();
  void Back_Key();
  // The first tea's materials stand on the first shelf.
  void Prepare_FirstTea();
  void Show_SignBoard_tuto(bool open);
  SignBoard* RealSignBoard();
  Tuto_HallCustomer* QuestMan() const;
  void Coaster_Collider(bool on);
  void Set_Moveable(bool on);
  void Hall_Talk(bool shown);
  void Catcher(bool shown);
  void Hint(bool shown);
  void Analytics(const std::string& value);

  // The moves the script waits for have been seen.
  bool m_hall1Done = false;
  bool m_hall2Done = false;
  bool m_served = false;
  bool m_turnedOn = false;
  bool m_costerTaken = false;
  bool m_kitchenDone = false;
  bool m_washed = false;
  bool m_ended = false;
  // The book was opened by the script's own step: its close turns the script back.
  bool m_bookOpened = false;
  bool m_dollShown = false;
  // The first hall's seats the script put aside, shown again at its end.
  std::vector<engine::Ref<engine::GameObject>> m_hiddenSeats;
  bool m_openingBook = false;
};

}  // namespace game
