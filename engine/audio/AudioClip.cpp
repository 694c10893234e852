/*
 * Builds a clip's tone on the first call of samples() and keeps it for later calls. Length and
 * volume are clamped on construction, so the sample count is not negative.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float frequency, float length, Kind kind, float volume, std::string file)
    : name_(std::move(name)),
      frequency_(frequency),
      length_(std::max(0.0f, length)),
      kind_(kind),
      volume_(std::clamp(volume, 0.0f, 1.0f)),
      file_(std::move(file)) {}

const std::vector<int16_t>& AudioClip::samples() const {
  if (!samples_.empty() || sampleCount() == 0) return samples_;
  const int n = sampleCount();
  samples_.resize(static_cast<size_t>(n));
  const double twoPi = 6.283185307179586;
  // Short fades at both ends keep the tone from clicking; music gets a slow pulse so it reads as a loop.
  const int fade = std::max(1, std::min(n / 4, kSampleRate / 100));
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double envelope = 1.0;
    if (i < fade) envelope = static_cast<double>(i) / fade;
    // The smaller fade wins, so the last sample is at most 1/fade of full height.
    if (n - i < fade) envelope = std::min(envelope, static_cast<double>(n - i) / fade);
    if (kind_ == Kind::Sfx) {
      // Falls to about 5% (e^-3) by the clip's end.
      envelope *= std::exp(-3.0 * t / std::max(0.01f, length_));
    } else {
      // Swings between 0.2 and 1.0 twice a second.
      envelope *= 0.6 + 0.4 * std::sin(twoPi * 2.0 * t);
    }
    // The envelope stays within 1, so samples peak near 11468, well inside 16 bits.
    double v = std::sin(twoPi * frequency_ * t) * envelope * 0.35;
    samples_[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v * 32767.0));
  }
  return samples_;
}

}  // namespace engine
