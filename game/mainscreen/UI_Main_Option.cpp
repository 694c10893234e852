/*
 * Turns slider movements into sound volumes and shows them as coloured numbers. Sliders count from
 * 0 to their maximum while SoundManager takes fractions, so values are scaled by 0.01 on the way
 * out and by 100 on the way in. Init_Sliders has to run before the numbers on screen match the
 * stored volumes.
 */
#include "game/mainscreen/UI_Main_Option.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameSettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/interior/InteriorManager.h"

namespace game {

namespace {

// Number and colour are set together, so a volume of 0 turns grey in the same call that writes it.
void ShowValue(engine::Text* text, float value) {
  if (!text) return;
  text->text = TextFormat::FormatValue(value, "");
  text->color = UI_Main_Option::VolumeColor(value);
}

}  // namespace

engine::Color UI_Main_Option::VolumeColor(float value) { return value <= 0.0f ? Constant::g_colGrey : Constant::g_colGold; }

// The address comes from the settings by key; an empty one is logged and nothing is opened.
void UI_Main_Option::Open_Link(const std::string& setting) {
  const std::string url = GameSettings::GetString(setting, "");
  if (url.empty()) {
    engine::Log::Warning("UI_Main_Option: no address set for " + setting);
    return;
  }
  engine::Application::OpenURL(url);
}

void UI_Main_Option::OnClick() {
  if (InteriorManager::instance()->m_isInteriorMode) return;
  if (m_optionGameObject) m_optionGameObject->SetActive(true);
}

void UI_Main_Option::OnValueChange_SFX() {
  if (!m_SFXSlider) return;
  m_fSFXSoundValue = m_SFXSlider->value();
  // A slider at 50 gives a volume of 0.5.
  SoundManager::instance()->Set_Sound_Volume(SoundManager::eType::SFX, m_fSFXSoundValue * 0.01f);
  ShowValue(m_SFXSoundText.get(), m_fSFXSoundValue);
}

void UI_Main_Option::OnValueChange_BGM() {
  if (!m_BGMSlider) return;
  m_fBGMSoundValue = m_BGMSlider->value();
  SoundManager::instance()->Set_Sound_Volume(SoundManager::eType::BGM, m_fBGMSoundValue * 0.01f);
  ShowValue(m_BGMSoundText.get(), m_fBGMSoundValue);
}

void UI_Main_Option::Init_Sliders() {
  SoundManager* sound = SoundManager::instance();
  m_fSFXSoundValue = sound->m_fSfxVolume * 100.0f;
  m_fBGMSoundValue = sound->m_fBgmVolume * 100.0f;
  // The maxima go in before the values, so a stored volume of 0.8 is placed as 80 on the range it
  // belongs to.
  if (m_SFXSlider) m_SFXSlider->setMaxValue(m_fSFXSound_Max);
  if (m_BGMSlider) m_BGMSlider->setMaxValue(m_fBGMSound_Max);
  // Without notifying: setting the start value is no change of the volume to save.
  if (m_SFXSlider) m_SFXSlider->SetValueWithoutNotify(m_fSFXSoundValue);
  if (m_BGMSlider) m_BGMSlider->SetValueWithoutNotify(m_fBGMSoundValue);
  ShowValue(m_SFXSoundText.get(), m_fSFXSoundValue);
  ShowValue(m_BGMSoundText.get(), m_fBGMSoundValue);
}

}  // namespace game
