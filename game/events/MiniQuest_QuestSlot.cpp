/*
 * Builds a quest cell, fills it and runs its claim. Layout makes the hidden card, and Initalize
 * binds it to a quest and shows the line, bar and reward, with the claim parts lit by Set_Clear. A
 * tap goes through OnClick_Button to the quest's Clear; if that succeeds the cell shrinks, hides
 * and asks its list to refill, which may give the same cell another quest. The quest is held by
 * plain pointer, so it must outlive its use here, and Set_List must have run for the refill to
 * happen.
 */
#include "game/events/MiniQuest_QuestSlot.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/events/MiniQuest_QuestData.h"
#include "game/events/MiniQuest_QuestList.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::Color;
using engine::UiBuilder;

MiniQuest_QuestSlot* MiniQuest_QuestSlot::Layout(engine::GameObject* parent, const std::string& name) {
  engine::Image* card = UiBuilder::CreateImage(parent, name, Color{1.0f, 1.0f, 1.0f, 1.0f}, {880.0f, 150.0f});
  FramePicture::Dress(card, "panel_card");
  engine::GameObject* go = card->gameObject();
  auto* slot = go->AddComponent<MiniQuest_QuestSlot>();
  slot->m_packImage = UiBuilder::CreateImage(go, "Pack", Color::white(), {130.0f, 130.0f});
  // The reward's round well, tinted by the quest's colour.
  FramePicture::Dress(slot->m_packImage.get(), "slot_well");
  slot->m_packImage->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(slot->m_packImage.get()), {0.0f, 0.5f}, {10.0f, 0.0f});
  slot->m_itemUI = Item_UI::Layout(slot->m_packImage->gameObject(), "Reward", {110.0f, 110.0f});
  // Scale 0.55 brings the 110 unit item to about 60 units, well inside the 130 unit well.
  slot->m_itemUI->transform()->setLocalScale({0.55f, 0.55f, 1.0f});
  // The reward is only a picture, so none of its graphics may catch a tap.
  for (engine::Graphic* g : slot->m_itemUI->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  slot->m_titletext = UiBuilder::CreateText(go, "Title", "", 30, engine::TextAnchor::MiddleLeft, {500.0f, 70.0f});
  slot->m_titletext->color = Color{0.35f, 0.27f, 0.23f, 1.0f};
  slot->m_titletext->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(slot->m_titletext.get()), {0.0f, 0.5f}, {160.0f, 30.0f});
  engine::RectTransform* bar = UiBuilder::CreateRect(go, "Gauge", {500.0f, 30.0f});
  UiBuilder::Place(bar, {0.0f, 0.5f}, {160.0f, -30.0f});
  engine::Image* groove = UiBuilder::CreateImage(bar->gameObject(), "Background", Color{0.92f, 0.9f, 0.88f, 1.0f}, {500.0f, 30.0f});
  groove->raycastTarget = false;
  // Light, so the count written over it reads.
  FramePicture::Dress(groove, "bar_tint", groove->color);
  engine::RectTransform* area = UiBuilder::CreateRect(bar->gameObject(), "FillArea", {500.0f, 30.0f});
  slot->m_gaugeBarImage = UiBuilder::CreateImage(area->gameObject(), "Fill", Color::white(), {0.0f, 30.0f});
  FramePicture::Dress(slot->m_gaugeBarImage.get(), "bar_tint");
  slot->m_gaugeBarImage->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(slot->m_gaugeBarImage.get()));
  slot->m_slider = bar->gameObject()->AddComponent<engine::Slider>();
  slot->m_slider->setFillRect(UiBuilder::RectOf(slot->m_gaugeBarImage.get()));
  // The bar only reports progress; as an interactable slider the player could drag it.
  slot->m_slider->interactable = false;
  slot->m_progressText = UiBuilder::CreateText(bar->gameObject(), "Progress", "", 24, engine::TextAnchor::MiddleCenter, {500.0f, 30.0f});
  slot->m_progressText->raycastTarget = false;
  // The glow of a finished quest and the reward button's base take the card's round shape.
  engine::Image* glitter = UiBuilder::CreateImage(go, "Glitter", Color{1.0f, 0.92f, 0.5f, 0.35f}, {880.0f, 150.0f});
  FramePicture::Dress(glitter, "panel_card", glitter->color);
  glitter->raycastTarget = false;
  slot->m_glitter = glitter->gameObject();
  slot->m_buttonBase = UiBuilder::CreateImage(go, "ButtonBase", Color{0.96f, 0.72f, 0.35f, 1.0f}, {160.0f, 100.0f});
  FramePicture::Dress(slot->m_buttonBase.get(), "panel_card", slot->m_buttonBase->color);
  UiBuilder::Place(UiBuilder::RectOf(slot->m_buttonBase.get()), {1.0f, 0.5f}, {-15.0f, 0.0f});
  slot->m_buttonBase->raycastTarget = false;
  slot->m_rewardButton = UiBuilder::CreateButton(go, "RewardButton", "", {160.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_rewardButton.get()), {1.0f, 0.5f}, {-15.0f, 0.0f});
  // The button's own image is fully transparent: m_buttonBase gives the look and the button takes
  // the tap. The two share size and place, so move or resize them together.
  slot->m_rewardButton->gameObject()->GetComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  if (auto* label = slot->m_rewardButton->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    label->text = PopupManager::instance()->GetOutputContext("button_0018");
    label->fontSize = 30;
    label->color = Color{0.35f, 0.2f, 0.1f, 1.0f};
  }
  // Stays hidden until Initalize, so a cell without a quest shows no blank card.
  go->SetActive(false);
  return slot;
}

std::string MiniQuest_QuestSlot::QuestLine(const MiniQuest_QuestData& quest) {
  // An item missing from the catalogue still gives a readable line, with its raw code in place of
  // the name.
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(quest.Data().m_conditionItem);
  return TextFormat::Format(PopupManager::instance()->GetOutputContext(quest.Data().m_contextCode),
                            {item ? item->m_strKorName : quest.Data().m_conditionItem, static_cast<int64_t>(quest.Data().m_conditionCount)});
}

void MiniQuest_QuestSlot::Initalize(MiniQuest_QuestData* quest, const std::string& color) {
  gameObject()->SetActive(true);
  m_questData = quest;
  m_colorCode = color;
  // A null quest also clears the old binding, so a tap then does nothing.
  if (!quest) return;
  if (m_titletext) m_titletext->text = QuestLine(*quest);
  Set_Color(color);
  const int need = quest->Data().m_conditionCount, have = quest->SaveInfo().m_count;
  // 3 of 4 gives 0.75. A need of zero gives a full bar, in step with Can_Clear, which then holds
  // at once. Counts are not capped, so 7 of 5 passes 1.4 to the slider.
  if (m_slider) m_slider->setValue(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
  if (m_progressText)
    m_progressText->text = have >= need ? PopupManager::instance()->GetOutputContext("toast_0096")
                                        : std::to_string(have) + "/" + std::to_string(need);
  if (m_rewardButton) {
    // Cells are filled again on every refresh, so the old listener is removed first; otherwise
    // they would pile up and one tap would run several calls.
    m_rewardButton->onClick.RemoveAllListeners();
    engine::Ref<MiniQuest_QuestSlot> self(this);
    m_rewardButton->onClick.AddListener([self] {
      if (self) self->OnClick_Button();
    });
  }
  if (m_itemUI) m_itemUI->Init_Item_Count(quest->Data().m_rewardItem, quest->Data().m_rewardCount);
  // Can_Clear looks at the count alone, not at the claim. The cell relies on being given unclaimed
  // quests, though Clear would still refuse a second claim.
  Set_Clear(quest->Can_Clear());
}

void MiniQuest_QuestSlot::Set_Color(const std::string& color) {
  const Color c = Constant::Convert_HexToColor(color);
  if (m_gaugeBarImage) m_gaugeBarImage->color = c;
  // The well takes the quest's colour at a fixed 0.35 alpha, whatever alpha the code converts to,
  // while the bar above uses the colour as it is.
  if (m_packImage) m_packImage->color = Color{c.r, c.g, c.b, 0.35f};
}

// The glow, the button and its base switch together: the base without the button would look
// tappable and do nothing.
void MiniQuest_QuestSlot::Set_Clear(bool canClear) {
  if (m_glitter) m_glitter->SetActive(canClear);
  if (m_rewardButton) m_rewardButton->gameObject()->SetActive(canClear);
  if (m_buttonBase) m_buttonBase->gameObject()->SetActive(canClear);
}

void MiniQuest_QuestSlot::OnClick_Button() {
  // Clear is the gate against double taps: a second tap during the shrink finds the quest claimed
  // and returns, so neither the reward nor the tween starts twice.
  if (!m_questData || !m_questData->Clear()) return;
  engine::Ref<MiniQuest_QuestSlot> self(this);
  engine::Tweens::Scale(transform(), 0.0f, 0.25f).SetEase(engine::Ease::OutQuad).SetTarget(this).OnComplete([self] {
    if (!self) return;
    // The refresh has to come last. It recognises this cell by its zero scale and may activate it
    // again with the next quest, which hiding the cell afterwards would undo.
    self->gameObject()->SetActive(false);
    self->transform()->SetAsLastSibling();
    if (self->m_questList) self->m_questList->Refresh_QuestList();
  });
}

}  // namespace game
