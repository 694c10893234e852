/*
 * Indexes the clips by name and sorts the scene's audio players into music and effects, then
 * applies the saved volumes to each group. Init does this at Start, or earlier when a clip is
 * asked for while the table is empty. Music goes to the whole music list, effects to the manager's
 * own player. Volumes and the music choice are kept as general texts in the save store, which Init
 * and Set_SpecialBgm read back.
 */
#include "game/core/SoundManager.h"

#include <cctype>
#include <charconv>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/ISeasonEvents.h"

namespace game {

namespace {

// A saved volume as the runtime's float parse reads it: blanks around a decimal number.
bool TryParseFloat(const std::string& text, float& value) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  if (b == e) return false;
  const char* first = text.data() + b;
  // from_chars accepts no leading plus, so it is stepped over: "+0.5" reads as 0.5.
  if (*first == '+') ++first;
  float parsed = 0.0f;
  auto [end, ec] = std::from_chars(first, text.data() + e, parsed);
  // The number must fill the trimmed text: "0.5x" stops at the x and is refused, leaving the
  // caller's value untouched.
  if (ec != std::errc() || end != text.data() + e) return false;
  value = parsed;
  return true;
}

bool IsEffectName(const std::string& name) { return TextUtil::Contains(name, "sfx_"); }

bool ChristmasRunning() { return ISeasonEvents::Get().ChristmasRunning(); }

}  // namespace

void SoundManager::Start() {
  // Get_AudioClip may have run the set-up already.
  if (!m_isInit) Init();
}

void SoundManager::Init() {
  m_isInit = true;
  m_audio = GetComponent<engine::AudioSource>();
  if (!m_audio) {
    // The scene is built in code: the manager's own effect player is made with it.
    auto* own = gameObject()->AddComponent<engine::AudioSource>();
    own->setPlayOnAwake(false);
    m_audio = own;
  }

  m_dicSoundClips.clear();
  for (const ClipPtr& clip : engine::Audio::AllClips()) {
    // The first clip of a name wins; later ones are logged and skipped.
    if (m_dicSoundClips.count(clip->name())) {
      engine::Log::Error("SoundManager: two clips named " + clip->name());
      continue;
    }
    m_dicSoundClips[clip->name()] = clip;
  }

  m_soundBgm.clear();
  m_soundSfx.clear();
  // The lists are a snapshot: a player added after this walk gets neither music nor volume changes
  // through them until Init runs again.
  for (engine::GameObject* go : engine::Engine::Get().ObjectsInOrder()) {
    if (go->destroyPending()) continue;
    for (engine::AudioSource* source : go->GetComponents<engine::AudioSource>()) {
      // With no clip there is no name to sort by, so the player counts as an effect and Play_BGM
      // passes it over.
      if (!source->clip()) {
        m_soundSfx.emplace_back(source);
        engine::Log::Info("SoundManager: " + go->name() + " Sound Clip is null");
      } else if (IsEffectName(source->clip()->name())) {
        m_soundSfx.emplace_back(source);
      } else {
        m_soundBgm.emplace_back(source);
      }
    }
  }

  SaveManager* save = SaveManager::instance();
  float volume = 0.0f;
  // A missing or unreadable text leaves the players at the volume they have. A readable one is
  // also saved again by the setter.
  if (TryParseFloat(save->Get_GeneralInfo(kBgmVolumeKey), volume)) Set_Sound_Volume(eType::BGM, volume);
  if (TryParseFloat(save->Get_GeneralInfo(kSfxVolumeKey), volume)) Set_Sound_Volume(eType::SFX, volume);
}

SoundManager::ClipPtr SoundManager::Get_AudioClip(const std::string& name) {
  if (m_dicSoundClips.empty()) Init();
  auto it = m_dicSoundClips.find(name);
  if (it != m_dicSoundClips.end() && it->second) return it->second;
  auto none = m_dicSoundClips.find(kNoneClip);
  return none != m_dicSoundClips.end() ? none->second : nullptr;
}

void SoundManager::Play_Audio(const std::string& name, bool loop) {
  m_playedAudio.push_back(name);
  // Fetched before m_audio is read, since this call may run Init, which sets that player.
  ClipPtr clip = Get_AudioClip(name);
  engine::AudioSource* audio = m_audio.get();
  if (!audio) return;
  audio->setClip(clip);
  audio->setLoop(loop);
  audio->Play();
}

void SoundManager::Pause_Audio() {
  if (engine::AudioSource* audio = m_audio.get()) audio->Pause();
}

void SoundManager::Play_BGM(const ClipPtr& clip) {
  for (auto& ref : m_soundBgm) {
    engine::AudioSource* player = ref.get();
    // A player already holding the clip is left alone, so asking for the same music again does not
    // restart it.
    if (!player || player->clip() == clip) continue;
    player->setClip(clip);
    player->setLoop(true);
    player->Play();
  }
}

void SoundManager::Set_Sound_Volume(eType type, float volume) {
  // This text is what TryParseFloat reads back at the next set-up, so it must stay a plain decimal
  // number.
  const std::string text = TextFormat::FormatValue(volume, "");
  if (type == eType::SFX) {
    for (auto& ref : m_soundSfx) {
      if (engine::AudioSource* player = ref.get()) player->setVolume(volume);
    }
    SaveManager::instance()->Save_GeneralInfo(kSfxVolumeKey, text);
    m_fSfxVolume = volume;
  } else {
    for (auto& ref : m_soundBgm) {
      if (engine::AudioSource* player = ref.get()) player->setVolume(volume);
    }
    m_fBgmVolume = volume;
    SaveManager::instance()->Save_GeneralInfo(kBgmVolumeKey, text);
  }
}

void SoundManager::Set_SpecialBgm() {
  SaveManager* save = SaveManager::instance();
  const bool christmas = ChristmasRunning();
  std::string chosen = save->Get_GeneralInfo(m_saveBgmKey);
  if (!chosen.empty()) {
    // A carol saved during the event falls back to "bgm_main" afterwards, and the save is changed
    // with it so the next call finds the new choice.
    if (chosen == "bgm_carol" && !christmas) {
      chosen = "bgm_main";
      save->Save_GeneralInfo(m_saveBgmKey, chosen);
    }
    Play_BGM(Get_AudioClip(chosen));
  }
  // Runs after the saved choice has started, so on the first Christmas call the carol replaces
  // that music and the stored choice. The flag then keeps later calls from overriding what the
  // player picks.
  if (save->Get_GeneralInfo(kPlayCarolKey).empty() && christmas) {
    save->Save_GeneralInfo(m_saveBgmKey, "bgm_carol");
    Play_BGM(Get_AudioClip("bgm_carol"));
    save->Save_GeneralFlag(kPlayCarolKey, true);
    engine::Log::Info("SoundManager: the carol plays for Christmas");
  }
}

}  // namespace game
