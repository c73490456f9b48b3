// Eases: every named ease starts at 0 and ends at 1 exactly, the families have their shapes, and
// content can name them.

#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/types.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Ease;
using engine::EaseValue;

TEST(Ease, EveryNamedEaseStartsAtZeroAndEndsAtOneExactly) {
  // Walks the enum by number, so it relies on the values being contiguous and on InOutBounce being
  // the last; an ease added after it would go untested.
  for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(engine::Enums::NameOf(ease));
    // Compared exactly, without a tolerance. An exponential does not get there by itself: 2 to the
    // power 10(t - 1) is about 0.001 at t = 0.
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
    // Outside [0, 1] the progress is clamped first.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
  }
}

TEST(Ease, ShapesInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values follow from the curves: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at
  // 0.25 is 2 * 0.25 * 0.25 = 0.125. Unset has to give the same as OutQuad.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::Unset, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},  {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutExpo, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enums::NameOf(c.ease) + " at " + std::to_string(c.t));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
  // Back and elastic overshoot; bounce stays within the ends.
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
  // Adding 0.01 over and over gathers rounding error, so the last step may miss 1; the test of the
  // exact ends covers that. The small margins allow for rounding in the curve itself.
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_GE(EaseValue(Ease::InOutBounce, t), -1e-6f);
    EXPECT_LE(EaseValue(Ease::InOutBounce, t), 1 + 1e-6f);
  }
}

TEST(Ease, ContentNamesTheEasesLoopKindsAndRotateModes) {
  // Registered here so that the test also holds when it is run alone.
  engine::RegisterTweenTypes();
  // Starts from a value other than the one parsed, so a Parse that reported success without
  // storing anything would be caught.
  Ease ease = Ease::Unset;
  EXPECT_TRUE(engine::Enums::Parse("OutCirc", ease));
  EXPECT_EQ(ease, Ease::OutCirc);
  EXPECT_EQ(static_cast<int>(Ease::Unset), 0);  // what an untouched settings record holds
  engine::LoopType loop = engine::LoopType::Restart;
  EXPECT_TRUE(engine::Enums::Parse("Yoyo", loop));
  EXPECT_EQ(static_cast<int>(loop), 1);
  engine::RotateMode mode = engine::RotateMode::Shortest;
  EXPECT_TRUE(engine::Enums::Parse("Beyond360", mode));
  EXPECT_EQ(static_cast<int>(mode), 1);
  // An unknown name is reported as a failure, not quietly turned into some default ease.
  EXPECT_FALSE(engine::Enums::Parse("Wobbly", ease));
}

}  // namespace
