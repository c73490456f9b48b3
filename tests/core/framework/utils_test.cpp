// The framework's maths, angle, random, enum, list and colour helpers at their stated edge cases.

#include <gtest/gtest.h>

#include <map>

#include "core/framework/utils/color_extension.h"
#include "core/framework/utils/list_extension.h"
#include "core/framework/utils/zarn_enum.h"
#include "core/framework/utils/zarn_math.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Utils;
using Zarnhold::Extensions::Color32;
using Zarnhold::Extensions::ColorExtension;

TEST(ZarnMath, EdgeCases) {
  EXPECT_FLOAT_EQ(ZarnAngle::LerpDeg(170, -170, 0.5f), 180);
  EXPECT_FLOAT_EQ(ZarnAngle::LerpDeg(170, -170, 0.75f), -175);
  EXPECT_FLOAT_EQ(ZarnAngle::LerpDeg(10, 30, 0.5f), 20);
  EXPECT_FALSE(ZarnMath::InRange(5, 5, 10));
  EXPECT_TRUE(ZarnMath::InRange(6, 5, 10));
  EXPECT_FLOAT_EQ(ZarnMath::Lerp(2, 4, 1.5f), 5);  // not clamped
  EXPECT_FLOAT_EQ(ZarnMath::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(ZarnMath::Remap(5, 3, 3, 100, 200), 100);  // no division by zero
}

TEST(ZarnRandom, IntegerRangeReachesBothEndsWithHalfWeight) {
  vantor::test::TestWorld world(std::filesystem::path{}, 3);
  std::map<int, int> seen;
  for (int i = 0; i < 40000; ++i) ++seen[ZarnRandom::Range(0, 2)];
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[1] / 40000.0, 0.5, 0.02);
  EXPECT_NEAR(seen[0] / 40000.0, 0.25, 0.02);
  EXPECT_NEAR(seen[2] / 40000.0, 0.25, 0.02);
}

enum class Shade { Light, Dark };

TEST(ZarnEnum, ParsesNamesWithAndWithoutADefault) {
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
  EXPECT_EQ(ListExtension::Pop(list, 1), "");
}

TEST(ColorExtension, HexInBothDirections) {
  EXPECT_EQ(ColorExtension::ToHex(engine::Color(1, 0.5f, 0, 1)), "FF8000");
  EXPECT_EQ(ColorExtension::ToHex(engine::Color(1, 0.5f, 0, 1), true), "FF8000FF");
  EXPECT_EQ(ColorExtension::ToColor("#FF8000"), (Color32{255, 128, 0, 255}));
  EXPECT_EQ(ColorExtension::ToColor("#FF800080"), (Color32{255, 128, 0, 128}));
  EXPECT_EQ(ColorExtension::ToColor("0 0.5 1 1"), (Color32{0, 128, 255, 255}));
  EXPECT_EQ(ColorExtension::ToColor("0 0.5"), (Color32{0, 0, 0, 0}));
  engine::LogCapture capture;
  EXPECT_EQ(ColorExtension::ToColor("#F0"), (Color32{0, 0, 0, 0}));  // too short: no read past the end
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "#F0"));
}

}  // namespace
