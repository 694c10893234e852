// The splash scene's controller: checks the network and the installed version, then loads "Main"
// through "Loading" once.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class SplashPopup;

class Splash : public engine::Component {
 public:
  // The package id comes from the settings.
  void Awake() override;
  // Without a network shows INTERNET_ERR and stops there; otherwise asks for the server's version
  // and shows the logo.
  void Start() override;
  // Shows INTERNET_ERR in every frame without a network; loads "Main" once the version passed.
  void Update() override;

  // The version service's answer: passes when the local version is not below the server's.
  void VersionCheckIOS(const std::string& platform, const std::string& serverVersion);
  // The same check against the version the device's store lists for the package.
  void VersionCheck();

  // a×10,000,000 + b×10,000 + c of the first three parts read as decimal integers; nothing when
  // the text does not give three. In 64 bits, since "999.999.999" does not fit in 32.
  static std::optional<int64_t> VersionKey(const std::string& version);

  std::string temp;
  std::string mServerVersion;
  bool m_bVersion = false;
  bool m_bTryLoad = false;
  SplashPopup* m_splashPopup = nullptr;
  std::vector<engine::SpritePtr> m_logos;
  engine::Image* m_logoRender = nullptr;
  bool m_isCheckVersion = false;

 private:
  static bool NetworkReachable();
};

}  // namespace game
