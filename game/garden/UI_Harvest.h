// The harvest garden's screen: the shelf tabs the player owns, the two growth buffs with their time
// left, and the picker that fills a pot place with a pot, dirt or a seed.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/garden/Area_Harvest.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Harvest_Slot;
class SelectScroll_Harvest;
class UI_Harvest_Section;

class UI_Harvest : public engine::Cloneable<UI_Harvest> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void Update() override;

  // Shows the tabs of the owned shelves, the current one marked.
  void Refresh_Tabs();
  void OnClick_Tab(Area_Harvest::Section section);
  // One held timer or supplement item goes into its buff; without one a toast says so.
  void OnClick_TimeBuff();
  void OnClick_SupplyBuff();
  // The buffs' lamp: their time left.
  void Set_LampState();
  // Opens the picker on what the pot place at that position takes next.
  void Open_Picker(int slotPosition, Area_Harvest::Mode mode);
  // Gives the section view of that index (0 plant, 1 drying rack) its slots.
  void Set_Slot(int sectionIndex, const std::vector<engine::Ref<Harvest_Slot>>& slots);
  // "hh : mm : ss" of the seconds left; zeros once over.
  static std::string BuffText(float seconds);

  std::vector<engine::Ref<engine::Button>> m_tabs;
  engine::Ref<engine::Text> m_textTimeBuff;
  engine::Ref<engine::Text> m_textSupplyBuff;
  engine::Ref<SelectScroll_Harvest> m_picker;
  // [0] the plant shelf's slot views, [1] the drying rack's.
  std::vector<engine::Ref<UI_Harvest_Section>> m_sections;

 private:
  Area_Harvest* Harvest() const;
  void Build();
  // The slot views shown with the shelf on screen.
  void Show_Sections();
  // The other slot views come back once the picker has closed.
  void Select_Over();
  int m_iPickerSlot = -1;
};

}  // namespace game
