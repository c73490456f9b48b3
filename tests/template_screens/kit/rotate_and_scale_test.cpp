// The looping turn and pulse: running while enabled, standing still where they were when disabled,
// and starting afresh from there when enabled again.

#include "template_screens/kit/rotate_and_scale.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "support/test_world.h"

namespace {

TEST(RotateAndScale, TurnsAndPulsesWhileEnabledAndStopsWhereItStands) {
  vantor::test::TestWorld world;
  engine::SceneObject& o = world.Make("Spinner");
  o.SetActive(false);
  auto spin = o.AddComponent<Korvane::RotateAndScale>();
  spin->rotateEase = engine::Ease::Linear;
  world.Step();  // the first frame of a run takes no time
  o.SetActive(true);
  world.StepSeconds(0.5);
  engine::Transform& t = o.GetTransform();
  float z = engine::EulerAngles(t.LocalRotation()).z;
  EXPECT_NEAR(z, 360 - 45, 1.5);  // -90 degrees a second
  EXPECT_GT(t.LocalScale().x, 1.0f);
  // Each loop adds the angle again.
  world.StepSeconds(1.0);
  EXPECT_NEAR(engine::EulerAngles(t.LocalRotation()).z, 360 - 135, 1.5);

  spin->SetEnabled(false);
  engine::Quaternion stoppedAt = t.LocalRotation();
  engine::Vector3 scaledTo = t.LocalScale();
  world.StepSeconds(0.5);
  EXPECT_LT(engine::Angle(t.LocalRotation(), stoppedAt), 1e-3f);
  EXPECT_EQ(t.LocalScale(), scaledTo);

  spin->SetEnabled(true);
  world.StepSeconds(0.5);
  EXPECT_NEAR(engine::Angle(t.LocalRotation(), stoppedAt), 45, 1.5);
}

}  // namespace
