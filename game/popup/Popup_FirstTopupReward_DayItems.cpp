/*
 * Builds one day's row of rewards and keeps its marks and texts in step with what the player owns.
 * Layout creates the widgets once, and Init then ties the row to a day by building an item name
 * from the prefix and the day number. That name drives both the claimed check and the package
 * lookup. Rewards feeds the gift line as well as the picture slots, so the two list the same
 * items. Set_StateText relies on the day number and item name stored by Init, so it has to run
 * after it.
 */
#include "game/popup/Popup_FirstTopupReward_DayItems.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/Popup_FirstTopupReward.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_FirstTopupReward_DayItems* Popup_FirstTopupReward_DayItems::Layout(GameObject* parent, const std::string& name) {
  engine::Image* bg = UiBuilder::CreatePanel(parent, name, {820.0f, 200.0f}, engine::Color{0.97f, 0.94f, 0.89f, 1.0f});
  GameObject* go = bg->gameObject();
  auto* d = go->AddComponent<Popup_FirstTopupReward_DayItems>();
  // The whole row is the tap target. The listener holds a raw pointer, which works because the
  // button and the component sit on the same object.
  go->AddComponent<engine::Button>()->onClick.AddListener([d] { d->OnClick_Day(); });
  d->m_dayText = UiBuilder::CreateText(go, "DayText", "", 38, engine::TextAnchor::MiddleLeft, {360.0f, 56.0f});
  d->m_dayText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(d->m_dayText.get()), {0.0f, 0.5f}, {40.0f, 50.0f});
  GameObject* row = UiBuilder::CreateRect(go, "Items", {380.0f, 200.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(row), {0.5f, 0.5f}, {220.0f, 0.0f});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10.0f;
  // The slots keep their own size instead of being stretched over the row.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  d->m_itemTemplate = Item_UI::Layout(row, "Item", {150.0f, 150.0f});
  // Item pictures come at their own size; drawn smaller, the tallest keeps inside its day's row.
  d->m_itemTemplate->transform()->setLocalScale({0.7f, 0.7f, 1.0f});
  // The template stays hidden and is only the source that Set_ItemList copies.
  d->m_itemTemplate->gameObject()->SetActive(false);
  // Created after the label and the item row, so the shade is drawn over both.
  engine::Image* done = UiBuilder::CreatePanel(go, "Complete", {820.0f, 200.0f}, engine::Color{0.3f, 0.3f, 0.3f, 0.45f});
  // The shade of a sent day takes its card's round corners.
  FramePicture::Dress(done, "panel_card", done->color);
  d->m_completeObj = done->gameObject();
  // Over the claimed mark, so a sent day still reads what it gave and that it was sent.
  d->m_giftText = UiBuilder::CreateText(go, "GiftText", "", 28, engine::TextAnchor::MiddleLeft, {360.0f, 44.0f});
  UiBuilder::Place(UiBuilder::RectOf(d->m_giftText.get()), {0.0f, 0.5f}, {40.0f, -4.0f});
  d->m_stateText = UiBuilder::CreateText(go, "StateText", "", 28, engine::TextAnchor::MiddleLeft, {360.0f, 44.0f});
  d->m_stateText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(d->m_stateText.get()), {0.0f, 0.5f}, {40.0f, -54.0f});
  engine::Image* can = UiBuilder::CreatePanel(go, "CanRecive", {60.0f, 60.0f}, engine::Color{0.98f, 0.5f, 0.38f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(can), {1.0f, 1.0f}, {-30.0f, -30.0f});
  d->m_canReciveObj = can->gameObject();
  done->gameObject()->SetActive(false);
  can->gameObject()->SetActive(false);
  return d;
}

bool Popup_FirstTopupReward_DayItems::IsClaimed() const { return Popup_FirstTopupReward::Owned(m_itemName); }

void Popup_FirstTopupReward_DayItems::Init(int num) {
  m_num = num;
  static const char* kDayTexts[] = {"system_0564", "system_0565", "system_0566"};
  m_dayText->text = (num >= 1 && num <= 3) ? PopupCalls::Text(kDayTexts[num - 1]) : std::string();
  // Day 2 gives "TopUpReward_day2", which is at once the item whose ownership marks the day as
  // claimed and the key of its package row.
  m_itemName = std::string(m_packVariableName) + std::to_string(num);
  m_completeObj->SetActive(IsClaimed());
  // This class only hides the claimable mark; showing it is left to whoever holds the row.
  m_canReciveObj->SetActive(false);
  // Slots are made on the first Init only. A later Init with another number changes the texts and
  // marks but keeps the first day's slots.
  if (!m_itemsMade) Set_ItemList();
  std::string gifts;
  for (const auto& [code, count] : Rewards()) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    // "Dollar" counts are in hundredths, so 250 is formatted as 2.5 with the money format, while
    // other items show the plain count.
    const std::string amount = info->m_strVariableName == "Dollar" ? TextFormat::N2(count * 0.01) : std::to_string(count);
    gifts += (gifts.empty() ? "" : ", ") + TextFormat::Format(PopupCalls::Text("system_topup_gift"), {info->m_strKorName, amount});
  }
  m_giftText->text = gifts;
}

void Popup_FirstTopupReward_DayItems::Set_StateText(int recordedDays, bool bought) {
  static const engine::Color kSent{0.45f, 0.45f, 0.45f, 1.0f};
  static const engine::Color kReady{0.85f, 0.36f, 0.25f, 1.0f};
  static const engine::Color kLater{0.35f, 0.3f, 0.25f, 1.0f};
  // Ownership is tested first, so a claimed day reads as sent whatever the other two arguments
  // say.
  if (IsClaimed()) {
    m_stateText->text = PopupCalls::Text("system_topup_sent");
    m_stateText->color = kSent;
  } else if (!bought) {
    m_stateText->text = PopupCalls::Text("system_topup_after_buy");
    // With 1 recorded day, day 1 passes this test and is ready, while day 3 falls through and
    // shows 3 - 1 = 2 days to wait.
    m_stateText->color = kLater;
  } else if (m_num <= recordedDays) {
    m_stateText->text = PopupCalls::Text("system_topup_ready");
    m_stateText->color = kReady;
  } else {
    m_stateText->text = TextFormat::Format(PopupCalls::Text("system_topup_later"), {std::to_string(m_num - recordedDays)});
    m_stateText->color = kLater;
  }
}

std::vector<std::pair<int, int>> Popup_FirstTopupReward_DayItems::Rewards() const {
  std::vector<std::pair<int, int>> out;
  for (const auto& [name, countText] : Popup_FirstTopupReward::PackagePairs(m_itemName)) {
    if (name.empty() || name == m_itemName) continue;
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    if (!info) continue;
    int count = 0;
    try {
      // stoi throws on text without a leading number or out of int range; both end as 0 and are
      // dropped below. Text such as "12abc" still yields 12.
      count = std::stoi(countText);
    } catch (...) {
      count = 0;
    }
    if (count < 1) continue;
    out.emplace_back(info->m_iItemCode, count);
  }
  return out;
}

void Popup_FirstTopupReward_DayItems::Set_ItemList() {
  // Nothing here removes earlier copies, so the flag is what keeps Init from adding a second set.
  m_itemsMade = true;
  for (const auto& [code, count] : Rewards()) {
    GameObject* copy = GameObject::Instantiate(m_itemTemplate->gameObject(), m_itemTemplate->transform()->parent());
    // The template is inactive, so the copy is switched on explicitly.
    copy->SetActive(true);
    auto* slot = copy->GetComponent<Item_UI>();
    slot->Init_Item_Count(code, count);
    slot->Set_ClickFunc([this](int c) { OnClick_Item(c); });
    m_items.emplace_back(copy);
  }
}

void Popup_FirstTopupReward_DayItems::OnClick_Day() {
  static const char* kReactions[] = {"S_moved", "S_wink", "S_happy"};
  // Day 1 plays "S_moved", day 2 "S_wink" and day 3 "S_happy". Without a parent, or before Init
  // while the number is 0, the tap does nothing.
  if (m_parent && m_num >= 1 && m_num <= 3) m_parent->Play_Hana(kReactions[m_num - 1], true);
}

void Popup_FirstTopupReward_DayItems::OnClick_Item(int itemCode) {
  if (ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode)) PopupCalls::Toast(info->m_strKorName);
}

}  // namespace game
