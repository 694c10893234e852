/*
 * Turns a source's settings and calls into backend calls on a voice of its own, and keeps its own
 * clock to know when a clip ends. Play registers the source with Audio, whose frame hook then
 * calls Advance. The enable, start, disable and destroy callbacks drive play on awake and the
 * clean-up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

// Copies settings only: voice, position and tracking stay with the original, so a clone asks for
// its own voice.
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable<AudioSource>(o),
      clip_(o.clip_),
      loop_(o.loop_),
      volume_(o.volume_),
      mute_(o.mute_),
      pitch_(o.pitch_),
      playOnAwake_(o.playOnAwake_) {}

AudioSource::~AudioSource() {
  // Untrack goes through the engine, which may already have ended.
  if (tracked_ && Engine::TryGet()) Audio::Untrack(this);
}

int AudioSource::Voice() {
  if (voice_ == 0) voice_ = Audio::NewVoice();
  return voice_;
}

float AudioSource::Heard() const {
  if (mute_) return 0.0f;
  float clipVolume = clip_ ? clip_->volume() : 1.0f;
  // Volume 0.5 with a clip of 0.8 is heard at 0.4.
  return std::clamp(volume_, 0.0f, 1.0f) * clipVolume;
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (playing_) Audio::backend().SetVolume(Voice(), Heard());
}

void AudioSource::setMute(bool mute) {
  if (mute_ == mute) return;
  mute_ = mute;
  if (playing_) Audio::backend().SetVolume(Voice(), Heard());
}

void AudioSource::Play() {
  if (!clip_) return;
  // Tells Start that the play on awake is no longer due.
  awakePlayDone_ = true;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  Audio::backend().Play(Voice(), *clip_, Heard(), loop_);
  if (!tracked_) {
    Audio::Track(this);
    tracked_ = true;
  }
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  if (!clip) return;
  // The scale has no upper limit, so the result may pass 1.
  float heard = mute_ ? 0.0f : std::clamp(volume_, 0.0f, 1.0f) * clip->volume() * std::max(0.0f, volumeScale);
  Audio::backend().PlayOneShot(Voice(), *clip, heard);
}

void AudioSource::Pause() {
  // A paused source still counts as playing, so volume changes reach the backend meanwhile.
  if (!playing_ || paused_) return;
  paused_ = true;
  Audio::backend().Pause(Voice());
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  Audio::backend().UnPause(Voice());
}

void AudioSource::Stop() {
  bool was = playing_;
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  if (was) Audio::backend().Stop(Voice());
}

void AudioSource::Resound() {
  if (!playing_ || !loop_ || !clip_) return;
  Audio::backend().Play(Voice(), *clip_, Heard(), loop_);
  // Played first and then paused, so a later UnPause has something on the new backend to resume.
  if (paused_) Audio::backend().Pause(Voice());
}

void AudioSource::Advance(float unscaledDelta) {
  if (!playing_ || paused_ || !clip_) return;
  // A negative pitch counts as 0 and holds the clock still.
  time_ += unscaledDelta * std::max(0.0f, pitch_);
  float length = clip_->length();
  if (time_ < length) return;
  // In a 2 s loop, 1.9 plus 0.3 wraps to 0.2. A clip of no length ends even when looping, as fmod
  // by zero gives no number.
  if (loop_ && length > 0.0f) {
    time_ = std::fmod(time_, length);
  } else {
    // The voice has run out by itself; nothing to tell the backend.
    playing_ = false;
    time_ = 0.0f;
  }
}

void AudioSource::OnEnable() {
  awakePlayDone_ = false;
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::Start() {
  // A source made in code gets its clip after AddComponent has already enabled it.
  if (playOnAwake_ && clip_ && !awakePlayDone_ && !playing_) Play();
  awakePlayDone_ = true;
}

void AudioSource::OnDisable() {
  // Leaves the source tracked; Advance skips it until it plays again.
  Stop();
  awakePlayDone_ = false;
}

void AudioSource::OnDestroy() {
  Stop();
  if (tracked_) {
    Audio::Untrack(this);
    tracked_ = false;
  }
}

}  // namespace engine
