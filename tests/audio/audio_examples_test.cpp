// The demonstration components' button actions, on the real sound manager and scene loading: the
// music buttons step through their list and drive fades, crossfades, stops and pauses; the sound
// button plays one of its names; the scene button moves to the next scene of its list.

#include <gtest/gtest.h>

#include "audio/examples/load_next_scene.h"
#include "audio/examples/play_music.h"
#include "audio/examples/play_random_sound.h"
#include "audio_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace {

using Lumo::Audio::SoundManager;
using vantor::test::AudioContent;
using vantor::test::AudioWorld;

class AudioExamplesTest : public ::testing::Test {
 protected:
  AudioExamplesTest() : w(content.Path()), m(w.Manager()) {
    for (const char* name : {"music_menu", "music_battle"}) w.Library().GetMusicClip(name, [](const auto&) {});
    w.Step();
  }
  const SoundManager::AudioSourceData* Entry(int32_t id) {
    auto it = m.SourceMedia().find(id);
    return it == m.SourceMedia().end() ? nullptr : &it->second;
  }

  AudioContent content;
  AudioWorld w;
  SoundManager& m;
};

TEST_F(AudioExamplesTest, TheMusicButtonsStepThroughTheirTracks) {
  auto buttons = w.world.Make("Buttons").AddComponent<Lumo::Examples::PlayMusic>();
  buttons->musics = {"music_menu", "music_battle"};
  EXPECT_EQ(buttons->fadeDuration, 2);
  EXPECT_EQ(buttons->mixDuration, 5);

  buttons->PlayNextMusic();  // the first pick is the second name
  const int32_t battle = buttons->lastClipId;
  ASSERT_NE(Entry(battle), nullptr);
  EXPECT_EQ(Entry(battle)->AudioClipName, "music_battle");
  EXPECT_FALSE(Entry(battle)->Source->loop);
  w.StepSeconds(2.1);  // faded in from silence, with nothing to fade out first
  EXPECT_TRUE(m.IsMusicClipPlaying(battle));

  buttons->PauseResumeLastMusic();
  EXPECT_TRUE(Entry(battle)->OnPause);
  EXPECT_FALSE(m.IsMusicClipPlaying(battle));
  buttons->PauseResumeLastMusic();
  EXPECT_FALSE(Entry(battle)->OnPause);
  EXPECT_TRUE(m.IsMusicClipPlaying(battle));

  buttons->PlayNextMusicWithMix();  // wraps to the first name, crossfading over 5 s
  const int32_t menu = buttons->lastClipId;
  ASSERT_NE(Entry(menu), nullptr);
  EXPECT_EQ(Entry(menu)->AudioClipName, "music_menu");
  EXPECT_TRUE(m.IsMusicClipPlaying(menu));
  EXPECT_TRUE(m.IsMusicClipPlaying(battle)) << "both sound while they mix";
  w.StepSeconds(5.1);
  EXPECT_EQ(Entry(battle), nullptr);

  buttons->StopPlayLastMusic();
  EXPECT_NE(Entry(menu), nullptr) << "it fades out over the buttons' fade duration first";
  w.StepSeconds(2.1);
  EXPECT_EQ(Entry(menu), nullptr);
}

TEST_F(AudioExamplesTest, TheSoundButtonPlaysOneOfItsNames) {
  auto button = w.world.Make("Sound").AddComponent<Lumo::Examples::PlayRandomSound>();
  const int32_t before = m.AudioCodeIndex();
  button->PlayRandom();  // an empty list plays nothing
  EXPECT_EQ(m.AudioCodeIndex(), before);
  button->clipNames = {"button_click"};
  button->PlayRandom();
  ASSERT_EQ(m.AudioCodeIndex(), before + 1);
  const auto& entry = m.SourceMedia().at(before + 1);
  EXPECT_FALSE(entry.IsMusic);
  EXPECT_FLOAT_EQ(entry.RequestedVolume, 1);
}

TEST(LoadNextSceneTest, TheSceneButtonLoadsTheNextSceneOfItsListInPlaceOfTheCurrentOne) {
  vantor::test::TempDir dir;
  dir.Write("scenes/Demo.yaml", "objects:\n  - name: Stage\n");
  vantor::test::TestWorld world(dir.Path());
  auto& scenes = world.Engine().Scenes();
  const std::string first = scenes.GetActiveScene()->Name();
  engine::SceneObject& o = world.Make("Next");
  o.SetActive(false);
  auto button = o.AddComponent<Lumo::Examples::LoadNextScene>();
  button->sceneNames = {"Other", first, "Demo"};
  o.SetActive(true);
  EXPECT_EQ(button->curIndex, 1);
  button->LoadNext();
  EXPECT_EQ(button->curIndex, 2);
  for (int i = 0; i < 60 && !scenes.GetSceneByName("Demo"); ++i) world.Step();
  world.Step();
  ASSERT_NE(scenes.GetSceneByName("Demo"), nullptr);
  EXPECT_FALSE(button) << "loaded in place of the current scene, whose objects are gone";
}

}  // namespace
