// The four tween families of the template screens, run alike over a button, a widget, a label and a
// sprite: alpha through the target's own alpha, position and scale through its transform, each read
// live when the tween starts; the from-forms set the start at once; nothing chosen by the family
// (the library's default ease, game time) unless the caller chains it.

#include "template_screens/kit/tween_extensions.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/tween/ease.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

/// One family over its kind of target, on an object of its own.
template <class Family, class Target>
struct FamilyCheck {
  static void All(vantor::test::TestWorld& world, const char* name) {
    SCOPED_TRACE(name);
    engine::SceneObject& o = world.Make(name);
    o.SetActive(false);
    if constexpr (!std::is_base_of_v<engine::Widget, Target>) o.AddComponent<engine::Widget>();
    Target& target = *o.AddComponent<Target>();
    o.SetActive(true);
    world.Step();
    engine::Widget& widget = *o.GetComponent<engine::Widget>();
    engine::Transform& t = o.GetTransform();
    const float outQuadHalf = engine::EaseValue(engine::kDefaultEase, 0.5f);  // the library's default

    // Alpha from where it stands, halfway along the default ease after half the time.
    widget.SetAlpha(0.8f);
    Family::DoAlpha(target, 0.2f, 1.0f);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.8f) << "nothing moves before the first frame";
    world.StepSeconds(0.5);
    EXPECT_NEAR(widget.Alpha(), 0.8f + (0.2f - 0.8f) * outQuadHalf, 0.02f);
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.2f);

    // The from-form sets the start at once.
    Family::DoAlpha(target, 0.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.0f);
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1.0f);

    // Local position and scale, also under a moved parent.
    engine::SceneObject& parent = world.Make(std::string(name) + "Parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    t.SetParent(&parent.GetTransform(), false);
    t.SetLocalPosition({0, 0, 0});
    Family::DoPosition(target, Vector3(10, 20, 0), 0.5f);
    Family::DoScale(target, Vector3(2, 2, 2), 0.5f);
    world.StepSeconds(0.6);
    EXPECT_LT(engine::Distance(t.LocalPosition(), {10, 20, 0}), 1e-4f);
    EXPECT_LT(engine::Distance(t.LocalScale(), {2, 2, 2}), 1e-4f);
    Family::DoPosition(target, Vector3(-5, 0, 0), Vector3(5, 0, 0), 0.5f);
    Family::DoScale(target, Vector3(0), Vector3(1), 0.5f);
    EXPECT_LT(engine::Distance(t.LocalPosition(), {-5, 0, 0}), 1e-4f);
    EXPECT_LT(engine::Distance(t.LocalScale(), {0, 0, 0}), 1e-4f);
    world.StepSeconds(0.6);
    EXPECT_LT(engine::Distance(t.LocalPosition(), {5, 0, 0}), 1e-4f);
    EXPECT_LT(engine::Distance(t.LocalScale(), {1, 1, 1}), 1e-4f);

    // Game time: a paused game holds them; a chained clock is the caller's choice.
    engine::Time::SetTimeScale(0);
    Family::DoAlpha(target, 0.0f, 0.5f);
    Family::DoScale(target, Vector3(3), 0.5f).SetUnscaled();
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1.0f);
    EXPECT_LT(engine::Distance(t.LocalScale(), {3, 3, 3}), 1e-4f);
    engine::Time::SetTimeScale(1);
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.0f);

    // The tweens die with their target.
    Family::DoAlpha(target, 1.0f, 0.5f);
    Family::DoPosition(target, Vector3(0), 0.5f);
    world.Engine().Destroy(&o);
    world.StepSeconds(0.6);
  }
};

TEST(TweenExtensions, EveryFamilyTweensAlphaPositionAndScaleOfItsTarget) {
  vantor::test::TestWorld world;
  engine::LogCapture log;
  FamilyCheck<Korvane::UIButtonTriggerExtension, Korvane::UIButtonTrigger>::All(world, "Button");
  FamilyCheck<Korvane::WidgetTweenExtension, engine::Widget>::All(world, "Widget");
  FamilyCheck<Korvane::LabelTweenExtension, engine::LabelWidget>::All(world, "Label");
  FamilyCheck<Korvane::SpriteTweenExtension, engine::SpriteWidget>::All(world, "Sprite");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
