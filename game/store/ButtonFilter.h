// The filter button of the shop lists: a drop-down box of four exclusive toggles.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class ButtonFilter : public engine::Cloneable<ButtonFilter> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  // Writes the four toggle labels, then InitFilter.
  void OnEnable() override;
  // "Everything" on, the others off; the box hidden.
  virtual void InitFilter();
  // Each switches its own toggle on and the other three off, then applies its filter.
  virtual void Button_Everything();
  virtual void Button_SomethingHave();
  virtual void Button_SomethingHavent();
  virtual void Button_SomethingUnSale();
  // Each applies its filter to the open shop list when its toggle is on, then switches the others off.
  void Toggle_Everything();
  void Toggle_SomethingHave();
  void Toggle_SomethingHavent();
  void Toggle_SomethingUnSale();
  // Opens and closes the box.
  void OnClick();

  engine::Ref<engine::GameObject> m_filterBox;
  engine::Ref<engine::Toggle> m_everythingToggle;
  engine::Ref<engine::Toggle> m_somethingHaveToggle;
  engine::Ref<engine::Toggle> m_somethingHaventToggle;
  engine::Ref<engine::Toggle> m_somethingUnsaleToggle;

 private:
  engine::Toggle* ToggleAt(int index) const;
  void Choose(int index);
  void Apply(int index);
};

}  // namespace game
