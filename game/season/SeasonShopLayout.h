// The small builders the event shop screens share: a window layer with its dim backdrop, a card, a close
// button, labels, styled buttons and a covering label.
#pragma once
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextStyle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class SeasonShopLayout {
 public:
  static constexpr engine::Color kPaper{1.0f, 0.97f, 0.9f, 1.0f};
  static constexpr engine::Color kCream{0.98f, 0.93f, 0.84f, 1.0f};
  // Over the main screen and the tray, under the shops' popups and the money.
  static constexpr int kSortingOrder = 30;

  static std::string Word(const std::string& code);
  // A screen-sized layer with a dim backdrop that takes the taps behind it.
  static engine::GameObject* Window(engine::GameObject* parent, const std::string& name);
  // The window's card, centred.
  static engine::GameObject* Card(engine::GameObject* window, engine::Vector2 size);
  // The round close button at the card's upper right.
  static void Close(engine::GameObject* card, std::function<void()> onClick);
  static engine::Text* Label(engine::GameObject* parent, const char* name, int size, engine::Vector2 box,
                             engine::Vector2 anchor, engine::Vector2 at,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  static ButtonPopup* Button(engine::GameObject* parent, const char* name, engine::Vector2 size, engine::Vector2 anchor,
                             engine::Vector2 at, std::function<void()> onClick);
  // A dark cover over a slot with a word on it, hidden.
  static engine::GameObject* Cover(engine::GameObject* parent, const char* name, engine::Vector2 size,
                                   const std::string& code);
};

}  // namespace game
