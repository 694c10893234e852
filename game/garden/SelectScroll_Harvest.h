// The harvest garden's picker of pots, dirt and seeds: lists the owned ones (with an add slot
// outside drying), buys and uses the tapped one, and refills from its pot and seed filter bars.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/core/ItemManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/widgets/SelectScroll.h"

namespace game {

class Item_HarvestScroll;
class SelectScroll_Category;

class SelectScroll_Harvest : public engine::Cloneable<SelectScroll_Harvest, SelectScroll> {
 public:
  // The strip with a harvest cell template, an add slot template and the two filter bars.
  static SelectScroll_Harvest* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;

  // Fills with the owned codes at a world position for a mode, and shows the mode's filter bar.
  void Initialize(const std::vector<int>& codes, Func _func, engine::Vector3 _vPos, Area_Harvest::Mode _mode);
  // Refills in place with the remembered mode and callback.
  void Initialize(const std::vector<int>& codes);
  void OnClick_All();
  void Change_SubInfo(const std::string& subCategory, const std::string& subInfo);
  void OnClick_NormalSeed() { Change_SubInfo("seed", ""); }
  void OnClick_SpecialSeed() { Change_SubInfo("seed", "special"); }
  void OnClick_SmallPot() { Change_SubInfo("pot", "small"); }
  void OnClick_MiddlePot() { Change_SubInfo("pot", "middle"); }
  void OnClick_LargePot() { Change_SubInfo("pot", "large"); }
  // Pays the use price and uses one of a counted item, only when both are possible; then reports
  // the item and closes.
  void Buy_HarvestItem(Item_HarvestScroll* cell);
  void Func_MouseUp() override;
  // The item of the current slot when it is a paper pattern slot; none here.
  ItemManager::ItemInfo* Get_DollInfo() const { return nullptr; }

  engine::Ref<engine::GameObject> m_addButton;
  engine::Ref<SelectScroll_Category> m_potButtons;
  engine::Ref<SelectScroll_Category> m_seedButtons;
  Area_Harvest::Mode m_mode = Area_Harvest::Mode::NONE;
  Func m_funcHarvest;
  // Asked before anything is paid or used: an item the slot refuses is reported but not taken.
  std::function<bool(int)> m_canPlace;

 protected:
  void OnCreate() override { m_iPaddingSize = 490; }

 private:
  void Fill(const std::vector<int>& codes);
  static std::vector<int> Owned(const std::vector<int>& codes);
};

}  // namespace game
