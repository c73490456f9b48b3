// The saved counter views over the money asset: the text (plain or compact), the icon by value
// (clamped at both ends), the fill bar, the flying "+" label on a gain from a positive value, and
// the pop counter whose count-up adds the money only at its end, yet never loses it when the count
// is cut short.

#include <gtest/gtest.h>

#include <string>

#include "common/persistence/int_variable.h"
#include "common/ui/int_variable_ui_effect.h"
#include "common/ui/int_variable_ui_icon.h"
#include "common/ui/int_variable_ui_progress.h"
#include "common/ui/int_variable_ui_spawn_label.h"
#include "common/ui/int_variable_ui_text.h"
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_manager_companions.h"
#include "screens/hud/hud_fixture.h"
#include "screens/medals/flying_label.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/medals/flying_label_view.h"

namespace {

// Each test works on the one Money asset that the views also refer to. Setting it stands for a
// change in the game, and the views are expected to follow without being called.
class IntVariableUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    money = world.world.Engine().GetContent().Asset<IntVariable>("Money").Get();
    // A fatal failure in SetUp keeps the test body from running, so the bodies use money without
    // checking it.
    ASSERT_TRUE(money);
    money->SetValue(0);
  }
  // Runs while the world still exists, so the log is judged on what the test did and not on the
  // teardown of the members.
  void TearDown() override { vantor::test::ExpectCleanLog(log); }

  /// A view of T on a new inactive object under the canvas, on the money; activate it to start.
  template <class T>
  T& Make(const std::string& name) {
    // Created inactive so that the caller can set text, image or limits first; the views take
    // their first value when they are enabled.
    engine::SceneObject& o = world.world.Make(name, &world.canvas->GetTransform());
    o.SetActive(false);
    o.AddComponent<engine::RectTransform>();
    T& view = *o.AddComponent<T>();
    view.intVariable = engine::Ref<IntVariable>(money);
    return view;
  }

  /// The texts of the "coin" labels flying now.
  static std::vector<std::string> Flying(Vantor::FlyingLabelController& labels) {
    std::vector<std::string> texts;
    // The pool also keeps labels that have landed, as inactive objects, so those in flight are
    // picked out by their active flag.
    for (auto& l : labels.View()->Pool("coin"))
      if (l->Owner().IsActiveSelf()) texts.push_back(l->labelText->text);
    return texts;
  }

  // The order of these members matters: the world is built from the path of the content, and the
  // log is already capturing while the world is built. Destruction runs the other way round.
  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  IntVariable* money = nullptr;
};

TEST_F(IntVariableUITest, TheTextShowsTheDigitsOrTheCompactForm) {
  IntVariableUIText& plain = Make<IntVariableUIText>("Plain");
  plain.countText = plain.Owner().AddComponent<engine::Text>();
  IntVariableUIText& compact = Make<IntVariableUIText>("Compact");
  compact.countText = compact.Owner().AddComponent<engine::Text>();
  compact.rounded = true;
  // Set while both views are still inactive, so the texts below must come from the refresh on
  // enabling and not from a change.
  money->SetValue(1500);
  plain.Owner().SetActive(true);
  compact.Owner().SetActive(true);
  EXPECT_EQ(plain.countText->text, "1500");
  EXPECT_EQ(compact.countText->text, "1.5k");
  money->SetValue(42);
  EXPECT_EQ(plain.countText->text, "42");

  // A disabled view stops listening.
  plain.Owner().SetActive(false);
  money->SetValue(7);
  EXPECT_EQ(plain.countText->text, "42");
}

TEST_F(IntVariableUITest, TheIconIsPickedByValueAndClampedAtBothEnds) {
  IntVariableUIIcon& view = Make<IntVariableUIIcon>("Icon");
  view.image = view.Owner().AddComponent<engine::Image>();
  view.icons = {"ui/icon_gun_1", "ui/icon_gun_2", "ui/icon_gun_3"};
  view.Owner().SetActive(true);
  // The value is the index into the three icons, held between 0 and 2: 1 picks the second, 100
  // falls back to index 2 and -4 to index 0.
  struct Case {
    int64_t value;
    const char* sprite;
  } cases[] = {{0, "ui/icon_gun_1"}, {1, "ui/icon_gun_2"}, {2, "ui/icon_gun_3"},
               {3, "ui/icon_gun_3"}, {100, "ui/icon_gun_3"}, {-4, "ui/icon_gun_1"}};
  for (const Case& c : cases) {
    money->SetValue(c.value);
    EXPECT_EQ(view.image->sprite, c.sprite) << c.value;
  }
  // With no icons even a clamped index has nothing to point at, so the sprite becomes blank
  // instead of keeping the last one.
  view.icons.clear();
  money->SetValue(1);
  EXPECT_EQ(view.image->sprite, "");
}

TEST_F(IntVariableUITest, TheBarFillsToTheShareOfItsMaximum) {
  IntVariableUIProgress& view = Make<IntVariableUIProgress>("Bar");
  view.progressImage = view.Owner().AddComponent<engine::Image>();
  view.progressImage->SetFillAmount(0);
  view.maxValue = 200;
  view.Owner().SetActive(true);
  // The target is 50 / 200 = 0.25. After 0.15 seconds the bar must be strictly between 0 and that,
  // which shows that it moves gradually.
  money->SetValue(50);
  world.StepSeconds(0.15);
  float midway = view.progressImage->FillAmount();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 0.25f);
  // The target becomes 100 / 200 = 0.5 and is reached exactly, so the run towards 0.25 no longer
  // writes to the bar.
  money->SetValue(100);  // the newer value wins
  world.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(view.progressImage->FillAmount(), 0.5f);
  // A maximum of 0 gives no share to divide by; the bar then goes to empty, here down from 0.5.
  view.maxValue = 0;
  money->SetValue(10);
  world.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(view.progressImage->FillAmount(), 0);
}

TEST_F(IntVariableUITest, AGainFromAPositiveValueFliesAPlusLabel) {
  // The counter is made before the labels' controller, as the HUD's is.
  money->SetValue(100);
  IntVariableUISpawnLabel& view = Make<IntVariableUISpawnLabel>("Spawn");
  view.labelOffset = {0, -20, 0};
  view.Owner().SetActive(true);
  // The view is already active at this point, so it cannot rely on finding the controller when it
  // is enabled.
  auto labels = world.menu->Create<Vantor::FlyingLabelController>();
  auto busy = [&] { return Flying(*labels); };
  EXPECT_TRUE(busy().empty());  // the first refresh shows nothing
  money->SetValue(150);
  // 150 - 100 = 50: the label shows the gain and not the new total.
  ASSERT_EQ(busy(), std::vector<std::string>{"+50"});
  // Lets the first label land, so the empty list after the loss of 30 is not blurred by a label
  // still in flight.
  world.StepSeconds(3);
  money->SetValue(120);
  EXPECT_TRUE(busy().empty());
  // 2120 - 120 = 2000, which the label writes in the compact form.
  money->SetValue(2120);
  EXPECT_EQ(busy(), std::vector<std::string>{"+2k"});
}

TEST_F(IntVariableUITest, CountersFollowMoneyEarnedInPlayAcrossTheSuffixSteps) {
  // The money changes where the game changes it: through the game hub, which the saved value follows.
  engine::SceneObject& g = world.world.Make("GameManager");
  // The hub stays inactive until its money and its companion component are in place.
  g.SetActive(false);
  auto hub = g.AddComponent<Vantor::GameManager>();
  hub->money = engine::Ref<IntVariable>(money);
  g.AddComponent<Vantor::GameManagerMoney>();
  g.SetActive(true);

  // Starts at 1 and not 0, because a label flies only for a gain from a positive value, and the
  // first step expects one.
  money->SetValue(1);
  IntVariableUIText& plain = Make<IntVariableUIText>("Plain");
  plain.countText = plain.Owner().AddComponent<engine::Text>();
  IntVariableUIText& compact = Make<IntVariableUIText>("Compact");
  compact.countText = compact.Owner().AddComponent<engine::Text>();
  compact.rounded = true;
  IntVariableUISpawnLabel& gains = Make<IntVariableUISpawnLabel>("Gains");
  for (IntVariableUI* view : std::initializer_list<IntVariableUI*>{&plain, &compact, &gains})
    view->Owner().SetActive(true);
  auto labels = world.menu->Create<Vantor::FlyingLabelController>();
  auto flying = [&] { return Flying(*labels); };

  // Each change is added to the running total: 1 + 998 = 999, then 1000, 999999, 1000000, 500000
  // and 502500. The compact form cuts digits off instead of rounding, so 999 reads 0.9k and 999999
  // reads 0.9M; a rounded 1k or 1M would show before the total is reached. The label formats the
  // change itself, so 2500 flies as +2.5k while the counter reads 502.5k.
  struct Step {
    int32_t change;
    const char* plainText;
    const char* compactText;
    std::vector<std::string> label;
  } steps[] = {
      {998, "999", "0.9k", {"+0.9k"}},
      {1, "1000", "1k", {"+1"}},
      {998999, "999999", "0.9M", {"+0.9M"}},
      {1, "1000000", "1M", {"+1"}},
      {-500000, "500000", "500k", {}},  // a loss flies nothing
      {2500, "502500", "502.5k", {"+2.5k"}},
  };
  for (const Step& step : steps) {
    hub->CallEventMoneyChange(step.change);
    EXPECT_EQ(plain.countText->text, step.plainText) << step.change;
    EXPECT_EQ(compact.countText->text, step.compactText) << step.change;
    EXPECT_EQ(flying(), step.label) << step.change;
    world.StepSeconds(3);  // the label has landed before the next change
  }

  // A change made while a counter is disabled shows as soon as it is enabled again.
  compact.Owner().SetActive(false);
  // Goes straight to the saved value, past the hub; the disabled counter keeps its old text until
  // enabling refreshes it.
  money->SetValue(1234);
  EXPECT_EQ(compact.countText->text, "502.5k");
  compact.Owner().SetActive(true);
  EXPECT_EQ(compact.countText->text, "1.2k");
}

TEST_F(IntVariableUITest, ThePopCounterAddsTheMoneyWhenItsCountEnds) {
  IntVariableUIEffect& view = Make<IntVariableUIEffect>("Effect");
  view.countText = view.Owner().AddComponent<engine::Text>();
  engine::SceneObject& icon = world.world.Make("Icon", &view.GetTransform());
  icon.AddComponent<engine::RectTransform>();
  view.icon = icon.AddComponent<engine::Image>();
  view.effect = icon.AddComponent<engine::ParticleSystem>();
  money->SetValue(10);
  view.Owner().SetActive(true);
  EXPECT_EQ(view.countText->text, "10");

  // The text counts up on its own while the saved money waits. One second in, the text is between
  // 10 and 40 and the money is still 10; at 2.1 seconds both are 40.
  view.AddValue(30, 0.5f);
  world.StepSeconds(1);
  EXPECT_EQ(money->Value(), 10);
  int shown = std::stoi(view.countText->text);
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 40);
  world.StepSeconds(1.1);
  EXPECT_EQ(money->Value(), 40);
  EXPECT_EQ(view.countText->text, "40");

  // Without a second argument the amount is paid at once: 40 + 5 = 45.
  view.AddValue(5);
  EXPECT_EQ(money->Value(), 45);

  // A count cut short still pays: by a second AddValue, or by the view going away.
  view.AddValue(100, 1);
  world.StepSeconds(0.5);
  // The second call first settles the pending 100, giving 145, and leaves its own 1 pending.
  // Disabling the view settles that too, giving 146.
  view.AddValue(1, 1);
  EXPECT_EQ(money->Value(), 145);
  view.Owner().SetActive(false);
  EXPECT_EQ(money->Value(), 146);
}

TEST_F(IntVariableUITest, ThePopCounterHoldsMoneyAtTheTopOfItsRange) {
  IntVariableUIEffect& view = Make<IntVariableUIEffect>("Effect");
  view.countText = view.Owner().AddComponent<engine::Text>();
  // Only 5 below the largest value, so adding 100 plainly would overflow a signed integer; the sum
  // has to stop at the limit, in the counted path and in the immediate one below.
  money->SetValue(INT64_MAX - 5);
  view.Owner().SetActive(true);
  view.AddValue(100, 1);
  world.StepSeconds(2.5);
  EXPECT_EQ(money->Value(), INT64_MAX);
  EXPECT_EQ(view.countText->text, std::to_string(INT64_MAX));
  view.AddValue(1);
  EXPECT_EQ(money->Value(), INT64_MAX);
}

TEST_F(IntVariableUITest, ThePopBouncesTheIconAndPlaysItsEffects) {
  // No countText is set here, so the pop has to work for a view without a text.
  IntVariableUIEffect& view = Make<IntVariableUIEffect>("Effect");
  engine::SceneObject& icon = world.world.Make("Icon", &view.GetTransform());
  icon.AddComponent<engine::RectTransform>();
  view.icon = icon.AddComponent<engine::Image>();
  view.effect = icon.AddComponent<engine::ParticleSystem>();
  view.Owner().SetActive(true);
  world.Step();
  EXPECT_FALSE(view.effect->IsPlaying());
  // The sound manager may be absent from this world; the sound check is then skipped. Otherwise
  // the pop must add at least one source to those present before it.
  size_t sounds = world.soundManager ? world.soundManager->SourceMedia().size() : 0;
  view.Animate();
  EXPECT_TRUE(view.effect->IsPlaying());
  if (world.soundManager) EXPECT_GT(world.soundManager->SourceMedia().size(), sounds);
  // The bounce takes one scaleDuration to grow and another to shrink. The extra 0.05 lets the last
  // frame pass the end, where the scale must be exactly 1 again.
  world.StepSeconds(view.scaleDuration);
  EXPECT_GT(icon.GetTransform().LocalScale().x, 1.05f);
  world.StepSeconds(view.scaleDuration + 0.05);
  EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1);
}

}  // namespace
