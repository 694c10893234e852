/*
 * Draws one item in a slot. Initialize lets the base class bind the item, clears what an earlier
 * item left behind, then either sets a single picture or, for a thread, adds a second image over
 * it. Start_Anim scales the whole slot, so picture and line bounce together.
 */
#include "game/kitchen/Slot_SpinningAdd.h"

#include "engine/anim/Tweens.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using ATLAS = ResourceManager::ATLAS;

namespace {
engine::SpritePtr Sprite(ATLAS atlas, const std::string& name) { return ResourceManager::instance()->Get_Sprite(atlas, name); }
}  // namespace

Slot_SpinningAdd* Slot_SpinningAdd::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  GameObject* go = UiBuilder::CreateRect(parent, name, size)->gameObject();
  auto* slot = go->AddComponent<Slot_SpinningAdd>();
  slot->m_sprite = UiBuilder::CreateImage(go, "Sprite", engine::Color::white(), size);
  // The picture takes no touches, leaving them to whatever lies around or beneath it.
  slot->m_sprite->raycastTarget = false;
  return slot;
}

// A cloned slot must point at its own picture and line, or drawing it would change the slot it was
// copied from.
void Slot_SpinningAdd::RemapReferences(const engine::CloneMap& map) {
  m_sprite = map.Map(m_sprite.get());
  m_line = map.Map(m_line.get());
}

bool Slot_SpinningAdd::Initialize(int itemCode) {
  // Leaving here keeps the previous picture and line untouched, and m_itemInfo is read only after
  // the base has accepted the code.
  if (!Item::Initialize(itemCode)) return false;
  // A line left from a thread shown before goes with it.
  if (m_line) {
    GameObject::Destroy(m_line.get());
    m_line = nullptr;
  }
  if (!m_sprite) return true;
  // A placeholder thread may have tinted the picture, and the next item must not inherit that
  // tint.
  m_sprite->color = engine::Color::white();
  if (m_itemInfo->m_strSubCategory == "thread") Draw_Thread(*m_itemInfo);
  else m_sprite->sprite = Sprite(ATLAS::Item_Dummy, m_itemInfo->m_strMainSpriteName);
  return true;
}

void Slot_SpinningAdd::Draw_Thread(const ItemManager::ItemInfo& info) {
  m_sprite->sprite = Sprite(ATLAS::Item_Doll, info.m_strMainSpriteName);
  // The line is a copy of the picture, untinted, a little in front of it.
  GameObject* line = GameObject::Instantiate(m_sprite->gameObject(), transform());
  line->setName("Line");
  line->transform()->SetAsLastSibling();
  engine::Vector3 at = m_sprite->transform()->localPosition();
  at.z -= 0.2f;
  line->transform()->setLocalPosition(at);
  line->transform()->setLocalScale(m_sprite->transform()->localScale());
  if (auto* image = line->GetComponent<engine::Image>()) image->sprite = Sprite(ATLAS::Item_Doll, "line_" + info.m_strMainSpriteName);
  m_line = line;
  // A drawn thread shows its own colour; only a placeholder takes the thread's tint.
  const bool drawn = m_sprite->sprite && m_sprite->sprite->hasPicture();
  if (!drawn && info.m_colTint && !info.m_colTint->empty())
    m_sprite->color = engine::Color::FromHex("#" + info.m_colTint->front()).value_or(engine::Color::white());
}

void Slot_SpinningAdd::Start_Anim() {
  engine::Transform* t = transform();
  engine::Tweens::Kill(t, true);
  // Quick additions can interrupt a bounce halfway, so the scale returns to 1 before the next
  // punch starts from it.
  t->setLocalScale({1.0f, 1.0f, 1.0f});
  engine::Tweens::PunchScale(t, {0.15f, 0.15f, 0.0f}, 0.3f, 6);
}

}  // namespace game
