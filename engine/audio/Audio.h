// The engine's sound: clips by name from sounds.json, the backend sources play through, and the
// record of what played.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class AudioSource;

class Audio {
 public:
  // None and a log line for a name sounds.json does not list.
  static std::shared_ptr<const AudioClip> GetClip(std::string_view name);
  // Every clip in the order sounds.json lists them (the game loads all of "Sound/" at start).
  static std::vector<std::shared_ptr<const AudioClip>> AllClips();
  // Reads clips from sounds.json text in place of the file; answers how many, -1 when malformed.
  static int LoadClipsFromText(std::string_view text);

  // What sources asked for, oldest first; kept in headless and window runs alike.
  static const std::vector<AudioEvent>& played();
  static void ClearPlayed();
  // A Play or PlayOneShot of the clip is in the record.
  static bool WasPlayed(std::string_view clip);

  // Switches to SDL_mixer; when no device opens, logs one line and keeps recording silently.
  static void UseMixer();
  // As UseMixer, with the library loaded and the device opened on a worker (a tenth of a second
  // that the first frames need not wait for): sound stays silent and recorded until a frame finds
  // the device open, then music already looping goes on through it.
  static void UseMixerAhead();
  // Waits for a device opened ahead and switches to it (tests).
  static void FinishMixerAhead();
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& backend();
  static bool audible();

  // Bookkeeping for sources: a voice id each, and the sources whose time runs.
  static int NewVoice();
  static void Track(AudioSource* source);
  static void Untrack(AudioSource* source);
};

}  // namespace engine
