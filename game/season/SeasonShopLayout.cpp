/*
 * Builds the common parts of the season shop windows, from the dimmed layer to the card and the
 * pieces that stand on it. Window comes first, its layer goes into Card, and the card is then the
 * parent for the close button, labels and other parts. No state is kept between calls; each one
 * makes new objects.
 */
#include "game/season/SeasonShopLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/events/EventLayout.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

std::string SeasonShopLayout::Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

GameObject* SeasonShopLayout::Window(GameObject* parent, const std::string& name) {
  GameObject* layer = UiBuilder::CreateLayer(parent, name, kSortingOrder);
  engine::Image* dim = UiBuilder::CreateImage(layer, "Dim", Color{0.0f, 0.0f, 0.0f, 0.45f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  // Taps on the backdrop stop here, so nothing behind the window reacts.
  dim->gameObject()->AddComponent<engine::Button>();
  // The layer is returned and not the dim, so the card becomes the dim's sibling and does not sit
  // inside the button that catches backdrop taps.
  return layer;
}

GameObject* SeasonShopLayout::Card(GameObject* window, Vector2 size) {
  engine::Image* card = UiBuilder::CreateImage(window, "Card", kCream, size);
  FramePicture::Dress(card, "popup_bg");
  // Below the money panels, which stand over every window.
  UiBuilder::Place(UiBuilder::RectOf(card), {0.5f, 0.5f}, {0.0f, -100.0f});
  return card->gameObject();
}

void SeasonShopLayout::Close(GameObject* card, std::function<void()> onClick) {
  engine::Button* close = CloseButton::Create(card, "Close");
  // Tied to the card's top right corner and moved 55 inwards both ways, so it holds its place on a
  // card of any size.
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-55.0f, -55.0f});
  close->onClick.AddListener(std::move(onClick));
}

engine::Text* SeasonShopLayout::Label(GameObject* parent, const char* name, int size, Vector2 box, Vector2 anchor,
                                      Vector2 at, engine::TextAnchor align) {
  return EventLayout::Label(parent, name, size, box, anchor, at, align);
}

ButtonPopup* SeasonShopLayout::Button(GameObject* parent, const char* name, Vector2 size, Vector2 anchor, Vector2 at,
                                      std::function<void()> onClick) {
  ButtonPopup* button = ButtonPopup::Layout(parent, name, size);
  UiBuilder::Place(UiBuilder::RectOf(button), anchor, at);
  button->onClick.AddListener(std::move(onClick));
  return button;
}

// The cover starts hidden, and the caller switches the returned object on when the part under it
// is to be blocked out. Its word gets a box as large as the cover itself, centred on it, so the
// text has the whole area to stand in.
GameObject* SeasonShopLayout::Cover(GameObject* parent, const char* name, Vector2 size, const std::string& code) {
  engine::Image* cover = UiBuilder::CreateImage(parent, name, Color{0.1f, 0.08f, 0.06f, 0.6f}, size);
  FramePicture::Dress(cover, "panel_card", cover->color);
  engine::Text* word = Label(cover->gameObject(), "Word", 40, size, {0.5f, 0.5f}, {0.0f, 0.0f});
  word->text = Word(code);
  word->color = Color::white();
  cover->gameObject()->SetActive(false);
  return cover->gameObject();
}

}  // namespace game
