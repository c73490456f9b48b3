// Cameras turn world points into screen points and back, cast rays through screen points, honour
// an overridden view matrix, and draw only the layers in their culling mask.

#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

// Builds small scenes around cameras and compares screen points, world points, rays and visible
// sets with values worked out from where the camera stands. The fixture gives each test a world of
// its own, and its two builders put a camera or a box into that world and return references to the
// components. Vectors are compared axis by axis, so a tolerance bounds x, y and z separately and
// not the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
 protected:
  // Tags the object before the component is added, unless main is false, so a new camera already
  // counts as a candidate for Camera::Main(). The reference points into the world, so it must not
  // be used once the owner is destroyed.
  engine::Camera& MakeCamera(const Vector3& position, const Vector3& euler, bool main = true) {
    engine::SceneObject& o = world.Make("Camera");
    if (main) o.SetTag("MainCamera");
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetEulerAnglesWorld(euler);
    return *o.AddComponent<engine::Camera>();
  }
  // Gives the renderer a mesh of its own and no material; the visibility test needs only a mesh, a
  // layer and a place.
  engine::MeshRenderer& MakeBox(const std::string& name, const Vector3& at, int layer) {
    engine::SceneObject& o = world.Make(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(at);
    engine::MeshBuilder b;
    b.AddBox({});
    auto r = o.AddComponent<engine::MeshRenderer>();
    r->SetMesh(b.Build("test/box_" + name));
    return *r;
  }
  vantor::test::TestWorld world;
};

// Takes points with known offsets in the camera's axes through each conversion and back. The cases
// mix pitch, yaw and roll with full and partial viewports, so a conversion that ignored the
// viewport rectangle's origin or size would fail here.
TEST_F(CameraTest, WorldToScreenToRayRoundTripsForPlacementsAndViewports) {
  struct Case {
    Vector3 position, euler;
    engine::Vector4 rect;
    float fov;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, 60},
      {{3, 12, -40}, {25, 10, 0}, {0, 0, 1, 1}, 45},
      {{-7, 2, 5}, {-10, 200, 15}, {0.25f, 0.1f, 0.5f, 0.8f}, 75},
      {{100, -3, 1000}, {80, -45, 0}, {0, 0.5f, 1, 0.5f}, 30},
  };
  const Vector3 offsets[] = {{0, 0, 10}, {2, -1, 25}, {-4, 3, 7}, {0.5f, 0.5f, 300}};
  for (const Case& c : cases) {
    engine::Camera& cam = MakeCamera(c.position, c.euler);
    cam.rect = c.rect;
    cam.fieldOfView = c.fov;
    const engine::Transform& t = cam.GetTransform();
    // Inside this loop the name world means the point under test and hides the fixture's world,
    // which is in reach again after the loop.
    for (const Vector3& off : offsets) {
      // A point in front of the camera, given in the camera's own axes.
      Vector3 world = t.Position() + t.Right() * off.x + t.Up() * off.y + t.Forward() * off.z;
      std::string what = "camera at " + std::to_string(c.position.x) + " offset z " + std::to_string(off.z);
      Vector3 screen = cam.WorldToScreenPoint(world);
      // The screen point's z is the distance along the camera's forward axis in world units, not a
      // depth from 0 to 1. The allowance grows with it: 0.01 at 10 units and 0.3 at 300.
      EXPECT_NEAR(screen.z, off.z, 1e-3f * off.z) << what;
      // ScreenToWorldPoint needs that z to know how far out to go. The tolerance has a fixed and a
      // growing part: 0.003 at 10 units, 0.061 at 300.
      ExpectNear(cam.ScreenToWorldPoint(screen), world, 2e-4f * off.z + 1e-3f, what);
      engine::Ray ray = cam.ScreenPointToRay(screen);
      EXPECT_NEAR(engine::Magnitude(ray.direction), 1, 1e-5f);
      // The ray from the near plane passes through the point.
      float along = glm::dot(world - ray.origin, ray.direction);
      // The dot product gives the distance along the ray to the spot nearest the point, which is
      // right only because the direction has length 1, as checked above.
      ExpectNear(ray.GetPoint(along), world, 2e-4f * off.z + 1e-3f, what + " (ray)");
      Vector3 viewport = cam.WorldToViewportPoint(world);
      ExpectNear(cam.ViewportToScreenPoint(viewport), screen, 1e-2f, what + " (viewport)");
    }
    // Removes this case's camera and steps the world, so that tagged cameras don't pile up from
    // case to case.
    engine::Destroy(&cam.Owner());
    world.Step();
  }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForwardAndBehindIsNegative) {
  engine::Camera& cam = MakeCamera({5, 6, 7}, {15, 30, 0});
  // The height is halved as an integer below, which is the exact middle only for an even height;
  // 101 would give 50, half a pixel low.
  engine::Vector2Int s = world.Host().ScreenSize();
  // The gun's ray: through (width × 0.5, height / 2).
  engine::Ray ray = cam.ScreenPointToRay({s.x * 0.5f, static_cast<float>(s.y / 2), 0});
  ExpectNear(ray.direction, cam.GetTransform().Forward(), 1e-4f, "centre ray");
  // Rays begin on the near plane and not at the camera, so the origin is already nearClipPlane
  // units along the view direction.
  EXPECT_NEAR(glm::dot(ray.origin - cam.GetTransform().Position(), ray.direction), cam.nearClipPlane, 1e-4f);
  Vector3 behind = cam.GetTransform().Position() - cam.GetTransform().Forward() * 10.0f;
  // A point behind the camera still gets a result, and the sign of z is what tells callers to
  // discard its x and y.
  EXPECT_LT(cam.WorldToScreenPoint(behind).z, 0);
  Vector3 upRight = cam.GetTransform().Position() + cam.GetTransform().Forward() * 10.0f +
                    cam.GetTransform().Right() * 1.0f + cam.GetTransform().Up() * 1.0f;
  Vector3 p = cam.WorldToScreenPoint(upRight);
  EXPECT_GT(p.x, s.x * 0.5f);  // right of the centre: x grows to the right
  EXPECT_GT(p.y, s.y * 0.5f);  // above it: pixels count from the bottom
}

TEST_F(CameraTest, AnOverriddenViewMatrixHoldsUntilReset) {
  engine::Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  Vector3 target{0, 0, 20};
  Vector3 before = cam.WorldToScreenPoint(target);
  // As if a shake moved the camera one metre right after the rig placed it.
  engine::Matrix4 moved = engine::TRS({1, 0, 0}, engine::IdentityRotation(), engine::Vec3::one);
  // The view matrix looks down negative z while the world's forward is positive z, hence the flip
  // after the inverse. The target (0, 0, 20) becomes (-1, 0, 20) seen from the moved camera, then
  // (-1, 0, -20): in front and to the left. Without the flip it would count as behind.
  cam.SetWorldToCameraMatrix(glm::scale(engine::Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(moved));
  EXPECT_TRUE(cam.HasWorldToCameraOverride());
  Vector3 shaken = cam.WorldToScreenPoint(target);
  EXPECT_LT(shaken.x, before.x);
  ExpectNear(cam.ViewPosition(), {1, 0, 0}, 1e-5f, "view position follows the override");
  cam.GetTransform().SetPosition({0, 5, 0});  // the transform no longer decides
  // Comparing x is enough: had the transform taken over again, x would be back at its value from
  // before the override.
  EXPECT_NEAR(cam.WorldToScreenPoint(target).x, shaken.x, 1e-3f);
  cam.ResetWorldToCameraMatrix();
  EXPECT_LT(cam.WorldToScreenPoint(target).y, before.y);  // from (0, 5, 0) again: the target is below
  cam.GetTransform().SetPosition({0, 0, 0});
  ExpectNear(cam.WorldToScreenPoint(target), before, 1e-3f, "after reset");
}

// The untagged camera stays enabled throughout, so the last check, with the first camera disabled
// and the second destroyed, shows that Main() returns an empty handle rather than fall back to it.
TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
  EXPECT_FALSE(engine::Camera::Main());
  engine::Camera& untagged = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  EXPECT_FALSE(engine::Camera::Main());
  engine::Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
  engine::Camera& second = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(engine::Camera::Main().Get(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main().Get(), &second);
  engine::Destroy(&second.Owner());
  world.Step();
  EXPECT_FALSE(engine::Camera::Main());
  (void)untagged;
}

// Behind and Far share the enemy's layer, so the mask cannot tell them apart from it. They are
// missing from the lists because they lie outside the view, one at z = -10 and the other at z =
// 5000.
TEST_F(CameraTest, CullingMaskAndViewDecideWhatIsDrawn) {
  engine::Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  engine::MeshRenderer& player = MakeBox("Player", {0, 0, 10}, 8);
  engine::MeshRenderer& enemy = MakeBox("Enemy", {1, 0, 12}, 9);
  engine::MeshRenderer& behind = MakeBox("Behind", {0, 0, -10}, 9);
  engine::MeshRenderer& far = MakeBox("Far", {0, 0, 5000}, 9);
  engine::RenderModule& render = engine::RenderModule::Of(world.Engine());
  // Sorted by name, so the expected lists don't depend on the order in which the module returns
  // renderers.
  auto visible = [&] {
    std::vector<std::string> names;
    for (engine::Renderer* r : render.VisibleRenderers(cam)) names.push_back(r->Owner().Name());
    std::sort(names.begin(), names.end());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(visible(), (Names{"Enemy", "Player"}));
  cam.cullingMask &= ~(1 << 8);  // the pause menu hides the player's aircraft this way
  EXPECT_EQ(visible(), (Names{"Enemy"}));
  cam.cullingMask |= 1 << 8;
  cam.cullingMask &= ~(1 << 9);
  EXPECT_EQ(visible(), (Names{"Player"}));
  cam.cullingMask = 0;
  EXPECT_EQ(visible(), Names{});
  // -1 has every bit set and so admits all layers again, which leaves the disabled component as
  // the one reason for the player to be missing.
  cam.cullingMask = -1;
  player.SetEnabled(false);
  EXPECT_EQ(visible(), (Names{"Enemy"}));
  (void)enemy, (void)behind, (void)far;
}

}  // namespace
