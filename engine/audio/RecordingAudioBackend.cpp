/*
 * Turns every playback call into an event in a bounded history and makes no sound. Record is the
 * one way in for them; it stamps the frame, so the callers leave that field out.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// The history is bounded so a long headless run does not grow without end.
constexpr size_t kMaxHistory = 4096;
}

void RecordingAudioBackend::Record(AudioEvent event) {
  event.frame = static_cast<long long>(Time::frameCount());
  // Dropping half at once keeps the costly front erase rare: the 4097th event removes the oldest
  // 2048 and leaves 2049.
  if (history_.size() >= kMaxHistory) history_.erase(history_.begin(), history_.begin() + kMaxHistory / 2);
  history_.push_back(std::move(event));
}

void RecordingAudioBackend::Play(int voice, const AudioClip& clip, float volume, bool loop) {
  Record({AudioEvent::Kind::Play, clip.name(), volume, loop, voice});
}
void RecordingAudioBackend::PlayOneShot(int voice, const AudioClip& clip, float volume) {
  Record({AudioEvent::Kind::OneShot, clip.name(), volume, false, voice});
}
// Events other than Play and OneShot concern the voice, so they carry no clip name.
void RecordingAudioBackend::Stop(int voice) { Record({AudioEvent::Kind::Stop, {}, 0.0f, false, voice}); }
void RecordingAudioBackend::Pause(int voice) { Record({AudioEvent::Kind::Pause, {}, 0.0f, false, voice}); }
void RecordingAudioBackend::UnPause(int voice) { Record({AudioEvent::Kind::UnPause, {}, 0.0f, false, voice}); }
void RecordingAudioBackend::SetVolume(int voice, float volume) {
  Record({AudioEvent::Kind::Volume, {}, volume, false, voice});
}

}  // namespace engine
