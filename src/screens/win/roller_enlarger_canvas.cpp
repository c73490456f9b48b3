/*
 * Maps an animation time between 0 and 1 through the curve to an angle, moves that time by game
 * time, and looks the angle up in the factor list. Animate queues SweepUp and SweepDown, which
 * answer true once their end is reached, and kills the queue to stop. Drawing and GetFactor share
 * _animationTime, so a stopped needle keeps its factor until Reset or a new sweep.
 */
#include "screens/win/roller_enlarger_canvas.h"

#include <cmath>

#include "core/framework/tasks/zarn_task_manager.h"
#include "core/framework/utils/zarn_math.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace Korvane::UI {

void RollerEnlargerCanvas::Describe(engine::Fields<RollerEnlargerCanvas>& f) {
  f.Edit("lowerAngle", &RollerEnlargerCanvas::lowerAngle)
      .Edit("upperAngle", &RollerEnlargerCanvas::upperAngle)
      .Edit("pivot", &RollerEnlargerCanvas::pivot)
      .Edit("curve", &RollerEnlargerCanvas::curve)
      .Edit("animationSpeed", &RollerEnlargerCanvas::animationSpeed)
      .Edit("labelText", &RollerEnlargerCanvas::labelText)
      .Edit("factors", &RollerEnlargerCanvas::factors);
}

void RollerEnlargerCanvas::Reset() {
  _animationTime = 0.5f;
  UpdateAngle();
}

float RollerEnlargerCanvas::Angle() const {
  return Zarnhold::Utils::ZarnAngle::LerpDeg(lowerAngle, upperAngle, curve.Evaluate(_animationTime));
}

void RollerEnlargerCanvas::UpdateAngle() {
  if (pivot) pivot->SetLocalRotation(engine::AngleAxis(Angle(), engine::Vec3::forward));
}

bool RollerEnlargerCanvas::SweepUp() {
  UpdateAngle();
  // At speed 4 a frame of 0.02 s adds 0.08, so a full sweep takes about a quarter of a second.
  _animationTime = std::min(1.0f, _animationTime + animationSpeed * engine::Time::DeltaTime());
  return _animationTime >= 1.0f;
}

bool RollerEnlargerCanvas::SweepDown() {
  UpdateAngle();
  _animationTime = std::max(0.0f, _animationTime - animationSpeed * engine::Time::DeltaTime());
  return _animationTime <= 0.0f;
}

void RollerEnlargerCanvas::Animate(bool aValue) {
  if (aValue) {
    // A second queue would move the same animation time twice per frame.
    if (_isAnimate) return;
    _isAnimate = true;
    // The queue outlives nothing: its steps ask the handle whether the needle is still there.
    engine::Ref<RollerEnlargerCanvas> self(this);
    _tm = Zarnhold::Tasks::ZarnTaskManager::Do(true);
    _tm->Task([self] { return !self || self->SweepUp(); }).Task([self] { return !self || self->SweepDown(); });
    return;
  }
  if (!_isAnimate) return;
  if (_tm) _tm->Kill();
  _tm.reset();
  _isAnimate = false;
}

float RollerEnlargerCanvas::GetFactor() const {
  if (factors.empty()) return 1;
  // Counts degrees from the lower end, which must be at or below zero for this shift. With ends
  // -40 and 40 and lengths 20, 40, 20, angle 0 becomes 40 and picks the second entry.
  float a = Angle() + std::abs(lowerAngle);
  float s = 0;
  for (const FactorItem& item : factors) {
    // Both borders count, so exactly 20 still belongs to the first entry.
    if (s <= a && a <= s + item.length) return item.coef;
    s += item.length;
  }
  return 1;
}

void RollerEnlargerCanvas::SetValue(const std::string& aText) {
  if (labelText) labelText->text = aText;
}

// A hidden screen has no needle to swing: the sweep stops with it instead of running on unseen.
void RollerEnlargerCanvas::OnDisable() { Animate(false); }

void RollerEnlargerCanvas::OnDestroy() { Animate(false); }

}  // namespace Korvane::UI
