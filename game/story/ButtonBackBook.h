// The book's back button and the back key while the book shows: closes the book.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ButtonBackBook : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  // Hides the customer popup when it shows, else the book.
  void OnClick();

  engine::Ref<engine::GameObject> m_customerPopupUI;
  engine::Ref<engine::GameObject> m_noteUI;
};

}  // namespace game
