// What the reward roulette asks of the shops and the season when its prize is chosen.
#pragma once

namespace game {

class IRoulettePrize {
 public:
  virtual ~IRoulettePrize() = default;
  // The prize is a pack of dolls, which unpacks into the dolls instead of going to the bag.
  virtual bool Is_PackDollItem(int itemCode) const = 0;
  virtual void Pack_DollItems(int itemCode, int count) = 0;
  // A quest's roulette was won: the season pass counts it (stars, and mileage while its event runs).
  virtual void Count_QuestRoulette() = 0;

  // The composition root registers the implementation at start (it must outlive every use);
  // nullptr takes it back.
  static void Set(IRoulettePrize* prize);
  // The registered one, else a neutral one: no doll packs, and nothing counted.
  static IRoulettePrize& Get();
};

}  // namespace game
