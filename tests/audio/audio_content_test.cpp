// The shipped audio content: every clip asset has a recipe and a generated WAV, every library item
// points at a clip asset, the names that gameplay, widgets and playlists ask for are there, and the
// sound manager's template makes a working manager without a warning.

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/audio_clip_asset.h"
#include "audio/audio_library.h"
#include "audio/scene_music.h"
#include "audio/sound_manager.h"
#include "audio_world.h"
#include "engine/base/log.h"
#include "engine/sound/sound_module.h"

namespace {

using Lumo::Audio::AudioClipAsset;
using Lumo::Audio::AudioLibrary;
using vantor::test::AudioContent;
using vantor::test::AudioWorld;

TEST(AudioContentTest, EveryClipAndLibraryItemResolvesToAGeneratedSound) {
  AudioContent content;
  engine::LogCapture capture;
  AudioWorld w(content.Path());
  engine::Content& c = w.world.Engine().GetContent();
  EXPECT_TRUE(c.Ok());
  auto clips = c.AssetsOf<AudioClipAsset>();
  EXPECT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip->Name());
    EXPECT_TRUE(std::filesystem::exists(vantor::test::ShippedContent() / "sounds" / (clip->Name() + ".yaml")));
    EXPECT_TRUE(clip->LoadClip());
  }
  for (const auto& library : c.AssetsOf<AudioLibrary>()) {
    for (const auto* list : {&library->sounds, &library->music}) {
      for (const auto& item : *list) {
        SCOPED_TRACE(item.audioClipName);
        const auto& r = item.audioClipReference;
        EXPECT_TRUE(dynamic_cast<AudioClipAsset*>(c.FindAssetAt(r.address, r.subObject)));
      }
    }
  }

  AudioLibrary& library = w.Library();
  for (const char* name : {"plane_engine", "plane_falling", "water_splash", "water_explosion", "poof", "button_click",
                           "coin", "gun_light", "gun_heavy", "gun_rapid", "missile_launch", "hit", "pickup"})
    EXPECT_TRUE(library.ContainSoundName(name)) << name;
  for (const char* name : {"music_menu", "music_battle"}) EXPECT_TRUE(library.ContainMusic(name)) << name;

  // The playlist templates name tracks that the library holds.
  for (const char* address : {"templates/audio/menu_music", "templates/audio/battle_music"}) {
    auto playlist = c.FindTemplate(address)->GetComponent<Lumo::Audio::SceneMusic>();
    ASSERT_TRUE(playlist) << address;
    for (const std::string& track : playlist->musicNames) EXPECT_TRUE(library.ContainMusic(track)) << track;
  }

  Lumo::Audio::SoundManager& m = w.Manager();
  EXPECT_TRUE(m.dontDestroyOnLoad);
  EXPECT_EQ(m.Owner().GetScene(), &w.world.Engine().Scenes().DontDestroyOnLoadScene()) << "kept across scene loads";
  w.Step();
  m.PlayAudioClip("button_click");
  m.PlayMusicClip("music_menu");
  w.Step(2);
  EXPECT_EQ(w.sound->PlayingVoices(), 2);
  for (const auto& message : capture.Messages())
    if (message.level != engine::LogLevel::Info) ADD_FAILURE() << message.text;
}

}  // namespace
