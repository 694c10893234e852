// The doll workshop's screen: the row of workshop buttons (make, accessories, special shop, shelf)
// and the switch between the making, repair and shelf screens.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_Doll_AddButton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class UI_DollShelf;

class UI_Doll : public engine::Cloneable<UI_Doll> {
 public:
  // Lays the screen out when its parts are missing; the shelf screen starts on shelf 1.
  void Awake() override;
  // The cat's chance, then the buttons by what the quests have opened.
  void OnEnable() override;

  void Refresh();
  // Shows or hides the buttons on the workshop's right edge (the make-wanted and repair buttons), which a
  // window over the workshop would leave peeking out beside it; shown again as the workshop shows them.
  void Show_EdgeButtons(bool shown);
  void TurnOn_DecoShop();
  // True when none of the repair, making, accessory and shelf screens shows.
  bool IsTurnOff_UI() const;
  void OnClick_DollCreate();
  // The doll-making tutorial runs (it opens the making window and the shelf that tutorials keep shut).
  static bool InDollMakeTutorial();
  void OnClick_DollFix();
  void OnClick_FixToCreate();
  void OnClick_ButtonShelfUI();
  void OnClick_DecoShop();
  // The accessory button: shows the accessory screen.
  void OnClick_DollAcc();
  void OnClick_SpecialShop();
  void ShelfButtonReset();
  void Reset_Shelf();
  std::string Get_shelfKey();
  void Add_Doll_InShelf(const UI_DollMake::DollInfo& info, const std::string& key, int setCode);
  void Set_DollCanSell(const std::string& key, bool canSell);
  void Change_Doll(UI_Doll_AddButton::BODY_TYPE type, const std::string& imageName);
  void Update_Shelf() {}
  void Play_ButtonSFX() {}

  // The shelf screen, built (and set to its first shelf) on first use.
  UI_DollShelf* Shelf_UI();
  // The shelf screen when it has been built; never builds it.
  UI_DollShelf* BuiltShelf_UI() const;

  engine::Ref<engine::GameObject> m_shelf;
  engine::Ref<engine::GameObject> m_dollMakeUI;
  engine::Ref<engine::GameObject> m_dollFixUI;
  engine::Ref<engine::GameObject> m_dollAccUI;
  engine::Ref<engine::Button> m_dollMakeButton;
  engine::Ref<engine::Button> m_dollMakeWantButton;
  engine::Ref<engine::Button> m_dollDecoButton;
  engine::Ref<engine::Button> m_dollShelfButton;
  engine::Ref<engine::Button> m_specialShopButton;
  // Opens the repair screen; shown once repairing is open.
  engine::Ref<engine::Button> m_dollFixButton;

 private:
  bool Shown(const engine::Ref<engine::GameObject>& screen) const;
};

}  // namespace game
