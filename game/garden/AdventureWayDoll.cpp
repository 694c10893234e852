/*
 * Shows the travelling doll in one of two views, one for set dolls and one for the rest. Layout
 * builds both views hidden, and Show hides them again before it picks one from the doll's save
 * record. A set doll's animation name is derived from its item's variable name, and that animation
 * then decides where the view stands.
 */
#include "game/garden/AdventureWayDoll.h"

#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/DollObject.h"
#include "game/doll/UI_DollMake.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

AdventureWayDoll* AdventureWayDoll::Layout(GameObject* parent) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, "WayDoll", {900.0f, 300.0f});
  auto* way = rt->gameObject()->AddComponent<AdventureWayDoll>();
  // Pairing each object name with a member pointer lets one loop body build both views and store
  // each in its own field.
  for (auto [name, field] : {std::pair{"SetDoll", &AdventureWayDoll::m_setDoll}, std::pair{"PlainDoll", &AdventureWayDoll::m_plainDoll}}) {
    engine::RectTransform* view = UiBuilder::CreateRect(rt->gameObject(), name, {220.0f, 280.0f});
    // The doll's feet at the view's point, a little smaller than on the shelves.
    view->setPivot({0.5f, 0.0f});
    view->setLocalScale({0.6f, 0.6f, 1.0f});
    view->gameObject()->SetActive(false);
    way->*field = view->gameObject();
  }
  // The plain view gets its fixed place here; the set view is placed by Show once the animation is
  // known.
  UiBuilder::Place(UiBuilder::RectOf(way->m_plainDoll.get()), {0.5f, 0.5f}, {-132.0f, -89.0f});
  UiBuilder::RectOf(way->m_plainDoll.get())->setPivot({0.5f, 0.0f});
  return way;
}

std::string AdventureWayDoll::Get_AnimName(const std::string& setVariableName) {
  const size_t bar = setVariableName.find('_');
  if (bar == std::string::npos) return "run";
  const size_t next = setVariableName.find('_', bar + 1);
  // Keeps the part between the first and second underscore. "Doll_21_b" has them at 4 and 7, so
  // two characters from 5 give "run21"; with no second underscore the rest of the name is taken.
  return "run" + setVariableName.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
}

engine::Vector2 AdventureWayDoll::DollPos(const std::string& animation) {
  // Get_AnimName leaves no underscore in its result, so a "_1" can only be the stride suffix added
  // in Show: "run21_1" matches, "run21" does not.
  return animation.find("_1") != std::string::npos ? engine::Vector2{-227.0f, 28.0f} : engine::Vector2{-132.0f, -89.0f};
}

void AdventureWayDoll::Hide() {
  if (m_setDoll) m_setDoll->SetActive(false);
  if (m_plainDoll) m_plainDoll->SetActive(false);
}

void AdventureWayDoll::Show(const std::string& dollKey) {
  Hide();
  std::shared_ptr<SaveManager::SaveDollInfo> record = dollKey.empty() ? nullptr : SaveManager::instance()->Get_SaveDollInfo(dollKey);
  const int setCode = record ? UI_DollMake::JudgeSetDoll(*record) : -1;
  // A set code the catalogue does not know leaves set null, and the doll is then shown in the
  // plain view.
  ItemManager::ItemInfo* set = setCode > 0 ? ItemManager::instance()->Get_ItemInfo(setCode) : nullptr;
  GameObject* view = set ? m_setDoll.get() : m_plainDoll.get();
  if (!view) return;
  view->SetActive(true);
  if (!record) return;
  DollObject::Set_Doll_withSpine(*record, view);
  if (!set) return;
  engine::SkeletonInstance* skeleton = DollObject::View(view);
  if (!skeleton || !skeleton->skeletonData()) return;
  std::string animation = Get_AnimName(set->m_strVariableName);
  // The "_1" variant is preferred when the skeleton has it: "run21" becomes "run21_1", which also
  // changes the place chosen by DollPos below.
  if (skeleton->skeletonData()->HasAnimation(animation + "_1")) animation += "_1";
  if (!skeleton->skeletonData()->HasAnimation(animation)) {
    engine::Log::Warning("AdventureWayDoll: the doll skeleton has no " + animation);
    // The doll stays visible as its record drew it, only without the running animation.
    return;
  }
  skeleton->timeScale = 1.0f;
  skeleton->SetAnimationName(animation, true);
  auto* rt = UiBuilder::RectOf(view);
  UiBuilder::Place(rt, {0.5f, 0.5f}, DollPos(animation));
  rt->setPivot({0.5f, 0.0f});
}

}  // namespace game
