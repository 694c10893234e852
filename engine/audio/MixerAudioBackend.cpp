/*
 * Maps calls made per voice onto SDL_mixer channels and chunks. Playback calls go to the recorder
 * first, so the history fills the same whether or not a sound can be made. Starting a sound looks
 * up its chunk by clip name, takes a free channel and notes in channels_ which voice, kind and
 * chunk it carries; later calls on that voice find their channels through the map. Entries are
 * dropped lazily, in a later walk, once a channel has run out or carries another chunk.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Clamps to 0..1 and rounds to the nearest mixer step: with a maximum of 128, 0.7 gives 89.6, plus
// 0.5 is 90.1, so 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Low byte first, as WAV wants: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// A mono 16-bit WAV in memory, so the mixer converts the tone to whatever format the device took.
std::vector<uint8_t> WavOf(const AudioClip& clip) {
  const auto& samples = clip.samples();
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size leaves out the first 8 of the 44 header bytes: 100 samples make 200 data bytes,
  // a size of 236 and 244 bytes in all.
  Put32(out, 36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, AudioClip::kSampleRate);
  Put32(out, AudioClip::kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  tag("data");
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (why) *why = Mix_GetError();
    // Balances the init above, since no backend exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  Mix_AllocateChannels(backend->channelCount_);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels stop before their chunks are freed, and the chunks go before the device closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
  }
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(clip.name());
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!clip.file().empty()) {
    std::string path = (std::filesystem::path(Resources::resourcesDir()) / clip.file()).string();
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Log::Warning("Audio: cannot load " + path + ", using its tone");
  }
  if (!chunk && clip.sampleCount() > 0) {
    std::vector<uint8_t> wav = WavOf(clip);
    // The mixer decodes into its own buffer, so wav may go when this block ends; the last argument
    // has it close the reader.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::Warning(std::string("Audio: cannot make clip ") + clip.name() + ": " + Mix_GetError());
  }
  // A null is stored too, so a clip that failed is neither tried nor warned about again.
  chunks_[clip.name()] = chunk;
  return chunk;
}

int MixerAudioBackend::StartChannel(int voice, void* chunk, float volume, int loops, bool oneShot) {
  auto* c = static_cast<Mix_Chunk*>(chunk);
  int channel = Mix_PlayChannel(-1, c, loops);
  if (channel < 0) {
    // Every channel is busy: make room rather than drop the sound.
    channelCount_ *= 2;
    // The first time, 32 channels become 64; those already playing carry on.
    Mix_AllocateChannels(channelCount_);
    channel = Mix_PlayChannel(-1, c, loops);
  }
  if (channel < 0) return -1;
  Mix_Volume(channel, MixVolume(volume));
  channels_[channel] = {voice, oneShot, chunk};
  return channel;
}

// Paused channels count as playing here, so they stay in the map and can be resumed. A channel
// that f halts keeps its entry until a later walk drops it.
template <class F>
void MixerAudioBackend::ForVoice(int voice, bool includeOneShots, F&& f) {
  for (auto it = channels_.begin(); it != channels_.end();) {
    int ch = it->first;
    const Channel& info = it->second;
    // A channel that ran out may since carry another sound; only the one we started counts.
    if (!Mix_Playing(ch) || Mix_GetChunk(ch) != info.chunk) {
      it = channels_.erase(it);
      continue;
    }
    if (info.voice == voice && (includeOneShots || !info.oneShot)) f(ch);
    ++it;
  }
}

void MixerAudioBackend::Play(int voice, const AudioClip& clip, float volume, bool loop) {
  recorder_.Play(voice, clip, volume, loop);
  // Only the voice's main sound gives way; its one-shots play on. This happens even when the new
  // clip has no chunk.
  ForVoice(voice, false, [](int ch) { Mix_HaltChannel(ch); });
  if (void* chunk = ChunkFor(clip)) StartChannel(voice, chunk, volume, loop ? -1 : 0, false);
}

void MixerAudioBackend::PlayOneShot(int voice, const AudioClip& clip, float volume) {
  recorder_.PlayOneShot(voice, clip, volume);
  if (void* chunk = ChunkFor(clip)) StartChannel(voice, chunk, volume, 0, true);
}

void MixerAudioBackend::Stop(int voice) {
  recorder_.Stop(voice);
  ForVoice(voice, true, [](int ch) { Mix_HaltChannel(ch); });
}

void MixerAudioBackend::Pause(int voice) {
  recorder_.Pause(voice);
  ForVoice(voice, true, [](int ch) { Mix_Pause(ch); });
}

void MixerAudioBackend::UnPause(int voice) {
  recorder_.UnPause(voice);
  ForVoice(voice, true, [](int ch) { Mix_Resume(ch); });
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  recorder_.SetVolume(voice, volume);
  // One-shots keep the volume they started with.
  ForVoice(voice, false, [volume](int ch) { Mix_Volume(ch, MixVolume(volume)); });
}

}  // namespace engine
