// The online services as core sees them: achievements and cloud saves through ServerManager, the
// version through AWSManager.
#pragma once
#include "game/core/IOnlineServices.h"

namespace game {

class CoreOnlineServices : public IOnlineServices {
 public:
  void Achieve(ACHICVE achieve) override;
  void CloudSave(bool failToast) override;
  void GetVersion(const std::string& platform, VersionAnswer answer) override;
};

}  // namespace game
