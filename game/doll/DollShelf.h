// The doll shelf in the workshop's room and the rules of its keys: which shelves are in use, which keys
// are free, which dolls are special, which the hall may sell, and the counts quests ask for.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/doll/UI_DollMake.h"

namespace game {

class DollSlot;
class UI_DollShelf;

class DollShelf : public engine::Cloneable<DollShelf> {
 public:
  static constexpr int kSlots = 9;
  static constexpr const char* kExpansion = "item_adddoll";

  // Shelf number then slot number 1 to 9, nothing between: "11", "39".
  static std::string Key(int shelf, int slot);
  // No record, or a record whose head pattern is 0.
  static bool IsFree(const std::string& key);
  // Writes the blank record under the key.
  static void Free(const std::string& key);
  // 1 + the consecutive expansion items the catalogue knows: the tabs the shelf screen shows.
  static int Max_ShelfNum();
  // 1 + the owned expansions, never more than Max_ShelfNum.
  static int Use_ShelfNum();
  // The set code of a saved doll ("Doll_" + species), or -1.
  static int SetCode(const SaveManager::SaveDollInfo& doll);
  // The hall's customers who ordered the doll under key leave: it is gone or another doll stands there.
  static void Refresh_Orders(const std::string& key);
  // Whether the hall may sell a doll of these hit points and lock (the can-sell flag aside).
  static bool IsSellable(const SaveManager::SaveDollInfo& doll);

  // Rebuilds the key lists from the save, for every possible shelf.
  void Load_Data();
  // The live lists; loaded first when empty.
  const std::vector<std::string>& Get_DollKeys();
  const std::vector<std::string>& Get_SpecialDollKeys();
  bool CanSell(const std::string& key) const;
  // Only for a key already listed.
  void Set_CantSell(const std::string& key, bool canSell);
  // Free keys of the shelves in use, shelf by shelf, slots 1 to 9.
  static std::vector<std::string> Get_EmptySpace();
  // Unlocked shelf dolls of that set code; special ones only with checkSpec.
  int Get_DollCount(int code, bool checkSpec);
  int Get_DollCount_includeLock(int code, bool checkSpec);
  // Special shelf dolls that are set dolls.
  int Get_DollCount_Special();
  // Frees the first unlocked matching doll (quest delivery), then reloads and restarts the shelf screen.
  void Remove_Doll(int code, bool removeSpec);
  // Shows the doll on room place index, or empties it.
  void Rest_Shelf(int index, const std::shared_ptr<UI_DollMake::DollInfo>& info, bool isExist);

  // The shelf screen, once the workshop screen has built it.
  UI_DollShelf* ShelfScreen();

  std::vector<engine::Ref<DollSlot>> m_slots;
  std::vector<std::string> m_dollKeys;
  std::vector<std::string> m_specialDollKey;
  std::map<std::string, bool> m_dollCanSell;
  engine::Ref<UI_DollShelf> m_ui_dollShelf;

 private:
  int Count(int code, bool checkSpec, bool includeLock);
};

}  // namespace game
