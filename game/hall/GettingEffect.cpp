/*
 * Spawns flying copies of a picture and gives each a GettingPiece that carries it to the goal. Fly
 * sets the source picture and place, Init_GettingEffect stores the count and goal and hides the
 * source, and the Timer routine spawns the pieces after a short wait. The image forms start from
 * m_currentImage, while the sprite forms turn this object's world position into a screen point and
 * use the area's screen. Since the pieces are made late, the stored fields must still hold when
 * the wait ends.
 */
#include "game/hall/GettingEffect.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/hall/Area.h"
#include "game/widgets/GettingPiece.h"

namespace game {

namespace {

constexpr float kPi = 3.14159265358979f;

// The unit vector to the right turned by i × (360 / count) degrees, the division in whole degrees.
engine::Vector3 Direction(int i, int count) {
  // Whole-degree division leaves a slightly wider last gap for some counts: 7 pieces stand 51
  // degrees apart, at 0 to 306, with 54 left over. The count must not be 0, which the callers
  // check beforehand.
  float degrees = static_cast<float>(i * (360 / count));
  float rad = degrees * kPi / 180.0f;
  return {std::cos(rad), std::sin(rad), 0.0f};
}

// Only looks the component up; it adds none, so callers skip the sizing when the result is null.
engine::RectTransform* EnsureRect(engine::GameObject* go) {
  if (auto* rt = go->GetComponent<engine::RectTransform>()) return rt;
  return nullptr;
}

engine::Image* EnsureImage(engine::GameObject* go) {
  if (auto* image = go->GetComponent<engine::Image>()) return image;
  return go->AddComponent<engine::Image>();
}

}  // namespace

// Points a clone's references at the objects the clone map gives for them. The two plain Transform
// pointers may be unset and are mapped only when they are not null.
void GettingEffect::RemapReferences(const engine::CloneMap& map) {
  m_currentImage = map.Map(m_currentImage.get());
  m_currentSprite = map.Map(m_currentSprite.get());
  m_object = map.Map(m_object.get());
  if (m_finalGoal) m_finalGoal = map.MapTransform(m_finalGoal);
  if (m_parent) m_parent = map.MapTransform(m_parent);
}

GettingEffect* GettingEffect::Attach(engine::GameObject* host) {
  auto* effect = host->AddComponent<GettingEffect>();
  // The clear colour hides only this source; each piece has an Image of its own and takes just the
  // sprite from here.
  engine::Image* source = engine::UiBuilder::CreateImage(host, "GetEffectSource", engine::Color::clear(), {10.0f, 10.0f});
  source->raycastTarget = false;
  source->showLabel = false;
  effect->m_currentImage = source;
  return effect;
}

void GettingEffect::Fly(int count, const engine::SpritePtr& picture, const engine::Transform* from, engine::Transform* goal,
                        AreaManager::Area_Flag area) {
  if (m_currentImage) {
    // Picture and position are set before the effect starts because the spawning code reads both
    // from the source image.
    m_currentImage->sprite = picture;
    if (from) m_currentImage->transform()->setPosition(from->position());
  }
  Init_GettingEffect(count, goal, area, nullptr);
}

void GettingEffect::Init_GettingEffect(int _count, engine::Transform* _finalGoal, engine::GameObject* _obj) {
  // Returns before any field changes, so a call with nothing to show leaves the goal and count of
  // an earlier one alone.
  if (_count <= 0) return;
  // Kept as a plain pointer and read after the wait, so the goal has to stay alive until the
  // pieces are made.
  m_finalGoal = _finalGoal;
  m_count = _count;
  if (m_currentImage) {
    m_currentImage->gameObject()->SetActive(false);
  } else if (m_currentSprite) {
    m_currentSprite->gameObject()->SetActive(false);
  }
  m_object = _obj;
  StartCoroutine(Timer(), "Timer");
}

void GettingEffect::Init_GettingEffect(int _count, engine::Transform* _finalGoal, AreaManager::Area_Flag _flag,
                                       engine::GameObject* _obj) {
  if (_count <= 0) return;
  // The flag selects the area whose screen AreaScreen returns.
  m_flag = _flag;
  Init_GettingEffect(_count, _finalGoal, _obj);
}

void GettingEffect::OnClick() {
  auto* animator = GetComponent<engine::Animator>();
  if (animator) {
    // The animator's flag stops a second tap from spawning again; without an animator each tap
    // starts the effect. The count and goal are those already stored.
    if (animator->GetBool("isClicked")) return;
    animator->SetBool("isClicked", true);
  }
  StartCoroutine(Timer(), "Timer");
}

engine::Routine GettingEffect::Timer() {
  co_await engine::WaitSeconds(0.2);
  if (!m_currentImage) co_return;
  // Two or more pieces spread in a ring; any smaller count gives a single piece.
  if (m_count >= 2) {
    ItemRandomSpawn_image(m_object.get());
  } else {
    ItemSpawn_image(m_object.get());
  }
  // The source comes back once the pieces have been made from it.
  m_currentImage->gameObject()->SetActive(true);
}

engine::Transform* GettingEffect::PieceParent() const { return m_parent ? m_parent : transform(); }

// Without a goal the pieces head for the world origin.
engine::Vector3 GettingEffect::FinalGoal() const { return m_finalGoal ? m_finalGoal->position() : engine::Vector3{}; }

engine::GameObject* GettingEffect::MakePiece(engine::GameObject* obj, engine::Transform* parent) {
  engine::GameObject* piece = obj ? engine::GameObject::Instantiate(obj, parent) : engine::GameObject::Create("Piece", parent, true);
  // A copied template may itself be inactive, so the piece is switched on explicitly.
  piece->SetActive(true);
  return piece;
}

void GettingEffect::ItemSpawn_image(engine::GameObject* obj) {
  if (!m_currentImage) return;
  engine::GameObject* piece = MakePiece(obj, PieceParent());
  engine::Vector3 start = m_currentImage->transform()->position();
  piece->transform()->setPosition(start);
  if (auto* rt = EnsureRect(piece)) {
    if (auto* own = GetComponent<engine::RectTransform>()) rt->setSizeDelta(own->sizeDelta());
  }
  // The piece starts at scale 0 and grows to full size in 0.15 s, whereas the ring's pieces appear
  // at full size.
  piece->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
  engine::Tweens::Scale(piece->transform(), 1.0f, 0.15f);
  engine::Image* image = EnsureImage(piece);
  image->sprite = m_currentImage->sprite;
  image->raycastTarget = false;
  // Has to follow the sprite assignment, since the native size is that of the sprite.
  image->SetNativeSize();
  auto* mover = piece->AddComponent<GettingPiece>();
  // The mover stays disabled until Init has given it its points.
  mover->setEnabled(false);
  mover->Init(true, start, FinalGoal());
  mover->setEnabled(true);
}

void GettingEffect::ItemRandomSpawn_image(engine::GameObject* obj) {
  if (!m_currentImage || m_count <= 0) return;
  engine::Vector3 start = m_currentImage->transform()->position();
  for (int i = 0; i < m_count; ++i) {
    engine::Vector3 dir = Direction(i, m_count);
    engine::GameObject* piece = MakePiece(obj, PieceParent());
    piece->transform()->setPosition(start);
    if (auto* rt = EnsureRect(piece)) {
      if (auto* own = GetComponent<engine::RectTransform>()) rt->setSizeDelta(own->sizeDelta());
    }
    piece->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    engine::Image* image = EnsureImage(piece);
    image->sprite = m_currentImage->sprite;
    image->raycastTarget = false;
    image->SetNativeSize();
    auto* mover = piece->AddComponent<GettingPiece>();
    // All pieces start at the source, and each mover gets its own point m_dist away from it. With
    // 4 pieces and a distance of 100 these lie 100 to the right, above, to the left and below.
    mover->Init(false, {start.x + dir.x * m_dist, start.y + dir.y * m_dist, start.z}, FinalGoal());
  }
}

engine::Transform* GettingEffect::AreaScreen() const {
  AreaManager* areas = AreaManager::instance();
  // Takes the entry one past the index AreaManager reports, so a reported 2 reads m_Area[3]. The
  // bounds are tested after the addition, and a list of only 3 areas gives null.
  int index = areas->Get_UseAreaIndex(m_flag) + 1;
  if (index < 0 || index >= static_cast<int>(areas->m_Area.size())) return nullptr;
  Area* area = areas->m_Area[static_cast<size_t>(index)];
  if (!area || !area->m_area_UI) return nullptr;
  return area->m_area_UI->transform();
}

void GettingEffect::ItemSpawn_sprite(engine::GameObject* /*obj*/) {
  if (!m_currentSprite) return;
  engine::Transform* screen = AreaScreen();
  engine::GameObject* piece = engine::GameObject::Create("Piece", screen, true);
  auto* rt = piece->GetComponent<engine::RectTransform>();
  rt->setSizeDelta({1.0f, 1.0f});
  rt->setAnchoredPosition({0.0f, 0.0f});
  engine::Image* image = piece->AddComponent<engine::Image>();
  image->sprite = m_currentSprite->sprite;
  image->raycastTarget = false;
  image->SetNativeSize();
  engine::Camera* camera = engine::Camera::main();
  // This is where the object itself stands on the screen, not the end of the flight, which is
  // FinalGoal(). With no main camera the world position is used unconverted.
  engine::Vector3 goal = camera ? camera->WorldToScreenPoint(transform()->position()) : transform()->position();
  piece->AddComponent<GettingPiece>()->Init(true, goal, FinalGoal());
}

void GettingEffect::ItemRandomSpawn_sprite(engine::GameObject* /*obj*/) {
  if (!m_currentSprite || m_count <= 0) return;
  engine::Camera* camera = engine::Camera::main();
  engine::Vector3 centre = camera ? camera->WorldToScreenPoint(transform()->position()) : transform()->position();
  engine::Transform* screen = AreaScreen();
  for (int i = 0; i < m_count; ++i) {
    engine::Vector3 dir = Direction(i, m_count);
    engine::GameObject* piece = engine::GameObject::Create("Piece", screen, true);
    // The piece is created under the area's screen and then moved under this object, while the
    // single form leaves its piece on the screen.
    piece->transform()->SetParent(transform(), true);
    piece->GetComponent<engine::RectTransform>()->setSizeDelta({1.0f, 1.0f});
    engine::Image* image = piece->AddComponent<engine::Image>();
    image->sprite = m_currentSprite->sprite;
    image->raycastTarget = false;
    image->SetNativeSize();
    // The ring is laid out around the screen point, so m_dist counts in screen units here when
    // there is a camera.
    piece->AddComponent<GettingPiece>()->Init(false, {centre.x + dir.x * m_dist, centre.y + dir.y * m_dist, centre.z},
                                              FinalGoal());
  }
}

}  // namespace game
