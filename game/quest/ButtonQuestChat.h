// A quest customer's speech bubble over its seat: the first line of the quest's text, fitted to the
// bubble; a tap opens the book's quest page, and a bubble left alone sends its customer away after a
// minute of game time.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonQuestChat : public engine::Cloneable<ButtonQuestChat> {
 public:
  // Width of the fitted first line, in font units; a line this wide or wider is shortened.
  static constexpr int kFitWidth = 1301;
  static constexpr float kLifeSeconds = 60.0f;

  // The bubble template under parent (hidden): two shapes "left" and "right", each with its "tail"
  // and its label "MiddleTextNormal".
  static engine::GameObject* Layout(engine::GameObject* parent);

  // Makes both shapes tappable (a copied bubble binds itself again).
  void Awake() override;
  // Counts the bubble's life down on game time.
  void Update() override;
  // Fills the bubble for that seat and side with the first line of the quest's text.
  void Init(const std::string& questCode, int seat, bool isLeft, int itemCode);
  // The first line of the text, shortened with "..." when it is too wide.
  std::string MakeContext(const std::string& text) const;
  // Width of a text in font units: a full unit a character, a third for spaces, dots and digits,
  // nothing for the inside of a rich-text tag.
  int CalculateStringLength(const std::string& text) const;
  // Opens the book on the quest page, shows the quest when it is open, and lets the customer go.
  void OnClick();
  // Waits m_time seconds, then ends as the count-down does.
  void Timer();

  int m_index = 0;
  std::string m_questCode;
  int m_itemCode = -1;
  float m_fontSize = 39.0f;
  float m_emptySpace = 0.0f;
  engine::Ref<engine::GameObject> m_tail;
  std::string m_context;
  float m_time = kLifeSeconds;
  float m_fTimeDelta = kLifeSeconds;

 private:
  // Sends the seat's customer out, when the seat holds one, and removes the bubble.
  void Leave();
};

}  // namespace game
