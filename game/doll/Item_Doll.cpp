#include "game/doll/Item_Doll.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/doll/DollObject.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Item_Doll* Item_Doll::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  engine::Image* base = UiBuilder::CreateImage(parent, name, engine::Color{0.98f, 0.93f, 0.88f, 1.0f}, size);
  GameObject* go = base->gameObject();
  auto* slot = go->AddComponent<Item_Doll>();
  engine::Image* view = UiBuilder::CreateImage(go, "DollSpine", engine::Color{1.0f, 1.0f, 1.0f, 0.0f},
                                               {size.x - 20.0f, size.y - 20.0f});
  view->raycastTarget = false;
  DollObject::View(view->gameObject());
  view->gameObject()->SetActive(false);
  slot->m_dollSpine = view->gameObject();
  engine::Image* select = UiBuilder::CreateImage(go, "Select", engine::Color{0.95f, 0.62f, 0.35f, 0.35f}, size);
  select->raycastTarget = false;
  select->gameObject()->SetActive(false);
  slot->m_select = select->gameObject();
  engine::Image* lock = UiBuilder::CreateImage(go, "Lock", Constant::g_colMain, {44.0f, 44.0f});
  lock->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(lock), {1.0f, 1.0f}, {-30.0f, -30.0f});
  lock->gameObject()->SetActive(false);
  slot->m_lock = lock->gameObject();
  return slot;
}

void Item_Doll::RemapReferences(const engine::CloneMap& map) {
  m_dollSpine = map.Map(m_dollSpine.get());
  m_select = map.Map(m_select.get());
  m_lock = map.Map(m_lock.get());
}

void Item_Doll::Init_Doll(const std::shared_ptr<UI_DollMake::DollInfo>& info) {
  m_dollInfo = info;
  if (!info) {
    Clear_Data();
    return;
  }
  // The view shows before it builds, so a first build finds its skeleton awake.
  if (m_dollSpine) m_dollSpine->SetActive(true);
  DollObject::Set_Doll_withSpine(*info, m_dollSpine.get());
  if (m_lock) m_lock->SetActive(info->m_isLock);
}

void Item_Doll::Clear_Data() {
  m_dollInfo.reset();
  if (m_dollSpine) m_dollSpine->SetActive(false);
  if (m_lock) m_lock->SetActive(false);
}

void Item_Doll::Set_Select(bool on) {
  if (m_select) m_select->SetActive(on);
}

}  // namespace game
