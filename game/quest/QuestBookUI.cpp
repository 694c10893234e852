/*
 * Ties together the quest table and open-quest list held by QuestManager, the saved records in
 * SaveManager and the entries drawn on the page. ShowingStep points the page at the manager's
 * list, rebuilds the entries, chooses a quest and passes it to Init, which leaves the drawing to
 * the detail view. A named routine then polls whether the shown quest is cleared, and OnClick
 * branches on that flag, the quest's kind and whether it is open. Claiming, giving up and
 * rerolling end the same way: rebuild the entries, then Init another quest or TurnOffUI. A rebuild
 * destroys the entries, so no ButtonQuest pointer may be kept across ResetQuestButtons.
 */
#include "game/quest/QuestBookUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/OutputManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/ButtonQuest.h"
#include "game/quest/QuestDetailView.h"
#include "game/quest/QuestManager.h"
#include "game/quest/QuestPageLayout.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/story/CutSceneManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

void Toast(const std::string& code) { PopupManager::instance()->Initiate_ToastPopup(Text(code)); }

// Null when there is no area manager, or when the first hall's slot holds no Area_Hall; callers
// must test the result.
Area_Hall* FirstHall() {
  AreaManager* areas = AreaManager::instance();
  return areas ? dynamic_cast<Area_Hall*>(areas->Get_Area(AreaManager::Area_Flag::Hall_First)) : nullptr;
}

// The first check comes before the first wait, so the button is right without a delay of one
// period. The reference is tested again on each round because the page can go away during the
// wait.
engine::Routine PageClearCheck(engine::Ref<QuestBookUI> page) {
  for (;;) {
    if (!page) co_return;
    page->m_isClear = QuestManager::instance()->IsQuestClear(page->m_currentQuestCode);
    page->ChangeButtonState(page->m_isClear);
    co_await engine::WaitSeconds(QuestBookUI::kClearCheckPeriod);
  }
}

// Gives an empty string for a null item, so an unknown item leaves a gap in a text and stops
// nothing.
std::string ItemName(const ItemManager::ItemInfo* item) {
  return item ? OutputManager::instance()->Get_ItemOutput(item->m_strKorName) : std::string();
}

}  // namespace

QuestBookUI* QuestBookUI::Layout(engine::GameObject* page) { return QuestPageLayout::Build(page); }

// Keeps a pointer to the manager's own map and takes it again while it is null or empty, so a
// table filled after the first call is still picked up. Changes made through the result reach the
// manager's data.
std::map<std::string, questData>& QuestBookUI::Table() {
  if (!m_questDataDic || m_questDataDic->empty()) m_questDataDic = &QuestManager::instance()->QuestDataDic();
  return *m_questDataDic;
}

// The pointer leads into the map itself and stays good while that row exists; null means the table
// has no such code.
questData* QuestBookUI::GetQuestData(const std::string& code) {
  auto found = Table().find(code);
  return found == Table().end() ? nullptr : &found->second;
}

// ---- showing and hiding ----

void QuestBookUI::ShowingStep() {
  QuestManager* quests = QuestManager::instance();
  m_needItemText->text = Text("system_0155");
  m_rewardItemText->text = Text("system_0156");
  m_questRibbonText->text = Text("system_0157");
  // From here the page shares the manager's list. Until this line has run, m_currentQuestCodeList
  // points at the page's own m_ownCodeList.
  m_currentQuestCodeList = &quests->m_currentQuestCodes;
  // The entries first: the quest chosen to show depends on which daily quests are still listed.
  ResetQuestButtons();
  const std::string chosen = ChooseQuest();
  if (chosen.empty()) {
    TurnOffUI();
  } else {
    Init(chosen, -1);
    // There may be no entry even for a chosen quest: ResetQuestButtons skips an open code without
    // a table row, while ChooseQuest can still return it as the first open one.
    if (ButtonQuest* entry = FindEntry(chosen)) entry->SelectedMode();
  }
  if (Area_Hall* hall = FirstHall()) {
    // Read before the hall is closed on the next line; in the other order the flag would record
    // the page's own closing, and OnDisable would have nothing to restore.
    m_hallWasOpen = hall->HALL_OPEN();
    hall->Set_Hall_Open(false);
    hall->GetOut_QuestCustomer();
  }
}

void QuestBookUI::OnDisable() {
  // Torn down with the scene: the hall goes with it.
  if (gameObject()->destroyPending()) return;
  // During a cut scene the page returns without touching the hall, so m_hallWasOpen is not applied
  // here.
  if (CutSceneManager::instance()->IsShowing()) return;
  // The sign board decides whether the hall opens again, not the page.
  CutSceneManager::Restore_HallOpen(m_hallWasOpen);
}

// A daily slot counts as live when its record has a code and a time, the table knows the code and
// the time difference is above zero; exactly zero is already over. The output code is written only
// on success.
bool QuestBookUI::LiveDailyRecord(int slot, std::string* code) const {
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(slot);
  if (!record || record->m_strCode.empty() || record->m_strTime.empty()) return false;
  // The table pointer is only tested here, not fetched, because the method is const. A caller has
  // to run Table() first, or no daily quest is ever live.
  if (!m_questDataDic || m_questDataDic->count(record->m_strCode) == 0) return false;
  if (TimeManager::Calculate_TimeDiff(record->m_strTime) <= 0.0) return false;
  *code = record->m_strCode;
  return true;
}

std::string QuestBookUI::ChooseQuest() const {
  QuestManager* quests = QuestManager::instance();
  // Having a daily code is not enough: its entry must be on the list, so an expired daily quest
  // falls through to the next candidate.
  for (const std::string* daily : {&quests->m_currentDailyQuestCode, &quests->m_finDailyQuestCode}) {
    if (!daily->empty() && FindEntry(*daily)) return *daily;
  }
  return m_currentQuestCodeList->empty() ? std::string() : m_currentQuestCodeList->front();
}

ButtonQuest* QuestBookUI::FindEntry(const std::string& code) const {
  if (code.empty()) return nullptr;
  // Placeholder entries made by InitButton_Null are passed over before their code is read.
  for (const engine::Ref<ButtonQuest>& entry : m_buttonList) {
    if (entry && !entry->IsEmpty() && entry->Code() == code) return entry.get();
  }
  return nullptr;
}

// ---- the list ----

ButtonQuest* QuestBookUI::NewEntry() {
  // The index is the size before the new entry is added, so the first entry gets 0.
  ButtonQuest* entry = QuestPageLayout::Entry(this, static_cast<int>(m_buttonList.size()));
  m_buttonList.emplace_back(entry);
  return entry;
}

// The deadline argument is ignored; the time shown comes from the saved record, or is empty when
// there is none.
void QuestBookUI::AddQuest(const std::string& code, const std::string& /*deadline*/, int randItemCode) {
  questData* row = GetQuestData(code);
  if (!row) {
    engine::Log::Warning("QuestBookUI: " + code + " is not a quest of the table");
    return;
  }
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  NewEntry()->InitButton(*row, row->questname, record ? record->m_strTime : std::string(), randItemCode);
  PlaceEntries();
}

void QuestBookUI::ResetQuestButtons() {
  // Binds the table before LiveDailyRecord needs it. With no open quests the loop below never
  // calls GetQuestData, so nothing else here would do it.
  Table();
  // Deferred: the list is rebuilt from inside an entry's own frame step and its own buttons.
  for (engine::Ref<ButtonQuest>& entry : m_buttonList) {
    if (!entry) continue;
    entry->gameObject()->SetActive(false);
    engine::GameObject::Destroy(entry->gameObject());
  }
  m_buttonList.clear();
  SaveManager* save = SaveManager::instance();
  for (const std::string& code : *m_currentQuestCodeList) {
    questData* row = GetQuestData(code);
    if (!row) {
      engine::Log::Warning("QuestBookUI: open quest " + code + " has no row");
      continue;
    }
    const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code);
    NewEntry()->InitButton(*row, row->questname, record ? record->m_strTime : std::string(), -1);
  }
  while (m_buttonList.size() < static_cast<size_t>(kMaxEntries)) NewEntry()->InitButton_Null();
  // The daily quests and the event quest go on top while they run.
  for (int slot : {QuestManager::kFinalDailySlot, QuestManager::kDailySlot}) {
    std::string code;
    // Runs before the lookups below: it proves that the slot has a record and that the code has a
    // row. Without that, operator[] would insert an empty row into the manager's table.
    if (!LiveDailyRecord(slot, &code)) continue;
    const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(slot);
    ButtonQuest* entry = NewEntry();
    entry->InitButton((*m_questDataDic)[code], (*m_questDataDic)[code].questname, record->m_strTime, -1);
    // Each later entry goes above the earlier ones, so the order from the top is event quest,
    // daily slot, final daily slot, then the open quests and placeholders. These extra entries
    // come after the padding and are not counted in kMaxEntries: with 3 open quests there are 2
    // placeholders, and both daily quests bring the list to 7.
    entry->transform()->SetAsFirstSibling();
  }
  if (const questData* event = QuestManager::instance()->EventQuestController().Get_CurrentEventQuest()) {
    ButtonQuest* entry = NewEntry();
    entry->InitButton(*event, event->questname, "", -1);
    entry->transform()->SetAsFirstSibling();
  }
  PlaceEntries();
}

void QuestBookUI::PlaceEntries() { QuestPageLayout::PlaceEntries(m_buttonRoot); }

void QuestBookUI::InitButtonSelectedState() {
  for (engine::Ref<ButtonQuest>& entry : m_buttonList) {
    if (entry) entry->UnSelectedMode();
  }
}

// Handles both an open quest and one that merely still holds a slot in its record, then shows
// whichever quest ChooseQuest offers next.
void QuestBookUI::RemoveQuestButton(const std::string& code, bool daily) {
  QuestManager* quests = QuestManager::instance();
  SaveManager* save = SaveManager::instance();
  const bool open = std::find(m_currentQuestCodeList->begin(), m_currentQuestCodeList->end(), code) != m_currentQuestCodeList->end();
  if (open) {
    // Through the manager, so the clear flag goes, the slots renumber and no two records share a slot.
    quests->Remove_Quest(code);
  } else if (!daily) {
    if (const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code); record && record->m_iNumber != -1) {
      // Frees the slot by writing number -1 and an empty time, but keeps the counts. A record in
      // slot 2 with a complete count of 3 is saved as slot -1, still with 3, so
      // Get_TotalClearCount does not lose it.
      save->Save_Quest(code, "", -1, record->m_iCompleteCount, record->m_iRequireCount, record->m_iCurrentCount);
    }
  }
  // The whole list is rebuilt instead of dropping one entry, so the padding up to kMaxEntries is
  // worked out again.
  ResetQuestButtons();
  const std::string next = ChooseQuest();
  if (next.empty()) TurnOffUI();
  else Init(next, -1);
}

// ---- the detail ----

void QuestBookUI::ClearRows() {
  for (auto* list : {&m_needItemList, &m_gainItemList, &m_giveItemList}) {
    // Deferred, as the entries: this runs inside other components' frame steps.
    for (engine::Ref<engine::GameObject>& icon : *list) {
      if (!icon) continue;
      icon->SetActive(false);
      engine::GameObject::Destroy(icon.get());
    }
    list->clear();
  }
}

// The old rows go before the detail view adds new ones to the same three lists. Only m_SelectCode
// is set directly here; m_currentQuestCode, which the action button uses, is not.
void QuestBookUI::Init(const std::string& code, int itemCode) {
  m_SelectCode = code;
  ClearRows();
  Init_QuestUI(code, itemCode);
  SaveManager* save = SaveManager::instance();
  // An existing record is written back with its own values; a quest without a record does not gain
  // one by being looked at.
  if (const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code)) {
    save->Save_Quest(code, record->m_strTime, record->m_iNumber, record->m_iCompleteCount, record->m_iRequireCount,
                     record->m_iCurrentCount);
  }
}

void QuestBookUI::TurnOffUI() {
  // Stopped first, so the routine does not go on asking about an empty code and relabelling the
  // button. With m_currentQuestCode cleared, OnClick and RemoveQuest return at once.
  Stop_CheckIsClear();
  m_currentQuestCode.clear();
  m_cover->SetActive(true);
  m_giveItemIcon->SetActive(false);
  Set_Spine("tutoman");
  m_coverText->text = Text("system_0063");
  m_contextText->text.clear();
  m_titleText->text.clear();
  ClearRows();
}

void QuestBookUI::TurnOnUI() {
  m_cover->SetActive(true);
  m_giveItemIcon->SetActive(false);
  m_titleText->text.clear();
}

void QuestBookUI::Init_QuestUI(const std::string& code, int itemCode) { m_detail->Init_QuestUI(code, itemCode); }

void QuestBookUI::Set_Event() { m_detail->Set_Event(); }

void QuestBookUI::Set_Spine(const std::string& owner) { m_detail->Set_Spine(owner); }

void QuestBookUI::CreateItemUI(const std::string& name, int count, Item_Quest::TYPE type, engine::Transform* parent,
                               std::vector<engine::Ref<engine::GameObject>>& list, const std::string& questKind) {
  m_detail->CreateItemUI(name, count, type, parent, list, questKind);
}

// Started under the name kClearCheck, which is how Stop_CheckIsClear finds it again.
void QuestBookUI::Start_CheckIsClear() { StartCoroutine(PageClearCheck(engine::Ref<QuestBookUI>(this)), kClearCheck); }

void QuestBookUI::Stop_CheckIsClear() { StopCoroutine(kClearCheck); }

// The order of the cases matters: a cleared quest can be claimed whatever its kind, and
// DQuest_0001 must be caught before the general daily case. Uncleared, it gets button_null, while
// another daily quest gets the ad icon. A code with no row has an empty kind and falls to the last
// case. OnClick branches the same way, so change both together.
void QuestBookUI::ChangeButtonState(bool cleared) {
  const questData* row = GetQuestData(m_currentQuestCode);
  const std::string kind = row ? row->kind : std::string();
  if (cleared) m_button->Initiate(Text("toast_0096"), "", "button_red", "");
  else if (m_isEvent || kind == "MandatoryQuest" || (kind == "DailyQuest" && m_currentQuestCode == "DQuest_0001"))
    m_button->Initiate(Text("toast_0135"), "", "button_null", "");
  else if (kind == "DailyQuest") m_button->Initiate(Text("system_0552"), "", "button_normal", "icon_ad");
  else m_button->Initiate(Text("toast_0095"), "", "button_normalred", "");
}

// ---- the action button ----

void QuestBookUI::OnClick() {
  QuestManager* quests = QuestManager::instance();
  // A copy, because TurnOffUI can clear m_currentQuestCode while this method is still using the
  // code.
  const std::string code = m_currentQuestCode;
  if (code.empty()) return;
  if (m_isEvent) {
    if (!quests->EventQuestController().Is_CurrentQuestClear()) {
      Toast("toast_0135");
      return;
    }
    SoundManager::instance()->Play_Audio("sfx_button2");
    // This flag is from the last clear check and can trail the live answer above by about one
    // kClearCheckPeriod; until it is set, a tap only plays the sound.
    if (!m_isClear) return;
    if (ButtonQuest* entry = FindEntry(code)) entry->OnClick_clear();
    Toast("toast_0096");
    return;
  }
  const bool open = std::find(m_currentQuestCodeList->begin(), m_currentQuestCodeList->end(), code) != m_currentQuestCodeList->end();
  const bool daily = code == quests->m_currentDailyQuestCode || code == quests->m_finDailyQuestCode;
  // A quest that is neither open nor daily is taken on by this tap, so nothing below runs for it.
  if (!open && !daily) {
    AddQuest(code, "", -1);
    Init(code, -1);
    Toast("toast_0094");
    return;
  }
  // The entry is found by its code: the list may hold no entry for the quest (a daily quest whose time
  // ran out), and a fixed position could pay another quest.
  ButtonQuest* entry = FindEntry(code);
  if (!entry) {
    engine::Log::Warning("QuestBookUI: no entry for " + code + "; the claim is refused");
    return;
  }
  SoundManager::instance()->Play_Audio("sfx_button2");
  const questData* row = GetQuestData(code);
  const std::string kind = row ? row->kind : std::string();
  if (m_isClear) {
    // Both lists are copied out now, since RemoveQuestButton rebuilds the list and destroys this
    // entry.
    const std::vector<int> rewards = entry->GetRewardItemCode();
    const std::vector<int> counts = entry->GetRewardItemCount();
    // A refused claim ends here: no popup appears and the entry stays.
    if (!quests->Claim_Quest(code)) return;
    Toast("toast_0096");
    // Must come before RemoveQuestButton, as the popup reads m_currentQuestCode and
    // m_randItemCode, which belong to the claimed quest only until the page moves on.
    DisplayGettingPopup(rewards, counts);
    RemoveQuestButton(code, false);
    return;
  }
  if (kind == "MandatoryQuest" || (kind == "DailyQuest" && code == "DQuest_0001")) {
    Toast("toast_0135");
  } else if (kind == "DailyQuest") {
    Show_AD();
  } else {
    // The popup's answer arrives later, perhaps after the page is gone, so the callback holds a
    // reference it can test instead of a bare this.
    engine::Ref<QuestBookUI> self(this);
    PopupManager::instance()->Initiate_SimplePopup(kind == "NormalQuest" ? "simplepopup18" : "simplepopup19",
                                                   [self] {
                                                     if (self) self->RemoveQuest();
                                                   },
                                                   nullptr, ResourceManager::ATLAS::Icon, "", 0, std::string());
    Toast("toast_0095");
  }
  if (quests->IsClearQuest_butCantClear(code)) Toast("toast_0214");
}

void QuestBookUI::RemoveQuest() {
  const std::string code = m_currentQuestCode;
  // The answer to the give-up popup can arrive when the page no longer shows a quest; there is
  // then nothing to remove.
  if (code.empty()) return;
  QuestManager::instance()->Remove_Quest(code);
  RemoveQuestButton(code, false);
}

void QuestBookUI::OnClick_HowTo() {
  const std::string& code = m_currentQuestCode;
  // Quests about buying something open the shop on it; the rest show their how-to page.
  auto openShop = [](ItemManager::SHOP_TYPE type, const std::string& category, const std::string& sub) {
    StoreManager* store = StoreManager::instance();
    store->Open_Shop(type);
    store->ChangeCategory(category);
    store->ChangeSubCategory(category, sub);
  };
  if (code == "NQuest_0001" || code == "NQuest_0002") {
    openShop(ItemManager::SHOP_TYPE::material, "tea_mat", "all");
  } else if (code == "NQuest_0005" || code == "NQuest_0007" || code == "NQuest_0008") {
    openShop(ItemManager::SHOP_TYPE::material, "harvest", "all");
  } else if (code == "NQuest_0009") {
    openShop(ItemManager::SHOP_TYPE::currency, "Item", "c_doll");
    // Follows openShop, so the scroll applies to the currency shop already opened on its Item and
    // c_doll categories.
    StoreManager::instance()->ChangeScrollValue_ItemName_currency("item_adddoll1");
  } else if (code == "MQuest_0021") {
    StoreManager::instance()->Open_SpecialShop();
  } else if (code == "MQuest_0030") {
    if (UI_Main* main = UIManager::instance()->UI_MAIN(); main && main->m_noteUI) main->m_noteUI->SetActive(false);
    AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Tea_Harvest);
  } else if (const questData* row = GetQuestData(code)) {
    // A code with neither a special case nor a table row opens nothing; only the button sound
    // below is heard.
    PopupManager::instance()->Display_HowTo(row->howto);
  }
  SoundManager::instance()->Play_Audio("sfx_button2");
}

void QuestBookUI::OnClick_GiveItemChat() {
  if (m_giveItemChat) m_giveItemChat->SetActive(!m_giveItemChat->activeInHierarchy());
}

// ---- the daily reroll ----

void QuestBookUI::Show_AD() {
  // Blocks a second ad while one is pending. Both outcomes, Reset_DailyQuest and
  // Fail_ResetDailyQuest, set the flag again; a new way out of the ad must do so too, or the
  // reroll stays blocked.
  if (!m_canReset) return;
  m_canReset = false;
  engine::Ref<QuestBookUI> self(this);
  MoPubManager::instance()->Show_Reward_Ad(
      [self] {
        if (self) self->Reset_DailyQuest();
      },
      [self] {
        if (self) self->Fail_ResetDailyQuest();
      },
      "", "");
}

void QuestBookUI::Reset_DailyQuest() {
  QuestManager* quests = QuestManager::instance();
  // The manager draws the new quest first, since the rebuild on the next line reads the saved
  // daily records.
  quests->Reset_DailyQuest();
  ResetQuestButtons();
  // The new list may hold no entry for the drawn quest; the page then shows what it can.
  const std::string code = quests->m_currentDailyQuestCode;
  if (!code.empty() && GetQuestData(code)) Init(code, -1);
  else if (const std::string next = ChooseQuest(); !next.empty()) Init(next, -1);
  else TurnOffUI();
  // Runs after the rebuild, so the animation plays on the new entry and not on one waiting to be
  // destroyed.
  Event_QuestButton(code);
  Toast("toast_0005");
  m_canReset = true;
}

void QuestBookUI::Fail_ResetDailyQuest() {
  Toast("toast_0006");
  m_canReset = true;
}

void QuestBookUI::Event_QuestButton(const std::string& code) {
  for (engine::Ref<ButtonQuest>& entry : m_buttonList) {
    if (entry && !entry->IsEmpty() && entry->Code() == code) entry->Enable_Anim();
  }
}

// ---- the reward popup ----

void QuestBookUI::DisplayGettingPopup(const std::vector<int>& itemCodes, const std::vector<int>& counts) {
  // DQuest_0001 gets no popup, and by returning here it also skips the star and mileage below.
  if (m_currentQuestCode == "DQuest_0001") return;
  const questData* row = GetQuestData(m_currentQuestCode);
  if (!row) return;
  std::string context = row->questname;
  // The brace is looked for in the quest's context, but it is the quest's name that gets filled
  // in. An m_randItemCode below 1 means no item, and an empty name is put in its place.
  if (TextUtil::Contains(row->context, "{") && row->kind != "DailyQuest") {
    const ItemManager::ItemInfo* item = m_randItemCode >= 1 ? ItemManager::instance()->Get_ItemInfo(m_randItemCode) : nullptr;
    context = TextFormat::Format(row->questname, {item ? ItemName(item) : std::string()});
  }
  PopupManager::instance()->Initiate_GettingPopup(Text("system_0166"), "toast_0138", itemCodes, PopupNotice::POPUP_TYPE::NORMAL, context);
  // Follows the call that starts the popup, as the counts are passed separately from the item
  // codes.
  PopupManager::instance()->Set_GettingCounts(counts);
  if (row->kind == "DailyQuest") {
    // A daily quest adds one star, and two mileage while the mileage event runs: a count of 10
    // becomes 12.
    SeasonPassManager::instance()->Get_Star_forPopup(1);
    if (MileageShopManager* mileage = MileageShopManager::instance(); mileage->m_isEvent) {
      SeasonPassManager::instance()->Get_Mileage_forPopup(2);
      mileage->MileageCount(mileage->MileageCount() + 2);
    }
  }
}

void QuestBookUI::DisplayGettingPopup(int itemCode) {
  PopupManager::instance()->Initiate_GettingPopup(Text("system_0166"), "toast_0138", itemCode, PopupNotice::POPUP_TYPE::NORMAL);
}

// ---- queries ----

std::string QuestBookUI::GetQuestCode(int number) {
  const std::string wanted = std::to_string(number);
  QuestManager* quests = QuestManager::instance();
  Table();
  // Walks the manager's table order, not the map's alphabetical order, so if two rows carry the
  // same number the earlier one in the table wins. Numbers are compared as text: 7 matches "7" but
  // not "07".
  for (const std::string& code : quests->m_tableOrder) {
    const questData* row = GetQuestData(code);
    if (row && std::find(row->number.begin(), row->number.end(), wanted) != row->number.end()) return code;
  }
  return "";
}

int QuestBookUI::Get_CurrentQuestCount() {
  // Not a plain query: an empty list is first refilled from save slots 0 to 2, leaving out records
  // completed at least once. Once ShowingStep has run, the codes go into the manager's own list.
  if (m_currentQuestCodeList->empty()) {
    for (int slot = 0; slot < 3; ++slot) {
      const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(slot);
      if (record && !record->m_strCode.empty() && record->m_iCompleteCount <= 0) m_currentQuestCodeList->push_back(record->m_strCode);
    }
  }
  return static_cast<int>(m_currentQuestCodeList->size());
}

// Sums over the whole table, not just the open quests; rows without a record add nothing, so
// records with 3 and 1 completions give 4.
int QuestBookUI::Get_TotalClearCount() {
  int total = 0;
  for (const auto& [code, row] : Table()) {
    if (const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code)) total += record->m_iCompleteCount;
  }
  return total;
}

void QuestBookUI::Test_Clear_Quest() {
  if (m_SelectCode.empty()) return;
  QuestManager::instance()->Check_ClearQuest(m_SelectCode);
  // Cleared after use, so a second call does nothing until Init selects a quest again.
  m_SelectCode.clear();
}

// Replaces a leading bracketed part with the content: "{0} tea" with "Milk" gives "Milk tea". A
// text that does not start with '{' is cut after its first ']' instead, and without the closing
// mark the content is simply put in front.
std::string QuestBookUI::MakeContext(const std::string& text, const std::string& content) {
  const char mark = !text.empty() && text.front() == '{' ? '}' : ']';
  const size_t at = text.find(mark);
  return at == std::string::npos ? content + text : content + text.substr(at + 1);
}

}  // namespace game
