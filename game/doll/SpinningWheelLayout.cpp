/*
 * Builds the spinning wheel and its wool gauge under one root object, then hands the pieces to the
 * components that drive them. The wheel's disc is made first, and its spokes, sound and helper
 * doll hang from it; the gauge's frame sits beside it on the root and carries the wool and the
 * glitter. If either wheel picture is missing, the wheel is put together from plain discs instead.
 * The gauge component comes in from the caller and is reset last, once its pieces are assigned.
 */
#include "game/doll/SpinningWheelLayout.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Pictures.h"
#include "game/core/SoundResource.h"
#include "game/doll/SpinningGauge.h"
#include "game/doll/SpinningWheel.h"
#include "game/doll/UI_Spinning.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {


// Makes one decorative piece centred on its parent and shifted by the offset. The colour is set
// afterwards because the round variant is created from a sprite, with no tint passed in. Pieces
// take no raycasts, so a press on one can still reach the disc beneath.
engine::Image* Piece(GameObject* parent, const std::string& name, Color tint, Vector2 size, Vector2 offset, bool round) {
  engine::Image* image =
      round ? UiBuilder::CreateImage(parent, name, UiBuilder::PlainDisc(), size) : UiBuilder::CreateImage(parent, name, tint, size);
  image->color = tint;
  image->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(image), {0.5f, 0.5f}, offset);
  return image;
}

constexpr Color kWood{0.58f, 0.40f, 0.26f, 1.0f};
constexpr Color kRim{0.45f, 0.30f, 0.19f, 1.0f};

}  // namespace

void SpinningWheelLayout::Build(UI_Spinning* screen, GameObject* root, SpinningGauge* gauge) {
  // The disc takes the finger; what turns is the spokes' frame on it, so the disc's drawn bounds stay put.
  engine::Image* disc = UiBuilder::CreateImage(root, "SpinWheel", UiBuilder::PlainDisc(), {kSide, kSide});
  disc->color = kRim;
  KitchenLayout::At(disc, {kCentreX, kCentreY});
  GameObject* wheelObject = disc->gameObject();
  engine::RectTransform* spokes = UiBuilder::CreateRect(wheelObject, "Spokes", {kSide, kSide});
  UiBuilder::Place(spokes, {0.5f, 0.5f});
  const engine::SpritePtr face = Pictures::Find("Scene", "spin_wheel");
  const engine::SpritePtr spokesPicture = Pictures::Find("Scene", "spin_spokes");
  // Both pictures are needed: with just one of them the fallback is built, so drawn and plain
  // parts never mix.
  if (face && spokesPicture) {
    // The drawn wheel: its rim and face stay, the spokes with their handles turn.
    disc->sprite = face;
    disc->color = Color::white();
    engine::Image* turning = UiBuilder::CreateImage(spokes->gameObject(), "Picture", spokesPicture, {kSide, kSide});
    turning->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(turning), {0.5f, 0.5f});
  } else {
    Piece(wheelObject, "Inner", kWood, {kSide - 50.0f, kSide - 50.0f}, {}, true);
    // Six knobs, 60 degrees apart, about 140 from the centre: 121 squared plus 70 squared is
    // 19541, whose root is 139.8. They are children of the spokes, so they turn with them, while
    // the inner disc and the hub belong to the disc and stay still.
    const Vector2 knobs[] = {{0.0f, 140.0f}, {121.0f, 70.0f}, {121.0f, -70.0f}, {0.0f, -140.0f}, {-121.0f, -70.0f}, {-121.0f, 70.0f}};
    int n = 0;
    for (Vector2 at : knobs) Piece(spokes->gameObject(), "Knob" + std::to_string(n++), kRim, {46.0f, 46.0f}, at, true);
    Piece(wheelObject, "Hub", kRim, {90.0f, 90.0f}, {}, true);
  }

  auto* wheel = wheelObject->AddComponent<SpinningWheel>();
  wheel->m_UI = screen;
  // The component is given the spokes' frame to turn, not the disc it sits on.
  wheel->m_wheel = spokes->gameObject();
  wheel->m_maxSpeed = 12.0f;
  wheel->m_autoSpeed = 30.0f;
  GameObject* sound = GameObject::Create("WheelSound", wheelObject);
  sound->AddComponent<engine::AudioSource>();
  wheel->m_sound = sound->AddComponent<SoundResource>();
  // The helper doll running beside the wheel while it spins.
  engine::Image* doll = Piece(wheelObject, "RunningDoll", Color{0.96f, 0.72f, 0.80f, 1.0f}, {110.0f, 110.0f},
                              {-kSide * 0.5f - 70.0f, -kSide * 0.25f}, true);
  Pictures::Show(doll, "Scene", "spin_helper");
  doll->gameObject()->SetActive(false);
  wheel->m_doll = doll->gameObject();

  // The gauge: a frame beside the wheel; the wool inside grows from its foot, taller first, then wider.
  engine::Image* frame = UiBuilder::CreateImage(root, "GaugeFrame", Color{1.0f, 1.0f, 1.0f, 0.55f}, {140.0f, kSide});
  frame->raycastTarget = false;
  Pictures::Show(frame, "Scene", "spin_gauge_jar");
  // With a side of 310 the frame's centre is at x = 480 + 155 + 150 = 785, so its left edge at 715
  // stands 80 clear of the disc's right edge at 635.
  KitchenLayout::At(frame, {kCentreX + kSide * 0.5f + 150.0f, kCentreY});
  engine::Image* wool = Piece(frame->gameObject(), "WoolGauge", Color{0.95f, 0.62f, 0.72f, 1.0f}, {122.0f, kSide - 16.0f}, {}, false);
  // The wool a soft rounded skein in the jar, at any height it has grown to.
  FramePicture::Dress(wool, "bar_tint", wool->color);
  engine::RectTransform* woolRect = UiBuilder::RectOf(wool);
  // The pivot moves to the foot so a change of height extends upwards. The wool is 310 - 16 = 294
  // tall and stands 8 up, which leaves 8 free at the top as well.
  woolRect->setPivot({0.5f, 0.0f});
  UiBuilder::Place(woolRect, {0.5f, 0.0f}, {0.0f, 8.0f});
  engine::Image* glitter = Piece(frame->gameObject(), "Glitter", Color{1.0f, 0.92f, 0.35f, 1.0f}, {60.0f, 60.0f},
                                 {0.0f, kSide * 0.5f + 20.0f}, true);
  Pictures::Show(glitter, "Scene", "spin_glitter");
  glitter->gameObject()->SetActive(false);
  gauge->m_woolGauge = wool;
  gauge->m_glitter = glitter->gameObject();
  gauge->m_time = 1.0f;
  gauge->Reset();
}

}  // namespace game
