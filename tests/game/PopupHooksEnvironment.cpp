// Every test of the game runs with the popups' hooks wired as the game wires them at start.
#include <gtest/gtest.h>

#include "game/shell/PopupHooks.h"

namespace {

class PopupHooksEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { game::Wire_PopupHooks(); }
};

const ::testing::Environment* const kPopupHooks = ::testing::AddGlobalTestEnvironment(new PopupHooksEnvironment);

}  // namespace
