// The framework's maths, angle, random, enum, list, array, rectangle and colour helpers at their
// stated edge cases.

#include <gtest/gtest.h>

#include <map>

#include "core/framework/utils/color_extension.h"
#include "core/framework/utils/list_extension.h"
#include "core/framework/utils/zarn_enum.h"
#include "core/framework/utils/zarn_array.h"
#include "core/framework/utils/zarn_math.h"
#include "core/framework/utils/zarn_rect.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Utils;
using Zarnhold::Extensions::Color32;
using Zarnhold::Extensions::ColorExtension;

// Pins the helpers to exact results where they could plausibly differ: open or closed bounds,
// wrap-around, equal limits, empty lists and malformed text. Most cases are plain calls on values,
// while the random tests first create a test world whose seed makes the draws repeatable. Inputs
// are chosen so that a wrong rule gives a different number.
TEST(ZarnMath, EdgeCases) {
  // The short way from 170 to -170 is 20 degrees across 180. Half of it gives 180; three quarters
  // gives 185, which is reported as -175.
  EXPECT_FLOAT_EQ(ZarnAngle::LerpDeg(170, -170, 0.5f), 180);
  EXPECT_FLOAT_EQ(ZarnAngle::LerpDeg(170, -170, 0.75f), -175);
  EXPECT_FLOAT_EQ(ZarnAngle::LerpDeg(10, 30, 0.5f), 20);
  // The lower bound itself is outside the range.
  EXPECT_FALSE(ZarnMath::InRange(5, 5, 10));
  EXPECT_TRUE(ZarnMath::InRange(6, 5, 10));
  EXPECT_FLOAT_EQ(ZarnMath::Lerp(2, 4, 1.5f), 5);  // not clamped
  EXPECT_FLOAT_EQ(ZarnMath::Remap(5, 0, 10, 100, 200), 150);
  // An empty source range gives the start of the target range.
  EXPECT_FLOAT_EQ(ZarnMath::Remap(5, 3, 3, 100, 200), 100);  // no division by zero
}

TEST(ZarnRandom, IntegerRangeReachesBothEndsWithHalfWeight) {
  vantor::test::TestWorld world(std::filesystem::path{}, 3);
  std::map<int, int> seen;
  for (int i = 0; i < 40000; ++i) ++seen[ZarnRandom::Range(0, 2)];
  ASSERT_EQ(seen.size(), 3u);
  // These are the shares that rounding an even draw over 0 to 2 would give: 1 collects everything
  // from 0.5 to 1.5, each end only half as much. With 40000 draws the spread of a share is about
  // 0.0025, so 0.02 leaves ample room.
  EXPECT_NEAR(seen[1] / 40000.0, 0.5, 0.02);
  EXPECT_NEAR(seen[0] / 40000.0, 0.25, 0.02);
  EXPECT_NEAR(seen[2] / 40000.0, 0.25, 0.02);
}

enum class Shade { Light, Dark };

TEST(ZarnEnum, ParsesNamesWithAndWithoutADefault) {
  // C++ keeps no enumerator names at run time, so the table has to be registered before anything
  // is parsed.
  engine::Enums::Register<Shade>({{"Light", Shade::Light}, {"Dark", Shade::Dark}});
  EXPECT_EQ(ZarnEnum<Shade>::Parse("Dark"), Shade::Dark);
  EXPECT_EQ(ZarnEnum<Shade>::Parse("Dim", Shade::Light), Shade::Light);
  EXPECT_THROW(ZarnEnum<Shade>::Parse("Dim"), std::invalid_argument);
  EXPECT_EQ(ZarnEnum<Shade>::GetStringValues(), (std::vector<std::string>{"Light", "Dark"}));
}

TEST(ListExtension, PopFirstOnAnEmptyListGivesTheDefault) {
  std::vector<std::string> list;
  EXPECT_EQ(ListExtension::PopFirst(list), "");
  EXPECT_TRUE(list.empty());
  list = {"a", "b"};
  EXPECT_EQ(ListExtension::PopFirst(list), "a");
  EXPECT_EQ(list, (std::vector<std::string>{"b"}));
  // One element is left, so index 1 is past the end and gives the default, like popping from an
  // empty list.
  EXPECT_EQ(ListExtension::Pop(list, 1), "");
}

TEST(ColorExtension, HexInBothDirections) {
  // 0.5 * 255 = 127.5 goes up to 128, which is 80 in hex.
  EXPECT_EQ(ColorExtension::ToHex(engine::Color(1, 0.5f, 0, 1)), "FF8000");
  EXPECT_EQ(ColorExtension::ToHex(engine::Color(1, 0.5f, 0, 1), true), "FF8000FF");
  EXPECT_EQ(ColorExtension::ToColor("#FF8000"), (Color32{255, 128, 0, 255}));
  EXPECT_EQ(ColorExtension::ToColor("#FF800080"), (Color32{255, 128, 0, 128}));
  // Text without a hash is read as four channels from 0 to 1. Two channels are not enough and give
  // all zeros, alpha included.
  EXPECT_EQ(ColorExtension::ToColor("0 0.5 1 1"), (Color32{0, 128, 255, 255}));
  EXPECT_EQ(ColorExtension::ToColor("0 0.5"), (Color32{0, 0, 0, 0}));
  engine::LogCapture capture;
  EXPECT_EQ(ColorExtension::ToColor("#F0"), (Color32{0, 0, 0, 0}));  // too short: no read past the end
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "#F0"));
}

}  // namespace

namespace {

TEST(ZarnMath, ClampsInterpolationsAndFits) {
  EXPECT_FLOAT_EQ(ZarnMath::Closest(5, 4, 6), 6);  // a tie goes to the second
  EXPECT_FLOAT_EQ(ZarnMath::Closest(5, 4.5f, 6), 4.5f);
  EXPECT_FLOAT_EQ(ZarnMath::Limit(-7, 3), -3);
  EXPECT_FLOAT_EQ(ZarnMath::LerpClamped(2, 4, 1.5f), 4);
  // (5 - 2) / (4 - 2) = 1.5: the inverse is not clamped either.
  EXPECT_FLOAT_EQ(ZarnMath::LerpInv(2, 4, 5), 1.5f);
  EXPECT_FLOAT_EQ(ZarnMath::LerpInv(3, 3, 5), 0);  // equal bounds: no division by zero
  struct Fit {
    float w, h, maxW, maxH;
    engine::Vector2 expected;
  };
  // A box that fits is not enlarged. Otherwise the tighter side sets one factor for both: 200x500
  // in 100x100 allows 0.5 by width and 0.2 by height, so 0.2 gives 40x100.
  for (const Fit& f : {Fit{50, 50, 100, 100, {50, 50}}, Fit{200, 50, 100, 100, {100, 25}},
                       Fit{50, 200, 100, 100, {25, 100}}, Fit{200, 500, 100, 100, {40, 100}}}) {
    engine::Vector2 got = ZarnMath::Resize(f.w, f.h, f.maxW, f.maxH);
    EXPECT_FLOAT_EQ(got.x, f.expected.x) << f.w << "x" << f.h;
    EXPECT_FLOAT_EQ(got.y, f.expected.y) << f.w << "x" << f.h;
  }
}

TEST(ZarnAngle, WrapsTurnsAndSectors) {
  struct Case {
    float angle, normalized, inverted;
  };
  // Normalized angles reach 180 but not -180, so 540 gives 180. The inverted angle is half a turn
  // away and not negative: -190 + 180 = -10 appears as 350, while 540 gives 360, not 0.
  for (const Case& c : {Case{190, -170, 10}, Case{-190, 170, 350}, Case{540, 180, 360}, Case{-30, -30, 150}}) {
    EXPECT_FLOAT_EQ(ZarnAngle::Normalize(c.angle), c.normalized) << c.angle;
    EXPECT_FLOAT_EQ(ZarnAngle::InvertDeg(c.angle), c.inverted) << c.angle;
  }
  EXPECT_FLOAT_EQ(ZarnAngle::AbsDeg(-30), 330);
  EXPECT_FLOAT_EQ(ZarnAngle::Difference(170, -170), 20);  // across 180, not the long way
  EXPECT_FLOAT_EQ(ZarnAngle::Difference(10, 350), -20);
  // 350 counts as -10, which is then limited to -5; the sign survives.
  EXPECT_FLOAT_EQ(ZarnAngle::LimitDeg(350, 5), -5);
  EXPECT_EQ(ZarnAngle::Area(100, 4), 1);
  // Four sectors of 90 degrees start at 0, so -10, the same direction as 350, falls in the last
  // one.
  EXPECT_EQ(ZarnAngle::Area(-10, 4), 3);
  EXPECT_EQ(ZarnAngle::Area(360, 4), 0);
  EXPECT_FLOAT_EQ(ZarnAngle::BetweenDeg(0, 1), 90);
  // The offset from the centre is (1, 0); a quarter turn makes it (0, 1), and the centre brings it
  // to (1, 2).
  engine::Vector2 p = ZarnAngle::RotateAroundDeg({2, 1}, {1, 1}, 90);
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, 2, 1e-5f);
}

TEST(ZarnRandom, GuidsFollowTheRunsSeed) {
  // Every call builds its own world, so equal seeds start from the same random state.
  auto draw = [](uint64_t seed) {
    vantor::test::TestWorld world(std::filesystem::path{}, seed);
    return std::make_pair(ZarnRandom::GetGuid(), ZarnRandom::GetGuidDefault());
  };
  auto [guid, standard] = draw(7);
  EXPECT_EQ(draw(7), std::make_pair(guid, standard));
  EXPECT_NE(draw(8).second, standard);

  // Seconds since 1970, then two draws of 0..1000000.
  auto dash = guid.find('-');
  auto last = guid.rfind('-');
  // Equal positions would mean one dash or none, and the cuts below need two.
  ASSERT_NE(dash, last);
  EXPECT_EQ(guid.substr(0, dash), "1798761600");  // the headless host's wall clock starts there
  for (const std::string& drawn : {guid.substr(dash + 1, last - dash - 1), guid.substr(last + 1)}) {
    int v = std::stoi(drawn);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 1000000);
  }

  ASSERT_EQ(standard.size(), 36u);
  for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(standard[i], '-');
  EXPECT_EQ(standard[14], '4');  // version 4
  // In a standard GUID this digit holds the variant: its top two bits are 10, which leaves 8, 9, a
  // or b.
  EXPECT_NE(std::string("89ab").find(standard[19]), std::string::npos);
}

TEST(ColorExtension, AdjustsChannelsBrightnessAndSaturation) {
  Color32 c{1, 2, 3, 4};
  // Setting three channels also makes the colour opaque: alpha goes from 4 to 255.
  ColorExtension::Set(c, 10, 20, 30);
  EXPECT_EQ(c, (Color32{10, 20, 30, 255}));
  EXPECT_EQ(ColorExtension::SetAlpha(c, 7), (Color32{10, 20, 30, 7}));

  auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
  };
  engine::Color orange(1, 0.5f, 0, 0.3f);
  EXPECT_TRUE(near(ColorExtension::ChangeBrightness(orange, 0.5f), {0.5f, 0.25f, 0, 1}));  // alpha becomes 1
  EXPECT_TRUE(near(ColorExtension::ChangeBrightness(orange, 3, 0.3f), {1, 0.5f, 0, 0.3f}));  // value clamped to 1
  // The strongest channel stays at 1 and the others move towards it: green 1 - 0.5 * 0.5 = 0.75,
  // blue 1 - 1 * 0.5 = 0.5. At saturation 0 all three meet at 1, so orange turns white.
  EXPECT_TRUE(near(ColorExtension::ChangeSaturation(orange, 0.5f), {1, 0.75f, 0.5f, 1}));
  EXPECT_TRUE(near(ColorExtension::ChangeSaturation(orange, 0), {1, 1, 1, 1}));
  EXPECT_TRUE(near(ColorExtension::ChangeBrightness({0.2f, 0.2f, 0.2f}, 2), {0.4f, 0.4f, 0.4f, 1}));  // grey stays grey
}

TEST(ZarnArray, CopiesFindsAndSortsStably) {
  std::vector<int> a{1, 2, 3};
  EXPECT_EQ(ZarnArray::Add(a, 4), (std::vector<int>{1, 2, 3, 4}));
  // The index comes before the value: 9 is past the end, so 0 is appended.
  EXPECT_EQ(ZarnArray::Insert(a, 9, 0), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(ZarnArray::RemoveAt(a, 5), a);
  // Remove takes a value, not an index; index 2 would have left 1 and 2.
  EXPECT_EQ(ZarnArray::Remove(a, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));  // the source is left alone
  EXPECT_EQ(ZarnArray::IndexOf(a, 7), -1);

  using Item = std::pair<std::string, float>;
  std::vector<Item> items{{"a", 2}, {"b", 1}, {"c", 2}, {"d", 3}};
  ZarnSorter<Item> sorter([](const Item& i) { return i.second; }, SortOrder::Descending);
  sorter.Sort(items);
  std::string order;
  for (auto& i : items) order += i.first;
  EXPECT_EQ(order, "dacb");  // equal keys keep their order
  // The sorter uses the order set at the time of the call. This sort starts from d, a, c, b, and a
  // still comes before c at their equal key.
  sorter.order = SortOrder::Ascending;
  sorter.Sort(items);
  order.clear();
  for (auto& i : items) order += i.first;
  EXPECT_EQ(order, "bacd");
}

TEST(ZarnRect, OverlapsIntersectionsAndUnions) {
  engine::UiRect a{0, 0, 10, 10}, b{5, 5, 10, 10}, touching{10, 0, 5, 5};
  engine::UiRect out;
  ASSERT_TRUE(ZarnRect::Intersection(a, b, out));
  EXPECT_EQ(out, (engine::UiRect{5, 5, 5, 5}));
  EXPECT_FALSE(ZarnRect::Overlaps(a, touching));
  // Sharing only the edge at x 10 is no overlap. The refusal must leave out alone, so the next
  // check still sees the earlier intersection.
  EXPECT_FALSE(ZarnRect::Intersection(a, touching, out));
  EXPECT_EQ(out, (engine::UiRect{5, 5, 5, 5}));  // untouched
  EXPECT_EQ(ZarnRect::Union(a, b), (engine::UiRect{0, 0, 15, 15}));
  EXPECT_EQ(ZarnRect::FromCorners({4, 1}, {0, 3}), (engine::UiRect{0, 1, 4, 2}));
  EXPECT_EQ(ZarnRect::ClampPoint(a, {-3, 12}), engine::Vector2(0, 10));
  // Scaling keeps the centre at (5, 5): a size of 20 starts at 5 - 10 = -5. Expanding by -1 pulls
  // in every edge, so 10 shrinks by 2.
  EXPECT_EQ(RectExtension::Scale(a, 2), (engine::UiRect{-5, -5, 20, 20}));
  EXPECT_EQ(RectExtension::Expand(a, -1), (engine::UiRect{1, 1, 8, 8}));
}

}  // namespace
