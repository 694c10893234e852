// One button of the adventure window's navigation row: open for the page shown, counting while its
// adventure runs, marked "new" once its time is up.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class NewIcon;

class AdventureNaviButton : public engine::Cloneable<AdventureNaviButton> {
 public:
  static AdventureNaviButton* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;

  void Init(int index, const std::string& code);
  // The countdown runs on the plain frame time, whatever the game's time scale.
  void Update() override;
  void Open();
  void Set_Close();
  void TurnOn_New();
  void OnClick() {}
  const std::string& CODE() const { return m_code; }
  bool IsOpen() const { return m_isOpen; }
  bool IsNew() const;

  int m_index = 0;
  std::string m_code;
  engine::Ref<engine::Animator> m_animator;
  float m_currentTime = 0.0f;
  bool m_adventure = false;
  engine::Ref<NewIcon> m_newIcon;
  engine::Ref<engine::Image> m_image;

 private:
  void Set_IsOpen(bool open);
  void Set_New(bool on);
  bool m_isOpen = false;
};

}  // namespace game
