// The HUD on its shipped template: made hidden with the stage bar off, shown once per level with the
// saved level number, the hit marker that each hit keeps up for a moment, the wave counter, the
// damage flashes by side, the missile button's cooldown and highlight, creative mode, presses that
// arrive once however often it was shown, the settings button opening the pause screen, and the
// drag surface reporting the finger's movement in pixels.

#include "screens/hud/in_game_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/persistence/save_box.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/flow/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/hud/hud_fixture.h"
#include "screens/hud/in_game_view.h"
#include "screens/hud/progress_bar.h"
#include "screens/hud/tap_handler.h"
#include "screens/pause/pause_controller.h"
#include "screens/pause/pause_view.h"
#include "screens/widgets/stage_progress.h"

namespace {

using Korvane::UI::InGameView;
using Vantor::InGameController;

// Gives each test a fresh HUD that has been created but not shown, so a test can also set things
// up before the first Show. TearDown fails a test that logged anything above info, even if its own
// checks passed.
class InGameControllerTest : public ::testing::Test {
 protected:
  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<InGameController> hud = world.menu->Create<InGameController>();

  InGameView& View() { return *hud->View(); }
  // Shows the HUD with its animation and waits until it is over. A failed assertion leaves this
  // helper alone; the calling test carries on.
  void ShowAndSettle() {
    hud->Show();
    world.StepSeconds(0.4);
    ASSERT_TRUE(View().IsVisible());
  }
  // A null component counts as inactive. The whole chain of parents is asked, so a piece under a
  // hidden parent is inactive too, unlike with the IsActiveSelf checks elsewhere.
  static bool Active(const engine::Component* c) { return c && c->Owner().IsActiveInHierarchy(); }
  void TearDown() override { vantor::test::ExpectCleanLog(log); }
};

TEST_F(InGameControllerTest, IsMadeHiddenAndShowsTheSavedLevelOncePerLevel) {
  ASSERT_TRUE(hud->View());
  EXPECT_FALSE(View().Owner().IsActiveSelf());
  EXPECT_FALSE(View().stageProgress->Owner().IsActiveSelf());
  EXPECT_FALSE(View().healthBar->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(View().weaponButtonOverlay->FillAmount(), 0);

  Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
  // Saved after the HUD was made, so the text can be right only if the number is read on Show and
  // not on creation.
  box.displayLevelIndex = 7;
  Korvane::SaveBoxLoader::Write(box);
  ShowAndSettle();
  EXPECT_EQ(View().stageText->text, "Level 7");
  EXPECT_TRUE(hud->IsActive());

  // The guarded calls act once: a second show changes nothing, a hide takes it down.
  box.displayLevelIndex = 8;
  // Level 8 is in the save before the second Show, so a label still at 7 proves that the repeated
  // call did not read it again.
  Korvane::SaveBoxLoader::Write(box);
  hud->Show();
  EXPECT_EQ(View().stageText->text, "Level 7");
  hud->Hide();
  world.StepSeconds(0.4);
  EXPECT_TRUE(View().IsHidden());
  // The HUD is already down here; a repeated hide must leave it inactive without logging a
  // warning, which TearDown would report.
  hud->Hide();
  EXPECT_FALSE(hud->IsActive());
}

TEST_F(InGameControllerTest, EachHitKeepsTheMarkerUpForAMomentMore) {
  ShowAndSettle();
  // The object is held by reference, so the checks below follow it as it is switched on and off.
  engine::SceneObject& marker = View().hitMarker->Owner();
  EXPECT_FALSE(marker.IsActiveSelf());
  hud->ShowHitMarker(true);
  // The marker has to last longer than one frame (0.017 s) and no longer than two (0.033 s) for
  // this sequence to hold.
  world.Step(1);  // 0.017 s: the first hit's moment is not over
  EXPECT_TRUE(marker.IsActiveSelf());
  hud->ShowHitMarker(true);  // a second hit, a frame after the first
  world.Step(1);              // the first hit's moment is over, the second's is not
  EXPECT_TRUE(marker.IsActiveSelf());
  // The second hit restarts the wait: the marker is up 0.033 s after the first hit and goes 0.033
  // s after the second. With the first timer left running it would have gone a step earlier.
  world.Step(1);  // 0.03 s after the second
  EXPECT_FALSE(marker.IsActiveSelf());

  hud->ShowHitMarker(true);
  // Passing false takes the marker down in the call itself, without waiting for the timer.
  hud->ShowHitMarker(false);
  EXPECT_FALSE(marker.IsActiveSelf());

  // The marker follows game time: it stays up while the game is paused.
  hud->ShowHitMarker(true);
  // Ten frames are several times the marker's moment, so a timer on unscaled time would have
  // hidden it.
  engine::Time::SetTimeScale(0);
  world.Step(10);
  EXPECT_TRUE(marker.IsActiveSelf());
  engine::Time::SetTimeScale(1);
  world.Step(3);
  EXPECT_FALSE(marker.IsActiveSelf());
}

TEST_F(InGameControllerTest, TheWaveCounterHidesItselfPastTheLastWave) {
  ShowAndSettle();
  hud->ShowWavesCount(true);
  hud->SetWavesCount("Waves:", 2, 3);
  EXPECT_EQ(View().waveCounterText->text, "Waves: 2/3");
  EXPECT_TRUE(View().waveCounterText->Owner().IsActiveSelf());
  // The text is written even when the count is past the maximum, and then the counter is hidden;
  // both are checked because the order is easy to lose.
  hud->SetWavesCount("Waves:", 4, 3);
  EXPECT_EQ(View().waveCounterText->text, "Waves: 4/3");
  EXPECT_FALSE(View().waveCounterText->Owner().IsActiveSelf());
}

TEST_F(InGameControllerTest, ADamageFlashLightsTheSideOfTheHitAndFades) {
  ShowAndSettle();
  // Left and right have overlays of their own, while top and bottom share the general one.
  struct Case {
    EnemySideEnum side;
    engine::Image* flashed;
  } cases[] = {{EnemySideEnum::Left, View().damageOverlayLeft.Get()},
               {EnemySideEnum::Right, View().damageOverlayRight.Get()},
               {EnemySideEnum::Top, View().damageOverlay.Get()},
               {EnemySideEnum::Bottom, View().damageOverlay.Get()}};
  // The times come from the view's own tweens, so retuning the template does not break the test.
  const float up = View().damageShowTween.duration;
  // Counted from the hit: the rise, the pause at full strength and the fade.
  const float gone = up + View().damageHideTween.delay + View().damageHideTween.duration;
  for (const Case& c : cases) {
    // Names the side in a failure message, since all four cases run through the same lines.
    SCOPED_TRACE(static_cast<int>(c.side));
    hud->ShowDamageOverlay(c.side);
    // Exactly one of the three overlays may be on. The previous case has waited out its fade, so
    // nothing is left over from it.
    for (engine::Image* overlay : {View().damageOverlayLeft.Get(), View().damageOverlayRight.Get(),
                                   View().damageOverlay.Get()})
      EXPECT_EQ(overlay->Owner().IsActiveSelf(), overlay == c.flashed);
    // No frame has passed yet: the flash has to start from clear and not from the alpha the last
    // one ended with.
    EXPECT_FLOAT_EQ(c.flashed->color.a, 0);
    world.StepSeconds(up + 0.05);
    EXPECT_NEAR(c.flashed->color.a, View().damageShowTween.floatValue, 0.01f);
    // The rise has already been waited for, so only the rest is added. With the two margins the
    // check comes 0.1 s after the computed end.
    world.StepSeconds(gone - up + 0.05);
    EXPECT_FALSE(c.flashed->Owner().IsActiveSelf());
  }
}

TEST_F(InGameControllerTest, TheMissileButtonReloadsThenHighlightsUnlessItIsPressed) {
  hud->ShowWeaponButton(true);
  ShowAndSettle();
  engine::Button& button = *View().weaponButton;
  engine::ParticleSystem& highlight = *View().weaponButtonHighlight;
  int fired = 0;
  hud->onWeaponClick.Add([&] { ++fired; });

  hud->StartWeaponButtonCooldown(1);
  EXPECT_FALSE(button.Interactable());
  EXPECT_FLOAT_EQ(View().weaponButtonOverlay->FillAmount(), 1);
  world.StepSeconds(0.5);
  // The tolerance of 0.04 is a little over two frames of a one second cooldown.
  EXPECT_NEAR(View().weaponButtonOverlay->FillAmount(), 0.5f, 0.04f);  // linear
  // Brings the total to 1.05 s, just past the cooldown: the button is back, but the highlight is
  // still to come.
  world.StepSeconds(0.55);
  EXPECT_TRUE(button.Interactable());
  EXPECT_FLOAT_EQ(View().weaponButtonOverlay->FillAmount(), 0);
  EXPECT_FALSE(highlight.IsPlaying());
  // The total is now the interval plus 0.05 s, counted from the start of the cooldown. The
  // highlight must therefore be due one interval after the cooldown began, not after it ended, and
  // the interval has to be longer than the one second cooldown.
  world.StepSeconds(View().weaponButtonHighlightInterval - 1);
  EXPECT_TRUE(highlight.IsPlaying());

  // A press during the wait calls the highlight off.
  hud->StartWeaponButtonCooldown(0.1f);
  // Long enough for the 0.1 s cooldown to end, so the tap finds a button that can be pressed.
  world.StepSeconds(0.3);
  world.TapOn(*engine::RectTransform::Of(button.Owner()));
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(highlight.IsPlaying());
  // Goes past the moment the highlight was due, which shows that the press cancelled the pending
  // wait too.
  world.StepSeconds(View().weaponButtonHighlightInterval + 0.5);
  EXPECT_FALSE(highlight.IsPlaying());

  // Disabling leaves the button on screen but unpressable; ShowWeaponButton below removes the
  // whole object.
  hud->EnableWeaponButton(false);
  EXPECT_FALSE(button.Interactable());
  hud->ShowWeaponButton(false);
  EXPECT_FALSE(button.Owner().IsActiveSelf());
}

TEST_F(InGameControllerTest, CreativeModeTakesTheStageAndSettingsAwayAtOnce) {
  ShowAndSettle();
  // Switched on first, because it starts off and its return after creative mode could not be seen
  // otherwise.
  hud->ShowStageProgress(true);
  // Entered through the view and left through the controller, so both ways in are covered. No
  // frame is stepped between, so the changes have to be made in the calls themselves.
  View().EnableCreativeMode(true);
  EXPECT_FALSE(View().stagePanel->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(View().stagePanel->alpha, 0);
  EXPECT_FALSE(View().settingsButton->Owner().IsActiveSelf());
  EXPECT_FALSE(View().stageProgress->Owner().IsActiveSelf());
  hud->EnableCreativeMode(false);
  EXPECT_TRUE(View().stagePanel->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(View().stagePanel->alpha, 1);
  EXPECT_TRUE(View().settingsButton->Owner().IsActiveSelf());
  EXPECT_TRUE(View().stageProgress->Owner().IsActiveSelf());

  // The animated form fades the panel out before it goes.
  View().ShowStagePanel(false, false);
  // The object must stay active while it fades, since an inactive panel would vanish at once.
  EXPECT_TRUE(View().stagePanel->Owner().IsActiveSelf());
  world.StepSeconds(View().panelsTween.duration + 0.05);
  EXPECT_FALSE(View().stagePanel->Owner().IsActiveSelf());
  View().ShowStagePanel(true, false);
  world.StepSeconds(View().panelsTween.duration + 0.05);
  EXPECT_FLOAT_EQ(View().stagePanel->alpha, 1);
}

TEST_F(InGameControllerTest, PressesArriveOnceHoweverOftenTheHudWasShown) {
  int settings = 0, debug = 0;
  hud->onSettingsClick.Add([&] { ++settings; });
  hud->onDebugClick.Add([&] { ++debug; });
  // Shown twice on purpose: if each Show subscribed to the buttons again, one tap would be counted
  // twice.
  hud->Show(true);
  hud->Show(true);
  View().debugButton->Owner().SetActive(true);
  world.StepSeconds(0.3);
  world.TapOn(*engine::RectTransform::Of(View().settingsButton->Owner()));
  world.TapOn(*engine::RectTransform::Of(View().debugButton->Owner()));
  EXPECT_EQ(settings, 1);
  EXPECT_EQ(debug, 1);
  hud->Hide(true);
  hud->Show(true);
  world.Step();
  world.TapOn(*engine::RectTransform::Of(View().debugButton->Owner()));
  // One more after a hide and a new show. A count of 1 would mean the hide had cut the button off
  // for good, 3 that the old subscription was still there beside a new one.
  EXPECT_EQ(debug, 2);
}

TEST_F(InGameControllerTest, TheSettingsButtonOpensThePauseScreenWithItsMenuButton) {
  // The pause screen's services, uncreated: it only needs them registered.
  engine::SceneObject& services = world.world.Make("Services");
  // Switched off before the components are added, so that they do not start up in a world without
  // the rest of the game.
  services.SetActive(false);
  world.container->RegisterSingleton<Vantor::GameManager>(services.AddComponent<Vantor::GameManager>().Get());
  world.container->RegisterSingleton<Vantor::CameraController>(services.AddComponent<Vantor::CameraController>().Get());
  auto pause = world.menu->Create<Korvane::UI::PauseController>();
  ASSERT_TRUE(pause->View());
  // Hidden beforehand, so the check at the end can pass only if the settings button's path
  // switched it on.
  pause->ShowMenuButton(false);
  int settings = 0;
  hud->onSettingsClick.Add([&] { ++settings; });
  ShowAndSettle();
  world.TapOn(*engine::RectTransform::Of(View().settingsButton->Owner()));
  EXPECT_EQ(settings, 1);
  // The tap may leave the screen still in its opening animation, so either state counts as open.
  EXPECT_TRUE(pause->View()->IsShowing() || pause->View()->IsVisible());
  EXPECT_TRUE(pause->View()->menuButton->Owner().IsActiveSelf());
  pause->Hide(true);
}

TEST_F(InGameControllerTest, DraggingTheSurfaceReportsTheMovementInPixels) {
  ShowAndSettle();
  std::vector<engine::Vector2> drags;
  // Collects the reports in order; the press and the release are expected to add none.
  hud->tapHandler()->onDrag.Add([&](engine::Vector2 d) { drags.push_back(d); });
  engine::Vector2 start{150, 500};  // over the aim area, clear of every button
  world.In().PressTouch(0, start);
  world.Step();
  world.In().MoveTouch(0, start + engine::Vector2(30, 0));
  world.Step();
  // Positions are absolute but reports are steps: from (30, 0) to (40, -20) past the start gives
  // (10, -20). The release at the same point adds no movement.
  world.In().MoveTouch(0, start + engine::Vector2(40, -20));
  world.Step();
  world.In().ReleaseTouch(0, start + engine::Vector2(40, -20));
  world.Step();
  // Stops here on a wrong count, because the lines below index into the list.
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0], engine::Vector2(30, 0));
  EXPECT_EQ(drags[1], engine::Vector2(10, -20));
}

TEST_F(InGameControllerTest, TheAimAndTheBarsAnswerTheGameplay) {
  ShowAndSettle();
  hud->ShowAim(false);
  EXPECT_FALSE(Active(hud->GetAimProgress().Get()));
  hud->ShowAim(true);
  EXPECT_TRUE(Active(hud->GetAimProgress().Get()));
  hud->SetAimDotColor({1, 0, 0, 1});
  EXPECT_EQ(View().aimDot->color, engine::Color(1, 0, 0, 1));
  // ShowHealthBar hands back something to call on, so HUD calls can be chained.
  hud->ShowHealthBar(true).ShowDamageOverlay(EnemySideEnum::Left);
  EXPECT_TRUE(Active(hud->GetPlayerHealthBar().Get()));
  // Brings the counter's layout up to date before its position is compared.
  View().money->Sync();
  EXPECT_EQ(hud->GetMoneyBarPosition(), View().money->GetTransform().Position());
  // The second argument asks for the instant form, so the result is checked without a step.
  hud->ShowTopBar(false, true);
  EXPECT_FALSE(View().topBar->Owner().IsActiveSelf());
  hud->ShowTopBar(true, true);
  EXPECT_TRUE(View().topBar->Owner().IsActiveSelf());
}

}  // namespace
