// A switch button of the interior shops (items, packages, walls and tables): its icon names the shop
// it stands for, and a tap runs what the controller last gave it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class ButtonCategory_Interior : public engine::Cloneable<ButtonCategory_Interior> {
 public:
  using CLICK_FUNC = std::function<void()>;

  // A round icon button under parent.
  static ButtonCategory_Interior* Layout(engine::GameObject* parent, const std::string& name, const std::string& labelCode);

  void RemapReferences(const engine::CloneMap& map) override;
  // Binds its own tap to OnClick, once.
  void OnEnable() override;
  void Init_InteriorButton(CLICK_FUNC func) { m_clickFunc = std::move(func); }
  // The sound, then the stored action if there is one.
  void OnClick();
  void Set_Image(const std::string& spriteName);
  bool HasAction() const { return static_cast<bool>(m_clickFunc); }

  engine::Ref<engine::Image> m_icon;
  CLICK_FUNC m_clickFunc;

 private:
  bool m_bound = false;
};

}  // namespace game
