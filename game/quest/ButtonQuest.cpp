/*
 * Builds one quest entry, fills it with a quest or empties it, and carries its taps to the quest
 * manager and the page. Layout makes the parts once; InitButton and InitButton_Null can then
 * refill the same entry. An ordinary quest is polled for completion by a named coroutine and
 * counts down its own deadline, while an event quest takes its state and time from the event
 * controller. m_hasData guards Update and the taps, and ChangeState turns the cleared state into
 * what is shown.
 */
#include "game/quest/ButtonQuest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/data/OutputManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/Item_Quest.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestClaim.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;

// A colour text that can't be parsed gives white.
Color Hex(const char* text) { return Color::FromHex(text).value_or(Color::white()); }

// The names are lower case because IsEventKind lowers the quest's kind before looking for them in
// it.
const char* EventTypeName(MileageShopManager::MileageShop_Type type) {
  switch (type) {
    case MileageShopManager::MileageShop_Type::HALLOWEEN: return "halloween";
    case MileageShopManager::MileageShop_Type::NEWYEAR: return "newyear";
    case MileageShopManager::MileageShop_Type::CHRISTMAS: return "christmas";
    case MileageShopManager::MileageShop_Type::SUMMER: return "summer";
  }
  return "";
}

// Tells whether a kind belongs to the event running now. With HALLOWEEN as the shop's type, a kind
// "HalloweenQuest" becomes "halloweenquest", which contains "halloween", so it counts. The answer
// changes with the shop's type, not with the quest alone.
bool IsEventKind(const std::string& kind) {
  if (kind == "DailyQuest") return false;
  return TextUtil::Contains(TextUtil::ToLower(kind), EventTypeName(MileageShopManager::instance()->m_type));
}

// The entry can be destroyed during the wait, so the reference is tested on each pass before use.
// The check comes ahead of the wait, so a fresh entry need not wait a whole period for its first
// state.
engine::Routine ClearCheckLoop(engine::Ref<ButtonQuest> entry) {
  for (;;) {
    if (!entry) co_return;
    entry->m_isClear = QuestManager::instance()->IsQuestClear(entry->m_code);
    entry->ChangeState(entry->m_isClear);
    co_await engine::WaitSeconds(ButtonQuest::kClearCheckPeriod);
  }
}

std::string OutputText(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

engine::Text* Label(GameObject* parent, const std::string& name, int size, engine::Vector2 box, engine::Vector2 anchor,
                    engine::Vector2 offset, engine::TextAnchor align) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, align, box);
  UiBuilder::Place(UiBuilder::RectOf(text), anchor, offset);
  // The label must not catch the tap meant for the entry's button behind it.
  text->raycastTarget = false;
  return text;
}

engine::Button* RoundButton(GameObject* parent, const std::string& name, const std::string& mark, Color colour, float size) {
  engine::Image* disc = UiBuilder::CreateImage(parent, name, UiBuilder::PlainDisc(), {size, size});
  disc->color = colour;
  auto* button = disc->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = disc;
  // The mark is drawn at six tenths of the disc: a 70 unit button gets size 42, a 50 unit one size
  // 30.
  engine::Text* text = UiBuilder::CreateText(disc->gameObject(), "Text", mark, static_cast<int>(size * 0.6f),
                                             engine::TextAnchor::MiddleCenter, {size, size});
  text->color = Color::white();
  text->raycastTarget = false;
  return button;
}

}  // namespace

// Builds the entry from back to front: a clear image that takes the taps, the empty slot's card,
// the outline, then the body with all that a filled entry shows. The decorations don't take
// raycasts, so a tap on them still reaches the entry, while the two round buttons take their own.
ButtonQuest* ButtonQuest::Layout(GameObject* parent, const std::string& name, engine::Vector2 size, QuestBookUI* page) {
  engine::Image* self = UiBuilder::CreateImage(parent, name, Color::clear(), size);
  GameObject* go = self->gameObject();
  auto* entry = go->AddComponent<ButtonQuest>();
  entry->m_questBookUI = page;
  auto* tap = go->AddComponent<engine::Button>();
  tap->targetGraphic = self;
  tap->onClick.AddListener([entry] { entry->OnClick(); });

  // Every part of an entry takes the drawn card's round shape, its colour set by the quest's state.
  engine::Image* dots = UiBuilder::CreateImage(go, "DotLine", Color{1.0f, 1.0f, 1.0f, 0.35f}, size);
  FramePicture::Dress(dots, "panel_card", dots->color);
  dots->raycastTarget = false;
  entry->m_dotLine = dots->gameObject();

  // It is 12 units wider and taller than the body made after it, so it shows as a thin rim around
  // the card.
  engine::Image* outline = UiBuilder::CreateImage(go, "Outline", Color{1.0f, 0.75f, 0.25f, 1.0f}, size + engine::Vector2{12.0f, 12.0f});
  FramePicture::Dress(outline, "panel_card", outline->color);
  outline->raycastTarget = false;
  entry->m_outline = outline;

  engine::RectTransform* body = UiBuilder::CreateRect(go, "Body", size);
  entry->m_buttonObject = body->gameObject();
  engine::Image* base = UiBuilder::CreateImage(body->gameObject(), "Base", Color::white(), size);
  FramePicture::Dress(base, "panel_card");
  base->raycastTarget = false;
  entry->m_base = base;
  // A band with round ends inside the card's top edge.
  engine::Image* deco = UiBuilder::CreateImage(body->gameObject(), "DecoTop", Hex("#C5CCCA"), {size.x - 40.0f, 12.0f});
  FramePicture::Dress(deco, "bar_tint", deco->color);
  UiBuilder::Place(UiBuilder::RectOf(deco), {0.5f, 1.0f}, {0.0f, -6.0f});
  deco->raycastTarget = false;
  entry->m_decoTop = deco;
  engine::Image* clearDeco = UiBuilder::CreateImage(body->gameObject(), "ClearDeco", Color{1.0f, 0.86f, 0.4f, 0.45f}, size);
  FramePicture::Dress(clearDeco, "panel_card", clearDeco->color);
  clearDeco->raycastTarget = false;
  entry->m_clearDeco = clearDeco->gameObject();

  // The icon takes the card's height less 30, and the title gets what is left of the width. For a
  // 600 by 150 entry the icon is 120 and the title box 420 by 90.
  const float iconSize = size.y - 30.0f;
  // Two lines above the time; a longer title gets a smaller size (FitTitle), never cut.
  entry->m_titleText = Label(body->gameObject(), "Title", kTitleSize, {size.x - iconSize - 60.0f, size.y - 60.0f}, {0.0f, 1.0f},
                             {20.0f, -8.0f}, engine::TextAnchor::MiddleLeft);
  entry->m_timeText = Label(body->gameObject(), "Time", 28, {260.0f, 40.0f}, {0.0f, 0.0f}, {20.0f, 12.0f},
                            engine::TextAnchor::MiddleLeft);
  entry->m_timeText->color = Constant::g_colRed;

  Item_Quest* reward = Item_Quest::Layout(body->gameObject(), "RewardIcon", {iconSize, iconSize});
  UiBuilder::Place(UiBuilder::RectOf(reward), {1.0f, 0.5f}, {-15.0f, -4.0f});
  entry->m_NeedItemIcon = reward->gameObject();

  engine::Button* ok = RoundButton(body->gameObject(), "BtnOk", "✓", Constant::g_colRed, 70.0f);
  UiBuilder::Place(UiBuilder::RectOf(ok), {1.0f, 0.0f}, {-4.0f, 4.0f});
  ok->onClick.AddListener([entry] { entry->OnClick_clear(); });
  entry->m_okIcon = ok->gameObject();
  engine::Button* remove = RoundButton(body->gameObject(), "BtnRemove", "×", Color{0.55f, 0.55f, 0.55f, 1.0f}, 50.0f);
  UiBuilder::Place(UiBuilder::RectOf(remove), {1.0f, 1.0f}, {-6.0f, -6.0f});
  remove->onClick.AddListener([entry] { entry->OnClick_remove(); });
  entry->m_removeIcon = remove->gameObject();

  engine::Image* badge = UiBuilder::CreateImage(body->gameObject(), "NewIcon",
                                                ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {56.0f, 56.0f});
  badge->raycastTarget = false;
  // On the corner outside the title, so it covers no letter.
  UiBuilder::Place(UiBuilder::RectOf(badge), {0.0f, 1.0f}, {-36.0f, 24.0f});
  engine::Text* newText = UiBuilder::CreateText(badge->gameObject(), "Text", OutputText("quest_page_new"), 22,
                                                engine::TextAnchor::MiddleCenter, {56.0f, 56.0f});
  newText->color = Color::white();
  newText->raycastTarget = false;
  badge->gameObject()->AddComponent<NewIcon>();
  entry->m_newIcon = badge->gameObject();

  // These parts depend on the quest's state, so they start hidden and are turned on by InitButton,
  // ChangeState or a selection.
  for (GameObject* hidden : {outline->gameObject(), clearDeco->gameObject(), ok->gameObject(), remove->gameObject(), badge->gameObject()}) {
    hidden->SetActive(false);
  }
  return entry;
}

void ButtonQuest::FitTitle() {
  // The size starts again from kTitleSize, so a short title after a long one gets its full size
  // back. It then drops a point at a time and stops at kTitleMinSize, even if the text is still
  // too tall there.
  engine::RectTransform* box = UiBuilder::RectOf(m_titleText.get());
  m_titleText->fontSize = kTitleSize;
  while (m_titleText->fontSize > kTitleMinSize && m_titleText->preferredHeight() > box->size().y) --m_titleText->fontSize;
}

// Any earlier loop is stopped first, so a refilled entry runs one loop and not two. An entry that
// is not active in the hierarchy gets a single check instead of a loop.
void ButtonQuest::StartClearCheck() {
  StopCoroutine(kClearCheck);
  if (gameObject()->activeInHierarchy()) StartCoroutine(ClearCheckLoop(engine::Ref<ButtonQuest>(this)), kClearCheck);
  else ChangeState(m_isClear = QuestManager::instance()->IsQuestClear(m_code));
}

void ButtonQuest::StopClearCheck() { StopCoroutine(kClearCheck); }

// Fills the entry for a quest, and may run again on the same entry when an event moves to its next
// quest. The parts that depend on state are therefore reset first, and ChangeState, run from the
// clear check, settles the buttons and the time's visibility.
void ButtonQuest::InitButton(const questData& row, const std::string& title, const std::string& deadline, int randItemCode) {
  m_dotLine->SetActive(false);
  m_buttonObject->SetActive(true);
  m_data = row;
  m_hasData = true;
  m_code = row.code;
  // Needs m_data already set, and must come before the timer and the clear check below, which read
  // the m_isEvent it sets.
  Set_CheckSecond();
  Set_Base(row.kind);
  m_randItemCode = randItemCode;
  // A quest with no save record counts as completed zero times.
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(m_code);
  m_clearCount = record ? record->m_iCompleteCount : 0;
  std::string shown = title;
  // The title is then a pattern whose placeholder takes the item's name in the player's language.
  // If the item code is unknown, the title is shown as it came.
  if (randItemCode > 0) {
    if (const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(randItemCode)) {
      shown = TextFormat::Format(title, {OutputManager::instance()->Get_ItemOutput(item->m_strKorName)});
    }
  }
  m_titleText->text = shown;
  FitTitle();
  m_titleText->gameObject()->SetActive(true);
  // Cleared so that a refilled entry doesn't show the previous quest's time.
  m_timeText->text.clear();
  m_timeText->gameObject()->SetActive(false);
  if (!deadline.empty()) {
    // The deadline becomes seconds left, which Update counts down. If it has already passed, the
    // text stays empty and the next Update handles the expiry. An event without a deadline gets
    // its text from the event controller there.
    m_fTimeDelta = static_cast<float>(TimeManager::Calculate_TimeDiff(deadline));
    m_timeText->gameObject()->SetActive(true);
    SetTimerText(m_fTimeDelta);
  } else if (m_isEvent) {
    m_timeText->gameObject()->SetActive(true);
  }
  m_outline->gameObject()->SetActive(false);
  m_clearDeco->SetActive(false);
  m_okIcon->SetActive(false);
  m_removeIcon->SetActive(false);
  // The first look at a newly accepted quest: the badge, and what the quest unlocks opens.
  if (QuestManager::instance()->Is_UnckeckQuestCode(m_code)) {
    m_newIcon->SetActive(true);
    if (auto* badge = m_newIcon->GetComponent<NewIcon>()) badge->IsActive(true);
    QuestManager::instance()->Open_Something(m_code);
  }
  m_NeedItemIcon->SetActive(false);
  // Only the first reward is shown. A row with no reward, or with an empty first one, keeps the
  // icon hidden.
  if (!row.gainitem.empty() && !row.gainitem.front().empty()) {
    m_NeedItemIcon->SetActive(true);
    m_NeedItemIcon->GetComponent<Item_Quest>()->Initialize_ForDisplay(row.gainitem.front());
  }
  // An ordinary quest is polled, so its mark follows the player's progress. An event quest is
  // judged once here by the event controller, and again when its claim button is tapped.
  if (!m_isEvent) {
    StartClearCheck();
  } else {
    StopClearCheck();
    m_isClear = QuestManager::instance()->EventQuestController().Is_CurrentQuestClear();
    ChangeState(m_isClear);
  }
}

// Turns the entry into an empty slot: the dotted card replaces the body. The check is stopped
// first, so no loop goes on asking about a code that is cleared below.
void ButtonQuest::InitButton_Null() {
  StopClearCheck();
  m_dotLine->SetActive(true);
  m_buttonObject->SetActive(false);
  // The entry's own image is the tap area, so an empty slot is not drawn or tapped through it.
  if (auto* own = GetComponent<engine::Image>()) own->setEnabled(false);
  m_data = questData{};
  m_hasData = false;
  m_code.clear();
  m_okIcon->SetActive(false);
  m_removeIcon->SetActive(false);
}

// Reads m_data.kind and m_data.time. An event quest is flagged so that Update takes the event's
// clock instead of its own countdown. A daily quest returns early and keeps the flags as they are.
void ButtonQuest::Set_CheckSecond() {
  if (m_data.kind == "DailyQuest") return;
  if (IsEventKind(m_data.kind)) {
    m_checkSecond = false;
    m_isEvent = true;
  } else if (m_data.time.empty()) {
    m_checkSecond = false;
  }
}

void ButtonQuest::Set_Base(const std::string& kind) {
  // The band goes back to its neutral colour first, since only the Halloween branch gives it
  // another.
  m_decoTop->color = Hex("#C5CCCA");
  if (kind == "MandatoryQuest") {
    m_base->color = Hex("#415E51");
    m_titleText->color = Constant::g_colRealWhite;
  } else if (kind == "DailyQuest") {
    m_base->color = Hex("#FFEE9D");
    m_titleText->color = Constant::g_colMain;
  } else if (IsEventKind(kind)) {
    // Only the Halloween event has colours of its own; other events keep the template's.
    if (MileageShopManager::instance()->m_type == MileageShopManager::MileageShop_Type::HALLOWEEN) {
      m_decoTop->color = Hex("#FDAB61");
      m_base->color = Hex("#755A77");
      m_titleText->color = Hex("#FFFFFF");
    }
  } else {
    m_base->color = Hex("#FFFFFF");
    m_titleText->color = Constant::g_colMain;
  }
}

// Shows what the state allows. A cleared "NormalQuest" gets both the claim and the remove button
// and loses its time; a cleared "MandatoryQuest" gets the claim button alone. An uncleared quest
// shows its time if it has one, is daily or belongs to an event.
void ButtonQuest::ChangeState(bool cleared) {
  m_okIcon->SetActive(cleared);
  // The same kinds are refused again in OnClick_remove, except for events, which are held back
  // only here by hiding the button.
  const bool removable = m_data.kind != "DailyQuest" && m_data.kind != "MandatoryQuest" && !m_isEvent;
  m_removeIcon->SetActive(cleared && removable);
  m_clearDeco->SetActive(cleared);
  m_timeText->gameObject()->SetActive(!cleared && (!m_data.time.empty() || m_data.kind == "DailyQuest" || m_isEvent));
}

// Splits the seconds into whole hours, minutes and seconds, dropping fractions. 3725 gives 1 hour
// with 125 left, then 2 minutes and 5 seconds: "01:02:05". 90000 gives "25:00:00".
std::string ButtonQuest::TimerText(float seconds) {
  float h = std::trunc(seconds / 3600.0f);
  const float rest = seconds - 3600.0f * h;
  float m = std::trunc(rest / 60.0f);
  float s = std::trunc(rest - 60.0f * m);
  // Float rounding could leave a part at 60. The carry goes from seconds to minutes to hours
  // before either part is zeroed, so 1:59:60 becomes 2:00:00.
  if (s > 59.0f) m += 1.0f;
  if (m > 59.0f) h += 1.0f;
  if (m >= 60.0f) m = 0.0f;
  if (s >= 60.0f) s = 0.0f;
  return TextFormat::Format("{0:00}:{1:00}:{2:00}", {static_cast<int64_t>(h), static_cast<int64_t>(m), static_cast<int64_t>(s)});
}

void ButtonQuest::SetTimerText(float seconds) {
  // At zero or below, the text already shown stays as it is.
  if (seconds <= 0.0f) return;
  m_timeText->text = TimerText(seconds);
}

void ButtonQuest::Update() {
  if (!m_hasData) return;
  // An event quest shows the event controller's time and returns, so it never expires through this
  // entry.
  if (m_isEvent && !m_checkSecond) {
    SetTimerText(QuestManager::instance()->EventQuestController().m_time);
    return;
  }
  const bool daily = m_data.kind == "DailyQuest";
  if (!daily && m_data.time.empty()) return;
  // A daily quest expires even when it is cleared. Another timed quest that is cleared stays, so
  // its reward can still be claimed after the deadline; its count just runs on below zero.
  if (m_fTimeDelta <= 0.0f && (daily || !m_isClear)) {
    // m_hasData is dropped before the page is told, so the toast and the removal happen once even
    // if this entry lives on for another frame.
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0091"));
    // The page rebuilds its list; this entry goes with it.
    m_hasData = false;
    if (m_questBookUI) m_questBookUI->RemoveQuestButton(m_code, daily);
    return;
  }
  m_fTimeDelta -= TimeManager::instance()->DELTA_TIME();
  SetTimerText(m_fTimeDelta);
}

void ButtonQuest::OnClick() {
  if (!m_hasData) return;
  // The page resets the selection first, so the outline lit by SelectedMode below is not put out
  // again.
  if (m_questBookUI) m_questBookUI->InitButtonSelectedState();
  m_newIcon->SetActive(false);
  SelectedMode();
  QuestManager::instance()->Check_QuestButton(m_code);
  if (m_questBookUI) m_questBookUI->Init(m_code, m_randItemCode);
}

void ButtonQuest::OnClick_HowTo() {
  PopupManager::instance()->Display_HowTo(m_data.howto);
  SoundManager::instance()->Play_Audio("sfx_button2");
}

// The reward calls go through a short-lived QuestClaim on the shared manager, given this entry's
// code, so the entry keeps no claim state of its own.
void ButtonQuest::GetReward() { QuestClaim(*QuestManager::instance()).GetReward(m_code); }

std::vector<int> ButtonQuest::GetRewardItemCode() { return QuestClaim(*QuestManager::instance()).GetRewardItemCode(m_code); }
std::vector<int> ButtonQuest::GetRewardItemCount() { return QuestClaim(*QuestManager::instance()).GetRewardItemCount(m_code); }

void ButtonQuest::ClearQuest() { QuestClaim(*QuestManager::instance()).ClearQuest(m_code); }

// Claims the reward in one of two ways. An event quest is paid here and the event moved on, and
// this entry may then carry the next quest; another quest goes through the manager's claim. Both
// show the reward popup, and an entry with nothing more to show is dropped from the page.
void ButtonQuest::OnClick_clear() {
  if (!m_hasData) return;
  StopClearCheck();
  QuestManager* quests = QuestManager::instance();
  // A copy, because the page can rebuild its list on the way and m_code can change or go with the
  // entry.
  const std::string code = m_code;
  if (m_isEvent) {
    game::EventQuestController& chain = quests->EventQuestController();
    // m_isClear was taken when the entry was filled, so the controller is asked again before
    // anything is paid.
    if (!chain.Is_CurrentQuestClear()) return;
    const std::vector<int> counts = GetRewardItemCount();
    GetReward();
    if (m_questBookUI) m_questBookUI->DisplayGettingPopup(GetRewardItemCode(), counts);
    SoundManager::instance()->Play_Audio("sfx_button2");
    chain.Clear_Quest();
    // Asked after Clear_Quest, so it gives the quest that follows. That quest reuses this entry
    // with no deadline and no random item (-1). When none follows, the code goes on to remove the
    // entry.
    if (const questData* next = chain.Get_CurrentEventQuest(); next && !next->code.empty()) {
      InitButton(*next, next->questname, "", -1);
      if (m_questBookUI) m_questBookUI->Init(next->code, -1);
      return;
    }
  } else {
    // The reward popup tells of the shown quest: a claim made while another quest (a daily one) is shown
    // shows its own first, so the popup neither names that one nor pays a daily's season star.
    if (m_questBookUI && m_questBookUI->CurrentQuestCode() != code) m_questBookUI->Init(code, m_randItemCode);
    // The manager's claim pays, closes the quest and takes its needs; it refuses a quest that is not ready.
    const std::vector<int> rewards = GetRewardItemCode();
    // Read, like the item codes, before Claim_Quest closes the quest, so the popup doesn't depend
    // on what can be looked up afterwards.
    const std::vector<int> counts = GetRewardItemCount();
    if (!quests->Claim_Quest(code)) return;
    if (m_questBookUI) m_questBookUI->DisplayGettingPopup(rewards, counts);
    SoundManager::instance()->Play_Audio("sfx_button2");
  }
  if (m_questBookUI) m_questBookUI->RemoveQuestButton(code, false);
}

void ButtonQuest::OnClick_remove() {
  // The button is hidden for these kinds too, but the refusal here holds whatever the button
  // shows.
  if (!m_hasData || m_data.kind == "MandatoryQuest" || m_data.kind == "DailyQuest") return;
  PopupManager* popups = PopupManager::instance();
  // The player may answer after the list has been rebuilt, so the callback holds a reference it
  // can test instead of a bare pointer.
  engine::Ref<ButtonQuest> self(this);
  popups->Initiate_SimplePopup(m_data.kind == "NormalQuest" ? "simplepopup18" : "simplepopup19",
                               [self] {
                                 if (self) self->Remove_Quest();
                               },
                               nullptr, ResourceManager::ATLAS::Icon, "", 0, std::string());
  popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0095"));
}

// Runs once the player confirms. The manager drops the quest before the page is told, so a list
// built from the manager's quests no longer has it.
void ButtonQuest::Remove_Quest() {
  StopClearCheck();
  const std::string code = m_code;
  // The manager frees the slot and renumbers the others.
  QuestManager::instance()->Remove_Quest(code);
  if (m_questBookUI) m_questBookUI->RemoveQuestButton(code, false);
}

void ButtonQuest::Clear_ADQuest() {
  // The loop has to stop first, or its next pass would replace the forced state with the manager's
  // own answer within a fifth of a second.
  StopClearCheck();
  m_isClear = true;
  ChangeState(true);
}

void ButtonQuest::SelectedMode() { m_outline->gameObject()->SetActive(true); }

// Enable_Anim lights the same outline, so this puts out that look as well.
void ButtonQuest::UnSelectedMode() { m_outline->gameObject()->SetActive(false); }

void ButtonQuest::Enable_Anim() {
  // The entry's attention look: its outline blinks on until it is chosen.
  m_animOn = true;
  m_outline->gameObject()->SetActive(true);
}

}  // namespace game
