/*
 * Creates the pot and can skeletons hidden and drives them afterwards: Draw_Pot shows the pot and
 * gives it a skin, Play runs a placing animation on it, and Water shows the can until its
 * animation completes. Build does not initialize a skeleton, so the other methods do so before
 * they touch its data or state, and they ignore a null skeleton.
 */
#include "game/garden/HarvestPotLook.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

engine::SkeletonAnimation* HarvestPotLook::Build(engine::GameObject* parent, const char* name, const char* skeleton,
                                                 engine::Vector3 at, float scale, int order) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalScale({scale, scale, 1.0f});
  auto* view = go->AddComponent<engine::SkeletonAnimation>();
  view->skeletonDataName = skeleton;
  view->loop = false;
  view->sortingOrder = order;
  go->SetActive(false);
  return view;
}

void HarvestPotLook::Draw_Pot(engine::SkeletonAnimation* pot, const std::string& potSprite, const std::string& skin, bool isClone) {
  if (!pot) return;
  pot->gameObject()->SetActive(true);
  if (!pot->Initialize()) return;
  const engine::SkeletonData* data = pot->skeletonData();
  const engine::Skin* base = data->defaultSkin();
  // Every draw starts from a fresh copy of the default skin, so the skeleton data stays unchanged
  // and no seedling or pot picture from an earlier draw lingers.
  engine::Skin look = base ? base->Clone("customSkin") : engine::Skin("customSkin");
  if (skin != "default") {
    const engine::Skin* seedling = data->FindSkin(skin);
    if (!seedling) seedling = data->FindSkin(kFallbackSkin);
    if (seedling) look.AddSkin(*seedling);
  }
  if (!isClone && !potSprite.empty()) {
    if (const engine::Attachment* shown = look.GetAttachment("pot", "Pot_M_1")) {
      // Copying the attachment and replacing just its sprite and atlas keeps the rest of what the
      // skeleton defines for the pot.
      engine::Attachment picture = *shown;
      picture.sprite = potSprite;
      picture.atlas = "Item_Harvest";
      look.RemapAttachment("pot", "Pot_M_1", picture);
    }
  }
  pot->SetSkin(look);
}

void HarvestPotLook::Play(engine::SkeletonAnimation* pot, const char* animation) {
  if (!pot || !pot->Initialize()) return;
  pot->SetAnimationName(animation, false);
}

void HarvestPotLook::Water(engine::SkeletonAnimation* can) {
  if (!can) return;
  can->gameObject()->SetActive(true);
  if (!can->Initialize() || !can->state()) return;
  engine::TrackEntry* entry = can->state()->SetAnimation(0, kWaterAnime, false);
  if (!entry) return;
  // The callback runs after this method has returned, so it holds its own reference and tests it
  // before hiding the can.
  engine::Ref<engine::GameObject> go(can->gameObject());
  entry->Complete.AddListener([go](engine::TrackEntry*) {
    if (go) go->SetActive(false);
  });
}

}  // namespace game
