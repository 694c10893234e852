// The adventure window's capybara slot: free to choose for the next start, away on an adventure,
// or resting after one (an ad ends the rest).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UI_Adventure;

class AdventureCapybaraSlot : public engine::Cloneable<AdventureCapybaraSlot> {
 public:
  enum class STATE { REST = 0, BEFROE_SET = 1, AFTER_SET = 2, DOING = 3 };

  static AdventureCapybaraSlot* Layout(engine::GameObject* parent, const std::string& name);

  // Reads the capybara record again (every page).
  void Init();
  void ChangeState(STATE state);
  // The rest counts down on the game-scaled time.
  void Update() override;
  void OnClick();
  void Show_AD();
  // The ad was watched: the capybara is free and chosen at once.
  void CapybaraSet();

  STATE State() const { return m_state; }
  bool CanSelect() const { return m_canSelect; }

  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Image> m_capybaraIcon;
  engine::Ref<engine::GameObject> m_addIcon;
  engine::Ref<engine::GameObject> m_selectLine;
  STATE m_state = STATE::BEFROE_SET;
  float m_time = 0.0f;
  bool m_canSelect = false;
  engine::Ref<UI_Adventure> m_ui;

 private:
  UI_Adventure* Window();
};

}  // namespace game
