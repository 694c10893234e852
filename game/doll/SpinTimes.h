// The numbers of a spinning run: items finished, run times for each way of starting, and the hit
// points the borrowed dolls pay and get back.
#pragma once

namespace game {

class SpinTimes {
 public:
  static constexpr float kItemTime = 600.0f;
  static constexpr int kHelperHp = 5;
  static constexpr int kBuffHp = 2;
  static constexpr float kBuffFactor = 0.6f;
  static constexpr int kMaxHp = 100;

  // Items of a run of count finished with that many seconds left: count when the end has passed,
  // and below 0 while more than count items' time is left.
  static int TakeCount(int count, float timeLeft);
  // A helper doll taking over count items with the gauge at percent (0 to 60); the whole time when
  // the share leaves nothing.
  static float HelperTime(int count, float gaugePercent);
  // The time left once a buff doll joins; 0 or less means the buff does nothing.
  static float BuffTime(float timeLeft);

  // What placing both materials sets up, by the parked dolls' hit points (-1 for no doll parked).
  struct Placed {
    float time = 0.0f;
    bool isAuto = false;
    // Hit points each doll pays for the single item.
    int helperPays = 0;
    int buffPays = 0;
    // A parked helper worn out to 0 blocks the wheel.
    bool blocked = false;
  };
  static Placed Place(int helperHp, int buffHp);

  // Hit points after paying; never below 0.
  static int Pay(int hp, int amount);
  // Hit points after the refund for unfinished items; never above 100.
  static int Refund(int hp, int perItem, int unfinished);
};

}  // namespace game
