// One saved interior set in the set list: its name, and buttons that apply, rename and remove it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/interior/InteriorManager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class SaveCustomInteriorController;

class CustomInteriorSlot : public engine::Cloneable<CustomInteriorSlot> {
 public:
  static CustomInteriorSlot* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;

  void Init_CustomSlot(const std::string& name, const std::string& date);
  void OnClick_Interior();
  void OnClick_ReName();
  void OnClick_Remove();
  // Clears both halls, places what the player owns of the set and puts back its owned designs.
  void Interior();
  void ReName(const std::string& name);
  void Remove();
  // The set's records the player owns enough copies of, in saved order; says when any was left out.
  std::vector<InteriorRecord> Get_CanInteriorItemList() const;
  const std::string& Key() const { return m_currentSlotKey; }

  SaveCustomInteriorController* m_saveCustomInteriorController = nullptr;
  std::string m_currentSlotKey;
  engine::Ref<engine::Text> m_slotNameText;
  engine::Ref<engine::Text> m_dateText;
  engine::Ref<engine::Text> m_setText;
  engine::Ref<ButtonPopup> m_applyButton;
  engine::Ref<ButtonPopup> m_renameButton;
  engine::Ref<ButtonPopup> m_removeButton;

 private:
  SaveCustomInteriorController* Controller();
};

}  // namespace game
