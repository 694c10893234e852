// Stands in until the book is built: the book's item and recipe popup, where a tapped slot names itself.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ItemPopupUI : public engine::Cloneable<ItemPopupUI> {};

}  // namespace game
