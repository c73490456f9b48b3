// Text counters write every value they pass through the convertor (or as plain numbers), and the
// step shake swings further with each step, ends where it began and calls back at its end.

#include "common/util/tween_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace {

TEST(TweenExtensions, TextCountersWriteEachValueTheyPass) {
  vantor::test::TestWorld world(std::filesystem::path{}, 1);
  auto label = world.Make("Label").AddComponent<engine::Text>();
  TweenExtensions::DOTextInt(*label, 0, 100, 1).SetEase(engine::Ease::Linear);
  world.StepSeconds(0.5);
  int halfway = std::stoi(label->text);
  EXPECT_NEAR(halfway, 50, 2);
  world.StepSeconds(0.6);
  EXPECT_EQ(label->text, "100");

  TweenExtensions::DOTextLong(*label, 0, 5'000'000'000LL, 0.5f, [](int64_t v) { return "$" + std::to_string(v); });
  world.StepSeconds(0.6);
  EXPECT_EQ(label->text, "$5000000000");
  TweenExtensions::DOTextFloat(*label, 0, 2.5f, 0.5f);
  world.StepSeconds(0.6);
  EXPECT_EQ(label->text, "2.5");
  TweenExtensions::DOTextDouble(*label, 1, 0.125, 0.5f);
  world.StepSeconds(0.6);
  EXPECT_EQ(label->text, "0.125");
}

TEST(TweenExtensions, TheStepShakeGrowsStepByStepAndEndsWhereItBegan) {
  vantor::test::TestWorld world;
  engine::Transform& t = world.Make("Crate").GetTransform();
  int done = 0;
  TweenExtensions::DOShake(
      t, 1, [&] { ++done; }, 1, 20);
  std::vector<float> swing;  // how far the scale is out, frame by frame, until the steps are over
  while (done == 0 && swing.size() < 300) {
    world.Step();
    swing.push_back(std::abs(t.LocalScale().x - 1));
  }
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(static_cast<double>(swing.size()) / 60.0, 1.0, 0.1);  // twenty 0.05 s steps
  size_t quarter = swing.size() / 4;
  float first = *std::max_element(swing.begin(), swing.begin() + quarter);
  float last = *std::max_element(swing.end() - quarter, swing.end());
  EXPECT_LT(first, 0.02f * 6);  // the first steps swing out by little
  EXPECT_GT(last, 0.02f * 12);  // the last ones by up to 0.02 x 20
  EXPECT_LE(last, 0.02f * 20 + 1e-4f);
  EXPECT_NEAR(t.LocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(engine::Angle(t.LocalRotation(), engine::IdentityRotation()), 0, 0.01f);
}

TEST(TweenExtensions, TheShakeHandleSpansTheDurationAndDiesWithItsTransform) {
  vantor::test::TestWorld world;
  engine::SceneObject& crate = world.Make("Crate");
  engine::Tween handle = TweenExtensions::DOShake(crate.GetTransform(), 1);
  EXPECT_FLOAT_EQ(handle.Duration(), 1);
  int done = 0;
  TweenExtensions::DOShake(crate.GetTransform(), 1, [&] { ++done; });
  world.StepSeconds(0.2);
  engine::Destroy(&crate);
  world.StepSeconds(1.5);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(done, 0);  // the steps died with the transform
  EXPECT_EQ(engine::Tweens::Count(), 0u);
}

}  // namespace
