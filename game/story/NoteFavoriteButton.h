// The favourites switch of a book list: flips the list between all items and its favourites, and
// shows which of the two is on.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BookUIList;

class NoteFavoriteButton : public engine::Component {
 public:
  // A switch under parent: a button with the star, a label and a knob on a track.
  static NoteFavoriteButton* Layout(engine::GameObject* parent);

  void Awake() override;
  void Init_FavoriteButton(BookUIList* _itemList);
  void SetMode();
  void OnClick();
  void Set_ActiveMode();
  void Set_InActiveMode();

  engine::Ref<BookUIList> m_itemList;
  engine::Ref<engine::Image> m_iconImage;
  engine::Ref<engine::Slider> m_slider;
  // The switch's caption.
  engine::Ref<engine::Text> m_label;
};

}  // namespace game
