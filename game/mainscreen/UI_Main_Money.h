// Stand-in until the main screen is built; then rewritten: the main screen's money display.
// Until then: the money display of the main screen, which shows the two currencies.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UI_Main_Money : public engine::Component {
 public:
  // The display under parent: a strip at the top of the screen with the two amounts.
  static UI_Main_Money* Layout(engine::GameObject* parent);
  void Start() override { Refresh(); }

  // Shows Heart as a whole number and Dollar (hundredths) divided by 100 as "{0:N2}".
  void Refresh();

  // The texts as formatted: "1,234.56" for 123456 hundredths, "7" for seven hearts.
  static std::string DollarText(int hundredths);
  static std::string HeartText(int hearts);

  // The labels; either may be missing while the screen is not laid out.
  engine::Text* m_textDollar = nullptr;
  engine::Text* m_textHeart = nullptr;
  std::string m_strDollar;
  std::string m_strHeart;
};

}  // namespace game
