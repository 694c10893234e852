// The game's sound: clips by name, the scene's audio players sorted into music and effects, the two
// saved volumes, music on every music player, effects on the manager's own player, and the
// seasonal music choice.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr const char* kTypeName = "SoundManager";
  using ClipPtr = std::shared_ptr<const engine::AudioClip>;

  enum class eType { BGM = 0, SFX = 1 };

  // The set-up runs before the first frame (or earlier, on the first clip asked for).
  void Start() override;

  // The clip of that name, else the silent "sfx_none"; runs the set-up first while no clip is loaded.
  ClipPtr Get_AudioClip(const std::string& name);
  // On the manager's own player: one effect at a time, a new one cuts the last off.
  void Play_Audio(const std::string& name, bool loop = false);
  void Pause_Audio();
  // On every music player not already holding the clip: set it, loop it, play it.
  void Play_BGM(const ClipPtr& clip);
  void Play_BGM(const std::string& name) { Play_BGM(Get_AudioClip(name)); }
  // Applies the volume to the players of that kind and saves it ("SfxVolume" or "BgmVolume").
  void Set_Sound_Volume(eType type, float volume);
  // The saved music choice, kept only while its event runs, and the carol once per save at Christmas.
  void Set_SpecialBgm();

  float Sfx_Volume() const { return m_fSfxVolume; }
  float Bgm_Volume() const { return m_fBgmVolume; }

  // The general keys of the volumes and the automatic carol.
  static constexpr const char* kBgmVolumeKey = "BgmVolume";
  static constexpr const char* kSfxVolumeKey = "SfxVolume";
  static constexpr const char* kPlayCarolKey = "SP_2412SelectBGM_PlayCarol";
  static constexpr const char* kNoneClip = "sfx_none";

  std::vector<engine::Ref<engine::AudioSource>> m_soundBgm;
  std::vector<engine::Ref<engine::AudioSource>> m_soundSfx;
  std::unordered_map<std::string, ClipPtr> m_dicSoundClips;
  engine::Ref<engine::AudioSource> m_audio;
  float m_fSfxVolume = 0.0f;
  float m_fBgmVolume = 0.0f;
  static constexpr const char* m_saveBgmKey = "SP_2412SelectBGM";
  bool m_isInit = false;

  // Every clip name given to Play_Audio, in order (what screens asked for, for checks).
  std::vector<std::string> m_playedAudio;

 private:
  void Init();
};

}  // namespace game
