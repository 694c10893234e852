// The vote amount selector: a typed amount or the held plus and minus buttons, kept between 1 and 50.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class PopupVote_SetCount : public engine::Component {
 public:
  // Heart cost, then Dollar cost in hundredths.
  using Refresh_Func = std::function<void(int, int)>;
  static constexpr int kMin = 1;
  static constexpr int kMax = 50;
  static constexpr int m_heartCost = 1;
  static constexpr int m_dollarCost = 10000;

  static PopupVote_SetCount* Layout(engine::GameObject* parent);

  void Init(Refresh_Func callback);
  // Takes the typed amount: not a number reads as 1, the range clamps it.
  void Set_Count();
  void Set_Count_Increase();
  void Set_Count_Decrease();

  int Count() const { return m_count; }
  int HeartCost() const { return m_count * m_heartCost; }
  int DollarCost() const { return m_count * m_dollarCost; }

  engine::Ref<engine::InputField> m_countText;
  engine::Ref<engine::GameObject> m_trigger_right;
  engine::Ref<engine::GameObject> m_trigger_left;

 private:
  void Refresh_Count();
  void Refresh_UI();
  int m_count = kMin;
  Refresh_Func m_refreshCost;
};

}  // namespace game
