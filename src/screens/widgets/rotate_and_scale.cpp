/*
 * Starts two endless tweens on the widget's own transform, one for rotation and one for scale, and
 * stops both by their shared target.
 */
#include "screens/widgets/rotate_and_scale.h"

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace Korvane::UI {

void RotateAndScale::Describe(engine::Fields<RotateAndScale>& f) {
  f.Edit("rotateAngle", &RotateAndScale::rotateAngle)
      .Edit("rotateDuration", &RotateAndScale::rotateDuration)
      .Edit("rotateEase", &RotateAndScale::rotateEase)
      .Edit("scaleValue", &RotateAndScale::scaleValue)
      .Edit("scaleDuration", &RotateAndScale::scaleDuration)
      .Edit("scaleEase", &RotateAndScale::scaleEase);
}

void RotateAndScale::StartMove() {
  engine::Transform& t = GetTransform();
  // Relative and incremental together make each loop continue from the last: -90, then -180, then
  // -270 degrees.
  engine::Tweens::LocalRotate(t, {0, 0, rotateAngle}, rotateDuration, engine::RotateMode::Beyond360)
      .SetRelative()
      .SetEase(rotateEase)
      .SetLoops(-1, engine::LoopType::Incremental);
  // Yoyo runs every second loop backwards, so a full pulse takes twice scaleDuration.
  engine::Tweens::Scale(t, scaleValue, scaleDuration).SetEase(scaleEase).SetLoops(-1, engine::LoopType::Yoyo);
}

void RotateAndScale::StopMove() { engine::Tweens::KillTarget(&GetTransform()); }

}  // namespace Korvane::UI
