// The screen overlay of one garden slot: its add and discard buttons, the want bubble (a picture or a
// countdown, tapped to act on the slot), the glitter of a finished slot and the empty-slot container.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/core/ResourceManager.h"
#include "game/garden/Area_Harvest.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class GettingEffect;
class Harvest_Slot;
class UI_Harvest_Section;
class UI_IconWant;

class UI_Harvest_Slot : public engine::Cloneable<UI_Harvest_Slot> {
 public:
  using Func = std::function<void()>;

  // Builds the view's parts under its object: container, add button, discard button, want bubble
  // (its home bubbleY above the slot's centre), glitter and the place the picker opens from.
  static void Layout(UI_Harvest_Slot* view, float bubbleY);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  virtual void Init_HarvestSlot(float /*time*/) {}
  // The discard button.
  virtual void OnResetClick();

  Area_Harvest::Mode Get_Mode() const;
  // The pot size of a plant slot; empty for any other.
  std::string Get_PotSize() const;
  // Also stands the view over its slot on the screen.
  void Set_Harvest_Slot(Harvest_Slot* slot);
  void Refresh();
  void Set_IconWant(const std::string& icon, float fullTime, float lastTime, ResourceManager::ATLAS atlas, bool timer);
  void Set_IconWant(float fullTime, float lastTime, bool timer);
  void End_IconWant();
  void Gliter_Set(bool on);
  void Reset_Set(bool on);
  void Container_Set(bool on);
  // The add button alone, as a slot that was just filled hides it.
  void AddBtn_Set(bool on);
  void Rest_Set(float fullTime, float lastTime, bool timer);
  void Rest_Restore();
  // Off: hides container and add button, remembering them; on: gives them back as remembered.
  void Set_AddBtn_On(bool on);
  void Set_Empty();
  void Set_Full();
  void Set_WantIcon_ClickEvent(Harvest_Slot* slot, Func callback);
  void Set_WantIcon_EndEvent(Func callback);
  void AddBtn_Click();
  // Empties the slot, unless it is dead while a quest asks for it to be healed.
  void Reset_Item();
  // Counts an emptying and reports the discard achievements.
  void Achivement();
  void Is_RewordRevive();
  // The dead slot's heal by ad.
  void Revive();

  int INDEX() const { return m_iIndex; }
  void INDEX(int index) { m_iIndex = index; }
  Harvest_Slot* SLOT() const { return m_slot.get(); }

  engine::Ref<UI_IconWant> m_iconWant;
  engine::Ref<engine::Button> m_btnAdd;
  engine::Ref<engine::Button> m_btnReset;
  engine::Ref<engine::GameObject> m_objSelectPos;
  engine::Ref<engine::GameObject> m_gliter;
  // The harvest flying from the slot to the main screen's more button.
  engine::Ref<GettingEffect> m_getEffect;
  engine::Ref<engine::GameObject> m_container;
  engine::Ref<UI_Harvest_Section> m_section;
  engine::Vector3 m_vSelectPos{};
  int m_iIndex = 0;
  engine::Ref<Harvest_Slot> m_slot;
  bool m_bContainerEnable = true;
  bool m_bBtnEnable = true;
  bool m_bIconWantOrigin = false;

 protected:
  static void Popup(const char* code, Func left, Func right, const std::string& content);
  Func Call(void (UI_Harvest_Slot::*method)());

 private:
  // The bubble's time text and fill from the slot's countdown, while it shows one.
  void Refresh_Timer();
  bool m_isWired = false;
};

}  // namespace game
