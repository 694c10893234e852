/*
 * Lets the player pick the background music from m_bgmClip and shows its name. On enabling, the
 * clip on the game's music player is looked up in the list by name, which sets m_currentIndex, and
 * the arrows then step that index. Both arrow handlers go through Choose, which either shows,
 * plays and saves the clip or changes nothing and returns false, so that the handler can step
 * back.
 */
#include "game/mainscreen/UI_Option_BGM.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"

namespace game {

namespace {

using Mileage = MileageShopManager::MileageShop_Type;

// The clip on the game's music player, if any.
UI_Option_BGM::ClipPtr Playing() {
  auto* source = GameManager::instance()->GetComponent<engine::AudioSource>();
  return source ? source->clip() : nullptr;
}

void ButtonSound() { SoundManager::instance()->Play_Audio("sfx_button2"); }

}  // namespace

std::string UI_Option_BGM::Change_Name(const std::string& clipName) {
  if (clipName.find("bgm_carol") != std::string::npos) return PopupManager::instance()->GetOutputContext("system_0182");
  if (clipName.find("bgm_main") != std::string::npos) return PopupManager::instance()->GetOutputContext("system_0181");
  return "";
}

void UI_Option_BGM::Show_Name(const ClipPtr& clip) {
  if (m_titleText) m_titleText->text = clip ? Change_Name(clip->name()) : "";
}

void UI_Option_BGM::OnEnable() {
  const ClipPtr playing = Playing();
  bool found = false;
  for (size_t i = 0; i < m_bgmClip.size(); ++i) {
    // Clips are matched by name, not by pointer. The loop runs to the end, so of two clips with
    // the same name the later one sets the index.
    if (!playing || !m_bgmClip[i] || m_bgmClip[i]->name() != playing->name()) continue;
    m_currentIndex = static_cast<int>(i);
    Show_Name(m_bgmClip[i]);
    m_curremtBGMClip = m_bgmClip[i];
    found = true;
  }
  if (!found && !m_bgmClip.empty()) {
    // Another music plays (or none): the first clip takes over, without being saved as a choice.
    m_currentIndex = 0;
    Show_Name(m_bgmClip[0]);
    m_curremtBGMClip = m_bgmClip[0];
    SoundManager::instance()->Play_BGM(m_bgmClip[0]);
  }
  // The arrows depend on m_type, while Choose asks CurrentMileageDate, so visible arrows need not
  // mean that the carol can be chosen.
  Set_ArrowButtons(MileageShopManager::instance()->m_type == Mileage::CHRISTMAS);
}

void UI_Option_BGM::Set_ArrowButtons(bool isEnable) {
  for (const auto& button : m_buttons) {
    if (button) button->SetActive(isEnable);
  }
}

bool UI_Option_BGM::Choose() {
  if (m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_bgmClip.size())) return false;
  const ClipPtr& clip = m_bgmClip[static_cast<size_t>(m_currentIndex)];
  if (!clip) return false;
  if (clip->name() == "bgm_carol" && !MileageShopManager::instance()->CurrentMileageDate(Mileage::CHRISTMAS)) return false;
  m_curremtBGMClip = clip;
  Show_Name(clip);
  SoundManager::instance()->Play_BGM(clip);
  SaveManager::instance()->Save_GeneralInfo(SoundManager::m_saveBgmKey, clip->name());
  return true;
}

void UI_Option_BGM::OnClick_Right() {
  ButtonSound();
  if (m_bgmClip.empty()) return;
  const int last = static_cast<int>(m_bgmClip.size()) - 1;
  m_currentIndex = std::min(m_currentIndex + 1, last);
  // With the main music at 0 and the carol at 1, a press at 0 moves to 1; when Choose refuses the
  // carol, the index returns to 0 and the main music plays on.
  if (!Choose()) m_currentIndex = std::max(m_currentIndex - 1, 0);
}

void UI_Option_BGM::OnClick_Left() {
  ButtonSound();
  if (m_bgmClip.empty()) return;
  const int last = static_cast<int>(m_bgmClip.size()) - 1;
  m_currentIndex = std::max(m_currentIndex - 1, 0);
  if (!Choose()) m_currentIndex = std::min(m_currentIndex + 1, last);
}

}  // namespace game
