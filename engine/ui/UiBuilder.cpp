/*
 * Builds widget trees from game objects with rectangles, then adds and sets up their components.
 * Most creators start at CreateRect, and the larger ones nest the smaller: a button or toggle gets
 * its images and text first and is then wired to them. Callers receive plain pointers to the new
 * parts and can go on adjusting them.
 */
#include "engine/ui/UiBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonPicture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelPicture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TogglePicture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

RectTransform* UiBuilder::RectOf(const GameObject* go) {
  return go ? RectTransform::Of(go->transform()) : nullptr;
}

RectTransform* UiBuilder::RectOf(const Component* c) { return c ? RectOf(c->gameObject()) : nullptr; }

RectTransform* UiBuilder::CreateRect(GameObject* parent, std::string name, Vector2 size) {
  GameObject* go = GameObject::Create(std::move(name), parent, true);
  RectTransform* rt = RectOf(go);
  // With both anchors at one point the parent's size adds nothing, so the size delta is the
  // widget's own size.
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->setPivot({0.5f, 0.5f});
  rt->setSizeDelta(size);
  rt->setAnchoredPosition({});
  return rt;
}

GameObject* UiBuilder::CreateLayer(GameObject* parent, std::string name, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name), parent, true);
  RectTransform* rt = RectOf(go);
  rt->setSizeDelta({1080.0f, 1920.0f});
  // Half of the size set above, 1080 / 2 and 1920 / 2.
  rt->setAnchoredPosition({540.0f, 960.0f});
  auto* canvas = go->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
  return go;
}

void UiBuilder::Place(RectTransform* rt, Vector2 anchor, Vector2 offset) {
  rt->setAnchors(anchor, anchor);
  // The pivot moves with the anchor, so the offset is between matching points: anchor {1, 1} with
  // offset {-20, -20} puts the upper right corner 20 in from the parent's.
  rt->setPivot(anchor);
  rt->setAnchoredPosition(offset);
}

void UiBuilder::Fill(RectTransform* rt, float left, float right, float bottom, float top) {
  rt->Stretch(left, right, bottom, top);
}

Image* UiBuilder::CreatePanel(GameObject* parent, std::string name, Vector2 size, Color color) {
  Image* panel = CreateImage(parent, std::move(name), color, size);
  // Without a card picture, or for a colour or size it does not suit, the panel stays a plain box
  // of the colour.
  if (SpritePtr card = PanelPicture::Get(); card && PanelPicture::Suits(color, size)) {
    panel->sprite = std::move(card);
    panel->type = Image::Type::Sliced;
  }
  return panel;
}

Image* UiBuilder::CreateImage(GameObject* parent, std::string name, SpritePtr sprite, Vector2 size) {
  RectTransform* rt = CreateRect(parent, std::move(name), size);
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->sprite = std::move(sprite);
  // Both sides must be zero or less for this; {0, 50} is kept as given.
  if (size.x <= 0.0f && size.y <= 0.0f) image->SetNativeSize();
  return image;
}

Image* UiBuilder::CreateImage(GameObject* parent, std::string name, Color color, Vector2 size) {
  RectTransform* rt = CreateRect(parent, std::move(name), size);
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->color = color;
  return image;
}

Text* UiBuilder::CreateText(GameObject* parent, std::string name, std::string text, int fontSize,
                            TextAnchor alignment, Vector2 size) {
  RectTransform* rt = CreateRect(parent, std::move(name), size);
  auto* label = rt->gameObject()->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = alignment;
  return label;
}

Button* UiBuilder::CreateButton(GameObject* parent, std::string name, std::string label, Vector2 size) {
  Image* box = CreateImage(parent, std::move(name), Color::white(), size);
  box->sprite = ButtonPicture::Get();
  box->type = Image::Type::Sliced;  // any size of button keeps the picture's round corners
  GameObject* go = box->gameObject();
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = box;
  Text* text = CreateText(go, "Text", std::move(label), 40, TextAnchor::MiddleCenter, size);
  // Replaces the fixed size given to CreateText, so the label follows the box if the button is
  // resized later.
  Fill(RectOf(text));
  text->raycastTarget = false;  // the box takes the tap
  return button;
}

// At the default 400 x 80 the box is 80 square at the left edge, the plain check 56 (the drawn
// tick 64), and the label starts at 96.
Toggle* UiBuilder::CreateToggle(GameObject* parent, std::string name, std::string label, Vector2 size) {
  RectTransform* rt = CreateRect(parent, std::move(name), size);
  GameObject* go = rt->gameObject();
  float boxSide = size.y;
  Image* background = CreateImage(go, "Background", Color::white(), {boxSide, boxSide});
  Place(RectOf(background), {0.0f, 0.5f});
  Image* check = CreateImage(background->gameObject(), "Checkmark", Color{0.2f, 0.6f, 0.3f, 1.0f},
                             {boxSide * 0.7f, boxSide * 0.7f});
  check->raycastTarget = false;
  // The drawn box and tick, when the game has them: the tick keeps its own colours.
  if (SpritePtr box = TogglePicture::Box(), tick = TogglePicture::Tick(); box && tick) {
    background->sprite = std::move(box);
    check->sprite = std::move(tick);
    // The image's colour tints its sprite, so the green of the plain check has to go.
    check->color = Color::white();
    RectOf(check)->setSizeDelta({boxSide * 0.8f, boxSide * 0.8f});
  }
  Text* text = CreateText(go, "Label", std::move(label), 36, TextAnchor::MiddleLeft, size);
  Fill(RectOf(text), boxSide + 16.0f, 0.0f, 0.0f, 0.0f);  // a tap on the label toggles too

  auto* toggle = go->AddComponent<Toggle>();
  toggle->targetGraphic = background;
  toggle->graphic = check;
  // The graphic was not set yet while AddComponent ran, so nothing had hidden the check. A new
  // toggle is off, and this call takes the check's alpha to 0.
  toggle->PlayEffect();
  return toggle;
}

// Built on the first call and shared by every caller, so tint the image that shows it, not the
// sprite.
SpritePtr UiBuilder::PlainDisc() {
  static const SpritePtr disc = [] {
    auto s = std::make_shared<Sprite>();
    s->name = "plain_disc";
    s->label = " ";
    s->color = Color::white();
    s->shape = Sprite::Shape::Circle;
    return SpritePtr(s);
  }();
  return disc;
}

// With control and expansion off, the group places the children but leaves their sizes alone. Call
// this once per object, since each call adds another layout group.
void UiBuilder::StackChildren(GameObject* go, float spacing) {
  auto* column = go->AddComponent<VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childAlignment = TextAnchor::UpperCenter;
  column->childControlWidth = false;
  column->childControlHeight = false;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
}

}  // namespace engine
