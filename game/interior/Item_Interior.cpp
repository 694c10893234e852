#include "game/interior/Item_Interior.h"

#include "engine/core/Transform.h"

namespace game {

engine::Vector3 Item_Interior::POSITION() const { return transform()->localPosition(); }

}  // namespace game
