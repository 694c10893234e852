/*
 * Builds a soul hidden under a holder, arms it as one kind and turns taps into damage until it is
 * caught. Init has to run first, because the hit points start at 0 and come from the kind's row in
 * kKinds. Pressing takes hit points and plays the hit animation; releasing decides between going
 * back to idle and Catch. Catch pays out what the row names and tells the hall, the quests and the
 * achievements. The collider doubles as the mark of a caught soul: Catch turns it off and Init
 * turns it on again.
 */
#include "game/core/Pictures.h"
#include "game/hall/Ghost.h"

#include <array>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/store/PackageController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

// With the rows below, a soul of 100 hit points takes ten presses, one of 150 fifteen and one of
// 200 twenty.
constexpr int kHitDamage = 10;

// KindOf uses the TYPE value as the index, so the rows must stay in the order of that enum.
// Soul_2025 fills both reward columns, so its catch adds a soul item and mileage.
constexpr std::array<Ghost::Kind, 9> kKinds = {{
    {100, "Nightmare_Idle", "Nightmare_hit", "Nightmare_catch", "Soul_Nightmare", nullptr},
    {150, "Saddy_Idle", "Saddy_hit", "Saddy_catch", "Soul_Saddy", nullptr},
    {200, "Downy_Idle", "Downy_hit", "Downy_catch", "Soul_Downy", nullptr},
    {150, "Soul_Pumpkin_Idle", "Soul_Pumpkin_hit", "Soul_Pumpkin_catch", nullptr, "HalloweenCandy"},
    {150, "Soul_2023_Idle", "Soul_2023_hit", "Soul_2023_catch", nullptr, "LuckyBag"},
    {150, "Soul_2024_Idle", "Soul_2024_hit", "Soul_2024_catch", "Soul_2024", nullptr},
    {150, "Soul_Santa_Idle", "Soul_Santa_hit", "Soul_Santa_catch", nullptr, "Candycane"},
    {150, "Soul_2025_Idle", "Soul_2025_hit", "Soul_2025_catch", "Soul_2025", "LuckyBag"},
    {150, "Soul_Summer_Idle", "Soul_Summer_hit", "Soul_Summer_catch", nullptr, "Volleyball"},
}};

// Highest first: every threshold the count has reached is reported.
struct Threshold {
  int count;
  AchieveController::ACHICVE achieve;
};
constexpr std::array<Threshold, 8> kThresholds = {{
    {5000, AchieveController::ACHICVE::CATCH_OOL8}, {2000, AchieveController::ACHICVE::CATCH_OOL7},
    {1000, AchieveController::ACHICVE::CATCH_OOL6}, {500, AchieveController::ACHICVE::CATCH_OOL5},
    {200, AchieveController::ACHICVE::CATCH_OOL4},  {50, AchieveController::ACHICVE::CATCH_OOL3},
    {10, AchieveController::ACHICVE::CATCH_OOL2},   {1, AchieveController::ACHICVE::CATCH_OOL1},
}};

// Relies on Nightmare, Saddy and Downy being the lowest values of TYPE; a new kind placed before
// Downy would count as ordinary too.
bool IsOrdinary(Ghost::TYPE type) { return static_cast<int>(type) <= static_cast<int>(Ghost::TYPE::Downy); }

}  // namespace

const Ghost::Kind* Ghost::KindOf(TYPE type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kKinds.size()) ? &kKinds[static_cast<size_t>(i)] : nullptr;
}

Ghost* Ghost::Create(engine::GameObject* holder) {
  engine::GameObject* go = engine::GameObject::Create("Ghost", holder);
  auto* ghost = go->AddComponent<Ghost>();
  engine::GameObject* spine = engine::GameObject::Create("Spine", go);
  auto* skeleton = spine->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataName = "ghost";
  skeleton->sortingOrder = 30;
  ghost->m_spine = skeleton;
  engine::GameObject* burst = engine::GameObject::Create("Particle", go);
  auto* particle = burst->AddComponent<engine::ParticleSystem>();
  particle->main.loop = false;
  particle->main.playOnAwake = false;
  particle->main.duration = 1.0f;
  particle->main.startLifetime = 0.8f;
  particle->main.startSpeed = 3.0f;
  particle->main.startSize = 0.4f;
  // With no steady rate, sparks come from the burst alone, and Catch replaces that burst to match
  // the reward.
  particle->emission.rateOverTime = 0.0f;
  particle->emission.bursts = {engine::ParticleSystem::Burst{0.0f, 1, 1, 0.01f}};
  particle->sortingOrder = 31;
  particle->sprite = Pictures::Find("Common", "spark");
  burst->SetActive(false);
  ghost->m_particle = particle;
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->size = {1.2f, 1.2f};
  ghost->m_collider = box;
  go->SetActive(false);
  return ghost;
}

void Ghost::OnEnable() { m_parent = gameObject()->GetComponentInParent<Hall_Customer>(true); }

// Does nothing without a skeleton or an animation state, so callers need no check of their own.
void Ghost::Play(const char* animation, bool loop) {
  engine::SkeletonAnimation* spine = m_spine.get();
  if (spine && spine->state()) spine->state()->SetAnimation(0, animation, loop);
}

// Also readies a soul that was caught before: the burst is hidden and the collider that Catch
// turned off works again.
void Ghost::Init(TYPE type) {
  gameObject()->SetActive(true);
  if (m_particle) m_particle->gameObject()->SetActive(false);
  if (m_collider) m_collider->setEnabled(true);
  if (m_spine) m_spine->Initialize(true);
  m_type = type;
  const Kind* kind = KindOf(type);
  // A type without a row leaves the object shown with the hit points it had before.
  if (!kind) return;
  m_currentHP = kind->hp;
  engine::SkeletonAnimation* spine = m_spine.get();
  if (!spine || !spine->state() || !spine->state()->SetAnimation(0, kind->idle, true)) {
    // The soul stays shown without its idle animation; the save keeps a trace for the support desk.
    SaveManager::instance()->Save_GeneralInfo("OolError", "Ool is Null ");
    engine::Log::Warning("Ghost: no idle animation " + std::string(kind->idle));
  }
}

void Ghost::OnMouseDown() {
  m_currentHP -= kHitDamage;
  if (const Kind* kind = KindOf(m_type)) Play(kind->hit, false);
}

// The catch waits for the release. For a soul of 100, the ninth press leaves 10 and its release
// returns to idle; the tenth leaves 0 and its release catches.
void Ghost::OnMouseUp() {
  const Kind* kind = KindOf(m_type);
  if (m_currentHP >= 1) {
    if (kind) Play(kind->idle, true);
    return;
  }
  // A disabled collider means Catch has already run, so a further release does not pay again.
  if (m_collider && !m_collider->enabled()) return;
  Catch();
}

// The fever gauge, the achievements and the customer's m_isOol flag are handled before the kind is
// looked up, so they do not depend on a row. The rewards after that do.
void Ghost::Catch() {
  Hall_Customer* customer = m_parent.get();
  if (customer && customer->m_area_Hall) customer->m_area_Hall->Increase_Buff(2);
  if (m_collider) m_collider->setEnabled(false);
  Achivement();
  if (customer) customer->m_isOol = false;
  const Kind* kind = KindOf(m_type);
  if (!kind) return;
  Play(kind->caught, false);
  ItemManager* items = ItemManager::instance();
  const char* shown = kind->item;
  int shownCount = 1;
  if (kind->item) items->Add_Item(items->Get_ItemInfo(std::string(kind->item)), 1);
  // The three ordinary kinds all count toward the same daily quest entry, whichever of them was
  // caught.
  if (IsOrdinary(m_type)) {
    QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Soul, "Soul_Gloomy", 1);
  }
  if (kind->mileageItem) {
    // One draw serves the sparks, the mileage and the number in the popup, so the three agree.
    const int n = engine::Random::Range(1, 3);
    shownCount = n;
    if (m_particle) {
      m_particle->emission.bursts = {engine::ParticleSystem::Burst{0.0f, n, 1, 0.01f}};
      m_particle->gameObject()->SetActive(true);
      m_particle->Play();
    }
    MileageShopManager* mileage = MileageShopManager::instance();
    mileage->MileageCount(mileage->MileageCount() + n);
    // Mileage takes over the popup: for Soul_2025 it shows LuckyBag with n, although the soul item
    // was added above as well.
    shown = kind->mileageItem;
  }
  // Cuts the idle name at its last underscore, so "Soul_2023_Idle" is logged as "Soul_2023".
  engine::Log::Info("Ghost: caught " + std::string(kind->idle).substr(0, std::string(kind->idle).rfind('_')));
  if (ItemManager::ItemInfo* info = shown ? items->Get_ItemInfo(std::string(shown)) : nullptr) {
    PopupManager* popups = PopupManager::instance();
    const std::string title =
        TextFormat::Format(popups->GetOutputContext("system_0191"), {info->m_strKorName});
    popups->Initiate_GettingPopup(title, "system_0192", info->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
    popups->Set_GettingCounts({shownCount});
  }
  // Seasonal kinds end here; the customer's request info, the tutorial and the package count react
  // to ordinary souls only.
  if (!IsOrdinary(m_type)) return;
  if (customer) {
    customer->Set_RequiretInfo("우울", "");
    customer->Set_RequiretInfo("우울", "Chat");
  }
  TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::CATCH_OOL, 1, true);
  PackageController::instance()->Set_Count_fromSaveData(PackageController::TYPE::CATCH_OOL);
}

// Takes the count ServerManager holds now and does not stop at the first match: with 60, the
// thresholds 50, 10 and 1 are reported, in that order, and again on the next catch.
void Ghost::Achivement() {
  const int count = ServerManager::instance()->Get_AchiveCount("OolCount");
  for (const Threshold& t : kThresholds) {
    if (count >= t.count) ServerManager::instance()->Acheive(t.achieve);
  }
}

}  // namespace game
