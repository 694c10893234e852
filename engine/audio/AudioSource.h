// Plays clips from an object: one clip at a time (looping or not) plus one-shots on top.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Cloneable<AudioSource> {
 public:
  using ClipPtr = std::shared_ptr<const AudioClip>;

  AudioSource() = default;
  // A copy takes the settings, not the playing state.
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  const ClipPtr& clip() const { return clip_; }
  void setClip(ClipPtr clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Changes what a playing source sounds like at once.
  void setVolume(float volume);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  float pitch() const { return pitch_; }
  void setPitch(float pitch) { pitch_ = pitch; }
  // Plays the clip when the object comes on (or, for a source built in code, at its first frame).
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool value) { playOnAwake_ = value; }

  // Starts the clip from the beginning.
  void Play();
  // Plays clip once over whatever plays; volumeScale multiplies the source's volume.
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the clip.
  float time() const { return time_; }
  void setTime(float seconds) { time_ = seconds; }

  // A looping clip that plays (or is paused) starts again on a backend that has just replaced the
  // silent one, so the music that began before the device opened is heard.
  void Resound();
  // The audio calls this every frame with the unscaled frame time; a clip that is not looped ends.
  void Advance(float unscaledDelta);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Heard() const;
  int Voice();

  ClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  float pitch_ = 1.0f;
  bool playOnAwake_ = true;

  int voice_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool tracked_ = false;
  bool awakePlayDone_ = false;
  float time_ = 0.0f;
};

}  // namespace engine
