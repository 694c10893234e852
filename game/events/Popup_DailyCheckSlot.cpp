/*
 * Builds one calendar day and carries out its taps. Layout must run first, then Init_CheckSlot,
 * which binds the cell to an event and a day. What the cell shows follows from the day's place
 * before, on or after today and from the event's Can_Receive (not collected yet) and Can_Check
 * (not checked in yet). Collecting and making up both save to the event first and then call
 * Reset_CheckSlot, which reads the event again, repaints the cell and has the popup recount.
 */
#include "engine/resources/Resources.h"
#include "game/events/Popup_DailyCheckSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/data/OutputManager.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/EventLayout.h"
#include "game/events/Popup_DailyCheck.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/CountFit.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Tint(const engine::Ref<engine::Image>& image, Color c) {
  if (image) image->color = c;
}
Color WithAlpha(Color c, float a) { return Color{c.r, c.g, c.b, a}; }
}  // namespace

void Popup_DailyCheckSlot::ShowItem(Item_UI* item, engine::Text* countText, int itemCode, int count) {
  if (item) {
    item->Init_Item_Count(itemCode, count);
    // The cell writes the count under the picture; the picture's own is too small at this scale.
    if (item->m_textCount) item->m_textCount->gameObject()->SetActive(false);
  }
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  // Dollar counts are hundredths, so 10000 is written as "100.00"; other items, and codes without
  // info, are written as whole counts.
  CountFit::Write(countText, info && info->m_strVariableName == "Dollar" ? TextFormat::N2(count * 0.01) : TextFormat::Count(count), kCountSize);
}

engine::Text* Popup_DailyCheckSlot::CountLabel(engine::GameObject* cell, float width, float y) {
  engine::Text* label = EventLayout::Label(cell, "Count", kCountSize, {width, 28.0f}, {0.5f, 0.0f}, {0.0f, y});
  auto* edge = label->gameObject()->AddComponent<engine::Outline>();
  edge->effectColor = engine::Color{1.0f, 0.98f, 0.93f, 0.95f};
  edge->effectDistance = {2.0f, -2.0f};
  return label;
}

// The parts start out in no particular state: Init_CheckSlot must follow, as its Set_Stamp call
// hides the stamp, the shadow and the buttons that do not apply.
Popup_DailyCheckSlot* Popup_DailyCheckSlot::Layout(engine::GameObject* parent, const std::string& name) {
  // A drawn card, tinted the day's colour.
  engine::Image* bg = UiBuilder::CreateImage(parent, name, engine::Resources::GetSprite("UI", "panel_card"), {128.0f, 160.0f});
  bg->type = engine::Image::Type::Sliced;
  bg->color = Constant::Convert_HexToColor("FFF0E7");
  engine::GameObject* go = bg->gameObject();
  auto* cell = go->AddComponent<Popup_DailyCheckSlot>();
  cell->m_background = bg;
  cell->m_dateText = EventLayout::Label(go, "Date", 24, {120.0f, 30.0f}, {0.5f, 1.0f}, {0.0f, -16.0f});
  cell->m_item = Item_UI::Layout(go, "Item", {128.0f, 128.0f});
  UiBuilder::Place(UiBuilder::RectOf(cell->m_item.get()), {0.5f, 0.5f}, {0.0f, 14.0f});
  cell->m_item->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
  // Inside the card's inner edge.
  cell->m_countText = CountLabel(go, 108.0f, 58.0f);
  engine::Ref<Popup_DailyCheckSlot> self(cell);
  // The callbacks hold a Ref and test it, because the popup destroys its cells on each rebuild and
  // a tap must not reach a cell that is gone.
  cell->m_item->Set_ClickFunc([self](int) { if (self) self->OnClick(); });
  cell->m_shadow = UiBuilder::CreateImage(go, "Shadow", Color{0.0f, 0.0f, 0.0f, 0.3f}, {128.0f, 160.0f});
  FramePicture::Dress(cell->m_shadow.get(), "panel_card", cell->m_shadow->color);
  // The shadow covers the whole card, so it must let taps through to the picture.
  cell->m_shadow->raycastTarget = false;
  ResourceManager* res = ResourceManager::instance();
  cell->m_stamp_check = res->Get_Sprite(ResourceManager::ATLAS::Icon, "dailycheck_stamp_check");
  cell->m_stamp_fail = res->Get_Sprite(ResourceManager::ATLAS::Icon, "dailycheck_stamp_fail");
  // One image serves both stamps; Set_Stamp swaps in the check or the fail sprite kept above.
  cell->m_stamp = UiBuilder::CreateImage(go, "Stamp", cell->m_stamp_check, {84.0f, 84.0f});
  UiBuilder::Place(UiBuilder::RectOf(cell->m_stamp.get()), {0.5f, 0.5f}, {0.0f, 14.0f});
  cell->m_stamp->raycastTarget = false;

  engine::Button* get = UiBuilder::CreateButton(go, "GetButton", Text("toast_0137"), {120.0f, 40.0f});
  // The same place as the make-up button below. The two never clash, since Set_Stamp hides both
  // before it shows one.
  UiBuilder::Place(UiBuilder::RectOf(get), {0.5f, 0.0f}, {0.0f, 24.0f});
  get->gameObject()->GetComponent<engine::Image>()->color = Constant::g_colNormalGreen;
  if (auto* label = get->gameObject()->GetComponentInChildren<engine::Text>(true)) label->fontSize = 24;
  get->onClick.AddListener([self] { if (self) self->OnClick_Get(); });
  cell->m_getButton = get->gameObject();

  // A missed day: its make-up button shows the heart price.
  engine::RectTransform* resetGet = UiBuilder::CreateRect(go, "ResetGet", {128.0f, 160.0f});
  engine::Button* makeUp = UiBuilder::CreateButton(resetGet->gameObject(), "MakeUp", std::to_string(kMakeUpPrice), {120.0f, 40.0f});
  UiBuilder::Place(UiBuilder::RectOf(makeUp), {0.5f, 0.0f}, {0.0f, 24.0f});
  makeUp->gameObject()->GetComponent<engine::Image>()->color = Color{1.0f, 0.62f, 0.68f, 1.0f};
  if (auto* label = makeUp->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    label->fontSize = 26;
    // Moved 14 to the right to make room for the heart at the button's left edge.
    UiBuilder::Place(UiBuilder::RectOf(label), {0.5f, 0.5f}, {14.0f, 0.0f});
  }
  engine::Image* heart = UiBuilder::CreateImage(makeUp->gameObject(), "Heart", res->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_heart"), {30.0f, 30.0f});
  heart->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(heart), {0.0f, 0.5f}, {22.0f, 0.0f});
  makeUp->onClick.AddListener([self] { if (self) self->OnClick_Check(); });
  cell->m_resetGet = resetGet->gameObject();
  engine::Button* reset = UiBuilder::CreateButton(go, "ResetButton", "", {128.0f, 160.0f});
  // Fully transparent, so the button adds a tap area the size of the card but no picture.
  reset->gameObject()->GetComponent<engine::Image>()->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
  reset->onClick.AddListener([self] { if (self) self->OnClick_Reset(); });
  cell->m_resetButton = reset->gameObject();
  return cell;
}

void Popup_DailyCheckSlot::Init_CheckSlot(DailyCheckEvent* event, int day, int itemCode, int count, int labelOffset) {
  m_dailyCheckEvent = event;
  m_date = day;
  m_itemCode = itemCode;
  m_itemCount = count;
  ShowItem(m_item.get(), m_countText.get(), itemCode, count);
  // The offset changes the label alone; with day 3 and an offset of 7 the cell reads 10, yet the
  // event is still asked about day 3.
  if (m_dateText) m_dateText->text = std::to_string(day + labelOffset);
  Show(m_getButton, false);
  const int t = event->Get_Today();
  if (day < t) {
    // Still to be collected. For a past day this splits into checked in, which offers the collect
    // button, and missed, which offers the make-up.
    const bool notReceived = event->Can_Receive(day);
    Set_Stamp(true, !event->Can_Check(day), notReceived);
    if (!notReceived) UIManager::instance()->Refresh();
  } else if (day == t) {
    // While today's reward is uncollected, each build of the calendar comes through here and saves
    // the check-in again.
    const bool r = event->Can_Receive(t);
    // Opening the popup on the day checks the day in.
    if (r) event->Save_Check(day);
    else UIManager::instance()->Refresh();
    // An uncollected today is passed as not past, which gives the plain card. Set_Stamp also hides
    // the collect button, so the button has to be shown after it.
    Set_Stamp(!r, false, false);
    if (r) Show(m_getButton, true);
  } else {
    Set_Stamp(false, false, true);
  }
}

// Starts from a plain card with everything hidden, then turns on what the state needs, so it can
// follow any earlier state. With past false the other two flags are ignored; with notReceived
// false the day counts as collected and checked is ignored.
void Popup_DailyCheckSlot::Set_Stamp(bool past, bool checked, bool notReceived) {
  Show(m_resetButton, false);
  Show(m_resetGet, false);
  Show(m_getButton, false);
  if (m_stamp) m_stamp->gameObject()->SetActive(false);
  if (m_shadow) m_shadow->gameObject()->SetActive(false);
  Tint(m_background, Constant::Convert_HexToColor("FFF0E7"));
  if (!past) return;
  if (!notReceived) {
    if (m_stamp) {
      m_stamp->sprite = m_stamp_check;
      m_stamp->gameObject()->SetActive(true);
    }
    const Color c = Constant::Convert_HexToColor("D6DE8A");
    Tint(m_background, c);
    if (m_shadow) m_shadow->gameObject()->SetActive(true);
    Tint(m_shadow, WithAlpha(c, 0.3f));
  } else if (checked) {
    // Checked in but not collected: the same tint as a collected day, with the button in place of
    // the stamp.
    Tint(m_background, Constant::Convert_HexToColor("D6DE8A"));
    Show(m_getButton, true);
  } else {
    if (m_stamp) {
      m_stamp->sprite = m_stamp_fail;
      m_stamp->gameObject()->SetActive(true);
    }
    const Color c = Constant::Convert_HexToColor("C5CCCA");
    Tint(m_background, c);
    if (m_shadow) m_shadow->gameObject()->SetActive(true);
    Tint(m_shadow, WithAlpha(c, 0.3f));
    // The make-up button appears together with the fail stamp, without a further tap.
    Show(m_resetGet, true);
    Show(m_resetButton, false);
  }
}

// Looks through hidden parents too. Check_ConfirmButton renews the streak, counts and reward
// buttons without rebuilding the calendar in the base popup, so the calling cell stays alive;
// Init_DailyPopup would destroy it.
void Popup_DailyCheckSlot::RefreshParent() {
  if (Popup_DailyCheck* popup = gameObject()->GetComponentInParent<Popup_DailyCheck>(true)) {
    popup->Check_ConfirmButton();
    popup->Refresh();
  }
}

// Follows the same three cases as Init_CheckSlot, but leaves the item alone and does not check
// today in. The event must be saved before this call, since both the cell and the popup's recount
// read from it.
void Popup_DailyCheckSlot::Reset_CheckSlot() {
  Show(m_getButton, false);
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  if (!ev) return;
  const int t = ev->Get_Today();
  if (m_date < t) {
    Set_Stamp(true, !ev->Can_Check(m_date), ev->Can_Receive(m_date));
  } else if (m_date == t) {
    const bool r = ev->Can_Receive(t);
    Set_Stamp(!r, false, false);
    if (r) Show(m_getButton, true);
  } else {
    Set_Stamp(false, false, true);
  }
  RefreshParent();
}

void Popup_DailyCheckSlot::OnClick_Get() {
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  if (!ev || !ev->Can_Receive(m_date)) return;  // a second tap in the same frame grants nothing
  // A day not checked in (a missed day not made up, a day still to come) has nothing to collect.
  if (m_date > ev->Get_Today() || (m_date < ev->Get_Today() && ev->Can_Check(m_date))) return;
  ItemManager* items = ItemManager::instance();
  PopupManager* popups = PopupManager::instance();
  // Recorded before the grant's popups, so nothing in between can collect the day twice.
  ev->Save_Receive(m_date);
  // A pack is opened on the spot: the player gets its content, and the popup shows the pack's
  // picture with that content.
  if (items->Is_PackItem(m_itemCode)) {
    const ItemManager::RandomItemData* content = items->Get_PackItem(m_itemCode);
    const ItemManager::ItemInfo* pack = items->Get_ItemInfo(m_itemCode);
    if (content) {
      items->Add_Item(content->m_itemCode, content->m_itemCount);
      popups->Init_Popup_Pack(pack ? pack->m_strMainSpriteName : "", items->Get_ItemInfo(content->m_itemCode), content->m_itemCount);
    }
  } else {
    items->Add_Item(m_itemCode, m_itemCount);
    popups->Initiate_GettingPopup(Text("system_0323") + "!", "", m_itemCode, PopupNotice::POPUP_TYPE::NORMAL);
    popups->Set_GettingCounts({m_itemCount});
  }
  engine::Log::Info("DailyCheck: " + ev->EVENTNAME() + " day " + std::to_string(m_date) + " collected");
  // Runs after Save_Receive, so the day now reads as collected and gets its check stamp.
  Reset_CheckSlot();
  if (Popup_DailyCheck* popup = gameObject()->GetComponentInParent<Popup_DailyCheck>(true)) popup->Refresh();
  UIManager::instance()->Refresh();
}

void Popup_DailyCheckSlot::OnClick_Reset() {
  Show(m_resetButton, false);
  Show(m_resetGet, true);
}

void Popup_DailyCheckSlot::OnClick_Check() {
  PopupManager* popups = PopupManager::instance();
  // Offering asks for one heart more than the price: with 3 hearts only the toast appears, with 4
  // the question does, and a yes leaves 1.
  if (ItemManager::instance()->Heart() < kMakeUpNeeds) {
    popups->Initiate_ToastPopup(Text("toast_0002"));
    return;
  }
  engine::Ref<Popup_DailyCheckSlot> self(this);
  // The answer comes later, when the cell may have been destroyed; the Ref is tested for that
  // case.
  popups->Initiate_SimplePopup("simplepopup82", [self] { if (self) self->Check(); }, nullptr, "Icon", "", 0, "");
}

// Runs on a yes and tests everything again. Here the price alone counts, so a player who dropped
// from 4 to 3 hearts while the question was open can still pay and ends with 0.
void Popup_DailyCheckSlot::Check() {
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  ItemManager* items = ItemManager::instance();
  // Answered twice, or after the hearts were spent elsewhere: nothing is taken twice.
  if (!ev || !ev->Can_Check(m_date) || items->Heart() < kMakeUpPrice) return;
  items->Heart(items->Heart() - kMakeUpPrice);
  Set_Stamp(true, true, true);
  // The day becomes checked in, not collected. Its reward still waits for OnClick_Get, which
  // accepts a past day only once Can_Check is false for it.
  ev->Save_Check(m_date);
  // The total is raised here by hand and before Reset_CheckSlot, whose recount shows it and may
  // find a total reward due.
  ev->Save_Total(ev->Get_Total() + 1);
  engine::Log::Info("DailyCheck: " + ev->EVENTNAME() + " day " + std::to_string(m_date) + " made up");
  Reset_CheckSlot();
}

void Popup_DailyCheckSlot::OnClick() {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  // A tap on the picture names the item; a code without info shows nothing.
  if (info) PopupManager::instance()->Initiate_ToastPopup(OutputManager::instance()->Get_ItemOutput(info->m_strKorName));
}

}  // namespace game
