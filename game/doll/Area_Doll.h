// The doll workshop area: the room with the doll shelf, the ad cat and the hall's sign board, and the
// shelf queries the hall, the tray and the other workshops ask.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/hall/Area.h"

namespace engine {
class GameObject;
}

namespace game {

class Area_Title_Deco;
class DollShelf;
class SignBoard;

class Area_Doll : public Area {
 public:
  // Builds the shelf with its nine places and the hidden cat when the scene placed none.
  void Awake() override;
  // The base's, then the main screen's tray shows and the seasonal decorations are switched.
  void Select_Area() override;
  // The shelf lists again, the sign board's saved mode again, then the release of unused assets.
  void LoadData() override;
  // One chance in ten that the ad cat shows up.
  void Spawn_Cat();

  // Keys of the dolls the hall may sell: unlocked, normal or with 16 hit points or more, sellable.
  std::vector<std::string> Get_DollKey_inShelf();
  // A copy of every key that holds a doll.
  std::vector<std::string> Get_Exist_DollKey_inShelf();
  // The shelf's own list of special-doll keys.
  const std::vector<std::string>& Get_SpecialDollKey_inShelf();
  // Free keys of the shelves in use.
  std::vector<std::string> Get_Keys();

  DollShelf* Shelf();
  SignBoard* Sign_Board();

  engine::Ref<engine::GameObject> m_shelf;
  engine::Ref<engine::GameObject> m_cat;
  engine::Ref<engine::GameObject> m_signBoard;
  engine::Ref<Area_Title_Deco> m_titleDeco;

 private:
  void Build_Room();
};

}  // namespace game
