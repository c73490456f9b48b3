// The flying labels of the shipped template: a label of the "Hint" kind pops up over its world
// point, rises, fades after its life and returns to the pool; a number near a showing label of the
// same kind merges into it (adding up or replacing); a kind with nothing left says so.

#include "template_screens/flying/flying_labels_controller.h"

#include "engine/widgets/label_widget.h"
#include "template_screens/flying/flying_labels_view.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector3;
using vantor::test::TemplateScreensTest;
using Mode = Korvane::FlyingLabelsController::ValueMode;

class FlyingLabelsTest : public TemplateScreensTest {
 protected:
  void SetUp() override {
    TemplateScreensTest::SetUp();
    labels = menu->Create<Korvane::FlyingLabelsController>();
    ASSERT_TRUE(labels->View());
  }
  std::vector<Korvane::FlyingLabel*> Showing(const std::string& kind) const {
    std::vector<Korvane::FlyingLabel*> out;
    for (auto& l : labels->Pool())
      if (l && l->IsVisible && l->kind == kind) out.push_back(l.Get());
    return out;
  }

  std::shared_ptr<Korvane::FlyingLabelsController> labels;
};

TEST_F(FlyingLabelsTest, AHintRisesOverItsPointFadesAndReturnsToThePool) {
  labels->SpawnLabel("+ shield", {0, 0, 10}, "Hint");
  auto showing = Showing("Hint");
  ASSERT_EQ(showing.size(), 1u);
  Korvane::FlyingLabel& label = *showing[0];
  EXPECT_EQ(label.Caption(), "+ shield");
  Vector3 start = label.GetTransform().LocalPosition();
  EXPECT_NEAR(start.x, label.spawnOffset.x, 1e-3);
  world.StepSeconds(0.5);
  EXPECT_GT(label.GetTransform().LocalPosition().y, start.y);
  EXPECT_NEAR(label.Alpha(), 1, 1e-3);
  world.StepSeconds(0.7);
  EXPECT_TRUE(label.IsFree);  // its life is over and it fades
  EXPECT_TRUE(label.IsVisible);
  world.StepSeconds(1.2);
  EXPECT_FALSE(label.IsVisible);
  EXPECT_FALSE(label.Owner().IsActiveSelf());
  // Following a point, it rises with the point.
  labels->SpawnLabel("+ 1", {1, 0, 10}, true, "Hint");
  ASSERT_EQ(Showing("Hint").size(), 1u);
  Korvane::FlyingLabel& follower = *Showing("Hint")[0];
  EXPECT_EQ(follower.spawnPosition, Vector3(1, 0, 10));
  world.StepSeconds(0.5);
  EXPECT_GT(follower.spawnPosition.y, 0);
  EXPECT_NEAR(follower.GetTransform().LocalPosition().y, labels->ConvertToUICoordinates(follower.spawnPosition).y, 1e-3);
}

TEST_F(FlyingLabelsTest, NumbersNearbyMergeByAddingOrReplacing) {
  struct Case {
    Mode mode;
    std::string shown;
  };
  for (const Case& c : {Case{Mode::Add, "12"}, Case{Mode::Replace, "7"}}) {
    labels->SpawnLabel(5, {0, 0, 10}, "Hint", c.mode);
    labels->SpawnLabel(7, {0.5f, 0, 10}, "Hint", c.mode);
    auto showing = Showing("Hint");
    ASSERT_EQ(showing.size(), 1u);
    Korvane::FlyingLabel& label = *showing[0];
    EXPECT_EQ(label.Caption(), label.prefix + c.shown + label.postfix);
    // It moved to the second point.
    EXPECT_EQ(label.WorldPosition, Vector3(0.5f, 0, 10));
    world.StepSeconds(3);
    EXPECT_TRUE(Showing("Hint").empty());
  }
  // A world unit or more apart they stay two labels.
  labels->SpawnLabel(5, {0, 0, 10}, "Hint", Mode::Add);
  labels->SpawnLabel(7, {1, 0, 10}, "Hint", Mode::Add);
  EXPECT_EQ(Showing("Hint").size(), 2u);
}

TEST_F(FlyingLabelsTest, AKindWithNoLabelLeftSaysSoAndShowsNothing) {
  size_t hints = 0;
  for (auto& l : labels->Pool()) hints += l->kind == "Hint";
  ASSERT_GT(hints, 0u);
  for (size_t i = 0; i < hints; ++i) labels->SpawnLabel("x", {static_cast<float>(i) * 2, 0, 10}, "Hint");
  engine::LogCapture log;
  labels->SpawnLabel("one more", {100, 0, 10}, "Hint");
  labels->SpawnLabel("what", {0, 0, 10}, "Unknown");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't spawn label `Hint`"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't spawn label `Unknown`"));
  EXPECT_EQ(Showing("Hint").size(), hints);
  // A label whose fade has ended is taken again.
  world.StepSeconds(3);
  labels->SpawnLabel("again", {0, 0, 10}, "Hint");
  EXPECT_EQ(Showing("Hint").size(), 1u);
}

}  // namespace
