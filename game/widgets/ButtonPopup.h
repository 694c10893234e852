// The game's styled button: label, small label, colour style, optional icon and live countdown labels.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup : public engine::Cloneable<ButtonPopup, engine::Button> {
 public:
  using EndFunc = std::function<void()>;

  // Builds a styled button under parent: body image on the button, children "OutLine", "Inline",
  // "Icon", "Text" and "SmallText"; a tap plays the button sound.
  static ButtonPopup* Layout(engine::GameObject* parent, const std::string& name,
                             engine::Vector2 size = {360.0f, 130.0f});

  void Awake() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Fills and styles the button. A main label holding "{광고" counts the harvest ad cool-down down
  // (and keeps _func for its end); one holding "{주문" counts the sign board's timer down.
  // _evtClick is never read.
  void Initiate(const std::string& _strText, const std::string& _strSmallText, const std::string& _strType,
                const std::string& _strIconImageName, const void* _evtClick = nullptr, EndFunc _func = nullptr);
  // Fills the button with explicit colours; the text look follows the base colour.
  void Initiate(const std::string& _strText, const std::string& _strSmallText, engine::Color _colorBase,
                engine::Color _colOutline, const void* _evtClick = nullptr);
  // Re-colours a filled button; knows four styles, every other name gives the grey look.
  void Change_ButtonType(const std::string& _strType);
  void Set_EndFunc(EndFunc _endFunc) { m_endFunc = std::move(_endFunc); }
  // Countdown text: minutes, then the whole seconds left plus one ("0:01" at 0, "1:00" at 59.5).
  static std::string TimerText(float _time);
  // The tap sound; bound to the click in the layout.
  void OnClick();

  void BASE_COLOR(engine::Color color);
  void OUTLINE_COLOR(engine::Color color);

  engine::Ref<engine::Image> m_imageBase;
  engine::Ref<engine::Image> m_imageOutLine;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Text> m_smallText;
  engine::Ref<engine::Image> m_imageIcon;
  bool m_isADTime = false;
  bool m_isSignBoardTime = false;
  EndFunc m_endFunc;

 private:
  // Where the label stands, and its size, without a small line.
  std::optional<std::pair<engine::Vector2, int>> m_labelHome;
  engine::GameObject* Inline() const;
  void TakeOwnImage();
  // The label moves up when a small line shows under it, so the two never overlap.
  void SetSmallText(const std::string& text);
  // Puts the style's colours, text material and text colour on the button.
  void ApplyStyle(engine::Color base, engine::Color outline, const std::string& material, engine::Color textColor);
  static float AdCoolTime();
  static float SignBoardTime();
};

}  // namespace game
