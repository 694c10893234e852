// Short helpers that build common widget trees in code, so a screen's layout function reads like a
// picture of the screen. Every widget is centred in its parent unless placed otherwise.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextStyle.h"
#include "engine/resources/Sprite.h"

namespace engine {

class Button;
class Component;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;

class UiBuilder {
 public:
  // A widget object with a centred rectangle of the given size.
  static RectTransform* CreateRect(GameObject* parent, std::string name, Vector2 size);
  // A screen-sized (1080 x 1920) widget object over the parent's screen, drawn as a canvas of its own
  // at sortingOrder, so it stands over or under the other layers by that order alone.
  static GameObject* CreateLayer(GameObject* parent, std::string name, int sortingOrder);
  // A card of the colour: the drawn panel picture (PanelPicture) tinted by it when the card is opaque and
  // of a card's size, else a plain coloured box.
  static Image* CreatePanel(GameObject* parent, std::string name, Vector2 size, Color color);
  // An image of the sprite; a zero size takes the sprite's native size.
  static Image* CreateImage(GameObject* parent, std::string name, SpritePtr sprite, Vector2 size = {});
  static Image* CreateImage(GameObject* parent, std::string name, Color color, Vector2 size);
  // A white circle without a label, for round pictures tinted by the image that shows them.
  static SpritePtr PlainDisc();
  static Text* CreateText(GameObject* parent, std::string name, std::string text, int fontSize = 36,
                          TextAnchor alignment = TextAnchor::MiddleCenter, Vector2 size = {600.0f, 100.0f});
  // A white box with a button on it and the label in a child "Text" filling the box.
  static Button* CreateButton(GameObject* parent, std::string name, std::string label,
                              Vector2 size = {320.0f, 120.0f});
  // A toggle with children "Background" (the box, its target graphic), "Background/Checkmark"
  // (shown when on) and "Label"; a tap on the box or the label toggles it.
  static Toggle* CreateToggle(GameObject* parent, std::string name, std::string label,
                              Vector2 size = {400.0f, 80.0f});

  // The rect transform of a widget's object.
  static RectTransform* RectOf(const Component* c);
  static RectTransform* RectOf(const GameObject* go);
  // Puts the anchors and pivot at one normalised point of the parent (0,0 lower left, 1,1 upper
  // right) and the widget at an offset from it.
  static void Place(RectTransform* rt, Vector2 anchor, Vector2 offset = {});
  // Stacks the object's children top to bottom at their own sizes, spaced, centred across.
  static void StackChildren(GameObject* go, float spacing);
  // Stretches to fill the parent with insets.
  static void Fill(RectTransform* rt, float left = 0, float right = 0, float bottom = 0, float top = 0);
};

}  // namespace engine
