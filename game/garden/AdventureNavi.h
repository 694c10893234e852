// The adventure window's navigation row: a button per listed adventure, the shown page's open.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class AdventureNaviButton;
class UI_Adventure;

class AdventureNavi : public engine::Cloneable<AdventureNavi> {
 public:
  static AdventureNavi* Layout(engine::GameObject* parent, const std::string& name);

  void Init(const std::vector<std::string>& codes);
  void OnClick(int index);
  void Open_Navi(int index);
  void On_NewIcon(const std::string& code);
  void Clear_ButtonList();

  engine::Ref<UI_Adventure> m_ui;
  engine::Ref<engine::GameObject> m_naviButton;
  std::vector<engine::Ref<AdventureNaviButton>> m_naviButtonList;

 private:
  void Close_All();
};

}  // namespace game
