// Where sound goes: a voice per source, played, paused, stopped and set louder or softer.
#pragma once
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// One thing a source asked the audio to do, as the recording keeps it.
struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, Pause, UnPause, Volume };
  Kind kind = Kind::Play;
  std::string clip;    // empty for Stop, Pause, UnPause and Volume
  float volume = 1.0f; // what is heard: source volume x clip volume (x one-shot scale); 0 when muted
  bool loop = false;
  int voice = 0;       // the source's voice
  long long frame = 0; // the frame it happened in
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts clip on the voice, replacing what the voice played.
  virtual void Play(int voice, const AudioClip& clip, float volume, bool loop) = 0;
  // Plays clip once on top of whatever the voice plays.
  virtual void PlayOneShot(int voice, const AudioClip& clip, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void UnPause(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Everything asked so far, oldest first.
  virtual const std::vector<AudioEvent>& history() const = 0;
  virtual void ClearHistory() = 0;
  // Takes the record of a backend this one replaces, so what played reads as one history.
  virtual void SetHistory(std::vector<AudioEvent> events) = 0;
  // True when sound really reaches a device.
  virtual bool audible() const { return false; }
};

}  // namespace engine
