#include "engine/host/WindowHost.h"

#include <SDL.h>
#include <stdlib.h>
#include <time.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextAhead.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlPainter.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
constexpr int kLogicalWidth = 1080;
constexpr int kLogicalHeight = 1920;
constexpr float kLongestFrame = 0.25f;  // a stall (dragging the window) must not jump the game far ahead
// The software GL driver takes and gives back a frame-sized buffer on every present; with the heap's
// top trimmed each time, every present faults fresh pages in. Keeping this much free at the top
// makes the buffer come back warm.
constexpr int kHeapKeptFree = 32 << 20;
// The software GL driver otherwise starts a rasterizer thread per core and wakes every one on each
// present, at the main thread's cost; a portrait window's pixels keep a few busy. A value in the
// environment wins.
constexpr const char* kSoftwareRasterThreads = "4";
// The sprite page textures a frame makes: a software GL zeroes and fills each on the main thread at
// about a millisecond a megabyte, so a screen's pages come in over a few frames instead of one long one.
constexpr size_t kPageBytesPerFrame = 3 << 20;

double CpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The CPU a window frame costs, split by phase on the main thread, beside the whole process's (the
// software rasterizer's threads included), summed until logged.
struct FrameCost {
  int frames = 0;
  double update = 0, draw = 0, present = 0, process = 0, drawCalls = 0;
  double processStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
  Uint64 since = SDL_GetPerformanceCounter();

  void Log() {
    const double now = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    process = now - processStart;
    const double n = std::max(1, frames);
    char line[200];
    std::snprintf(line, sizeof line,
                  "Window: %d frames, CPU per frame: main thread %.2f ms (update %.2f, draw %.2f, present %.2f), "
                  "whole process %.2f ms, %.0f draw calls",
                  frames, (update + draw + present) / n, update / n, draw / n, present / n, process / n, drawCalls / n);
    Log::Info(line);
    *this = FrameCost{};
  }
};

// Mouse positions arrive in logical points (the renderer converts them); y is flipped to point up.
Vector2 Logical(int x, int y) { return {static_cast<float>(x), static_cast<float>(kLogicalHeight - y)}; }
}  // namespace

struct WindowHost::Impl {
  HostConfig config;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  long lastDrawCalls = 0;
  WindowHost::FrameSplit lastSplit;
  bool minimised = false;
  bool ownsVideo = false;

  // Answers false when the window was closed.
  bool PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          Input::Enqueue({InputEvent::Kind::Quit});
          return false;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT)
            Input::Enqueue({InputEvent::Kind::PointerDown, Logical(e.button.x, e.button.y)});
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT)
            Input::Enqueue({InputEvent::Kind::PointerUp, Logical(e.button.x, e.button.y)});
          break;
        case SDL_MOUSEMOTION:
          Input::Enqueue({InputEvent::Kind::PointerMove, Logical(e.motion.x, e.motion.y)});
          break;
        case SDL_KEYUP:
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            Input::Enqueue({InputEvent::Kind::BackKey});
          break;
        case SDL_KEYDOWN:
          // Erase and submit travel with the typed text, as the input field reads them.
          if (e.key.keysym.sym == SDLK_BACKSPACE) Input::Enqueue({InputEvent::Kind::TextInput, {}, false, "\b"});
          if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
            Input::Enqueue({InputEvent::Kind::TextInput, {}, false, "\n"});
          break;
        case SDL_TEXTINPUT:
          Input::Enqueue({InputEvent::Kind::TextInput, {}, false, e.text.text});
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: Input::Enqueue({InputEvent::Kind::Focus, {}, true}); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::Enqueue({InputEvent::Kind::Focus, {}, false}); break;
            case SDL_WINDOWEVENT_MINIMIZED:
              minimised = true;
              Input::Enqueue({InputEvent::Kind::Pause, {}, true});
              break;
            case SDL_WINDOWEVENT_RESTORED:
              if (minimised) {
                minimised = false;
                Input::Enqueue({InputEvent::Kind::Pause, {}, false});
              }
              break;
            default: break;
          }
          break;
        default: break;
      }
    }
    return true;
  }
};

WindowHost::WindowHost(const HostConfig& config) : impl_(std::make_unique<Impl>()) {
  impl_->config = config;
  if (!config.resourcesDir.empty()) Resources::setResourcesDir(config.resourcesDir);
  if (!config.dataDir.empty()) Application::setPersistentDataPath(config.dataDir);
  // A capture's file is written off the frame: a window's frames keep their pace.
  Screenshot::SetWriteInBackground(true);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Error(std::string("Window: cannot start video: ") + SDL_GetError());
      return;
    }
    impl_->ownsVideo = true;
  }
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, kHeapKeptFree);
#endif
  setenv("LP_NUM_THREADS", kSoftwareRasterThreads, 0);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl_->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config.windowWidth, config.windowHeight, SDL_WINDOW_RESIZABLE);
  if (!impl_->window) {
    Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
    return;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(impl_->renderer, kLogicalWidth, kLogicalHeight);
  impl_->painter = std::make_unique<SdlPainter>(impl_->renderer, static_cast<float>(kLogicalHeight), config.batchDraws);
  impl_->painter->SetUploadBudget(kPageBytesPerFrame);
  // New texts beyond a frame's share are laid out and drawn on a worker, shown a frame or two later.
  TextAhead::Get().SetEnabled(true);
  SDL_StartTextInput();
  // Sound is heard only in the window; headless runs keep the silent recording backend. The device
  // opens on a worker, so the first frames do not wait for the sound library and the device.
  Audio::UseMixerAhead();
  Log::Info("Window: opened " + std::to_string(config.windowWidth) + "x" + std::to_string(config.windowHeight));
}

WindowHost::~WindowHost() {
  Screenshot::SetWriteInBackground(false);
  TextAhead::Get().SetEnabled(false);
  impl_->painter.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowHost::ok() const { return impl_->painter != nullptr; }

long WindowHost::drawCallsLastFrame() const { return impl_->lastDrawCalls; }

WindowHost::FrameSplit WindowHost::lastFrameSplit() const { return impl_->lastSplit; }

int WindowHost::Run(std::function<bool()> keepGoing) {
  if (!ok()) return 1;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  const double logEvery = impl_->config.frameLogSeconds;
  FrameCost cost;
  for (;;) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(frameStart - last) / frequency);
    last = frameStart;
    dt = std::clamp(dt, 0.0001f, kLongestFrame);

    if (!impl_->PollEvents()) {
      Engine::Get().Frame(dt);  // one more frame so the game hears the quit
      break;
    }
    if (keepGoing && !keepGoing()) break;
    const double t0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    TextAhead::Get().NewFrame();
    Engine::Get().Frame(dt);
    const double t1 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    SceneRenderer::Render(*impl_->painter);
    impl_->painter->Flush();
    impl_->lastDrawCalls = impl_->painter->TakeDrawCalls();
    const double t2 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    std::string request = Application::TakeScreenshotRequest();
    if (!request.empty()) Screenshot::Capture(request);
    const double t3 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    SDL_RenderPresent(impl_->renderer);
    const double t4 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    impl_->lastSplit = {t1 - t0, t2 - t1, t4 - t3};
    if (logEvery > 0) {
      ++cost.frames;
      cost.update += t1 - t0;
      cost.draw += t2 - t1;
      cost.present += t4 - t3;
      cost.drawCalls += static_cast<double>(impl_->lastDrawCalls);
      if (static_cast<double>(SDL_GetPerformanceCounter() - cost.since) / frequency >= logEvery) cost.Log();
    }
    if (Application::isQuitRequested()) break;

    int rate = Application::targetFrameRate();
    if (rate <= 0 || rate > 60) rate = 60;
    const double budget = 1.0 / rate;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  return 0;
}

}  // namespace engine
