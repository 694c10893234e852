#include "game/mainscreen/UI_Option.h"

#include "engine/core/Recorder.h"

namespace game {

// filled in by the options work
void UI_Option::OnClick_Post() { engine::Recorder::Record("UI_Option", "OnClick_Post"); }
void UI_Option::OnClick_GoToAccountOption() { engine::Recorder::Record("UI_Option", "OnClick_GoToAccountOption"); }

}  // namespace game
