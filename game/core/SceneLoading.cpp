/*
 * Draws the picture and tip once at start, then moves the bar from the loader's shared progress at
 * each update.
 */
#include "game/core/SceneLoading.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingManager.h"

namespace game {

void SceneLoading::Start() {
  m_listTip.push_back("의견이 있으시다면, 옵션에서 건의하실 수 있답니다.");
  LoadingManager::Show_RandomTeaAndTip(m_atlasTea, m_imageTea, m_listTip, m_textTip);
}

void SceneLoading::Update() {
  if (sliderProgress) {
    sliderProgress->setValue(LoadingManager::fLoadingPrograss);
    // Worded from the slider's own value, so text and bar agree.
    if (m_textLoadPercent) m_textLoadPercent->text = LoadingManager::Percent_Text(sliderProgress->value());
  }
  engine::Log::Info("Update SceneLoading");
}

}  // namespace game
