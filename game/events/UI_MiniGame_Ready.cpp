/*
 * Shows how far the saved score has come: a step number, a two-layer bar and a scrolling row of
 * reward slots. Init builds the slots on its first call and refreshes them later, then sets the
 * level and scrolls the row to the slot that matters now. The score and the step table both come
 * through m_controller; without it the score counts as zero and no slots are built.
 */
#include "game/events/UI_MiniGame_Ready.h"

#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SoundResource.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameDatabase.h"
#include "game/events/MiniGameTexts.h"
#include "game/events/UI_MiniGame_Play.h"
#include "game/events/UI_MiniGame_RewardSlot.h"
#include "game/popup/PopupManager.h"

namespace game {

int UI_MiniGame_Ready::Current_Step(const MiniGameDatabase& db, int saveScore) {
  // Relies on the steps being stored by rising need. If steps 1 and 2 need 100 and 300, a score of
  // 99 gives step 1, 100 gives step 2, and 300 or more stays on step 2 as the last one. An empty
  // table gives 0.
  for (const auto& [step, data] : db.StepDict()) {
    if (data.m_needScore > saveScore) return step;
  }
  return db.StepDict().empty() ? 0 : db.StepDict().back().first;
}

MiniGameDatabase* UI_MiniGame_Ready::Database() const { return m_controller ? m_controller->Database() : nullptr; }

float UI_MiniGame_Ready::NeedOf(int step) const {
  MiniGameDatabase* db = Database();
  const MiniGameDatabase::StepData* data = db ? db->Step(step) : nullptr;
  // Callers divide by this value, so a missing step or a need of zero becomes 1.
  return data && data->m_needScore > 0 ? static_cast<float>(data->m_needScore) : 1.0f;
}

float UI_MiniGame_Ready::RootX() const { return m_root ? m_root->anchoredPosition().x : 0.0f; }

void UI_MiniGame_Ready::Init(bool haveEvent) {
  if (m_bestScoreText) m_bestScoreText->text = PopupManager::instance()->GetOutputContext(MiniGameTexts::kBest);
  if (m_bestScore && m_controller) m_bestScore->text = UI_MiniGame_Play::Score_Text(m_controller->BestScore());
  Create_Slot();
  if (m_controller) Set_Level(m_controller->SaveScore(), m_controller->CurrentScore(), haveEvent);
  Calculate_SlotPos();
  if (m_pass3) m_pass3->Init_RewardSlot_Preview(this, 15, UI_MiniGame_RewardSlot::kAccItem, 1);
}

void UI_MiniGame_Ready::Create_Slot() {
  // Slots are made once per component; later calls only bring their state up to date.
  if (!m_rewardSlotList.empty()) {
    Refresh_Slot();
    return;
  }
  MiniGameDatabase* db = Database();
  if (!db || !m_slotTemplate) return;
  m_slotTemplate->SetActive(false);
  int index = 0;
  for (const auto& [step, data] : db->StepDict()) {
    engine::GameObject* copy = engine::GameObject::Instantiate(m_slotTemplate.get(), m_slotTemplate->transform()->parent());
    copy->setName("Step" + std::to_string(step));
    // Places slot centres half a width in from each slot's edge: the first at margin + 0.5 widths,
    // the second at margin + 1.5. With three slots the root below becomes two margins plus three
    // widths.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(copy->transform())) rt->setAnchoredPosition({kSlotMargin + kSlotWidth * (index + 0.5f), 0.0f});
    copy->SetActive(true);
    auto* slot = copy->GetComponent<UI_MiniGame_RewardSlot>();
    if (!slot) continue;
    slot->Init_RewardSlot(this, step, data);
    m_rewardSlotList.emplace_back(slot);
    ++index;
  }
  if (m_root) m_root->setSizeDelta({kSlotMargin * 2.0f + kSlotWidth * index, m_root->sizeDelta().y});
  Refresh_Slot();
  // Asks Update to place the row once more shortly after, in addition to the placing Init does
  // itself.
  if (gameObject()->activeInHierarchy()) m_slotPosDelay = 0.1f;
}

void UI_MiniGame_Ready::Update() {
  // A negative delay means nothing is pending. The countdown ends below zero and stays there, so
  // the placing runs once per request.
  if (m_slotPosDelay < 0.0f) return;
  m_slotPosDelay -= engine::Time::deltaTime();
  if (m_slotPosDelay < 0.0f) Calculate_SlotPos();
}

void UI_MiniGame_Ready::Refresh() {
  if (m_controller) m_controller->Refresh_RecoveryTime();
  Refresh_Slot();
}

void UI_MiniGame_Ready::Refresh_Slot() {
  const int score = m_controller ? m_controller->SaveScore() : 0;
  for (size_t i = 0; i < m_rewardSlotList.size(); ++i) {
    UI_MiniGame_RewardSlot* slot = m_rewardSlotList[i].get();
    if (!slot) continue;
    // Tells each slot whether the one before it has been received, so it can take the order of
    // rewards into account. The first has no predecessor and gets true; a missing predecessor
    // counts as not received.
    const bool prev = i == 0 || (m_rewardSlotList[i - 1] && m_rewardSlotList[i - 1]->Is_AlreadyRecive());
    slot->Refresh(score, prev);
  }
}

void UI_MiniGame_Ready::Set_Level(int saveScore, int currentScore, bool haveEvent) {
  if (m_effect) m_effect->SetActive(false);
  MiniGameDatabase* db = Database();
  const int step = db ? Current_Step(*db, saveScore) : 0;
  if (m_stepText) m_stepText->text = std::to_string(step);
  if (m_step) m_step->text = std::to_string(saveScore) + "/" + std::to_string(static_cast<int>(NeedOf(step)));
  if (haveEvent) {
    // m_currentStep still holds the step shown before, which the animation needs to see whether a
    // step was gained. Start_SliderEvent updates it afterwards.
    m_nextStep = step;
    Start_SliderEvent(saveScore, currentScore, m_currentStep, step);
  } else {
    m_currentStep = m_nextStep = step;
    Set_Slider_Immidiately(saveScore, step);
  }
}

void UI_MiniGame_Ready::Set_Slider_Immidiately(int saveScore, int currentStep) {
  // The bar measures the whole saved score against the step's need, not the part earned since the
  // previous step: 150 with a need of 300 fills half, even if the step before ended at 100.
  const float fraction = static_cast<float>(saveScore) / NeedOf(currentStep);
  if (m_slider) m_slider->setValue(fraction);
  if (m_slider_current) m_slider_current->setValue(fraction);
}

// Animates a score gain on two bars: m_slider jumps ahead to show the goal while m_slider_current
// eases up to it. Going from step 1 to step 2 with a score of 120 and a need of 300, the moving
// bar fills to 1, the effect pops, the bar drops to 0 and then climbs to 0.4. Within one step it
// goes straight to the target.
void UI_MiniGame_Ready::Start_SliderEvent(int saveScore, int /*currentScore*/, int currentStep, int nextStep) {
  engine::Ref<engine::Slider> bar = m_slider_current;
  auto fill = [bar](float to, float duration) {
    if (!bar) return engine::Tween();
    engine::Slider* b = bar.get();
    return engine::Tweens::To([b] { return b->value(); }, [b](float v) { b->setValue(v); }, to, duration).SetEase(engine::Ease::OutCubic);
  };
  const float target = static_cast<float>(saveScore) / NeedOf(nextStep);
  if (nextStep != currentStep) {
    if (m_slider) m_slider->setValue(1.0f);
    engine::Ref<UI_MiniGame_Ready> self(this);
    for (int i = 0; i < nextStep - currentStep; ++i) {
      fill(1.0f, 0.3f).OnComplete([self, target, fill] {
        // The fill ends some frames later, when this screen may be gone, so the Ref is tested
        // first.
        if (!self) return;
        if (self->m_effect) {
          self->m_effect->SetActive(true);
          engine::Tweens::PunchScale(self->m_effect->transform(), {0.3f, 0.3f, 0.0f}, 0.4f);
        }
        if (self->m_slider_current) self->m_slider_current->setValue(0.0f);
        if (self->m_slider) self->m_slider->setValue(target);
        fill(target, 0.5f);
      });
    }
    if (m_addScoreSound) m_addScoreSound->Play_SFXSound("sfx_AddScore");
    // Set at once, not when the fill ends, so another Set_Level in the meantime compares with the
    // new step.
    m_currentStep = nextStep;
    return;
  }
  if (m_slider) m_slider->setValue(target);
  fill(target, 0.3f);
  if (m_addScoreSound) m_addScoreSound->Play_SFXSound("sfx_AddScore");
}

// Scrolls the row to the first slot that can be received at the saved score or, if there is none,
// to the first that is neither receivable nor received. When every slot has been received, the row
// goes back to its start.
void UI_MiniGame_Ready::Calculate_SlotPos() {
  if (!m_root || m_rewardSlotList.empty()) return;
  const int score = m_controller ? m_controller->SaveScore() : 0;
  int n = -1;
  for (size_t i = 0; i < m_rewardSlotList.size(); ++i) {
    if (m_rewardSlotList[i] && m_rewardSlotList[i]->Can_Recive(score)) {
      n = static_cast<int>(i);
      break;
    }
  }
  const float y = m_root->anchoredPosition().y;
  if (n == 0) {
    m_root->setAnchoredPosition({0.0f, y});
    return;
  }
  if (n < 0) {
    n = 0;
    for (size_t i = 0; i < m_rewardSlotList.size(); ++i) {
      UI_MiniGame_RewardSlot* slot = m_rewardSlotList[i].get();
      if (slot && !slot->Can_Recive(score) && !slot->Is_AlreadyRecive()) {
        n = static_cast<int>(i);
        break;
      }
    }
  }
  const float sum = kSlotWidth * static_cast<float>(n);
  // For slot 3, counted from zero, the row moves left by three widths and the margin; for slot 0
  // it stays at 0, so the left margin remains in view.
  m_root->setAnchoredPosition({sum > 0.0f ? -(sum + kSlotMargin) : 0.0f, y});
}

void UI_MiniGame_Ready::Set_Slider(int /*step*/) {
  if (!m_root) return;
  // Glides to one fixed x in half a second and keeps the height; Calculate_SlotPos instead jumps
  // to a place worked out from the slots.
  engine::Tweens::AnchorPos(m_root, {-3450.0f, m_root->anchoredPosition().y}, 0.5f);
}

}  // namespace game
