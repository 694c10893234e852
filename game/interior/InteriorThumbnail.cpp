/*
 * Picks an atlas and a sprite name from the item's sub-category and sets that sprite on the image.
 */
#include "game/interior/InteriorThumbnail.h"

#include "engine/ui/Image.h"
#include "game/core/ResourceManager.h"

namespace game {

void InteriorThumbnail::Apply(engine::Image* image, const ItemManager::ItemInfo& info) {
  if (!image) return;
  using ATLAS = ResourceManager::ATLAS;
  const std::string& sub = info.m_strSubCategory;
  ATLAS atlas = sub == "coaster" ? ATLAS::Interior : ATLAS::Interior_Thumbnail;
  std::string name;
  if (sub == "wall") name = "thumbnail_" + info.m_strMainSpriteName;
  else if (sub == "table" || sub == "coaster") name = info.m_strMainSpriteName;
  else name = "thumbnail_" + (info.m_strSpineName.empty() ? info.m_strMainSpriteName : info.m_strSpineName);
  image->sprite = ResourceManager::instance()->Get_Sprite(atlas, name, false);
  // This replaces the rect's size, so a caller with a fixed box resizes afterwards, as
  // Item_BuyListSlot::SetUI does.
  image->SetNativeSize();
}

}  // namespace game
