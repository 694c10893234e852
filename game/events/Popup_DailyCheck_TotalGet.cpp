/*
 * Shows progress through a cycle of three marks and pays out a random prize when the cycle can be
 * collected. Init_TotalGet paints the state it is handed; a click asks the event again, draws a
 * prize from its total-reward rows, saves the count and refreshes the screens. The prize is fixed
 * by Reel before any animation begins, so the effect and the direct path use the same draw. The
 * marks' own painting code is here too.
 */
#include "game/events/Popup_DailyCheck_TotalGet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/data/OutputManager.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/EventLayout.h"
#include "game/events/Popup_DailyCheck.h"
#include "game/events/Popup_DailyCheck_TotalGetSlot.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
// Reel uses the result as an index, so it has to lie from 0 to n - 1; an n of 0 or less skips the
// random call and gives 0.
int Roll(int n) { return n > 0 ? engine::Random::Range(0, n) : 0; }
// An unreadable or oversized count becomes 0, and its row still takes part in the draw.
int Count(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

Popup_DailyCheck_TotalGet* Popup_DailyCheck_TotalGet::Layout(engine::GameObject* parent) {
  // The drawn card and round wells, tinted as the cycle goes (the colours below tint the pictures).
  engine::Image* base = UiBuilder::CreateImage(parent, "TotalGet", Constant::g_colLightGrey, {900.0f, 200.0f});
  FramePicture::Dress(base, "panel_card", base->color);
  engine::GameObject* go = base->gameObject();
  auto* panel = go->AddComponent<Popup_DailyCheck_TotalGet>();
  panel->m_baseImage = base;
  panel->m_text = EventLayout::Label(go, "Text", 28, {860.0f, 44.0f}, {0.5f, 1.0f}, {0.0f, -20.0f});
  panel->m_text->color = engine::Color::white();
  for (int i = 0; i < 3; ++i) {
    engine::Image* mark = UiBuilder::CreateImage(go, "Mark" + std::to_string(i + 1), Constant::g_colLightGrey, {80.0f, 80.0f});
    FramePicture::Dress(mark, "slot_well", mark->color);
    // Marks start at x 60, 170 and 280; being 80 wide, they leave 30 between them.
    UiBuilder::Place(UiBuilder::RectOf(mark), {0.0f, 0.0f}, {60.0f + 110.0f * static_cast<float>(i), 30.0f});
    auto* slot = mark->gameObject()->AddComponent<Popup_DailyCheck_TotalGetSlot>();
    slot->m_image = mark;
    slot->m_text = EventLayout::Label(mark->gameObject(), "Text", 32, {80.0f, 80.0f}, {0.5f, 0.5f}, {});
    panel->m_slots.emplace_back(slot);
  }
  engine::Button* get = UiBuilder::CreateButton(go, "GetButton", "", {240.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(get), {1.0f, 0.0f}, {-40.0f, 25.0f});
  panel->m_buttonImage = get->gameObject()->GetComponent<engine::Image>();
  // The button is created without text, and Init_TotalGet fills in the label found here.
  panel->m_getButtonText = get->gameObject()->GetComponentInChildren<engine::Text>(true);
  get->onClick.AddListener([panel] { panel->OnClick_Get(); });
  return panel;
}

// Marks below collected are done and the one at collected is current. With collected at 1, mark 1
// is done, mark 2 current and mark 3 plain; with 3, each is done and none is current. mayCollect
// affects colours and m_buttonAnim but does not block the click.
void Popup_DailyCheck_TotalGet::Init_TotalGet(DailyCheckEvent* event, int collected, bool mayCollect) {
  m_dailyCheckEvent = event;
  if (m_text) m_text->text = event->EVENTNAME().empty() ? Text("system_0469") : Text("system_0426") + " : " + std::to_string(event->Get_CheckDate());
  if (m_getButtonText) m_getButtonText->text = Text("toast_0137");
  for (size_t i = 0; i < m_slots.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (!m_slots[i]) continue;
    const bool done = static_cast<int>(i) < collected && i < 3;
    const bool current = collected < 3 && static_cast<int>(i) == collected;
    m_slots[i]->Init(number, done, current);
  }
  m_buttonAnim = mayCollect;
  if (m_text) m_text->color = mayCollect ? engine::Color::white() : EventLayout::kBrown;
  if (m_baseImage) m_baseImage->color = mayCollect ? Constant::g_colDarkMain : Constant::g_colLightGrey;
  if (m_buttonImage) m_buttonImage->color = mayCollect ? Constant::g_colNormalGreen : Constant::g_colGrey;
}

// Asks about days 1 to the number of reward rows, so it relies on days being numbered without
// gaps. One reward still receivable gives false; no rows at all gives true. The event must be set,
// which OnClick_Get checks first.
bool Popup_DailyCheck_TotalGet::CanTake() {
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  const int days = static_cast<int>(ev->Get_DailyData().size());
  for (int d = 1; d <= days; ++d)
    if (ev->Can_Receive(d)) return false;
  return true;
}

void Popup_DailyCheck_TotalGet::OnClick_Get() {
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  // The event decides here whatever colour the button has, so a click on a grey button ends
  // without effect.
  if (!ev || !ev->Can_TotalGet()) return;
  if (!CanTake()) {
    PopupManager::instance()->Initiate_ToastPopup(Text("system_0470"));
    return;
  }
  Get_Item();
  // Saved before the refreshes below, so what they redraw can already reflect this collection.
  ev->Save_TotalGetCount();
  if (Popup_DailyCheck* popup = gameObject()->GetComponentInParent<Popup_DailyCheck>(true)) popup->Refresh();
  UIManager::instance()->Refresh();
}

// Draws kReelSize entries with repetition, then overwrites the prize position with a copy of a
// random reel entry, possibly itself. If that second roll gives 2, the prize equals the entry at
// index 2. roll must return a value from 0 up to, but not including, its argument. No candidates
// gives an empty reel, which callers must test before reading the prize position.
std::vector<Popup_DailyCheck_TotalGet::Entry> Popup_DailyCheck_TotalGet::Reel(const std::vector<Entry>& candidates, int (*roll)(int)) {
  std::vector<Entry> reel;
  if (candidates.empty()) return reel;
  for (int i = 0; i < kReelSize; ++i) reel.push_back(candidates[static_cast<size_t>(roll(static_cast<int>(candidates.size())))]);
  reel[kReelPrize] = reel[static_cast<size_t>(roll(kReelSize))];
  return reel;
}

void Popup_DailyCheck_TotalGet::Get_Item() {
  std::vector<Entry> candidates;
  ItemManager* items = ItemManager::instance();
  for (const auto& row : m_dailyCheckEvent->Get_TotalData()) {
    // Rows naming an unknown item cannot be won, as they never reach the reel.
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(row.giveitem);
    if (info) candidates.push_back({info->m_iItemCode, Count(row.giveitemcount)});
  }
  const std::vector<Entry> reel = Reel(candidates, Roll);
  if (reel.empty()) {
    engine::Log::Warning("DailyCheck: the cycle draw has no candidates");
    return;
  }
  const Entry won = reel[kReelPrize];
  PopupManager* popups = PopupManager::instance();
  engine::Ref<Popup_DailyCheck_TotalGet> self(this);
  // Exactly one branch hands out the prize. The reel effect does its own granting, so calling
  // Add_Item there as well would pay twice; End_Effect merely announces the result in both cases.
  if (popups->RandomEffect()) {
    // The two lists run in parallel: counts[i] belongs to codes[i], and both keep the reel order
    // so the prize position stays the same.
    std::vector<int> codes, counts;
    for (const Entry& e : reel) {
      codes.push_back(e.code);
      counts.push_back(e.count);
    }
    // The reel grants its prize as it starts turning, so a quit while it turns loses nothing.
    popups->Init_RandomRoullet_dollDeco(codes, counts, [self](int code) { if (self) self->End_Effect(code); });
  } else {
    items->Add_Item(won.code, won.count);
    End_Effect(won.code);
  }
  engine::Log::Info("DailyCheck: cycle prize " + std::to_string(won.count) + " of " + std::to_string(won.code));
}

// An unknown code still opens the popup, with an empty name in the message.
void Popup_DailyCheck_TotalGet::End_Effect(int wonCode) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(wonCode);
  const std::string name = info ? OutputManager::instance()->Get_ItemOutput(info->m_strKorName) : std::string();
  PopupManager::instance()->Initiate_GettingPopup(TextFormat::Format(Text("system_0194"), {name}), "", wonCode, PopupNotice::POPUP_TYPE::NORMAL);
}

void Popup_DailyCheck_TotalGetSlot::Init(int number, bool collected, bool current) {
  if (m_text) m_text->text = collected ? "v" : std::to_string(number);
  // The text is already set by now, so a slot without a picture still shows its number or tick.
  if (!m_image) return;
  m_image->color = Constant::g_colLightGrey;
  if (current) m_image->color = Constant::g_colWhite;
  // Assigned last, so yellow wins should a mark be flagged both collected and current.
  if (collected) m_image->color = Constant::g_colYellow;
}

}  // namespace game
