// Real sound through SDL_mixer: each clip becomes a mixer chunk, each source plays on its own channel.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the audio device; none (with the reason in why) when no device can be opened.
  static std::unique_ptr<MixerAudioBackend> Open(std::string* why);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
  void PlayOneShot(int voice, const AudioClip& clip, float volume) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void UnPause(int voice) override;
  void SetVolume(int voice, float volume) override;
  // What played is recorded here as in headless runs.
  const std::vector<AudioEvent>& history() const override { return recorder_.history(); }
  void ClearHistory() override { recorder_.ClearHistory(); }
  void SetHistory(std::vector<AudioEvent> events) override { recorder_.SetHistory(std::move(events)); }
  bool audible() const override { return true; }

 private:
  MixerAudioBackend() = default;
  struct Channel {
    int voice = 0;
    bool oneShot = false;
    const void* chunk = nullptr;
  };
  // The mixer chunk of a clip, made on first use; null when it cannot be made.
  void* ChunkFor(const AudioClip& clip);
  int StartChannel(int voice, void* chunk, float volume, int loops, bool oneShot);
  // Channels that still play something for this voice.
  template <class F>
  void ForVoice(int voice, bool includeOneShots, F&& f);

  RecordingAudioBackend recorder_;
  std::map<std::string, void*> chunks_;
  std::map<int, Channel> channels_;
  int channelCount_ = 32;
};

}  // namespace engine
