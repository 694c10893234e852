// The garden's adventure button: it reacts to its own presses, shows its pressed picture while held,
// opens the adventure window when let go, and carries the NEW badge an adventure's end lights.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class NewIcon;

class AdventureUIButton : public engine::Cloneable<AdventureUIButton>,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  static constexpr const char* kPicture = "button_adventure_1";
  static constexpr const char* kPressedPicture = "button_adventure_2";

  // The button under parent: its picture, the label text and the hidden NEW badge ("New").
  static AdventureUIButton* Layout(engine::GameObject* parent, const char* name, const std::string& label);

  void RemapReferences(const engine::CloneMap& map) override;

  // A press: the pressed picture, and the badge goes out.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // Its end: the plain picture, and the adventure window shows.
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void TurnOn_New();
  bool IsNew() const;

  // The adventure window object; the main screen's when the layout gives none.
  engine::Ref<engine::GameObject> m_AdventureUI;

 private:
  engine::Image* Picture() const;
  NewIcon* Badge() const;
  void Set_Picture(const char* name);
};

}  // namespace game
