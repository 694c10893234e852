// Loads SDL_mixer the first time sound is asked for, so a run that never opens the mixer (every
// headless run, the tests, the tools) starts without it and the dozen libraries it brings.
#pragma once

namespace engine {

class MixerLibrary {
 public:
  // The named function of SDL_mixer, loading the library on the first call; null when it is not
  // installed or has no such function (the mixer then reports that it cannot open).
  static void* Function(const char* name);
};

}  // namespace engine
