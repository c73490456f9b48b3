// Sound points: a positional loop that starts with its object and stops with it.

#include "audio/sound_point.h"

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "audio_world.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"

namespace {

using Lumo::Audio::SoundPoint;
using vantor::test::AudioContent;
using vantor::test::AudioWorld;

// Runs sound points from templates written into temporary content and follows their loops through
// the manager's entries. Activating a point's object requests a looping play at the object's
// position and keeps the returned id; deactivating or destroying the object stops that id. A clip
// has to be listed in one of the manager's libraries to be played, so the first test adds a
// library before it creates the object, and the second leaves it out.
TEST(SoundPointTest, ALoopSoundsWhereItsObjectIsWhileTheObjectIsActive) {
  AudioContent content;
  content.Write("templates/test/buoy.yaml",
                "template:\n  name: Buoy\n  position: [4, 0, -3]\n  components:\n"
                "    - type: Lumo::Audio::SoundPoint\n"
                "      sound: \"audio/clips#water_splash\"\n"
                "      volume: 0.4\n");
  content.Write("audio/point_sounds.yaml",
                "assets:\n  - type: Lumo::Audio::AudioLibrary\n    name: PointSounds\n    sounds:\n"
                "      - {audioClipName: water_splash, audioClipReference: \"audio/clips#water_splash\"}\n");
  AudioWorld w(content.Path());
  // Must come before the object is instantiated: the point asks for its sound during instantiation
  // and would get -1 if no library held the clip.
  w.Manager().audioLibraries.push_back(w.world.Engine().GetContent().Asset<Lumo::Audio::AudioLibrary>("PointSounds"));
  engine::Engine& e = w.world.Engine();
  engine::SceneObject& buoy = e.Instantiate(*e.GetContent().FindTemplate("templates/test/buoy"));
  SoundPoint& point = *buoy.GetComponent<SoundPoint>();
  const int32_t first = point.AudioId();
  ASSERT_GT(first, 0);
  w.Step();
  engine::Ref<engine::AudioSource> source(w.Source(first));
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->GetTransform().Position(), engine::Vector3(4, 0, -3));
  // The template names no distances, so 2 and 6 are the point's defaults, while the volume of 0.4
  // comes from the template.
  EXPECT_EQ(source->minDistance, 2);
  EXPECT_EQ(source->maxDistance, 6);
  EXPECT_FLOAT_EQ(source->volume, 0.4f);

  buoy.SetActive(false);
  // The entry is gone as soon as the object is inactive; the source itself is gone after the
  // following step.
  EXPECT_EQ(w.Manager().SourceMedia().count(first), 0u);
  w.Step();
  EXPECT_FALSE(source);

  buoy.SetActive(true);
  const int32_t second = point.AudioId();
  // Reactivating makes a new play with a new id. An id kept from before the pause refers to
  // nothing.
  EXPECT_GT(second, first);
  w.Step();
  EXPECT_TRUE(w.Manager().IsAudioClipPlaying(second));
  e.Destroy(&buoy);
  w.Step();
  EXPECT_EQ(w.Manager().SourceMedia().count(second), 0u) << "destroying the object stops its loop";
  EXPECT_EQ(w.sound->PlayingVoices(), 0);
}

TEST(SoundPointTest, APointWhoseClipNoLibraryHoldsStaysQuiet) {
  AudioContent content;
  content.Write("templates/test/mute.yaml",
                "template:\n  name: Mute\n  position: [1, 0, 0]\n  components:\n"
                "    - type: Lumo::Audio::SoundPoint\n"
                "      sound: \"audio/clips#music_menu\"\n");
  AudioWorld w(content.Path());
  engine::LogCapture capture;
  engine::Engine& e = w.world.Engine();
  engine::SceneObject& mute = e.Instantiate(*e.GetContent().FindTemplate("templates/test/mute"));
  EXPECT_EQ(mute.GetComponent<SoundPoint>()->AudioId(), -1);
  mute.SetActive(false);
  // The refused play leaves -1 as the point's id, and deactivation still passes it to the stop
  // call, which accounts for the second warning. The list is exact, so one more or one fewer
  // message fails the test.
  EXPECT_EQ(capture.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Can't find clip music_menu in audio libraries",
                                      "StopPlayingClip audioId -1 not found"}));
}

}  // namespace
