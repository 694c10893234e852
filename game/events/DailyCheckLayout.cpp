// The check-in popups' layouts: a dim backdrop, a card with the title ribbon, the date lines, the
// calendar, the form's own parts and the confirm button at the bottom.
#include "engine/resources/Resources.h"
#include "game/events/DailyCheckLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/events/EventLayout.h"
#include "game/events/Popup_DailyCheck.h"
#include "game/events/Popup_DailyCheckSlot.h"
#include "game/events/Popup_DailyCheck_Paged.h"
#include "game/events/Popup_DailyCheck_Prize.h"
#include "game/events/Popup_DailyCheck_Reproduct.h"
#include "game/events/Popup_DailyCheck_ResetEvent.h"
#include "game/events/Popup_DailyCheck_Season.h"
#include "game/events/Popup_DailyCheck_TotalGet.h"
#include "game/events/Popup_DailyCheck_TotalGetPack.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/HowtoButton.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {
// Anchor points are fractions of the parent with y growing upwards, so everything hung from kTop
// takes a negative y offset to move down the card.
const Vector2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kCentre{0.5f, 0.5f};
// Seven columns of 128 plus a gap of 6 come to 938, which fits the 1000-wide card. A wider cell or
// gap has to keep that sum under the card's width.
constexpr float kCellW = 128.0f, kCellH = 160.0f, kGap = 6.0f;

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

engine::Text* Label(GameObject* parent, const char* name, int size, Vector2 box, Vector2 anchor, Vector2 at) {
  return EventLayout::Label(parent, name, size, box, anchor, at);
}

// A root whose children lay themselves out in rows of seven as they are added.
GameObject* CalendarRoot(GameObject* card, float y, int rows) {
  // Each row takes 166 (160 plus the gap), so five rows reserve 830. The positions under the
  // calendar are worked out from this same sum, so the two must change together.
  engine::RectTransform* root = UiBuilder::CreateRect(card, "Calendar", {7.0f * (kCellW + kGap), static_cast<float>(rows) * (kCellH + kGap)});
  UiBuilder::Place(root, kTop, {0.0f, y});
  auto* grid = root->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {kCellW, kCellH};
  grid->spacing = {kGap, kGap};
  // The column count is fixed, so the eighth child starts the second row whatever the root's
  // width. Children beyond the reserved rows would run on below the root, over whatever is placed
  // there.
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 7;
  return root->gameObject();
}

// Builds the shell that every form shares and hands back both the popup component and, through
// cardOut, the framed card that the form's own parts go on. Only the title, date, remaining-time
// and confirm members are filled here; the caller must still set the calendar root and the rest.
template <class T>
T* Card(GameObject* parent, const std::string& objectName, GameObject** cardOut) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, objectName, {1080.0f, 1920.0f});
  GameObject* go = rt->gameObject();
  // Hidden before the popup component and its parts go on, so a half-built card is never on
  // screen. Build returns it in this state.
  go->SetActive(false);
  auto* popup = go->AddComponent<T>();
  // Created before the card, so it comes first among the children and lies behind it.
  UiBuilder::CreateImage(go, "Dim", Color{0.0f, 0.0f, 0.0f, 0.45f}, {1080.0f, 1920.0f});
  // The popups' drawn frame and title ribbon.
  engine::Image* base = UiBuilder::CreateImage(go, "Base", engine::Resources::GetSprite("UI", "popup_bg"), {1000.0f, 1800.0f});
  base->type = engine::Image::Type::Sliced;
  // An 1800-high card in the 1920-high root has 60 to spare above and below; the shift of 30 makes
  // that 90 above and 30 below.
  UiBuilder::Place(UiBuilder::RectOf(base), kCentre, {0.0f, -30.0f});
  GameObject* card = base->gameObject();
  engine::Image* ribbon = UiBuilder::CreateImage(card, "Ribbon", engine::Resources::GetSprite("UI", "panel_title"), {1000.0f, 120.0f});
  ribbon->type = engine::Image::Type::Sliced;
  UiBuilder::Place(UiBuilder::RectOf(ribbon), kTop, {0.0f, -60.0f});
  popup->m_title = Label(ribbon->gameObject(), "Title", 46, {800.0f, 100.0f}, kCentre, {});
  popup->m_title->bold = true;
  popup->m_title->color = Color::white();
  engine::Button* close = CloseButton::Create(card, "Close");
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-55.0f, -60.0f});
  // The listener holds a plain pointer to the popup. The button sits under the popup's own object,
  // so it is meant to live exactly as long as the popup does.
  close->onClick.AddListener([popup] { popup->Close(); });
  popup->m_date = Label(card, "Date", 30, {900.0f, 90.0f}, kTop, {0.0f, -170.0f});
  popup->m_remainDate = Label(card, "RemainTime", 26, {600.0f, 36.0f}, kTop, {0.0f, -258.0f});
  engine::Button* confirm = UiBuilder::CreateButton(card, "Confirm", Text("button_store_ok"), {320.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(confirm), kBottom, {0.0f, 70.0f});
  confirm->gameObject()->GetComponent<engine::Image>()->color = Constant::g_colNormalGreen;
  confirm->onClick.AddListener([popup] { popup->OnClick_Confirm(); });
  popup->m_confirm = confirm->gameObject();
  *cardOut = card;
  return popup;
}

// The streak row and the total-count line under the calendar.
void Rewards(Popup_DailyCheck* popup, GameObject* card, float y) {
  // Everything in this block is placed relative to y, so a caller moves the streak and total parts
  // together by changing that one value. The base form passes a height that follows its calendar,
  // the ResetEvent form a fixed -1030.
  popup->m_continueDataTitle = Label(card, "StreakTitle", 30, {500.0f, 44.0f}, kTop, {-200.0f, y});
  popup->m_continues = Label(card, "Streak", 30, {140.0f, 44.0f}, kTop, {90.0f, y});
  engine::Button* info = UiBuilder::CreateButton(card, "StreakInfoButton", "?", {60.0f, 60.0f});
  HowtoButton::Restyle(info);
  UiBuilder::Place(UiBuilder::RectOf(info), kTop, {190.0f, y});
  info->onClick.AddListener([popup] { popup->OnClick_Info_Continues(); });
  engine::RectTransform* streaks = UiBuilder::CreateRect(card, "Streaks", {720.0f, 150.0f});
  UiBuilder::Place(streaks, kTop, {-120.0f, y - 60.0f});
  auto* row = streaks->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 10.0f;
  // The layout group only positions the slots, 10 apart; it neither resizes them nor stretches
  // them over the 720 width, so each slot keeps its own size.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  popup->m_continuesSlotRoot = streaks->gameObject();
  engine::Button* take = UiBuilder::CreateButton(card, "StreakGet", Text("toast_0137"), {200.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(take), kTop, {370.0f, y - 90.0f});
  take->gameObject()->GetComponent<engine::Image>()->color = Constant::g_colNormalGreen;
  take->onClick.AddListener([popup] { popup->OnClick_ContinueGet(); });
  popup->m_continueGetButton = take->gameObject();
  popup->m_continueInfo = Label(card, "StreakInfo", 26, {700.0f, 80.0f}, kTop, {0.0f, y - 48.0f})->gameObject();
  popup->m_continueDataInfo = popup->m_continueInfo->GetComponent<engine::Text>();
  // The hint lies over the streak slots (y - 48 against y - 60), so it has to start hidden. Its
  // object is kept for showing and hiding, its text component for the wording.
  popup->m_continueInfo->SetActive(false);

  // The total line starts 235 lower, which clears the 150-high slot row placed at y - 60. With y
  // at -531 it lands at -766.
  const float ty = y - 235.0f;
  popup->m_totalDataTitle = Label(card, "TotalTitle", 30, {500.0f, 44.0f}, kTop, {-200.0f, ty});
  popup->m_total = Label(card, "Total", 30, {140.0f, 44.0f}, kTop, {90.0f, ty});
  engine::Button* tinfo = UiBuilder::CreateButton(card, "TotalInfoButton", "?", {60.0f, 60.0f});
  HowtoButton::Restyle(tinfo);
  UiBuilder::Place(UiBuilder::RectOf(tinfo), kTop, {190.0f, ty});
  tinfo->onClick.AddListener([popup] { popup->OnClick_Info_Total(); });
  engine::Button* ttake = UiBuilder::CreateButton(card, "TotalGet", Text("toast_0137"), {200.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(ttake), kTop, {370.0f, ty + 10.0f});
  ttake->gameObject()->GetComponent<engine::Image>()->color = Constant::g_colNormalGreen;
  ttake->onClick.AddListener([popup] { popup->OnClick_TotalGet(); });
  popup->m_totalGetButton = ttake->gameObject();
  popup->m_totalGetInto = Label(card, "TotalInfo", 26, {700.0f, 80.0f}, kTop, {0.0f, ty - 48.0f})->gameObject();
  popup->m_totalDateInfo = popup->m_totalGetInto->GetComponent<engine::Text>();
  popup->m_totalGetInto->SetActive(false);
}

// A page arrow on the drawn round arrow button; its "<" or ">" label stays only where the picture is
// missing.
void ArrowFace(engine::Button* button, bool right) {
  auto* face = button->gameObject()->GetComponent<engine::Image>();
  // Where the picture cannot be put on, the button is left as it was created, so its text label
  // still tells the player which way it turns.
  if (!face || !FramePicture::Dress(face, right ? "btn_arrow_right" : "btn_arrow_left")) return;
  face->type = engine::Image::Type::Simple;
  face->preserveAspect = true;
  // The popup is still inactive while it is being laid out, so the search must include inactive
  // objects or the label would not be found.
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
}

// A fixed grid of cells and its page dots and arrows.
// Gives the height of the dots' row.
float PagedGrid(Popup_DailyCheck_Paged* popup, GameObject* card, int cells, int pages, float y) {
  // Adding 6 before dividing rounds up to whole rows: 14 cells take 2 rows, 15 or 16 take 3.
  GameObject* root = CalendarRoot(card, y, (cells + 6) / 7);
  popup->m_calendarSlotRoot = root;
  for (int i = 0; i < cells; ++i) {
    // The cells are made once, for a single page, and page turns have to reuse them. They start
    // hidden, since no day has been put in them yet; index 0 of the list is the object named
    // "Cell1".
    Popup_DailyCheckSlot* cell = Popup_DailyCheckSlot::Layout(root, "Cell" + std::to_string(i + 1));
    cell->gameObject()->SetActive(false);
    popup->m_staticClendarSlots.emplace_back(cell);
  }
  // The dots sit 30 under the last row. With y at -295 and 16 cells that is -295 - 3 * 166 - 30 =
  // -823.
  const float dy = y - static_cast<float>((cells + 6) / 7) * (kCellH + kGap) - 30.0f;
  for (int p = 0; p < pages; ++p) {
    // The plain disc is what shows if the drawn dot picture is not available.
    engine::Image* dot = UiBuilder::CreateImage(card, "Dot" + std::to_string(p + 1), UiBuilder::PlainDisc(), {26.0f, 26.0f});
    FramePicture::Dress(dot, "dot_round");
    // Centres the dots 44 apart: two pages give x = -22 and 22, three give -44, 0 and 44.
    UiBuilder::Place(UiBuilder::RectOf(dot), kTop, {(static_cast<float>(p) - (pages - 1) * 0.5f) * 44.0f, dy});
    popup->m_dot.emplace_back(dot);
  }
  engine::Button* prev = UiBuilder::CreateButton(card, "PagePrev", "<", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(prev), kTop, {-200.0f, dy});
  ArrowFace(prev, false);
  prev->onClick.AddListener([popup] { popup->OnClick_PagePrev(); });
  popup->m_prevButton = prev->gameObject();
  engine::Button* next = UiBuilder::CreateButton(card, "PageNext", ">", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(next), kTop, {200.0f, dy});
  ArrowFace(next, true);
  next->onClick.AddListener([popup] { popup->OnClick_PageNext(); });
  popup->m_nextButton = next->gameObject();
  // Callers hang their own parts from this height, so they follow the grid when its number of rows
  // changes.
  return dy;
}

void RewardTexts(Popup_DailyCheck_Paged* popup, GameObject* card, float y) {
  popup->m_rewardTitle = Label(card, "RewardTitle", 32, {900.0f, 46.0f}, kTop, {0.0f, y});
  popup->m_rewardTitle->bold = true;
  popup->m_rewardSubTitle = Label(card, "RewardSubTitle", 26, {900.0f, 40.0f}, kTop, {0.0f, y - 44.0f});
}

// The popup keeps the style by pointer, so the style must outlive it. The optional parts below
// depend on the style's flags, and their members stay unset when the style does not ask for them.
Popup_DailyCheck* BuildPaged(GameObject* parent, const Popup_DailyCheck_Paged::Style* style, const std::string& objectName) {
  GameObject* card = nullptr;
  auto* popup = Card<Popup_DailyCheck_Paged>(parent, objectName, &card);
  popup->m_style = style;
  // One cell more than the page size, so a page of 15 days gets 16 cells, still in three rows.
  const int cells = style->pageSize + 1;
  const float dots = PagedGrid(popup, card, cells, style->pages, -295.0f);
  if (style->subTitle) popup->m_subTitle = Label(card, "SubTitle", 26, {900.0f, 40.0f}, kTop, {0.0f, dots - 80.0f});
  RewardTexts(popup, card, dots - 150.0f);
  if (style->shopButton) {
    popup->m_rewardSubTitle_date = Label(card, "RewardDate", 26, {500.0f, 40.0f}, kTop, {-160.0f, dots - 260.0f});
    // Created without a caption; the label is kept in m_rewardbuttonText so that the popup can
    // write it later.
    engine::Button* shop = UiBuilder::CreateButton(card, "GoToShop", "", {300.0f, 90.0f});
    UiBuilder::Place(UiBuilder::RectOf(shop), kTop, {250.0f, dots - 260.0f});
    popup->m_rewardbuttonText = shop->gameObject()->GetComponentInChildren<engine::Text>(true);
    shop->onClick.AddListener([popup] { popup->GoToShop(); });
    popup->m_shopButton = shop->gameObject();
  }
  return popup;
}

Popup_DailyCheck* BuildPrize(GameObject* parent, const Popup_DailyCheck_Prize::PrizeStyle* prize, const std::string& objectName) {
  GameObject* card = nullptr;
  auto* popup = Card<Popup_DailyCheck_Prize>(parent, objectName, &card);
  popup->m_prize = prize;
  // The prize forms share the 15-day pages of the dated forms.
  popup->m_style = Popup_DailyCheck_Paged::Find("25_summer");
  // These three are static because m_style keeps only their address, which must stay valid after
  // this function returns.
  static const Popup_DailyCheck_Paged::Style kHalloween{"Halloween", 15, 2, 0, true, "#FF8B43", "system_0572", "system_0430", "system_0573", nullptr, "system_0535", false};
  static const Popup_DailyCheck_Paged::Style kNewYear{"NewYear", 15, 2, 0, true, "#FF8B43", "system_0514", "system_0430", "system_0573", nullptr, "system_0535", false};
  static const Popup_DailyCheck_Paged::Style kSeed{"Seed", 15, 2, 0, true, "#B3E7E7", "system_0505", "Howto_1083", "system_0534", nullptr, "system_0535", false};
  const std::string name = prize->name;
  // Comparing as std::string matches the characters, not the addresses. Each prize name other than
  // the first two falls through to the Seed style, for example "ThanksGiving".
  popup->m_style = name == "Halloween" ? &kHalloween : name == "NewYear" ? &kNewYear : &kSeed;
  float y = 0.0f;
  if (prize->paged) {
    // Sixteen cells put the dots at -823, so the reward texts start at -913.
    y = PagedGrid(popup, card, 16, 2, -295.0f) - 90.0f;
  } else {
    // Without pages there are no dots, arrows or ready-made cells: only an empty root with room
    // for 35 days, enough for a 31-day month. The texts then start at -295 - 830 - 40 = -1165.
    popup->m_calendarSlotRoot = CalendarRoot(card, -295.0f, 5);
    y = -295.0f - 5.0f * (kCellH + kGap) - 40.0f;
  }
  RewardTexts(popup, card, y);
  engine::RectTransform* prizes = UiBuilder::CreateRect(card, "Prizes", {900.0f, 90.0f});
  UiBuilder::Place(prizes, kTop, {0.0f, y - 130.0f});
  auto* row = prizes->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 12.0f;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  // Keeps a short list of prizes in the middle of the 900-wide row instead of at its left end.
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  popup->m_randoomSeedRewardSlotRoot = prizes->gameObject();
  popup->m_info = Label(card, "Info", 24, {900.0f, 40.0f}, kTop, {0.0f, y - 240.0f});
  popup->m_info->text = Text("system_0536");
  // The link: its line over its button, both shown only when it leads somewhere.
  engine::Button* link = UiBuilder::CreateButton(card, "Link", "", {360.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(link), kTop, {-230.0f, y - 320.0f});
  popup->m_goLinkText = link->gameObject()->GetComponentInChildren<engine::Text>(true);
  link->onClick.AddListener([popup] { popup->OnClick_Link(); });
  popup->m_link = link->gameObject();
  // The line is a child of the button, so hiding m_link hides both together.
  popup->m_linkText = Label(link->gameObject(), "LinkText", 24, {440.0f, 40.0f}, kTop, {0.0f, 46.0f});
  engine::Button* pack = UiBuilder::CreateButton(card, "Pack", Text("simplepopup85_title"), {360.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(pack), kTop, {230.0f, y - 320.0f});
  pack->gameObject()->GetComponent<engine::Image>()->color = Color{1.0f, 0.8f, 0.45f, 1.0f};
  pack->onClick.AddListener([popup] { popup->OnClick_Pack(); });
  popup->m_pack = pack->gameObject();
  return popup;
}
}  // namespace

// Picks the popup class by form name, and the order of the tests matters. Paged styles come first,
// except "Reproduct", which also has a paged style but needs its own class; prize styles follow,
// then the two special forms. A name that matches none of them gets the base form, not null.
Popup_DailyCheck* DailyCheckLayout::Build(GameObject* parent, const std::string& form, const std::string& objectName, int days) {
  if (const auto* style = Popup_DailyCheck_Paged::Find(form); style && form != "Reproduct") return BuildPaged(parent, style, objectName);
  if (const auto* prize = Popup_DailyCheck_Prize::FindPrize(form)) return BuildPrize(parent, prize, objectName);
  GameObject* card = nullptr;
  if (form == "Reproduct") {
    auto* popup = Card<Popup_DailyCheck_Reproduct>(parent, objectName, &card);
    popup->m_style = Popup_DailyCheck_Paged::Find("Reproduct");
    // Fifteen cells on each of three pages, without the spare cell that BuildPaged adds. The dots
    // again land at -823, which puts the season panel at -953.
    const float dots = PagedGrid(popup, card, 15, 3, -295.0f);
    popup->m_seasonEventPopup = Popup_DailyCheck_Season::Layout(card);
    UiBuilder::Place(UiBuilder::RectOf(popup->m_seasonEventPopup.get()), kTop, {0.0f, dots - 130.0f});
    return popup;
  }
  if (form == "ResetEvent") {
    auto* popup = Card<Popup_DailyCheck_ResetEvent>(parent, objectName, &card);
    // Two rows hold up to 14 days and end around -627, so the fixed heights below start at -645.
    // More rows would run into them.
    popup->m_calendarSlotRoot = CalendarRoot(card, -295.0f, 2);
    popup->m_dateText = Label(card, "RewardText", 28, {900.0f, 44.0f}, kTop, {0.0f, -645.0f});
    // Runs once, with hint 1. The height does not depend on hint, so a second pack would be placed
    // on top of the first.
    for (int hint = 1; hint <= 1; ++hint) {
      Popup_DailyCheck_TotalGetPack* pack = Popup_DailyCheck_TotalGetPack::Layout(card, popup, hint);
      UiBuilder::Place(UiBuilder::RectOf(pack), kTop, {0.0f, -700.0f});
      popup->m_rewardPacks.emplace_back(pack);
    }
    Rewards(popup, card, -1030.0f);
    return popup;
  }
  // The base form, with the cycle panel for "Cycle".
  auto* popup = Card<Popup_DailyCheck>(parent, objectName, &card);
  // The calendar takes the rows its days need (at most five), and the rewards follow under it.
  const int rows = std::clamp((days + 6) / 7, 1, 5);
  // 7 days give one row, 10 give two and 31 give five. No days at all still reserve one row, and
  // 36 or more stay at five, which keeps the rewards below on the card.
  popup->m_calendarSlotRoot = CalendarRoot(card, -295.0f, rows);
  // One row gives -295 - 166 - 20 = -481, five give -1145.
  const float below = -295.0f - static_cast<float>(rows) * (kCellH + kGap) - 20.0f;
  if (form == "Cycle") {
    // A calendar of days the game was opened on: no day is missed, and its rewards are the cycle draw.
    popup->m_totalGet = Popup_DailyCheck_TotalGet::Layout(card);
    // This form returns without the warning line and without calling Rewards, so the streak and
    // total members stay unset in a cycle popup.
    UiBuilder::Place(UiBuilder::RectOf(popup->m_totalGet.get()), kTop, {0.0f, below - 100.0f});
    // The window ends under the draw's panel (its top placed, 200 high) and the confirm button's row:
    // no empty half.
    const float panelFoot = 100.0f - below + 200.0f;
    // With one row the foot is 100 + 481 + 200 = 781 and the card 1011 high; with five rows it is
    // 1675. The confirm button is anchored to the bottom edge, so it moves up with it.
    UiBuilder::RectOf(card)->setSizeDelta({1000.0f, std::min(1800.0f, panelFoot + 230.0f)});
    return popup;
  }
  popup->m_warning = Label(card, "Warning", 24, {900.0f, 36.0f}, kTop, {0.0f, below});
  // Leaves 50 for the warning line. For a 7-day event the streak line is at -531, for 31 days at
  // -1195.
  Rewards(popup, card, below - 50.0f);
  return popup;
}

}  // namespace game
