// A pot place on a plant shelf: filled with a pot, dirt and a seed, watered between its growth
// stages, harvested for its rewards, then resting; healed, sped up or removed from its popups.
#pragma once
#include <optional>
#include <string>

#include "game/garden/Harvest_Slot.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Harvest_Slot_Plant : public engine::Cloneable<Harvest_Slot_Plant, Harvest_Slot> {
 public:
  // The pot and watering can skeletons and the plant picture on the slot's object; the want bubble
  // and the countdown are the slot view's.
  static void Layout(Harvest_Slot_Plant* slot);

  void RemapReferences(const engine::CloneMap& map) override;

  Area_Harvest::Mode Get_Mode() const override;
  void Load_Harvest(const SaveHarvestInfo& record) override;
  void Change_Condition(CONDITION condition, bool isSaving, float savingTime) override;
  void Set_Item(int itemCode) override;
  void Reset_Item() override;
  void Change_Level(LEVEL level) override;
  void Rest_End() override;
  void Set_Empty(bool isSave) override;
  void Care() override;
  void Complete() override;
  void RestStrat() override;
  void Dead() override;
  void Popup() override;
  void MouseClickEvt() override;
  void Save_Harvest() override;
  std::vector<int> Get_TimeDatabase(int itemCode) const override;

  void OnMouseUp() override;

  void Set_Pot(int potCode);
  void Set_Dirt(int dirtCode);
  bool Set_Plant(int seedCode);
  void Initialize_By_SaveData(int pot, int dirt, int seed, LEVEL level, CONDITION condition, float countdown);
  std::string Get_PotSize() const;
  bool Check_IsRandomSeed();
  void Get_After(int count);
  // "m:ss" with the seconds rounded up by one: 600 gives "10:01", 59.5 gives "1:00".
  static std::string TimerText(float seconds);
  // How many of each reward a harvest gives for that pot size and dirt.
  static int HarvestCount(const std::string& potSize, const std::string& dirt);
  // The rest after a harvest for that pot size and dirt.
  static float RestTime(const std::string& potSize, const std::string& dirt);
  void Buff();
  void OnClick_AD();
  void OnClick_AD2();
  void OnClick_RestAd();
  void OnClick_HealAD() override;
  void OnClick_DontDisplayAD();
  void Ad_Success_Harvest_Reduce();
  void Ad_Success_Rest_Reduce();
  void Heal_Tree();
  void Fail_Grow() {}
  void Fail_Reset() {}
  void Fail() {}
  void Try_Reset() { Reset_Item(); }

  std::optional<int> POT() const { return m_iItemPot; }
  std::optional<int> DIRT() const { return m_iItemDirt; }

  engine::Ref<engine::SkeletonAnimation> m_spinePot;
  engine::Ref<engine::SkeletonAnimation> m_spineWater;
  engine::Ref<engine::SpriteRenderer> m_spritePlant;
  std::optional<int> m_iItemPot;
  std::optional<int> m_iItemDirt;
  bool isClone = false;

 protected:
  void Refresh_Look() override;

 private:
  // The variable name of an item code; empty for none.
  static std::string VariableOf(const std::optional<int>& code);
  std::string PlantPicture() const;
  // The pot's skin now: a planted seed waiting for its first water shows its seedling.
  std::string PotSkin() const;
  // A special item written straight into the record, then the shelf reloads to show it.
  void Place_Special(const std::string& variableName);
  std::string m_lookPlant;
  std::string m_lookPot;
};

}  // namespace game
