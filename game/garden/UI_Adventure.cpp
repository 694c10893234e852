/*
 * Runs the adventure window: it pages through the adventures on offer, sends dolls and the
 * capybara away, counts the trip down and pays the reward. OnEnable builds the code list, then
 * Refresh and Set_ScrollCenter lead to Init, which draws one page from its data row and its saved
 * record. The record decides whether a trip runs; the members for seats, time and capybara mirror
 * it, so the start, shorten and collect paths end by drawing the page again. The main button
 * enters those paths through OnClick_Go.
 */
#include "game/garden/UI_Adventure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameConstant.h"
#include "game/core/ItemManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/AdventureData.h"
#include "game/data/DataBaseManager.h"
#include "game/doll/Area_Doll.h"
#include "game/garden/AdventureCapybaraSlot.h"
#include "game/garden/AdventureDiscoverItem.h"
#include "game/garden/AdventureNavi.h"
#include "game/garden/AdventureWayDoll.h"
#include "game/garden/AdventurePage.h"
#include "game/garden/AdventureRecord.h"
#include "game/garden/Adventure_DollSlot.h"
#include "game/garden/AdventureReward.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/SelectScroll_Adventure.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/story/StoryManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/FirstShowLayout.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;

constexpr int kNoticeIdBase = 1000;
// Compared with a strict less-than on the hp a doll comes back with: 24 asks for a repair, 25 does
// not.
constexpr int kRepairHp = 25;

std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// Reads a leading whole number and ignores what follows, so "12x" gives 12. Empty, non-numeric or
// overflowing text leaves the starting 0, because from_chars reports errors without throwing and
// does not touch the value then.
int ToInt(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

float ToFloat(const std::string& text) {
  try {
    return text.empty() ? 0.0f : std::stof(text);
  } catch (...) {
    // stof throws both for text that starts with no number and for a number out of float range.
    // Either counts as 0, so a bad cell in a data row cannot stop a page from being drawn.
    return 0.0f;
  }
}

// A row belongs to a season when its subinfo contains "SP". The same field is compared whole with
// the current season code elsewhere, so the marker has to stay part of that code.
bool IsSeason(const AdventureData& row) { return !row.subinfo.empty() && TextUtil::Contains(row.subinfo, "SP"); }

// True while at least one of the four listed events runs. Pay uses it to decide on mileage, while
// HalloweenRuns asks about a single event for the page and entry rules.
bool MileageEventRuns() {
  MileageShopManager* mileage = MileageShopManager::instance();
  for (auto type : {MileageShopManager::MileageShop_Type::HALLOWEEN, MileageShopManager::MileageShop_Type::NEWYEAR,
                    MileageShopManager::MileageShop_Type::CHRISTMAS, MileageShopManager::MileageShop_Type::SUMMER}) {
    if (mileage->CurrentMileageDate(type)) return true;
  }
  return false;
}

bool HalloweenRuns() {
  return MileageShopManager::instance()->CurrentMileageDate(MileageShopManager::MileageShop_Type::HALLOWEEN);
}

// Null when the area is not there or is of another type, since dynamic_cast yields null for both;
// callers test the result before use. Garden works the same way.
Area_Doll* Workshop() {
  return dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
}

Area_Harvest* Garden() {
  return dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
}

// An empty key means an empty seat and gives null without asking the save, so callers need one
// null test for both an empty seat and an unknown doll.
std::shared_ptr<SaveManager::SaveDollInfo> Doll(const std::string& key) {
  return key.empty() ? nullptr : SaveManager::instance()->Get_SaveDollInfo(key);
}

// Anchored to the middle of the parent's top edge, so x counts from the centre line and a more
// negative y lies further down. MakeButton uses the same anchor, which lets one column of y values
// lay out the window.
engine::Text* Label(GameObject* parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, engine::TextAnchor::MiddleCenter, box);
  UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 1.0f}, at);
  return text;
}

engine::Button* MakeButton(GameObject* parent, const char* name, engine::Vector2 box, engine::Vector2 at) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", box);
  UiBuilder::Place(UiBuilder::RectOf(button), {0.5f, 1.0f}, at);
  return button;
}

// The true asks for inactive children too. Bind_Buttons needs that, because it writes the label of
// an arrow whose text Contents may already have switched off.
engine::Text* TextOf(engine::Button* button) { return button->gameObject()->GetComponentInChildren<engine::Text>(true); }

}  // namespace

// ---- the window ----------------------------------------------------------------------------------

namespace {
// The window's widgets.
void Contents(UI_Adventure* ui);
}  // namespace

UI_Adventure* UI_Adventure::Layout(GameObject* parent) {
  engine::Image* panel = UiBuilder::CreatePanel(parent, "UI_Adventure", {1080.0f, 1920.0f},
                                                engine::Color{0.97f, 0.94f, 0.86f, 1.0f});
  // The window is a drawn page, as the book is.
  FramePicture::Dress(panel, "page_paper", engine::Color::white());
  UiBuilder::Fill(UiBuilder::RectOf(panel));
  GameObject* go = panel->gameObject();
  // Starts hidden; OnEnable does the filling when the window is switched on, so opening it takes
  // no more than activating this object.
  go->SetActive(false);
  // The widgets are laid out when the window first shows: a start that never opens it skips them.
  auto* contents = go->AddComponent<FirstShowLayout>();
  auto* ui = go->AddComponent<UI_Adventure>();
  contents->LayOutWith(ui, &Contents);
  return ui;
}

namespace {

void Contents(UI_Adventure* ui) {
  GameObject* go = ui->gameObject();
  // Each widget hangs from its top edge: the title and page row, the banner, the story and the
  // rewards, the two doll seats and the capybara, then the time and the main button.
  ui->m_textTitle = Label(go, "Title", 60, {700.0f, 110.0f}, {0.0f, -60.0f});
  ui->m_navi = AdventureNavi::Layout(go, "Navi");
  UiBuilder::Place(UiBuilder::RectOf(ui->m_navi.get()), {0.5f, 1.0f}, {0.0f, -170.0f});
  // The page arrows are the drawn round ones, a picture rather than a letter.
  for (const auto& [name, x, picture] : {std::tuple{"BtnPrev", -440.0f, "btn_arrow_left"}, std::tuple{"BtnNext", 440.0f, "btn_arrow_right"}}) {
    engine::Button* arrow = MakeButton(go, name, {110.0f, 110.0f}, {x, -60.0f});
    auto* disc = arrow->GetComponent<engine::Image>();
    // Without the picture the button keeps its plain look and its text stays on, so the "<" or ">"
    // that Bind_Buttons writes still shows what it does.
    if (!FramePicture::Dress(disc, picture)) continue;
    disc->type = engine::Image::Type::Simple;
    disc->preserveAspect = true;
    TextOf(arrow)->gameObject()->SetActive(false);
  }
  ui->m_scroll = SelectScroll_Adventure::Layout(go, "Carousel");
  UiBuilder::Place(UiBuilder::RectOf(ui->m_scroll.get()), {0.5f, 1.0f}, {0.0f, -225.0f});
  ui->m_wayDoll = AdventureWayDoll::Layout(go);
  UiBuilder::Place(UiBuilder::RectOf(ui->m_wayDoll.get()), {0.5f, 1.0f}, {0.0f, -225.0f});
  ui->m_textContext = Label(go, "Context", 38, {900.0f, 130.0f}, {0.0f, -560.0f});
  // The five reward icons stand in a row over the line that names them.
  GameObject* rewards = UiBuilder::CreateRect(go, "RewardRoot", {900.0f, 150.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(rewards), {0.5f, 1.0f}, {0.0f, -700.0f});
  for (int i = 0; i < 5; ++i) {
    ui->items[i] = AdventureDiscoverItem::Layout(rewards, "Item" + std::to_string(i + 1));
    // Steps of 170 around the centre of the row: the five icons land at x -340, -170, 0, 170 and
    // 340.
    UiBuilder::Place(UiBuilder::RectOf(ui->items[i].get()), {0.5f, 0.5f}, {-340.0f + 170.0f * static_cast<float>(i), 0.0f});
  }
  ui->m_textRewards = Label(go, "Rewards", 30, {960.0f, 70.0f}, {0.0f, -855.0f});
  ui->m_textNeed = Label(go, "Need", 32, {900.0f, 56.0f}, {0.0f, -925.0f});
  // The doll picker opens over the seats; it is made first so that the seats can hold it.
  SelectScroll_ItemDoll* picker = SelectScroll_ItemDoll::Layout(go, "DollPicker");
  for (int seat = 0; seat < 2; ++seat) {
    // Both seats are handed the same picker, so there is one list to open and close for the whole
    // window.
    Adventure_DollSlot* slot = Adventure_DollSlot::Layout(go, seat == 0 ? "Seat1" : "Seat2", seat, picker);
    UiBuilder::Place(UiBuilder::RectOf(slot), {0.5f, 1.0f}, {seat == 0 ? -230.0f : 230.0f, -985.0f});
    ui->m_dollSlots[seat] = slot;
    ui->m_seatObjects[seat] = slot->gameObject();
  }
  ui->m_dollPicker = picker;
  UiBuilder::Place(UiBuilder::RectOf(picker), {0.5f, 1.0f}, {0.0f, -980.0f});
  ui->m_capybaraSlot = AdventureCapybaraSlot::Layout(go, "BtnCapybara");
  UiBuilder::Place(UiBuilder::RectOf(ui->m_capybaraSlot.get()), {0.5f, 1.0f}, {0.0f, -1265.0f});
  engine::Text* badge = Label(go, "CapybaraBadge", 30, {880.0f, 50.0f}, {0.0f, -1380.0f});
  ui->m_capybaraBadge = badge->gameObject();
  ui->m_textTime = Label(go, "Time", 64, {600.0f, 90.0f}, {0.0f, -1435.0f});
  engine::Button* time = MakeButton(go, "BtnTime", {380.0f, 90.0f}, {0.0f, -1530.0f});
  ui->m_timeButton = time->gameObject();
  ui->m_btnGo = MakeButton(go, "BtnGo", {560.0f, 130.0f}, {0.0f, -1630.0f});
  ui->m_btnGoText = TextOf(ui->m_btnGo.get());
  MakeButton(go, "BtnClose", {260.0f, 90.0f}, {0.0f, -1790.0f});
  // The open doll picker lies over the whole window; a tap beside it closes it.
  picker->transform()->SetAsLastSibling();
}

}  // namespace

// Finds the buttons by child name, so the names here must match those given in Contents. The
// widgets have to be laid out before the first call: the flag is set even when a child is not
// found, and a later call returns at once.
void UI_Adventure::Bind_Buttons() {
  // Start and OnEnable both come here; without the flag a button would get its listener twice and
  // one tap would act twice.
  if (m_isBound) return;
  m_isBound = true;
  engine::Ref<UI_Adventure> self(this);
  auto bind = [&](const char* child, std::function<void(UI_Adventure&)> action, const std::string& label) {
    engine::Transform* found = gameObject()->transform()->Find(child);
    engine::Button* button = found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The listener holds a Ref and tests it before acting, so a tap that arrives after the window
    // is gone does nothing.
    button->onClick.AddListener([self, action] {
      if (self) action(*self.get());
    });
    if (!label.empty()) TextOf(button)->text = label;
  };
  // The arrows step the carousel, which wraps at either end.
  bind("BtnPrev", [](UI_Adventure& ui) {
    // While the carousel is shown it takes the step itself. Otherwise the page is changed
    // directly, and Set_ScrollCenter does the wrapping.
    if (ui.m_scroll && ui.m_scroll->gameObject()->activeInHierarchy()) ui.m_scroll->OnClick_GotoLeft();
    else ui.Set_ScrollCenter(ui.m_pageIndex - 1);
  }, "<");
  bind("BtnNext", [](UI_Adventure& ui) {
    if (ui.m_scroll && ui.m_scroll->gameObject()->activeInHierarchy()) ui.m_scroll->OnClick_GotoRight();
    else ui.Set_ScrollCenter(ui.m_pageIndex + 1);
  }, ">");
  bind("BtnTime", [](UI_Adventure& ui) { ui.OnClick_ReduceAdventure(); }, Word("adventure_ui_shorten"));
  // No label here, since ChangeButtonState writes this button's text to suit the state of the
  // trip.
  bind("BtnGo", [](UI_Adventure& ui) { ui.OnClick_Go(); }, "");
  bind("BtnClose", [](UI_Adventure& ui) { ui.OnClick_Close(); }, Word("adventure_ui_close"));
}

void UI_Adventure::Start() { Bind_Buttons(); }

// The order matters: the full code list is fetched anew, then filtered by season, and then drawn.
// Starting from the full list lets a page dropped at an earlier opening come back once its season
// runs. Passing true keeps the filter from refreshing by itself, as Refresh follows anyway.
void UI_Adventure::OnEnable() {
  Bind_Buttons();
  m_codeList = DataBaseManager::instance()->Get_AdventureCodes();
  Reset_bySeasonPass(true);
  Refresh();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(false, false);
}

void UI_Adventure::OnDisable() {
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, true);
}

// Update counts down by frame time alone, which need not match the real time spent away from the
// game. Coming back therefore draws the page again, and Init takes the remaining time from the
// record.
void UI_Adventure::OnApplicationFocus(bool focus) {
  if (focus && gameObject()->activeInHierarchy()) StartCoroutine(Init_afterTwo(), "Init_afterTwo");
}

engine::Routine UI_Adventure::Init_afterTwo() {
  co_await engine::WaitFrames(2);
  // Tested again because the window may have been closed during the two frames of waiting. An
  // empty code means that no page has been drawn yet.
  if (gameObject()->activeInHierarchy() && !m_currentCode.empty()) Init(m_currentCode);
}

void UI_Adventure::Update() {
  // The back key closes the window once no popup over it is left to close.
  PopupManager* popups = PopupManager::instance();
  if (popups->BackKeyUp() && popups->IsTurnOff_All()) {
    popups->Take_BackKey();
    OnClick_Close();
    return;
  }
  // A popup closing over the window brings the main screen's bars back: they go again, or they
  // would cover the window's top rows.
  if (!popups->IsTurnOff_All()) {
    // Remembers that a popup was open, so the bars are hidden once, in the first frame after the
    // last popup closes, and not in each frame.
    m_popupOver = true;
  } else if (m_popupOver) {
    m_popupOver = false;
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(false, false);
  }
  if (!m_isAdventure) return;
  // Counts on the member alone and leaves the record as it is. OnClick_Go reads this value, so a
  // tap after it has passed zero collects without the page being drawn again.
  m_currentTime -= TimeManager::instance()->DELTA_TIME();
  SetTimerText(m_currentTime);
}

void UI_Adventure::OnClick_Close() { gameObject()->SetActive(false); }

// ---- pages ---------------------------------------------------------------------------------------

void UI_Adventure::Refresh() {
  if (m_codeList.empty()) {
    engine::Log::Info("UI_Adventure: no adventure to list");
    return;
  }
  if (m_navi) m_navi->Init(m_codeList);
  // The carousel is filled only while the window is shown; the page itself is still drawn by the
  // call below.
  if (m_scroll && gameObject()->activeInHierarchy()) m_scroll->Initialize(m_codeList);
  Set_ScrollCenter(0);
}

void UI_Adventure::Set_ScrollCenter(int index) {
  if (m_codeList.empty()) return;
  const int count = static_cast<int>(m_codeList.size());
  // Wraps in both directions. C++ keeps the sign of the left operand in %, hence the added count:
  // with 5 pages, -1 gives -1, then 4, then 4, the last page; 5 gives 0, the first.
  m_pageIndex = ((index % count) + count) % count;
  if (m_scroll && m_scroll->gameObject()->activeInHierarchy()) m_scroll->ChangeCenter(m_pageIndex);
  Init(m_codeList[static_cast<size_t>(m_pageIndex)]);
}

// Filters m_codeList in place: ordinary rows stay, season rows stay under the conditions below.
// With _isOnEnable false and no season trip running, it starts over from the full list and draws
// the first page.
void UI_Adventure::Reset_bySeasonPass(bool _isOnEnable) {
  // The answers are dropped on purpose: Is_Adventure is called for its other effect, handing back
  // the missing doll of an adventure that has no record. It is done by name, so it does not depend
  // on the current list.
  for (const char* code : {"Adventure_Kitty", "Adventure_doggy", "Adventure_steampunk"}) Is_Adventure(code);
  DataBaseManager* data = DataBaseManager::instance();
  const std::string& season = SeasonPassManager::instance()->m_currentSeasonCode;
  bool anyRuns = false;
  std::vector<std::string> kept;
  for (const std::string& code : m_codeList) {
    const AdventureData& row = data->Get_AdventureData(code);
    if (!IsSeason(row)) {
      kept.push_back(code);
      continue;
    }
    const bool runs = Is_Adventure(code);
    anyRuns = anyRuns || runs;
    // A season page stays for its own season, and also while its trip runs, so that a trip begun
    // before the season changed can still be collected. The closed school page stays during
    // Halloween whatever its season.
    const bool keep = row.subinfo == season || runs || (HalloweenRuns() && code == "Adventure_closedschool");
    if (keep) kept.push_back(code);
  }
  m_codeList = std::move(kept);
  if (!_isOnEnable && !anyRuns) {
    m_codeList = data->Get_AdventureCodes();
    // The recursion goes one level deep: the inner call gets true and so cannot reach this branch.
    Reset_bySeasonPass(true);
    Refresh();
  }
}

// Draws one page and brings the members in line with it. The data row is applied first and the
// record after it, since a running trip replaces the time and the seats; Draw_Seats and
// ChangeButtonState come last because they read what was set before.
void UI_Adventure::Init(const std::string& code) {
  const AdventureData& row = DataBaseManager::instance()->Get_AdventureData(code);
  // Set ahead of the rest because the need line below prints it, and CanGoDoll, Next_Doll and
  // Reture_Dolls use it later. It belongs to the page drawn last.
  m_decreaseHpAmount = ToInt(row.hp);
  // Some callers pass m_currentCode itself, for which this is a self-assignment that leaves the
  // text as it was.
  m_currentCode = code;
  auto at = std::find(m_codeList.begin(), m_codeList.end(), code);
  if (at != m_codeList.end()) m_pageIndex = static_cast<int>(at - m_codeList.begin());
  if (m_textTitle) m_textTitle->text = Word(row.adventurename);
  if (m_textContext) m_textContext->text = Word(row.context);
  // A code that is not in the list is given the list's size, one past the last index: with 6 pages
  // the marker is asked for 6, which matches none of 0 to 5.
  if (m_navi) m_navi->Open_Navi(at != m_codeList.end() ? m_pageIndex : static_cast<int>(m_codeList.size()));
  Set_Items(row);
  // Shows the full length of the trip; for a running one it is overwritten below with what is
  // left.
  SetTimerText(ToFloat(row.time));
  m_dollCount = 0;
  if (!row.note.empty()) {
    // The note column holds the number of dolls. "2" shows both seats at x -230 and 230; "1" hides
    // the second and puts the first at 0.
    m_dollCount = ToInt(row.note);
    if (m_seatObjects[0]) m_seatObjects[0]->SetActive(true);
    if (m_dollSlots[0]) m_dollSlots[0]->TurnOff_Reset();
    if (m_seatObjects[1]) m_seatObjects[1]->SetActive(m_dollCount >= 2);
    if (m_dollSlots[1]) m_dollSlots[1]->TurnOff_Reset();
    // A lone seat stands in the middle, a pair side by side.
    if (m_seatObjects[0]) UiBuilder::Place(UiBuilder::RectOf(m_seatObjects[0].get()), {0.5f, 1.0f}, {m_dollCount >= 2 ? -230.0f : 0.0f, -985.0f});
  }
  // The count is raised to at least 1, so a row with an empty note, which leaves m_dollCount at 0,
  // still asks for one doll.
  if (m_textNeed) m_textNeed->text = TextFormat::Format(Word("adventure_ui_need"), {m_decreaseHpAmount, std::max(1, m_dollCount)});
  if (Is_Adventure(code)) {
    m_isAdventure = true;
    // Held at 0 for a trip that is over, so the page shows no negative time and the main button
    // collects.
    m_currentTime = std::max(0.0f, AdventureRecord::Remaining(code));
    // These are the keys the dolls were given for the trip, not the shelf keys they had before it;
    // Reture_Dolls later hands them back through the seats.
    const std::vector<std::string> keys = Get_DollCode_FromData(code);
    m_seat1 = keys.empty() ? std::string() : keys[0];
    m_seat2 = keys.size() > 1 ? keys[1] : std::string();
    // The slots show the away dolls afresh.
    for (auto& slot : m_dollSlots) {
      if (slot) slot->m_code.clear();
    }
    SetTimerText(m_currentTime);
    if (m_wayDoll) m_wayDoll->Show(m_seat1);
  } else {
    if (m_wayDoll) m_wayDoll->Hide();
    m_isAdventure = false;
    m_useCapybara = false;
    m_seat1.clear();
    m_seat2.clear();
  }
  // The flag is taken from the record of a running trip. On other pages it becomes false, so a
  // capybara chosen for one page does not go along on the next.
  const bool capybaraAway = m_isAdventure && Get_UseCapybara_FromData(code);
  m_useCapybara = capybaraAway;
  if (m_capybaraBadge) {
    m_capybaraBadge->SetActive(capybaraAway);
    if (auto* text = m_capybaraBadge->GetComponent<engine::Text>()) text->text = Word("adventure_ui_capy_badge");
  }
  if (m_capybaraSlot) {
    m_capybaraSlot->Init();
    if (capybaraAway) m_capybaraSlot->ChangeState(AdventureCapybaraSlot::STATE::DOING);
  }
  Draw_Seats();
  ChangeButtonState();
}

// Shows an icon for each filled reward column and lists the names below. Empty columns hide their
// icon but keep the places of the others, as the icons have fixed positions.
void UI_Adventure::Set_Items(const AdventureData& row) {
  const std::string* entries[] = {&row.gainitem1, &row.gainitem2, &row.gainitem3, &row.gainitem4, &row.gainitem5};
  for (int i = 0; i < 5; ++i) {
    if (!items[i]) continue;
    items[i]->gameObject()->SetActive(!entries[i]->empty());
    if (!entries[i]->empty()) items[i]->Init(*entries[i]);
  }
  if (!m_textRewards) return;
  std::string names;
  const std::string separator = Word("adventure_ui_separator");
  ItemManager* itemManager = ItemManager::instance();
  for (const std::string* entry : entries) {
    if (entry->empty()) continue;
    std::string name;
    // These three entries stand for a pool, not for one item, so they take a pool text, such as
    // "adventure_pool_seed" for "seed". An entry with "_SP_" gets the season text, and the rest
    // are looked up as items; an unknown item adds no name and no separator.
    if (*entry == "paper" || *entry == "seed" || *entry == "freshleaf") {
      name = Word("adventure_pool_" + *entry);
    } else if (TextUtil::Contains(*entry, "_SP_")) {
      name = Word("adventure_pool_season");
    } else if (ItemManager::ItemInfo* info = itemManager->Get_ItemInfo(*entry)) {
      name = info->m_strKorName;
    }
    if (!name.empty()) names += (names.empty() ? "" : separator) + name;
  }
  m_textRewards->text = TextFormat::Format(Word("adventure_ui_rewards"), {names});
}

std::string UI_Adventure::Format_Time(float t) { return AdventurePage::Format_Time(t); }

void UI_Adventure::SetTimerText(float seconds) {
  if (m_textTime) m_textTime->text = Format_Time(seconds);
}

void UI_Adventure::ChangeButtonState() {
  // The second seat's visibility decides between the one-doll and two-doll rule, so the seats must
  // be switched on or off before this runs. A seat that was not built counts as hidden.
  const bool oneDoll = !m_seatObjects[0] || !m_seatObjects[0]->activeSelf() || !m_seatObjects[1] ||
                       !m_seatObjects[1]->activeSelf();
  const AdventurePage::Button state =
      AdventurePage::Button_State(m_isAdventure, m_currentTime, oneDoll, !m_seat1.empty(), !m_seat2.empty());
  if (m_btnGoText) m_btnGoText->text = Word(state.label);
  if (m_btnGo) {
    if (auto* image = m_btnGo->gameObject()->GetComponent<engine::Image>()) {
      image->color = state.style == "button_green" ? engine::Color{0.55f, 0.82f, 0.45f, 1.0f}
                                                   : engine::Color{0.78f, 0.78f, 0.78f, 1.0f};
    }
  }
  if (m_timeButton) m_timeButton->SetActive(state.timeButton);
}

void UI_Adventure::Draw_Seats() {
  // A page drawn afresh closes the picker the previous page opened.
  if (m_dollSlots[0]) m_dollSlots[0]->Close_Scroll();
  // On a running trip the seats show the keys from the record; otherwise they are reset, which is
  // why a choice made on one page is gone after paging.
  const std::vector<std::string> keys = m_isAdventure ? Get_DollCode_FromData(m_currentCode) : std::vector<std::string>();
  for (int seat = 0; seat < 2; ++seat) {
    Adventure_DollSlot* slot = m_dollSlots[seat].get();
    if (!slot) continue;
    if (!m_isAdventure) {
      slot->Reset_Slot();
    } else if (static_cast<size_t>(seat) < keys.size()) {
      slot->Init(keys[static_cast<size_t>(seat)]);
    }
  }
}

void UI_Adventure::OnClick_Capybara() {
  if (m_capybaraSlot) m_capybaraSlot->OnClick();
}

// ---- rules ---------------------------------------------------------------------------------------

bool UI_Adventure::CanGo(const std::string& code) {
  const AdventureData& row = DataBaseManager::instance()->Get_AdventureData(code);
  // Checked ahead of the season rule, so during Halloween this adventure needs no ticket item.
  if (code == "Adventure_potioncrafting" && HalloweenRuns()) return true;
  if (code == "Adventure_hana") {
    // This one opens with a story chapter. It returns either way, so the ticket rule below does
    // not apply to it.
    if (StoryManager::instance()->IsOpen("hana", "HanaStory_7_title")) return true;
    PopupManager::instance()->Initiate_ToastPopup("toast_0240");
    return false;
  }
  if (!IsSeason(row)) return true;
  // The ticket item has the same code as its adventure, apart from this one, where the item is
  // written with a capital D.
  const std::string ticket = code == "Adventure_doggy" ? "Adventure_Doggy" : code;
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(ticket);
  if (item && item->m_iItemCount >= 1) return true;
  PopupManager::instance()->Initiate_ToastPopup("toast_0250");
  return false;
}

// A doll can be seated when its first part is set: an unknown key, an empty part list and a 0 in
// first place all refuse it. It refuses without a toast, so Next_Doll can use it as a filter.
bool UI_Adventure::CanSelectDoll(const std::string& key) const {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = Doll(key);
  return doll && !doll->m_iPartsCodes.empty() && doll->m_iPartsCodes[0] != 0;
}

// The hp must cover the cost of the page drawn last; an hp equal to the cost is enough. An unknown
// doll gets the same toast as a tired one.
bool UI_Adventure::CanGoDoll(const std::string& key) {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = Doll(key);
  if (doll && doll->m_hp >= m_decreaseHpAmount) return true;
  PopupManager::instance()->Initiate_ToastPopup("toast_0205");
  return false;
}

// The second seat counts only while it is shown, so a key left in it on a one-doll page is not
// reported.
std::vector<std::string> UI_Adventure::Get_UseKeys() const {
  std::vector<std::string> keys;
  if (!m_seat1.empty()) keys.push_back(m_seat1);
  if (!m_seat2.empty() && m_seatObjects[1] && m_seatObjects[1]->activeSelf()) keys.push_back(m_seat2);
  return keys;
}

// Steps a seat through the shelf dolls that are usable and not in the other seat. With A, B and C
// offered, A seated and B too tired, a tap seats C; the next tap runs past the end and empties the
// seat, and the one after starts again at A.
void UI_Adventure::Next_Doll(int seat) {
  if (m_isAdventure) return;
  Area_Doll* workshop = Workshop();
  if (!workshop) return;
  std::string& mine = seat == 0 ? m_seat1 : m_seat2;
  const std::string& other = seat == 0 ? m_seat2 : m_seat1;
  std::vector<std::string> offered;
  for (const std::string& key : workshop->Get_SpecialDollKey_inShelf()) {
    if (key != other && CanSelectDoll(key)) offered.push_back(key);
  }
  auto at = std::find(offered.begin(), offered.end(), mine);
  // The place is worked out before the seat is cleared, as the search needs the old key. A key
  // that is no longer offered starts from the front.
  size_t next = at == offered.end() ? 0 : static_cast<size_t>(at - offered.begin()) + 1;
  mine.clear();
  bool refused = false;
  for (; next < offered.size(); ++next) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = Doll(offered[next]);
    if (doll && doll->m_hp >= m_decreaseHpAmount) {
      mine = offered[next];
      break;
    }
    refused = true;
  }
  // Only when no doll could take the seat: the player tapped for one and got none.
  if (mine.empty() && refused) PopupManager::instance()->Initiate_ToastPopup("toast_0205");
  // Passes a copy: mine refers to the seat member itself, and the argument must not change if that
  // member is written while Init runs.
  if (m_dollSlots[seat]) m_dollSlots[seat]->Init(std::string(mine));
  ChangeButtonState();
}

void UI_Adventure::OnClick_Go() {
  if (m_currentCode.empty()) return;
  const AdventureData& row = DataBaseManager::instance()->Get_AdventureData(m_currentCode);
  if (!m_isAdventure) {
    Start_Adventure(row);
  } else if (m_currentTime > 0.0f) {
    OnClick_ReduceAdventure();
  } else {
    Collect(row);
  }
}

// Tests everything before it changes anything: the entry rule, then for each shown seat a key, a
// usable doll and enough hp. A refusal therefore leaves the dolls on the shelf and no record
// behind.
void UI_Adventure::Start_Adventure(const AdventureData& row) {
  const std::string code = row.code;
  if (!CanGo(code)) return;
  const bool twoDolls = m_seatObjects[1] && m_seatObjects[1]->activeSelf();
  std::vector<std::string> seats{m_seat1};
  if (twoDolls) seats.push_back(m_seat2);
  for (const std::string& key : seats) {
    if (key.empty()) return;
    if (!CanSelectDoll(key) || !CanGoDoll(key)) return;
  }
  const std::vector<std::string> away = AdventureRecord::AwayKeys(code, static_cast<int>(seats.size()));
  // Moves each doll from its shelf key to the trip key at the same index, so AwayKeys has to give
  // at least one key per seat.
  for (size_t i = 0; i < seats.size(); ++i) AdventureRecord::Leave_Shelf(seats[i], away[i]);
  const float seconds = ToFloat(row.time);
  QuestManager* quests = QuestManager::instance();
  // The capybara may have been sent elsewhere since it was chosen, so its state is read again
  // here; if it is not free, the trip starts without it.
  const bool capybara = m_useCapybara && AdventureRecord::Capybara_State() == AdventureRecord::Capybara::FREE;
  if (capybara) {
    quests->Check_ClearQuest("MQuest_0031");
    AdventureRecord::Capybara_Away(seconds);
  }
  quests->Check_ClearQuest("MQuest_0030");
  if (Area_Harvest* garden = Garden()) garden->Set_Time(seconds);
  AdventureRecord::Start(code, static_cast<int>(seats.size()), seconds, capybara);
  // Uses the id that Collect and Reduce_AdventureTime work out from the same code, which lets them
  // withdraw exactly this notice.
  NotifyManager_Velmora::instance()->Set_Notification(NotifyManager_Velmora::TYPE::ADVENTURE, seconds,
                                                      row.adventurename, Notice_Id(code));
  if (code == "Adventure_hana") {
    StoryManager* stories = StoryManager::instance();
    stories->Set_HanaData("HanaStory_8_title", "adventureHanaCount");
    for (const char* chapter : {"HanaStory_8_title", "HanaStory_9_title"}) {
      if (!stories->CanDisplayStory("hana", chapter)) continue;
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_StoryWidget(chapter);
    }
  }
  PopupManager::instance()->Initiate_ToastPopup("toast_0025");
  quests->Increase_RequireCount_Daily(QuestManager::TYPE::Adventure, code, 1);
  Achivement();
  engine::Log::Info("UI_Adventure: " + code + " started for " + std::to_string(static_cast<int>(seconds)) + " s");
  // Drawn from the new record, which turns the page to the running state and puts the trip keys
  // into the seats.
  Init(code);
}

void UI_Adventure::Achivement() {
  const int n = ServerManager::instance()->Get_AchiveCount(AdventureRecord::kCountKey);
  using A = AchieveController::ACHICVE;
  const std::pair<int, A> steps[] = {{10000, A::ADVENTURE5}, {1000, A::ADVENTURE4}, {100, A::ADVENTURE3},
                                     {10, A::ADVENTURE2}, {1, A::ADVENTURE1}};
  // No break, so a high count reports the lower steps as well: 150 reports the steps for 100, 10
  // and 1, and 0 reports none.
  for (const auto& [threshold, achieve] : steps) {
    if (n >= threshold) ServerManager::instance()->Acheive(achieve);
  }
}

// Asks before spending. The confirm action shortens the trip when there are enough timer items and
// leads to the shop when there are not; the choice is fixed at the moment the popup opens.
void UI_Adventure::OnClick_ReduceAdventure() {
  ItemManager::ItemInfo* timer = ItemManager::instance()->Get_ItemInfo(GameConstant::m_timerItemName);
  const bool enough = timer && timer->m_iItemCount >= GameConstant::m_needTimer_adventure;
  engine::Ref<UI_Adventure> self(this);
  PopupManager::instance()->Initiate_SimplePopup(
      enough ? "simplepopup174" : "simplepopup175", nullptr,
      [self, enough] {
        if (!self) return;
        if (enough) {
          self->Reduce_AdventureTime();
        } else {
          self->GoTo_Shop();
        }
      },
      ResourceManager::ATLAS::Icon, "", 0, "");
}

void UI_Adventure::Reduce_AdventureTime() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* timer = items->Get_ItemInfo(GameConstant::m_timerItemName);
  // Counted again because the popup stood open in between and the items may have been spent
  // meanwhile.
  if (!timer || timer->m_iItemCount < GameConstant::m_needTimer_adventure) {
    engine::Log::Info("UI_Adventure: no timer item left to shorten with");
    return;
  }
  items->Remove_Item(timer, GameConstant::m_needTimer_adventure);
  // Returns the time left, and a negative value when there is no new time to apply; in that case
  // the countdown, the notice and the garden's timer stay as they are.
  const float left = AdventureRecord::Shorten(m_currentCode, AdventureRecord::kShortenSeconds);
  if (left >= 0.0f) {
    m_currentTime = left;
    // The old notice would fire at the old end: replaced by one at the new end, or withdrawn.
    NotifyManager_Velmora* notices = NotifyManager_Velmora::instance();
    notices->Cancel_Notification_Id(Notice_Id(m_currentCode));
    const AdventureData& row = DataBaseManager::instance()->Get_AdventureData(m_currentCode);
    // With 0 left the trip is over and the player is already looking at it, so no new notice is
    // set.
    if (left > 0.0f) {
      notices->Set_Notification(NotifyManager_Velmora::TYPE::ADVENTURE, left, row.adventurename, Notice_Id(m_currentCode));
    }
    if (Area_Harvest* garden = Garden()) garden->Init_AdventureTimer();
  }
  Init(m_currentCode);
}

void UI_Adventure::GoTo_Shop() {
  gameObject()->SetActive(false);
  StoreManager::instance()->Open_HarvestItemShop(GameConstant::m_timerItemName);
}

// Works in a fixed order: room for the dolls, a record to collect, then capybara, reward, dolls
// and finally the record. Seats and record must last until Reture_Dolls has run, as it takes the
// trip keys from the seats.
void UI_Adventure::Collect(const AdventureData& row) {
  const std::string code = row.code;
  Area_Doll* workshop = Workshop();
  const std::vector<std::string> keys = workshop ? workshop->Get_Keys() : std::vector<std::string>();
  // The returning dolls need keys from the workshop. With two dolls away and one key the toast
  // appears and nothing is paid or cleared; without a workshop the list is empty and counts as no
  // room.
  if (static_cast<int>(keys.size()) < m_dollCount) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0166");
    return;
  }
  // Keeps a reward from being paid twice: once the record is cleared, a further call just draws
  // the page again.
  if (!AdventureRecord::Read(code)) {
    engine::Log::Info("UI_Adventure: " + code + " has nothing to collect");
    Init(code);
    return;
  }
  // Read before the record is cleared, since the answer comes from it; the reward draw needs it
  // too.
  const bool useCapybara = Get_UseCapybara_FromData(code);
  if (useCapybara) AdventureRecord::Capybara_Rest();
  // The reward is paid here, in the frame that empties the record, so the save never holds one
  // without the other, whatever the offer popup below is left waiting for.
  Get_Reward(code, useCapybara);
  const bool needRepair = Reture_Dolls(keys);
  AdventureRecord::Clear(code);
  NotifyManager_Velmora::instance()->Cancel_Notification_Id(Notice_Id(code));
  engine::Log::Info("UI_Adventure: " + code + " collected");
  // Runs after the clear, so the trip just collected no longer counts as running and its page can
  // leave the list when its season is over.
  if (IsSeason(row) && row.subinfo != SeasonPassManager::instance()->m_currentSeasonCode) Reset_bySeasonPass(false);
  // The page may have gone with the filter above. Then the window goes back to the first page
  // instead of drawing an adventure it no longer lists.
  if (std::find(m_codeList.begin(), m_codeList.end(), code) != m_codeList.end()) {
    Init(code);
  } else {
    Refresh();
  }
  if (needRepair) {
    TutorialManager* tuto = TutorialManager::instance();
    tuto->Check_Condition(TutorialManager::TUTO_CONDITION::MAKE_FIRST_REPAIR, 1, true);
    if (tuto->Start_Tutorial(TutorialManager::STATE::dollrepair, false, false)) PopupManager::instance()->OnClick_RightBox();
  }
}

bool UI_Adventure::Reture_Dolls(const std::vector<std::string>& keys) {
  bool needRepair = false;
  const bool twoDolls = m_seatObjects[1] && m_seatObjects[1]->activeSelf();
  std::vector<std::string> away{m_seat1};
  if (twoDolls) away.push_back(m_seat2);
  for (const std::string& key : away) {
    // Checked for all seats before the first doll is moved, so an empty seat cannot leave one doll
    // back and the other away.
    if (key.empty()) return false;
  }
  // Pairs each trip key with the workshop key at the same index and takes off the page's hp cost
  // on the way. An empty result from Return_Doll leaves the repair answer unchanged.
  for (size_t i = 0; i < away.size() && i < keys.size(); ++i) {
    std::optional<int> hp = AdventureRecord::Return_Doll(away[i], keys[i], m_decreaseHpAmount);
    if (hp) needRepair = *hp < kRepairHp;
  }
  return needRepair;
}

// ---- records -------------------------------------------------------------------------------------

std::string UI_Adventure::Get_Time_FromData(const std::string& code) { return AdventureRecord::Get_Time_FromData(code); }

std::vector<std::string> UI_Adventure::Get_DollCode_FromData(const std::string& code) {
  // A missing record becomes an empty list, so callers test the size and need not handle the
  // optional.
  return AdventureRecord::Get_DollCode_FromData(code).value_or(std::vector<std::string>());
}

bool UI_Adventure::Get_UseCapybara_FromData(const std::string& code) {
  return AdventureRecord::Get_UseCapybara_FromData(code);
}

// More than a query: without a record it also calls Return_MissingDoll, so a doll left over from a
// trip is dealt with whenever a page is drawn or the list is filtered.
bool UI_Adventure::Is_Adventure(const std::string& code) {
  if (AdventureRecord::Read(code)) return true;
  AdventureRecord::Return_MissingDoll(code);
  return false;
}

void UI_Adventure::Forced_Complete(const std::string& code) { AdventureRecord::Forced_Complete(code); }

// Base plus the place in the unfiltered list, so the third adventure gets 1002 whatever pages the
// season hides. An id worked out from m_codeList would shift with the filter and could miss the
// notice it should withdraw. An unknown code gets 1000 plus the list's size.
int UI_Adventure::Notice_Id(const std::string& code) {
  const std::vector<std::string> codes = DataBaseManager::instance()->Get_AdventureCodes();
  auto at = std::find(codes.begin(), codes.end(), code);
  return kNoticeIdBase + static_cast<int>(at - codes.begin());
}

// ---- reward --------------------------------------------------------------------------------------

bool UI_Adventure::Judge_CanDisplay_Mat(const std::string& variableName) {
  return AdventureReward::Judge_CanDisplay_Mat(variableName);
}

// Adds up repeated items and keeps the order of first appearance: 2 and then 1 of the same item
// become one entry of 3. Show_RewardPopup multiplies these sums.
void UI_Adventure::Set_GetItemDict(int itemCode, int count) {
  for (auto& [code, sum] : m_getItemDict) {
    if (code == itemCode) {
      sum += count;
      return;
    }
  }
  m_getItemDict.emplace_back(itemCode, count);
}

void UI_Adventure::Get_Reward(const std::string& code, bool useCapybara) {
  m_rewardAdventureCode = code;
  m_getItemDict.clear();
  // Must be 0 before Pay(1) below; a value kept from the last reward would make Pay take this one
  // as paid already.
  m_paidMultiplier = 0;
  const AdventureData& row = DataBaseManager::instance()->Get_AdventureData(code);
  AdventureReward::Drawn drawn = AdventureReward::Draw(row, useCapybara, AdventureReward::Build_Pools());
  for (const auto& [item, count] : drawn.counts) Set_GetItemDict(item, count);
  m_gainItemCodes = drawn.codes;
  // The single reward is paid before the ad offer is shown, so closing the game at the popup loses
  // nothing. The offer can only add to it.
  Pay(1);
  // A roll of 5 or more shows the plain reward popup at once; 0 to 4 goes on to the offer of
  // doubling by an ad.
  if (engine::Random::Range(0, 100) > 4) {
    GetReward_Normal();
    return;
  }
  engine::Ref<UI_Adventure> self(this);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_SimplePopup(
      "simplepopup198", [self] { if (self) self->Show_AD(); }, [self] { if (self) self->GetReward_Normal(); },
      ResourceManager::ATLAS::Icon, "", 0, "");
  // The player has to choose one of the two answers. Both of them, GetReward_Normal and Show_AD,
  // turn the right box on again; a new answer would have to do so as well.
  if (SimplePopupController* controller = popups->Controller()) controller->Set_UseRightBox(false);
  popups->TurnOffButton_RightBox();
}

void UI_Adventure::GetReward_Normal() {
  // The first share was paid in Get_Reward, so Pay(1) returns at once here and just the popup
  // follows.
  Get_RewardItem(1);
  PopupManager::instance()->TurnOnButton_RightBox();
}

void UI_Adventure::GetReward_Double() { Get_RewardItem(2); }

void UI_Adventure::Show_AD() {
  engine::Ref<UI_Adventure> self(this);
  // A finished ad leads to the double reward, the other callback to the plain one, so the reward
  // popup comes up in both cases.
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->GetReward_Double(); },
                                           [self] { if (self) self->GetReward_Normal(); }, "", "");
  PopupManager::instance()->TurnOnButton_RightBox();
}

void UI_Adventure::Get_RewardItem(int multiplier) {
  Pay(multiplier);
  Show_RewardPopup();
}

// The multiplier is the total to reach, not an amount to add, so a repeated call pays nothing
// more. For an item drawn 3 times, Pay(1) adds 3 and a later Pay(2) adds the missing 3, making 6.
void UI_Adventure::Pay(int multiplier) {
  if (multiplier <= m_paidMultiplier) return;
  const int more = multiplier - m_paidMultiplier;
  // Stars and mileage belong to the first payment alone, so the ad doubles the items and not
  // these.
  if (m_paidMultiplier == 0) {
    const std::string& code = m_rewardAdventureCode;
    int stars = 1;
    if (code == "Adventure_cotton") stars = 3;
    else if (code == "Adventure_Support" || code == "Adventure_Sincerity" || code == "Adventure_hana" ||
             code == "Adventure_Kitty")
      stars = 2;
    SeasonPassManager::instance()->Get_Star_forPopup(stars);
    if (MileageEventRuns() && code == "Adventure_cozychristmas") {
      SeasonPassManager::instance()->Get_Mileage_forPopup(2);
      MileageShopManager* mileage = MileageShopManager::instance();
      mileage->MileageCount(mileage->MileageCount() + 2);
    }
  }
  ItemManager* items = ItemManager::instance();
  std::string paid;
  for (const auto& [item, count] : m_getItemDict) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(item);
    items->Add_Item(info, count * more);
    if (info) paid += " " + info->m_strVariableName + " " + std::to_string(count * more);
  }
  // Set once the items are added; Show_RewardPopup reads it for its counts, so Pay has to come
  // first.
  m_paidMultiplier = multiplier;
  engine::Log::Info("UI_Adventure: " + m_rewardAdventureCode + " reward paid x" + std::to_string(multiplier) + ":" + paid);
  UIManager::instance()->Refresh();
}

void UI_Adventure::Show_RewardPopup() {
  std::string names;
  ItemManager* items = ItemManager::instance();
  for (int code : m_gainItemCodes) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    if (info) names += (names.empty() ? "" : ", ") + info->m_strKorName;
  }
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0021"), "adventure_reward_text", m_gainItemCodes,
                                PopupNotice::POPUP_TYPE::ADVENTURE, names);
  // Each item with what was paid of it, the ad's double included.
  std::vector<int> counts;
  // Builds one count per shown code in the same order, so the two lists match by index. A sum of 3
  // shows as 3 after the plain reward and as 6 after the ad.
  for (int code : m_gainItemCodes) {
    int count = 0;
    for (const auto& [item, sum] : m_getItemDict)
      if (item == code) count += sum;
    counts.push_back(count * m_paidMultiplier);
  }
  popups->Set_GettingCounts(counts);
}

}  // namespace game
