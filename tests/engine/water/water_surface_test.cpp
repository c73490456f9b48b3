// The water's height field: wave heights at chosen places and times, slopes against the heights
// themselves, and waves from content, where a wave that cannot be is refused with its line.

#include "engine/water/water_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

namespace {

using engine::WaterSurface;
using engine::WaterWave;

TEST(WaterSurfaceHeights, WavesRiseAndRunAsWritten) {
  // One wave 2 m high and 8 m long running along +x at 4 m/s: a crest at x = 2 when t = 0.
  const std::vector<WaterWave> one = {{2, 8, 4, {1, 0}}};
  // Two crossing waves, the second along z, written with a direction that is not of unit length.
  const std::vector<WaterWave> two = {{2, 8, 4, {1, 0}}, {0.5f, 4, 1, {0, 5}}};
  struct Case {
    const std::vector<WaterWave>* waves;
    float x, z, t;
    float height;
  };
  const Case cases[] = {
      {&one, 2, 0, 0, 2},    {&one, 2, 17, 0, 2},   {&one, 6, 0, 0, -2},         {&one, 0, 0, 0, 0},
      {&one, 4, 0, 0.5f, 2}, {&one, 2, 0, 1, -2},   {&one, -6, 3, 0, 2},         {&one, 3, 0, 0, std::sqrt(2.0f)},
      {&two, 2, 1, 0, 2.5f}, {&two, 2, 3, 0, 1.5f}, {&two, 4, 1.5f, 0.5f, 2.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(WaterSurface::WaveHeight(*c.waves, c.x, c.z, c.t), c.height, 1e-4f)
        << c.waves->size() << " waves at (" << c.x << ", " << c.z << ") at " << c.t << " s";
  }
  // A wave that cannot be adds nothing rather than spoiling the sum.
  const std::vector<WaterWave> broken = {
      {2, 0, 4, {1, 0}}, {2, 8, 4, {0, 0}}, {2, -3, 4, {1, 0}}, {0.5f, 4, 1, {0, 1}}};
  EXPECT_NEAR(WaterSurface::WaveHeight(broken, 2, 1, 0), 0.5f, 1e-5f);
}

TEST(WaterSurfaceHeights, TheSlopeIsTheRateAtWhichTheHeightRises) {
  const std::vector<WaterWave> waves = {
      {1.2f, 17, 3, {0.8f, 0.6f}}, {0.4f, 6.5f, 1.5f, {-0.3f, 1}}, {0.1f, 2, 1, {1, -1}}};
  const float h = 1e-2f;
  for (float x : {-13.0f, 0.0f, 4.5f, 40.0f}) {
    for (float z : {-7.0f, 1.0f, 22.0f}) {
      for (float t : {0.0f, 1.3f, 9.0f}) {
        engine::Vector2 slope = WaterSurface::WaveSlope(waves, x, z, t);
        float dx =
            (WaterSurface::WaveHeight(waves, x + h, z, t) - WaterSurface::WaveHeight(waves, x - h, z, t)) / (2 * h);
        float dz =
            (WaterSurface::WaveHeight(waves, x, z + h, t) - WaterSurface::WaveHeight(waves, x, z - h, t)) / (2 * h);
        EXPECT_NEAR(slope.x, dx, 2e-3f) << x << ", " << z << " at " << t;
        EXPECT_NEAR(slope.y, dz, 2e-3f) << x << ", " << z << " at " << t;
      }
    }
  }
}

TEST(WaterSurfaceHeights, TheSurfaceStandsOnItsObjectAndLeansUphillAway) {
  vantor::test::TestWorld world;
  engine::SceneObject& sea = world.Make("Sea");
  sea.GetTransform().SetPosition({100, -3, 50});
  WaterSurface& water = *sea.AddComponent<WaterSurface>();
  water.waves = {{2, 8, 4, {1, 0}}};
  EXPECT_EQ(water.Level(), -3);
  // The waves are laid over the world's x and z, not the object's.
  EXPECT_NEAR(water.HeightAt(2, 0, 0), -1, 1e-4f);
  EXPECT_NEAR(water.HeightAt(6, 0, 0), -5, 1e-4f);
  // Between a trough (x = -2) and a crest (x = 2) the water rises along +x: its normal leans to -x.
  engine::Vector3 n = water.NormalAt(0, 0, 0);
  EXPECT_NEAR(engine::Magnitude(n), 1, 1e-5f);
  EXPECT_LT(n.x, -0.5f);
  EXPECT_NEAR(n.z, 0, 1e-6f);
  EXPECT_NEAR(n.x / n.y, -2 * (2 * engine::kPi / 8), 1e-4f);
}

TEST(WaterSurfaceContent, WavesComeFromContentAndAWaveThatCannotBeIsNamedByLine) {
  vantor::test::TempDir dir;
  dir.Write("templates/sea.yaml", R"(template:
  name: Sea
  components:
    - type: engine::WaterSurface
      waves:
        - {amplitude: 0.5, wavelength: 24, speed: 3, direction: [1, 1]}
        - {amplitude: 0.2, wavelength: 0, speed: 1, direction: [0, 1]}
        - amplitude: 0.1
          wavelength: 5
          direction: [0, 0]
)");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  const auto& errors = world.Engine().GetContent().Errors();
  ASSERT_EQ(errors.size(), 2u);
  std::string file = dir.Path().filename().string() + "/templates/sea.yaml";
  EXPECT_EQ(errors[0].file, file);
  EXPECT_EQ(errors[0].line, 7);
  EXPECT_EQ(errors[0].field, "Sea.WaterSurface.waves[1]");
  EXPECT_NE(errors[0].message.find("`wavelength`"), std::string::npos);
  EXPECT_EQ(errors[1].line, 8);
  EXPECT_EQ(errors[1].field, "Sea.WaterSurface.waves[2]");
  EXPECT_NE(errors[1].message.find("`direction`"), std::string::npos);

  engine::SceneObject* sea = world.Engine().GetContent().FindTemplate("templates/sea");
  ASSERT_NE(sea, nullptr);
  const WaterSurface& water = *sea->GetComponent<WaterSurface>();
  ASSERT_EQ(water.waves.size(), 3u);
  EXPECT_EQ(water.waves[0].wavelength, 24);
  EXPECT_EQ(water.waves[0].direction, engine::Vector2(1, 1));
  EXPECT_EQ(water.waves[2].speed, 2) << "an unwritten field keeps its default";
  // Only the first wave moves the water: a crest where (x + z) / sqrt(2) is a quarter wavelength.
  EXPECT_NEAR(water.HeightAt(6 / std::sqrt(2.0f), 6 / std::sqrt(2.0f), 0), 0.5f, 1e-4f);
}

}  // namespace
