/*
 * Keeps one order record per seat and shows the record of the seat in m_index as a tea bill and a
 * doll bill, which a click passes to the bill popup. The Init methods fill a record when an order
 * is made. A tea order is also saved as text under the seat's key, and Load_TeaBill reads it back;
 * the doll fields are not part of that text. m_index is shared state: Save_OrderTea builds its key
 * from it, so it must be set before saving.
 */
#include "game/hall/Hall_BillButton.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/UI_Hall.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

bool IsAnimalName(const std::string& name) { return TextUtil::Contains(name, "animal_"); }

// Keeps empty parts: "a//3" gives "a", "" and "3". An empty value gives one empty part, which the
// callers' length checks turn away.
std::vector<std::string> SplitSlash(const std::string& value) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = value.find('/', start);
    parts.push_back(value.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

void Hall_BillButton::Start() {
  if (!m_UI) m_UI = gameObject()->GetComponentInParent<UI_Hall>(true);
}

void Hall_BillButton::OnEnable() {
  if (!m_UI) m_UI = gameObject()->GetComponentInParent<UI_Hall>(true);
  Refresh_Button();
}

// Sized once to four seats. Before that Record returns null for every seat, and the methods that
// depend on it return early.
void Hall_BillButton::Make_Infos() {
  if (infos.empty()) infos.assign(4, Info{});
}

Hall_BillButton::Info* Hall_BillButton::Record(int seat) {
  if (seat < 0 || seat >= static_cast<int>(infos.size())) return nullptr;
  return &infos[static_cast<size_t>(seat)];
}

// Being const, it looks the screen up without storing it when Start and OnEnable have not yet done
// so.
Hall_Customer* Hall_BillButton::Customer(int seat) const {
  UI_Hall* screen = m_UI ? m_UI.get() : gameObject()->GetComponentInParent<UI_Hall>(true);
  return screen ? screen->Get_Customer(seat) : nullptr;
}

void Hall_BillButton::Set_New(engine::GameObject* bill, bool on) {
  if (!bill) return;
  if (NewIcon* badge = bill->GetComponentInChildren<NewIcon>(true)) badge->IsActive(on);
}

void Hall_BillButton::Init_Tea(const std::string& customerName, int seat, int teaCode, int lineNumber) {
  Make_Infos();
  Info* r = Record(seat);
  if (!r) return;
  int line = customerName == "questman" ? 0 : lineNumber;
  TutorialManager* tutorials = TutorialManager::instance();
  if (tutorials->Can_Start_Tuto(TutorialManager::STATE::plant) &&
      tutorials->Check_TutoCondition_withData(TutorialManager::STATE::plant)) {
    line = 0;
  } else if (tutorials->Can_Start_Tuto(TutorialManager::STATE::spinning_help) &&
             !QuestManager::instance()->CanUseHere(QuestManager::OPEN::FIX_DOLL) && line >= 2) {
    line = 1;
  }
  if (IsAnimalName(customerName)) line = 1;
  Set_New(m_billTea.get(), true);
  *r = Info{customerName, teaCode, "", "", nullptr, line};
  // Set before saving, because the save key comes from m_index. The record was replaced whole, so
  // a doll the seat had before is gone, and the saved open count restarts at 0.
  m_index = seat;
  Save_OrderTea(customerName, teaCode, line, 0);
}

void Hall_BillButton::Init(const std::string& customerName, int seat, int teaCode, int lineNumber,
                           const std::string& dollKey, const std::string& dollName) {
  Make_Infos();
  Info* r = Record(seat);
  if (!r) return;
  const int line = IsAnimalName(customerName) ? 1 : customerName == "questman" ? 0 : lineNumber;
  // Has to run while m_index still names the previous seat and the record still holds its old
  // doll, since both are compared in there.
  Take_Snapshot(*r, m_index, dollKey, dollName);
  m_index = seat;
  Set_New(m_billTea.get(), true);
  Set_New(m_billDoll.get(), true);
  r->m_customerName = customerName;
  r->m_itemCode = teaCode;
  r->m_dollKey = dollKey;
  r->m_menuDictNum = line;
  r->m_dollName = dollName;
  Save_OrderTea(customerName, teaCode, line, 0);
}

// Makes a doll-only order. The item code of -1 keeps the tea bill hidden and its click without
// effect, and nothing is written to the save.
void Hall_BillButton::Init_Doll(const std::string& customerName, int seat, const std::string& dollKey,
                                const std::string& dollName) {
  Make_Infos();
  Info* r = Record(seat);
  if (!r) return;
  Take_Snapshot(*r, m_index, dollKey, dollName);
  Set_New(m_billDoll.get(), true);
  r->m_customerName = customerName;
  r->m_dollKey = dollKey;
  r->m_dollName = dollName;
  r->m_menuDictNum = 0;
  r->m_itemCode = -1;
  m_index = seat;
}

// Sets the doll info that Check_SameDoll later compares with the save. A record without one takes
// it at once. An existing one is replaced only if both slot key and name differ and the previous
// seat's doll still matches its own snapshot; the same key with a new name therefore keeps the old
// snapshot.
void Hall_BillButton::Take_Snapshot(Info& r, int previousSeat, const std::string& dollKey, const std::string& dollName) {
  SaveManager* save = SaveManager::instance();
  if (!r.m_info) {
    r.m_info = save->Get_SaveDollInfo(dollKey);
    return;
  }
  const Info* previous = Record(previousSeat);
  if (r.m_info->m_strSlotKey != dollKey && r.m_info->m_strDollName != dollName && previous &&
      Check_SameDoll(previous->m_dollKey, previous->m_info)) {
    r.m_info = save->Get_SaveDollInfo(dollKey);
  }
}

// The format is name/tea/line/opens, for example "questman/12/0/0". The readers split on the slash
// and go by position, so a name must not contain one.
void Hall_BillButton::Save_OrderTea(const std::string& customerName, int teaCode, int lineNumber, int openCount) {
  SaveManager::instance()->Save_GeneralInfo(Key(m_index), customerName + "/" + std::to_string(teaCode) + "/" +
                                                              std::to_string(lineNumber) + "/" + std::to_string(openCount));
}

// m_index moves to the seat before anything is checked, so the button points there even when this
// returns false. The record is written only once tea and line have both been read as numbers, so a
// bad entry never leaves it half filled.
bool Hall_BillButton::Load_TeaBill(int seat) {
  Make_Infos();
  Info* r = Record(seat);
  if (!r) return false;
  m_index = seat;
  const std::string value = SaveManager::instance()->Get_GeneralInfo(Key(seat));
  if (value.empty()) return false;
  const std::vector<std::string> parts = SplitSlash(value);
  if (parts.size() <= 3) return false;
  const std::optional<int> tea = TableReader::WholeNumber(parts[1]);
  const std::optional<int> line = TableReader::WholeNumber(parts[2]);
  if (!tea || !line) {
    // A damaged entry counts as no saved order; the bill is made anew and overwrites it.
    engine::Log::Warning("Hall_BillButton: saved order of seat " + std::to_string(seat) + " unreadable: " + value);
    return false;
  }
  r->m_customerName = parts[0];
  r->m_itemCode = *tea;
  r->m_menuDictNum = *line;
  return true;
}

// Reads the save rather than the record. A missing, short or unreadable entry counts as never
// opened.
int Hall_BillButton::Get_OpenCount(int seat) {
  const std::vector<std::string> parts = SplitSlash(SaveManager::instance()->Get_GeneralInfo(Key(seat)));
  if (parts.size() <= 3) return 0;
  return TableReader::WholeNumber(parts[3]).value_or(0);
}

// Rewrites only the fourth part: "questman/12/0/0" becomes "questman/12/0/1". An unreadable count
// becomes 1, while an empty or short entry is left as it is.
void Hall_BillButton::Increase_OpenCount(int seat) {
  const std::string value = SaveManager::instance()->Get_GeneralInfo(Key(seat));
  if (value.empty()) return;
  std::vector<std::string> parts = SplitSlash(value);
  if (parts.size() <= 3) return;
  parts[3] = std::to_string(TableReader::WholeNumber(parts[3]).value_or(0) + 1);
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "/" : "") + parts[i];
  SaveManager::instance()->Save_GeneralInfo(Key(seat), joined);
}

// A bill shows only when the record and the seated customer both have that order, so a record left
// from an earlier customer stays hidden over an empty seat. Visibility is settled before
// Show_Order, which fills in active bills only. The first line also undoes Disable_This.
void Hall_BillButton::Refresh_Button() {
  gameObject()->SetActive(true);
  const Info* r = Record(m_index);
  if (!r) return;
  Hall_Customer* c = Customer(m_index);
  if (r->m_itemCode >= 1 && c && c->MENUCODE() >= 1)
    Enable_Bill_Tea();
  else
    Disable_Bill_Tea();
  if (!r->m_dollKey.empty() && c && !c->DOLLCODE().empty())
    Enable_Bill_Doll();
  else
    Disable_Bill_Doll();
  Show_Order(*r);
}

void Hall_BillButton::Show_Order(const Info& r) {
  if (m_billDoll && m_billDoll->activeSelf()) {
    if (engine::Transform* t = m_billDoll->transform()->Find("Name")) {
      if (auto* label = t->gameObject()->GetComponent<engine::Text>()) label->text = r.m_dollName;
    }
  }
  if (m_billTea && m_billTea->activeSelf()) {
    // The refresh runs every frame: the picture is looked up only when the tea changes.
    if (m_shownTea == r.m_itemCode) return;
    // Remembered before the lookup, so a code without an item is not looked up again on each
    // refresh; its name is blanked and the icon stays as it was.
    m_shownTea = r.m_itemCode;
    ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(r.m_itemCode);
    if (engine::Transform* t = m_billTea->transform()->Find("Name")) {
      if (auto* label = t->gameObject()->GetComponent<engine::Text>()) label->text = tea ? tea->m_strKorName : "";
    }
    if (engine::Transform* t = m_billTea->transform()->Find("Icon")) {
      auto* icon = t->gameObject()->GetComponent<engine::Image>();
      if (icon && tea) icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, tea->m_strMainSpriteName);
    }
  }
}

// A missing popup or tea is thrown and caught right here, so it ends as a log entry with the tea
// code. The popup is filled before it opens, and the new badge goes off only once that has worked.
void Hall_BillButton::OnClick_Tea() {
  const Info* r = Record(m_index);
  if (!r || r->m_itemCode <= 0) return;
  const int seat = m_index;
  try {
    SoundManager::instance()->Play_Audio("sfx_bill");
    Hall_BillPopupUI* popup = m_UI ? m_UI->Bill_Popup() : nullptr;
    ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(r->m_itemCode);
    if (!popup || !tea) throw std::runtime_error("no popup or tea");
    popup->InitBillPopup_Tea(r->m_customerName, seat, r->m_menuDictNum, tea->m_strVariableName);
    Set_New(m_billTea.get(), false);
    popup->Open_BillTea(Get_OpenCount(seat));
  } catch (const std::exception& e) {
    engine::Log::Error("Eccccc ! " + std::to_string(r->m_itemCode) + " (" + e.what() + ")");
  }
}

void Hall_BillButton::OnClick_Doll() {
  const Info* r = Record(m_index);
  if (!r || r->m_dollKey.empty()) return;
  SoundManager::instance()->Play_Audio("sfx_bill");
  if (Hall_BillPopupUI* popup = m_UI ? m_UI->Bill_Popup() : nullptr) {
    // The last argument tells the popup whether the doll in the save still equals the one
    // remembered with the order.
    popup->InitBillPopup_Doll(r->m_customerName, m_index, r->m_dollKey, r->m_dollName, r->m_info,
                              Check_SameDoll(r->m_dollKey, r->m_info));
  }
  Set_New(m_billDoll.get(), false);
}

// A missing saved doll or snapshot counts as different. Otherwise name, hit points, parts and
// threads must all be equal; one changed thread is enough for false.
bool Hall_BillButton::Check_SameDoll(const std::string& slotKey,
                                     const std::shared_ptr<SaveManager::SaveDollInfo>& snapshot) {
  std::shared_ptr<SaveManager::SaveDollInfo> saved = SaveManager::instance()->Get_SaveDollInfo(slotKey);
  if (!saved || !snapshot) return false;
  return saved->m_strDollName == snapshot->m_strDollName && saved->m_hp == snapshot->m_hp &&
         saved->m_iPartsCodes == snapshot->m_iPartsCodes && saved->m_iThreadCodes == snapshot->m_iThreadCodes;
}

// Hides the doll bill while a doll lies on the seat's coaster and shows it otherwise, also when
// there is no customer. The next Refresh_Button decides anew without looking at the coaster.
void Hall_BillButton::Check_DollIsHere() {
  Hall_Customer* c = Customer(m_index);
  if (c && c->m_coster && c->m_coster->DOLL_INFO())
    Disable_Bill_Doll();
  else
    Enable_Bill_Doll();
}

// With the snapshot gone, the next Take_Snapshot for this seat reads the save without comparing
// anything.
void Hall_BillButton::Reset_Info(int seat) {
  if (Info* r = Record(seat)) r->m_info = nullptr;
}

void Hall_BillButton::Disable_This() { gameObject()->SetActive(false); }
void Hall_BillButton::Enable_Bill_Tea() { if (m_billTea) m_billTea->SetActive(true); }
void Hall_BillButton::Disable_Bill_Tea() { if (m_billTea) m_billTea->SetActive(false); }
void Hall_BillButton::Enable_Bill_Doll() { if (m_billDoll) m_billDoll->SetActive(true); }
void Hall_BillButton::Disable_Bill_Doll() { if (m_billDoll) m_billDoll->SetActive(false); }

}  // namespace game
