// The doll workshop's snapping picker for spinning: owned items followed by the thread shop's add
// slot, or owned souls, or the saved special dolls for a doll seat. It stays open after a choice.
#pragma once
#include <string>
#include <vector>

#include "game/widgets/SelectScroll.h"

namespace game {

class SelectScroll_Spin : public engine::Cloneable<SelectScroll_Spin, SelectScroll> {
 public:
  // The strip with an add slot template ("AddButton") and an item slot template, or a doll slot
  // template for the doll-seat picker.
  static SelectScroll_Spin* Layout(engine::GameObject* parent, const std::string& name, bool dolls = false);

  void RemapReferences(const engine::CloneMap& map) override;

  // The owned codes; then the thread shop's add slot, unless the category is "Soul", where owning
  // none shows a toast and hides the picker.
  void Initialize(const std::vector<int>& codes, Func _func, const std::string& category);
  // The saved dolls of the keys for a doll seat, skipping those already seated on the adventure
  // screen; weak ones (under 15 hit points) drawn for repair.
  void Initialize(const std::vector<std::string>& keys, engine::GameObject* _dollSlot, Func_doll _func);
  // Adds one special-doll slot.
  void Init_Doll(const std::string& key);
  void Reset_Seat() { m_dollSlot = nullptr; }
  void OnClick_Empty() { gameObject()->SetActive(false); }

  void Func_First() override { Func_Center(m_currentIndex); }
  void Func_Center(int i) override;
  void Func_MouseUp() override;

  engine::Ref<engine::GameObject> m_addButton;
  engine::Ref<engine::GameObject> m_dollSlot;

 protected:
  void OnCreate() override { m_iPaddingSize = 490; }
  // The doll callback hears the empty key, then the item callback -1.
  void OnHide() override;

 private:
  engine::GameObject* NewDollSlot();
};

}  // namespace game
