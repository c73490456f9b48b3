/*
 * Checks how gradients turn a time into a colour, and how their keys are read from text. Colour
 * and alpha have separate key lists, each evaluated by itself, either blended or in fixed steps.
 * Times outside the keys take the nearest end key.
 */
#include "engine/base/gradient.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

void ExpectColor(const Color& actual, const Color& expected, float t) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "at " << t;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "at " << t;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "at " << t;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "at " << t;
}

TEST(Gradient, ColourAndAlphaKeysBlendOnTheirOwn) {
  // At 0.25 the colour is (0.25 - 0.2) / 0.8 = 0.0625 of the way to blue, while alpha is halfway
  // from 1 to 0.
  Gradient g({{0.2f, {1, 0, 0}}, {1.0f, {0, 0, 1}}}, {{0, 1}, {0.5f, 0}});
  const std::pair<float, Color> cases[] = {
      {-1.0f, {1, 0, 0, 1}},  {0.0f, {1, 0, 0, 1}},    {0.25f, {0.9375f, 0, 0.0625f, 0.5f}},
      {0.6f, {0.5f, 0, 0.5f, 0}}, {1.0f, {0, 0, 1, 0}}, {2.0f, {0, 0, 1, 0}},
  };
  for (auto [t, expected] : cases) ExpectColor(g.Evaluate(t), expected, t);
}

TEST(Gradient, FixedModeTakesTheKeyAtOrAfterTheTime) {
  // The colour keys are given out of order on purpose. At 0.51 the key at 0.5 has passed, so the
  // one at 1.0 applies.
  Gradient g({{0.5f, {0, 1, 0}}, {0.0f, {1, 0, 0}}, {1.0f, {0, 0, 1}}}, {{0, 1}, {1, 0.5f}}, GradientMode::Fixed);
  const std::pair<float, Color> cases[] = {
      {0.0f, {1, 0, 0, 1}}, {0.1f, {0, 1, 0, 0.5f}}, {0.5f, {0, 1, 0, 0.5f}}, {0.51f, {0, 0, 1, 0.5f}}, {3.0f, {0, 0, 1, 0.5f}},
  };
  for (auto [t, expected] : cases) ExpectColor(g.Evaluate(t), expected, t);
}

TEST(Gradient, EmptyListsAndKeyText) {
  // A gradient without keys is white.
  ExpectColor(Gradient().Evaluate(0.5f), Color::White(), 0.5f);
  engine::GradientColorKey c;
  ASSERT_TRUE(engine::GradientColorKey::FromText("0.5 #FF8000", c));
  EXPECT_EQ(c.time, 0.5f);
  ExpectColor(c.color, {1, 128 / 255.0f, 0, 1}, 0.5f);
  // A comma may follow the time, and the # is optional.
  ASSERT_TRUE(engine::GradientColorKey::FromText("1, 00FF00", c));
  engine::GradientAlphaKey a;
  ASSERT_TRUE(engine::GradientAlphaKey::FromText("1 0.25", a));
  EXPECT_EQ(a.alpha, 0.25f);
  for (const char* bad : {"", "0", "x FF0000", "0 red", "0 FF0000 1"}) EXPECT_FALSE(engine::GradientColorKey::FromText(bad, c)) << bad;
  EXPECT_FALSE(engine::GradientAlphaKey::FromText("1 nan", a));
}

}  // namespace
