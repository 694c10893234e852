// The test panel's fold-out choice of a customer kind; kept in memory only and read by nothing.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

namespace game {

class Test_SetCustomer : public engine::Component {
 public:
  // The kind's name of the chosen entry.
  std::string Customer() const;

  // The list of the eighteen kinds, "END" chosen, folded in.
  void Start() override;
  void OnClick_Expend();
  void Set_Expend(bool isExpend);

  engine::Ref<engine::Dropdown> m_dropdown;
  engine::Ref<engine::Text> m_title;
};

}  // namespace game
