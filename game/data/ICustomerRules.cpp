/*
 * Supplies the customer rules in force, falling back to a stand-by object that logs the absence
 * and refuses every question.
 */
#include "game/data/ICustomerRules.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoCustomerRules : public ICustomerRules {
 public:
  bool LoadEntryRules() override {
    HookLog::Missing("ICustomerRules");
    return false;
  }
  bool CanView(const std::string&) override {
    HookLog::Missing("ICustomerRules");
    return false;
  }
  bool ChapterOpen(const std::string&, const std::string&) override {
    HookLog::Missing("ICustomerRules");
    return false;
  }
};

}  // namespace

ICustomerRules& ICustomerRules::Get() {
  // Being a function-local static, it is built on the first call and the returned reference stays
  // valid afterwards.
  static NoCustomerRules none;
  return HookSlot<ICustomerRules>::Or(none);
}

}  // namespace game
