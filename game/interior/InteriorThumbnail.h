// The picture an interior item shows in the shops and the buy list, chosen by its sub-category.
#pragma once
#include "game/core/ItemManager.h"

namespace engine {
class Image;
}

namespace game {

class InteriorThumbnail {
 public:
  // Walls "thumbnail_" + main sprite and tables the main sprite from the thumbnail atlas, coasters the
  // main sprite from the interior atlas, anything else "thumbnail_" + its skeleton (else main sprite);
  // the image then takes the picture's own size.
  static void Apply(engine::Image* image, const ItemManager::ItemInfo& info);
  // Whether a picker cell marks the item with its price: not owned and priced in dollars or hearts.
  static bool Shows_PriceMark(const ItemManager::ItemInfo& info) {
    return info.m_iItemCount < 1 && (info.m_iPriceDollar != 0 || info.m_iPriceHeart != 0);
  }
};

}  // namespace game
