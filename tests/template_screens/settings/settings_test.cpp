// The settings popup and the rate-us popup on the shipped content, with the real sound manager
// listening as it does in the game: each switch is written to prefs.db at once, heard by the sound
// manager in the same frame, and read back by a new engine over the same save; the version line;
// the hand-over to rate-us and back; stars, the toast without a star, the smiley and the logged
// rating; the maybe-later button that a rating keeps away; and the popup moving while paused.

#include <memory>
#include <string>

#include "audio/sound_manager.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/time.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/sound_module.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/settings/rate_us_controller.h"
#include "template_screens/settings/settings_controller.h"
#include "template_screens/settings/settings_toggle.h"
#include "template_screens/settings/star_button.h"
#include "template_screens/template_popups_fixture.h"

namespace {

using Korvane::RateUsController;
using Korvane::SettingsController;
using Korvane::SettingsToggle;
using Lumo::Audio::SoundManager;

/// The template screens' world over a save folder, with the controllers the settings popup reaches
/// made in the game's order and then the sound manager from its template, which starts listening
/// to the Menu's switches on its first frame.
class SettingsWorld : public vantor::test::TemplatePopupsWorld {
 public:
  explicit SettingsWorld(const std::filesystem::path& save = {})
      : TemplatePopupsWorld(vantor::test::ShippedContent(), save) {
    engine::Engine& e = world.Engine();
    engine::SoundModule::Options o;
    o.output = engine::SoundModule::Output::Loopback;
    e.AddModule<engine::SoundModule>(e, o);
    e.GetContent().ActivateAssets();
    Toast();
    settings = menu->Create<SettingsController>();
    rateUs = menu->Create<RateUsController>();
    engine::SceneObject& made = e.Instantiate(*e.GetContent().FindTemplate("templates/audio/sound_manager"));
    sound = made.GetComponent<SoundManager>();
    world.Step();
  }
  Korvane::SettingsView& View() { return *settings->View(); }
  float SoundDecibels() {
    float db = 1000;
    world.Engine().GetContent().Asset<engine::AudioMixer>("AudioMixer")->GetFloat(
        SoundManager::SOUND_VOLUME_EXPOSED_NAME, db);
    return db;
  }

  std::shared_ptr<SettingsController> settings;
  std::shared_ptr<RateUsController> rateUs;
  engine::Ref<SoundManager> sound;
};

float KnobX(const SettingsToggle& t) { return t.sprToggle->GetTransform().LocalPosition().x; }

TEST(SettingsPopup, TheSwitchesAreSavedHeardAtOnceAndKeptAcrossARestart) {
  vantor::test::TempDir save;
  {
    SettingsWorld w(save.Path());
    ASSERT_TRUE(w.sound);
    int changes = 0;
    w.settings->EventSettingsChanged.Add([&] { ++changes; });
    w.settings->Show();
    w.world.StepSeconds(0.6);
    SettingsToggle& sounds = *w.View().toggleSounds;
    SettingsToggle& vibro = *w.View().toggleVibro;
    EXPECT_TRUE(sounds.Value());
    EXPECT_TRUE(vibro.Value());
    EXPECT_FLOAT_EQ(KnobX(sounds), 42);
    EXPECT_NEAR(w.SoundDecibels(), 0, 1e-3);
    EXPECT_EQ(w.View().lblVersion->Text(), "Ver " + SettingsController::ApplicationVersion() + " (build 1)");

    w.Tap(sounds);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(w.Record().enableSounds);
    EXPECT_FALSE(w.sound->SoundEnabled()) << "heard in the frame of the tap";
    EXPECT_NEAR(w.SoundDecibels(), -80, 1e-3);
    w.Tap(vibro);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(w.Record().enableVibro);
    EXPECT_FALSE(w.Record().enableSounds);
    // The knobs slide to the off side, the tracks clear.
    w.world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(KnobX(sounds), -42);
    EXPECT_FLOAT_EQ(KnobX(vibro), -42);
    EXPECT_NEAR(sounds.sprBackground->Alpha(), 0, 1e-3);
    EXPECT_FALSE(sounds.Value());

    int nexts = 0;
    w.settings->OnNext([&] { ++nexts; });
    w.Tap(*w.View().btnClose);
    w.world.StepSeconds(0.2);
    EXPECT_EQ(nexts, 0);
    w.world.StepSeconds(0.1);
    EXPECT_EQ(nexts, 1);
    w.world.StepSeconds(1);
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(w.View().Active());
  }
  {
    // A new engine over the same prefs.db.
    SettingsWorld w(save.Path());
    EXPECT_FALSE(w.sound->SoundEnabled());
    EXPECT_NEAR(w.SoundDecibels(), -80, 1e-3);
    int changes = 0;
    w.settings->EventSettingsChanged.Add([&] { ++changes; });
    w.settings->Show();
    SettingsToggle& sounds = *w.View().toggleSounds;
    EXPECT_FALSE(sounds.Value());
    EXPECT_FALSE(w.View().toggleVibro->Value());
    EXPECT_FLOAT_EQ(KnobX(sounds), -42) << "drawn at once, without a slide";
    EXPECT_EQ(sounds.sprIcon->SpriteName(), "sound_off");
    w.world.StepSeconds(0.6);
    // Twice back and forth: the saved value again, and two changes heard.
    w.Tap(sounds);
    EXPECT_TRUE(w.sound->SoundEnabled());
    EXPECT_TRUE(w.Record().enableSounds);
    EXPECT_EQ(sounds.sprIcon->SpriteName(), "sound_on");
    w.Tap(sounds);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(w.Record().enableSounds);
    EXPECT_FALSE(w.sound->SoundEnabled());
  }
}

TEST(SettingsPopup, ASwitchWithoutALookForItsStateDrawsBare) {
  SettingsWorld w;
  SettingsToggle& sounds = *w.View().toggleSounds;
  sounds.states = {{SettingsToggle::State::On, 42, 1, "sound_on"}};
  sounds.SetValueNow(false);
  EXPECT_FLOAT_EQ(KnobX(sounds), 0);
  EXPECT_FLOAT_EQ(sounds.sprBackground->Alpha(), 0);
  EXPECT_FALSE(sounds.sprIcon->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(sounds.sprToggle->GetTransform().LocalPosition().y, -2);
}

TEST(SettingsPopup, OnlyTheSettingsPopupMovesWhileTheGameIsPaused) {
  SettingsWorld w;
  engine::Time::SetTimeScale(0);
  w.settings->Show();
  w.world.StepSeconds(0.6);
  EXPECT_NEAR(w.View().popup->Alpha(), 1, 1e-3);
  EXPECT_NEAR(w.View().background->Alpha(), 0.75f, 1e-3);
  w.Tap(*w.View().toggleSounds);
  w.world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(KnobX(*w.View().toggleSounds), -42);
  w.rateUs->Show();
  w.world.StepSeconds(0.6);
  EXPECT_NEAR(w.rateUs->View()->popup->Alpha(), 0, 1e-3) << "rate-us follows game time";
  engine::Time::SetTimeScale(1);
}

// ---- rate-us ----

TEST(RateUsPopup, OpenedFromSettingsItRatesLogsAndBringsFreshSettingsBack) {
  SettingsWorld w;
  engine::LogCapture log;
  w.settings->Show();
  w.world.StepSeconds(0.6);
  w.Tap(*w.View().btnRateUs);
  Korvane::RateUsView& rate = *w.rateUs->View();
  ASSERT_EQ(rate.Stars().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rate.Stars()[static_cast<size_t>(i)]->Index, i);
    EXPECT_FLOAT_EQ(rate.Stars()[static_cast<size_t>(i)]->GetTransform().LocalPosition().x,
                    (static_cast<float>(i) - 2) * rate.interval);
  }
  w.world.StepSeconds(0.6);
  EXPECT_FALSE(w.View().Active());
  EXPECT_TRUE(rate.Active());

  // Rating with no star asks for one; the popup stays.
  w.Tap(*rate.btnRate);
  EXPECT_EQ(w.ToastText(), "Tap on a star to rate us :)");
  EXPECT_TRUE(rate.HasHandlers());

  // Star 4, then star 1: stars 0 and 1 stay, the others shrink away.
  w.Tap(*rate.Stars()[4]);
  EXPECT_EQ(rate.GetStarsAmount(), 5);
  w.world.StepSeconds(0.3);
  w.Tap(*rate.Stars()[1]);
  EXPECT_EQ(rate.GetStarsAmount(), 2);
  w.world.StepSeconds(0.3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(rate.Stars()[static_cast<size_t>(i)]->sprStar->Owner().IsActiveSelf(), i <= 1) << i;
  w.Tap(*rate.Stars()[2]);

  // The settings record changes while rate-us is open: settings comes back with it.
  Korvane::SaveBox box = w.Record();
  box.enableVibro = false;
  Korvane::SaveBoxLoader::Write(box);

  // Rated at about 1.4 s, before the maybe-later button's 2.5 s: it never comes.
  w.Tap(*rate.btnRate);
  w.Tap(*rate.btnRate);  // a second press while the smiley floats: the rating is already made
  EXPECT_TRUE(rate.sprSmile->Owner().IsActiveSelf());
  EXPECT_EQ(rate.sprSmile->SpriteName(), rate.ratingSmiles[3]);
  w.world.StepSeconds(1.2);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Set rating 3"));
  w.world.StepSeconds(0.1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Set rating 3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "System rating popup is not implemented yet!"));
  w.world.StepSeconds(0.15);
  EXPECT_FALSE(w.View().Active());
  w.world.StepSeconds(0.15);
  EXPECT_TRUE(w.View().Active()) << "settings again, 0.25 s after rate-us began to hide";
  EXPECT_FALSE(w.View().toggleVibro->Value());
  EXPECT_FALSE(rate.btnMaybeLater->Owner().IsActiveSelf());
  w.world.StepSeconds(2);
  EXPECT_FALSE(rate.btnMaybeLater->Owner().IsActiveSelf());
  EXPECT_FALSE(rate.Active());
  int ratings = 0;
  for (const std::string& text : log.Texts(engine::LogLevel::Info)) ratings += text.find("Set rating") != std::string::npos;
  EXPECT_EQ(ratings, 1);
}

TEST(RateUsPopup, MaybeLaterComesAfterTwoAndAHalfSecondsAndCloses) {
  SettingsWorld w;
  int nexts = 0;
  // A callback set again before the popup closes replaces the first one.
  w.rateUs->OnNext([&] { nexts += 100; }).OnNext([&] { ++nexts; }).Show();
  Korvane::RateUsView& rate = *w.rateUs->View();
  w.world.StepSeconds(2.4);
  EXPECT_FALSE(rate.btnMaybeLater->Owner().IsActiveSelf());
  w.world.StepSeconds(0.2);
  EXPECT_TRUE(rate.btnMaybeLater->Owner().IsActiveSelf());
  w.world.StepSeconds(0.3);
  w.Tap(*rate.btnMaybeLater);
  w.world.StepSeconds(0.3);
  EXPECT_EQ(nexts, 1);
  w.world.StepSeconds(1);
  EXPECT_FALSE(rate.Active());
  // A rating that the smiley table has no entry for shows none; the popup still closes.
  w.rateUs->OnNext([&] { ++nexts; }).Show();
  w.world.StepSeconds(0.6);
  // Stars chosen again while they shrink away stay: the shrink that was under way is dropped.
  w.Tap(*rate.Stars()[4]);
  w.world.StepSeconds(0.3);
  w.Tap(*rate.Stars()[0]);
  w.Tap(*rate.Stars()[3]);
  w.world.StepSeconds(0.3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(rate.Stars()[static_cast<size_t>(i)]->sprStar->Owner().IsActiveSelf(), i <= 3) << i;
  EXPECT_EQ(rate.GetStarsAmount(), 4);
  rate.ratingSmiles.resize(2);
  w.Tap(*rate.Stars()[4]);
  w.Tap(*rate.btnRate);
  EXPECT_FALSE(rate.sprSmile->Owner().IsActiveSelf());
  w.world.StepSeconds(1.6);
  EXPECT_EQ(nexts, 2);
}

}  // namespace
