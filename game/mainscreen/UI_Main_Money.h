// The money panel of the main screen: the Dollar and Heart counters, a tap on either opening the
// currency shop.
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
  void Start() override;
  // A gain that bypassed the refresh (an item grant of Dollar or Heart) still shows on the next frame.
  void Update() override;

  // Shows Heart as a whole number and Dollar (hundredths) divided by 100 as "{0:N2}", counted in
  // integers so that every cent of a large amount is right.
  void Refresh();
  // Opens the currency shop.
  void OnClick();

  // The texts as formatted: "1,234.56" for 123456 hundredths, "7" for seven hearts.
  static std::string DollarText(int hundredths);
  static std::string HeartText(int hearts);

  // The labels; either may be missing while the screen is not laid out.
  engine::Text* m_textDollar = nullptr;
  engine::Text* m_textHeart = nullptr;
  // Where the gains the counters show float: under every screen that opens over the areas, hidden
  // with the counters.
  engine::GameObject* m_gainLayer = nullptr;
  std::string m_strDollar;
  std::string m_strHeart;
  int m_shownDollar = 0;
  int m_shownHeart = 0;
};

}  // namespace game
