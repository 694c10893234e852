// The scripted customer of the first tutorial: sits at the first seat, waits without patience, drinks the
// tea the player serves and leaves the dirty cup and the payment on his coaster.
#pragma once
#include "game/hall/Hall_Customer.h"

namespace game {

class Item_InventorySlot;

class Tuto_HallCustomer : public Hall_Customer {
 public:
  // The skeleton's animation names.
  enum class ANIMATION { idle = 0, idle_happy, idle_angry, drink, drink_angry, drink_happy, putdown, putup, walk };
  static std::string Name(ANIMATION animation);
  static constexpr float kWaitTime = 40.0f;
  static constexpr float kEatTime = 3.0f;
  static constexpr float kOutTime = 1.5f;

  // His own life: none of the hall customer's order, mood or save logic runs.
  void Awake() override {}
  void Start() override {}
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Serves the tray slot's item to him; false for no slot.
  bool Tuto_Item_Serve(Item_InventorySlot* slot);
  // Dresses him with the cup and tea and starts the drinking; always true.
  bool Serve_Menu(int cupCode, int teaCode);
  void Tuto_Change_State(State state);
  void Set_Animation(ANIMATION animation);
  void Add_Animation(ANIMATION animation);
  // A tap on him serves the tray's selected slot.
  void OnTap();

  State m_State = State::Empty;
  float m_timeDelta = 0.0f;
};

}  // namespace game
