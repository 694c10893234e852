/*
 * A cell that shows an item and passes its code to a callback when tapped. Layout builds it
 * hidden, Initialize gives it an item and an action, and OnClick runs the action and then shows
 * the tail. The tail stays until Disable_Tail is called; neither another tap nor Initialize takes
 * it away.
 */
#include "game/events/MiniQuest_ThemeItemSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::UiBuilder;

MiniQuest_ThemeItemSlot* MiniQuest_ThemeItemSlot::Layout(engine::GameObject* parent, const std::string& name) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {200.0f, 230.0f});
  engine::GameObject* go = button->gameObject();
  go->GetComponent<engine::Image>()->color = engine::Color{1.0f, 1.0f, 1.0f, 0.9f};
  auto* slot = go->AddComponent<MiniQuest_ThemeItemSlot>();
  slot->m_button = button;
  slot->m_item = Item_UI::Layout(go, "Item", {150.0f, 150.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_item.get()), {0.5f, 1.0f}, {0.0f, -15.0f});
  // Pictures that come at their own size stay inside the cell.
  slot->m_item->transform()->setLocalScale({0.65f, 0.65f, 1.0f});
  // The item lies over the button, so its graphics let taps through to it.
  for (engine::Graphic* g : slot->m_item->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  slot->m_itemName = UiBuilder::CreateText(go, "Name", "", 28, engine::TextAnchor::MiddleCenter, {200.0f, 44.0f});
  slot->m_itemName->color = engine::Color{0.35f, 0.27f, 0.23f, 1.0f};
  slot->m_itemName->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(slot->m_itemName.get()), {0.5f, 0.0f}, {0.0f, 28.0f});
  engine::Image* tail = UiBuilder::CreateImage(go, "Tail", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {40.0f, 30.0f});
  // Simple draws the tail as one whole picture without sliced borders. It is set after Dress so
  // that the dressing cannot replace it.
  if (FramePicture::Dress(tail, "speech_tail")) tail->type = engine::Image::Type::Simple;
  tail->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(tail), {0.5f, 0.0f}, {0.0f, -15.0f});
  slot->m_chatTail = tail->gameObject();
  slot->m_chatTail->SetActive(false);
  go->SetActive(false);
  return slot;
}

void MiniQuest_ThemeItemSlot::Initialize(const std::string& itemName, Click_Item action) {
  gameObject()->SetActive(true);
  m_itemCode = itemName;
  if (m_item) {
    // A theme item has no amount, so the count is zero and its text is hidden after the fill.
    m_item->Init_Item_Count(itemName, 0);
    if (m_item->m_textCount) m_item->m_textCount->gameObject()->SetActive(false);
  }
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
  // Without a catalogue entry the name stays blank, but the cell is still shown and can be tapped.
  if (m_itemName) m_itemName->text = info ? info->m_strKorName : "";
  m_click_item = std::move(action);
  if (m_button) {
    // Initialize may run again on the same cell; dropping the old listener keeps one tap to one
    // call.
    m_button->onClick.RemoveAllListeners();
    engine::Ref<MiniQuest_ThemeItemSlot> self(this);
    m_button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void MiniQuest_ThemeItemSlot::OnClick() {
  // Without an action the cell is display only, and no tail appears.
  if (!m_click_item) return;
  m_click_item(m_itemCode);
  // The tail comes on after the action, so an action that clears the tails of all the cells still
  // leaves this one showing.
  if (m_chatTail) m_chatTail->SetActive(true);
}

void MiniQuest_ThemeItemSlot::Disable_Tail() {
  if (m_chatTail) m_chatTail->SetActive(false);
}

}  // namespace game
