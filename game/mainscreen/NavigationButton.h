// One button of the area navigation bar: its area, its lock, its open (current) state and its new
// marker; a tap moves the view to an open area or tells why a closed one cannot be entered.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hall/AreaManager.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Navigation;

class NavigationButton : public engine::Component {
 public:
  // The text code of the toast a tap on the closed area shows; empty for an area without one.
  static std::string LockedToast(AreaManager::Area_Flag flag);

  // Looks up its state machine and the bar above it.
  void OnEnable() override;

  // The area is open (true) or closed: the lock shows exactly while it is closed.
  void Init_Navi(bool _isUse);
  bool IsOpen();
  // Open state on and the new marker hidden.
  void Set_Open();
  void Set_Close();
  void Set_Index(int _index) { m_index = _index; }
  void OnClick();
  // The "NewIcon" child is shown.
  bool NewIconShown() const;

  AreaManager::Area_Flag m_areaFlag = AreaManager::Area_Flag::Title;
  engine::Ref<engine::GameObject> m_lock;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<Navigation> m_navi;
  bool m_isUse = false;
  int m_index = 0;

 private:
  void FindAnimator();
  void SetOpenState(bool open);
  void ShowNewIcon(bool on);
};

}  // namespace game
