// Curves evaluate as cubic Hermite segments between keys, hold on an infinite tangent, wrap outside
// their keys, and load from content in a short text form or as maps.

#include "engine/base/curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/gradient.h"
#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

using engine::AnimationCurve;
using engine::CurveWrapMode;
using engine::Keyframe;

TEST(AnimationCurve, HermiteSegmentsThroughTheKeysWithTheirTangents) {
  // A key is time, value, in tangent, out tangent.
  AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  AnimationCurve sloped({{0, 0, 0, 1}, {1, 10, 1, 0}});
  AnimationCurve price({{0, 10, 0, 5}, {4, 30, 5, 0}});  // tangents scale with the segment's length
  // For sloped at 0.25 the values give 1.5625, the out tangent adds 0.140625 and the in tangent
  // takes off 0.046875, which makes 1.65625. For price the slope (30 - 10) / 4 equals both
  // tangents of 5, so the segment is a straight line and gives 20 at time 2.
  const std::tuple<const AnimationCurve*, float, float> cases[] = {
      {&smooth, 0.0f, 0.0f},   {&smooth, 0.25f, 0.15625f}, {&smooth, 0.5f, 0.5f}, {&smooth, 1.0f, 1.0f},
      {&sloped, 0.25f, 1.65625f}, {&sloped, 0.5f, 5.0f},  {&price, 2.0f, 20.0f}, {&price, 4.0f, 30.0f},
  };
  for (auto [curve, t, expected] : cases) EXPECT_NEAR(curve->Evaluate(t), expected, 1e-5f) << t;

  // From 2 at time 1 to 6 at time 3 the slope is 2, so the value is twice the time.
  AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
  for (float t : {1.0f, 1.5f, 2.0f, 2.9f}) EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-5f) << t;
  EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
  // An infinite tangent on either side of a segment is enough to hold it: the first segment has it
  // on its left key, the second on its right key. The value changes only when the next key's time
  // is reached.
  AnimationCurve steps({{0, 1, 0, INFINITY}, {1, 2, 0, 0}, {2, 3, INFINITY, 0}});
  EXPECT_EQ(steps.Evaluate(0.0f), 1);
  EXPECT_EQ(steps.Evaluate(0.999f), 1);
  EXPECT_EQ(steps.Evaluate(1.0f), 2);
  EXPECT_EQ(steps.Evaluate(1.5f), 2);  // the right key's in tangent is infinite
  EXPECT_EQ(steps.Evaluate(2.0f), 3);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
  // The keys span 0 to 2 and value equals time, so each result is the wrapped time itself. Loop
  // takes 5.0 to 1.0 and -0.5 to 1.5. PingPong runs back from 2 to 0 and repeats every 4, so 2.5
  // gives 4 - 2.5 = 1.5 and 4.5 gives 0.5.
  const std::tuple<CurveWrapMode, float, float> cases[] = {
      {CurveWrapMode::Clamp, 5.0f, 2.0f},     {CurveWrapMode::Clamp, -1.0f, 0.0f},
      {CurveWrapMode::Loop, 2.5f, 0.5f},      {CurveWrapMode::Loop, 5.0f, 1.0f},
      {CurveWrapMode::Loop, -0.5f, 1.5f},     {CurveWrapMode::PingPong, 2.5f, 1.5f},
      {CurveWrapMode::PingPong, 3.0f, 1.0f},  {CurveWrapMode::PingPong, 4.5f, 0.5f},
      {CurveWrapMode::PingPong, -0.5f, 0.5f},
  };
  for (auto [mode, t, expected] : cases) {
    // Both ends are set because the cases lie before the first key as well as after the last.
    c.preWrap = c.postWrap = mode;
    EXPECT_NEAR(c.Evaluate(t), expected, 1e-5f) << static_cast<int>(mode) << " at " << t;
  }
}

TEST(AnimationCurve, FewKeysAndUnsortedKeys) {
  // Without keys the value is 0, and a single key gives its value at every time.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve({{5, 7, 0, 0}}).Evaluate(-100), 7);
  AnimationCurve c({{2, 20, 0, 0}, {0, 0, 0, 0}, {1, 10, 0, 0}});
  ASSERT_EQ(c.Keys().size(), 3u);
  EXPECT_EQ(c.Keys()[0].time, 0);
  EXPECT_EQ(c.Evaluate(1), 10);
  // The new key must land between those at 1 and 2, since evaluation relies on keys sorted by
  // time.
  c.AddKey({1.5f, 99, 0, 0});
  EXPECT_EQ(c.Evaluate(1.5f), 99);
  // A time that is not a number gives 0 even though the curve has keys.
  EXPECT_EQ(c.Evaluate(NAN), 0);
}

TEST(AnimationCurve, KeyText) {
  Keyframe k;
  ASSERT_TRUE(Keyframe::FromText("1.5 2 0.25 -3", k));
  EXPECT_EQ(k, (Keyframe{1.5f, 2, 0.25f, -3}));
  // Commas may separate the numbers and the tangents may be left out. They become 0 here although
  // k still held 0.25 and -3 from the text before.
  ASSERT_TRUE(Keyframe::FromText("0, 1", k));
  EXPECT_EQ(k, (Keyframe{0, 1, 0, 0}));
  ASSERT_TRUE(Keyframe::FromText("0 1 0 inf", k));
  EXPECT_TRUE(std::isinf(k.outTangent));
  // Fewer than two or more than four numbers are refused. Infinity is accepted as a tangent but
  // not as a time.
  for (const char* bad : {"", "1", "1 2 3 4 5", "a b", "inf 1", "1 nan", "1 2 x"}) EXPECT_FALSE(Keyframe::FromText(bad, k)) << bad;
}

class CurveHolder : public engine::DataAsset {
 public:
  // The names given here are the keys used in the content text and appear in the field paths of
  // errors.
  static void Describe(engine::Fields<CurveHolder>& f) {
    f.Edit("price", &CurveHolder::price).Edit("steps", &CurveHolder::steps).Edit("sky", &CurveHolder::sky);
  }
  AnimationCurve price;
  AnimationCurve steps;
  engine::Gradient sky;
};

TEST(AnimationCurve, LoadsFromContent) {
  // The type has to be known before the world below loads content that names it.
  engine::Types::Register<CurveHolder>();
  vantor::test::TempDir dir;
  // The error checks below count lines from the top of this text, so adding or removing one shifts
  // the expected numbers. The price keys are written last one first, to be sorted on loading.
  dir.Write("data/curves.yaml", R"(assets:
  - type: CurveHolder
    name: Prices
    price: {keys: [4 30 5 0, 0 10 0 5], postWrap: Loop}
    steps:
      keys:
        - {time: 0, value: 1, outTangent: inf}
        - {time: 1, value: 2}
    sky: {colorKeys: ["0 #FF0000", 1 0000FF], alphaKeys: [0 1, 1 0], mode: Fixed}
  - type: CurveHolder
    name: Broken
    price: {keys: [0 1, one 2]}
    steps: {keys: [0 1], postWrap: Sideways}
)");
  // Created before the world, so that it is in place while the content loads.
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  auto* prices = dynamic_cast<CurveHolder*>(world.Engine().GetContent().FindAsset("Prices"));
  ASSERT_TRUE(prices);
  EXPECT_EQ(prices->price.Keys().front().time, 0);
  EXPECT_NEAR(prices->price.Evaluate(2), 20.0f, 1e-5f);
  EXPECT_NEAR(prices->price.Evaluate(1), 15.0f, 1e-5f);
  EXPECT_NEAR(prices->price.Evaluate(5), 15.0f, 1e-5f);  // looped
  EXPECT_EQ(prices->steps.Evaluate(0.9f), 1);
  // Fixed mode takes the next key for colour and alpha alike, here both at time 1: blue with alpha
  // 0.
  EXPECT_EQ(prices->sky.Evaluate(0.5f), (engine::Color{0, 0, 1, 0}));

  auto& errors = world.Engine().GetContent().Errors();
  // Both errors come from Broken. The first does not keep the second from being reported.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].line, 12);
  EXPECT_EQ(errors[0].field, "CurveHolder.price.keys[1]");
  EXPECT_NE(errors[0].message.find("`one 2` is not a valid engine::Keyframe"), std::string::npos) << errors[0].message;
  EXPECT_EQ(errors[1].line, 13);
  EXPECT_EQ(errors[1].field, "CurveHolder.steps.postWrap");
  EXPECT_NE(errors[1].message.find("Clamp, Loop, PingPong"), std::string::npos) << errors[1].message;
}

}  // namespace
