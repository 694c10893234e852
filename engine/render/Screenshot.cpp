#include "engine/render/Screenshot.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

// The target of the last capture size, kept so pictures and text runs are not made again each time.
std::unique_ptr<OffscreenTarget>& Shared() {
  static std::unique_ptr<OffscreenTarget> target;
  return target;
}

OffscreenTarget* Draw(int w, int h) {
  auto& t = Shared();
  if (!t || t->width() != w || t->height() != h) t = std::make_unique<OffscreenTarget>(w, h);
  if (!t->ok()) return nullptr;
  SceneRenderer::Render(t->painter());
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

void Screenshot::Release() { Shared().reset(); }

}  // namespace engine
