// Tells the quests, the season pass, the mini-quests and the tutorial what a hall customer was
// served: each serve, of a tea or a doll, ordered or a present, reports here once.
#pragma once
#include <string>

#include "game/hall/Hall_Customer.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UI_Main;

class Hall_ServeReport {
 public:
  enum class Kind { OrderedTea, OtherTea, PresentTea, OrderedDoll, PresentDoll };
  struct Serve {
    Kind kind = Kind::OrderedTea;
    // Teas: the served tea's variable name and code.
    std::string teaName;
    int teaCode = 0;
    // The mood it was served at: an ordered tea earns season stars by it.
    Hall_Customer::Feel feel = Hall_Customer::Feel::SATISFY;
    // The quest a special present clears; empty for none.
    std::string clearedQuest;
    // Teas: the order as the serve left it (a heart tea takes the order's place).
    std::string orderName;
    // The customer, where a theme tea's sale shows.
    engine::Transform* at = nullptr;
    // The main screen for the star toasts; none shows no toast.
    UI_Main* main = nullptr;
    // Ordered dolls: the doll quests are checked again (the tray's hand-over does, the bill's does not).
    bool recheckDollQuests = false;
  };

  static void Tell(const Serve& serve);

 private:
  static void Tell_Tea(const Serve& serve);
  static void Tell_Doll(const Serve& serve);
  static void Season_Stars(Hall_Customer::Feel feel, UI_Main* main);
};

}  // namespace game
