// The test panel of development builds, holding the fold-out test tools; it removes its object (and
// the tools in it) as soon as it starts.
#pragma once
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace game {

class Test_CustomerEnter;
class Test_SetCustomer;

class UI_Test : public Singleton<UI_Test> {
 public:
  static constexpr const char* kTypeName = "UI_Test";

  void Start() override;
  // The tools among the panel's children, looked up on first use.
  Test_SetCustomer* SetCustomer();
  Test_CustomerEnter* EnterCustomer();

  engine::Ref<Test_SetCustomer> m_setCustomer;
  engine::Ref<Test_CustomerEnter> m_enterCustomer;
};

}  // namespace game
