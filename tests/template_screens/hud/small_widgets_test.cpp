// The small widgets of the widget HUD: the buttons bar that raises its settings event while shown,
// the crosshair that kicks out on a shot and settles, and the level progress bar with its fill,
// roller and level numbers.

#include "engine/scene/time.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/hud/buttons_bar.h"
#include "template_screens/hud/cross_chair.h"
#include "template_screens/hud/level_progress.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector3;
using vantor::test::TemplateScreensTest;

// Builds each small widget by hand from bare scene objects instead of loading a screen, so a test
// must fill in the widget's part fields itself before calling it. Holder makes the object under
// the UI root that carries the tested component, and Part makes the children it moves, fades or
// writes to.
class SmallWidgetsTest : public TemplateScreensTest {
 protected:
  // Sets a size but no position, so a part stays at its parent's origin until a test or the widget
  // moves it. The returned reference has the component's own type, and the plain widget is the
  // default.
  template <class T = engine::Widget>
  engine::Ref<T> Part(const std::string& name, engine::SceneObject& parent, int w = 100, int h = 100) {
    engine::SceneObject& o = world.Make(name, &parent.GetTransform());
    auto widget = o.AddComponent<T>();
    widget->SetWidth(w);
    widget->SetHeight(h);
    return widget;
  }
  engine::SceneObject& Holder(const std::string& name) {
    engine::SceneObject& o = world.Make(name, &root->GetTransform());
    o.AddComponent<engine::Widget>();
    return o;
  }
};

// Show puts the container at y 60 and slides it to 0 while it fades in; Hide runs the slide back
// and then deactivates the bar's whole object, not just the container.
TEST_F(SmallWidgetsTest, TheButtonsBarRaisesSettingsOnlyWhileShown) {
  engine::SceneObject& o = Holder("ButtonsBar");
  auto bar = o.AddComponent<Korvane::ButtonsBar>();
  bar->container = Part("Container", o, 828, 120);
  engine::Ref<engine::Widget> button = Part("Settings", bar->container->Owner(), 120, 120);
  button->catchTouches = true;
  bar->btnSetings = button->Owner().AddComponent<Korvane::UIButtonTrigger>();
  int settings = 0;
  bar->EventSettings.Add([&] { ++settings; });
  bar->Show();
  bar->Show();  // subscribes once
  EXPECT_EQ(bar->container->GetTransform().LocalPosition(), Vector3(0, 60, 0));
  world.StepSeconds(0.3);
  EXPECT_NEAR(bar->container->GetTransform().LocalPosition().y, 0, 1e-4);
  EXPECT_NEAR(bar->container->Alpha(), 1, 1e-4);
  // The container has settled at the origin with the button centred in it, so a press at {0, 0}
  // lands on the button. Had the second Show subscribed again, this one click would count 2.
  Press(0, {0, 0});
  Release(0, {0, 0});
  EXPECT_EQ(settings, 1);
  bar->Hide();
  world.StepSeconds(0.3);
  EXPECT_FALSE(o.IsActiveSelf());
  EXPECT_NEAR(bar->container->GetTransform().LocalPosition().y, 60, 1e-4);
  // Raising the click directly bypasses touch handling, so the count staying at 1 shows that the
  // hidden bar itself no longer passes clicks on.
  bar->btnSetings->EventClick.Raise();
  EXPECT_EQ(settings, 1);
}

TEST_F(SmallWidgetsTest, TheCrosshairKicksOutOnAShotAndSettlesBack) {
  engine::SceneObject& o = Holder("CrossChair");
  auto cross = o.AddComponent<Korvane::CrossChair>();
  cross->animationTime = 0.2f;
  cross->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  for (int i = 0; i < 4; ++i) {
    auto part = Part<engine::SpriteWidget>("Part" + std::to_string(i), o, 12, 28);
    Vector3 dir = i == 0 ? Vector3(0, 1, 0) : i == 1 ? Vector3(0, -1, 0) : i == 2 ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
    // Each item holds its transform, its resting place 40 units out and its kicked place 70 units
    // out along the same direction.
    cross->items.push_back({engine::Ref<engine::Transform>(&part->GetTransform()), dir * 40.0f, dir * 70.0f});
    part->GetTransform().SetLocalPosition(dir * 40.0f);
  }
  world.Step();  // the first frame of a run takes no time
  cross->ShotAnimation();
  EXPECT_EQ(cross->items[0].transform->LocalPosition(), Vector3(0, 70, 0));
  world.StepSeconds(0.1);
  // The shot jumps to 70 at once and only the return is animated. Half of the 0.2 seconds on a
  // linear curve gives 70 + (40 - 70) * 0.5 = 55.
  EXPECT_NEAR(cross->items[0].transform->LocalPosition().y, 55, 1e-2);
  world.StepSeconds(0.2);
  EXPECT_FALSE(cross->IsAnimating());
  EXPECT_NEAR(cross->items[2].transform->LocalPosition().x, 40, 1e-3);
}

TEST_F(SmallWidgetsTest, TheLevelProgressFillsRollsAndEases) {
  engine::SceneObject& o = Holder("LevelProgress");
  auto progress = o.AddComponent<Korvane::LevelProgress>();
  progress->container = Part("Container", o, 500, 80);
  progress->fill = Part<engine::SpriteWidget>("Fill", progress->container->Owner(), 480, 40);
  progress->fill->type = engine::ImageType::Filled;
  progress->roller = Part<engine::SpriteWidget>("Roller", progress->container->Owner(), 60, 60);
  progress->currentLevel = Part<engine::LabelWidget>("Current", progress->container->Owner());
  progress->nextLevel = Part<engine::LabelWidget>("Next", progress->container->Owner());
  // The roller's travel is centred on the container, so half progress puts it at x 0; the ends lie
  // at -198 and 198.
  progress->SetProgressNow(0.5f);
  EXPECT_NEAR(progress->roller->GetTransform().LocalPosition().x, 0, 1e-4);
  EXPECT_NEAR(progress->fill->FillAmount(), 0.5f, 1e-6);
  progress->SetProgressNow(0);
  EXPECT_NEAR(progress->roller->GetTransform().LocalPosition().x, -198, 1e-4);
  // The fill keeps an eighth in hand at both ends: 0.125 at no progress and 0.875 at full, with
  // 0.5 in the middle.
  EXPECT_NEAR(progress->fill->FillAmount(), 0.125f, 1e-6);
  world.Step();  // the first frame of a run takes no time
  progress->SetProgress(1);
  world.Step();
  // Unlike SetProgressNow, SetProgress eases, so one frame later the displayed value lies strictly
  // between the old and the new one.
  EXPECT_GT(progress->DisplayProgress(), 0);
  EXPECT_LT(progress->DisplayProgress(), 1);
  world.StepSeconds(2);
  EXPECT_FLOAT_EQ(progress->DisplayProgress(), 1);
  EXPECT_NEAR(progress->roller->GetTransform().LocalPosition().x, 198, 1e-4);
  EXPECT_NEAR(progress->fill->FillAmount(), 0.875f, 1e-6);
  progress->SetCurrentLevel(7);
  progress->SetNextLevel(8);
  EXPECT_EQ(progress->currentLevel->Text(), "7");
  EXPECT_EQ(progress->nextLevel->Text(), "8");
  progress->Show(false);
  world.StepSeconds(0.3);
  EXPECT_FALSE(o.IsActiveSelf());
  progress->Show(true);
  EXPECT_TRUE(o.IsActiveSelf());
  // The object is active at once but the container starts transparent, so the fade in begins from
  // nothing.
  EXPECT_EQ(progress->container->Alpha(), 0);
  world.StepSeconds(0.3);
  EXPECT_NEAR(progress->container->Alpha(), 1, 1e-4);
  EXPECT_NEAR(progress->container->GetTransform().LocalPosition().y, 0, 1e-4);
}

}  // namespace
