// The hall choice before a package is placed: the first hall, the second (when owned) or cancel; each
// hall then asks whether to clear it first.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/interior/InteriorManager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class HallSelectPopupUI : public engine::Cloneable<HallSelectPopupUI> {
 public:
  // Records meant for the second hall land this far right of their first-hall position.
  static constexpr float kSecondHallOffset = 10.88f;

  static HallSelectPopupUI* Layout(engine::GameObject* frame);

  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the buttons the layout made (after it set them).
  void Start() override;

  void Init(const std::vector<InteriorRecord>& list, InteriorManager::UI_Refresh_Func callback);
  void OnClick_First();
  void OnClick_Second();
  void OnClick_Cancle();
  void Reset_First();
  void Interior_First();
  void Reset_Second();
  void Interior_Second();

  engine::Ref<engine::Text> m_selectText;
  engine::Ref<engine::Text> m_cancleText;
  engine::Ref<ButtonPopup> m_firstButton;
  engine::Ref<ButtonPopup> m_secondButton;
  engine::Ref<ButtonPopup> m_cancleButton;
  std::vector<InteriorRecord> m_interiorDataList;
  InteriorManager::UI_Refresh_Func m_func;

 private:
  void Close_Frame();
  void Place(float offsetX);
};

}  // namespace game
