/*
 * Builds one row for an earlier season and starts the purchase of its package. Layout creates the
 * parts and ties the shop button to OnClick_ShopButton. Init_Slot must follow, since it stores the
 * product code that the tap sends, fills in the texts and picture, and decides whether the button
 * shows. The caller's verdict on the sale is combined there with how many of the package the
 * player already owns.
 */
#include "game/season/PrevSeasonSlot.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/data/OutputManager.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

PrevSeasonSlot* PrevSeasonSlot::Layout(engine::GameObject* parent, const std::string& name) {
  engine::Image* back = UiBuilder::CreatePanel(parent, name, {820.0f, 150.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  engine::GameObject* go = back->gameObject();
  auto* slot = go->AddComponent<PrevSeasonSlot>();
  slot->m_ribbon = UiBuilder::CreateImage(go, "Ribbon", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {24.0f, 150.0f});
  FramePicture::Dress(slot->m_ribbon.get(), "band_tint");
  UiBuilder::Place(UiBuilder::RectOf(slot->m_ribbon.get()), {0.0f, 0.5f}, {12.0f, 0.0f});
  slot->m_icon = UiBuilder::CreateImage(go, "Icon", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {120.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_icon.get()), {0.0f, 0.5f}, {56.0f, 0.0f});
  // Name and note between the icon and the shop button.
  slot->m_title = UiBuilder::CreateText(go, "Title", "", 34, engine::TextAnchor::MiddleLeft, {370.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_title.get()), {0.0f, 0.5f}, {200.0f, 25.0f});
  slot->m_subTitle = UiBuilder::CreateText(go, "SubTitle", "", 24, engine::TextAnchor::MiddleLeft, {370.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_subTitle.get()), {0.0f, 0.5f}, {200.0f, -30.0f});
  engine::Button* shop = UiBuilder::CreateButton(go, "BtnShop", "", {210.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(shop), {1.0f, 0.5f}, {-24.0f, 0.0f});
  if (auto* face = shop->gameObject()->GetComponent<engine::Image>()) face->color = engine::Color{0.55f, 0.78f, 0.45f, 1.0f};
  if (auto* label = shop->gameObject()->GetComponentInChildren<engine::Text>()) label->text = PopupCalls::Text("button_store_buy");
  shop->onClick.AddListener([slot] { slot->OnClick_ShopButton(); });
  slot->m_button = shop->gameObject();
  return slot;
}

// Reads six hex digits without a "#", two for each channel, into the range 0 to 1: "FF8000" gives
// 1.0, about 0.5 and 0. On a false result the first channels may already be written, so the array
// must not be used then.
bool PrevSeasonSlot::ParseColour(const std::string& hex, float rgb[3]) {
  if (hex.size() != 6) return false;
  for (int i = 0; i < 3; ++i) {
    unsigned value = 0;
    const char* first = hex.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Both digits must be read: "1G" parses as 1 but stops early, so it is refused.
    if (error != std::errc() || end != first + 2) return false;
    rgb[i] = static_cast<float>(value) / 255.0f;
  }
  return true;
}

void PrevSeasonSlot::Init_Slot(const std::string& packageName, const std::string& titleCode, const std::string& subTitle,
                               const std::string& iconName, const std::string& colour, bool shopAllowed) {
  m_itemCode = packageName;
  if (m_title) m_title->text = OutputManager::instance()->Get_VoteOutput(titleCode);
  if (m_icon) m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + iconName);
  if (m_subTitle) m_subTitle->text = subTitle;
  float rgb[3] = {1.0f, 1.0f, 1.0f};
  // A colour that cannot be read leaves the ribbon as it was, which is white after Layout.
  if (m_ribbon && ParseColour(colour, rgb)) m_ribbon->color = engine::Color{rgb[0], rgb[1], rgb[2], 1.0f};
  // A package owned up to its most (a most of 0 included) is not offered again.
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(packageName);
  // With a most of 1, the button shows at 0 owned and hides at 1. It also hides when the catalogue
  // lacks the package, whatever the caller allowed.
  const bool canBuy = shopAllowed && item && item->m_iItemCount < item->m_iItemMaxCount;
  if (m_button) m_button->SetActive(canBuy);
}

// No check is repeated here: Init_Slot hides the button when the package cannot be bought, so a
// change to that rule belongs there.
void PrevSeasonSlot::OnClick_ShopButton() { PurchaseManager::instance()->BuyProductID(m_itemCode); }

}  // namespace game
