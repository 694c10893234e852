// The data of one cell of a book list (and of today's-menu list): a catalogue item, a saved custom
// doll or an empty custom doll slot, with whether the player has found it.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/Item.h"

namespace game {

class BookItem : public engine::Cloneable<BookItem, Item> {
 public:
  const std::shared_ptr<SaveManager::SaveDollInfo>& DOLLINFO() const { return m_info; }
  void DOLLINFO(std::shared_ptr<SaveManager::SaveDollInfo> info) { m_info = std::move(info); }
  const std::string& KEY() const { return m_key; }

  // Binds a catalogue item (none when the catalogue lacks the code), then redraws the cell.
  void SetItemInfo(int _itemCode, bool _isFounded);
  // Binds a custom doll slot: its key and record (none for an empty slot), then redraws the cell.
  void SetItemInfo(const std::string& _key, std::shared_ptr<SaveManager::SaveDollInfo> _info, bool _isFounded);
  // Hands the cell to its button, if any, to draw found or unknown.
  void UpdateUIState();
  // Binds again what the cell holds: a custom doll is read anew from the save.
  void ResetState();
  bool IsFounded() const { return m_isFounded; }
  void SetFoundedState(bool /*isFounded*/) {}

  bool m_isFounded = false;
  std::shared_ptr<SaveManager::SaveDollInfo> m_info;
  std::string m_key;
};

}  // namespace game
