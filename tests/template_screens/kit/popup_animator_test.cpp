// The template popups' show and hide: the background, the panel and the top bar reach their places,
// the hide ends with the view inactive, a show that interrupts a hide wins, a paused game stands
// the animation still unless it runs on unscaled time, and a popup's buttons fade in and out. The
// tween extension families' from-forms are seen at work here.

#include "template_screens/kit/popup_animator.h"

#include "engine/scene/time.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/kit/tween_extensions.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/kit/ui_element.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector3;
using vantor::test::TemplateScreensTest;

class PopupAnimatorTest : public TemplateScreensTest {
 protected:
  void SetUp() override {
    TemplateScreensTest::SetUp();
    engine::SceneObject& v = world.Make("Popup", &root->GetTransform());
    v.AddComponent<engine::Widget>();
    view = v.AddComponent<Korvane::UIElement>().Get();
    view->SetAnchor(root->Owner(), -10, 10, 10, -10);
    animator.background = Part("Background", 848, 1812);
    animator.popup = Part("Panel", 600, 700);
    animator.top = Part("Top", 848, 200);
    view->SetActive(false);
  }
  engine::Ref<engine::Widget> Part(const std::string& name, int w, int h) {
    engine::SceneObject& o = world.Make(name, &view->GetTransform());
    auto s = o.AddComponent<engine::SpriteWidget>();
    s->SetWidth(w);
    s->SetHeight(h);
    return s;
  }
  void Show(const Korvane::PopupTiming& timing) {
    view->SetActive(true);
    animator.Show(*view, timing);
  }

  Korvane::UIElement* view = nullptr;
  Korvane::PopupAnimator animator;
  Korvane::PopupTiming timing;  // the level-complete popup's numbers: 0.75, 0.5, 0.25, game time
};

TEST_F(PopupAnimatorTest, ShowBringsEverythingInAndHideEndsInactive) {
  Show(timing);
  world.Step();
  EXPECT_NEAR(animator.popup->Alpha(), 0, 1e-4);  // the panel waits for its delay
  EXPECT_NEAR(animator.popup->GetTransform().LocalScale().x, 0.5f, 1e-4);
  world.StepSeconds(1.0);
  EXPECT_NEAR(animator.background->Alpha(), 0.75f, 1e-4);
  EXPECT_NEAR(animator.popup->Alpha(), 1, 1e-4);
  EXPECT_NEAR(animator.popup->GetTransform().LocalScale().x, 1, 1e-4);
  EXPECT_NEAR(animator.top->Alpha(), 1, 1e-4);
  // The bar rests at Hv/2 - Ht/2 + 10 = 906 - 100 + 10.
  EXPECT_NEAR(animator.top->GetTransform().LocalPosition().y, 816, 1e-3);
  EXPECT_EQ(Korvane::PopupAnimator::TopRestingPlace(*view->Widget(), *animator.top), Vector3(0, 816, 0));

  animator.Hide(*view, timing);
  world.StepSeconds(0.5);
  EXPECT_TRUE(view->Active());  // the bar is still sliding out
  EXPECT_NEAR(animator.popup->Alpha(), 0, 1e-4);
  world.StepSeconds(0.5);
  EXPECT_FALSE(view->Active());
  EXPECT_FALSE(view->Owner().IsActiveSelf());
  EXPECT_NEAR(animator.top->GetTransform().LocalPosition().y, 906 + 100, 1e-3);
}

TEST_F(PopupAnimatorTest, AShowDuringTheHideWinsAndAHideOfAHiddenPopupEndsHidden) {
  Show(timing);
  world.StepSeconds(1.0);
  animator.Hide(*view, timing);
  world.StepSeconds(0.4);
  Show(timing);
  world.StepSeconds(1.5);
  EXPECT_TRUE(view->Active());
  EXPECT_NEAR(animator.popup->Alpha(), 1, 1e-4);
  EXPECT_NEAR(animator.top->GetTransform().LocalPosition().y, 816, 1e-3);

  // Never shown: the hide plays on the inactive view, which stays inactive.
  view->SetActive(false);
  animator.Hide(*view, timing);
  world.StepSeconds(1.0);
  EXPECT_FALSE(view->Active());
}

TEST_F(PopupAnimatorTest, PausedOnlyAnUnscaledPopupMoves) {
  engine::Time::SetTimeScale(0);
  Show(timing);
  world.StepSeconds(1.0);
  EXPECT_NEAR(animator.background->Alpha(), 0, 1e-4);
  Korvane::PopupTiming settings{0.75f, 0.25f, 0.1f, true};
  Show(settings);
  world.StepSeconds(1.0);
  EXPECT_NEAR(animator.background->Alpha(), 0.75f, 1e-4);
  EXPECT_NEAR(animator.popup->Alpha(), 1, 1e-4);
  engine::Time::SetTimeScale(1);
}

TEST_F(PopupAnimatorTest, AButtonFadesInActiveAndFadesOutToInactive) {
  engine::SceneObject& b = world.Make("Claim", &view->GetTransform());
  b.AddComponent<engine::Widget>();
  auto button = b.AddComponent<Korvane::UIButtonTrigger>();
  engine::Tween handle;
  Korvane::PopupAnimator::ShowButton(*button, false, handle);
  world.StepSeconds(0.5);
  EXPECT_FALSE(b.IsActiveSelf());
  Korvane::PopupAnimator::ShowButton(*button, true, handle);
  EXPECT_TRUE(b.IsActiveSelf());
  EXPECT_FLOAT_EQ(button->Alpha(), 0);
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(button->Alpha(), 1);
  // Hiding and then showing before the fade ends: the deactivation never comes.
  Korvane::PopupAnimator::ShowButton(*button, false, handle);
  world.StepSeconds(0.1);
  Korvane::PopupAnimator::ShowButton(*button, true, handle);
  world.StepSeconds(0.5);
  EXPECT_TRUE(b.IsActiveSelf());
  // A tween family's plain form starts from where the value stands.
  Korvane::UIButtonTriggerExtension::DoAlpha(*button, 0.5f, 0.2f).SetEase(engine::Ease::Linear);
  world.StepSeconds(0.1);
  EXPECT_NEAR(button->Alpha(), 0.75f, 0.05f);
}

TEST(TemplateScreen, AOneShotCallbackRunsOnceAndMaySetTheNextOne) {
  std::function<void()> callback;
  int runs = 0;
  callback = [&] {
    ++runs;
    callback = [&] { runs += 10; };
  };
  Korvane::TemplateScreen::RunOnce(callback);
  EXPECT_EQ(runs, 1);
  Korvane::TemplateScreen::RunOnce(callback);
  EXPECT_EQ(runs, 11);
  Korvane::TemplateScreen::RunOnce(callback);
  EXPECT_EQ(runs, 11);
}

}  // namespace
