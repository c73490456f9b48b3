// The mixer's exposed parameters in decibels (20 log10 of a linear volume, -80 dB for off), their
// round trips, the group tree's gains, and what the shipped mixer holds.

#include "engine/sound/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "sound_fixture.h"

namespace {

using engine::AudioMixer;

// Halving the volume gives 20 * log10(0.5) = -6.0206 dB. A linear 0.0001 lands exactly on -80, and
// everything below it, including zero and negative values that have no logarithm, stays at that
// floor.
TEST(AudioMixerTest, DecibelsAreTwentyLogTenOfTheLinearVolumeAndMinusEightyForOff) {
  struct Case {
    float linear;
    float decibels;
  } cases[] = {
      {1.0f, 0.0f},   {0.5f, -6.0206f}, {0.85f, -1.41162f}, {0.1f, -20.0f},
      {0.0001f, -80}, {0.00001f, -80},  {0.0f, -80},        {-1.0f, -80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linear);
    EXPECT_NEAR(AudioMixer::LinearToDecibels(c.linear), c.decibels, 1e-4);
  }
  EXPECT_EQ(AudioMixer::DecibelsToLinear(-80), 0.0f) << "-80 dB is silence, not 0.0001";
  EXPECT_EQ(AudioMixer::DecibelsToLinear(-120), 0.0f);
  EXPECT_FLOAT_EQ(AudioMixer::DecibelsToLinear(0), 1.0f);
  // Starts at 0.001, which is -60 dB, so no value reaches the floor, where the round trip would
  // give 0. The tolerance scales with v to stay equally strict for quiet volumes.
  for (float v = 0.001f; v <= 1.0f; v *= 1.37f) EXPECT_NEAR(AudioMixer::DecibelsToLinear(AudioMixer::LinearToDecibels(v)), v, v * 1e-5f);
}

class AudioMixerContentTest : public ::testing::Test {
 protected:
  AudioMixerContentTest() {
    // Master at -6.0206 dB halves everything below it. Sound gives no volume and so starts at 0
    // dB, while Music has its own -3 dB.
    dir.Write("audio/mixer.yaml", R"(assets:
  - {type: engine::AudioMixerGroup, name: Master, volume: -6.0206}
  - {type: engine::AudioMixerGroup, name: Sound, parent: Master}
  - {type: engine::AudioMixerGroup, name: Music, parent: Master, volume: -3}
  - type: engine::AudioMixer
    name: Mixer
    groups: [Master, Sound, Music]
    exposed:
      - {name: SoundVolume, group: Sound}
      - {name: MusicVolume, group: Music}
)");
    // Made only after the file is written, since the world loads its content from that folder.
    world = std::make_unique<vantor::test::TestWorld>(dir.Path());
    mixer = world->Engine().GetContent().Asset<AudioMixer>("Mixer");
  }
  // Declared first and so destroyed last: the folder outlives the world that was loaded from it,
  // and the mixer reference goes before both.
  vantor::test::TempDir dir;
  std::unique_ptr<vantor::test::TestWorld> world;
  engine::Ref<AudioMixer> mixer;
};

TEST_F(AudioMixerContentTest, ExposedParametersRoundTripClampAndClear) {
  ASSERT_TRUE(world->Engine().GetContent().Ok());
  ASSERT_TRUE(mixer);
  // Starts at a value that no check below expects, so a call that leaves it alone is noticed.
  float db = 1;
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -3) << "a parameter starts at its group's authored volume";
  // The last value is above 0 dB: a parameter may amplify as well as weaken.
  for (float v : {0.0f, -1.41162f, -23.5f, -80.0f, 12.0f}) {
    ASSERT_TRUE(mixer->SetFloat("SoundVolume", v));
    ASSERT_TRUE(mixer->GetFloat("SoundVolume", db));
    EXPECT_FLOAT_EQ(db, v);
  }
  // Values outside the range are clamped, not refused: -200 becomes -80, and 60 below becomes 20.
  mixer->SetFloat("SoundVolume", -200);
  mixer->GetFloat("SoundVolume", db);
  EXPECT_FLOAT_EQ(db, -80);
  mixer->SetFloat("SoundVolume", 60);
  mixer->GetFloat("SoundVolume", db);
  EXPECT_FLOAT_EQ(db, 20);
  // Clearing returns the parameter to its group's authored volume, which is 0 dB for Sound.
  EXPECT_TRUE(mixer->ClearFloat("SoundVolume"));
  mixer->GetFloat("SoundVolume", db);
  EXPECT_FLOAT_EQ(db, 0);
}

TEST_F(AudioMixerContentTest, UnknownParametersAndNonNumbersChangeNothing) {
  engine::LogCapture capture;
  float db = 42;
  EXPECT_FALSE(mixer->GetFloat("Volume", db));
  // A failed read must leave the caller's variable as it was.
  EXPECT_EQ(db, 42);
  EXPECT_FALSE(mixer->ClearFloat("Volume"));
  EXPECT_FALSE(mixer->SetFloat("Volume", -3));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "exposes no parameter `Volume` (it exposes SoundVolume, MusicVolume)"));
  // NaN has no place in the range to be clamped to, so it is refused and the authored -3 stays.
  EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::nanf("")));
  mixer->GetFloat("MusicVolume", db);
  EXPECT_FLOAT_EQ(db, -3);
}

TEST_F(AudioMixerContentTest, AGroupIsAsLoudAsItselfTimesEveryGroupAboveIt) {
  auto sound = mixer->FindGroup("Sound");
  auto music = mixer->FindGroup("Music");
  ASSERT_TRUE(sound && music);
  // Sound's own gain is 1, so Master's half is what remains. Music gets 0.5 * 0.708, about 0.354.
  EXPECT_NEAR(sound->LinearGain(), 0.5f, 1e-4);
  EXPECT_NEAR(music->LinearGain(), 0.5f * std::pow(10.0f, -3 / 20.0f), 1e-4);
  mixer->SetFloat("SoundVolume", -6.0206f);
  // Half from Sound times half from Master.
  EXPECT_NEAR(sound->LinearGain(), 0.25f, 1e-4);
  mixer->SetFloat("SoundVolume", -80);
  // Compared exactly, because -80 dB counts as silence and not as a very small gain.
  EXPECT_EQ(sound->LinearGain(), 0.0f);
  EXPECT_NEAR(music->LinearGain(), 0.5f * std::pow(10.0f, -3 / 20.0f), 1e-4) << "groups beside it are untouched";
}

TEST(AudioMixerShippedTest, TheGameMixerHasMasterSoundAndMusicAndExposesBothVolumes) {
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  ASSERT_TRUE(world.Engine().GetContent().Ok());
  auto mixers = world.Engine().GetContent().AssetsOf<AudioMixer>();
  // Exactly one mixer must ship, and the next line relies on there being a first one.
  ASSERT_EQ(mixers.size(), 1u);
  auto& m = *mixers[0];
  auto master = m.FindGroup("Master");
  ASSERT_TRUE(master);
  EXPECT_FALSE(master->parent);
  for (const char* group : {"Sound", "Music"}) {
    auto g = m.FindGroup(group);
    ASSERT_TRUE(g) << group;
    EXPECT_EQ(g->parent, master) << group;
  }
  for (auto [parameter, group] : {std::pair{"SoundVolume", "Sound"}, std::pair{"MusicVolume", "Music"}}) {
    float db = 1;
    ASSERT_TRUE(m.GetFloat(parameter, db)) << parameter;
    // Both volumes ship at 0 dB, so a player's setting is not added to an authored offset.
    EXPECT_EQ(db, 0);
    m.SetFloat(parameter, AudioMixer::LinearToDecibels(0.85f));
    // The gain includes Master's, so 0.85 comes out only if Master ships at 0 dB as well.
    EXPECT_NEAR(m.FindGroup(group)->LinearGain(), 0.85f, 1e-5) << parameter;
  }
}

}  // namespace
