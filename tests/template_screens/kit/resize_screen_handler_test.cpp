// The screen size in UI units: raised on the first frame and whenever the pixels change, worked out
// from the UI root's active height; and the world-to-UI conversion that shares it.

#include "template_screens/kit/resize_screen_handler.h"

#include <vector>

#include "engine/scene/transform.h"
#include "template_screens/kit/ui_space.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using vantor::test::TemplateScreensTest;

struct Raise {
  Vector2 size;
  float scale;
};

TEST_F(TemplateScreensTest, TheScreenSizeIsRaisedOnTheFirstFrameAndOnEachChange) {
  std::vector<Raise> raised;
  resize->OnResizeEvent([&](Vector2 s, float k) { raised.push_back({s, k}); });
  EXPECT_TRUE(raised.empty());  // subscribing calls nothing
  EXPECT_FLOAT_EQ(resize->Scale(), 0);
  world.Step();
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].size, Vector2(828, 1792));
  EXPECT_FLOAT_EQ(raised[0].scale, 1);
  world.Step(3);
  EXPECT_EQ(raised.size(), 1u);
  // Turning the screen raises it once.
  world.Host().SetScreenSize({896, 414});
  world.Step(3);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[1].size, Vector2(std::ceil(1792.0f / 414 * 896), 1792));
  EXPECT_FLOAT_EQ(resize->Width(), raised[1].size.x);
  EXPECT_FLOAT_EQ(resize->Scale(), raised[1].size.x / 828);
  // A phone of 1080 x 2340 pixels is 828 x 1792 units: the width rounds up from 827.08.
  world.Host().SetScreenSize({1080, 2340});
  world.Step();
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_FLOAT_EQ(resize->Width(), 828);
  EXPECT_FLOAT_EQ(resize->Height(), 1792);
  EXPECT_FLOAT_EQ(resize->Scale(), 1);
}

TEST_F(TemplateScreensTest, WorldPointsBecomeUIUnitsFromTheScreensCentre) {
  world.Step();
  // W = ceil(1792 / 896 × 414) = 828, H = 1792.
  Vector3 centre = Korvane::UISpace::WorldToUI(*camera, root, {0, 0, 10});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  EXPECT_EQ(centre.z, 0);
  Vector3 corner = camera->ViewportToWorldPoint({1, 1, 10});
  Vector3 ui = Korvane::UISpace::WorldToUI(*camera, root, corner);
  EXPECT_NEAR(ui.x, 414, 1e-2);
  EXPECT_NEAR(ui.y, 896, 1e-2);
  // A captured camera that is gone gives way to the main camera of now.
  engine::Ref<engine::Camera> captured;
  EXPECT_NEAR(Korvane::UISpace::ConvertToUICoordinates(captured, root, corner).x, 414, 1e-2);
  EXPECT_EQ(captured.Get(), camera);
}

}  // namespace
