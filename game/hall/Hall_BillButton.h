// One of the two bill buttons of the hall screen: the tea bill and the doll bill of the seat it
// stands for, with the order records of its seats and the tea order saved per seat.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
}

namespace game {

class Hall_Customer;
class UI_Hall;

class Hall_BillButton : public engine::Component {
 public:
  // The order of one seat.
  struct Info {
    std::string m_customerName;
    // Below 1: no tea ordered.
    int m_itemCode = -1;
    // Empty: no doll ordered.
    std::string m_dollKey;
    std::string m_dollName;
    // The ordered doll's save record as it was when the order came.
    std::shared_ptr<SaveManager::SaveDollInfo> m_info;
    // The customer's special line shown first in the popup; 0 for none.
    int m_menuDictNum = 0;
  };

  void Start() override;
  // Finds the screen when missing, then the button refresh.
  void OnEnable() override;

  // Fill the seat's record (and save a tea order).
  void Init_Tea(const std::string& customerName, int seat, int teaCode, int lineNumber);
  void Init(const std::string& customerName, int seat, int teaCode, int lineNumber, const std::string& dollKey,
            const std::string& dollName);
  void Init_Doll(const std::string& customerName, int seat, const std::string& dollKey, const std::string& dollName);
  // Writes "order_Tea" + m_index: name/tea/line/opened.
  void Save_OrderTea(const std::string& customerName, int teaCode, int lineNumber, int openCount);
  // The seat's tea record back from its saved order; false when there is none.
  bool Load_TeaBill(int seat);
  int Get_OpenCount(int seat);
  void Increase_OpenCount(int seat);
  // Shows the button and each bill while both the record and the customer still want it.
  void Refresh_Button();
  void OnClick_Tea();
  void OnClick_Doll();
  // The shelf still holds exactly the snapshot's doll under the key.
  static bool Check_SameDoll(const std::string& slotKey, const std::shared_ptr<SaveManager::SaveDollInfo>& snapshot);
  // Hides the doll bill while the seat's coaster already holds a doll.
  void Check_DollIsHere();
  void Reset_Info(int seat);
  void Disable_This();
  void Enable_Bill_Tea();
  void Disable_Bill_Tea();
  void Enable_Bill_Doll();
  void Disable_Bill_Doll();
  // The record of a seat; null while the records are not made or for another seat number.
  Info* Record(int seat);

  engine::Ref<UI_Hall> m_UI;
  int m_index = 0;
  engine::Ref<engine::GameObject> m_billTea;
  engine::Ref<engine::GameObject> m_billDoll;
  std::vector<Info> infos;
  // The tea the tea bill shows now.
  int m_shownTea = -1;

 private:
  void Make_Infos();
  void Set_New(engine::GameObject* bill, bool on);
  // The snapshot rule of a doll order on record r, with the seat shown before.
  void Take_Snapshot(Info& r, int previousSeat, const std::string& dollKey, const std::string& dollName);
  Hall_Customer* Customer(int seat) const;
  // Shows the tea's name and picture, and the doll's name, on the bills.
  void Show_Order(const Info& r);
  static std::string Key(int seat) { return "order_Tea" + std::to_string(seat); }
};

}  // namespace game
