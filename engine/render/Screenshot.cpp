#include "engine/render/Screenshot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/SpritePages.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kPageWaitMs = 5000;

bool& BackgroundWrites() {
  static bool background = false;
  return background;
}

// The target of the last capture size, kept so pictures and text runs are not made again each time.
std::unique_ptr<OffscreenTarget>& Shared() {
  static std::unique_ptr<OffscreenTarget> target;
  return target;
}

OffscreenTarget* Draw(int w, int h) {
  auto& t = Shared();
  if (!t || t->width() != w || t->height() != h) t = std::make_unique<OffscreenTarget>(w, h);
  if (!t->ok()) return nullptr;
  const long missed = SpritePages::missedCount();
  SceneRenderer::Render(t->painter());
  // A capture is taken on purpose and kept: it waits for the sprite pages its drawing found still
  // being read (however quickly they came in), where a frame would draw them a frame later.
  if (SpritePages::missedCount() != missed && SpritePages::WaitIdle(kPageWaitMs)) SceneRenderer::Render(t->painter());
  return t.get();
}

}  // namespace

bool Screenshot::Capture(const std::string& pngPath, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  OffscreenTarget* t = Draw(width, height);
  if (!t || !t->SavePng(pngPath)) return false;
  Log::Info("Screenshot: wrote " + pngPath);
  return true;
}

bool Screenshot::CaptureRegion(const std::string& pngPath, const Rect& region) {
  OffscreenTarget* t = Draw(1080, 1920);
  if (!t || !t->SavePngRegion(pngPath, region)) return false;
  Log::Info("Screenshot: wrote " + pngPath);
  return true;
}

namespace {

// The world in screen-wide parts side by side, centred on the camera; none when a part cannot be made.
std::vector<std::unique_ptr<OffscreenTarget>> DrawWorld(Camera& camera, int width, int height) {
  std::vector<std::unique_ptr<OffscreenTarget>> targets;
  if (width <= 0 || height <= 0) return targets;
  const int parts = std::max(1, (width + kScreenWidth - 1) / kScreenWidth);
  const float step = 2.0f * camera.halfWidth();
  const Vector3 home = camera.transform()->position();
  for (int k = 0; k < parts; ++k) {
    const int w = k + 1 < parts ? kScreenWidth : width - kScreenWidth * (parts - 1);
    auto target = std::make_unique<OffscreenTarget>(w, height);
    if (!target->ok()) {
      camera.transform()->setPosition(home);
      return {};
    }
    camera.transform()->setPosition({home.x + (static_cast<float>(k) - static_cast<float>(parts - 1) / 2.0f) * step, home.y, home.z});
    const long missed = SpritePages::missedCount();
    SceneRenderer::RenderWorld(target->painter(), camera);
    if (SpritePages::missedCount() != missed && SpritePages::WaitIdle(kPageWaitMs)) {
      SceneRenderer::RenderWorld(target->painter(), camera);
    }
    targets.push_back(std::move(target));
  }
  camera.transform()->setPosition(home);
  return targets;
}

std::vector<OffscreenTarget*> Tiles(const std::vector<std::unique_ptr<OffscreenTarget>>& targets) {
  std::vector<OffscreenTarget*> tiles;
  for (const auto& t : targets) tiles.push_back(t.get());
  return tiles;
}

}  // namespace

bool Screenshot::CaptureWorld(const std::string& pngPath, Camera& camera, int width, int height) {
  const auto targets = DrawWorld(camera, width, height);
  if (targets.empty() || !OffscreenTarget::SavePngSideBySide(pngPath, Tiles(targets))) return false;
  Log::Info("Screenshot: wrote " + pngPath);
  return true;
}

std::future<bool> Screenshot::CaptureWorldLater(const std::string& pngPath, Camera& camera, int width, int height) {
  const auto targets = DrawWorld(camera, width, height);
  if (targets.empty()) return {};
  if (BackgroundWrites()) return OffscreenTarget::SavePngSideBySideLater(pngPath, Tiles(targets));
  std::promise<bool> written;
  written.set_value(OffscreenTarget::SavePngSideBySide(pngPath, Tiles(targets)));
  return written.get_future();
}

void Screenshot::SetWriteInBackground(bool background) { BackgroundWrites() = background; }

void Screenshot::Release() { Shared().reset(); }

}  // namespace engine
