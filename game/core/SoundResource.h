// An effect player of its own on a screen or object: plays the manager's clips by name.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundResource : public engine::Component {
 public:
  // Its player takes the clip of that name (the silent clip for a missing one) and plays it.
  void Play_SFXSound(const std::string& name, bool loop = false);
  void Set_Volume(float volume);
  void Pause_SFXSound();
  // Lets the clip end after its current pass.
  void Pause_SFXSound_Yet();

  // Set in the scene; the object's own player when left empty.
  engine::Ref<engine::AudioSource> m_soundSource;

 private:
  engine::AudioSource* Source();
};

}  // namespace game
