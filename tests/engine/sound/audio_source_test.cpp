// Audio sources: playback that follows the run's clock (mixed on the loopback device, or counted
// in silence), pause and resume, the application's pause, roll-off with distance, the mixer and
// priorities in the mix, and sources that stop when their object goes.

#include "engine/sound/audio_source.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "sound_fixture.h"

namespace {

using engine::AudioRolloffMode;
using engine::AudioSource;
using Output = engine::SoundModule::Output;
using vantor::test::SoundWorld;
using vantor::test::Tone;

// Length of one world step in seconds: 60 steps make a second, and the tests turn step counts into
// clip positions with it.
constexpr float kFrame = 1.0f / 60;

TEST(DistanceAttenuationTest, LinearAndLogarithmicRollOff) {
  // Linear falls from 1 at min to 0 at max: for 2..6 at distance 3 it is (6 - 3) / (6 - 2) = 0.75.
  // With min equal to max there is no slope to divide by, and anything beyond is silent.
  // Logarithmic is min / distance and stops falling at max: for 2..10 at distance 20 it stays at 2
  // / 10 = 0.2. A min of 0 gives silence.
  struct Case {
    AudioRolloffMode mode;
    float min, max, distance, gain;
  } cases[] = {
      {AudioRolloffMode::Linear, 2, 6, 0, 1},     {AudioRolloffMode::Linear, 2, 6, 2, 1},
      {AudioRolloffMode::Linear, 2, 6, 3, 0.75f}, {AudioRolloffMode::Linear, 2, 6, 4, 0.5f},
      {AudioRolloffMode::Linear, 2, 6, 6, 0},     {AudioRolloffMode::Linear, 2, 6, 60, 0},
      {AudioRolloffMode::Linear, 3, 3, 4, 0},     {AudioRolloffMode::Logarithmic, 1, 500, 0.5f, 1},
      {AudioRolloffMode::Logarithmic, 1, 500, 4, 0.25f}, {AudioRolloffMode::Logarithmic, 2, 10, 8, 0.25f},
      {AudioRolloffMode::Logarithmic, 2, 10, 20, 0.2f},  {AudioRolloffMode::Logarithmic, 0, 10, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.mode == AudioRolloffMode::Linear ? "linear" : "log") << " " << c.min << ".."
                                    << c.max << " at " << c.distance);
    EXPECT_NEAR(engine::DistanceAttenuation(c.mode, c.min, c.max, c.distance), c.gain, 1e-6);
  }
}

// Runs every test below once on the loopback device and once in silence, so both ways of keeping
// time must give the same positions and states.
class PlaybackTest : public ::testing::TestWithParam<Output> {};

TEST_P(PlaybackTest, PositionFollowsTheClockAndAOneShotEndsAtItsLength) {
  SoundWorld w(GetParam());
  AudioSource& s = w.Source(Tone("tone", 1.0f));
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.Time(), 0);
  w.world.Step(30);
  EXPECT_NEAR(s.Time(), 0.5f, 1e-4);
  EXPECT_EQ(w.sound->PlayingVoices(), 1);
  // This makes 59 frames, just under the clip's one second; the two frames below carry it past the
  // end.
  w.world.Step(29);
  EXPECT_TRUE(s.IsPlaying());
  w.world.Step(2);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_FLOAT_EQ(s.Time(), 1.0f) << "a clip that played out reads its length";
  EXPECT_EQ(w.sound->PlayingVoices(), 0);
  // Stopping rewinds to 0, unlike playing out, which leaves the position at the end.
  s.Stop();
  EXPECT_EQ(s.Time(), 0);
}

TEST_P(PlaybackTest, LoopsWrapPitchSpeedsUpAndTimeCanBeSet) {
  SoundWorld w(GetParam());
  AudioSource& looped = w.Source(Tone("tone", 0.5f), "looped");
  looped.loop = true;
  looped.Play();
  AudioSource& fast = w.Source(Tone("long", 2.0f), "fast");
  fast.pitch = 2;
  fast.Play();
  w.world.Step(42);  // 0.7 s
  EXPECT_TRUE(looped.IsPlaying());
  // 0.7 s into a 0.5 s loop is 0.2 s into its second round. At pitch 2 the other clip has moved
  // 1.4 s in the same time.
  EXPECT_NEAR(looped.Time(), 0.2f, 2e-3);
  EXPECT_NEAR(fast.Time(), 1.4f, 2e-3);

  fast.SetTime(0.25f);
  EXPECT_NEAR(fast.Time(), 0.25f, 1e-3);
  w.world.Step(6);
  // Six frames at pitch 2 cover twelve frames of the clip, so 0.25 becomes 0.45.
  EXPECT_NEAR(fast.Time(), 0.25f + 12 * kFrame, 2e-3);

  fast.Stop();
  fast.SetTime(1.5f);
  EXPECT_FLOAT_EQ(fast.Time(), 1.5f) << "a time set while stopped is where the next play starts";
  // Back to normal speed, so the six frames below add 0.1 s to the 1.5 s starting point.
  fast.pitch = 1;
  fast.Play();
  w.world.Step(6);
  EXPECT_NEAR(fast.Time(), 1.6f, 2e-3);
  fast.SetTime(99);
  // A time beyond the end must not leave the clip, which is 2 s long.
  EXPECT_LE(fast.Time(), 2.0f);
}

TEST_P(PlaybackTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  SoundWorld w(GetParam());
  AudioSource& s = w.Source(Tone("tone", 1.0f));
  s.Play();
  w.world.Step(12);
  s.Pause();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(s.IsPaused());
  float at = s.Time();
  // Two seconds, twice the clip's length: a source that secretly kept counting would have ended by
  // now.
  w.world.Step(120);
  EXPECT_FLOAT_EQ(s.Time(), at) << "a paused source never ends";
  // A paused source does not count as a playing voice.
  EXPECT_EQ(w.sound->PlayingVoices(), 0);
  s.UnPause();
  EXPECT_TRUE(s.IsPlaying());
  w.world.Step(6);
  EXPECT_NEAR(s.Time(), at + 6 * kFrame, 1e-3);
}

TEST_P(PlaybackTest, TheApplicationsPauseStopsEverySoundAndResumesIt) {
  SoundWorld w(GetParam());
  AudioSource& s = w.Source(Tone("tone", 1.0f));
  // Looping keeps the clip from ending by itself, so a stop could only come from the pause.
  s.loop = true;
  s.Play();
  w.world.Step(6);
  float at = s.Time();
  w.world.Engine().SetApplicationPaused(true);
  float peak = w.PeakOver(60);
  EXPECT_EQ(peak, 0.0f);
  EXPECT_FLOAT_EQ(s.Time(), at);
  EXPECT_TRUE(s.IsPlaying()) << "to the game the sound still plays; only the device waits";
  w.world.Engine().SetApplicationPaused(false);
  w.world.Step(6);
  EXPECT_NEAR(s.Time(), at + 6 * kFrame, 2e-3) << "no paused time is counted";
  // Only the loopback device produces a mix to measure; in silence the clock checks above have to
  // do.
  if (GetParam() == Output::Loopback) EXPECT_GT(w.PeakOver(3), 0.1f);
}

TEST_P(PlaybackTest, ASourceStopsWithItsObjectOrWhenDisabled) {
  SoundWorld w(GetParam());
  AudioSource& a = w.Source(Tone("tone", 1.0f), "a");
  a.loop = true;
  a.Play();
  AudioSource& b = w.Source(Tone("tone", 1.0f), "b");
  b.loop = true;
  b.Play();
  w.world.Step(3);
  // The two ways of stopping differ in timing. Deactivating b silences it within the call, while a
  // is only checked after the frame in which its object is freed.
  engine::Destroy(&a.Owner());
  b.Owner().SetActive(false);
  EXPECT_FALSE(b.IsPlaying());
  w.world.Step();
  EXPECT_EQ(w.sound->PlayingVoices(), 0);
  EXPECT_EQ(w.PeakOver(6), 0.0f);
  b.Owner().SetActive(true);
  EXPECT_FALSE(b.IsPlaying()) << "only a source that plays on enable starts again by itself";
}

// Names the runs after their output instead of a bare index, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Outputs, PlaybackTest, ::testing::Values(Output::Loopback, Output::Silent),
                         [](const auto& info) { return info.param == Output::Loopback ? "Loopback" : "Silent"; });

TEST(AudioSourceTest, DeviceSourcesOfDestroyedObjectsAreReused) {
  SoundWorld w;
  auto clip = Tone("tone", 1.0f);
  // More plays than the device has sources: each dead one must give its source back.
  for (int i = 0; i < 300; ++i) {
    AudioSource& s = w.Source(clip);
    s.Play();
    w.world.Step();
    engine::Destroy(&s.Owner());
  }
  // Objects are freed at the end of a frame, so the last one destroyed needs this step before its
  // source is back.
  w.world.Step();
  AudioSource& last = w.Source(clip);
  last.Play();
  // Had the device run out of sources, this last one would stay silent.
  EXPECT_GT(w.PeakOver(3), 0.1f);
}

TEST(AudioSourceTest, PlacedSourcesFadeWithDistanceAndBlend) {
  SoundWorld w;
  engine::SceneObject& ears = w.world.Make("ears");
  ears.AddComponent<engine::AudioListener>();
  ears.GetTransform().SetPosition({10, 0, 0});
  auto clip = Tone("tone", 1.0f);
  AudioSource& s = w.Source(clip);
  // Looping keeps the one-second clip sounding through all the cases.
  s.loop = true;
  s.rolloffMode = AudioRolloffMode::Linear;
  s.minDistance = 2;
  s.maxDistance = 6;
  s.Play();
  // The listener stands at x = 10, so {10, 0, 4} is 4 units away and gets (6 - 4) / (6 - 2) = 0.5.
  // Blend 0 ignores distance altogether. Blend 0.5 mixes both halfway: 0.5 * 1 + 0.5 * 0.5 = 0.75.
  struct Case {
    float blend;
    engine::Vector3 at;
    float gain;
  } cases[] = {
      {1, {10, 0, 1}, 1}, {1, {11, 0, 0}, 1}, {1, {10, 0, 4}, 0.5f}, {1, {10, 0, -5}, 0.25f}, {1, {10, 9, 0}, 0},
      {0, {10, 9, 0}, 1}, {0.5f, {10, 0, 4}, 0.75f},
  };
  float reference = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "blend " << c.blend << " at " << c.at.x << "," << c.at.y << "," << c.at.z);
    s.spatialBlend = c.blend;
    s.Owner().GetTransform().SetPosition(c.at);
    w.world.Step();
    EXPECT_NEAR(s.AudibleGain(), c.gain, 1e-5);
    float peak = w.PeakOver(3);
    // The first case is straight ahead at full gain, so its peak stands for gain 1 and later peaks
    // divided by it can be compared with gains. Another case put first would break this.
    if (reference == 0) reference = peak;
    // Straight ahead, panning leaves the level alone, so the mix shows the roll-off.
    if (c.at.x == 10 && c.at.y == 0 && c.at.z > 0) EXPECT_NEAR(peak / reference, c.gain, 0.03);
    if (c.gain == 0) EXPECT_EQ(peak, 0.0f);
  }
  // Turned to face +x, the listener hears a source 4 units along +x straight ahead.
  ears.GetTransform().SetRotation(engine::Euler(0, 90, 0));
  s.spatialBlend = 1;
  s.Owner().GetTransform().SetPosition({14, 0, 0});
  w.world.Step();
  // From x = 10 to x = 14 is 4 units, the same distance and gain as in the table.
  EXPECT_NEAR(s.AudibleGain(), 0.5f, 1e-5);
  EXPECT_NEAR(w.PeakOver(3) / reference, 0.5f, 0.03) << "a source off to one side would pan louder into one ear";
}

TEST(AudioSourceTest, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  // Uses the plain world, so that the log capture is already open when the sound module is added
  // and reports its output.
  vantor::test::TestWorld world;
  engine::LogCapture capture;
  engine::SoundModule::Options o;
  o.output = Output::Silent;
  auto& sound = world.Engine().AddModule<engine::SoundModule>(world.Engine(), o);
  EXPECT_EQ(sound.ActiveOutput(), Output::Silent);
  EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "the game plays silently"));
  // Running silently by choice is a normal mode and must not look like a problem in the log.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning) + capture.Count(engine::LogLevel::Error), 0u);
}

TEST(AudioSourceTest, TheMixerGroupsSetHowLoudASourceIs) {
  vantor::test::TempDir dir;
  dir.Write("audio/mixer.yaml", R"(assets:
  - {type: engine::AudioMixerGroup, name: Master}
  - {type: engine::AudioMixerGroup, name: Sound, parent: Master}
  - {type: engine::AudioMixer, name: Mixer, groups: [Master, Sound], exposed: [{name: SoundVolume, group: Sound}]}
)");
  SoundWorld w(Output::Loopback, dir.Path());
  auto mixer = w.world.Engine().GetContent().Asset<engine::AudioMixer>("Mixer");
  ASSERT_TRUE(mixer);
  AudioSource& s = w.Source(Tone("tone", 1.0f));
  s.output = mixer->FindGroup("Sound");
  s.loop = true;
  // The source's own volume is in both measurements and cancels out of the ratios below.
  s.volume = 0.8f;
  s.Play();
  w.world.Step();
  float full = w.PeakOver(3);
  // Asserted, because a silent reference would make the division below meaningless.
  ASSERT_GT(full, 0.1f);
  // Half the volume is about -6.02 dB, which must come back as half the peak.
  mixer->SetFloat("SoundVolume", engine::AudioMixer::LinearToDecibels(0.5f));
  w.world.Step();
  EXPECT_NEAR(w.PeakOver(3) / full, 0.5f, 0.02);
  mixer->SetFloat("SoundVolume", -80);
  w.world.Step();
  EXPECT_EQ(w.PeakOver(3), 0.0f);
  EXPECT_TRUE(s.IsPlaying()) << "a silenced group still plays on";
}

TEST(AudioSourceTest, WhenTooManyPlayTheLeastImportantGoQuiet) {
  // The last argument leaves room for a single audible voice, so the two sources compete for it.
  SoundWorld w(Output::Loopback, {}, 1);
  auto clip = Tone("tone", 1.0f);
  AudioSource& important = w.Source(clip, "important");
  important.volume = 0.5f;
  // The lower number is the more important: 0 wins over 200.
  important.priority = 0;
  important.loop = true;
  AudioSource& loud = w.Source(clip, "loud");
  loud.priority = 200;
  loud.loop = true;
  loud.Play();
  w.world.Step();
  float alone = w.PeakOver(3);
  important.Play();
  w.world.Step();
  // The quieter source at volume 0.5 gives half the earlier peak. If loudness decided, the ratio
  // would stay at 1, and both together would not give a half either.
  EXPECT_NEAR(w.PeakOver(3) / alone, 0.5f, 0.02) << "only the important, quieter voice is heard";
  EXPECT_TRUE(loud.IsPlaying());
  // Losing the contest only mutes a source. It still counts as playing and keeps its place.
  EXPECT_EQ(w.sound->PlayingVoices(), 2);
  important.Stop();
  w.world.Step();
  // With its rival gone, the muted source is heard again without a new Play.
  EXPECT_NEAR(w.PeakOver(3) / alone, 1.0f, 0.02);
}

TEST(AudioSourceTest, WithoutAClipNothingPlaysAndAMissingOneWarnsOnce) {
  SoundWorld w;
  engine::SceneObject& o = w.world.Make("o");
  AudioSource& s = *o.AddComponent<AudioSource>();
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  engine::LogCapture capture;
  s.clipName = "no_such_sound";
  s.Play();
  // The repeat is deliberate: the same missing clip must not warn a second time.
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "No sound clip `no_such_sound`"));

  // Drops the missing-clip warning, so the check at the end sees only messages from here on.
  capture.Clear();
  o.SetActive(false);
  // Now there is a valid clip, so the refusal can only come from the inactive object.
  s.SetClip(Tone("tone", 1));
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "it is disabled or its object is inactive"));
}

TEST(AudioSourceTest, TheEngineDroneTemplateHumsWhileEnabled) {
  SoundWorld w(Output::Loopback, vantor::test::ShippedContent());
  engine::Content& content = w.world.Engine().GetContent();
  ASSERT_TRUE(content.Ok());
  engine::SceneObject* drone = content.FindTemplate("templates/backdrop/engine_drone");
  ASSERT_TRUE(drone);
  engine::SceneObject& copy = engine::Instantiate(*drone);
  auto source = copy.GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  // Nobody called Play and no frame has run: the copy starts by itself when it is enabled inside
  // Instantiate.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->loop);
  // Asserted first, since the next line reads through it.
  ASSERT_TRUE(source->output);
  EXPECT_EQ(source->output->Name(), "Sound");
  ASSERT_TRUE(source->Clip());
  EXPECT_EQ(source->Clip()->Name(), "engine_drone");
  // Two and a half clip lengths, by which time a clip that does not loop would have ended.
  w.world.StepSeconds(source->Clip()->Length() * 2.5f);
  EXPECT_TRUE(source->IsPlaying()) << "the drone loops";
  EXPECT_GT(w.PeakOver(3), 0.01f);
  copy.SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  copy.SetActive(true);
  // Switching it back on starts the sound again, unlike sources that were started by Play.
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
