// The flying labels on their shipped view: a label of a kind comes from that kind's pool, which
// grows when every label is busy and takes them back when they finish; a label rises by
// lifeTime / moveSpeed of its direction, fades in and out on game time, and returns under the view;
// an unknown kind is an error that shows nothing.

#include "screens/medals/flying_label_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "screens/hud/hud_fixture.h"
#include "screens/medals/flying_label.h"
#include "screens/medals/flying_label_view.h"

namespace {

using Vantor::FlyingLabel;
using Vantor::FlyingLabelController;

class FlyingLabelTest : public ::testing::Test {
 protected:
  void TearDown() override { vantor::test::ExpectCleanLog(log); }
  std::vector<engine::Ref<FlyingLabel>> Pool(const char* kind) { return labels->View()->Pool(kind); }
  static int Busy(const std::vector<engine::Ref<FlyingLabel>>& pool) {
    int n = 0;
    for (auto& l : pool) n += l->Owner().IsActiveSelf() ? 1 : 0;
    return n;
  }

  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<FlyingLabelController> labels = world.menu->Create<FlyingLabelController>();
};

TEST_F(FlyingLabelTest, APoolGrowsWhenEveryLabelIsBusyAndTakesThemBack) {
  ASSERT_TRUE(labels->View());
  auto& view = *labels->View();
  // Leave one label of "coin" free.
  size_t made = Pool("coin").size();
  ASSERT_GE(made, 2u);
  for (size_t i = 0; i + 1 < made; ++i) labels->Show(engine::Vector3(100, 100, 0), "+1", "coin");
  labels->Show(engine::Vector3(200, 300, 0), "+50", "coin").Show(engine::Vector3(210, 320, 0), "+60", "coin");
  auto pool = Pool("coin");
  EXPECT_EQ(pool.size(), made + 1);
  EXPECT_EQ(Busy(pool), static_cast<int>(made + 1));
  EXPECT_EQ(pool.back()->labelText->text, "+60");
  EXPECT_EQ(pool.back()->GetTransform().Parent(), &view.GetTransform());

  // The labels follow game time.
  engine::Time::SetTimeScale(0);
  world.StepSeconds(3);
  EXPECT_EQ(Busy(Pool("coin")), static_cast<int>(made + 1));
  engine::Time::SetTimeScale(1);
  world.StepSeconds(2);
  EXPECT_EQ(Busy(Pool("coin")), 0);
  EXPECT_EQ(Pool("coin").size(), made + 1);
}

TEST_F(FlyingLabelTest, ALabelRisesByItsLifeOverItsSpeedAndFades) {
  auto pool = Pool("coin");
  ASSERT_FALSE(pool.empty());
  FlyingLabel& label = *pool.front();
  label.lifeTime = 1;
  label.moveSpeed = 2;
  label.moveDirection = {0, 100, 0};
  labels->Show(engine::Vector3(120, 200, 0), "+5", "coin");
  EXPECT_FLOAT_EQ(label.canvasGroup->alpha, 0);
  world.StepSeconds(label.showDuration + 0.02);
  EXPECT_NEAR(label.canvasGroup->alpha, 1, 0.02f);
  world.StepSeconds(label.showDuration + label.lifeTime - 0.12);
  EXPECT_NEAR(label.GetTransform().Position().y, 250, 1);
  EXPECT_NEAR(label.GetTransform().Position().x, 120, 0.01f);
  EXPECT_LT(label.canvasGroup->alpha, 1);
  world.StepSeconds(1);
  EXPECT_FALSE(label.Owner().IsActiveSelf());

  // No speed: it stays where it was shown.
  label.moveSpeed = 0;
  labels->Show(engine::Vector3(50, 60, 0), "+5", "coin");
  world.StepSeconds(2);
  EXPECT_NEAR(label.GetTransform().Position().y, 60, 0.01f);
}

TEST_F(FlyingLabelTest, ALabelInAContainerGoesBackUnderTheViewWhenItEnds) {
  engine::SceneObject& button = world.world.Make("Button", &world.canvas->GetTransform());
  labels->Show(button.GetTransform(), engine::Vector3(0, 10, 0), "Not ready", "over_all");
  auto pool = Pool("over_all");
  ASSERT_EQ(Busy(pool), 1);
  EXPECT_EQ(pool.front()->GetTransform().Parent(), &button.GetTransform());
  EXPECT_EQ(pool.front()->GetTransform().LocalPosition(), engine::Vector3(0, 10, 0));
  world.StepSeconds(3);
  EXPECT_EQ(pool.front()->GetTransform().Parent(), &labels->View()->GetTransform());
  EXPECT_EQ(Busy(pool), 0);

  // A label whose container is destroyed in flight goes with it; the pool makes another.
  labels->Show(button.GetTransform(), engine::Vector3(0, 10, 0), "Not ready", "over_all");
  engine::Destroy(&button);
  world.Step();
  size_t left = Pool("over_all").size();
  labels->Show(engine::Vector3(10, 10, 0), "Again", "over_all");
  EXPECT_EQ(Busy(Pool("over_all")), 1);
  EXPECT_LE(Pool("over_all").size(), left + 1);
}

TEST_F(FlyingLabelTest, AnUnknownKindIsAnErrorAndShowsNothing) {
  labels->Show(engine::Vector3(0, 0, 0), "+1", "gems");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find labelKind = gems in pool"));
  log.Clear();
}

}  // namespace
