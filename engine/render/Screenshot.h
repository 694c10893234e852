// Draws the current frame off-screen with SDL's software renderer and writes it as a PNG; needs no display.
#pragma once
#include <future>
#include <string>

#include "engine/math/Rect.h"

namespace engine {

class Camera;

class Screenshot {
 public:
  // The whole logical screen scaled to width x height (the 9:16 picture is kept, letterboxed).
  static bool Capture(const std::string& pngPath, int width = 1080, int height = 1920);
  // A part of the logical screen (points, origin lower left) at one pixel per point.
  static bool CaptureRegion(const std::string& pngPath, const Rect& region);
  // The world alone as the camera sees it, width x height screen points at scale pixels a point: a
  // picture wider than the screen is drawn in screen-wide parts side by side, centred on the camera.
  static bool CaptureWorld(const std::string& pngPath, Camera& camera, int width, int height, float scale = 1.0f);
  // The same picture, drawn now and written to the file on a worker thread, so the frame does not wait
  // for the compression and the disk; the future answers whether the file was written (an invalid future:
  // nothing could be drawn).
  // Written at once (a ready future) unless writing in the background is on: a window turns it on, where
  // frames must keep their pace; headless and scripted runs keep the file there by the next frame.
  static std::future<bool> CaptureWorldLater(const std::string& pngPath, Camera& camera, int width, int height,
                                             float scale = 1.0f);
  static void SetWriteInBackground(bool background);
  // The same picture a band of a screen-wide part a call, where writing in the background is on (a
  // part is a whole world's drawing, too much for one frame), else every part at once: true once every
  // part is drawn, and WriteWorldLater then writes them (drawn over frames, handing the parts and
  // their drawing's textures to the writer to free). A call after a finished picture starts a new one.
  static bool DrawWorldPart(Camera& camera, int width, int height, float scale = 1.0f);
  // Writes the parts DrawWorldPart drew, as CaptureWorldLater does; an invalid future when none were.
  static std::future<bool> WriteWorldLater(const std::string& pngPath);
  // Makes ready, a target or a part's few pages a call, the textures the world picture of the same
  // arguments draws with: true once nothing is left to read or make, so the capture itself is drawn
  // without waiting. A caller
  // with frames to keep calls it once a frame until it answers true. True at once where writing in
  // the background is off (headless and scripted runs take the picture at once, as before).
  static bool PrepareWorld(Camera& camera, int width, int height, float scale = 1.0f);
  // Frees the off-screen surfaces and the textures kept between captures.
  static void Release();
};

}  // namespace engine
