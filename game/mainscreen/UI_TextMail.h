// A text row of the mailbox: the mail's title and a one-line preview of its body.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/mainscreen/UI_Mail.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UI_TextMail : public UI_Mail {
 public:
  // A row under parent: background button, "Title", "Context", "SaveDate", "GiftIcon" and "NewIcon".
  static UI_TextMail* Layout(engine::GameObject* parent);

  void Init(const UI_Post::MAILINFO& _info);
  // The first line of the body, cut to the row's width with "..." when it is too wide.
  static std::string MakeContext(const std::string& _context);
  // The width count of a text: blank, full stop, 0-9, A-Z and a-z count 1, every other character 2.
  static int CalculateStringLength(const std::string& _str);
  // The text split into its characters (UTF-8 sequences); a stray byte stands alone.
  static std::vector<std::string> Characters(const std::string& _str);

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contextText;
};

}  // namespace game
