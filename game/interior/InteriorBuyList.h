// The interior buy list: when the edit mode is confirmed it lists the placed items beyond the number
// owned and the wall, table and coaster designs not owned, totals what the checked ones cost, buys
// them, keeps the layout and leaves the mode.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class ButtonPopup;
class InteriorBuyListPopup;
class Item_BuyListSlot;
class Item_Interior;

class InteriorBuyList : public engine::Cloneable<InteriorBuyList> {
 public:
  // Receives the placed items still to be kept besides the owned ones (the custom-set save).
  using CanInteriorImmeidately_Func = std::function<void(std::vector<Item_Interior*>)>;
  // What one slot costs: dollars in hundredths and hearts.
  struct Cost {
    float dollar = 0.0f;
    float heart = 0.0f;
  };

  // The hidden window under parent: slot template and parent, totals, choose-all, buy and close.
  static InteriorBuyList* Layout(engine::GameObject* parent);
  // The shop row's price (an empty text as 0): dollars for "dollar", hearts for "heart", else nothing.
  static Cost CostOf(int itemCode);

  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the buttons and the choose-all toggle the layout made.
  void Start() override;
  void Update() override;

  // The edit mode's confirm: a layout with an item where it may not stay is refused ("toast_0238").
  void OnClick_Open();
  void OnClick_Open(CanInteriorImmeidately_Func callback);
  void Try_InstallInterior(CanInteriorImmeidately_Func callback = nullptr);
  void Try_InstallInterior_All(CanInteriorImmeidately_Func callback = nullptr);
  // Lists what has to be bought, every slot checked; with nothing to buy it ends at once.
  void Inititialize_InteriorBuyList(const std::vector<Item_Interior*>& items, const std::vector<int>& decoCodes,
                                    CanInteriorImmeidately_Func callback);
  void AddOrderList(Item_Interior* item);
  void AddOrderList(int decoCode);
  void RemoveOrderList(int) {}
  // Whether fewer copies are owned than stand in the hall.
  static bool Is_RealBuyItem(const Item_Interior* item);
  void End_BuyList(const std::vector<Item_Interior*>& items);

  void OnClick_ChooseEverything();
  void Toggle_ChooseEverything();
  void ChooseEverything();
  void ResetPopupData();
  void IncreasePopupData(float dollarCost, float heartCost);
  void DecreasePopupData(float dollarCost, float heartCost);
  bool ChooseEverythingOn() const;
  void Set_ChooseEverything(bool on);

  // Pays for the checked slots; short of money it says so and buys nothing.
  void OnClick_Buy();
  void Open_CurrencyShop();
  void OnClick_Close();
  bool IsOpen() const;
  InteriorBuyListPopup* Totals() const { return m_popup.get(); }
  const std::vector<std::pair<engine::Ref<Item_BuyListSlot>, engine::Ref<Item_Interior>>>& Interiors() const { return m_listBuyInteiror; }
  const std::vector<std::pair<engine::Ref<Item_BuyListSlot>, int>>& Decos() const { return m_listBuyDeco; }

  engine::Ref<engine::GameObject> m_window;
  engine::Ref<Item_BuyListSlot> m_slot;
  engine::Ref<engine::GameObject> m_root;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<ButtonPopup> m_closeButton;
  engine::Ref<InteriorBuyListPopup> m_popup;
  engine::Ref<engine::Toggle> m_chooseEverythingToggle;

 private:
  void Show(bool on);
  // Ends the edit mode and hides its screen.
  void Leave_Mode();
  void Clear_Slots();
  Item_BuyListSlot* Make_Slot();
  void Style_Button();
  std::vector<std::pair<engine::Ref<Item_BuyListSlot>, engine::Ref<Item_Interior>>> m_listBuyInteiror;
  std::vector<std::pair<engine::Ref<Item_BuyListSlot>, int>> m_listBuyDeco;
  CanInteriorImmeidately_Func m_canInteriorFunc;
  bool m_styled = false;
};

}  // namespace game
