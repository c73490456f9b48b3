// The sound manager's settings and sound effects: saved switches and volumes that drive the
// mixer in decibels and follow the player record, also across a restart; ids handed out at once,
// also while a clip loads; stopping in either state, with fades that a music start does not cut
// short; ended plays, positional plays, the music duck and the clean-up at a scene change.

#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/settings_changed_source.h"
#include "audio_world.h"
#include "common/persistence/save_box.h"
#include "core/app/i_controller.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/base/log.h"
#include "engine/base/nrbf.h"
#include "engine/content/addressables.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/sound/audio_clip.h"
#include "engine/storage/prefs.h"

namespace {

using Lumo::Audio::SoundManager;
using vantor::test::AudioContent;
using vantor::test::AudioWorld;
using vantor::test::Reference;

// Checks the sound manager by what its calls leave behind: registered entries, audio sources,
// loaded clips, saved preferences and mixer levels in decibels. A test builds a world over its own
// content, takes the manager from it, makes a call and usually steps the world, because clip
// arrivals, ramps and the first mixer write happen in steps. The restart test lets several worlds
// in turn share one save folder, so that what one leaves there is what the next begins with.
// References to sources and objects are held as Ref where a test expects them to be destroyed.
constexpr const char* kSound = SoundManager::SOUND_VOLUME_EXPOSED_NAME;
constexpr const char* kMusic = SoundManager::MUSIC_VOLUME_EXPOSED_NAME;

// Converts a linear volume to decibels: 1 gives 0, 0.5 about -6.02, and 0.0001 exactly -80, the
// level of a switched-off group. The argument must be above zero, since the logarithm of zero is
// minus infinity.
float Db(float linear) { return 20.0f * std::log10(linear); }

size_t SourcesOn(engine::SceneObject* holder) { return holder->GetComponents<engine::AudioSource>().size(); }

TEST(SoundManagerTest, AFirstStartSavesTheDefaultsAndWritesTheMixerAtTheEndOfTheFrame) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  EXPECT_TRUE(m.SoundEnabled());
  EXPECT_TRUE(m.MusicEnabled());
  EXPECT_FLOAT_EQ(m.SoundVolume(), 1.0f);
  EXPECT_FLOAT_EQ(m.MusicVolume(), 0.85f);
  for (const char* key : {"SoundManager.soundEnabled", "SoundManager.musicEnabled", "SoundManager.soundVolume",
                          "SoundManager.musicVolume"})
    EXPECT_TRUE(engine::Prefs::HasKey(key)) << key << " is written when first read";
  bool on = false;
  // The preference holds a serialized value as base64 text, so it is decoded here. A key that
  // merely exists would not show that the default was what got saved.
  ASSERT_TRUE(engine::Nrbf::ReadBase64(engine::Prefs::GetString("SoundManager.musicEnabled"), on));
  EXPECT_TRUE(on);
  float volume = 0;
  ASSERT_TRUE(engine::Nrbf::ReadBase64(engine::Prefs::GetString("SoundManager.musicVolume"), volume));
  EXPECT_FLOAT_EQ(volume, 0.85f);

  ASSERT_NE(m.SoundsObject(), nullptr);
  EXPECT_EQ(m.SoundsObject()->Name(), "Sounds");
  EXPECT_EQ(m.MusicsObject()->GetTransform().Parent(), &m.GetTransform());
  // The getters work at once, but the mixer gets its first levels at the end of a frame, so the
  // decibels can be read only after this step.
  w.Step();
  EXPECT_NEAR(w.Decibels(kSound), 0.0f, 1e-4);
  // 20 * log10(0.85) is about -1.4116, the default music volume in decibels.
  EXPECT_NEAR(w.Decibels(kMusic), -1.4116f, 1e-3);
}

TEST(SoundManagerTest, VolumesAreClampedAndWrittenInDecibelsWhileTheirGroupIsOn) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  w.Step();
  // The rows run in order on one manager, and each gives the complete state after its change. A
  // value therefore carries over: the 0.1 stored while sound is off is what the next row brings
  // back to the mixer. Inserting or moving a row changes what the later ones must expect.
  struct Case {
    const char* what;
    std::function<void()> change;
    float soundVolume, musicVolume, soundDb, musicDb;
  } cases[] = {
      {"zero is the lowest volume", [&] { m.SetSoundVolume(0); }, 0.0001f, 0.85f, -80, Db(0.85f)},
      {"above one is one", [&] { m.SetSoundVolume(2); }, 1, 0.85f, 0, Db(0.85f)},
      {"a half", [&] { m.SetSoundVolume(0.5f); }, 0.5f, 0.85f, Db(0.5f), Db(0.85f)},
      {"not a number changes nothing", [&] { m.SetSoundVolume(NAN); }, 0.5f, 0.85f, Db(0.5f), Db(0.85f)},
      {"music", [&] { m.SetMusicVolume(0.25f); }, 0.5f, 0.25f, Db(0.5f), Db(0.25f)},
      {"sound switched off", [&] { m.SetSoundEnabled(false); }, 0.5f, 0.25f, -80, Db(0.25f)},
      {"a volume stored while off", [&] { m.SetSoundVolume(0.1f); }, 0.1f, 0.25f, -80, Db(0.25f)},
      {"sound switched on again", [&] { m.SetSoundEnabled(true); }, 0.1f, 0.25f, Db(0.1f), Db(0.25f)},
      {"music switched off", [&] { m.SetMusicEnabled(false); }, 0.1f, 0.25f, Db(0.1f), -80},
      {"music below the lowest while off", [&] { m.SetMusicVolume(-3); }, 0.1f, 0.0001f, Db(0.1f), -80},
  };
  engine::LogCapture capture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_FLOAT_EQ(m.SoundVolume(), c.soundVolume);
    EXPECT_FLOAT_EQ(m.MusicVolume(), c.musicVolume);
    // No step lies between the change and this read: after the first frame a setter writes the
    // mixer inside its own call.
    EXPECT_NEAR(w.Decibels(kSound), c.soundDb, 1e-3);
    EXPECT_NEAR(w.Decibels(kMusic), c.musicDb, 1e-3);
  }
  // Comparing the whole list shows that the not-a-number row warns exactly once and that
  // out-of-range volumes are clamped without a warning.
  EXPECT_EQ(capture.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"SoundManager: a sound volume that is not a number is ignored"});
}

TEST(SoundManagerTest, TheMusicSwitchSilencesTracksAndAnUnchangedSwitchDoesNothing) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  int changes = 0;
  m.musicEnabled.OnChanged.Add([&] { ++changes; });
  int track = m.PlayMusicClip("music_menu", 0, true, 0.5f);
  w.Step();
  ASSERT_NE(w.Source(track), nullptr);
  EXPECT_FLOAT_EQ(w.Source(track)->volume, 0.5f * 0.85f);

  m.SetMusicEnabled(false);
  EXPECT_EQ(changes, 1);
  // Switching off works in two places: the source's own volume drops to 0 and the mixer group goes
  // to -80 dB. Switching on has to restore both, the source to 0.5 * 0.85 = 0.425.
  EXPECT_EQ(w.Source(track)->volume, 0);
  EXPECT_NEAR(w.Decibels(kMusic), -80, 1e-3);
  m.SetMusicEnabled(false);
  EXPECT_EQ(changes, 1) << "setting a switch to its value neither saves nor notifies";

  m.SetMusicEnabled(true);
  EXPECT_FLOAT_EQ(w.Source(track)->volume, 0.5f * 0.85f);
  EXPECT_NEAR(w.Decibels(kMusic), Db(0.85f), 1e-3);
}

/// A screen that switches the player record's sound, as the pause screen does.
class SoundSwitchScreen : public Korvane::IController,
                          public Zarnhold::Core::ISystem,
                          public Lumo::Audio::ISettingsChangedSource {
 public:
  void Show() override {}
  void Hide() override {}
  void AddedToEngine() override {}
  void RemovedFromEngine() override {}
  engine::Event<>& SettingsChangedEvent() override { return EventSettingsChanged; }
  // The record is written before the event is raised. The event carries no value, so a listener
  // has to look the new state up in the record and would find the old one if the order were
  // reversed.
  void SwitchSound(bool on) {
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.enableSounds = on;
    Korvane::SaveBoxLoader::Write(box);
    EventSettingsChanged.Raise();
  }
  engine::Event<> EventSettingsChanged;
};

TEST(SoundManagerTest, ThePlayerRecordIsTheMasterOfTheSwitches) {
  AudioContent content;
  // Declared outside the blocks so that it outlives each world. Leaving a block destroys its
  // world, and the next block starts over the same saved data like a restarted game.
  vantor::test::TempDir save;
  {
    AudioWorld w(content.Path(), save.Path());
    w.Step();
    w.Manager().SetSoundVolume(0.3f);
    w.Manager().SetMusicVolume(0.5f);
    w.Manager().SetSoundEnabled(false);  // the manager's own switch: the record overrules it
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    // Only the record is changed and no event is raised, so it takes the next manager, created in
    // the block below, to pick this up.
    box.enableMusic = false;
    Korvane::SaveBoxLoader::Write(box);
  }
  {
    AudioWorld w(content.Path(), save.Path());
    // The screens' switches reach the manager through the Menu, which it looks at when it starts.
    auto screen = Zarnhold::Core::ZarnEngine::Add<Korvane::Menu>(0)->Create<SoundSwitchScreen>();
    SoundManager& m = w.Manager();
    // The previous manager was switched off through its own setter while the record still said on.
    // The record wins, yet the volumes, which the manager saves itself, come back as 0.3 and 0.5.
    EXPECT_TRUE(m.SoundEnabled()) << "copied from the record when the manager is created";
    EXPECT_FALSE(m.MusicEnabled());
    EXPECT_FLOAT_EQ(m.SoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(m.MusicVolume(), 0.5f);
    w.Step();
    EXPECT_NEAR(w.Decibels(kSound), Db(0.3f), 1e-3);
    EXPECT_NEAR(w.Decibels(kMusic), -80, 1e-3);

    screen->SwitchSound(false);
    EXPECT_FALSE(m.SoundEnabled());
    EXPECT_NEAR(w.Decibels(kSound), -80, 1e-3);
    screen->SwitchSound(true);
    w.Step();
    EXPECT_TRUE(m.SoundEnabled());
    EXPECT_NEAR(w.Decibels(kSound), Db(0.3f), 1e-3);
    // Leaves sound off in the record. Music has been off there since the first block, so the third
    // world starts with both switches off.
    screen->SwitchSound(false);
  }
  {
    // Both switches saved off, and a track started in the frame the manager was made: the mixer
    // still hears of the saved switch at the end of that frame.
    AudioWorld w(content.Path(), save.Path());
    EXPECT_FALSE(w.Manager().SoundEnabled());
    w.Manager().PlayMusicClip(engine::AudioClip::Load("music_menu"), 1);
    w.Step();
    EXPECT_NEAR(w.Decibels(kSound), -80, 1e-3);
  }
}

TEST(SoundManagerTest, EveryAcceptedPlayGetsTheNextIdAtOnceAlsoWhileItsClipLoads) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  engine::LogCapture capture;
  int engineLoop = m.PlayAudioClipLoop("plane_engine", 0.7f, false);
  // Ids start at 1, which leaves -1 free as the answer for a refused play.
  EXPECT_EQ(engineLoop, 1);
  ASSERT_EQ(m.SourceMedia().count(engineLoop), 1u) << "registered before its clip has arrived";
  // Until the clip arrives the entry has no source, so a registered id can still be neither
  // fetched nor playing.
  EXPECT_FALSE(m.AudioSourceByID(engineLoop));
  EXPECT_FALSE(m.IsAudioClipPlaying(engineLoop));

  EXPECT_EQ(m.PlayAudioClip("no_such_sound"), -1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Can't find clip no_such_sound in audio libraries"));
  // An empty name and an empty reference return the same -1 as an unknown name, but add no
  // warning: the count below stays at 1.
  EXPECT_EQ(m.PlayAudioClip(""), -1);
  EXPECT_EQ(m.PlayAudioClip(engine::AssetReference{}), -1);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u) << "an empty name or reference is refused quietly";

  int music = m.PlayMusicClip("music_menu");
  int coin = m.PlayAudioClip("coin", 0.5f);
  EXPECT_EQ(music, 2) << "a rejected play takes no id";
  // The numbers run 1 for the loop, nothing for the three refused plays, 2 for the music and 3 for
  // the coin. The music takes its id when it is requested, not when its clip arrives.
  EXPECT_EQ(coin, 3) << "a sound started while the music loads takes the next id, not the track's";
  w.Step();
  engine::AudioSource* drone = w.Source(engineLoop);
  ASSERT_NE(drone, nullptr);
  EXPECT_TRUE(drone->IsPlaying());
  EXPECT_TRUE(drone->loop);
  EXPECT_FLOAT_EQ(drone->volume, 0.7f);
  EXPECT_EQ(drone->output.Get(), m.soundMixerGroup.Get());
  // The library name and the clip name differ here: plane_engine is the name to play by,
  // engine_drone the clip behind it.
  EXPECT_EQ(drone->Clip()->Name(), "engine_drone");
  ASSERT_TRUE(m.SourceMedia().count(music));
  EXPECT_TRUE(m.SourceMedia().at(music).IsMusic);
  EXPECT_EQ(m.SourceMedia().at(music).AudioClipName, "music_menu");
  EXPECT_EQ(m.SourceMedia().at(coin).AudioClipName, "coin");
  EXPECT_EQ(m.AudioCodeIndex(), 3);

  EXPECT_FALSE(m.AudioSourceByID(99));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Cant' from audio data with id 99"));
}

TEST(SoundManagerTest, StoppingWorksWhileTheClipLoadsAndWhileItPlays) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  int loading = m.PlayAudioClipLoop("plane_engine", 0.7f, false);
  // There is no sound to fade yet, so the fade time does not delay anything and the entry goes at
  // once. The clip that arrives later looks for its entry, finds none and is not played.
  m.StopPlayingClip(loading, 0.5f);
  EXPECT_EQ(m.SourceMedia().count(loading), 0u);
  w.Step();
  EXPECT_EQ(SourcesOn(m.SoundsObject()), 0u) << "the arriving clip finds no entry and nothing plays";
  EXPECT_EQ(w.sound->PlayingVoices(), 0);

  int playing = m.PlayAudioClipLoop("plane_engine", 0.7f, false);
  // A Ref turns false when its object is destroyed. The entry disappears with the stop, so this is
  // the only way left to watch the source through its fade.
  engine::Ref<engine::AudioSource> source(w.Source(playing));
  ASSERT_TRUE(source) << "the pooled clip arrives inside the call";
  w.StepSeconds(1);
  m.StopPlayingClip(playing, 0.5f);
  EXPECT_EQ(m.SourceMedia().count(playing), 0u) << "the entry leaves at once";
  w.StepSeconds(0.25);
  // Half of the 0.5 s fade has passed: 0.7 / 2 = 0.35. At 0.25 + 0.3 = 0.55 s the fade is over and
  // the source is gone.
  EXPECT_NEAR(source->volume, 0.35f, 0.03f);
  EXPECT_TRUE(source->IsPlaying());
  w.StepSeconds(0.3);
  EXPECT_FALSE(source) << "stopped and destroyed at the end of its fade";
  EXPECT_EQ(w.sound->PlayingVoices(), 0);

  engine::LogCapture capture;
  m.StopPlayingClip(playing, 0.5f);
  // The first loop took id 1, so this one is 2. Stopping an id a second time only logs a warning.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "StopPlayingClip audioId 2 not found"));
}

TEST(SoundManagerTest, AMusicStartLetsTheFadeOfAStoppedLoopFinish) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  int engineLoop = m.PlayAudioClipLoop("plane_engine", 0.7f, false);
  int gun = m.PlayAudioClipLoop("gun_light", 1, false);
  w.StepSeconds(0.5);
  engine::Ref<engine::AudioSource> drone(w.Source(engineLoop));
  m.StopPlayingClip(engineLoop, 0.5f);
  w.StepSeconds(0.1);
  // Starts the music 0.1 s into the 0.5 s fade. By 0.1 + 0.6 = 0.7 s the loop must be gone; had
  // the music start cancelled the fade, the source would still exist with no entry to reach it by.
  m.PlayMusicClip(engine::AudioClip::Load("music_battle"), 1);
  w.StepSeconds(0.6);
  EXPECT_FALSE(drone) << "an orphaned loop would play on with no id to stop it";
  EXPECT_EQ(w.sound->PlayingVoices(), 2) << "the gun and the music";
  m.StopPlayAllSounds();
  EXPECT_FALSE(m.IsAudioClipPlaying(gun));
  w.Step();
  EXPECT_EQ(w.sound->PlayingVoices(), 1) << "music plays on";
}

TEST(SoundManagerTest, EndedPlaysStayRegisteredUntilTheNextStart) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  int falling = m.PlayAudioClip("plane_falling");
  int paused = m.PlayAudioClip("water_splash");
  w.Step();
  m.PausePlayingClip(paused);
  // Read while the source is sure to exist, because the next start may remove the entry.
  const float length = w.Source(falling)->Clip()->Length();
  w.StepSeconds(length + 0.2);
  ASSERT_EQ(m.SourceMedia().count(falling), 1u);
  EXPECT_FALSE(m.IsAudioClipPlaying(falling));
  // An ended play still holds its clip, which is released only when a later start scans the
  // entries.
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#plane_falling"), 1);

  int first = m.PlayAudioClip("hit");
  // The clip of this play is not loaded yet, so the call returns before the scan. The step below
  // delivers the clip, and the scan comes with it.
  EXPECT_EQ(m.SourceMedia().count(falling), 1u) << "the scan comes with the start, when the clip has arrived";
  w.Step();
  EXPECT_EQ(m.SourceMedia().count(falling), 0u) << "found ended by the next start";
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#plane_falling"), 0) << "a clip released after its play";
  EXPECT_EQ(m.SourceMedia().count(paused), 1u) << "a paused play is never ended";
  m.ResumeClipIfInPause(paused);
  EXPECT_TRUE(m.IsAudioClipPlaying(paused));

  // The clip is pooled by now, so the play has its source when the call returns and the lookup two
  // lines down can use it directly.
  int second = m.PlayAudioClip("hit");
  EXPECT_TRUE(m.IsAudioClipPlaying(first));
  EXPECT_TRUE(m.IsAudioClipPlaying(w.Source(second)->Clip()));
  // Stopping by name ends each play registered under it, whereas stopping by id ends one.
  m.StopPlayingClip(std::string("hit"));
  EXPECT_EQ(m.SourceMedia().count(first) + m.SourceMedia().count(second), 0u) << "both plays of the name stop";
}

TEST(SoundManagerTest, APositionalPlayGetsAnObjectOfItsOwnUnlessItIsAtTheOrigin) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  engine::AssetReference drone = Reference("audio/clips#engine_drone");
  int placed = m.PlayAudioClipLoop(drone, engine::Vector3(5, 0, 2), 0.5f, 2, 6);
  // The zero vector counts as no position: the source sits on the shared Sounds object and keeps a
  // spatial blend of 0, so it ignores the distances passed here.
  int flat = m.PlayAudioClipLoop(drone, engine::Vector3(0), 0.5f, 2, 6);
  w.Step();
  engine::Ref<engine::AudioSource> p(w.Source(placed));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetTransform().Parent(), &m.SoundsObject()->GetTransform());
  EXPECT_EQ(p->GetTransform().Position(), engine::Vector3(5, 0, 2));
  EXPECT_EQ(p->spatialBlend, 1);
  EXPECT_EQ(p->rolloffMode, engine::AudioRolloffMode::Linear);
  EXPECT_EQ(p->minDistance, 2);
  EXPECT_EQ(p->maxDistance, 6);
  EXPECT_FLOAT_EQ(p->volume, 0.5f);
  EXPECT_EQ(m.SourceMedia().at(placed).AudioClipName, "engine_drone") << "a play by reference is named by its clip";
  engine::AudioSource* f = w.Source(flat);
  EXPECT_EQ(&f->Owner(), m.SoundsObject());
  EXPECT_EQ(f->spatialBlend, 0);

  engine::Ref<engine::SceneObject> own(&p->Owner());
  m.StopPlayingClip(placed);
  w.Step();
  EXPECT_FALSE(own) << "the positional play's own object goes with it";
  // The one source left on the shared object is the flat loop, so removing the positional play has
  // not touched it.
  EXPECT_EQ(SourcesOn(m.SoundsObject()), 1u);

  engine::LogCapture capture;
  // This clip plays as music in other tests, but a positional sound by its reference is refused:
  // it gets -1 and no id.
  EXPECT_EQ(m.PlayAudioClip(Reference("audio/clips#music_menu"), engine::Vector3(1, 0, 0)), -1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Can't find clip music_menu in audio libraries"));
}

TEST(SoundManagerTest, ALongEnoughSoundDucksTheMusicWhileItLasts) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  m.PlayMusicClip("music_menu");
  w.Step();
  // A duck halves the linear level: 0.85 * 0.5 = 0.425, about -7.43 dB against -1.41 dB at full
  // volume.
  const float full = Db(0.85f), faded = Db(0.85f * 0.5f);
  EXPECT_NEAR(w.Decibels(kMusic), full, 1e-3);

  m.PlayAudioClip("button_click", 1, true);  // 0.06 s, not longer than a ramp
  w.Step(2);
  EXPECT_NEAR(w.Decibels(kMusic), full, 1e-3);

  m.PlayAudioClip("water_splash", 1, true);
  w.Step();  // the clip arrives and the ramp begins
  // The entries are ordered by id and ids only grow, so the last entry is the play just started.
  const float length = m.SourceMedia().rbegin()->second.Source->Clip()->Length();
  // 0.15 s lies inside the ramp, so the level must be at least 1 dB away from both ends. After 0.2
  // s more the ramp is finished.
  w.StepSeconds(0.15);
  EXPECT_LT(w.Decibels(kMusic), full - 1);
  EXPECT_GT(w.Decibels(kMusic), faded + 1);
  w.StepSeconds(0.2);
  EXPECT_NEAR(w.Decibels(kMusic), faded, 1e-3);
  // 0.15 + 0.2 + (length - 0.2) is length + 0.15 s after the clip arrived, and the level is still
  // down. Another 0.5 s covers the ramp back up.
  w.StepSeconds(length - 0.2);
  EXPECT_NEAR(w.Decibels(kMusic), faded, 1e-3) << "held while the clip lasts";
  w.StepSeconds(0.5);
  EXPECT_NEAR(w.Decibels(kMusic), full, 1e-3);

  // Switched off, the music stays silent: a duck would ramp it back to its full level.
  m.SetMusicEnabled(false);
  m.PlayAudioClip("water_splash", 1, true);
  w.StepSeconds(length + 1);
  EXPECT_NEAR(w.Decibels(kMusic), -80, 1e-3);
  m.SetMusicEnabled(true);
  m.PlayAudioClip("water_splash", 1, true);
  // 0.4 s is past the downward ramp, so the switch comes while the duck is held. Waiting beyond
  // the clip's length then shows that no upward ramp is left to lift the level from -80 dB.
  w.StepSeconds(0.4);
  m.SetMusicEnabled(false);
  w.StepSeconds(length + 1);
  EXPECT_NEAR(w.Decibels(kMusic), -80, 1e-3) << "switching music off ends a duck";
}

TEST(SoundManagerTest, ASceneChangeReleasesItsClipsButThePlayingTrack) {
  AudioContent content;
  AudioWorld w(content.Path());
  SoundManager& m = w.Manager();
  m.PlayMusicClip("music_battle");
  m.PlayAudioClip("hit");
  m.PlayAudioClip("coin");
  int gun = m.PlayAudioClipLoop("gun_light");
  w.Step();
  engine::Ref<engine::AudioSource> gunSource(w.Source(gun));
  auto& scenes = w.world.Engine().Scenes();
  scenes.SetActiveScene(scenes.CreateEmptyScene("Level"));
  // The clean-up runs inside the call that changes the active scene: the counts are read before
  // the next step.
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#hit"), 0);
  // The load is given back although the loop still sounds. Its source goes on playing, as the last
  // check shows, so releasing a load does not end a play.
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#gun_light"), 0);
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#coin"), 1) << "kept for the whole run";
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#music_battle"), 1) << "the playing track is spared";
  w.Step();
  EXPECT_TRUE(gunSource->IsPlaying()) << "a live play keeps its clip";
}

}  // namespace
