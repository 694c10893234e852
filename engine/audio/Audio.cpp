/*
 * Keeps one AudioSystem per engine, holding the current backend, the clips and the sources whose
 * time runs. Sound starts on a recording backend and moves to a mixer through TakeMixer, whether
 * UseMixer opened it at once or UseMixerAhead did so on a worker. A hook in the Update phase picks
 * up a finished worker, then advances the tracked sources. Clips are read from sounds.json on the
 * first lookup, unless LoadClipsFromText came first.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// A mixer opened on a worker: the backend, or why there is none.
struct MixerOpened {
  // Null when the open failed; why is then the text TakeMixer logs.
  std::unique_ptr<MixerAudioBackend> backend;
  std::string why;
};

void TakeMixer(MixerOpened opened);

struct AudioSystem {
  AudioSystem() : backend(std::make_unique<RecordingAudioBackend>()) {
    // Sources keep their own time on the unscaled clock, as sound ignores the time scale.
    hook = Engine::Get().AddHook(FramePhase::Update, [] {
      // A wait of zero seconds only polls, so a frame is not held up by a device still opening.
      // get() leaves the future invalid, so a result is taken once.
      auto& sys = Engine::Get().Service<AudioSystem>();
      if (sys.ahead.valid() && sys.ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeMixer(sys.ahead.get());
      }
      // The pass walks a copy and looks each pointer up in the live list again, so a source
      // untracked during the pass is not called through a dangling pointer.
      std::vector<AudioSource*> copy = sys.sources;
      float dt = Time::unscaledDeltaTime();
      for (AudioSource* s : copy) {
        if (std::find(sys.sources.begin(), sys.sources.end(), s) != sys.sources.end()) s->Advance(dt);
      }
    });
  }
  // Never null: it starts as the recording backend, and both SetBackend and TakeMixer turn away an
  // empty one. Callers use it unchecked.
  std::unique_ptr<AudioBackend> backend;
  std::vector<AudioSource*> sources;
  bool clipsLoaded = false;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  // Clip name to its position in clips; std::less<> lets GetClip search by string_view without
  // making a string.
  std::map<std::string, size_t, std::less<>> index;
  // Starts at 1 because an AudioSource takes voice 0 to mean none given yet.
  int nextVoice = 1;
  int hook = 0;
  // The mixer being opened on a worker; declared last so an engine that ends waits for it first.
  std::future<MixerOpened> ahead;
};

AudioSystem& System() { return Engine::Get().Service<AudioSystem>(); }

// Switches to an opened mixer, keeping the record of what played and the music already looping; or
// says once why the game stays silent.
void TakeMixer(MixerOpened opened) {
  if (!opened.backend) {
    Log::Warning("Audio: no audio device (" + opened.why + "); playing silently");
    return;
  }
  AudioSystem& sys = System();
  // Copied before the switch, as history() refers into the backend about to be destroyed.
  std::vector<AudioEvent> earlier = sys.backend->history();
  sys.backend = std::move(opened.backend);
  for (AudioSource* source : std::vector<AudioSource*>(sys.sources)) source->Resound();
  // The sounds started again are not new plays: the record reads as one backend's.
  sys.backend->SetHistory(std::move(earlier));
  Log::Info("Audio: mixer opened");
}

int ParseClips(AudioSystem& sys, std::string_view text) {
  try {
    // Parsing comes before the clears, so text that is not JSON leaves the earlier clips in place.
    // ordered_json keeps the order of the text, which AllClips passes on.
    auto root = nlohmann::ordered_json::parse(text);
    // The clips may sit under "clips" or be the root object itself.
    const auto& list = root.contains("clips") ? root["clips"] : root;
    sys.clips.clear();
    sys.index.clear();
    for (const auto& [name, j] : list.items()) {
      auto kind = j.value("kind", std::string("sfx")) == "bgm" ? AudioClip::Kind::Bgm : AudioClip::Kind::Sfx;
      auto clip = std::make_shared<AudioClip>(name, j.value("freq", 440.0f), j.value("length", 0.3f), kind,
                                              j.value("volume", 1.0f), j.value("file", std::string()));
      // Taken before the push, the size is the new clip's position: the third clip gets 2.
      sys.index[name] = sys.clips.size();
      sys.clips.push_back(std::move(clip));
    }
    return static_cast<int>(sys.clips.size());
  } catch (const std::exception& ex) {
    Log::Error(std::string("Audio: sounds.json unreadable: ") + ex.what());
    return -1;
  }
}

AudioSystem& WithClips() {
  AudioSystem& sys = System();
  if (!sys.clipsLoaded) {
    // Set before the load, so a missing or malformed sounds.json is tried once and not at every
    // lookup.
    sys.clipsLoaded = true;
    if (auto text = Resources::LoadText("sounds.json")) ParseClips(sys, *text);
  }
  return sys;
}

}  // namespace

std::shared_ptr<const AudioClip> Audio::GetClip(std::string_view name) {
  AudioSystem& sys = WithClips();
  auto it = sys.index.find(name);
  if (it == sys.index.end()) {
    Log::Warning("Audio: no clip " + std::string(name));
    return nullptr;
  }
  return sys.clips[it->second];
}

std::vector<std::shared_ptr<const AudioClip>> Audio::AllClips() { return WithClips().clips; }

int Audio::LoadClipsFromText(std::string_view text) {
  AudioSystem& sys = System();
  // Marks the clips as loaded, so a later GetClip does not read sounds.json over them.
  sys.clipsLoaded = true;
  return ParseClips(sys, text);
}

// The reference belongs to the current backend, so it must not be held across a switch.
const std::vector<AudioEvent>& Audio::played() { return System().backend->history(); }
void Audio::ClearPlayed() { System().backend->ClearHistory(); }

bool Audio::WasPlayed(std::string_view clip) {
  for (const auto& e : played()) {
    if ((e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::OneShot) && e.clip == clip) return true;
  }
  return false;
}

void Audio::UseMixer() {
  // A device already being opened is waited for first, so two are not opened side by side. If that
  // attempt failed, the code below tries once more.
  FinishMixerAhead();
  if (System().backend->audible()) return;
  MixerOpened opened;
  opened.backend = MixerAudioBackend::Open(&opened.why);
  TakeMixer(std::move(opened));
}

void Audio::UseMixerAhead() {
  AudioSystem& sys = System();
  if (sys.backend->audible() || sys.ahead.valid()) return;
  // The worker touches nothing of AudioSystem; its result crosses over in the future, and the
  // switch happens on the thread that calls get().
  sys.ahead = std::async(std::launch::async, [] {
    MixerOpened opened;
    opened.backend = MixerAudioBackend::Open(&opened.why);
    // Frees SDL's per-thread data, which SDL does not do by itself for a thread it did not create.
    SDL_TLSCleanup();
    return opened;
  });
}

void Audio::FinishMixerAhead() {
  AudioSystem& sys = System();
  if (sys.ahead.valid()) TakeMixer(sys.ahead.get());
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Unlike TakeMixer, this neither carries the record over nor starts looping music again.
  if (backend) System().backend = std::move(backend);
}
AudioBackend& Audio::backend() { return *System().backend; }
bool Audio::audible() { return System().backend->audible(); }

int Audio::NewVoice() { return System().nextVoice++; }

// The list holds plain pointers it does not own, so a source has to call Untrack before it is
// gone.
void Audio::Track(AudioSource* source) {
  auto& list = System().sources;
  if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void Audio::Untrack(AudioSource* source) {
  auto& list = System().sources;
  list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

}  // namespace engine
