// Moves saved dolls between keys: a swap of two shelf keys, a move into a free key, and the exchange
// with the tray; with the lockers a locked doll holds, and the hall's orders each move leaves stale.
#pragma once
#include <string>

#include "game/core/SaveManager.h"

namespace game {

class DollMove {
 public:
  static constexpr const char* kLocker = "item_dolllocker";

  // The record under key; the blank record when there is none.
  static SaveManager::SaveDollInfo Record(const std::string& key);
  // Writes the record under key: its name, codes, hit points, lock and accessories.
  static void Write(const std::string& key, const SaveManager::SaveDollInfo& doll);
  // Each key gets the record the other held (the same key writes its record back); customers who
  // ordered the doll under either key leave.
  static void Swap(const std::string& a, const std::string& b);
  // to gets from's record and from ends blank. Customers who ordered the doll under from leave: their
  // order names a key that is now empty.
  static void Move(const std::string& from, const std::string& to);
  // Offers the doll under key to the tray, which keeps it unlocked and gives its locker back; when the
  // tray takes it the caller frees the key. False when the tray is full or the key holds no doll.
  static bool ToTray(const std::string& key);
  // The tray's doll takes key, unlocked as it was on the tray, and the tray slot empties; a doll that
  // stood there goes to the tray unlocked and without a key (its locker back) and its orders end.
  // True when a doll was displaced.
  static bool FromTray(const SaveManager::SaveDollInfo& trayDoll, const std::string& key, int traySlot);

  // Lockers owned; adds (or with a negative count takes) lockers.
  static int Lockers();
  static void Give_Locker(int count);
};

}  // namespace game
