// What a host needs to start: folders, the frame rate, the window's size.
#pragma once
#include <string>

namespace engine {

struct HostConfig {
  std::string resourcesDir;       // the built content (tables, sprites.json, sounds, skeletons)
  std::string dataDir;            // the persistent data folder
  float frameTime = 1.0f / 60.0f; // headless: the fixed length of every frame
  int windowWidth = 540;          // window: the starting size; the picture keeps 9:16 inside it
  int windowHeight = 960;
  std::string title = "Tea Shop";
  // Window: every this many seconds, log what a frame cost in CPU (0: never).
  double frameLogSeconds = 0.0;
  // Window: pack text and plain colours into shared textures so the renderer draws in few calls
  // (off only to measure the difference).
  bool batchDraws = true;
};

}  // namespace engine
