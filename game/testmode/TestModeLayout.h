// The development tools' screen tree: the debug marker, the frame-rate reading and the test panel
// (which remove themselves when they start) and the hidden item editor.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UI_Item_Editor;

class TestModeLayout {
 public:
  // Everything under parent; the item editor is returned hidden, for a layout that shows it.
  static UI_Item_Editor* Build(engine::GameObject* parent);
};

}  // namespace game
