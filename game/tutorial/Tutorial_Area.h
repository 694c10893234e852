// Drives the six replayable area walkthroughs: a picture overlay over the live area with a title and then
// one chat line per tap, while the overlay's own component highlights what the line talks about.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/popup/HowtoWalkthroughs.h"
#include "game/tutorial/HowtoScript.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Tutorial_Area : public engine::Component, public HowtoWalkthroughs {
 public:
  using AREA = HowtoScript::AREA;

  // One line as shown: its text already looked up, the head picture and the chat box number.
  struct ScriptInfo {
    std::string m_code;
    std::string m_image;
    int m_pos = 0;
  };
  // A chat box's size and its text area's, from the lines it shows.
  struct ChatBoxSize {
    int boxWidth = 0;
    int boxHeight = 0;
    float textWidth = 0.0f;
    float textHeight = 0.0f;
  };

  // The width estimate of one line: markup from '<' up to its '>' counts nothing (the '>' itself counts
  // as an ordinary character); a space, full stop or digit a third of the font size, anything else the
  // font size.
  static int CalculateStringLength(const std::string& text, float fontSize);
  int CalculateStringLength(const std::string& text) const { return CalculateStringLength(text, m_fontSize); }
  // Widths clamped to 380..660, one row of 50 per line plus a row for every 620 of the widest line so far.
  static ChatBoxSize ChatBoxLayout(const std::vector<std::string>& lines, float fontSize, float emptySpace);

  // ---- the how-to menu's entry points ----
  void Start_TeaShop() override { Begin(AREA::TeaShop); }
  void Start_Harvest() override { Begin(AREA::Harvest); }
  void Start_CreateDoll() override { Begin(AREA::CreateDoll); }
  void Start_Adventure() override { Begin(AREA::Adventure); }
  void Start_Spin() override { Begin(AREA::Spin); }
  void Start_FixDoll() override { Begin(AREA::FixDoll); }
  void Show_DollPage(bool repair) override;
  void Hide_Options() override;

  // ---- one step forward (the overlay's tap target) ----
  void OnClick_TeaShop() { Step(AREA::TeaShop); }
  void OnClick_Harvest() { Step(AREA::Harvest); }
  void OnClick_CreateDoll() { Step(AREA::CreateDoll); }
  void OnClick_Adventure() { Step(AREA::Adventure); }
  void OnClick_Spin() { Step(AREA::Spin); }
  void OnClick_FixDoll() { Step(AREA::FixDoll); }
  void Step(AREA area);

  // The skip button: asks first ("simplepopup57"); its left button skips.
  void OnClick_Skip();
  // Ends whatever walkthrough runs.
  void Skip();
  void Start_Tuto();
  void End_Tuto();

  // ---- chat boxes ----
  void Init_ChatBox_Tuto(engine::GameObject* overlay, const std::string& imageName, const std::string& text, int boxNumber);
  void TurnOffChatBoxes(engine::GameObject* overlay);

  // The overlay of a walkthrough; none when the scene has none.
  engine::GameObject* Overlay(AREA area) const;
  // The walkthrough that runs, when one does.
  bool Running(AREA& area) const;

  float m_fontSize = 36.0f;
  // Each side of the widest line: the speech frame's drawn edge and the head over its left end.
  float m_emptySpace = 50.0f;
  engine::Ref<engine::GameObject> m_title;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::GameObject> m_tutoTeaShop;
  engine::Ref<engine::GameObject> m_tutoHarvest;
  engine::Ref<engine::GameObject> m_tutoCreateDoll;
  engine::Ref<engine::GameObject> m_tutoAdventure;
  engine::Ref<engine::GameObject> m_tutoSpin;
  engine::Ref<engine::GameObject> m_tutoFixDoll;
  int m_tutoNum = 0;

 private:
  void Begin(AREA area);
};

}  // namespace game
