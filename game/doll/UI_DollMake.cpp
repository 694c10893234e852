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
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollMakeSetJudge.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_Doll.h"
#include "game/hall/AreaManager.h"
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

void Note(std::string_view call, std::string_view detail = {}) { engine::Recorder::Record("UI_DollMake", call, detail); }

ItemManager* Items() { return ItemManager::instance(); }

ItemManager::ItemInfo* ItemOf(int code) { return code > 0 ? Items()->Get_ItemInfo(code) : nullptr; }

std::string FirstTint(const ItemManager::ItemInfo* item) {
  return item && item->m_colTint && !item->m_colTint->empty() ? item->m_colTint->front() : std::string();
}

bool IsSpecial(int code) {
  const ItemManager::ItemInfo* item = ItemOf(code);
  return item && item->m_strSubInfo == kSpecial;
}

// A part of a description: its image name, pattern code and thread code.
struct Part {
  std::string* image;
  int* code;
  int* thread;
};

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
  const ItemManager::ItemInfo* item = code > 0 ? Items()->Get_ItemInfo(code) : nullptr;
  return item ? item->m_strVariableName : image;
}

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
  if (!m_cottonCountText) {
    m_cottonCountText = engine::UiBuilder::CreateText(gameObject(), "CottonCount", "", 40, engine::TextAnchor::MiddleCenter,
                                                      {300.0f, 70.0f});
    m_cottonCountText->raycastTarget = false;
    engine::UiBuilder::Place(engine::UiBuilder::RectOf(m_cottonCountText.get()), {0.5f, 0.0f}, {0.0f, 260.0f});
  }
  if (!m_makeButton) {
    ButtonPopup* button = ButtonPopup::Layout(gameObject(), "MakeDollButton", {360.0f, 130.0f});
    engine::UiBuilder::Place(engine::UiBuilder::RectOf(button), {0.5f, 0.0f}, {0.0f, 140.0f});
    engine::Ref<UI_DollMake> self(this);
    button->onClick.AddListener([self] {
      if (self) self->Click_MakeDoll();
    });
    m_makeButton = button;
  }
}

void UI_DollMake::RemapReferences(const engine::CloneMap& map) {
  m_cottonCountText = map.Map(m_cottonCountText.get());
  m_makeButton = map.Map(m_makeButton.get());
}

void UI_DollMake::OnEnable() {
  Open_Checks();
  m_shownLive.reset();
  Chcek_DollMake();
}

void UI_DollMake::Update() { Chcek_DollMake(); }

void UI_DollMake::Open_Checks() {
  if (!Check_ItemCanUse_Thread()) Remove_Thread();
  if (!Check_ItemCanUse_Cotton()) Remove_Cotton();
  if (!Check_ItemCanUse_Paper()) Remove_Paper();
  Redraw();
}

UI_Doll* UI_DollMake::Workshop() const {
  if (auto* screen = GetComponentInParent<UI_Doll>(true)) return screen;
  return UIManager::instance()->UI_DOLL();
}

// ---- the recipe ----

void UI_DollMake::Init() {
  Info& info = *m_dollInfo;
  for (BODY type : {BODY::head, BODY::body, BODY::ear, BODY::leg, BODY::tail}) {
    Part part = *PartOf(info, type);
    part.image->clear();
    *part.code = 0;
    *part.thread = 0;
  }
  m_cottonCode = 0;
  Redraw();
  for (const char* part : {"body", "ear", "tail", "leg", "head"}) Change_Color(part, -1);
  m_useThreadDict.clear();
}

void UI_DollMake::Set_DollInfo(BODY type, int itemCode) {
  ItemManager::ItemInfo* item = ItemOf(itemCode);
  if (!item) {
    engine::Log::Warning("UI_DollMake: no pattern of code " + std::to_string(itemCode));
    return;
  }
  Set_DollInfo(type, *item);
  Redraw();
}

void UI_DollMake::Set_DollInfo(BODY type, const ItemManager::ItemInfo& item) {
  Redraw();
  std::optional<Part> part = PartOf(*m_dollInfo, type);
  if (!part) return;
  *part->image = item.m_strMainSpriteName;
  *part->code = item.m_iItemCode;
}

int UI_DollMake::Get_ThreadCode(BODY type) const {
  if (!m_dollInfo) return -1;
  std::optional<Part> part = PartOf(*m_dollInfo, type);
  return part ? *part->code : -1;
}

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

void UI_DollMake::Make_ThreadDict(const DollInfo& info) {
  m_useThreadDict.clear();
  for (int code : {info.m_bodyThreadCode, info.m_earThreadCode, info.m_headThreadCode, info.m_legThreadCode,
                   info.m_tailThreadCode})
    ++m_useThreadDict[code];
}

int UI_DollMake::Get_CurrentUseItemCount(int itemCode) const {
  auto it = m_useThreadDict.find(itemCode);
  return it == m_useThreadDict.end() ? 0 : it->second;
}

// ---- availability ----

bool UI_DollMake::Check_ItemCanUse_Thread() const {
  for (const auto& [code, use] : m_useThreadDict) {
    const ItemManager::ItemInfo* thread = ItemOf(code);
    if (thread && thread->m_iItemCount < use) return false;
  }
  return true;
}

bool UI_DollMake::Check_ItemCanUse_Cotton() const {
  const ItemManager::ItemInfo* cotton = ItemOf(m_cottonCode);
  return cotton && cotton->m_iItemCount >= m_cottonCount;
}

bool UI_DollMake::Check_ItemCanUse_Paper() const {
  const Info& info = *m_dollInfo;
  for (int code : {info.m_headCode, info.m_bodyCode, info.m_earCode, info.m_legCode, info.m_tailCode}) {
    if (code < 1) continue;
    const ItemManager::ItemInfo* pattern = ItemOf(code);
    if (!pattern || pattern->m_iItemCount < 1) return false;
  }
  return true;
}

void UI_DollMake::Remove_Thread() {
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

void UI_DollMake::Remove_Paper() { Init(); }

// ---- the cotton text and the make button ----

void UI_DollMake::Change_CostText() {
  const Info& info = *m_dollInfo;
  const std::array<int, 5> patterns = {info.m_headCode, info.m_bodyCode, info.m_earCode, info.m_legCode, info.m_tailCode};
  for (int code : patterns) {
    if (code < 1) return;
  }
  Make_ThreadDict(info);
  int need = 0;
  for (int code : patterns) need += CottonNote(ItemOf(code));
  m_cottonCount = need;
  const ItemManager::ItemInfo* cotton = ItemOf(m_cottonCode);
  const int shortfall = std::max(0, need - (cotton ? cotton->m_iItemCount : 0));
  if (!m_cottonCountText) return;
  m_cottonCountText->text = "X" + std::to_string(need);
  m_cottonCountText->color = m_cottonCode >= 1 && shortfall >= 1 ? Constant::g_colRed : Constant::Convert_HexToColor(kNeutralCost);
}

bool UI_DollMake::PatternsChosen() const {
  const Info& info = *m_dollInfo;
  return !info.m_bodyImageName.empty() && info.m_bodyImageName != kNoBody && !info.m_headImageName.empty() &&
         info.m_headImageName != kNoHead && !info.m_earImageName.empty() && !info.m_legImageName.empty() &&
         !info.m_tailImageName.empty();
}

bool UI_DollMake::IsComplete() const {
  const Info& info = *m_dollInfo;
  for (int thread : {info.m_headThreadCode, info.m_bodyThreadCode, info.m_earThreadCode, info.m_legThreadCode,
                     info.m_tailThreadCode}) {
    if (thread <= 0) return false;
  }
  return PatternsChosen() && m_cottonCode > 0;
}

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
  if (!m_canMakeDoll) {
    PopupManager::instance()->Initiate_ToastPopup(PatternsChosen() ? "toast_0098" : "toast_0097");
    return;
  }
  if (TutorialManager::instance()->m_isTuto) Note("OnClick_Create");
  Info& info = *m_dollInfo;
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
  if (key.empty()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0166");
    return;
  }
  TutorialManager* tutorial = TutorialManager::instance();
  if (tutorial->m_isTuto) workshop->OnClick_ButtonShelfUI();

  Info& info = *m_dollInfo;
  std::vector<std::string> images;
  std::vector<std::string> colours;
  for (const Part& part : MakingOrder(info)) {
    images.push_back(*part.image);
    // A pattern that stays in stock (no maximum count) is reused; the others are used up.
    ItemManager::ItemInfo* pattern = ItemOf(*part.code);
    if (!pattern) pattern = Items()->Get_ItemInfo(*part.image);
    if (pattern && pattern->m_iItemMaxCount > 0) Items()->Remove_Item(pattern, 1);
    colours.push_back(FirstTint(ItemOf(*part.thread)));
  }
  const int setCode = JudgeSetDoll();

  if (ItemManager::ItemInfo* cotton = ItemOf(m_cottonCode)) {
    if (cotton->m_iItemCount > m_cottonCount) Items()->Remove_Item(cotton, m_cottonCount);
    else Items()->Remove_Item(cotton->m_iItemCode);
  }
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
    ItemManager::ItemInfo* set = ItemOf(setCode);
    popups->Initiate_GettingPopup_Doll(key, "", images, colours, set ? set->m_strKorName : std::string(), true, true, false);
    SeasonPassManager::instance()->Get_Star_forPopup(1);
    Items()->Add_Item(setCode, 1);
    tutorial->Check_Condition(Tuto::MAKE_DOLL, 1, true);
  } else {
    popups->Initiate_GettingPopup_Doll(key, "", images, colours, "", false, false, true);
    // The player names the doll before the popup can close.
    popups->CantTurnOff(true);
    if (PopupNotice* notice = popups->m_popupNotice.get()) notice->m_onDollNamed = &UI_DollMake::After_Named;
  }
  engine::Log::Info("UI_DollMake: doll made onto " + key + (isSet ? " as set " + std::to_string(setCode) : std::string()));

  Init();
  Open_Checks();
  Change_ButtonState_ChooseMode();
  engine::Recorder::Record("Analytics", "ContentInterest", "PageFirst doll");
  engine::Recorder::Record("Analytics", "ContentInterest", "PageSecond doll");

  if (isSet) {
    std::shared_ptr<SaveManager::SaveDollInfo> saved = SaveManager::instance()->Get_SaveDollInfo(key);
    if (saved && saved->m_hp > 0) {
      tutorial->Check_Condition(Tuto::MAKE_FIRST_DREAM, 1, true);
      tutorial->Start_Tutorial(TutorialManager::STATE::adventure, false, false);
    }
  }
  QuestManager::instance()->Check_DollRandomQuest();
  MileageShopManager* mileage = MileageShopManager::instance();
  if (mileage->m_isEvent) {
    SeasonPassManager::instance()->Get_Mileage_forPopup(1);
    mileage->MileageCount(mileage->MileageCount() + 1);
  }
  if (tutorial->m_isTuto) gameObject()->SetActive(false);
}

void UI_DollMake::After_Named(const std::string& key, int hp) {
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  if (DollShelf* shelf = workshop ? workshop->Shelf() : nullptr) shelf->Set_CantSell(key, true);
  TutorialManager* tutorial = TutorialManager::instance();
  if (hp > 0) {
    tutorial->Check_Condition(Tuto::MAKE_FIRST_DREAM, 1, true);
    tutorial->Start_Tutorial(TutorialManager::STATE::adventure, false, false);
  }
  tutorial->Check_Condition(Tuto::MAKE_DOLL, 1, true);
}

// ---- set dolls ----

int UI_DollMake::JudgeSetDoll() const { return JudgeSetDoll(*m_dollInfo); }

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
  if (doll.m_iPartsCodes.empty() || doll.m_iPartsCodes[0] <= 0) return -1;
  auto at = [](const std::vector<int>& codes, size_t i) { return i < codes.size() ? codes[i] : 0; };
  // The saved order is head, body, ear, leg, tail.
  DollMakeSetJudge::Parts parts;
  for (size_t i = 0; i < 5; ++i) {
    static constexpr std::array<size_t, 5> kSaved = {0, 1, 4, 2, 3};
    parts.patterns[i] = PatternName(at(doll.m_iPartsCodes, kSaved[i]), std::string());
    parts.threads[i] = at(doll.m_iThreadCodes, kSaved[i]);
  }
  return DollMakeSetJudge::Judge(parts, true);
}

bool UI_DollMake::IsEarHere(const std::string& species) { return DollMakeSetJudge::IsEarHere(species); }
bool UI_DollMake::IsTailHere(const std::string& species) { return DollMakeSetJudge::IsTailHere(species); }

// ---- the preview and the part buttons ----

void UI_DollMake::Redraw() {
  Note("Change_Spine");
  Change_CostText();
}

void UI_DollMake::Change_Doll_Preview(BODY type, const std::string& spriteName) {
  Note("Change_Doll_Preview", engine::Recorder::Join({std::to_string(static_cast<int>(type)), spriteName}));
}

void UI_DollMake::Change_Doll(BODY type, const std::string& spriteName) {
  Change_Doll_Preview(type, spriteName);
  Change_CostText();
}

void UI_DollMake::Change_ButtonState_ChooseMode() { Note("Change_ButtonState_ChooseMode"); }
void UI_DollMake::Check_ThreatOpen() { Note("Check_ThreatOpen"); }
void UI_DollMake::Reset() { Note("Reset"); }

}  // namespace game
