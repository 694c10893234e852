/*
 * Builds a reward card and fills it from a reward name. Layout makes the object tree once, with
 * two alternative views: a plain sprite, and a skeleton holder with its own icon. Init asks
 * Picture_Of which view, atlas and picture suit the name, switches the view through Set_RenderType
 * and puts the sprite on the image of that view. Picture_Of is static and touches no card, so its
 * choice depends on the name and the item data alone.
 */
#include "game/garden/AdventureDiscoverItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;
using ATLAS = ResourceManager::ATLAS;

// A name that matches none of these falls back to the Icon atlas, so a new atlas name in
// Picture_Of needs its own line here.
ATLAS AtlasOf(const std::string& name) {
  if (name == "Item_SpecialShop") return ATLAS::Item_SpecialShop;
  if (name == "Interior") return ATLAS::Interior;
  if (name == "Interior_Thumbnail") return ATLAS::Interior_Thumbnail;
  if (name == "Item_Dummy") return ATLAS::Item_Dummy;
  return ATLAS::Icon;
}

// The pictures of the reward pools a row may name in place of an item.
std::string PoolPicture(const std::string& name) {
  if (name == "freshleaf") return "icon_freshleaves";
  if (name == "seed") return "icon_seeds";
  if (name == "paper") return "icon_papers";
  if (name == "_SP_kitty") return "icon_interior_kitty";
  if (name == "_SP_doggy") return "icon_interior_doggy";
  return "";
}

}  // namespace

AdventureDiscoverItem* AdventureDiscoverItem::Layout(GameObject* parent, const std::string& name) {
  GameObject* go = UiBuilder::CreateRect(parent, name, {140.0f, 140.0f})->gameObject();
  auto* item = go->AddComponent<AdventureDiscoverItem>();
  engine::Image* back = go->AddComponent<engine::Image>();
  back->color = engine::Color{1.0f, 1.0f, 1.0f, 0.85f};
  // Each reward on its own drawn card.
  FramePicture::Dress(back, "panel_card", engine::Color::white());
  back->raycastTarget = false;
  GameObject* skeleton = UiBuilder::CreateRect(go, "Skeleton", {140.0f, 140.0f})->gameObject();
  item->m_skeleton = skeleton;
  item->m_skeletonIcon = UiBuilder::CreateImage(skeleton, "SkeletonIcon", nullptr, {120.0f, 120.0f});
  item->m_sprite = UiBuilder::CreateImage(go, "Sprite", nullptr, {120.0f, 120.0f});
  item->m_spriteIcon = UiBuilder::CreateImage(item->m_sprite->gameObject(), "Icon", nullptr, {48.0f, 48.0f});
  UiBuilder::Place(UiBuilder::RectOf(item->m_spriteIcon.get()), {1.0f, 0.0f}, {-24.0f, 24.0f});
  // The images let pointer input through, as the card's back does, so the card does not block what
  // lies under it.
  for (engine::Image* image : {item->m_skeletonIcon.get(), item->m_sprite.get(), item->m_spriteIcon.get()}) {
    image->raycastTarget = false;
  }
  item->Set_RenderType(RenderType::PICTURE);
  return item;
}

// Shows one view and hides the other; NONE leaves the card as it is. The small corner icon is
// switched off for both views.
void AdventureDiscoverItem::Set_RenderType(RenderType type) {
  if (type == RenderType::NONE) return;
  const bool skeleton = type == RenderType::SKELETON;
  if (m_skeleton) m_skeleton->SetActive(skeleton);
  if (m_skeletonIcon) m_skeletonIcon->gameObject()->SetActive(skeleton);
  if (m_sprite) m_sprite->gameObject()->SetActive(!skeleton);
  if (m_spriteIcon) m_spriteIcon->gameObject()->SetActive(false);
}

AdventureDiscoverItem::Picture AdventureDiscoverItem::Picture_Of(const std::string& name) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  const int code = info ? info->m_iItemCode : -1;
  // An unknown item gives -1 here, so a null info leaves at this line and the code below may use
  // info freely. A pool name such as "seed" takes this way to "icon_seeds".
  if (code < 1) return {RenderType::PICTURE, "Icon", PoolPicture(name)};
  if (name == "Dollar") return {RenderType::PICTURE, "Item_SpecialShop", "item_dollar1"};
  if (name == "Heart") return {RenderType::PICTURE, "Item_SpecialShop", "item_heart1"};
  // The order of the tests matters: an item with a spine name gets its icon before its category is
  // looked at, even if it is an interior item.
  if (!info->m_strSpineName.empty()) return {RenderType::SKELETON, "Item_Dummy", info->m_strSpineName + "_icon"};
  if (info->m_strCategory != "interior") return {RenderType::PICTURE, "Item_Dummy", info->m_strMainSpriteName};
  if (info->m_strSubCategory == "table" || info->m_strSubCategory == "coaster") {
    return {RenderType::PICTURE, "Interior", info->m_strMainSpriteName};
  }
  // An interior item with the main sprite "lamp" gives "thumbnail_lamp", while a table or coaster
  // has already returned with its plain sprite name.
  return {RenderType::PICTURE, "Interior_Thumbnail", "thumbnail_" + info->m_strMainSpriteName};
}

void AdventureDiscoverItem::Init(const std::string& name) {
  // SetNativeSize below changes the size, not the scale, so the picture ends at half its native
  // size: 200 by 200 shows as 100 by 100. The skeleton's icon is not under this transform and
  // keeps its own scale.
  if (m_sprite) m_sprite->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
  const Picture picture = Picture_Of(name);
  Set_RenderType(picture.type);
  engine::SpritePtr sprite = ResourceManager::instance()->Get_Sprite(AtlasOf(picture.atlas), picture.sprite);
  if (picture.type == RenderType::SKELETON) {
    // The animated look stands behind its icon; the icon alone already names the item.
    if (m_skeletonIcon) {
      m_skeletonIcon->sprite = sprite;
      m_skeletonIcon->SetNativeSize();
    }
    return;
  }
  if (!m_sprite) return;
  m_sprite->sprite = sprite;
  m_sprite->SetNativeSize();
}

}  // namespace game
