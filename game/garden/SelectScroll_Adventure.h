// The adventure carousel: a banner per listed adventure, centred by drag or arrows; it wraps from the
// last banner to the first and back, and the centred banner's page is drawn.
#pragma once
#include <string>
#include <vector>

#include "game/widgets/SelectScroll.h"

namespace game {

class UI_Adventure;

class SelectScroll_Adventure : public engine::Cloneable<SelectScroll_Adventure, SelectScroll> {
 public:
  static SelectScroll_Adventure* Layout(engine::GameObject* parent, const std::string& name);

  void Initialize(const std::vector<std::string>& codes);
  void Init_AdventureSlot(const std::string& code);
  void OnClick_GotoRight() override;
  void OnClick_GotoLeft() override;
  void Func_First() override {}
  void Func_Center(int i) override;
  void Func_MouseDown() override;
  void Func_MouseUp() override;
  // Whether a drag that moved the scroll value by delta since the press wraps: +1 onwards past
  // the last banner, -1 back past the first, 0 neither (step: the value between two banners).
  static int Wrap_Direction(float delta, float step);

  engine::Ref<UI_Adventure> m_ui;
  float m_scrollValue = 0.0f;
  bool m_isSet = false;
  bool m_isMove = false;
  float m_time = 0.0f;
  int m_prevIndex = 0;
  // The banner a wrap jump glides to.
  int m_moveIndex = 0;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;

 private:
  void Jump(int index);
  engine::Routine CenterFirst();
};

}  // namespace game
