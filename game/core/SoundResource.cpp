/*
 * Plays the sound manager's clips on a separate audio player. Each call gets that player through
 * Source() and does nothing more than log a warning when there is none.
 */
#include "game/core/SoundResource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SoundManager.h"

namespace game {

engine::AudioSource* SoundResource::Source() {
  // A player set in the scene comes first; the object's own is looked up only while the reference
  // is empty.
  if (!m_soundSource) m_soundSource = GetComponent<engine::AudioSource>();
  if (!m_soundSource) engine::Log::Warning("SoundResource: " + gameObject()->name() + " has no audio player");
  return m_soundSource.get();
}

void SoundResource::Play_SFXSound(const std::string& name, bool loop) {
  engine::AudioSource* source = Source();
  if (!source) return;
  source->setClip(SoundManager::instance()->Get_AudioClip(name));
  source->setLoop(loop);
  source->Play();
}

void SoundResource::Set_Volume(float volume) {
  if (engine::AudioSource* source = Source()) source->setVolume(volume);
}

void SoundResource::Pause_SFXSound() {
  if (engine::AudioSource* source = Source()) source->Pause();
}

void SoundResource::Pause_SFXSound_Yet() {
  // Only the loop flag is cleared; the next Play_SFXSound sets it again.
  if (engine::AudioSource* source = Source()) source->setLoop(false);
}

}  // namespace game
