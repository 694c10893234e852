// A tray of the drying rack: an item laid on it dries through its timed stages, asks to be turned
// between them, goes mouldy when left a day, and gives its dried product when tapped.
#pragma once
#include <string>
#include <vector>

#include "game/garden/Harvest_Slot.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class Harvest_Slot_Dry : public engine::Cloneable<Harvest_Slot_Dry, Harvest_Slot> {
 public:
  // The tray and leaves pictures and the collider on the slot's object.
  static void Layout(Harvest_Slot_Dry* slot);

  void RemapReferences(const engine::CloneMap& map) override;

  Area_Harvest::Mode Get_Mode() const override { return Area_Harvest::Mode::Dry; }
  void Change_Condition(CONDITION condition, bool isSaving, float savingTime) override;
  void Set_Item(int itemCode) override;
  void Change_Level(LEVEL level) override;
  void Set_Empty(bool isSave) override;
  void Care() override;
  void Complete() override;
  void RestStrat() override;
  void Dead() override;
  void Popup() override;
  void MouseClickEvt() override;
  void TapRelease() override;
  void Save_Harvest() override;
  std::vector<int> Get_TimeDatabase(int itemCode) const override;

  void OnMouseUp() override;

  // "m:ss" with the seconds rounded up by one, as the garden's popups show a stage.
  static std::string TimerText(float seconds);
  void OnClick_AD();
  void Fail_Grow() {}
  void OnClick_DontDisplayAD();
  void Ad_Success_Harvest_Reduce();
  void OnClick_HealAD() override;
  void Fail() {}
  void Heal();
  // Counts a collection and reports the drying achievements.
  void Achivement();

  engine::Ref<engine::SpriteRenderer> m_spriteTray;
  engine::Ref<engine::SpriteRenderer> m_spriteLeefs;

 protected:
  void Refresh_Look() override;

 private:
  // The leaves picture of the tray's state; empty for an empty tray.
  std::string LeavesPicture() const;
  std::string m_lookLeaves;
};

}  // namespace game
