// A sound by name. Until real recordings exist each clip is a short generated tone of its own pitch.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  enum class Kind { Bgm, Sfx };

  AudioClip(std::string name, float frequency, float length, Kind kind, float volume, std::string file = {});

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  float frequency() const { return frequency_; }
  Kind kind() const { return kind_; }
  // The clip's own loudness, 0..1, applied on top of the source's volume.
  float volume() const { return volume_; }
  // A recording under the resources folder that replaces the tone; empty when none.
  const std::string& file() const { return file_; }

  static constexpr int kSampleRate = 44100;
  // Mono 16-bit samples at kSampleRate, made on first use.
  const std::vector<int16_t>& samples() const;
  int sampleCount() const { return static_cast<int>(length_ * kSampleRate); }

 private:
  std::string name_;
  float frequency_;
  float length_;
  Kind kind_;
  float volume_;
  std::string file_;
  mutable std::vector<int16_t> samples_;
};

}  // namespace engine
