/*
 * Throws the parts out on a shot and moves them back in Update, from the time elapsed since the
 * last shot; a new shot during the return starts it afresh.
 */
#include "template_screens/hud/cross_chair.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Korvane {

void CrossChair::Item::Describe(engine::Fields<Item>& f) {
  f.Edit("transform", &Item::transform).Edit("defaultPos", &Item::defaultPos).Edit("outPos", &Item::outPos);
}

void CrossChair::Describe(engine::Fields<CrossChair>& f) {
  f.Edit("animationCurve", &CrossChair::animationCurve)
      .Edit("animationTime", &CrossChair::animationTime)
      .Edit("items", &CrossChair::items);
}

void CrossChair::ShotAnimation() {
  _time = engine::Time::GameTime();
  _isAnimate = true;
  for (const Item& item : items)
    if (item.transform) item.transform->SetLocalPosition(item.outPos);
}

void CrossChair::Update() {
  if (!_isAnimate) return;
  float elapsed = engine::Time::GameTime() - _time;
  // With an animationTime of 0.2, the curve is read at 0.25 after 0.05 seconds. A time of zero
  // reads it at 1 instead of dividing by zero.
  float e = engine::Clamp01(animationCurve.Evaluate(animationTime > 0 ? elapsed / animationTime : 1.0f));
  for (const Item& item : items)
    if (item.transform) item.transform->SetLocalPosition(item.outPos + (item.defaultPos - item.outPos) * e);
  if (elapsed > animationTime) _isAnimate = false;
}

}  // namespace Korvane
