/*
 * Shows one item of a story, given by name, in one of four looks: a flat picture, a tea in its
 * cup, a paper doll or an animated skeleton with an icon. Layout builds the parts once and leaves
 * only the flat picture on. Init then picks a look from the item's catalogue record and switches
 * parts to suit; a name the catalogue lacks is taken as a picture of the story atlas.
 */
#include "game/story/Item_Story.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/doll/DollObject.h"
#include "game/popup/PopupPhoto.h"

namespace game {

namespace {

// Null is accepted because a part may be absent: Layout, for one, sets no m_spriteIcon, yet it is
// passed here.
void Show(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

Item_Story* Item_Story::Layout(engine::GameObject* place) {
  using engine::UiBuilder;
  auto* slot = place->AddComponent<Item_Story>();
  engine::Image* picture = UiBuilder::CreateImage(place, "Sprite", engine::SpritePtr{}, {140.0f, 140.0f});
  picture->raycastTarget = false;
  slot->m_sprite = picture;
  // A saucer under the cup the tea is served in.
  engine::Image* saucer = UiBuilder::CreateImage(place, "Tea", engine::Color{0.96f, 0.93f, 0.88f, 1.0f}, {150.0f, 40.0f});
  saucer->sprite = UiBuilder::PlainDisc();
  saucer->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(saucer), {0.5f, 0.5f}, {0.0f, -50.0f});
  engine::Image* tea = UiBuilder::CreateImage(saucer->gameObject(), "tea", engine::SpritePtr{}, {120.0f, 120.0f});
  tea->raycastTarget = false;
  // The cup is a child of the saucer, so switching the saucer off hides both. It sits at -50 + 60
  // = 10 above the slot's centre.
  UiBuilder::Place(UiBuilder::RectOf(tea), {0.5f, 0.5f}, {0.0f, 60.0f});
  slot->m_tea = saucer->gameObject();
  slot->m_doll = UiBuilder::CreateRect(place, "Doll", {140.0f, 160.0f})->gameObject();
  engine::RectTransform* spine = UiBuilder::CreateRect(place, "Spine", {140.0f, 140.0f});
  slot->m_spine = spine->gameObject()->AddComponent<engine::SkeletonGraphic>();
  slot->m_spine->raycastTarget = false;
  engine::Image* icon = UiBuilder::CreateImage(place, "SpineIcon", engine::SpritePtr{}, {60.0f, 60.0f});
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {1.0f, 1.0f}, {0.0f, 0.0f});
  slot->m_spineIcon = icon;
  for (engine::GameObject* look : {saucer->gameObject(), slot->m_doll.get(), spine->gameObject(), icon->gameObject()}) look->SetActive(false);
  return slot;
}

void Item_Story::Clear_Images() {
  if (m_sprite) m_sprite->sprite = {};
  if (m_spineIcon) m_spineIcon->sprite = {};
  if (m_doll) m_doll->SetActive(false);
}

void Item_Story::Set_RenderType(Item::Render_Type type) {
  // The cup goes off for any type, NONE included, which leaves the other looks as they are.
  if (m_tea) m_tea->SetActive(false);
  if (type == Item::Render_Type::NONE) return;
  const bool skeletal = type == Item::Render_Type::SPINE;
  Show(m_sprite.get(), !skeletal);
  Show(m_spine.get(), skeletal);
  Show(m_spineIcon.get(), skeletal);
  Show(m_spriteIcon.get(), false);
}

void Item_Story::MakeDoll(const std::string& variableName) {
  if (!m_doll) return;
  // Clear_Images switched this off at the start of Init, so it has to be turned on again here.
  m_doll->SetActive(true);
  DollObject::Set_Doll_withSpine(PopupPhoto::PaperNames(variableName), {}, m_doll.get());
  Show(m_sprite.get(), false);
}

void Item_Story::Init(const std::string& name) {
  Clear_Images();
  if (!m_doll) {
    if (engine::Transform* doll = transform()->Find("Doll")) m_doll = doll->gameObject();
  }
  ResourceManager* resources = ResourceManager::instance();
  using A = ResourceManager::ATLAS;
  auto picture = [this](engine::SpritePtr sprite) {
    Set_RenderType(Item::Render_Type::SPRITE);
    if (!m_sprite) return;
    m_sprite->sprite = std::move(sprite);
    m_sprite->SetNativeSize();
  };
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  if (!info) {
    picture(resources->Get_Sprite(A::Story, name));
    // An earlier catalogue item may have left the scale at 0.5, so a story picture sets its full
    // size again.
    if (m_sprite) m_sprite->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    return;
  }
  if (info->m_strVariableName == "Dollar" || info->m_strVariableName == "Heart") {
    picture(resources->Get_Sprite(A::Item_SpecialShop, info->m_strVariableName == "Dollar" ? "item_dollar1" : "item_heart1"));
  } else if (info->m_strCategory == "Tea") {
    // A tea is served in its cup.
    for (engine::Component* c : {static_cast<engine::Component*>(m_spine.get()), static_cast<engine::Component*>(m_spineIcon.get()),
                                 static_cast<engine::Component*>(m_sprite.get()), static_cast<engine::Component*>(m_spriteIcon.get())})
      Show(c, false);
    // Set_RenderType would switch the cup off, so this branch does without it and hides the other
    // looks itself.
    if (m_tea) {
      m_tea->SetActive(true);
      if (engine::Transform* tea = m_tea->transform()->Find("tea")) {
        if (auto* image = tea->gameObject()->GetComponent<engine::Image>())
          image->sprite = resources->Get_Sprite(A::Item_Kitchen, info->m_strMainSpriteName);
      }
    }
  } else if (info->m_strSubCategory == "doll") {
    MakeDoll(info->m_strVariableName);
  } else if (!info->m_strSpineName.empty() && m_spine) {
    Set_RenderType(Item::Render_Type::SPINE);
    m_spine->skeletonDataName = info->m_strSpineName;
    // The animation bears the skeleton's own name and starts only when Initialize succeeds; a
    // skeleton "lamp" also takes the icon "lamp_icon".
    if (m_spine->Initialize(true)) m_spine->SetAnimationName(info->m_strSpineName, true);
    if (m_spineIcon) m_spineIcon->sprite = resources->Get_Sprite(A::Item_Dummy, info->m_strSpineName + "_icon");
  } else {
    picture(resources->Get_Sprite(A::Item_Dummy, info->m_strMainSpriteName));
  }
  // Catalogue pictures are drawn at half size: a 200 by 160 sprite, set to its native size,
  // appears as 100 by 80.
  if (m_sprite) m_sprite->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
}

}  // namespace game
