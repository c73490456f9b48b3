/*
 * Moves a blend value t between 0 and 1 and turns it into a needle angle through the curve. A
 * looping task queue alternates SweepForward and SweepBack, each run once per step until it
 * reports its end. GetFactor works from the same t, so a stopped needle keeps its multiplier.
 */
#include "template_screens/popups/roller_enlarger.h"

#include <algorithm>
#include <cmath>

#include "core/framework/tasks/zarn_task_manager.h"
#include "core/framework/utils/zarn_math.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/widgets/label_widget.h"

namespace Korvane {

void RollerEnlarger::FactorItem::Describe(engine::Fields<FactorItem>& f) {
  f.Edit("length", &FactorItem::length).Edit("coef", &FactorItem::coef);
}

void RollerEnlarger::Describe(engine::Fields<RollerEnlarger>& f) {
  f.Edit("lowerAngle", &RollerEnlarger::lowerAngle)
      .Edit("upperAngle", &RollerEnlarger::upperAngle)
      .Edit("pivot", &RollerEnlarger::pivot)
      .Edit("curve", &RollerEnlarger::curve)
      .Edit("animationSpeed", &RollerEnlarger::animationSpeed)
      .Edit("lblValue", &RollerEnlarger::lblValue)
      .Edit("factors", &RollerEnlarger::factors);
}

void RollerEnlarger::Reset() {
  _animationTime = 0.5f;
  UpdateAngle();
}

float RollerEnlarger::Angle() const {
  return Zarnhold::Utils::ZarnAngle::LerpDeg(lowerAngle, upperAngle, curve.Evaluate(_animationTime));
}

void RollerEnlarger::UpdateAngle() {
  if (pivot) pivot->SetLocalEulerAngles({0, 0, Angle()});
}

bool RollerEnlarger::SweepForward() {
  // Draws first, then advances: the step that reaches t = 1 does not draw it, the first step of
  // SweepBack does. At the default speed of 4 one direction takes about 0.25 s.
  UpdateAngle();
  _animationTime = std::min(1.0f, _animationTime + animationSpeed * engine::Time::DeltaTime());
  return _animationTime >= 1.0f;
}

bool RollerEnlarger::SweepBack() {
  UpdateAngle();
  _animationTime = std::max(0.0f, _animationTime - animationSpeed * engine::Time::DeltaTime());
  return _animationTime <= 0.0f;
}

void RollerEnlarger::Animate(bool aValue) {
  if (aValue) {
    if (_isAnimate) return;
    _isAnimate = true;
    // The steps ask the handle whether the needle is still there: a queue outliving it ends itself.
    engine::Ref<RollerEnlarger> self(this);
    // A new queue begins with SweepForward from the current t, so a needle stopped on its way back
    // moves towards the upper end when restarted.
    _tm = Zarnhold::Tasks::ZarnTaskManager::Do(true);
    _tm->Task([self] { return !self || self->SweepForward(); }).Task([self] { return !self || self->SweepBack(); });
    return;
  }
  if (!_isAnimate) return;
  if (_tm) _tm->Kill();
  _tm.reset();
  _isAnimate = false;
}

float RollerEnlarger::GetFactor() const {
  if (factors.empty()) return 1;
  // Turns the angle into a distance from the lower end, which holds for a `lowerAngle` of zero or
  // below. With ends at -40 and 40 and sectors of 20 and 40 degrees, an angle of -10 gives a = 30:
  // past the first sector (0 to 20), inside the second (20 to 60), whose coef is returned.
  float a = Angle() + std::abs(lowerAngle);
  float s = 0;
  for (const FactorItem& item : factors) {
    if (s <= a && a <= s + item.length) return item.coef;
    s += item.length;
  }
  return 1;
}

void RollerEnlarger::SetValue(const std::string& aValue) {
  if (lblValue) lblValue->SetText(aValue);
}

}  // namespace Korvane
