// The repair screen's snapping picker of what to repair: worn saved dolls and Repair items; a tap
// on the centre reports its doll key or item code, and hiding it reports the Repair item left in the
// centre, then its end callback.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/core/DollBodyType.h"
#include "game/widgets/SelectScroll.h"

namespace game {

class SelectScroll_DollFix : public engine::Cloneable<SelectScroll_DollFix, SelectScroll> {
 public:
  using EndFunc = std::function<void()>;

  // The strip with a doll slot template.
  static SelectScroll_DollFix* Layout(engine::GameObject* parent, const std::string& name);

  // A repair slot per key with a saved doll, then one per doll item code; callbacks kept.
  void Initialize(const std::vector<std::string>& keys, const std::vector<int>& codes);
  // Fills with the codes and jumps to the slot of _itemCode (the first when it is not listed).
  void Initialize(const std::vector<int>& codes, Func _func, DollBodyType _type, int _itemCode);
  // Centres the slot of the saved doll under key, when it is listed.
  void Set_Index(const std::string& key);
  // Bound to the area around the picker: hides it.
  void OnClick_Empty();

  // A tap on the centre slot: its doll key through m_func_doll, or its item code through m_func.
  void Func_MouseUp() override;

  // Runs after every hiding, once the choice is reported.
  EndFunc m_endFunc;

 protected:
  void OnHide() override;

 private:
  bool m_chosen = false;
};

}  // namespace game
