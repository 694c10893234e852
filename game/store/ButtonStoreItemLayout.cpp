/*
 * Assembles a store slot's object tree in code and hands back the ButtonStoreItem that drives it.
 * The look and the proportions of the size choose between a row, a tile and a bag cell, and the
 * sizes of most parts follow from the width and height given. The parts are created first, then
 * wired into the button's fields in one block at the end. A bag cell starts out as a row or tile
 * without ribbon, owned label and sold-out cover, and is rearranged once the wiring is done. Users
 * of the button must therefore expect some of its fields to be null.
 */
#include "game/store/ButtonStoreItemLayout.h"

#include <algorithm>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/interior/InteriorItemPreview.h"
#include "game/popup/PopupManager.h"
#include "game/store/Item_Store.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;

const engine::Color kCard{1.0f, 0.98f, 0.95f, 1.0f};
// The select mark and the sold-out cover span the whole slot, so their alpha (0.35 and 0.45) is
// what keeps the content visible through them.
const engine::Color kSelect{1.0f, 0.81f, 0.29f, 0.35f};
const engine::Color kSoldOut{0.0f, 0.0f, 0.0f, 0.45f};

// Labels start empty and ignore raycasts, so a tap on a text falls through to the card.
engine::Text* Label(GameObject* parent, const char* name, int size, engine::TextAnchor anchor, engine::Vector2 box,
                    engine::Vector2 pivot, engine::Vector2 at) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, anchor, box);
  UiBuilder::Place(UiBuilder::RectOf(text), pivot, at);
  text->color = Constant::g_colMain;
  text->raycastTarget = false;
  return text;
}

// A panel that takes no taps; used for the layers that lie on the card.
engine::Image* Plain(GameObject* parent, const char* name, engine::Color color, engine::Vector2 size) {
  engine::Image* image = UiBuilder::CreatePanel(parent, name, size, color);
  image->raycastTarget = false;
  return image;
}

// The bag look is a grid cell: the picture on top with its count in the corner, the name in two lines
// below it; no description and no price.
void Arrange_BagCell(ButtonStoreItem* button, engine::Vector2 size) {
  // The smaller of width minus 40 and height minus 100 keeps the picture square and leaves room
  // for the name. A 200 x 260 cell gives min(160, 160) = 160; a 100 x 120 cell gives min(60, 20) =
  // 20, which is raised to 40.
  const float picture = std::max(40.0f, std::min(size.x - 40.0f, size.y - 100.0f));
  if (Item_UI* item = button->m_itemUI.get()) {
    UiBuilder::Place(UiBuilder::RectOf(item), {0.5f, 1.0f}, {0.0f, -12.0f});
    item->transform()->setLocalScale({picture / 200.0f, picture / 200.0f, 1.0f});
  }
  if (engine::Text* count = button->m_itemCount.get()) {
    count->fontSize = 26;
    count->alignment = engine::TextAnchor::MiddleRight;
    count->rectTransform()->setSizeDelta({size.x - 24.0f, 36.0f});
    // The offset follows the picture's size: for 160 it is 22 - 160 = -138, so the 36-high count
    // ends at -174, about level with the picture's lower edge at -12 - 160 = -172.
    UiBuilder::Place(count->rectTransform(), {0.5f, 1.0f}, {0.0f, 22.0f - picture});
  }
  if (engine::Text* title = button->m_ItemTitle.get()) {
    title->fontSize = 24;
    title->alignment = engine::TextAnchor::MiddleCenter;
    title->rectTransform()->setSizeDelta({size.x - 16.0f, 66.0f});
    UiBuilder::Place(title->rectTransform(), {0.5f, 0.0f}, {0.0f, 12.0f});
  }
  // The field is cleared together with the object, so code that tests m_itemInfo finds null on a
  // bag cell.
  if (engine::Text* info = button->m_itemInfo.get()) GameObject::Destroy(info->gameObject());
  button->m_itemInfo = nullptr;
  // Icon and price share the money text's parent, so switching that parent off hides both while
  // the button's references stay set.
  if (GameObject* block = button->m_moneyText ? button->m_moneyText->transform()->parent()->gameObject() : nullptr)
    block->SetActive(false);
}

}  // namespace

ButtonStoreItem* ButtonStoreItemLayout::Build(GameObject* parent, const std::string& name, ButtonStoreItem::Look look,
                                               engine::Vector2 size) {
  engine::Image* back = UiBuilder::CreatePanel(parent, name, size, kCard);
  GameObject* go = back->gameObject();
  const bool bag = look == ButtonStoreItem::Look::Bag;
  // A slot taller than wide is a tile: picture on top, name under it, price along the bottom.
  const bool tile = size.y > size.x;

  // A row: picture on the left; name, description beside it; owned label and price on the right.
  const float picture = tile ? size.x - 60.0f : size.y - 40.0f;
  // A 900 x 200 row has a picture of 160, so the texts start at 200 and are 900 - 200 - 210 - 30 =
  // 460 wide, which keeps them clear of the 210-wide price column.
  const float textLeft = picture + 40.0f;
  const float column = tile ? size.x - 20.0f : 210.0f;
  const float textWidth = tile ? size.x - 12.0f : size.x - textLeft - column - 30.0f;
  // On a 240 x 340 tile the picture is 180 and hangs 10 below the top, so it ends at -190 and the
  // title starts at -194.
  const float titleTop = tile ? -(picture + 14.0f) : -20.0f;
  GameObject* ribbon = nullptr;
  if (!bag) {
    // The band is a little larger than the title it backs. On a row it is 20 wider and starts 10
    // further left, which leaves 10 on each side; on a tile it is 44 high against the title's 36
    // and starts 4 higher.
    engine::Image* band = Plain(go, "Ribbon", Constant::g_colMain, {textWidth + (tile ? 4.0f : 20.0f), tile ? 44.0f : 60.0f});
    if (tile) UiBuilder::Place(UiBuilder::RectOf(band), {0.5f, 1.0f}, {0.0f, titleTop + 4.0f});
    else UiBuilder::Place(UiBuilder::RectOf(band), {0.0f, 1.0f}, {textLeft - 10.0f, -18.0f});
    ribbon = band->gameObject();
  }
  engine::Image* select = Plain(go, "SelectMark", kSelect, size);
  UiBuilder::Fill(UiBuilder::RectOf(select));

  // The pictures come at their own size (200); the slot scales them to fit.
  Item_UI* item = Item_UI::Layout(go, "Item", {200.0f, 200.0f}, false, true);
  if (tile) UiBuilder::Place(UiBuilder::RectOf(item), {0.5f, 1.0f}, {0.0f, -10.0f});
  else UiBuilder::Place(UiBuilder::RectOf(item), {0.0f, 0.5f}, {20.0f, 0.0f});
  item->transform()->setLocalScale({picture / 200.0f, picture / 200.0f, 1.0f});

  engine::Text* title = tile ? Label(go, "Title", 24, engine::TextAnchor::MiddleCenter, {textWidth, 36.0f},
                                     {0.5f, 1.0f}, {0.0f, titleTop})
                             : Label(go, "Title", 34, engine::TextAnchor::MiddleLeft, {textWidth, 56.0f},
                                     {0.0f, 1.0f}, {textLeft, titleTop});
  title->bold = true;
  // Starting 86 below the top with a height of size.y - 100, the text stops 14 above the slot's
  // bottom edge. It is created for a tile too, so m_itemInfo is set there although its object is
  // hidden.
  engine::Text* info = Label(go, "Info", 26, engine::TextAnchor::UpperLeft, {textWidth, size.y - 100.0f}, {0.0f, 1.0f},
                             {textLeft, -86.0f});
  // A tile has no room for the description: the info popup shows it.
  if (tile) info->gameObject()->SetActive(false);
  // On a row the count is as wide as the picture and starts at the same 20 from the left, so it
  // sits centred over the picture's lower part; on a tile it goes to the top right corner.
  engine::Text* count = tile ? Label(go, "Count", 24, engine::TextAnchor::MiddleRight, {90.0f, 34.0f}, {1.0f, 1.0f},
                                     {-10.0f, -8.0f})
                             : Label(go, "Count", 28, engine::TextAnchor::MiddleCenter, {picture, 40.0f},
                                     {0.0f, 0.0f}, {20.0f, 24.0f});
  count->bold = true;
  engine::Text* owned = nullptr;
  // Rows outside the bag are the one case with an owned label; otherwise m_owned stays null.
  if (!bag && !tile) {
    owned = Label(go, "Owned", 26, engine::TextAnchor::MiddleRight, {column, 40.0f}, {1.0f, 1.0f}, {-24.0f, -28.0f});
  }

  const float blockHeight = tile ? 56.0f : 80.0f;
  // The icon and the price text must stay direct children of this block: Arrange_BagCell finds the
  // block through the text's parent.
  engine::RectTransform* block = UiBuilder::CreateRect(go, "Price", {column, blockHeight});
  if (tile) UiBuilder::Place(block, {0.5f, 0.0f}, {0.0f, 10.0f});
  else UiBuilder::Place(block, {1.0f, 0.0f}, {-24.0f, 30.0f});
  const float iconSize = tile ? 44.0f : 60.0f;
  engine::Image* icon = UiBuilder::CreateImage(block->gameObject(), "Icon", engine::Color::white(), {iconSize, iconSize});
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {tile ? 6.0f : 0.0f, 0.0f});
  icon->raycastTarget = false;
  // The text is centred in the block, so the 12 taken off a tile's width leaves 6 free on each
  // side: a column of 220 gives a text 208 wide.
  engine::Text* price = Label(block->gameObject(), "Text", tile ? 28 : 36, engine::TextAnchor::MiddleRight,
                              {column - (tile ? 12.0f : 0.0f), blockHeight - 10.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  price->bold = true;

  GameObject* soldOut = nullptr;
  // The bag gets no cover, so m_soldOut stays null there.
  if (!bag) {
    engine::Image* dim = Plain(go, "SoldOut", kSoldOut, size);
    UiBuilder::Fill(UiBuilder::RectOf(dim));
    // A stamp over the dimmed slot.
    const float stampWidth = std::min(360.0f, size.x - 16.0f);
    // The stamp is 16 narrower than a small slot and never wider than 360: a 240-wide tile gets
    // 224, a 900-wide row gets 360. As a child of the dimming panel it is shown and hidden with
    // it.
    engine::Image* stamp = Plain(dim->gameObject(), "Stamp", Constant::g_colDarkMain, {stampWidth, tile ? 64.0f : 90.0f});
    engine::Text* mark = Label(stamp->gameObject(), "Text", tile ? 28 : 40, engine::TextAnchor::MiddleCenter,
                               {stampWidth, tile ? 56.0f : 80.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    mark->text = PopupManager::instance()->GetOutputContext("label_shop_soldout");
    mark->bold = true;
    mark->color = Constant::g_colRealWhite;
    soldOut = dim->gameObject();
    soldOut->SetActive(false);
  }

  const float badgeSize = tile ? 34.0f : 44.0f;
  engine::Image* badge = Plain(go, "NewIcon", Constant::g_colRed, {badgeSize, badgeSize});
  UiBuilder::Place(UiBuilder::RectOf(badge), {0.0f, 1.0f}, {tile ? 10.0f : 26.0f, tile ? -10.0f : -26.0f});
  badge->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new");
  // White replaces the panel's red so that the sprite shows in its own colours.
  badge->color = engine::Color::white();
  badge->gameObject()->AddComponent<NewIcon>();
  badge->gameObject()->SetActive(false);

  engine::Image* preview = Plain(go, "InteriorPreview", engine::Color::white(), {200.0f, 200.0f});
  preview->gameObject()->AddComponent<InteriorItemPreview>();
  // The skeleton lies inside the preview image and has its own active flag: showing the preview
  // alone does not show the skeleton.
  engine::RectTransform* spine = UiBuilder::CreateRect(preview->gameObject(), "Spine", {200.0f, 200.0f});
  spine->gameObject()->AddComponent<engine::SkeletonGraphic>()->raycastTarget = false;
  spine->gameObject()->SetActive(false);
  preview->gameObject()->SetActive(false);

  go->AddComponent<Item_Store>();
  auto* button = go->AddComponent<ButtonStoreItem>();
  // The layers on top switch their raycasts off, which leaves taps to this card.
  button->targetGraphic = back;
  button->m_itemUI = item;
  // A tap on the picture is the slot's.
  if (auto* hit = item->GetComponent<engine::Image>()) hit->raycastTarget = false;
  button->m_interiorPreviewImage = preview->gameObject();
  button->m_ribbon = ribbon;
  button->m_moneyTypeImage = icon;
  button->m_moneyText = price;
  button->m_ItemTitle = title;
  button->m_itemInfo = info;
  button->m_itemCount = count;
  button->m_owned = owned;
  button->m_selectMark = select->gameObject();
  button->m_soldOut = soldOut;
  select->gameObject()->SetActive(false);
  // Must come after the wiring above, since the rearranging reaches the parts through the button's
  // fields and would skip those still null.
  if (bag) Arrange_BagCell(button, size);
  return button;
}

}  // namespace game
