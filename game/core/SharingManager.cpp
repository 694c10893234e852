/*
 * Puts a picture at one fixed path, then starts a coroutine that opens the share sheet a frame
 * later. The screen, region and file variants differ only in how the picture gets there; each
 * passes its success to Share, which logs a failure and stops. A plain text skips these steps and
 * goes to the share service at once.
 */
#include "game/core/SharingManager.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "platform/ShareService.h"

namespace game {

std::string SharingManager::ShareImagePath() {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / kShareFileName).string();
}

void SharingManager::shareImageWithText(const std::string& _title, const std::string& _body) {
  std::error_code ec;
  // The error code keeps a failed folder creation from throwing; its value is not read.
  std::filesystem::create_directories(engine::Application::persistentDataPath(), ec);
  Share(_title, _body, engine::Screenshot::Capture(ShareImagePath()));
}

void SharingManager::shareImageWithText(const std::string& _title, const std::string& _body,
                                        const engine::Rect& region) {
  std::error_code ec;
  std::filesystem::create_directories(engine::Application::persistentDataPath(), ec);
  Share(_title, _body, engine::Screenshot::CaptureRegion(ShareImagePath(), region));
}

void SharingManager::shareImageFile(const std::string& _title, const std::string& _body, const std::string& picturePath) {
  std::error_code ec;
  std::filesystem::create_directories(engine::Application::persistentDataPath(), ec);
  // A successful copy clears ec, so an error left by the folder step does not count as a failed
  // copy.
  std::filesystem::copy_file(picturePath, ShareImagePath(), std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) engine::Log::Error("SharingManager: could not copy " + picturePath + ": " + ec.message());
  Share(_title, _body, !ec);
}

void SharingManager::Share(const std::string& title, const std::string& body, bool written) {
  if (!written) {
    engine::Log::Error("SharingManager: could not write " + ShareImagePath() + "; nothing shared");
    return;
  }
  StartCoroutine(ShareNextFrame(ShareImagePath(), title, body), "ShareNextFrame");
}

// Takes its strings by value, because the coroutine runs on after the caller's references may be
// gone.
engine::Routine SharingManager::ShareNextFrame(std::string path, std::string title, std::string body) {
  co_await engine::WaitFrames(1);
  // The callback captures nothing, so it does not depend on this manager still being there when
  // the result comes.
  platform::ShareService::Current().ShareFile(path, title, body, [](const std::string& result, const std::string& target) {
    engine::Log::Info("SharingManager: Share result: " + result + ", selected app: " + target);
  });
}

void SharingManager::shareText(const std::string& _title, const std::string& _text) {
  platform::ShareService::Current().ShareText(_title, _text);
}

}  // namespace game
