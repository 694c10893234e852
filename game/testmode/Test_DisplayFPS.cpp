/*
 * Keeps a running average of the frame time and writes it to the label as rate and milliseconds.
 */
#include "game/testmode/Test_DisplayFPS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"

namespace game {

void Test_DisplayFPS::Start() { engine::GameObject::Destroy(gameObject()); }

std::string Test_DisplayFPS::Reading(float smoothed) {
  // Guards the division below; the average is 0 until the first update.
  if (smoothed <= 0.0f) return "";
  return TextFormat::FormatValue(1.0f / smoothed, "N1") + " FPS (" + TextFormat::FormatValue(smoothed * 1000.0f, "N1") + "ms)";
}

void Test_DisplayFPS::Update() {
  // Moves a tenth of the way to the newest frame: an average of 0.020 and a frame of 0.010 give
  // 0.019, which reads as 52.6 FPS (19.0ms).
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  if (m_tesxt) m_tesxt->text = Reading(deltaTime);
}

}  // namespace game
