/*
 * Shows one reward as an item picture with its amount written below. Layout builds the parts once,
 * and Initiazlie can then be called repeatedly to show another reward. The item widget has a count
 * text of its own, which is kept hidden because m_text carries the amount.
 */
#include "game/events/MiniQuest_RewardItemSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::UiBuilder;

MiniQuest_RewardItemSlot* MiniQuest_RewardItemSlot::Layout(engine::GameObject* parent, const std::string& name) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, {150.0f, 200.0f});
  engine::GameObject* go = rt->gameObject();
  auto* slot = go->AddComponent<MiniQuest_RewardItemSlot>();
  // Laid out at 250 units and halved by Initiazlie to 125, which fits the 150 unit cell.
  slot->m_item = Item_UI::Layout(go, "Item", {250.0f, 250.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_item.get()), {0.5f, 1.0f}, {0.0f, 0.0f});
  for (engine::Graphic* g : slot->m_item->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  if (slot->m_item->m_textCount) slot->m_item->m_textCount->gameObject()->SetActive(false);
  // This is the item's own object, so scaling m_image scales the whole widget.
  slot->m_image = slot->m_item->gameObject();
  slot->m_text = UiBuilder::CreateText(go, "Text", "", 28, engine::TextAnchor::MiddleCenter, {150.0f, 44.0f});
  slot->m_text->color = engine::Color{0.35f, 0.27f, 0.23f, 1.0f};
  slot->m_text->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(slot->m_text.get()), {0.5f, 0.0f}, {0.0f, 0.0f});
  return slot;
}

std::string MiniQuest_RewardItemSlot::AmountText(const std::string& itemName, int amount) {
  // An amount of 150 reads "x 1.50" for "Dollar" and "x 150" for other items.
  if (itemName == "Dollar") return "x " + TextFormat::FormatValue(static_cast<double>(amount) * 0.01, "N2");
  return "x " + std::to_string(amount);
}

void MiniQuest_RewardItemSlot::Initiazlie(const std::string& itemName, int amount) {
  // An item unknown to the catalogue hides the whole cell; a later call with a known one shows it
  // again.
  if (!ItemManager::instance()->Get_ItemInfo(itemName)) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (m_item) {
    m_item->Init_Item_Count(itemName, amount);
    // Hidden again after the fill, so the count stays off even if Init_Item_Count turned it on.
    if (m_item->m_textCount) m_item->m_textCount->gameObject()->SetActive(false);
  }
  if (m_text) m_text->text = AmountText(itemName, amount);
  if (m_image) m_image->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
}

}  // namespace game
