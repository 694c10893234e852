// One numbered chat line of the tutorial overlay: the speaker's name plate (where the head picture
// stands) and the line's text; a line with a delay stays through one ordinary clearing.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Tutorial_Chat : public engine::Component {
 public:
  // A speaker's name in the player's language ("hana", "tutoman", "questman"; any other the host's).
  static std::string SpeakerName(const std::string& character);

  // Shows the line for the speaker named by imageName, with context, keeping the step's delay.
  void Init_TutoChat(const std::string& imageName, const std::string& context, const std::string& delay);
  // With allClear the line hides; without, a line with a delay only forgets it and stays.
  void Clear_Chat(bool allClear);

  engine::Ref<engine::Text> m_headImage;
  engine::Ref<engine::Text> m_text;
  std::string m_delay;
};

}  // namespace game
