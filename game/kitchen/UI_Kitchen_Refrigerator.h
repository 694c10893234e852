// The ice machine's dispenser, shown while a cup is being filled: the durability gauge, the ice
// button that pours ice into the cup and wears the machine, and the repair offer.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class UI_Kitchen_Refrigerator : public engine::Component {
 public:
  static constexpr const char* kMachine = "machine_ice";

  // Synchronises the widget with that durability: used flag cleared, gauge set.
  void Init(int durability);
  // Stores and shows the durability; the fill turns red below 1.
  void Set_Gauge(int durability);
  // Pours ice into the cup; a broken machine offers its repair instead.
  void OnClick_Ice();
  // The repair offer: full shop price when broken, use price per missing point when worn.
  void OnClick_Refrigerator();
  void Repair_Refrigerator();
  void Repair_Refrigerator2();

  int Durablilty() const { return m_currentDurability; }
  bool IsUsed() const { return m_isUsed; }
  void IsUsed(bool used) { m_isUsed = used; }

  // The material-shop price of the machine (buying and repairing it broken); 0 without a row.
  static int Shop_Price();
  // The repair price of a worn machine at that endurance.
  static int Worn_Price(int endurance);

  int m_maxDurability = 100;
  int m_decreaseAmount = 5;
  int m_currentDurability = 0;
  engine::Ref<engine::Slider> m_gaugeBar;
  engine::Ref<engine::GameObject> m_sound;
  bool m_isUsed = false;

 private:
  // Sets the machine to full and takes the price, when the player has it.
  void Repair(int price);
};

}  // namespace game
