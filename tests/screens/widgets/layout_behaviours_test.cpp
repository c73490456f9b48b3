// The layout behaviours: the layout of the nearest aspect ratio, a canvas match that changes
// nothing else, the safe area as anchors (and no NaN on an empty screen), and the billboard that
// faces away from the main camera.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "gameplay/camera/camera_controller.h"
#include "screens/screens_world.h"
#include "screens/widgets/adaptive_element.h"
#include "screens/widgets/look_at_camera.h"
#include "screens/widgets/update_safe_area.h"

namespace {

using Korvane::UI::AdaptiveElement;

// Builds each behaviour on a small canvas object, switches the object on, and checks the rect,
// text, scaler or rotation that results. The tests share a world made from the content's path, so
// the content has to be declared before the world. Screen size and safe area are set before the
// object is activated, because the expected layout follows from them.
class LayoutBehavioursTest : public ::testing::Test {
 protected:
  vantor::test::ScreensContent content;
  vantor::test::ScreensWorld world{content.Path()};

  // The object comes back inactive so that a test can add components and fill their fields first.
  // The caller has to activate it, and the billboard test, which needs no rect, makes its objects
  // directly.
  engine::SceneObject& Make(const std::string& name) {
    engine::SceneObject& o = world.world.Make(name, &world.canvas->GetTransform());
    o.SetActive(false);
    o.AddComponent<engine::RectTransform>();
    return o;
  }
};

TEST_F(LayoutBehavioursTest, TheLayoutOfTheNearestAspectRatioIsApplied) {
  world.world.Host().SetScreenSize({1080, 2340});  // 0.4615
  engine::SceneObject& o = Make("Panel");
  auto text = o.AddComponent<engine::Text>();
  auto adaptive = o.AddComponent<AdaptiveElement>();
  AdaptiveElement::Layout wide;
  wide.aspectRatio = 0.5625f;
  wide.changedSize = true;
  wide.size = {500, 500};
  AdaptiveElement::Layout tall;
  tall.aspectRatio = 0.4615f;
  tall.changedSize = tall.changedAnchored = tall.changedFont = true;
  tall.size = {600, 300};
  tall.anchoredPosition = {0, -120};
  tall.fontSize = 40;
  // The list holds copies, so the later checks compare against addresses inside it and not against
  // the two locals.
  adaptive->layouts = {wide, tall};
  // No step follows: the layout has to be in place as soon as activation returns.
  o.SetActive(true);
  auto* rect = engine::RectTransform::Of(o);
  EXPECT_EQ(rect->SizeDelta(), engine::Vector2(600, 300));
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0, -120));
  EXPECT_FLOAT_EQ(text->fontSize, 40);
  // 0.55 is 0.0125 from the wide layout and 0.0885 from the tall one.
  EXPECT_EQ(adaptive->Nearest(0.55f), &adaptive->layouts[0]);
  // Equally near: the first wins.
  adaptive->layouts[1].aspectRatio = 0.5625f;
  // Both ratios are now 0.5625, so 0.5 is 0.0625 away from each.
  EXPECT_EQ(adaptive->Nearest(0.5f), &adaptive->layouts[0]);
}

TEST_F(LayoutBehavioursTest, ACanvasLayoutChangesTheMatchAndNothingElse) {
  world.world.Host().SetScreenSize({1080, 2340});
  engine::SceneObject& o = Make("Canvas2");
  auto scaler = o.AddComponent<engine::CanvasScaler>();
  auto adaptive = o.AddComponent<AdaptiveElement>();
  AdaptiveElement::Layout l;
  l.aspectRatio = 0.46f;
  l.changedCanvas = true;
  l.matchWidthOrHeight = 1;
  // A size is asked for as well, to show that the canvas flag keeps it from being applied.
  l.changedSize = true;
  l.size = {1, 1};
  adaptive->layouts = {l};
  o.SetActive(true);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1);
  // The test sets no size on the rect, so 100 by 100 is its untouched default; an applied layout
  // would leave 1 by 1.
  EXPECT_EQ(engine::RectTransform::Of(o)->SizeDelta(), engine::Vector2(100, 100));
}

TEST_F(LayoutBehavioursTest, APanelIsAnchoredToTheSafeArea) {
  world.world.Host().SetScreenSize({1080, 2340});
  // Position first, then size: the area runs from 100 to 2240 of 2340 in height, which gives
  // anchors 0.0427 and 0.9573.
  engine::Screen::SetSafeArea({0, 100, 1080, 2140});
  engine::SceneObject& o = Make("Safe");
  auto safe = o.AddComponent<Korvane::UI::UpdateSafeArea>();
  safe->panel = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(o));
  o.SetActive(true);
  world.Step();
  EXPECT_NEAR(safe->panel->AnchorMin().x, 0, 1e-4);
  EXPECT_NEAR(safe->panel->AnchorMin().y, 0.0427f, 1e-4);
  EXPECT_NEAR(safe->panel->AnchorMax().x, 1, 1e-4);
  EXPECT_NEAR(safe->panel->AnchorMax().y, 0.9573f, 1e-4);
  // A minimised window has no size: the anchors stay.
  world.world.Host().SetScreenSize({0, 0});
  // Called directly with a zero size. Dividing by it would give infinity or NaN, and the near
  // check below fails on both.
  safe->Apply();
  EXPECT_NEAR(safe->panel->AnchorMin().y, 0.0427f, 1e-4);
  // The safe area is set through a static call and not on this world, so it is put back for later
  // tests.
  engine::Screen::ResetSafeArea();
}

TEST_F(LayoutBehavioursTest, ABillboardFacesAwayFromTheMainCamera) {
  engine::SceneObject& cam = world.world.Make("MainCamera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>();
  cam.GetTransform().SetPosition({0, 10, -10});
  engine::SceneObject& rig = world.world.Make("Rig");
  rig.SetActive(false);
  auto controller = rig.AddComponent<Vantor::CameraController>();
  // The controller is registered before the label gets its billboard component; its rig stays
  // inactive throughout.
  world.container->RegisterSingleton<Vantor::CameraController>(controller.Get());

  engine::SceneObject& label = world.world.Make("Label");
  label.GetTransform().SetPosition({0, 0, 0});
  label.AddComponent<Korvane::UI::LookAtCamera>();
  world.Step();
  engine::Vector3 forward = label.GetTransform().Forward();
  // Label minus camera: (0, 0, 0) - (0, 10, -10) = (0, -10, 10), so y is about -0.707 and z 0.707.
  engine::Vector3 away = engine::Normalized(engine::Vector3(0, -10, 10));
  EXPECT_NEAR(forward.y, away.y, 1e-4);
  EXPECT_NEAR(forward.z, away.z, 1e-4);
  // At the camera itself there is no direction: the rotation stays as it was.
  label.GetTransform().SetPosition(cam.GetTransform().Position());
  world.Step();
  EXPECT_NEAR(label.GetTransform().Forward().z, away.z, 1e-4);
}

}  // namespace
