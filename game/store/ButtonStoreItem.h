// Stand-in until the store screens are built; then rewritten: the store's item button.
// Until then: the store's item button, which takes the taps of the item slot placed inside it.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ButtonStoreItem : public engine::Cloneable<ButtonStoreItem> {};

}  // namespace game
