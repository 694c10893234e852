// The reward roulette: a strip of item cells that slides, slows and stops on a prize chosen beforehand.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/RandomRewardData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Item_UI;
class RandomScrollItems;

class RandomScrollEffect : public engine::Cloneable<RandomScrollEffect> {
 public:
  using Click_Func = std::function<void(int)>;

  // The roulette under parent, hidden: a "Window" masking the strip "Window/Items", which holds three
  // cells "Dummy0".."Dummy2" and four groups "Group0".."Group3" of five cells each.
  static RandomScrollEffect* Layout(engine::GameObject* parent, const std::string& name = "RandomScrollEffect");

  // The count of a row: one number, or a uniform draw between two numbers joined by a comma.
  static int Get_Count(const RandomRewardData& row);

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The random-reward form: the prize is row 2.
  void Init_RandomEffect(const std::vector<RandomRewardData>& _itemList, Click_Func _func);
  // The item-code forms: the prize is entry 20 (count 1, or count entry 20).
  void Init_RandomEffect(const std::vector<int>& _itemList, Click_Func _func);
  void Init_RandomEffect(const std::vector<int>& _itemList, const std::vector<int>& _itemCount, Click_Func _func);

  engine::Transform* m_itemsRoot = nullptr;
  std::vector<engine::Ref<Item_UI>> m_dummys;
  std::vector<engine::Ref<RandomScrollItems>> m_itemGroups;
  bool m_isStart = false;
  bool m_isFirst = false;
  float m_startX = 0.0f;
  int m_rewardCode = 0;
  int m_rewardCount = 0;
  bool m_isQuest = false;
  Click_Func m_endFunc;

 private:
  // Shows the object, puts the strip at its start and tells a caller whose run is cut short its prize.
  void BeginRun(bool isQuest);
  // The prize goes to the player the moment it is chosen, so nothing that stops the slide can lose it.
  void GrantPrize();
  void EndRun();
  void FillCodes(const std::vector<int>& codes, const std::vector<int>* counts);

  bool m_startXRecorded = false;
};

}  // namespace game
