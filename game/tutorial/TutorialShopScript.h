// The shop tutorial's step script and hooks: the more button, the menu's shop entry, buying a coffee,
// then the bag.
#pragma once
#include "game/tutorial/TutorialManager.h"

namespace engine {
class GameObject;
}

namespace game {

class TutorialShopScript {
 public:
  static void Play_Script_Shop(TutorialManager& t, const TutorialManager::TutorialDataData& row);
  static void OnClick_Menu(TutorialManager& t);
  static void OnClick_Shop(TutorialManager& t);
  static void OnClick_Buy(TutorialManager& t);
  // The bag entry tapped while the hand points at it: the step that opens the bag.
  static void OnClick_Bag(TutorialManager& t);

 private:
  // The more menu's entry by its place (hidden ones counted) and the shop popup's buy button.
  static engine::GameObject* MoreEntry(int index);
  static engine::GameObject* BuyButton();
};

}  // namespace game
