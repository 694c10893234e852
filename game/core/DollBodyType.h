// The doll part a pattern is for, owned here so the shared pickers can name one without the doll folder.
#pragma once

namespace game {

enum class DollBodyType { ear = 0, head = 1, body = 2, leg = 3, tail = 4 };

}  // namespace game
