/*
 * Steps a material slot through the owned items that can pay for the repair on screen. A tap asks
 * the UI_DollFix above it for the amount needed, filters the catalogue by that amount, picks the
 * item after the one in m_code, shows it and hands it on. m_code is the slot's only memory between
 * taps, so the picture and the place in the cycle change together.
 */
#include "game/doll/DollFixSlot.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/doll/UI_DollFix.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

const engine::Color kEmpty{0.93f, 0.90f, 0.86f, 1.0f};

}  // namespace

void DollFixSlot::RemapReferences(const engine::CloneMap& map) {
  m_icon = map.Map(m_icon.get());
  m_label = map.Map(m_label.get());
  m_plus = map.Map(m_plus.get());
}

std::vector<int> DollFixSlot::Candidates(KIND kind, int count) {
  ItemManager* items = ItemManager::instance();
  std::vector<int> found;
  for (int code : items->Get_ItemCodes_By_SubInfo("doll", kind == KIND::thread ? "thread" : "cotton", "special")) {
    const ItemManager::ItemInfo* item = items->Get_ItemInfo(code);
    if (item && item->m_iItemCount >= count) found.push_back(code);
  }
  return found;
}

void DollFixSlot::OnClick_Slot() {
  UI_DollFix* screen = GetComponentInParent<UI_DollFix>(true);
  if (!screen) return;
  PopupManager* popups = PopupManager::instance();
  if (!screen->IsHere()) {
    popups->Initiate_ToastPopup("dollfix_toast_choose");
    return;
  }
  // The need is read again at each tap, so a choice that no longer covers it drops out of the list
  // below.
  const int need = m_kind == KIND::thread ? screen->Get_ThreadCount() : screen->Get_CottonCount();
  if (need <= 0) {
    popups->Initiate_ToastPopup("dollfix_toast_nocotton_need");
    return;
  }
  const std::vector<int> codes = Candidates(m_kind, need);
  if (codes.empty()) {
    popups->Initiate_ToastPopup(m_kind == KIND::thread ? "dollfix_toast_nothread" : "dollfix_toast_nocotton");
    return;
  }
  // The next one after the shown choice, round again after the last.
  auto at = std::find(codes.begin(), codes.end(), m_code);
  // With codes 11, 14 and 20, a shown 14 gives 20 and a shown 20 gives 11. A code not in the list,
  // such as the 0 of an empty slot, also gives 11. The end test comes first because at + 1 may not
  // be formed from end().
  const int next = at == codes.end() || at + 1 == codes.end() ? codes.front() : *(at + 1);
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(next);
  Change_Icon(item);
  screen->Set_ItemCodes(*item);
}

void DollFixSlot::Change_Icon(const ItemManager::ItemInfo* item) {
  // Emptying the slot puts the code back to 0, so the next tap starts at the first candidate.
  m_code = item ? item->m_iItemCode : 0;
  // Empty, the slot shows its drawn add mark, or a plus sign where there is none.
  if (m_label) m_label->text = item ? item->m_strKorName : (m_plus ? "" : "+");
  if (m_plus) m_plus->SetActive(!item);
  if (!m_icon) return;
  engine::Color colour = item ? engine::Color::white() : kEmpty;
  if (item && item->m_colTint && !item->m_colTint->empty()) {
    if (auto tint = engine::Color::FromHex(item->m_colTint->front())) colour = *tint;
  }
  m_icon->color = colour;
}

}  // namespace game
