// The toast: it rises for 1.5 s, fades in 0.25 s and switches itself off; a second toast during
// one is not shown again, but its text is already written; a paused game holds it.

#include "template_screens/popups/popup_notify_controller.h"

#include "engine/scene/time.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/template_popups_fixture.h"

namespace {

using vantor::test::TemplatePopupsTest;

TEST_F(TemplatePopupsTest, AToastRisesFadesAndIgnoresASecondOneOnItsWay) {
  auto toast = Toast();
  ASSERT_TRUE(toast->View());
  Korvane::PopupNotifyView& view = *toast->View();
  EXPECT_FALSE(view.Owner().IsActiveSelf());
  int completions = 0;
  view.EventComplete.Add([&] { ++completions; });

  toast->SetDescription("first").Show();
  EXPECT_TRUE(view.IsAnimate());
  EXPECT_EQ(view.container->GetTransform().LocalPosition().y, -100);
  world.StepSeconds(0.75);
  float y = view.container->GetTransform().LocalPosition().y;
  EXPECT_GT(y, -100);
  EXPECT_LT(y, 0);
  EXPECT_NEAR(view.container->Alpha(), 1, 1e-4);

  toast->SetDescription("second").Show();
  EXPECT_EQ(ToastText(), "second");
  world.StepSeconds(0.8);  // risen, now drifting up as it fades
  EXPECT_GT(view.container->GetTransform().LocalPosition().y, 0);
  EXPECT_LT(view.container->Alpha(), 1);
  world.StepSeconds(0.3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(view.IsAnimate());
  EXPECT_FALSE(view.Owner().IsActiveSelf());

  // Paused, it stands still.
  engine::Time::SetTimeScale(0);
  toast->SetDescription("paused").Show();
  world.StepSeconds(2);
  EXPECT_EQ(view.container->GetTransform().LocalPosition().y, -100);
  engine::Time::SetTimeScale(1);
  world.StepSeconds(2);
  EXPECT_EQ(completions, 2);
}

}  // namespace
