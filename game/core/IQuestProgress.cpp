/*
 * Reports quests as not reached until an implementation is registered, so whatever waits for one
 * keeps waiting.
 */
#include "game/core/IQuestProgress.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoQuestProgress : public IQuestProgress {
 public:
  bool Reached(const std::string&) override {
    HookLog::Missing("IQuestProgress");
    return false;
  }
};

}  // namespace

IQuestProgress& IQuestProgress::Get() {
  static NoQuestProgress none;
  return HookSlot<IQuestProgress>::Or(none);
}

}  // namespace game
