// The HUD's medal stack on its shipped template: four quick medals push the first one off the last
// point, from where it rises and fades out while the others sit on the three points above; a medal
// left alone goes after its lifetime, also while the game is paused; long chains use the last
// template and short ones the first; hiding the stack clears it, medals on their way out included.

#include "screens/medals/medals_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/hud/hud_fixture.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "screens/medals/medal_animator.h"

namespace {

using Korvane::UI::MedalAnimator;
using Korvane::UI::MedalsController;

class MedalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hud->Show(true);
    world.Step();
    stack = hud->View()->medalsController.Get();
    ASSERT_TRUE(stack);
  }
  void TearDown() override { vantor::test::ExpectCleanLog(log); }

  engine::Vector3 At(const engine::Ref<engine::RectTransform>& point) const {
    point->Sync();
    return point->GetTransform().LocalPosition();
  }
  static void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
  }
  int LiveMedals() const { return static_cast<int>(stack->GetComponentsInChildren<MedalAnimator>(true).size()); }

  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<Vantor::InGameController> hud = world.menu->Create<Vantor::InGameController>();
  MedalsController* stack = nullptr;
};

TEST_F(MedalsTest, FourQuickMedalsPushTheFirstOffTheLastPoint) {
  for (int i = 0; i < 4; ++i) {
    hud->AddMedal(2 + i);
    world.Step(3);
  }
  auto medals = stack->Medals();
  ASSERT_EQ(medals.size(), 3u);
  engine::Ref<MedalAnimator> first = stack->GetComponentsInChildren<MedalAnimator>(true).front();
  ASSERT_TRUE(first->goingOut);

  // Halfway through its rise it is at point4's place, a part of the offset up, half faded.
  world.StepSeconds(0.2);
  EXPECT_NEAR(first->GetTransform().LocalPosition().x, At(stack->point4).x, 0.5f);
  EXPECT_GT(first->GetTransform().LocalPosition().y, At(stack->point4).y);
  EXPECT_NEAR(first->GetTransform().LocalScale().x, stack->point4->GetTransform().LocalScale().x, 0.01f);
  world.StepSeconds(0.3);
  EXPECT_FALSE(first);

  ExpectNear(medals[0]->GetTransform().LocalPosition(), At(stack->point3));
  ExpectNear(medals[1]->GetTransform().LocalPosition(), At(stack->point2));
  ExpectNear(medals[2]->GetTransform().LocalPosition(), At(stack->mainPoint));
  EXPECT_FLOAT_EQ(medals[2]->image->color.a, 1);
  EXPECT_NEAR(medals[0]->GetTransform().LocalScale().x, stack->point3->GetTransform().LocalScale().x, 0.01f);
}

TEST_F(MedalsTest, TheLeavingMedalRisesFromTheLastPointByTheOffset) {
  for (int i = 0; i < 4; ++i) hud->AddMedal(2);  // all in one frame
  engine::Ref<MedalAnimator> first = stack->GetComponentsInChildren<MedalAnimator>(true).front();
  world.StepSeconds(0.29);
  ASSERT_TRUE(first);
  ExpectNear(first->GetTransform().LocalPosition(), At(stack->point4) + engine::Vector3(0, stack->yOffset, 0));
  EXPECT_LT(first->image->color.a, 0.2f);
  world.StepSeconds(0.1);
  EXPECT_FALSE(first);
  ExpectNear(stack->Medals()[2]->GetTransform().LocalPosition(), At(stack->mainPoint));
}

TEST_F(MedalsTest, AMedalLeftAloneGoesAfterItsLifetimeEvenWhilePaused) {
  hud->AddMedal(2);
  engine::Ref<MedalAnimator> medal = stack->Medals().front();
  engine::Time::SetTimeScale(0);
  world.StepSeconds(0.5);
  ExpectNear(medal->GetTransform().LocalPosition(), At(stack->mainPoint));
  world.StepSeconds(2.45);
  EXPECT_TRUE(medal);
  EXPECT_EQ(stack->Medals().size(), 1u);
  world.StepSeconds(0.1);
  EXPECT_TRUE(medal);
  EXPECT_TRUE(medal->goingOut);
  EXPECT_TRUE(stack->Medals().empty());
  world.StepSeconds(0.35);
  EXPECT_FALSE(medal);
  engine::Time::SetTimeScale(1);
}

TEST_F(MedalsTest, TheChainPicksTheTemplateAndEveryChainBeyondUsesTheLast) {
  struct Case {
    int kills;
    const char* sprite;
  } cases[] = {{2, "ui/medal_double"}, {3, "ui/medal_triple"}, {5, "ui/medal_rampage"},
               {9, "ui/medal_rampage"}, {1, "ui/medal_double"}, {0, "ui/medal_double"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    stack->Clear();
    hud->AddMedal(c.kills);
    ASSERT_EQ(stack->Medals().size(), 1u);
    EXPECT_EQ(stack->Medals().front()->image->sprite, c.sprite);
  }
  stack->medalTemplates.clear();
  stack->Clear();
  hud->AddMedal(2);
  EXPECT_TRUE(stack->Medals().empty());
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  log.Clear();
}

TEST_F(MedalsTest, HidingTheStackClearsEveryMedal) {
  for (int i = 0; i < 4; ++i) hud->AddMedal(2);
  world.Step(3);
  EXPECT_EQ(LiveMedals(), 4);
  hud->Hide(true);
  world.Step();
  EXPECT_EQ(LiveMedals(), 0);
  EXPECT_TRUE(stack->Medals().empty());
  hud->Show(true);
  hud->AddMedal(3);
  world.Step();
  EXPECT_EQ(LiveMedals(), 1);
  hud->ClearMedals();
  world.Step();
  EXPECT_EQ(LiveMedals(), 0);
}

}  // namespace
