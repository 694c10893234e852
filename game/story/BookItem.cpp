#include "game/story/BookItem.h"

#include "engine/core/GameObject.h"
#include "game/story/ButtonBookItem.h"

namespace game {

void BookItem::SetItemInfo(int _itemCode, bool _isFounded) {
  m_itemInfo = ItemManager::instance()->Get_ItemInfo(_itemCode);
  m_info.reset();
  m_isFounded = _isFounded;
  UpdateUIState();
}

void BookItem::SetItemInfo(const std::string& _key, std::shared_ptr<SaveManager::SaveDollInfo> _info, bool _isFounded) {
  m_key = _key;
  m_isFounded = _isFounded;
  m_info = std::move(_info);
  m_itemInfo = nullptr;
  UpdateUIState();
}

void BookItem::UpdateUIState() {
  auto* button = gameObject()->GetComponent<ButtonBookItem>();
  if (!button) return;
  button->Initiate(this);
  if (m_isFounded) {
    button->SetFoundedMode();
  } else {
    button->SetUnknownMode();
  }
}

void BookItem::ResetState() {
  if (m_itemInfo) {
    m_itemInfo = ItemManager::instance()->Get_ItemInfo(m_itemInfo->m_iItemCode);
  } else if (m_info) {
    m_info = SaveManager::instance()->Get_SaveDollInfo(m_info->m_strSlotKey);
    m_isFounded = m_info && m_info->m_iPartsCodes[0] != 0;
  } else {
    m_isFounded = false;
  }
  UpdateUIState();
}

}  // namespace game
