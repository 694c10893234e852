/*
 * Shows a dragged shop item as a sprite or a playing skeleton and moves it with the pointer.
 * OnEnable finds the list area and the two renderers, Initialize picks the look from the item's
 * info, and Update then either follows the pointer or destroys the object.
 */
#include "game/interior/InteriorItemPreview.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"

namespace game {

void InteriorItemPreview::OnEnable() {
  if (!m_area) m_area = engine::GameObject::FindWithTag(kAreaTag);
  if (!m_sprite) m_sprite = GetComponent<engine::Image>();
  // The flag extends the search to inactive children, since the skeleton's object is switched off
  // for sprite items.
  if (!m_spine) m_spine = GetComponentInChildren<engine::SkeletonGraphic>(true);
}

bool InteriorItemPreview::Initialize(int itemCode) {
  engine::Recorder::Record("InteriorItemPreview", "Initialize", std::to_string(itemCode));
  // The item info read below is there only after the base call succeeds.
  if (!Item::Initialize(itemCode)) return false;
  const std::string& skeleton = m_itemInfo->m_strSpineName;
  if (skeleton.empty() || !m_spine) {
    Set_RenderType(Render_Type::SPRITE);
    if (m_sprite) {
      m_sprite->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, m_itemInfo->m_strMainSpriteName);
    }
    return true;
  }
  Set_RenderType(Render_Type::SPINE);
  m_spine->skeletonDataName = skeleton;
  // The same loop the placed item plays.
  if (m_spine->Initialize(true)) m_spine->SetAnimationName("idle", true);
  return true;
}

void InteriorItemPreview::Set_RenderType(Render_Type type) {
  if (type != Render_Type::SPRITE && type != Render_Type::SPINE) return;
  const bool skeletal = type == Render_Type::SPINE;
  // The sprite is switched as a component, the skeleton as a whole child object; a missing one is
  // skipped.
  if (m_sprite) m_sprite->setEnabled(!skeletal);
  if (m_spine) m_spine->gameObject()->SetActive(skeletal);
}

bool InteriorItemPreview::IsMousePointerInArea(engine::Vector2 p) const {
  // Without an area or its rectangle the answer is false, so the next Update destroys the preview.
  if (!m_area) return false;
  auto* rect = m_area->GetComponent<engine::RectTransform>();
  if (!rect) return false;
  const auto corners = rect->GetWorldCorners();
  return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
}

void InteriorItemPreview::Update() {
  const engine::Vector2 p = engine::Input::mousePosition();
  if (!IsMousePointerInArea(p)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  transform()->setPosition({p.x, p.y, 0.0f});
}

}  // namespace game
