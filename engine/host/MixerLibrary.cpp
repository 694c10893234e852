/*
 * Defines the SDL_mixer functions under their own C names, so callers link against these
 * forwarders and the real library is looked up only at run time. Each forwarder asks
 * MixerLibrary::Function for its target once and keeps the answer, null included. A null target
 * makes it return the fallback given in its macro line.
 */
#include "engine/host/MixerLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

void* MixerLibrary::Function(const char* name) {
  // Loaded once, even when several threads arrive together, and a failed load is remembered too,
  // so later calls do not retry. The handle is never unloaded, which keeps the pointers held by
  // the forwarders valid.
  static void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  return library ? SDL_LoadFunction(library, name) : nullptr;
}

}  // namespace engine

// The SDL_mixer functions the audio backend calls, each forwarding to the library's own, found on
// first use. Without the library, opening fails the way a missing device does and the rest do nothing.
#define TEASHOP_MIXER_CALL(ret, name, params, args, fallback)                                     \
  extern "C" ret SDLCALL name params {                                                            \
    static const auto fn = reinterpret_cast<decltype(&name)>(engine::MixerLibrary::Function(#name)); \
    if (!fn) return fallback;                                                                     \
    return fn args;                                                                               \
  }

namespace {
// The macro writes "return fallback;", and a void function may return only a void expression,
// hence this call.
void Nothing() {}
}  // namespace

// The argument list keeps its parentheses, so "fn args" becomes fn(flags). Zero means no format
// was initialised; SDL_SetError further down returns -1, so opening fails with a message to read.
TEASHOP_MIXER_CALL(int, Mix_Init, (int flags), (flags), 0)
TEASHOP_MIXER_CALL(void, Mix_Quit, (void), (), Nothing())
TEASHOP_MIXER_CALL(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
                   (frequency, format, channels, chunksize), SDL_SetError("SDL_mixer is not installed"))
TEASHOP_MIXER_CALL(void, Mix_CloseAudio, (void), (), Nothing())
TEASHOP_MIXER_CALL(int, Mix_AllocateChannels, (int numchans), (numchans), 0)
TEASHOP_MIXER_CALL(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
TEASHOP_MIXER_CALL(Mix_Chunk*, Mix_LoadWAV, (const char* file), (file), nullptr)
TEASHOP_MIXER_CALL(void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk), Nothing())
TEASHOP_MIXER_CALL(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
TEASHOP_MIXER_CALL(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
TEASHOP_MIXER_CALL(int, Mix_HaltChannel, (int channel), (channel), 0)
TEASHOP_MIXER_CALL(void, Mix_Pause, (int channel), (channel), Nothing())
TEASHOP_MIXER_CALL(void, Mix_Resume, (int channel), (channel), Nothing())
TEASHOP_MIXER_CALL(int, Mix_Playing, (int channel), (channel), 0)
TEASHOP_MIXER_CALL(Mix_Chunk*, Mix_GetChunk, (int channel), (channel), nullptr)
