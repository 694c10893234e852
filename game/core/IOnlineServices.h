// What core asks of the online services: achievement reports, a cloud save and the version check.
#pragma once
#include <functional>
#include <string>

#include "game/core/Achievement.h"
#include "game/core/HookSlot.h"

namespace game {

class IOnlineServices {
 public:
  using VersionAnswer = std::function<void(const std::string& platform, const std::string& version)>;

  virtual ~IOnlineServices() = default;
  // Reports an achievement reached.
  virtual void Achieve(ACHICVE achieve) = 0;
  // Uploads the save to the cloud; failToast shows a toast when it fails.
  virtual void CloudSave(bool failToast) = 0;
  // Asks the back end for the platform's published version and answers through answer.
  virtual void GetVersion(const std::string& platform, VersionAnswer answer) = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IOnlineServices* impl) { HookSlot<IOnlineServices>::Set(impl); }
  // The registered one, else a neutral one that reports nothing, saves nothing and never answers.
  static IOnlineServices& Get();
};

}  // namespace game
