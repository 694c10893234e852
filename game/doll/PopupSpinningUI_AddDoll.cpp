/*
 * Keeps the helper doll chosen for the spin and shows its hit points before and after it. A tap
 * walks through the set dolls on the shelves, Select_Doll refuses one that is too weak, and Init
 * takes over the key and save record before the popup is told through the callback. When the key
 * or the count changes, Set_HP redraws the slot from the held record.
 */
#include "game/doll/PopupSpinningUI_AddDoll.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinTimes.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }
void Toast(const char* code) { PopupManager::instance()->Initiate_ToastPopup(Word(code)); }
}  // namespace

void PopupSpinningUI_AddDoll::OnClick() { Set_Select(); }

// Builds both lists anew on each tap, so the dolls now on the shelves count. The same index in
// m_dollKeys and m_dollCode means the same doll, so the two are filled together.
void PopupSpinningUI_AddDoll::Set_Select() {
  m_dollKeys.clear();
  m_dollCode.clear();
  const std::string previous = m_code;
  if (Area_Doll* workshop = SpinDolls::Workshop()) {
    for (const std::string& key : workshop->Get_SpecialDollKey_inShelf()) {
      std::shared_ptr<SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
      const int set = doll ? DollShelf::SetCode(*doll) : 0;
      if (set <= 0) continue;
      m_dollKeys.push_back(key);
      m_dollCode.push_back(set);
    }
  }
  if (m_dollKeys.empty()) {
    Toast("toast_0204");
    return;
  }
  auto at = std::find(m_dollKeys.begin(), m_dollKeys.end(), previous);
  // Wraps round: with three dolls, index 2 gives (2 + 1) % 3 = 0. A key that is no longer listed,
  // or none at all, starts at 0.
  const size_t next = at == m_dollKeys.end() ? 0 : (static_cast<size_t>(at - m_dollKeys.begin()) + 1) % m_dollKeys.size();
  Select_Doll(m_dollKeys[next]);
}

void PopupSpinningUI_AddDoll::Select_Doll(const std::string& key) {
  if (key.empty()) return;
  std::shared_ptr<SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  if (!doll || doll->m_hp < kMinHp) {
    // The slot stays as it was, so the popup needs no redraw and shows no second reason.
    Toast("toast_0205");
    return;
  }
  // The callback is passed by value, so Init gets a copy and the call after it still has one to
  // run.
  Init(key, m_refreshFunc);
  if (m_refreshFunc) m_refreshFunc();
}

void PopupSpinningUI_AddDoll::Init(const std::string& key, RefreshFunc refresh) {
  m_code = key;
  m_spinnDollInfo = key.empty() ? nullptr : SaveManager::instance()->Get_SaveDollInfo(key);
  m_refreshFunc = std::move(refresh);
  Set_HP(m_count);
}

void PopupSpinningUI_AddDoll::Set_UI() {
  if (m_basketImage) m_basketImage->SetActive(!Is_DollHere());
}

void PopupSpinningUI_AddDoll::Set_HP(int count) {
  Set_UI();
  m_count = count;
  if (!m_text) return;
  if (!Is_DollHere()) {
    m_text->text = Word("label_spin_helper") + "\n" + Word("system_0152");
    return;
  }
  // A doll that lacks the strength for the count shows 0 left; the main button says the rest.
  const int left = std::max(0, HP() - count * SpinTimes::kHelperHp);
  std::string name = m_spinnDollInfo->m_strDollName;
  // A doll without a name of its own goes by the name of its set's item, and stays nameless if
  // that has no item record.
  if (name.empty()) {
    const int set = DollShelf::SetCode(*m_spinnDollInfo);
    if (ItemManager::ItemInfo* info = set > 0 ? ItemManager::instance()->Get_ItemInfo(set) : nullptr) name = info->m_strKorName;
  }
  m_text->text = Word("label_spin_helper") + "  " + name + "\n" + Word("label_spin_hp") + " " + std::to_string(HP()) +
                 " → " + std::to_string(left);
}

bool PopupSpinningUI_AddDoll::Check_DollHP(int amount, const std::string& key) const {
  std::shared_ptr<SaveDollInfo> doll = key.empty() ? nullptr : SaveManager::instance()->Get_SaveDollInfo(key);
  if (doll && doll->m_hp >= amount) return true;
  Toast("toast_0205");
  return false;
}

int PopupSpinningUI_AddDoll::HP() const { return m_spinnDollInfo ? m_spinnDollInfo->m_hp : 0; }

// A record alone is not enough: without a head part the slot counts as empty, though Code still
// returns its key.
bool PopupSpinningUI_AddDoll::Is_DollHere() const {
  return m_spinnDollInfo && m_spinnDollInfo->Part(SaveDollInfo::PART::head) != 0;
}

}  // namespace game
