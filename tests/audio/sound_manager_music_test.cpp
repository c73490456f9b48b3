// Music through the sound manager: a fade-out of the current track followed by a fade-in, a
// crossfade, the music switch, a queued track that starts when the current one is about to end,
// and stopping a track before it has started. Each start leaves one track sounding in the end.

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "audio_world.h"
#include "engine/base/log.h"
#include "engine/sound/audio_clip.h"

namespace {

using Lumo::Audio::SoundManager;
using vantor::test::AudioContent;
using vantor::test::AudioWorld;

// Plays music on a clock the tests step by hand and reads back the registered entries, the source
// volumes and the number of sounding voices. The fixture pools both tracks first, so a start by
// name registers its entry before the call returns. A test then requests one or more starts, lets
// time pass with Step or StepSeconds, and looks at which ids are left and how loud they are. A
// track can be registered and silent while it waits for an older one to fade, so registration and
// playing are checked separately.
constexpr float kFull = 0.85f;  // the default music volume

class MusicTest : public ::testing::Test {
 protected:
  MusicTest() : w(content.Path()), m(w.Manager()) {
    // Both tracks pooled, so that a start by name happens inside the call.
    for (const char* name : {"music_menu", "music_battle"}) w.Library().GetMusicClip(name, [](const auto&) {});
    // The clips requested above arrive in this step. Without it the first start in a test would
    // still be loading when the call returns, and its id would have no entry yet.
    w.Step();
  }

  /// The registered music entries, by id.
  std::vector<int32_t> Tracks() {
    // Ids are collected in the order of the manager's container. The queued-track test relies on
    // this when it expects the older id before the newer one.
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : m.SourceMedia())
      if (entry.IsMusic) ids.push_back(id);
    return ids;
  }
  // The id must already have a source, because the pointer is used without a check. A waiting
  // track qualifies: it has a source at volume 0.
  float Volume(int32_t id) { return w.Source(id)->volume; }

  // Members are constructed in this order: the world takes its path from the content, and the
  // manager reference comes from the world. Reordering them would break the constructor.
  AudioContent content;
  AudioWorld w;
  SoundManager& m;
};

TEST_F(MusicTest, ATrackStartedWithAFadeWaitsForTheOldOneToFadeOut) {
  int menu = m.PlayMusicClip("music_menu");
  ASSERT_EQ(m.SourceMedia().count(menu), 1u) << "a pooled track starts inside the call, under the id returned";
  EXPECT_TRUE(m.IsMusicClipPlaying(menu));
  EXPECT_FLOAT_EQ(Volume(menu), kFull);
  w.Step();

  int battle = m.PlayMusicClip("music_battle", 2);
  ASSERT_EQ(m.SourceMedia().count(battle), 1u);
  EXPECT_FALSE(m.IsMusicClipPlaying(battle));
  EXPECT_EQ(Volume(battle), 0);
  w.StepSeconds(1);
  // Halfway through the 2 s fade the volume should be 0.85 / 2 = 0.425. The tolerance of 0.03
  // equals about 0.07 s of fading, which leaves room for whole frames.
  EXPECT_NEAR(Volume(menu), kFull / 2, 0.03f);
  m.PlayAudioClip("button_click");  // a start scans for ended plays: the waiting track is not one
  w.Step();
  EXPECT_EQ(m.SourceMedia().count(battle), 1u);
  w.StepSeconds(1.05);
  EXPECT_EQ(m.SourceMedia().count(menu), 0u) << "removed at the end of its fade";
  EXPECT_TRUE(m.IsMusicClipPlaying(battle));
  EXPECT_TRUE(m.IsMusicClipPlaying(std::string("music_battle")));
  w.StepSeconds(1);
  // The fade-in began somewhere inside the previous 1.05 s, when the old track was removed, so the
  // tolerance here is wider than for the fade-out.
  EXPECT_NEAR(Volume(battle), kFull / 2, 0.05f);
  w.StepSeconds(1.05);
  EXPECT_FLOAT_EQ(Volume(battle), kFull);
  EXPECT_EQ(Tracks(), std::vector<int32_t>{battle});
}

TEST_F(MusicTest, WithoutACurrentTrackAFadedStartBeginsAtOnce) {
  EXPECT_FALSE(m.StopPlayMusic(1)) << "no current track";
  int menu = m.PlayMusicClip("music_menu", 2, true, 0.5f);
  EXPECT_TRUE(m.IsMusicClipPlaying(menu));
  EXPECT_LT(Volume(menu), 0.02f);
  w.StepSeconds(1);
  // The track's own volume multiplies the music volume: 0.5 * 0.85 = 0.425 is the target, and half
  // of the 2 s fade gives 0.2125.
  EXPECT_NEAR(Volume(menu), 0.5f * kFull / 2, 0.02f);
  w.StepSeconds(1.05);
  EXPECT_FLOAT_EQ(Volume(menu), 0.5f * kFull);
}

TEST_F(MusicTest, ACrossfadeSoundsBothTracksUntilTheOldOneHasFaded) {
  int menu = m.PlayMusicClip("music_menu");
  w.Step();
  int battle = m.PlayMusicClipWithMix("music_battle", 5);
  EXPECT_TRUE(m.IsMusicClipPlaying(battle));
  w.StepSeconds(2.5);
  EXPECT_TRUE(m.IsMusicClipPlaying(menu));
  EXPECT_NEAR(Volume(menu), kFull / 2, 0.03f);
  EXPECT_NEAR(Volume(battle), kFull / 2, 0.03f);
  EXPECT_EQ(w.sound->PlayingVoices(), 2);
  w.StepSeconds(2.6);
  EXPECT_EQ(Tracks(), std::vector<int32_t>{battle});
  EXPECT_FLOAT_EQ(Volume(battle), kFull);
  // The entry is already gone after the fade (2.5 + 2.6 = 5.1 s of 5 s), but the voice count is
  // read one step later, so that the mixer has dropped the old voice.
  w.Step();
  EXPECT_EQ(w.sound->PlayingVoices(), 1);
}

TEST_F(MusicTest, SwitchedOffMusicStartsSilentAndComesUpWhenSwitchedOn) {
  m.SetMusicEnabled(false);
  int menu = m.PlayMusicClip("music_menu", 0, true, 0.6f);
  EXPECT_TRUE(m.IsMusicClipPlaying(menu));
  EXPECT_EQ(Volume(menu), 0);
  m.SetMusicEnabled(true);
  // The track's own volume survives the silent start: 0.6 * 0.85 = 0.51 is applied inside the
  // switch call, with no step in between.
  EXPECT_FLOAT_EQ(Volume(menu), 0.6f * kFull);
}

TEST_F(MusicTest, AQueuedTrackStartsWhenTheCurrentOneIsAboutToEnd) {
  int menu = m.PlayMusicClip("music_menu");
  engine::AudioSource& current = *w.Source(menu);
  const float length = current.Clip()->Length();
  // Leaves 6.5 s to play. A queued start with a 3 s fade is due once about 3 s remain, so nothing
  // happens in the first 3.5 s, and the next second crosses the limit.
  current.SetTime(length - 6.5f);
  std::vector<size_t> tracksAtCompletion;
  // The handler records the number of tracks at the moment of the event, which is how the order of
  // completion and queued start becomes visible afterwards.
  m.OnMusicPlayCompleted.Add([&] { tracksAtCompletion.push_back(Tracks().size()); });

  int replaced = m.PlayMusicClipAfterCurrent("music_menu", 3);
  int battle = m.PlayMusicClipAfterCurrent("music_battle", 3);
  EXPECT_GT(battle, replaced) << "a later request replaces an earlier one";
  EXPECT_EQ(Tracks(), std::vector<int32_t>{menu});
  w.StepSeconds(3.5);
  EXPECT_EQ(Tracks(), std::vector<int32_t>{menu}) << "more than 3 s are left at every check so far";
  EXPECT_TRUE(tracksAtCompletion.empty());
  w.StepSeconds(1);
  EXPECT_EQ(tracksAtCompletion, std::vector<size_t>{1}) << "the completion comes before the queued start";
  EXPECT_EQ(Tracks(), (std::vector<int32_t>{menu, battle}));
  EXPECT_FALSE(m.IsMusicClipPlaying(battle)) << "it starts once the old track has faded out";
  w.StepSeconds(3);
  EXPECT_EQ(Tracks(), std::vector<int32_t>{battle});
  EXPECT_TRUE(m.IsMusicClipPlaying(battle));
  EXPECT_EQ(m.SourceMedia().at(battle).AudioClipName, "music_battle");
  EXPECT_EQ(tracksAtCompletion.size(), 1u);
}

TEST_F(MusicTest, ATrackStoppedBeforeItStartsNeverPlays) {
  int menu = m.PlayMusicClip("music_menu");
  // Only music_menu is spared, so music_battle leaves the pool and its next start has to load,
  // which gives the stop below a track that has no entry yet.
  w.Library().DestroyPoolItemsExceptList(Lumo::Audio::AudioClipLifeTime::DestroyOnSceneChange, {"music_menu"});
  engine::LogCapture capture;
  int loading = m.PlayMusicClip("music_battle");  // no longer pooled: it loads
  EXPECT_EQ(m.SourceMedia().count(loading), 0u);
  m.StopPlayingClip(loading, 1);
  int queued = m.PlayMusicClipAfterCurrent("music_menu", 2);
  m.StopPlayingClip(queued);
  w.Step();
  // With 1 s left, a request with a 2 s fade would be due at once. If the stop had not removed it,
  // a second track would appear in the 3 s that follow.
  w.Source(menu)->SetTime(w.Source(menu)->Clip()->Length() - 1);
  w.StepSeconds(3);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u) << "both ids are known while their tracks wait";
  EXPECT_EQ(Tracks(), std::vector<int32_t>{menu}) << "the looping track plays on alone";
}

TEST_F(MusicTest, StartsInQuickSuccessionLeaveOnlyTheLastTrackSounding) {
  int menu = m.PlayMusicClip("music_menu");
  w.Step();
  int battle = m.PlayMusicClip("music_battle", 2);
  w.StepSeconds(0.5);
  int last = m.PlayMusicClip(engine::AudioClip::Load("music_menu"), 2);
  EXPECT_GT(last, battle);
  // The clock now stands at 0.5 + 2.1 = 2.6 s after the second start, past the 2 s fade-out that
  // it began. The third start did not restart that fade.
  w.StepSeconds(2.1);
  EXPECT_EQ(m.SourceMedia().count(menu), 0u) << "the first track's fade-out ran to its end";
  EXPECT_EQ(m.SourceMedia().count(battle), 0u) << "the track that never started was taken down";
  w.StepSeconds(2.1);
  EXPECT_EQ(Tracks(), std::vector<int32_t>{last});
  // Full volume at 2.6 + 2.1 = 4.7 s means that the 2 s fade-in had begun by 2.7 s, so the last
  // track waited for one fade-out only.
  EXPECT_FLOAT_EQ(Volume(last), kFull);
  EXPECT_EQ(w.sound->PlayingVoices(), 1);
}

}  // namespace
