/*
 * Gives the runner's doll its look, its hit box and its jump. Set_Anim with a key loads the saved
 * doll, lets Get_AnimName pick the animation and hit box from the set's name, then hands over to
 * the other overload, which dresses the skeleton and starts the loop. A jump runs on frame time:
 * Start_Jump raises m_isJumping and Update calls Jump until the height drops below zero. Heights
 * are measured from m_originPos, so the doll must be at rest when it is first enabled.
 */
#include "game/events/Game_MiniGame_Doll.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundResource.h"
#include "game/doll/DollObject.h"
#include "game/doll/UI_DollMake.h"
#include "game/events/Game_MiniGame_Collider.h"

namespace game {

// A parabola that is 0 at t = 0 and t = T and peaks at H halfway. With T 1 and H 320, t 0.25 gives
// 320 - 1280 * 0.0625 = 240, and t 1.1 gives -140.8, which Jump takes as landed.
float Game_MiniGame_Doll::JumpHeight(float t, float T, float H) {
  const float half = T * 0.5f;
  return H - (H / (half * half)) * (t - half) * (t - half);
}

std::string Game_MiniGame_Doll::KindOf(const std::string& variableName) {
  // "Set_12" gives "12"; a name without "_" is returned whole, and one that ends in "_" gives an
  // empty kind.
  const size_t cut = variableName.rfind('_');
  return cut == std::string::npos ? variableName : variableName.substr(cut + 1);
}

void Game_MiniGame_Doll::OnEnable() {
  // Later enables keep the first resting place, so a doll hidden in mid-jump does not take its
  // height in the air as the ground. Without a rect nothing is recorded and the next enable tries
  // again.
  if (m_hasOrigin) return;
  if (!m_rectTransform) m_rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  if (!m_rectTransform) return;
  const engine::Vector2 at = m_rectTransform->anchoredPosition();
  m_originPos = {at.x, at.y, 0.0f};
  m_hasOrigin = true;
}

void Game_MiniGame_Doll::Update() {
  if (m_isJumping) Jump();
}

void Game_MiniGame_Doll::Start_Jump() {
  // A tap during a jump is ignored, so there is no second jump in the air.
  if (m_isJumping) return;
  m_isJumping = true;
  m_jumpTimer = 0.0f;
  m_downTimer = 0.0f;
  m_isDown = false;
  if (m_sound_jump) m_sound_jump->Play_SFXSound("sfx_Jump");
}

void Game_MiniGame_Doll::Jump() {
  const float dt = engine::Time::deltaTime();
  const float T = m_jumpTime, H = m_height;
  m_jumpTimer += dt;
  // Past the top the doll falls a little faster than it rose.
  if (m_isDown) m_downTimer += dt * T * 0.1f;
  else m_downTimer = 0.0f;
  // Both timers feed the same curve, so time added to m_downTimer brings the landing forward.
  const float h = JumpHeight(m_jumpTimer + m_downTimer, T, H);
  if (!m_rectTransform) return;
  const float x = m_rectTransform->anchoredPosition().x;
  // The last step overshoots the ground, so the doll is put exactly at its resting height.
  if (h < 0.0f) {
    m_rectTransform->setAnchoredPosition({x, m_originPos.y});
    m_isJumping = false;
    return;
  }
  m_rectTransform->setAnchoredPosition({x, m_originPos.y + h});
  if (m_rectTransform->anchoredPosition().y >= m_originPos.y + H - 0.05f) m_isDown = true;
}

float Game_MiniGame_Doll::Height() const {
  return m_rectTransform ? m_rectTransform->anchoredPosition().y - m_originPos.y : 0.0f;
}

void Game_MiniGame_Doll::Set_Anim(const std::string& key) {
  if (key.empty()) return;
  std::shared_ptr<SaveManager::SaveDollInfo> save = SaveManager::instance()->Get_SaveDollInfo(key);
  if (!save) {
    engine::Log::Warning("Game_MiniGame_Doll: no saved doll under " + key);
    return;
  }
  ItemManager::ItemInfo* set = ItemManager::instance()->Get_ItemInfo(UI_DollMake::JudgeSetDoll(*save));
  // A doll that matches no known set gets an empty name, which leads to the plain "run" animation.
  const std::string animName = Get_AnimName(set ? set->m_strVariableName : std::string());
  Set_Anim(animName, *save);
}

std::string Game_MiniGame_Doll::Get_AnimName(const std::string& variableName) {
  const std::string kind = KindOf(variableName);
  // Done before the skeleton check, so the hit box changes even when there is no view to animate.
  Set_Collider(kind);
  engine::SkeletonInstance* skeleton = DollObject::View(m_dollView.get());
  if (!skeleton) return "run" + kind;
  skeleton->Initialize(true);
  const engine::SkeletonData* data = skeleton->skeletonData();
  // The "_2" variant is preferred where the skeleton has it: kind 3 plays "run3_2", otherwise
  // "run3".
  const std::string second = "run" + kind + "_2";
  return data && data->HasAnimation(second) ? second : "run" + kind;
}

void Game_MiniGame_Doll::Set_Anim(const std::string& animName, const SaveManager::SaveDollInfo& info) {
  std::shared_ptr<UI_DollMake::DollInfo> doll = DollObject::Convert_SaveToDollInfo(info);
  // The doll's own parts, threads and marks first: our doll skeleton carries the parts as skins.
  DollObject::Set_Doll_withSpine(*doll, m_dollView.get());
  DollObject::Disable_Move_F(m_dollView.get());
  engine::SkeletonInstance* skeleton = DollObject::View(m_dollView.get());
  // Leaving here keeps the former m_animName, so AnimName reports only animations that were handed
  // to a skeleton.
  if (!skeleton || !skeleton->valid()) return;
  m_animName = animName;
  if (engine::TrackEntry* entry = skeleton->state()->SetAnimation(0, animName, true)) entry->timeScale = 1.0f;
  engine::Skeleton* sk = skeleton->skeleton();
  ItemManager* items = ItemManager::instance();
  for (int s = 0; s < static_cast<int>(DollObject::DECO_SLOT::end); ++s) {
    const std::string slot = DollObject::DecoSlotName(static_cast<DollObject::DECO_SLOT>(s));
    // 0 stands for an empty slot. If a slot is listed twice, the later entry counts.
    int code = 0;
    for (const auto& [name, worn] : info.m_decoCodes) {
      if (name == slot) code = worn;
    }
    ItemManager::ItemInfo* item = code > 0 ? items->Get_ItemInfo(code) : nullptr;
    // A worn item replaces the slot's part. With no item the slot is emptied, except for "move_"
    // slots, which are left as they are.
    if (item) {
      const std::string attach = !item->m_strMainSpriteName.empty() ? item->m_strMainSpriteName : item->m_strSpineName;
      DollObject::Change_Parts(m_dollView.get(), item->m_strSubInfo, attach, item->m_iItemCode, *doll);
    } else if (!slot.starts_with("move_")) {
      // An empty slot is cleared; a skeleton without it is no error worth a word.
      sk->SetAttachment(slot, "");
    }
  }
}

void Game_MiniGame_Doll::Set_Collider(const std::string& num) {
  // The boxes are gathered once, inactive ones included, so a box added under the doll later is
  // not seen.
  if (!m_collidersGathered) {
    m_collidersGathered = true;
    for (Game_MiniGame_Collider* c : gameObject()->GetComponentsInChildren<Game_MiniGame_Collider>(true)) m_colliders.emplace_back(c);
  }
  if (m_colliders.empty()) {
    if (m_normal) m_normal->gameObject()->SetActive(true);
    return;
  }
  bool matched = false;
  for (const auto& c : m_colliders) {
    if (!c) continue;
    // A box belongs to a kind by its object's name: kind "12" shows the object named "12". The
    // others are switched off, so the previous doll's box does not stay active.
    const bool on = c->gameObject()->name() == num;
    c->gameObject()->SetActive(on);
    matched = matched || on;
  }
  // Must follow the loop, which switches m_normal off if it is one of the gathered boxes.
  if (!matched && m_normal) m_normal->gameObject()->SetActive(true);
}

Game_MiniGame_Collider* Game_MiniGame_Doll::ShownCollider() const {
  for (const auto& c : m_colliders) {
    if (c && c->gameObject()->activeSelf()) return c.get();
  }
  return m_normal && m_normal->gameObject()->activeSelf() ? m_normal.get() : nullptr;
}

}  // namespace game
