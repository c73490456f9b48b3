/*
 * Runs two endless tweens on its own transform, one turning and one scaling, and stops them
 * through their shared target.
 */
#include "template_screens/kit/rotate_and_scale.h"

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace Korvane {

void RotateAndScale::Describe(engine::Fields<RotateAndScale>& f) {
  f.Edit("rotateAngle", &RotateAndScale::rotateAngle)
      .Edit("rotateDuration", &RotateAndScale::rotateDuration)
      .Edit("rotateEase", &RotateAndScale::rotateEase)
      .Edit("scaleValue", &RotateAndScale::scaleValue)
      .Edit("scaleDuration", &RotateAndScale::scaleDuration)
      .Edit("scaleEase", &RotateAndScale::scaleEase);
}

// Incremental loops carry on from the last angle, so -90 leads to -180 and -270; yoyo loops
// alternate direction, so a full pulse takes two scale durations.
void RotateAndScale::StartMove() {
  engine::Transform& t = GetTransform();
  engine::Tweens::LocalRotate(t, {0, 0, rotateAngle}, rotateDuration, engine::RotateMode::LocalAxesAdd)
      .SetBlendable()
      .SetLoops(-1, engine::LoopType::Incremental)
      .SetEase(rotateEase);
  engine::Tweens::Scale(t, engine::Vector3(scaleValue), scaleDuration)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(scaleEase);
}

// No handles are kept, so the endless loops are found by their transform.
void RotateAndScale::StopMove() { engine::Tweens::KillTarget(&GetTransform()); }

}  // namespace Korvane
