/*
 * Composes a doll from five patterns, five threads and a cotton, previews it and makes it. The
 * recipe lives in m_dollInfo and m_cottonCode; most changes to it end in Redraw, which redraws the
 * preview against the last drawn look in m_prevDollInfo and recounts the threads and cotton
 * needed. Update then turns the recipe into visible buttons and into m_canMakeDoll, which
 * Click_MakeDoll obeys. MakeDoll spends the materials, writes the shelf record, opens the popup
 * and only then empties the recipe, so whatever needs the recipe must run before that. Opening the
 * screen first drops chosen materials that the stock no longer covers.
 */
#include "game/doll/UI_DollMake.h"

#include <array>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/QuestOpen.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollMakeSetJudge.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollMakeLayout.h"
#include "game/doll/DollMakePicker.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake_PaperEnd.h"
#include "game/doll/UI_Doll_ThreatChoose.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {

using BODY = UI_Doll_AddButton::BODY_TYPE;
using Tuto = TutorialManager::TUTO_CONDITION;
using Info = UI_DollMake::DollInfo;

constexpr const char* kNeutralCost = "CEB6AD";
constexpr const char* kSpecial = "special";

ItemManager* Items() { return ItemManager::instance(); }

// Both 0 and -1 stand for "nothing chosen" in a recipe, and either gives null here, so callers
// have one test for an unchosen and an unknown item.
ItemManager::ItemInfo* ItemOf(int code) { return code > 0 ? Items()->Get_ItemInfo(code) : nullptr; }

// An empty string stands for no tint, whether the item is missing or its tint list is absent or
// empty.
std::string FirstTint(const ItemManager::ItemInfo* item) {
  return item && item->m_colTint && !item->m_colTint->empty() ? item->m_colTint->front() : std::string();
}

bool IsSpecial(int code) {
  const ItemManager::ItemInfo* item = ItemOf(code);
  return item && item->m_strSubInfo == kSpecial;
}

// A part of a description: its image name, pattern code and thread code.
struct Part {
  // These point into the description given to PartOf. Writing through them changes that
  // description, and a Part must not outlive it.
  std::string* image;
  int* code;
  int* thread;
};

// Other body types give no part. MakingOrder and Init dereference the result unchecked, which
// holds because they pass just the five types listed here.
std::optional<Part> PartOf(Info& info, BODY type) {
  switch (type) {
    case BODY::head: return Part{&info.m_headImageName, &info.m_headCode, &info.m_headThreadCode};
    case BODY::body: return Part{&info.m_bodyImageName, &info.m_bodyCode, &info.m_bodyThreadCode};
    case BODY::ear: return Part{&info.m_earImageName, &info.m_earCode, &info.m_earThreadCode};
    case BODY::leg: return Part{&info.m_legImageName, &info.m_legCode, &info.m_legThreadCode};
    case BODY::tail: return Part{&info.m_tailImageName, &info.m_tailCode, &info.m_tailThreadCode};
  }
  return std::nullopt;
}

// The parts in the order making walks them: tail, leg, body, head, ear.
std::array<Part, 5> MakingOrder(Info& info) {
  return {*PartOf(info, BODY::tail), *PartOf(info, BODY::leg), *PartOf(info, BODY::body), *PartOf(info, BODY::head),
          *PartOf(info, BODY::ear)};
}

// The variable name of a description's pattern: its item's, or the image name when the code names none.
std::string PatternName(int code, const std::string& image) {
  // The fallback lets a part whose code names no item still take part in the set judgement under
  // its image name.
  const ItemManager::ItemInfo* item = code > 0 ? Items()->Get_ItemInfo(code) : nullptr;
  return item ? item->m_strVariableName : image;
}

// The cotton need of a pattern is kept as text in its note. A note that is no whole number adds 0
// and leaves a warning in the log, so a bad table row lowers the total and does not stop the
// screen.
int CottonNote(const ItemManager::ItemInfo* pattern) {
  if (!pattern) return 0;
  const std::optional<int> units = TableReader::WholeNumber(pattern->m_strNote);
  if (!units) {
    engine::Log::Warning("UI_DollMake: pattern " + pattern->m_strVariableName + " has no cotton need in its note ('" +
                         pattern->m_strNote + "'); counts 0");
    return 0;
  }
  return *units;
}

}  // namespace

// ---- the screen's life ----

void UI_DollMake::Awake() {
  // A screen that already has its make button, such as a copy or one wired beforehand, is not laid
  // out a second time.
  if (!m_makeButton) DollMakeLayout::Build(this);
}

// A copied screen starts with references to the source's widgets; each is exchanged here for its
// counterpart in the copy. A new widget reference needs its own line, or the copy would go on
// driving the source's widget.
void UI_DollMake::RemapReferences(const engine::CloneMap& map) {
  m_cottonCountText = map.Map(m_cottonCountText.get());
  m_makeButton = map.Map(m_makeButton.get());
  m_titleText = map.Map(m_titleText.get());
  m_resetButtonText = map.Map(m_resetButtonText.get());
  m_categoryText = map.Map(m_categoryText.get());
  m_gotoFixButtonText = map.Map(m_gotoFixButtonText.get());
  m_mainButton = map.Map(m_mainButton.get());
  m_dollAddIconRoot = map.Map(m_dollAddIconRoot.get());
  m_threatChoose = map.Map(m_threatChoose.get());
  m_paperScroll2 = map.Map(m_paperScroll2.get());
  m_button = map.Map(m_button.get());
  m_dollSpine = map.Map(m_dollSpine.get());
  m_endEffectComponent = map.Map(m_endEffectComponent.get());
  m_detailContextText = map.Map(m_detailContextText.get());
}

// Init comes first because the slots are set up from the recipe's thread codes, and those must
// hold their empty value, -1, by then. Mind the argument order of Init_Slots: head, body, tail,
// leg, ear, which differs from the order used for making.
void UI_DollMake::Start() {
  Init();
  const Info& info = *m_dollInfo;
  if (UI_Doll_ThreatChoose* panel = ThreadPanel())
    panel->Init_Slots(info.m_headThreadCode, info.m_bodyThreadCode, info.m_tailThreadCode, info.m_legThreadCode,
                      info.m_earThreadCode);
  ShowParts(false);
  if (m_threatChoose) m_threatChoose->SetActive(false);
  // Tested once: the repair screen opening later shows its button from the next start of the game.
  if (m_button) m_button->SetActive(QuestManager::instance()->CanUseHere(QuestOpen::FIX_DOLL));
  // The callback may run much later, so it holds a reference and tests it before it touches the
  // screen.
  engine::Ref<UI_DollMake> self(this);
  if (m_endEffectComponent) m_endEffectComponent->Init_EndEffect([self] { if (self) self->ScrollEndEffect(); });
}

// Runs at each opening. The stock may have changed while the screen was hidden, so the recipe is
// checked before anything is shown. The captions are fetched again each time, and what is switched
// off here for the main screen, the area and the edge buttons is switched back in OnDisable.
void UI_DollMake::OnEnable() {
  Open_Checks();
  engine::Recorder::Record("Analytics", "Analytics", "DollMake_Open");
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(false, false);
  PopupManager* popups = PopupManager::instance();
  auto write = [](const engine::Ref<engine::Text>& text, const std::string& word) {
    if (text) text->text = word;
  };
  write(m_titleText, popups->GetOutputContext("system_0012"));
  write(m_resetButtonText, popups->GetOutputContext("system_0110"));
  write(m_categoryText, popups->GetOutputContext("system_0392"));
  write(m_gotoFixButtonText, "< " + popups->GetOutputContext("system_0390"));
  AreaManager::instance()->MOVEABLE(false);
  // The workshop's buttons on the right edge would peek out beside the window.
  if (UI_Doll* workshop = Workshop()) workshop->Show_EdgeButtons(false);
  Reset();
  Disable_Scroll();
  // An empty value differs from both true and false, so the check that follows restyles the make
  // button and fetches its caption again, even if its state is the same as at the last closing.
  m_shownLive.reset();
  Chcek_DollMake();
}

void UI_DollMake::OnDisable() {
  AreaManager::instance()->MOVEABLE(true);
  UI_Doll* workshop = Workshop();
  // When the repair panel is showing, it has taken this screen's place, so the main UI and the
  // edge buttons stay hidden for it.
  const bool fixShown = workshop && workshop->m_dollFixUI && workshop->m_dollFixUI->activeSelf();
  if (!fixShown) {
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, true);
    // If the workshop as a whole is being hidden, its edge buttons are left alone.
    if (workshop && workshop->gameObject()->activeInHierarchy()) workshop->Show_EdgeButtons(true);
  }
  Disable_Scroll();
}

// Change_Button can clear pattern names, so it runs before the make check; the make button then
// reflects the recipe of the same frame.
void UI_DollMake::Update() {
  BackKey();
  Change_Button();
  Chcek_DollMake();
}

void UI_DollMake::BackKey() {
  PopupManager* popups = PopupManager::instance();
  // The press is taken only after both tests pass; otherwise it stays available to others.
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  // An open picker folds away first, as a tap beside it does; the next press leaves the screen.
  SelectScroll_Item* threads = ThreadPanel() ? ThreadPanel()->m_scroll2.get() : nullptr;
  // The pattern picker is tried before the thread picker, and the return lets one press fold one
  // picker only. Either pointer may be null.
  for (SelectScroll_Parent* picker : {static_cast<SelectScroll_Parent*>(m_paperScroll2.get()), static_cast<SelectScroll_Parent*>(threads)}) {
    if (picker && picker->gameObject()->activeInHierarchy()) {
      picker->OnClick_EmptySpace();
      return;
    }
  }
  OnClick_Close();
}

// Thread slots are refreshed after Remove_Thread because the refresh recognises dropped threads by
// their absence from the counts. Patterns come last: one missing pattern empties the entire
// recipe. A recipe without cotton fails the cotton check too, which merely clears the code and
// slot again.
void UI_DollMake::Open_Checks() {
  if (!Check_ItemCanUse_Thread()) {
    Remove_Thread();
    Refresh_ThraedSlot(Button_Threat::CATEGORY::thread);
  }
  if (!Check_ItemCanUse_Cotton()) {
    Remove_Cotton();
    Refresh_ThraedSlot(Button_Threat::CATEGORY::cotton);
  }
  if (!Check_ItemCanUse_Paper()) Remove_Paper();
  Redraw();
}

// Null when the panel is not set or lacks the component; callers test for it.
UI_Doll_ThreatChoose* UI_DollMake::ThreadPanel() const {
  return m_threatChoose ? m_threatChoose->GetComponent<UI_Doll_ThreatChoose>() : nullptr;
}

// The parent search includes inactive objects, so the workshop is found while it is hidden. The
// manager's screen is the fallback for a window that sits outside the workshop.
UI_Doll* UI_DollMake::Workshop() const {
  if (auto* screen = GetComponentInParent<UI_Doll>(true)) return screen;
  return UIManager::instance()->UI_DOLL();
}

// ---- the recipe ----

void UI_DollMake::Init() {
  // Empties the recipe in place, so references to *m_dollInfo stay valid but read blank
  // afterwards. Thread codes go to 0 here and to -1 through Change_Color below; both count as
  // unchosen, since IsComplete wants codes above 0.
  Info& info = *m_dollInfo;
  for (BODY type : {BODY::head, BODY::body, BODY::ear, BODY::leg, BODY::tail}) {
    Part part = *PartOf(info, type);
    part.image->clear();
    *part.code = 0;
    *part.thread = 0;
  }
  m_cottonCode = 0;
  // The need is written again once five patterns are chosen; an empty recipe shows none.
  if (m_cottonCountText) m_cottonCountText->text.clear();
  if (m_dollSpine) m_dollSpine->SetActive(false);
  Redraw();
  for (const char* part : {"body", "ear", "tail", "leg", "head"}) Change_Color(part, -1);
  Change_ButtonState_ChooseMode();
  if (UI_Doll_ThreatChoose* panel = ThreadPanel()) {
    for (Button_Threat* slot : panel->Slots()) slot->Change_Icon();
  }
  // With no patterns chosen, Change_CostText returns before it recounts, so the counts of the old
  // recipe have to be dropped here.
  m_useThreadDict.clear();
}

// An unknown code leaves the recipe as it was. The redraw follows the write, so the new pattern
// appears and the cotton need is counted again.
void UI_DollMake::Set_DollInfo(BODY type, int itemCode) {
  ItemManager::ItemInfo* item = ItemOf(itemCode);
  if (!item) {
    engine::Log::Warning("UI_DollMake: no pattern of code " + std::to_string(itemCode));
    return;
  }
  Set_DollInfo(type, *item);
  Redraw();
}

// The redraw before the write puts the chosen recipe back in place of any preview. The new pattern
// itself is not drawn here; the overload taking a code redraws afterwards, and any other caller
// has to see to that itself.
void UI_DollMake::Set_DollInfo(BODY type, const ItemManager::ItemInfo& item) {
  Redraw();
  std::optional<Part> part = PartOf(*m_dollInfo, type);
  if (!part) return;
  *part->image = item.m_strMainSpriteName;
  *part->code = item.m_iItemCode;
}

// Gives the part's pattern code: 0 while the part is unchosen, -1 when there is no recipe or the
// type is not one of the five parts.
int UI_DollMake::Get_ThreadCode(BODY type) const {
  if (!m_dollInfo) return -1;
  std::optional<Part> part = PartOf(*m_dollInfo, type);
  return part ? *part->code : -1;
}

// The code is stored unchecked, which is how Init clears threads with -1. An unknown part name
// changes nothing but still redraws.
void UI_DollMake::Change_Color(const std::string& part, int code) {
  Info& info = *m_dollInfo;
  if (part == "head") info.m_headThreadCode = code;
  else if (part == "body") info.m_bodyThreadCode = code;
  else if (part == "leg") info.m_legThreadCode = code;
  else if (part == "tail") info.m_tailThreadCode = code;
  else if (part == "ear") info.m_earThreadCode = code;
  else if (part == "cotton") m_cottonCode = code;
  Redraw();
}

// Counts how many parts use each thread. Body 7, ear 7, head 9, leg 7 and tail 0 give 7:3, 9:1 and
// 0:1. The entry for unchosen parts does no harm, because ItemOf returns null for it and the users
// of the counts skip it.
void UI_DollMake::Make_ThreadDict(const DollInfo& info) {
  m_useThreadDict.clear();
  for (int code : {info.m_bodyThreadCode, info.m_earThreadCode, info.m_headThreadCode, info.m_legThreadCode,
                   info.m_tailThreadCode})
    ++m_useThreadDict[code];
}

// The answer is as old as the last recount, which Change_CostText does only once five patterns are
// chosen.
int UI_DollMake::Get_CurrentUseItemCount(int itemCode) const {
  auto it = m_useThreadDict.find(itemCode);
  return it == m_useThreadDict.end() ? 0 : it->second;
}

// ---- availability ----

bool UI_DollMake::Check_ItemCanUse_Thread() const {
  // Stock is compared with the number of parts sharing a thread, not part by part: three parts in
  // one thread need three of it. Codes that name no item are passed over.
  for (const auto& [code, use] : m_useThreadDict) {
    const ItemManager::ItemInfo* thread = ItemOf(code);
    if (thread && thread->m_iItemCount < use) return false;
  }
  return true;
}

// No cotton chosen counts as not usable. The need is the one stored by the last Change_CostText,
// so it has to be current when this is asked.
bool UI_DollMake::Check_ItemCanUse_Cotton() const {
  const ItemManager::ItemInfo* cotton = ItemOf(m_cottonCode);
  return cotton && cotton->m_iItemCount >= m_cottonCount;
}

bool UI_DollMake::Check_ItemCanUse_Paper() const {
  const Info& info = *m_dollInfo;
  for (int code : {info.m_headCode, info.m_bodyCode, info.m_earCode, info.m_legCode, info.m_tailCode}) {
    // Unchosen parts are no obstacle; a chosen pattern that is unknown or out of stock is.
    if (code < 1) continue;
    const ItemManager::ItemInfo* pattern = ItemOf(code);
    if (!pattern || pattern->m_iItemCount < 1) return false;
  }
  return true;
}

void UI_DollMake::Remove_Thread() {
  // The codes are gathered first and erased in a second loop, because erasing from the map while
  // walking it would invalidate the iterator. A short thread is taken from all its parts: with two
  // in stock for three parts, all three lose it.
  std::vector<int> gone;
  for (const auto& [code, use] : m_useThreadDict) {
    const ItemManager::ItemInfo* thread = ItemOf(code);
    if (thread && thread->m_iItemCount < use) gone.push_back(code);
  }
  for (int code : gone) {
    CompareAndResetCode(code);
    m_useThreadDict.erase(code);
  }
}

void UI_DollMake::CompareAndResetCode(int code) {
  Info& info = *m_dollInfo;
  for (int* thread : {&info.m_headThreadCode, &info.m_bodyThreadCode, &info.m_earThreadCode, &info.m_legThreadCode,
                      &info.m_tailThreadCode}) {
    if (*thread == code) *thread = 0;
  }
}

void UI_DollMake::Remove_Cotton() { m_cottonCode = 0; }

// Losing a single pattern starts the recipe over, threads and cotton included.
void UI_DollMake::Remove_Paper() { Init(); }

// ---- the cotton text and the make button ----

void UI_DollMake::Change_CostText() {
  // Until five patterns are chosen this returns early and leaves the text, the cotton need and the
  // thread counts as they were.
  const Info& info = *m_dollInfo;
  const std::array<int, 5> patterns = {info.m_headCode, info.m_bodyCode, info.m_earCode, info.m_legCode, info.m_tailCode};
  for (int code : patterns) {
    if (code < 1) return;
  }
  Make_ThreadDict(info);
  // Notes of 2, 1, 1, 1 and 1 give a need of 6. With 4 of the chosen cotton in stock the shortfall
  // is 2 and the number turns red. With no cotton chosen the shortfall is 6, yet the colour stays
  // neutral, since nothing picked is lacking. The need is stored before the test for the text, so
  // it is kept up to date even without one.
  int need = 0;
  for (int code : patterns) need += CottonNote(ItemOf(code));
  m_cottonCount = need;
  const ItemManager::ItemInfo* cotton = ItemOf(m_cottonCode);
  const int shortfall = std::max(0, need - (cotton ? cotton->m_iItemCount : 0));
  if (!m_cottonCountText) return;
  m_cottonCountText->text = TextFormat::Count(need);
  m_cottonCountText->color = m_cottonCode >= 1 && shortfall >= 1 ? Constant::g_colRed : Constant::Convert_HexToColor(kNeutralCost);
}

// Goes by image names and not by codes, because Change_Button clears the names and leaves the
// codes. kNoBody and kNoHead are names too, but count as unchosen.
bool UI_DollMake::PatternsChosen() const {
  const Info& info = *m_dollInfo;
  return !info.m_bodyImageName.empty() && info.m_bodyImageName != kNoBody && !info.m_headImageName.empty() &&
         info.m_headImageName != kNoHead && !info.m_earImageName.empty() && !info.m_legImageName.empty() &&
         !info.m_tailImageName.empty();
}

// Thread and cotton codes must be above 0, which rules out both empty values, 0 and -1.
bool UI_DollMake::IsComplete() const {
  const Info& info = *m_dollInfo;
  for (int thread : {info.m_headThreadCode, info.m_bodyThreadCode, info.m_earThreadCode, info.m_legThreadCode,
                     info.m_tailThreadCode}) {
    if (thread <= 0) return false;
  }
  return PatternsChosen() && m_cottonCode > 0;
}

// Update calls this each frame, so m_canMakeDoll follows the recipe and the cotton stock without
// the setters having to report a change.
void UI_DollMake::Chcek_DollMake() {
  bool live = false;
  if (IsComplete()) {
    const ItemManager::ItemInfo* cotton = ItemOf(m_cottonCode);
    live = cotton && cotton->m_iItemCount >= m_cottonCount;
  }
  m_canMakeDoll = live;
  // The button is restyled only when its state turns, not every frame.
  if (m_makeButton && m_shownLive != live) {
    m_makeButton->Initiate(PopupManager::instance()->GetOutputContext(kMakeText), "", live ? "button_red" : "button_null", "");
    m_shownLive = live;
  }
}

void UI_DollMake::Click_MakeDoll() {
  // The toast tells the player which half is lacking: one when patterns are missing, the other
  // when the patterns are there but threads or cotton are not ready.
  if (!m_canMakeDoll) {
    PopupManager::instance()->Initiate_ToastPopup(PatternsChosen() ? "toast_0098" : "toast_0097");
    return;
  }
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_Create();
  Info& info = *m_dollInfo;
  // Each part counts for itself, so a special thread used for three parts counts three times. Only
  // six out of six make a special doll with full hp, and none makes an ordinary one outright. Five
  // special threads with an ordinary cotton give 5, so the player is asked and the doll is made
  // with hp 0.
  const std::array<int, 6> materials = {info.m_tailThreadCode, info.m_legThreadCode, info.m_headThreadCode,
                                        info.m_earThreadCode,  info.m_bodyThreadCode, m_cottonCode};
  int special = 0;
  for (int code : materials) special += IsSpecial(code) ? 1 : 0;
  if (special == static_cast<int>(materials.size())) {
    info.m_isSpecial = true;
    info.m_hp = DollObject::m_dollMaxHP;
    MakeDoll();
    return;
  }
  // Written before the question is asked, so that the MakeDoll run by the confirmation finds the
  // recipe already marked as ordinary. Declining leaves the chosen materials untouched.
  info.m_isSpecial = false;
  info.m_hp = 0;
  if (special == 0) {
    MakeDoll();
    return;
  }
  // Special and ordinary materials together make an ordinary doll; the player is asked first.
  engine::Ref<UI_DollMake> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup13", [self] { if (self) self->MakeDoll(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, std::string());
}

void UI_DollMake::MakeDoll() {
  UI_Doll* workshop = Workshop();
  const std::string key = workshop ? workshop->Get_shelfKey() : std::string();
  // Tested before anything is spent: without a shelf key the materials stay with the player. An
  // absent workshop also gives an empty key, so past this point the pointer is valid.
  if (key.empty()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0166");
    return;
  }
  TutorialManager* tutorial = TutorialManager::instance();
  if (tutorial->m_isTuto) workshop->OnClick_ButtonShelfUI();

  Info& info = *m_dollInfo;
  std::vector<std::string> images;
  std::vector<std::string> colours;
  // Images and colours are gathered in step, one entry per part in making order, so equal indexes
  // in the two lists belong to the same part.
  for (const Part& part : MakingOrder(info)) {
    images.push_back(*part.image);
    // A pattern that stays in stock (no maximum count) is reused; the others are used up.
    ItemManager::ItemInfo* pattern = ItemOf(*part.code);
    // A part without a usable code is looked up by its image name, so its pattern can still be
    // used up.
    if (!pattern) pattern = Items()->Get_ItemInfo(*part.image);
    if (pattern && pattern->m_iItemMaxCount > 0) Items()->Remove_Item(pattern, 1);
    colours.push_back(FirstTint(ItemOf(*part.thread)));
  }
  // Judged while the recipe is still filled; Init further down blanks the names and codes this
  // reads.
  const int setCode = JudgeSetDoll();

  if (ItemManager::ItemInfo* cotton = ItemOf(m_cottonCode)) {
    // With a need of 6, a stock of 10 is reduced by amount and leaves 4. A stock of exactly 6
    // takes the other branch, which names the item by its code and gives no amount.
    if (cotton->m_iItemCount > m_cottonCount) Items()->Remove_Item(cotton, m_cottonCount);
    else Items()->Remove_Item(cotton->m_iItemCode);
  }
  // Counted afresh so the spending matches the recipe being made. A thread shared by three parts
  // is then removed once, with a count of 3.
  Make_ThreadDict(info);
  for (const auto& [code, use] : m_useThreadDict) {
    if (ItemManager::ItemInfo* thread = ItemOf(code)) Items()->Remove_Item(thread, use);
  }
  m_useThreadDict.clear();

  // The shelf record comes first, so the popup's share and naming find the doll under its key.
  const bool isSet = setCode > 0;
  workshop->Add_Doll_InShelf(info, key, setCode);
  if (!isSet) workshop->Set_DollCanSell(key, false);

  PopupManager* popups = PopupManager::instance();
  if (isSet) {
    // The set's own item supplies the doll's name and is added to the player's items below. If the
    // code names no item, the popup gets an empty name.
    ItemManager::ItemInfo* set = ItemOf(setCode);
    popups->Initiate_GettingPopup_Doll(key, "", images, colours, set ? set->m_strKorName : std::string(), true, true, false);
    SeasonPassManager::instance()->Get_Star_forPopup(1);
    Items()->Add_Item(setCode, 1);
    tutorial->Check_Condition(Tuto::MAKE_DOLL, 1, true);
  } else {
    popups->Initiate_GettingPopup_Doll(key, "", images, colours, "", false, false, true);
    // The player names the doll before the popup can close.
    popups->CantTurnOff(true);
    // The doll is reported to After_Named once it has a name, so the tutorial steps of an ordinary
    // doll wait for that, while a set doll does them right here.
    if (PopupNotice* notice = popups->m_popupNotice.get()) notice->m_onDollNamed = &UI_DollMake::After_Named;
  }
  engine::Log::Info("UI_DollMake: doll made onto " + key + (isSet ? " as set " + std::to_string(setCode) : std::string()));

  // From here on info reads blank, since it refers to the recipe being emptied. The code below
  // works from key, setCode and isSet only. Open_Checks then tests the emptied recipe against the
  // reduced stock.
  Init();
  Open_Checks();
  Change_ButtonState_ChooseMode();
  engine::Recorder::Record("Analytics", "ContentInterest", "PageFirst doll");
  engine::Recorder::Record("Analytics", "ContentInterest", "PageSecond doll");

  if (isSet) {
    // The hp is read from the saved record under the key, not from the recipe. Above 0 it marks a
    // doll made wholly of special materials.
    std::shared_ptr<SaveManager::SaveDollInfo> saved = SaveManager::instance()->Get_SaveDollInfo(key);
    if (saved && saved->m_hp > 0) {
      tutorial->Check_Condition(Tuto::MAKE_FIRST_DREAM, 1, true);
      tutorial->Start_Tutorial(TutorialManager::STATE::adventure, false, false);
    }
  }
  QuestManager::instance()->Check_DollRandomQuest();
  MileageShopManager* mileage = MileageShopManager::instance();
  // Mileage is counted only while the event runs, one for each doll made.
  if (mileage->m_isEvent) {
    SeasonPassManager::instance()->Get_Mileage_forPopup(1);
    mileage->MileageCount(mileage->MileageCount() + 1);
  }
  // Hiding comes last because it sets off OnDisable, which gives the main UI and the area back.
  if (tutorial->m_isTuto) gameObject()->SetActive(false);
}

// Uses no member of the screen and finds the shelf through the area, so it works even if the make
// screen has closed by the time the name is entered. Without a shelf the record is left alone, but
// the tutorial steps still run.
void UI_DollMake::After_Named(const std::string& key, int hp) {
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  if (DollShelf* shelf = workshop ? workshop->Shelf() : nullptr) shelf->Set_CantSell(key, true);
  TutorialManager* tutorial = TutorialManager::instance();
  // A doll with hp counts as the first dream before it counts as made; the set branch of MakeDoll
  // checks the two conditions the other way round.
  if (hp > 0) {
    tutorial->Check_Condition(Tuto::MAKE_FIRST_DREAM, 1, true);
    tutorial->Start_Tutorial(TutorialManager::STATE::adventure, false, false);
  }
  tutorial->Check_Condition(Tuto::MAKE_DOLL, 1, true);
}

// ---- set dolls ----

int UI_DollMake::JudgeSetDoll() const { return JudgeSetDoll(*m_dollInfo); }

// Patterns and threads must be listed in the same order, head, body, tail, ear, leg, because the
// judge receives them as parallel arrays. MakeDoll reads a result above 0 as the code of the set's
// item.
int UI_DollMake::JudgeSetDoll(const DollInfo& info) const {
  DollMakeSetJudge::Parts parts;
  parts.patterns = {PatternName(info.m_headCode, info.m_headImageName), PatternName(info.m_bodyCode, info.m_bodyImageName),
                    PatternName(info.m_tailCode, info.m_tailImageName), PatternName(info.m_earCode, info.m_earImageName),
                    PatternName(info.m_legCode, info.m_legImageName)};
  parts.threads = {info.m_headThreadCode, info.m_bodyThreadCode, info.m_tailThreadCode, info.m_earThreadCode,
                   info.m_legThreadCode};
  return DollMakeSetJudge::Judge(parts, false);
}

int UI_DollMake::JudgeSetDoll(const SaveManager::SaveDollInfo& doll) {
  // A saved doll with no part codes, or none for the head, cannot be judged and gives -1. Shorter
  // lists are fine: the helper below reads missing entries as 0.
  if (doll.m_iPartsCodes.empty() || doll.m_iPartsCodes[0] <= 0) return -1;
  auto at = [](const std::vector<int>& codes, size_t i) { return i < codes.size() ? codes[i] : 0; };
  // The saved order is head, body, ear, leg, tail.
  DollMakeSetJudge::Parts parts;
  for (size_t i = 0; i < 5; ++i) {
    // Maps the judge's order to the saved one. At i = 2, the tail, it reads saved entry 4; at i =
    // 3, the ear, entry 2; at i = 4, the leg, entry 3. A saved doll has no image name to fall back
    // on here, so an unknown code gives an empty pattern name.
    static constexpr std::array<size_t, 5> kSaved = {0, 1, 4, 2, 3};
    parts.patterns[i] = PatternName(at(doll.m_iPartsCodes, kSaved[i]), std::string());
    parts.threads[i] = at(doll.m_iThreadCodes, kSaved[i]);
  }
  return DollMakeSetJudge::Judge(parts, true);
}

bool UI_DollMake::IsEarHere(const std::string& species) { return DollMakeSetJudge::IsEarHere(species); }
bool UI_DollMake::IsTailHere(const std::string& species) { return DollMakeSetJudge::IsTailHere(species); }

// ---- the screen's steps ----

namespace {

bool BodyChosen(const Info& info) { return !info.m_bodyImageName.empty() && info.m_bodyImageName != UI_DollMake::kNoBody; }
bool HeadChosen(const Info& info) { return !info.m_headImageName.empty() && info.m_headImageName != UI_DollMake::kNoHead; }

// Looks at the object's own switch and not at its parents, so the answer holds even while the
// screen around it is hidden.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// Null for any other name, "cotton" among them, so previewing a cotton leaves the look unchanged.
int* ThreadOf(Info& info, const std::string& part) {
  if (part == "head") return &info.m_headThreadCode;
  if (part == "body") return &info.m_bodyThreadCode;
  if (part == "leg") return &info.m_legThreadCode;
  if (part == "tail") return &info.m_tailThreadCode;
  if (part == "ear") return &info.m_earThreadCode;
  return nullptr;
}

}  // namespace

// Passing true draws a visible preview again even if neither patterns nor threads differ from the
// last look.
void UI_DollMake::Redraw() {
  Change_Spine(*m_dollInfo, true);
  Change_CostText();
}

// Draws only when the recipe differs from the last drawn look, as it does after a preview. The
// cotton text is left alone.
void UI_DollMake::Reset() { Change_Spine(*m_dollInfo, false); }

std::vector<UI_Doll_AddButton*> UI_DollMake::AddButtons() const {
  std::vector<UI_Doll_AddButton*> buttons;
  if (m_mainButton) {
    if (auto* main = m_mainButton->GetComponent<UI_Doll_AddButton>()) buttons.push_back(main);
  }
  if (m_dollAddIconRoot) {
    for (UI_Doll_AddButton* part : m_dollAddIconRoot->GetComponentsInChildren<UI_Doll_AddButton>(false)) buttons.push_back(part);
  }
  return buttons;
}

// The main add button and the part buttons exclude each other; showing one hides the other.
void UI_DollMake::ShowParts(bool partsShown) {
  if (m_mainButton) m_mainButton->SetActive(!partsShown);
  if (m_dollAddIconRoot) m_dollAddIconRoot->SetActive(partsShown);
}

void UI_DollMake::Change_ButtonState_ChooseMode() {
  for (UI_Doll_AddButton* button : AddButtons()) button->ChangeStates_Choose();
}

// Opens the thread panel in place of the part buttons once all five patterns are chosen; before
// that it does nothing, so it can be called after any choice.
void UI_DollMake::Check_ThreatOpen() {
  const Info& info = *m_dollInfo;
  if (!BodyChosen(info) || !HeadChosen(info) || info.m_earImageName.empty() || info.m_tailImageName.empty() ||
      info.m_legImageName.empty())
    return;
  if (m_dollAddIconRoot) m_dollAddIconRoot->SetActive(false);
  if (m_threatChoose) m_threatChoose->SetActive(true);
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->Clear_DollPaper();
}

// Button states are brought up to date first, because Check_ThreatOpen may hide the part buttons.
// The closing Reset replaces a previewed look with the recipe itself.
void UI_DollMake::ScrollEndEffect() {
  Change_ButtonState_ChooseMode();
  Check_ThreatOpen();
  Reset();
}

void UI_DollMake::Change_Button() {
  Info& info = *m_dollInfo;
  if (!BodyChosen(info)) {
    // No body: the main add button alone, and no pattern drawn (the codes stay for the make rule); an
    // emptied recipe, after making or a reset, starts over there too.
    if (!Shown(m_mainButton) || Shown(m_dollAddIconRoot)) ShowParts(false);
    if (Shown(m_threatChoose)) m_threatChoose->SetActive(false);
    bool drawn = false;
    for (std::string* image : {&info.m_headImageName, &info.m_bodyImageName, &info.m_earImageName, &info.m_legImageName,
                               &info.m_tailImageName}) {
      drawn = drawn || !image->empty();
      image->clear();
    }
    // Redraws only if a name was actually cleared. This branch runs on each frame without a body,
    // and the flag keeps it from asking for a redraw every time.
    if (drawn) Reset();
  } else if (Shown(m_mainButton)) {
    // The body's first choice: the part buttons, unless the thread panel already stands in their place.
    ShowParts(true);
    if (Shown(m_threatChoose) && m_dollAddIconRoot) m_dollAddIconRoot->SetActive(false);
  }
  if (!Shown(m_dollAddIconRoot) || !BodyChosen(info)) return;
  engine::Transform* ear = m_dollAddIconRoot->transform()->Find("Ear");
  const bool head = HeadChosen(info);
  // Ears need a head to sit on, so their button shows only with a head chosen, and an ear chosen
  // earlier is cleared below if the head goes. Once its name is empty the test fails, so this
  // redraws once and not in every frame.
  if (ear) ear->gameObject()->SetActive(head);
  if (!head && !info.m_earImageName.empty()) {
    info.m_earImageName.clear();
    Reset();
  }
}

void UI_DollMake::Refresh_ThraedSlot(Button_Threat::CATEGORY category) {
  if (UI_Doll_ThreatChoose* panel = ThreadPanel()) {
    for (Button_Threat* slot : panel->Slots()) {
      if (slot->GetCategory() != category) continue;
      // A thread slot is blanked only if its code has gone from the counts, which is what
      // Remove_Thread does to threads that ran short. A cotton slot is blanked unconditionally,
      // since the caller has just cleared the cotton.
      if (category == Button_Threat::CATEGORY::cotton || !m_useThreadDict.contains(slot->ITEM_CODE())) slot->Change_Icon();
    }
  }
  Info& info = *m_dollInfo;
  // The codes are written back unchanged; the point is the redraw inside Change_Color, which shows
  // the parts that lost their thread.
  Change_Color("body", info.m_bodyThreadCode);
  Change_Color("ear", info.m_earThreadCode);
  Change_Color("tail", info.m_tailThreadCode);
  Change_Color("leg", info.m_legThreadCode);
  Change_Color("head", info.m_headThreadCode);
}

// Folds both pickers, at opening and at closing, so that none is left standing from the last
// visit.
void UI_DollMake::Disable_Scroll() {
  if (UI_Doll_ThreatChoose* panel = ThreadPanel()) {
    if (panel->m_scroll2) panel->m_scroll2->gameObject()->SetActive(false);
  }
  if (m_paperScroll2) m_paperScroll2->gameObject()->SetActive(false);
}

void UI_DollMake::OnClick_MainButton() { ShowParts(true); }

void UI_DollMake::OnClick_Reset() {
  engine::Ref<UI_DollMake> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup101", [self] { if (self) self->Click_Reset(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, std::string());
}

// Init leaves the five threads at -1, so the recount gives a single entry, -1 with 5, which the
// stock checks skip. The thread panel is hidden here; the main add button returns through
// Change_Button at the next Update.
void UI_DollMake::Click_Reset() {
  Init();
  Make_ThreadDict(*m_dollInfo);
  if (UI_Doll_ThreatChoose* panel = ThreadPanel()) {
    if (panel->m_scroll) panel->m_scroll->SetActive(false);
  }
  if (m_threatChoose) m_threatChoose->SetActive(false);
}

void UI_DollMake::OnClick_HowTo() { Click_HowTo(); }
void UI_DollMake::Click_HowTo() { PopupManager::instance()->Display_HowTo("Howto_DollMake"); }

// Hiding is all it takes: OnDisable then gives back what OnEnable switched off.
void UI_DollMake::OnClick_Close() { gameObject()->SetActive(false); }

// ---- the preview ----

void UI_DollMake::Change_Spine(const DollInfo& info, bool resetColours) {
  // Without a previous look there is nothing to compare with, so nothing is drawn, and none is
  // recorded either.
  if (!m_prevDollInfo) return;
  const Info& prev = *m_prevDollInfo;
  if (m_dollSpine) {
    const bool patterns = info.m_bodyImageName != prev.m_bodyImageName || info.m_headImageName != prev.m_headImageName ||
                          info.m_earImageName != prev.m_earImageName || info.m_tailImageName != prev.m_tailImageName ||
                          info.m_legImageName != prev.m_legImageName;
    const bool threads = info.m_bodyThreadCode != prev.m_bodyThreadCode || info.m_headThreadCode != prev.m_headThreadCode ||
                         info.m_earThreadCode != prev.m_earThreadCode || info.m_tailThreadCode != prev.m_tailThreadCode ||
                         info.m_legThreadCode != prev.m_legThreadCode;
    // A changed pattern switches the preview on. A changed thread alone does not: it is drawn only
    // if the preview is already showing, so choosing colours never brings up a hidden doll.
    if (patterns) m_dollSpine->SetActive(true);
    if (patterns || ((threads || resetColours) && m_dollSpine->activeSelf())) {
      // The preview wears no accessories and no marks; an unthreaded part is drawn white.
      DollInfo look = info;
      // A fresh map is put in and the old one not cleared, because the copied look still shares
      // its map with the description it came from.
      look.m_dollDecos = std::make_shared<DollInfo::DecoMap>();
      look.m_hp = -1;
      DollObject::Set_Doll_withSpine(look, m_dollSpine.get());
    }
  }
  // A clone, so that later edits of the recipe do not alter the remembered look; otherwise the
  // next comparison would find no difference. What is remembered is the look just passed in, even
  // a mere preview, and that is how Reset notices it has to draw the recipe again.
  m_prevDollInfo = info.Clone();
}

void UI_DollMake::Change_AttachmentColor(const std::string& part, engine::Color colour) {
  DollObject::Change_AttachmentColor(m_dollSpine.get(), part, colour);
}

void UI_DollMake::Change_Doll_Preview(BODY type, const std::string& spriteName) {
  // Works on a copy, so the recipe keeps its chosen pattern and the next Redraw or Reset brings
  // that look back.
  Info look = *m_dollInfo;
  if (std::optional<Part> part = PartOf(look, type)) *part->image = spriteName;
  Change_Spine(look, true);
}

// The recipe is not written here either; Set_DollInfo does that. The cotton text is therefore
// counted from the patterns already chosen.
void UI_DollMake::Change_Doll(BODY type, const std::string& spriteName) {
  Change_Doll_Preview(type, spriteName);
  Change_CostText();
}

// Passing false means a thread equal to the one last drawn causes no new drawing, unless a pattern
// differs as well.
void UI_DollMake::Change_Color_preview(const std::string& part, int code) {
  Info look = *m_dollInfo;
  if (int* thread = ThreadOf(look, part)) *thread = code;
  Change_Spine(look, false);
}

}  // namespace game
