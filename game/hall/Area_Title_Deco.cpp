/*
 * Stands up a set of decoration pictures under an area's object and switches them together by the
 * state of the mileage event. Build creates the pictures hidden and keeps them in m_decos, which
 * Start and SetActive_Deco then walk. Those two may run in either order, because m_isSwitched
 * records that the area has already decided.
 */
#include "game/hall/Area_Title_Deco.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/season/MileageShopManager.h"

namespace game {

namespace {
// Above the area's backdrop and name, below the door, shelves and boards the area stands up.
constexpr int kOrder = 2;
}  // namespace

Area_Title_Deco* Area_Title_Deco::Build(engine::GameObject* area, const std::vector<Piece>& pieces) {
  engine::GameObject* go = engine::GameObject::Create("TitleDeco", area);
  auto* deco = go->AddComponent<Area_Title_Deco>();
  for (const Piece& piece : pieces) {
    engine::GameObject* picture = engine::GameObject::Create(piece.sprite, go);
    picture->transform()->setLocalPosition(piece.at);
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, piece.sprite);
    renderer->sortingOrder = kOrder;
    picture->SetActive(false);
    deco->m_decos.emplace_back(picture);
  }
  return deco;
}

void Area_Title_Deco::Start() {
  // Without this check a Start that runs after SetActive_Deco would hide decorations the event has
  // just put up.
  if (m_isSwitched) return;
  for (const engine::Ref<engine::GameObject>& deco : m_decos)
    if (deco) deco->SetActive(false);
}

void Area_Title_Deco::SetActive_Deco() {
  m_isSwitched = true;
  // Hiding comes first so that a call after the event has ended, or with another event type,
  // leaves none showing.
  for (const engine::Ref<engine::GameObject>& deco : m_decos)
    if (deco) deco->SetActive(false);
  const MileageShopManager* mileage = MileageShopManager::instance();
  if (!mileage->m_isEvent || mileage->m_type != MileageShopManager::MileageShop_Type::CHRISTMAS) return;
  for (const engine::Ref<engine::GameObject>& deco : m_decos)
    if (deco) deco->SetActive(true);
  engine::Log::Info("Area_Title_Deco: the Christmas decorations are up");
}

}  // namespace game
