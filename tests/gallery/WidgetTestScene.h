// A test scene of the shared widgets: every style of the styled button, tabs, toasts and labels.
#pragma once

namespace game {

// "WidgetTest1": a canvas with one styled button per style and a status line that names the last tap.
void BuildWidgetTestScene();

}  // namespace game
