// A shelf tab: three looks (disabled, not chosen, chosen); chooses one tab among its neighbours or toggles alone.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonShelf : public engine::Cloneable<ButtonShelf, engine::Button> {
 public:
  enum class MODE { DISABLE = 0, UNCHOOSE = 1, CHOOSE = 2 };
  using Func = std::function<void(int)>;

  static constexpr const char* m_spriteDisable = "button_inven_base_1";
  static constexpr const char* m_spriteUnChoose = "button_inven_base_2";
  static constexpr const char* m_spriteChoose = "button_inven_base_3";

  // A tab under parent: its picture "Image", the add icon "AddIcon" and a label "Text"; a tap calls OnClick.
  static ButtonShelf* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size = {200.0f, 120.0f});

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // The layout bound the tap to this button, so a copy binds it to itself.
  bool m_isSelfBound = false;

  // Active gives the not-chosen look, inactive the disabled one.
  void Init(bool isActive, bool isToggle);
  // Stores index and callback and writes the index as the label.
  void Init_Func(int _index, Func _func);
  void Set_Text(const std::string& _index);
  void Set_ButtonState(MODE _mode);
  void Set_Disable() { Set_ButtonState(MODE::DISABLE); }
  // Changes only the body sprite to the mode's; the mode is not stored.
  void Mode(MODE mode);
  MODE Mode() const { return m_mode; }
  bool Is_Active() const { return m_isActive; }
  // The callback first, then (for an active tab) choosing among the neighbours or toggling.
  void OnClick();

  engine::Ref<engine::Text> m_text;
  engine::SpritePtr m_sprDisable;
  engine::SpritePtr m_sprUnChoose;
  engine::SpritePtr m_sprChoose;
  engine::Ref<engine::Image> m_image;
  bool m_isActive = false;
  bool m_isToggle = false;
  MODE m_mode = MODE::UNCHOOSE;
  int m_index = 0;
  Func m_func;

 private:
  // The three state pictures and the tab's own image, looked up once: a tab copied under a hidden screen
  // is set up before its Awake runs, and would otherwise show a plain box.
  void FindPictures();
  engine::Text* Label();
  engine::GameObject* Child(const char* name) const;
};

}  // namespace game
