/*
 * Shows a short effect where button 0 is released, from a pool filled once. Layout builds a hidden
 * template, Init clones it, and Update passes a release to SpawnTouchEffect, which wakes a resting
 * clone. Nothing here ends an effect: the clone switches itself off, and being inactive is what
 * marks it free.
 */
#include "game/mainscreen/UI_TouchEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/mainscreen/UI_TouchEffect.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;
// Over every screen and popup; the effect never takes a tap.
constexpr int kSortingOrder = 90;
}  // namespace

UI_TouchEffectManager* UI_TouchEffectManager::Layout(GameObject* parent) {
  GameObject* layer = UiBuilder::CreateLayer(parent, "UI_TouchEffect", kSortingOrder);
  auto* manager = layer->AddComponent<UI_TouchEffectManager>();
  engine::Image* ring = UiBuilder::CreateImage(layer, "TouchEffect", UiBuilder::PlainDisc(), {56.0f, 56.0f});
  ring->color = engine::Color{1.0f, 1.0f, 1.0f, 0.55f};
  // The drawn ring, see-through as the plain one was.
  if (FramePicture::Dress(ring, "touch_ring", ring->color)) ring->type = engine::Image::Type::Simple;
  ring->raycastTarget = false;
  ring->gameObject()->AddComponent<UI_TouchEffect>();
  // The template stays hidden and outside m_effectList, so it is copied but not played.
  ring->gameObject()->SetActive(false);
  manager->m_effect = ring->gameObject();
  return manager;
}

void UI_TouchEffectManager::Init() {
  // A second call finds the list filled and adds no clones.
  if (!m_effect || !m_effectList.empty()) return;
  for (int i = 0; i < kPoolSize; ++i) {
    GameObject* effect = GameObject::Instantiate(m_effect.get(), transform());
    effect->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    effect->SetActive(false);
    m_effectList.emplace_back(effect);
  }
}

void UI_TouchEffectManager::Update() {
  if (engine::Input::GetMouseButtonUp(0)) SpawnTouchEffect(engine::Input::mousePosition());
}

void UI_TouchEffectManager::SpawnTouchEffect(engine::Vector2 _pos) {
  for (const auto& effect : m_effectList) {
    // At 0.4 seconds per effect, a sixth release within 0.4 seconds of the first finds no free
    // clone.
    if (!effect || effect->activeInHierarchy()) continue;
    // Woken before Init_Effect, which starts the timer coroutine on it.
    effect->SetActive(true);
    if (auto* touch = effect->GetComponent<UI_TouchEffect>()) touch->Init_Effect(_pos, m_time);
    return;
  }
}

int UI_TouchEffectManager::Playing() const {
  int n = 0;
  for (const auto& effect : m_effectList) n += effect && effect->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace game
