// Stands in until the hall screen and its bills are built: the hall screen, whose creation step the
// registry runs at once even while the screen is hidden; it records the bills and chats the seats
// put up and, meanwhile, shows each waiting customer's order and last line as a label over its head.
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class Hall_Customer;

class UI_Hall : public engine::Component {
 public:
  // Runs the creation step unless it has run.
  void Awake() override;
  // Keeps the order labels over the seats current.
  void Update() override;
  // The creation step: finds the bill, its popup and the first hall, sets up the effects and hides
  // the switches and time text. Safe to call again.
  void Initialize();

  bool m_isInit = false;

  // The fever display: shown, ended, and the gauge moved by units of 10; counted until the hall
  // screen is built.
  void Start_Pever() { m_isPeverShown = true; }
  void End_Pever() { m_isPeverShown = false; }
  void Increase_BuffGauge(int units) { m_iGaugeUnits += units; }
  void Decrease_BuffGauge(int units) { m_iGaugeUnits -= units; }
  bool m_isPeverShown = false;
  int m_iGaugeUnits = 0;

  // A new order on the seat's bill: the tea code (-1 for none) and the doll's shelf key and name.
  void Init_Bill(const std::string& customerName, int seat, int teaCode, const std::string& dollKey,
                 const std::string& dollName);
  // A reaction line over the seat; nothing for an empty text.
  void Init_Bill_4(const std::string& text, int seat, bool saving, const engine::Vector3& position);
  // The quest bubble of a quest customer.
  void Init_Quest(const std::string& questCode, int seat, const engine::Vector3& position, int itemCode);
  // Drops the seat's doll snapshot before a new customer takes it.
  void Reset_DollInfo(int seat);
  // The screen layer the floating amounts over seats and coasters go on, made on first use.
  engine::GameObject* Layer();

  // A customer finished leaving its seat.
  void Refresh_ChatState() { ++m_iRefreshCount; }

  struct Bill {
    int teaCode = -1;
    std::string dollKey;
    std::string dollName;
  };
  std::array<Bill, 4> m_bills;
  std::array<std::string, 4> m_chats;
  std::array<std::string, 4> m_questChats;
  int m_iRefreshCount = 0;

 private:
  void Show_Label(Hall_Customer* seat);
  static bool ValidSeat(int seat) { return seat >= 0 && seat < 4; }
};

}  // namespace game
