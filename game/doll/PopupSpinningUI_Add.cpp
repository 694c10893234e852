/*
 * Draws one slot of the popup, an item with its count or the empty basket, and floats a +1 or -1
 * over it. The popup rebinds the slot through Init on each redraw; Add_Item changes the item from
 * the slot's side and then tells the popup through the stored callback.
 */
#include "game/doll/PopupSpinningUI_Add.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
ItemManager::ItemInfo* Info(int code) { return code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr; }
}  // namespace

void PopupSpinningUI_Add::Init(int code, int count, RefreshFunc refresh) {
  if (code > 0) {
    Init_ItemUI(code, count);
    m_itemCode = code;
    m_itemCount = count;
  }
  Set_UI(code > 0);
  // Only stored here: the popup calls Init from its own redraw and checks the button itself
  // afterwards.
  m_refreshFunc = std::move(refresh);
}

void PopupSpinningUI_Add::Set_UI(bool hasItem) {
  if (m_basketImage) m_basketImage->SetActive(!hasItem);
  if (!m_itemText) return;
  if (!hasItem) m_itemText->text = m_title + "\n" + PopupManager::instance()->GetOutputContext("label_spin_empty");
}

void PopupSpinningUI_Add::Init_ItemUI(int code, int count) {
  if (!m_itemText) return;
  ItemManager::ItemInfo* info = Info(code);
  if (!info) return;
  m_itemText->text = m_title + "\n" + info->m_strKorName + "\n×" + std::to_string(count);
}

void PopupSpinningUI_Add::Add_Item(int code) {
  m_itemCode = code;
  Init_ItemUI(code, m_itemCount);
  Set_UI(code > 0);
  if (m_refreshFunc) m_refreshFunc();
}

void PopupSpinningUI_Add::OnClick_Item() {
  if (ItemManager::ItemInfo* info = Info(m_itemCode)) PopupManager::instance()->Initiate_ToastPopup(info->m_strKorName);
}

void PopupSpinningUI_Add::Instantiate_Toast(int amount) {
  if (!m_effect) return;
  m_effect->text = (amount > 0 ? "+" : "") + std::to_string(amount);
  m_effect->gameObject()->SetActive(true);
  // A held button steps ten times a second: one label shows the latest step, never a pile of them.
  StartCoroutine(Hide_Effect(++m_effectShown), "Hide_Effect");
}

// Each step raises m_effectShown and passes the number on. With steps at 0 and 0.3 seconds, a wait
// for step 1 ending at 0.6 finds the counter at 2 and leaves the label; step 2 hides it at 0.9.
engine::Routine PopupSpinningUI_Add::Hide_Effect(int shownAt) {
  co_await engine::WaitSeconds(0.6);
  if (shownAt == m_effectShown && m_effect) m_effect->gameObject()->SetActive(false);
}

}  // namespace game
