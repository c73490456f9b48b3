// The lock screen on its shipped template: always instant, a timed show held up by a pause, a
// later call taking over from a running timer, and no touch reaching what lies beneath.

#include "screens/dialog/lock_screen_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/dialog/lock_screen_view.h"
#include "screens/screens_world.h"

namespace {

using Korvane::UI::LockScreenController;

class LockScreenTest : public ::testing::Test {
 protected:
  vantor::test::ScreensContent content;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<LockScreenController> lock = world.menu->Create<LockScreenController>();

  bool Up() { return lock->View()->IsVisible() && lock->View()->Owner().IsActiveSelf(); }
};

TEST_F(LockScreenTest, ShowsAndHidesAtOnceWhateverItIsAsked) {
  ASSERT_TRUE(lock->View());
  EXPECT_FALSE(Up());
  lock->Show(false);
  EXPECT_TRUE(Up());
  lock->Hide(false);
  EXPECT_TRUE(lock->View()->IsHidden());
  EXPECT_TRUE(lock->game());
}

TEST_F(LockScreenTest, ATimedShowCountsGameTimeSoAPauseHoldsItUp) {
  engine::Time::SetTimeScale(0);
  lock->Show(2.0f);
  world.StepSeconds(3);
  EXPECT_TRUE(Up());
  engine::Time::SetTimeScale(1);
  world.StepSeconds(1.9);
  EXPECT_TRUE(Up());
  world.StepSeconds(0.2);
  EXPECT_FALSE(Up());
}

TEST_F(LockScreenTest, ALaterShowTakesOverFromARunningTimer) {
  lock->Show(2.0f);
  world.StepSeconds(1);
  lock->Show(5.0f);
  world.StepSeconds(2);
  EXPECT_TRUE(Up());  // the first timer has run out, but the second show holds
  world.StepSeconds(3.1);
  EXPECT_FALSE(Up());
  // A plain hide ends it too, and the timer that was running stays quiet afterwards.
  lock->Show(1.0f);
  lock->Hide();
  lock->Show();
  world.StepSeconds(1.5);
  EXPECT_TRUE(Up());
}

TEST_F(LockScreenTest, NothingBeneathCanBePressedWhileItIsUp) {
  engine::SceneObject& o = world.world.Make("Button", &world.canvas->GetTransform());
  auto rect = o.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({300, 200});
  o.AddComponent<engine::Image>();
  auto button = o.AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  world.Step();
  world.TapOn(*rect);
  EXPECT_EQ(clicks, 1);
  lock->Show();
  world.TapOn(*rect);
  EXPECT_EQ(clicks, 1);
  lock->Hide();
  world.TapOn(*rect);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
