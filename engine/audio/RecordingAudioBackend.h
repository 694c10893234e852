// Silent audio for headless runs and tests: keeps what was played so checks can ask for it.
#pragma once
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
  void PlayOneShot(int voice, const AudioClip& clip, float volume) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void UnPause(int voice) override;
  void SetVolume(int voice, float volume) override;
  const std::vector<AudioEvent>& history() const override { return history_; }
  void ClearHistory() override { history_.clear(); }
  void SetHistory(std::vector<AudioEvent> events) override { history_ = std::move(events); }

 private:
  void Record(AudioEvent event);
  std::vector<AudioEvent> history_;
};

}  // namespace engine
