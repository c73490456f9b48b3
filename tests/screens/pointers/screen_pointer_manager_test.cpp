// The screen pointers on their shipped templates, seen through a camera at the origin looking
// along +z on a 414 x 896 screen: a target off the left side pins its arrow to the left edge and,
// once active, lights the left glow, which a deletion dims; a mesh target's marker takes its
// projected size between the limits, in canvas units; selects act once; a marker whose target is
// gone removes itself and stops lighting an edge; a target behind the camera is pinned to its side;
// a target that is switched off takes its marker with it.

#include "screens/pointers/screen_pointer_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/app/object_factory.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/hud/hud_fixture.h"
#include "screens/pointers/remove_screen_pointer_on_deactivate.h"
#include "screens/pointers/screen_pointer.h"

namespace {

using Korvane::UI::ScreenPointer;
using Korvane::UI::ScreenPointerManager;

constexpr float kWidth = 414, kHeight = 896;
constexpr float kDepth = 10;

class ScreenPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& c = world.world.Make("Main Camera");
    c.SetTag("MainCamera");
    camera = c.AddComponent<engine::Camera>().Get();
    manager = Korvane::ObjectFactory::Create<ScreenPointerManager>("UI/ScreenPointers/ScreenPointerManager",
                                                                   &world.canvas->GetTransform());
    ASSERT_TRUE(manager);
    world.container->RegisterSingleton<ScreenPointerManager>(manager.Get());
    world.Step();
  }
  void TearDown() override { vantor::test::ExpectCleanLog(log); }

  engine::Transform& Target(const engine::Vector3& at) {
    engine::SceneObject& o = world.world.Make("Target");
    o.GetTransform().SetPosition(at);
    return o.GetTransform();
  }
  /// A flat mesh target straight ahead whose projection is `pixels` wide and high.
  engine::Transform& MeshTarget(engine::Vector2 pixels) {
    float perUnit = kHeight / (2 * kDepth * std::tan(30 * engine::kDeg2Rad));
    engine::Vector2 half = pixels / perUnit * 0.5f;
    auto mesh = std::make_shared<engine::Mesh>("test/pointer_quad_" + std::to_string(++_meshes));
    mesh->vertices = {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->Finish();
    engine::Transform& t = Target({0, 0, kDepth});
    t.Owner().AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
    return t;
  }
  /// The canvas counts `pixelsPerUnit` screen pixels to a unit.
  void PixelsPerUnit(float pixelsPerUnit) {
    auto scaler = world.canvas->Owner().GetComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = pixelsPerUnit;
  }
  /// A new marker of `target`, after its first camera updates.
  engine::Ref<ScreenPointer> MarkTarget(engine::Transform& target) {
    manager->CreatePointer(target);
    world.Step(2);
    return manager->Find(target);
  }
  static engine::Vector2 SizeOf(const ScreenPointer& p) { return engine::RectTransform::Of(p.Owner())->SizeDelta(); }

  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  engine::Camera* camera = nullptr;
  engine::Ref<ScreenPointerManager> manager;
  int _meshes = 0;
};

TEST_F(ScreenPointerTest, ATargetOffTheLeftPinsItsArrowAndLightsTheLeftEdge) {
  engine::Transform& target = Target({-60, 0, kDepth});
  manager->SetPointerSize({80, 80}, {120, 120});
  manager->CreatePointer(target);
  engine::Ref<ScreenPointer> pointer = manager->Find(target);
  ASSERT_TRUE(pointer);
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(pointer->GetTransform().Position().x, 0);
  EXPECT_EQ(pointer->CurrentSide(), 0);
  EXPECT_EQ(pointer->image->sprite, pointer->edgeSprite);
  EXPECT_NEAR(pointer->GetTransform().LocalEulerAngles().z, 90, 0.5f);
  EXPECT_FALSE(pointer->isLeftOut);  // not active: no glow
  EXPECT_FALSE(manager->LeftGradientShowed());

  manager->ActivatePointer(target);
  world.StepSeconds(0.5);
  EXPECT_TRUE(pointer->isLeftOut);
  EXPECT_TRUE(manager->LeftGradientShowed());
  EXPECT_FALSE(manager->RightGradientShowed());
  EXPECT_FLOAT_EQ(manager->leftGradient->color.a, 1);
  EXPECT_EQ(SizeOf(*pointer), engine::Vector2(120, 120));

  manager->DeletePointer(target);
  EXPECT_FALSE(manager->LeftGradientShowed());
  world.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(manager->leftGradient->color.a, 0);
  EXPECT_FALSE(pointer);
  EXPECT_TRUE(manager->Pointers().empty());
}

TEST_F(ScreenPointerTest, AMarkerSitsOverATargetInViewAndIsClampedToTheScreensEdgesOtherwise) {
  // Only the left and right edges turn a marker into an arrow; above or below, it slides along
  // the top or bottom edge over its target's column.
  struct Case {
    const char* name;
    engine::Vector3 at;
    int side;
    bool clampX, clampY;
    float x, y;  // screen pixels, where clamped
  } cases[] = {
      {"in view", {1.5f, -2, kDepth}, 1, false, false, 0, 0},
      {"far left", {-60, 1, kDepth}, 0, true, false, 0, 0},
      {"far right", {60, -1, kDepth}, 2, true, false, kWidth, 0},
      {"above", {0.5f, 40, kDepth}, 1, false, true, 0, kHeight},
      {"below", {-0.5f, -40, kDepth}, 1, false, true, 0, 0},
      {"above and right", {60, 80, kDepth}, 2, true, true, kWidth, kHeight},
      {"below and left", {-60, -80, kDepth}, 0, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform& target = Target(c.at);
    engine::Ref<ScreenPointer> pointer = MarkTarget(target);
    ASSERT_TRUE(pointer);
    engine::Vector3 projected = camera->WorldToScreenPoint(c.at);
    engine::Vector3 at = pointer->GetTransform().Position();
    EXPECT_EQ(pointer->CurrentSide(), c.side);
    EXPECT_NEAR(at.x, c.clampX ? c.x : projected.x, 0.01f);
    EXPECT_NEAR(at.y, c.clampY ? c.y : projected.y, 0.01f);
    EXPECT_FLOAT_EQ(at.z, 0);
    if (!c.clampX && !c.clampY) {
      // Truly on screen, over its target.
      EXPECT_GT(at.x, 0);
      EXPECT_LT(at.x, kWidth);
      EXPECT_GT(at.y, 0);
      EXPECT_LT(at.y, kHeight);
    }
    // It follows the target when the target comes into view.
    target.SetPosition({0, 0, kDepth});
    world.Step(2);
    EXPECT_NEAR(pointer->GetTransform().Position().x, kWidth / 2, 0.5f);
    EXPECT_NEAR(pointer->GetTransform().Position().y, kHeight / 2, 0.5f);
    EXPECT_EQ(pointer->CurrentSide(), 1);
    manager->DeletePointer(target);
    engine::Destroy(&target.Owner());
  }
}

TEST_F(ScreenPointerTest, AMeshTargetsMarkerTakesItsProjectedSizeWithinTheLimits) {
  struct Case {
    float pixelsPerUnit;
    engine::Vector2 projected;
    float size;
  } cases[] = {{1, {30, 80}, 80}, {1, {20, 20}, 50}, {1, {900, 10}, 666}, {2, {300, 100}, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projected.x);
    PixelsPerUnit(c.pixelsPerUnit);
    engine::Transform& target = MeshTarget(c.projected);
    engine::Ref<ScreenPointer> pointer = MarkTarget(target);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->CurrentSide(), 1);
    EXPECT_EQ(pointer->image->sprite, pointer->targetSprite);
    EXPECT_NEAR(SizeOf(*pointer).x, c.size, 0.5f);
    EXPECT_NEAR(SizeOf(*pointer).y, c.size, 0.5f);
    EXPECT_NEAR(pointer->GetTransform().Position().x, kWidth / 2, 0.5f);
    manager->DeletePointer(target);
    engine::Destroy(&target.Owner());
  }
}

TEST_F(ScreenPointerTest, ASelectActsOnceAndAHiddenMarkerIgnoresSelects) {
  engine::Transform& target = Target({0, 0, kDepth});
  manager->SetPointerAlpha(0.4f);
  manager->CreatePointer(target);
  engine::Ref<ScreenPointer> pointer = manager->Find(target);
  world.Step();
  EXPECT_FLOAT_EQ(pointer->image->color.a, 0.4f);

  manager->DeselectPointer(target);  // never selected: nothing
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(pointer->image->color.a, 0.4f);

  manager->SelectPointer(target);
  world.StepSeconds(0.05);
  manager->SelectPointer(target);  // a second select does not start the tweens over
  world.StepSeconds(0.06);
  EXPECT_FLOAT_EQ(pointer->image->color.a, 1);
  EXPECT_FLOAT_EQ(pointer->GetTransform().LocalScale().x, ScreenPointer::kSelectedScale);
  manager->DeselectPointer(target);
  world.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(pointer->image->color.a, 0.4f);
  EXPECT_FLOAT_EQ(pointer->GetTransform().LocalScale().x, 1);

  // An active marker stays bright when deselected.
  manager->ActivatePointer(target);
  manager->SelectPointer(target);
  world.StepSeconds(0.15);
  manager->DeselectPointer(target);
  world.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(pointer->image->color.a, 1);

  manager->HidePointer(target);
  manager->SelectPointer(target);
  EXPECT_FALSE(pointer->IsSelected());
  manager->UpdatePointerColor(target, {1, 0, 0, 0.2f});
  EXPECT_EQ(pointer->image->color, engine::Color(1, 0, 0, 1));  // active: full alpha
}

TEST_F(ScreenPointerTest, AMarkerWhoseTargetIsGoneRemovesItselfAndItsGlow) {
  engine::Transform& target = Target({60, 0, kDepth});
  manager->CreatePointer(target);
  engine::Ref<ScreenPointer> pointer = manager->Find(target);
  manager->ActivatePointer(target);
  world.StepSeconds(0.2);
  EXPECT_TRUE(manager->RightGradientShowed());
  engine::Destroy(&target.Owner());
  world.Step(3);
  EXPECT_FALSE(pointer);
  EXPECT_FALSE(manager->RightGradientShowed());
  EXPECT_TRUE(manager->Pointers().empty());
}

TEST_F(ScreenPointerTest, NewMarkersTakeTheSizesGivenSoFar) {
  engine::Transform& first = Target({0, 0, kDepth});
  manager->CreatePointer(first);
  engine::Ref<ScreenPointer> early = manager->Find(first);
  EXPECT_EQ(early->Size(), engine::Vector2(0, 0));
  EXPECT_EQ(early->ActiveSize(), engine::Vector2(0, 0));  // the template's default is replaced
  manager->SetPointerSize({70, 70}, {110, 110});
  EXPECT_EQ(early->Size(), engine::Vector2(70, 70));
  EXPECT_EQ(SizeOf(*early), engine::Vector2(70, 70));
  engine::Transform& second = Target({1, 0, kDepth});
  manager->CreatePointer(second);
  EXPECT_EQ(manager->Find(second)->ActiveSize(), engine::Vector2(110, 110));
  manager->DeleteAllPointers();
  world.Step();
  EXPECT_FALSE(early);
  EXPECT_TRUE(manager->Pointers().empty());
}

TEST_F(ScreenPointerTest, ATargetBehindTheCameraIsPinnedToItsSide) {
  engine::Transform& target = Target({3, 0, -kDepth});
  manager->CreatePointer(target);
  engine::Ref<ScreenPointer> pointer = manager->Find(target);
  world.Step(2);
  EXPECT_EQ(pointer->CurrentSide(), 2);
  EXPECT_FLOAT_EQ(pointer->GetTransform().Position().x, kWidth);
}

TEST_F(ScreenPointerTest, ATargetSwitchedOffTakesItsMarkerWithIt) {
  engine::Transform& target = Target({0, 0, kDepth});
  target.Owner().AddComponent<Korvane::UI::RemoveScreenPointerOnDeactivate>();
  manager->CreatePointer(target);
  ASSERT_TRUE(manager->Find(target));
  target.Owner().SetActive(false);
  EXPECT_FALSE(manager->Find(target));
  EXPECT_TRUE(manager->Pointers().empty());
}

}  // namespace
