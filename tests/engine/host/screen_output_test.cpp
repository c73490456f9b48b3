// A headless run's pictures: one after a second of play, then on every two seconds of game time,
// and one whenever the run asks, each a PNG in the folder.

#include "engine/host/screen_output.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "support/test_world.h"

TEST(ScreenOutput, WritesAPictureAfterASecondThenEveryTwoSecondsAndOnRequest) {
  vantor::test::TestWorld world;
  vantor::test::TempDir dir;
  world.Make("Camera").AddComponent<engine::Camera>();
  std::string error;
  auto out = engine::ScreenOutput::Open(world.Engine(), {{64, 96}, dir.Path() / "shots"}, error);
  if (!out) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
  for (int i = 0; i < 60 * 5; ++i) {
    world.Step();
    if (i == 100) out->Shot("menu settled/../x");
    ASSERT_TRUE(out->AfterStep());
  }
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(dir.Path() / "shots")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"0001-play-0001.0s.png", "0002-menusettled..x.png", "0003-play-0002.0s.png",
                                             "0004-play-0004.0s.png"}));
  // Only the frames that were pictured were drawn.
  EXPECT_EQ(engine::RenderModule::Of(world.Engine()).FramesDrawn(), 4);
}
