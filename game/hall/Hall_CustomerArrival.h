// Who sits down at a hall seat and what they order: a story or chat customer with a chapter ribbon,
// a quest owner, or an ordinary customer drawing a tea, a shelf doll or both and maybe a soul.
#pragma once
#include <string>

namespace game {

class Hall_Customer;

class Hall_CustomerArrival {
 public:
  explicit Hall_CustomerArrival(Hall_Customer& customer) : m_customer(customer) {}

  void Customer_Initialize();
  int Get_Menu(const std::string& customerName) const;
  std::string Get_DollKey() const;
  void Spawn_Soul();
  void Open_ChapterRibbon(const std::string& chapter, bool isChat);
  // A tap on the ribbon: the chapter plays, and the customer stays on to order a tea once it is told.
  void Play_Chapter();
  void Init_Quest(const std::string& questCode, const std::string& kind);
  void CustomerInit_Quest(const std::string& questCode);

 private:
  // A story or chat chapter brought the customer; false when none opens.
  bool Arrive_WithChapter(const std::string& name);
  // The ordinary customer's draw of a tea, a shelf doll or both.
  void Draw_Order(const std::string& name);

  Hall_Customer& m_customer;
};

}  // namespace game
