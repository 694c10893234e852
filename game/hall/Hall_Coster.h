// The coaster in front of a seat: the served cup while the customer drinks, a doll handed over, the
// dirty cup and the money pile once the customer has left, and the seat-closed sign. A tap on a
// dirty coaster moves the cup to the tray and pays the price the serve fixed, only if the tray had
// room. It keeps nothing in the save: the seat's customer restores it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/SaveManager.h"
#include "game/doll/UI_DollMake.h"

namespace engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class GetToastEffect;
class Hall_Customer;
class Item_InventorySlot;
class SoundResource;

class Hall_Coster : public engine::Component {
 public:
  // Builds a coaster under the parent with its drink group, money pile, doll view, closed sign,
  // tap area and sound, everything hidden.
  static Hall_Coster* Create(engine::GameObject* parent, const std::string& name);

  // The dishes code.
  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // Shows the cup with what is in it (the served tea or the dirty cup) and remembers the price;
  // nothing but hiding the sign when either code is unknown.
  void Set_Coster(int cupCode, int teaCode, int price);
  // Shows a doll handed over.
  void Set_Coster(const UI_DollMake::DollInfo& doll);
  // The same for a saved doll, described from its record.
  void Set_Coster(const SaveManager::SaveDollInfo& doll);
  // The same from the ten saved codes: five parts, then five threads.
  void Set_Coster(const std::vector<int>& dollCodes);
  // The customer left after drinking: the dirty dishes, the money pile and the tap area.
  void Set_Dirty();
  // The seat became empty: nothing shown and no cup left to take.
  void Set_DollClean();
  // After payment: the seat's customer goes Empty and the coaster is cleared.
  void Set_Clean();
  void Close_Seat();
  // Hidden while a story customer takes the seat, and shown again afterwards.
  void TurnOff_Coaster();
  void TurnOn_Coaster();
  // The closed sign in white at that opacity.
  void SetAlpha_Seat(float alpha);
  // Shows or hides the drink parent and the tap area (interior editing).
  void Enable_Drink(bool on);
  // A tray cup dropped here is served to the seat's customer; true when it was taken.
  bool Serve_Item(Item_InventorySlot* slot);
  // A tray doll dropped here goes to the seat's customer.
  bool Serve_Doll(Item_InventorySlot* slot);
  // A floating money label a world unit above the coaster, or at a screen point.
  void Instantiate_Toast(const std::string& type, int amount);
  void Instantiate_Toast(const engine::Vector3& screenPosition, const std::string& type, int amount);
  void Initialize(Hall_Customer* customer) { m_customer = customer; }
  bool Initialize_itemCode(int /*itemCode*/) { return true; }
  void Set_Money(int /*money*/) {}

  // The tap on the coaster once the finger is lifted over it.
  void Tap();
  // Whether the cup can be taken now: shown, and the seat's customer has left it dirty.
  bool CanTake() const;
  bool IsClosed() const;
  bool IsDrinkShown() const;
  bool IsMoneyShown() const;
  const std::shared_ptr<UI_DollMake::DollInfo>& DOLL_INFO() const { return m_dollInfo; }

  engine::Ref<engine::GameObject> m_beverage;
  engine::Ref<engine::SpriteRenderer> m_spriteCup;
  engine::Ref<engine::SpriteRenderer> m_spriteTea;
  engine::Ref<engine::SpriteRenderer> m_spriteDirt;
  engine::Ref<engine::GameObject> m_money;
  engine::Ref<engine::GameObject> m_dollRoot;
  engine::Ref<engine::GameObject> m_dollSpine;
  engine::Ref<engine::GameObject> m_closeSeat;
  engine::Ref<engine::SpriteRenderer> m_closeSeatSprite;
  engine::Ref<GetToastEffect> m_moneyEffect;
  engine::Ref<engine::GameObject> m_parent;
  engine::Ref<engine::BoxCollider> m_tapArea;
  engine::Ref<SoundResource> m_sound;
  engine::Ref<Hall_Customer> m_customer;
  std::shared_ptr<UI_DollMake::DollInfo> m_dollInfo;
  int m_iCupCode = 0;
  int m_iTeaCode = 0;
  int m_iTeaPrice = 0;
  int m_iDishesCode = 0;
  bool m_isClick = false;

 private:
  void Show(const engine::Ref<engine::GameObject>& go, bool on);
  void Set_ExitFlag(bool on);
  void Show_Doll();
};

}  // namespace game
