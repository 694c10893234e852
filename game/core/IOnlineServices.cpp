/*
 * Drops online requests with a logged warning while no service is registered.
 */
#include "game/core/IOnlineServices.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoOnlineServices : public IOnlineServices {
 public:
  void Achieve(ACHICVE) override { HookLog::Missing("IOnlineServices"); }
  void CloudSave(bool) override { HookLog::Missing("IOnlineServices"); }
  // The callback is discarded uncalled, so a caller can't count on an answer arriving.
  void GetVersion(const std::string&, VersionAnswer) override { HookLog::Missing("IOnlineServices"); }
};

}  // namespace

IOnlineServices& IOnlineServices::Get() {
  static NoOnlineServices none;
  return HookSlot<IOnlineServices>::Or(none);
}

}  // namespace game
