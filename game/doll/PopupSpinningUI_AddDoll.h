// The count popup's helper-doll slot: a special set doll from the doll shelves, shown with the hit
// points it keeps after the spin.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct SaveDollInfo;

class PopupSpinningUI_AddDoll : public engine::Component {
 public:
  using RefreshFunc = std::function<void()>;
  static constexpr int kMinHp = 5;

  // The slot's tap: the next special set doll of the shelves, or the first once the last was shown.
  void OnClick();
  // Lists the shelves' special set dolls and takes the one after the slot's; "toast_0204" for none.
  void Set_Select();
  // The doll under the key into the slot, when it has the hit points for one item.
  void Select_Doll(const std::string& key);
  // Holds the key and its record, redrawn for the last count.
  void Init(const std::string& key, RefreshFunc refresh);
  void Set_UI();
  // The bar of hit points left after count items.
  void Set_HP(int count);
  bool Check_DollHP(int amount, const std::string& key) const;
  int HP() const;
  bool Is_DollHere() const;
  const std::string& Code() const { return m_code; }

  std::vector<std::string> m_dollKeys;
  std::vector<int> m_dollCode;
  std::shared_ptr<SaveDollInfo> m_spinnDollInfo;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::GameObject> m_basketImage;
  std::string m_code;
  int m_count = 1;
  RefreshFunc m_refreshFunc;
};

}  // namespace game
