/*
 * Enabling resets the frame counters and the next sector, applies the stored colour and draws the
 * resting frame. Each update then compares the parent's angle with that sector and advances the
 * counter for the current direction.
 */
#include "game/kitchen/TeaAnimation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"

namespace game {

void TeaAnimation::OnEnable() {
  _invNum = 3;
  _num = 1;
  // 360 / 10 makes sectors of 36 degrees, the first from 18 to 54, so the resting frame is centred
  // on zero.
  _term = 360.0f / _count;
  _angle = _term / 2.0f;
  // A colour that does not read leaves the tea clear rather than a wrong colour.
  if (m_target) m_target->color = Constant::Convert_HexToColor(m_colorCode);
  Draw(Get_KindIndex());
}

void TeaAnimation::Draw(int index) {
  m_frame = index;
  if (m_target && index >= 0 && index < static_cast<int>(m_teaImages.size())) m_target->sprite = m_teaImages[static_cast<size_t>(index)];
}

void TeaAnimation::Update() {
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  float a = 360.0f - std::fmod(parent->localRotationZ(), 360.0f);
  if (a >= 360.0f) a -= 360.0f;
  if (a < 0.0f) a += 360.0f;
  const bool forwards = transform()->localScale().x > 0.0f;
  const int kind = Get_KindIndex();
  // A fast turn may pass several sectors in one frame.
  for (int i = 0; i < static_cast<int>(_count) - 1; ++i) {
    bool drawn = false;
    if (forwards && a >= _angle && a < _angle + _term) {
      Draw(kind + _num);
      // _num runs 1, 2, 3, 1 and _invNum 3, 2, 1, 3, which keeps offset 0, the resting frame, out
      // of the turning cycle.
      _num = _num % 3 + 1;
      drawn = true;
    } else if (!forwards && a > 360.0f - (_angle + _term) && a <= 360.0f - _angle) {
      Draw(kind + _invNum);
      _invNum = _invNum == 1 ? 3 : _invNum - 1;
      drawn = true;
    }
    if (!drawn) continue;
    _angle += _term;
    if (_angle + _term >= 360.0f) _angle = _term / 2.0f;
  }
  if (a < _term / 2.0f || a >= 360.0f - _term / 2.0f) Draw(kind);
}

}  // namespace game
