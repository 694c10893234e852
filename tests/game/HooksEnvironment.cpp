// Every test of this program runs with the features registered behind the lower folders' interfaces,
// as the game registers them at start.
#include <gtest/gtest.h>

#include "game/shell/CoreHooks.h"

namespace {

class HooksEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { game::Wire_CoreHooks(); }
};

[[maybe_unused]] ::testing::Environment* const g_hooks = ::testing::AddGlobalTestEnvironment(new HooksEnvironment);

}  // namespace
