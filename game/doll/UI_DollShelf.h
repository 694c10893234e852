// The doll shelf screen: one shelf at a time as a page of nine slots, a tab per possible shelf, the
// lock count; counts the shelves in use, sells expansions, finds and fills the key of a new doll,
// mirrors the page onto the shelf in the room, keeps the selected doll and moves single dolls.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/core/SaveManager.h"
#include "game/doll/UI_DollMake.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonShelf;
class DollShelf;
class Item_Doll;

class UI_DollShelf : public engine::Cloneable<UI_DollShelf> {
 public:
  static constexpr const char* kExpansionPack = "pack_adddoll1";
  static constexpr const char* kOfferPopup = "simplepopup29";

  void OnEnable() override;
  void OnDisable() override;

  // Back to shelf 1, redrawn (after a doll moved into or out of a shelf key).
  void Restart();
  // Recounts the shelves, rebuilds the tabs and redraws the current page.
  void Reset_ShelfSlot();
  // Shows that shelf's page.
  void Change_ShelfNum(int shelf);
  // Mirrors the page onto the room's shelf and reloads the shelf lists.
  void Reset();
  // "L + n(-n)": lockers owned plus locked dolls anywhere in the doll save, and the locked dolls.
  void Reset_LockCount();
  // A tab: an open shelf shows, a closed one offers the lowest expansion not yet owned.
  void OnClick_ShelfChange(int shelf);
  // Buys the offered expansion: for Dollar or Heart here, for money through the store.
  void Buy_Item();
  // The key for a new doll in fill order 3, 2, 1, 6, 5, 4, 9, 8, 7 of each shelf in use; "" when full.
  std::string Get_ShelfKey();
  // Stores a newly made doll under key (nothing when it holds one already).
  void Add_Shelf(const UI_DollMake::DollInfo& info, const std::string& key, int setCode);
  // The saved form of a description, without key; none for none.
  static std::shared_ptr<SaveManager::SaveDollInfo> Get_DollInfo(const UI_DollMake::DollInfo* info);
  // The description the page shows for a shelf record (unnamed); none for a free key.
  static std::shared_ptr<UI_DollMake::DollInfo> Describe(const std::string& key);
  // The selected doll: its description, and the slot (by object name) and shelf it was chosen on.
  void SelectInfo(const std::shared_ptr<UI_DollMake::DollInfo>& info, const engine::GameObject* slot);
  void Clear_Selection();
  // Every slot unselected with its marks hidden; Reset_Select also shows the empty slots' add icons.
  void Reset_SelectClear();
  void Reset_Select();
  void Reset_SlotState();
  // A slot's doll dragged and released at position (screen points): onto another slot it moves, or
  // swaps with the doll there. Nothing moves when no slot lies under the position.
  void ReplaceDoll(Item_Doll* dragged, engine::Vector2 position);
  // A doll dragged from the tray and released at position takes the page slot there; a doll already
  // there goes to the tray. False when no slot lies under the position.
  bool ReplaceDoll(const SaveManager::SaveDollInfo& trayDoll, engine::Vector2 position, int traySlot);
  // The selected doll tapped onto target: a move into an empty slot or a swap, only on the shelf it
  // was selected on.
  void ReplaceDoll(Item_Doll* target);
  // The first page slot whose rectangle holds the screen point, or none.
  Item_Doll* SlotAt(engine::Vector2 position) const;
  void OnClick_Howto();
  void OnClick_Close();

  int m_useSlotNum = 1;
  int m_maxShelfNum = 4;
  bool m_isInit = false;
  int m_currentShelfNum = 1;
  std::vector<engine::Ref<Item_Doll>> m_slots;
  std::shared_ptr<UI_DollMake::DollInfo> m_currentInfo;
  int m_prevPos = -1;
  int m_prevShelfNum = 0;
  engine::Ref<ButtonShelf> m_button;
  std::vector<engine::Ref<ButtonShelf>> m_buttons;
  engine::Ref<engine::Text> m_rockCount;
  std::string m_itemName;

 private:
  DollShelf* RoomShelf() const;
  void Build_Tabs();
  // After a move: no selection, the page drawn again from the save, the slots' marks reset.
  void After_Move();
};

}  // namespace game
