// The widget-layer health bars of the shipped template: handles that stay valid and are reused,
// fills of whole units with a trailing fill that follows, the player's warning blink, full bars
// hidden until the controller is shown, flags by name, and indices that are not a bar's.

#include "template_screens/hud/health_bar_controller.h"

#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector3;
using Korvane::Flags;
using Korvane::HealthBarKind;
using vantor::test::TemplateScreensTest;

class HealthBarTest : public TemplateScreensTest {
 protected:
  void SetUp() override {
    TemplateScreensTest::SetUp();
    bars = menu->Create<Korvane::HealthBarController>();
    ASSERT_TRUE(bars->View());
    bars->View()->SetActive(true);
  }
  Korvane::HealthBarItem& Bar(int i) { return *bars->View()->Bar(i); }

  std::shared_ptr<Korvane::HealthBarController> bars;
};

TEST_F(HealthBarTest, HandlesStayValidAndAReleasedBarIsTakenFirst) {
  int a = bars->RequestBar(HealthBarKind::Player);
  int b = bars->RequestBar(HealthBarKind::Enemy);
  int c = bars->RequestBar(HealthBarKind::MissionTarget);
  EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{0, 1, 2}));
  bars->SetScale(b, 2);
  bars->ReleaseBar(b);
  EXPECT_FALSE(Bar(1).Active());
  EXPECT_EQ(Bar(1).GetTransform().LocalScale(), Vector3(1));
  EXPECT_EQ(bars->RequestBar(HealthBarKind::Enemy), 1);
  EXPECT_EQ(bars->RequestBar(HealthBarKind::Enemy), 3);
  // Hidden through SetVisible a bar stays taken.
  bars->SetVisible(0, false);
  EXPECT_FALSE(Bar(0).Owner().IsActiveSelf());
  EXPECT_TRUE(Bar(0).Active());
  EXPECT_EQ(bars->RequestBar(HealthBarKind::Player), 4);
  bars->ReleaseAllBars();
  for (auto& bar : bars->View()->Bars()) EXPECT_FALSE(bar->Active());
  // Indices that are not a bar's are ignored.
  bars->UpdateBar(-1, 0.5f, {});
  bars->UpdateBar(99, 0.5f, {});
  bars->SetFlag(7, Flags::Eng).SetPlayerName(-3, "x").SetScale(42, 3);
}

TEST_F(HealthBarTest, FillsAreWholeUnitsAndTheTrailingFillFollows) {
  int i = bars->RequestBar(HealthBarKind::Enemy);
  Korvane::HealthBarItem& bar = Bar(i);
  EXPECT_EQ(bar.fill->GetColor(), bar.visuals[1].spriteColor);
  EXPECT_EQ(bar.background->GetColor(), bar.defaultColor);
  bars->UpdateBar(i, 0.5f, {10, 20, 0});
  EXPECT_EQ(bar.Position(), Vector3(10, 20, 0));
  EXPECT_EQ(bar.fill->Width(), 16 + 84);  // 100 units for half of 168
  EXPECT_EQ(bar.previousFill->Width(), 16 + 168);  // still full: it trails
  world.StepSeconds(bar.fillDuration + 0.05);
  EXPECT_EQ(bar.previousFill->Width(), 100);
  bars->UpdateBar(i, 0, {});
  EXPECT_EQ(bar.fill->Width(), 16);
  // The plain write jumps both.
  bar.SetValueNow(0.25f);
  EXPECT_EQ(bar.fill->Width(), 16 + 42);
  EXPECT_EQ(bar.previousFill->Width(), 16 + 42);
  // Widths round half to even: 52.5 gives 52 and 53.5 gives 54.
  bar.width = 105;
  bar.SetValueNow(0.5f);
  EXPECT_EQ(bar.fill->Width(), 16 + 52);
  bar.width = 107;
  bar.SetValueNow(0.5f);
  EXPECT_EQ(bar.fill->Width(), 16 + 54);
}

TEST_F(HealthBarTest, APlayersBarBlinksBelowTheThresholdAndAnEnemysDoesNot) {
  int player = bars->RequestBar(HealthBarKind::Player);
  int enemy = bars->RequestBar(HealthBarKind::Enemy);
  bars->UpdateBar(player, 0.19f, {});
  bars->UpdateBar(enemy, 0.05f, {});
  EXPECT_TRUE(Bar(player).IsBlinking());
  EXPECT_FALSE(Bar(enemy).IsBlinking());
  world.StepSeconds(0.3);
  EXPECT_EQ(Bar(player).background->GetColor(), Bar(player).blinkColors[1]);
  world.StepSeconds(0.3);
  EXPECT_EQ(Bar(player).background->GetColor(), Bar(player).blinkColors[0]);
  EXPECT_EQ(Bar(enemy).background->GetColor(), Bar(enemy).defaultColor);
  // Back above the threshold the next redraw restores the colour.
  bars->UpdateBar(player, 0.6f, {});
  EXPECT_FALSE(Bar(player).IsBlinking());
  EXPECT_EQ(Bar(player).background->GetColor(), Bar(player).defaultColor);
  // A bar without warning colours blinks through nothing rather than failing.
  Bar(player).blinkColors.clear();
  bars->UpdateBar(player, 0.1f, {});
  world.StepSeconds(1);
  EXPECT_TRUE(Bar(player).IsBlinking());
}

TEST_F(HealthBarTest, FullBarsAreHiddenUntilTheControllerIsShown) {
  int i = bars->RequestBar(HealthBarKind::Enemy);
  engine::Widget& w = *Bar(i).Widget();
  bars->UpdateBar(i, 1, {});
  EXPECT_EQ(w.Alpha(), 0);
  bars->UpdateBar(i, 0.99f, {});
  EXPECT_EQ(w.Alpha(), 1);
  bars->UpdateBar(i, 1, {});
  EXPECT_EQ(w.Alpha(), 0);
  // Full is the bar's maximum when it has another.
  Bar(i).SetMaxValue(100);
  bars->UpdateBar(i, 50, {});
  EXPECT_EQ(w.Alpha(), 1);
  bars->Show();
  EXPECT_FALSE(bars->View()->hideThenFull);
  world.StepSeconds(0.3);
  EXPECT_NEAR(bars->View()->Alpha(), 1, 1e-4);
  bars->UpdateBar(i, 100, {});
  EXPECT_EQ(w.Alpha(), 1);
  bars->Hide();
  world.StepSeconds(0.3);
  EXPECT_FALSE(bars->View()->Owner().IsActiveSelf());
}

TEST_F(HealthBarTest, AFlagShowsItsSpriteAndMovesTheName) {
  int i = bars->RequestBar(HealthBarKind::Player);
  Korvane::HealthBarItem& bar = Bar(i);
  EXPECT_FALSE(bar.flagSprite->Owner().IsActiveSelf());
  bars->SetFlag(i, Flags::Eng).SetPlayerName(i, "Ace");
  EXPECT_TRUE(bar.flagSprite->Owner().IsActiveSelf());
  EXPECT_EQ(bar.flagSprite->SpriteName(), "lang_eng");
  EXPECT_FALSE(bar.flagSprite->SpritePath().empty());
  EXPECT_EQ(bar.playerName->Text(), "Ace");
  EXPECT_EQ(bar.playerName->GetTransform().LocalPosition(), Vector3(static_cast<float>(bar.nameOffset), 38, 0));
  bars->SetFlag(i, Flags::None);
  EXPECT_FALSE(bar.flagSprite->Owner().IsActiveSelf());
  EXPECT_EQ(bar.playerName->GetTransform().LocalPosition(), Vector3(0, 38, 0));
  // Every flag's sprite is in the shipped atlas.
  for (int f = 1; f <= static_cast<int>(Flags::Ukr); ++f) {
    std::string name = Korvane::HealthBarItem::FlagSprite(static_cast<Flags>(f));
    bar.flagSprite->SetSpriteName(name);
    EXPECT_FALSE(bar.flagSprite->SpritePath().empty()) << name;
  }
  EXPECT_EQ(Korvane::HealthBarItem::FlagSprite(Flags::Chn), "lang_chn");
}

}  // namespace
