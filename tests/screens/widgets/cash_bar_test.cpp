// The counting money text: it counts up to a new value and snaps once within half a unit, settles
// even after a long frame, ignores a value it already has, and shows a value set at once.

#include "screens/widgets/cash_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "support/test_world.h"

namespace {

using Vantor::CashBar;

class CashBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& o = world.Make("Cash");
    bar = o.AddComponent<CashBar>().Get();
    bar->label = o.AddComponent<engine::Text>();
    bar->animateSpeed = 5;
  }
  vantor::test::TestWorld world;
  CashBar* bar = nullptr;
};

TEST_F(CashBarTest, CountsUpAndSnapsWithinHalfAUnit) {
  bar->SetValue(100.0f);
  EXPECT_FLOAT_EQ(bar->Value(), 100);
  world.Step(2);
  EXPECT_GT(bar->DisplayValue(), 0);
  EXPECT_LT(bar->DisplayValue(), 100);
  float last = bar->DisplayValue();
  int frames = 0;
  while (bar->IsAnimating() && frames < 600) {
    world.Step();
    EXPECT_GE(bar->DisplayValue(), last);
    last = bar->DisplayValue();
    ++frames;
  }
  EXPECT_FALSE(bar->IsAnimating());
  EXPECT_FLOAT_EQ(bar->DisplayValue(), 100);
  EXPECT_EQ(bar->label->text, "100");
  EXPECT_LT(frames, 120);
}

TEST_F(CashBarTest, ALongFrameStillSettles) {
  bar->animateSpeed = 50;  // a share of more than twice the gap in one 0.1 s frame
  bar->SetValue(1000.0f);
  world.Host().Advance(0.5);
  world.Step();
  EXPECT_FALSE(bar->IsAnimating());
  EXPECT_EQ(bar->label->text, "1000");
}

TEST_F(CashBarTest, AnEqualValueChangesNothingAndASetValueShowsAtOnce) {
  bar->SetValue(0.000005f);
  EXPECT_FALSE(bar->IsAnimating());
  bar->SetValue(int32_t{250});
  EXPECT_FALSE(bar->IsAnimating());
  EXPECT_EQ(bar->label->text, "250");
  EXPECT_FLOAT_EQ(bar->Value(), 250);
  bar->Show(false);
  EXPECT_FALSE(bar->Owner().IsActiveSelf());
}

}  // namespace
