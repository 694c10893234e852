#include "game/doll/DollObject.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
DollObject* Ensure(engine::GameObject* view) {
  if (!view) return nullptr;
  if (auto* d = view->GetComponent<DollObject>()) return d;
  return view->AddComponent<DollObject>();
}
}  // namespace

void DollObject::Set_Doll_withSpine(const std::vector<std::string>& parts, const std::vector<std::string>& colours,
                                    engine::GameObject* view) {
  DollObject* d = Ensure(view);
  if (!d) return;
  d->m_partNames = parts;
  d->m_colours = colours;
  d->m_dollKey.clear();
}

void DollObject::Set_Doll_withSpine(const SaveManager::SaveDollInfo& doll, engine::GameObject* view) {
  DollObject* d = Ensure(view);
  if (!d) return;
  d->m_partNames.clear();
  for (int code : doll.m_iPartsCodes) d->m_partNames.push_back(std::to_string(code));
  d->m_colours.clear();
  d->m_dollKey = doll.m_strSlotKey;
}

void DollObject::Set_Attachment_Spec(engine::GameObject* view, int hp) {
  if (hp < 0) return;
  DollObject* d = Ensure(view);
  if (!d) return;
  d->m_showRepair = hp <= 24;
  d->m_showSpecial = true;
}

DollObject* DollObject::Of(const engine::GameObject* view) { return view ? view->GetComponent<DollObject>() : nullptr; }

}  // namespace game
