// The first hall: owns the four seats of both halls, decides when the next customer arrives and at
// which seat, keeps the hall-open flag, runs the fever gauge and fever mode, and switches the hall
// into and out of the interior edit mode.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/hall/Area.h"
#include "game/hall/Hall_Customer.h"

namespace game {

class Area_Kitchen;
class UI_Hall;

class Area_Hall : public Area {
 public:
  // A customer's kind; kinds above QuestMan are animals.
  enum class Kind {
    customer1 = 0, customer2, customer3, customer4, customer5, customer6, customer7, customer8, customer9,
    customer10, customer11, customer12, QuestMan = 12, Animal_1 = 13, Animal_2, Animal_3, Animal_4, END = 17,
  };
  static std::string Name(Kind kind);
  // The kind whose name equals the text ignoring case: 0 when none does, respectively -1.
  static int ConvertCustomer_StringToInt(const std::string& code);
  static int Get_CustomerNum(const std::string& name);

  // The first countdown, the seats, the kitchen, the fever duration and the saved fever.
  void Awake() override;
  // The second hall when it is owned, then every used seat restored from its save.
  void Start() override;
  // Puts the second hall on the strip and its two seats in use (a hall-expansion ticket is held).
  void Open_SecondHall();
  // The fever clock (plain frame time), then the arrival step while the hall is open.
  void Update() override;
  // Also shows the tray and rebuilds the interior grid.
  void Select_Area() override;

  // The arrival step: the countdown at the sign board's speed; when it has run out, a customer
  // takes a random empty used seat.
  void Customer_Check();
  // The kind of the next customer, not one already seated (after a few redraws a repeat is
  // accepted); -1 when no customer may enter now.
  int Get_Custmer();
  bool Is_CustomerHere(const std::string& name) const;
  // Gives a quest whose owner is the tutor ("tutoman"); type is "Main" or "Repeat".
  void Init_Quest(const std::string& code, const std::string& type);

  // The fever gauge moves 10 per unit; ignored under the slow sign and in fever mode.
  void Increase_Buff(int units);
  void Decrease_Buff(int units);
  // Writes "BuffGauge" as gauge "/" end time; seconds of 0 or less leave the end time empty.
  void Save_BuffGauge(int gauge, float seconds);
  int Get_BuffGauge() const;
  // Seconds left of the saved fever, negative once it has passed; 0 without one.
  float Get_BuffTime() const;
  // After fever time was granted from outside (through "BuffGauge"): starts or continues fever.
  void ReLoad_Buff();
  void Stop_Buff() { m_isStopBuff = true; }
  void Restart_Buff() { m_isStopBuff = false; }
  void End_Pever();
  // Ends the display only; the time, the gauge and the save stay.
  void End_Pever_forSlowMode();
  void Set_InteriorMode(bool entering);

  // Every active quest customer leaves.
  void GetOut_QuestCustomer();
  // Every active customer that ordered this doll leaves.
  void Refresh_DollCode(const std::string& dollKey);
  // Every seat reloads from its save, which also applies the current skins.
  void AllCustomer_ChangeSkin();
  // Writes the seat's state without a transition.
  void Change_HallCustomerState(int seat, Hall_Customer::State state);

  // The kitchen's random orderable tea, and its orderable teas.
  int Get_RendomMenu();
  std::vector<int> Get_OrderMenu();
  // An orderable tea the customer's tea list holds; "Water_1" when none turns up in 51 draws.
  int Get_RandomMenu(const std::string& customerName);

  // The sign board's speed factor: 0 closed, 0.6 slow, 1 open, 2 fast.
  void Set_HallTime(float factor) { m_initTime_signBoard = factor; }
  void Set_Hall_Open(bool open) { m_isHallOpen = open; }

  bool HALL_SECOND_USE() const { return m_isHall_Second_Use; }
  void HALL_SECOND_USE(bool value);
  float BUFF_TIME() const { return m_fBuffTime; }
  float MAX_TIME() const { return m_fMaxTime; }
  UI_Hall* UI();
  bool HALL_OPEN() const { return m_isHallOpen; }
  void HALL_OPEN(bool value) { m_isHallOpen = value; }
  int BuffGauge() const { return m_buffGauge; }
  bool BUFF_MODE() const { return m_isBuffMode; }
  void BUFF_MODE(bool value) {
    m_isBuffMode = value;
    m_fLastTime = 0.0f;
  }
  bool IS_FIRST_BUFF() const { return m_isFirst; }
  void IS_FIRST_BUFF(bool value) { m_isFirst = value; }

  engine::Ref<Area> m_areaHall2;
  bool m_isHall_Second_Use = false;
  static constexpr int m_iMaxCustomerCount = 4;
  // Seats 0 and 1 stand in the first hall, 2 and 3 in the second.
  std::vector<engine::Ref<Hall_Customer>> m_customers = std::vector<engine::Ref<Hall_Customer>>(m_iMaxCustomerCount);
  int m_iUseCustomer = 2;
  static constexpr float m_fFirstCustomer = 10.0f;
  static constexpr float m_fRespawnTime = 28.0f;
  static constexpr float m_fRespawnTimeNonHarvest = 23.0f;
  static constexpr float m_fRespawnBuffTime = 5.0f;
  float m_initTime_signBoard = 0.0f;
  float m_fLastTime = 0.0f;
  float m_fBuffTime = 0.0f;
  float m_fMaxTime = 0.0f;
  engine::Ref<Area_Kitchen> m_areaKitchen;
  engine::Ref<UI_Hall> m_UI;
  bool m_isHallOpen = true;
  bool m_isStopBuff = false;
  int m_buffGauge = 0;
  static constexpr int m_MaxbuffGauge = 100;
  bool m_isBuffMode = false;
  bool m_isFirst = true;
  // Draws of the next kind before a kind already seated is accepted.
  static constexpr int kMaxKindDraws = 20;

 private:
  float FeverDuration() const;
  void InitSeats();
  bool m_seatsInitialized = false;
};

}  // namespace game
