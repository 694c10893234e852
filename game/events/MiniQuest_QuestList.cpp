/*
 * Shows the open quests in a fixed set of cells and the claimed share on a slider. Initalize makes
 * the first fill with the cells at full scale. A claimed cell shrinks itself to nothing and then
 * calls Refresh_QuestList, which fills the cells again from the controller and recounts. No cells
 * are created here, so open quests beyond the last cell are not shown.
 */
#include "game/events/MiniQuest_QuestList.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/events/MiniQuestController.h"
#include "game/events/MiniQuest_QuestSlot.h"
#include "game/popup/PopupManager.h"

namespace game {

std::pair<int, int> MiniQuest_QuestList::ClaimCount() const {
  int claimed = 0, all = 0;
  // Walks the theme's whole dictionary, not just the open quests that Fill shows.
  for (const auto& [key, quest] : MiniQuestController::instance()->QuestDict()) {
    ++all;
    if (quest.Is_Clear()) ++claimed;
  }
  return {claimed, all};
}

void MiniQuest_QuestList::Progress() {
  const auto [claimed, all] = ClaimCount();
  const float part = all > 0 ? static_cast<float>(claimed) / static_cast<float>(all) : 0.0f;
  if (m_slider) m_slider->setValue(part);
  // The cast cuts the fraction: 2 of 3 claimed reads "66%".
  if (m_questProgressText) m_questProgressText->text = std::to_string(static_cast<int>(part * 100.0f)) + "%";
}

void MiniQuest_QuestList::Initalize(const std::string& color) {
  m_colorCode = color;
  PopupManager* popups = PopupManager::instance();
  if (m_questTitle) m_questTitle->text = popups->GetOutputContext("system_0629");
  if (m_nullText) m_nullText->text = popups->GetOutputContext("system_0620");
  if (m_sliderImage) m_sliderImage->color = Constant::Convert_HexToColor(color);
  Progress();
  Fill(false);
}

void MiniQuest_QuestList::Clear_QuestSlot() {
  for (const auto& slot : m_questSlot) {
    if (!slot) continue;
    slot->Set_List(this);
    slot->gameObject()->SetActive(false);
  }
}

void MiniQuest_QuestList::Fill(bool growBack) {
  const auto open = MiniQuestController::instance()->Get_QuestList();
  const size_t count = open ? open->size() : 0;
  std::vector<bool> wasShrunk;
  // A scale of zero marks a cell shrunk by its claim. Null cells get an entry too, so the index
  // matches m_questSlot.
  for (const auto& slot : m_questSlot) wasShrunk.push_back(slot && slot->transform()->localScale().x <= 0.0f);
  Clear_QuestSlot();
  if (!growBack)
    for (const auto& slot : m_questSlot)
      if (slot) slot->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  // With 5 cells and 3 open quests the last two stay hidden. A shrunk cell among them keeps its
  // zero scale, so a later refresh can still grow it back.
  for (size_t i = 0; i < m_questSlot.size() && i < count; ++i) {
    MiniQuest_QuestSlot* slot = m_questSlot[i].get();
    if (!slot) continue;
    slot->Initalize((*open)[i], m_colorCode);
    if (!growBack || !wasShrunk[i]) continue;
    // The list may be gone when the tween ends, so the callback holds a Ref and tests it.
    engine::Ref<MiniQuest_QuestList> self(this);
    engine::Tweens::Scale(slot->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutQuad).SetTarget(slot).OnComplete([self] {
      if (self) self->transform()->SetAsLastSibling();
    });
  }
  if (m_nullText) m_nullText->gameObject()->SetActive(count == 0);
}

void MiniQuest_QuestList::Refresh_QuestList() {
  Fill(true);
  Progress();
}

}  // namespace game
