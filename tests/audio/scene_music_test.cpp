// Scene playlists: a scene starts one of its tracks unless one already plays, and a looping
// playlist moves on to a different track each time one finishes.

#include "audio/scene_music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "audio/sound_manager.h"
#include "audio_world.h"
#include "engine/base/log.h"

namespace {

using Lumo::Audio::AudioLibrary;
using Lumo::Audio::SceneMusic;
using vantor::test::AudioContent;
using vantor::test::AudioWorld;

/// Adds three short tracks and a playlist template for `names`.
void WritePlaylist(const AudioContent& content, const std::string& names, bool loopMusic) {
  // The tracks borrow short sound clips under music names, so that they end quickly and a test can
  // watch several changes. Both files must be written before the world is built, as it loads its
  // content then.
  content.Write("audio/short_tracks.yaml",
                "assets:\n"
                "  - type: Lumo::Audio::AudioLibrary\n"
                "    name: ShortTracks\n"
                "    music:\n"
                "      - {audioClipName: track_a, audioClipReference: \"audio/clips#coin\"}\n"
                "      - {audioClipName: track_b, audioClipReference: \"audio/clips#pickup\"}\n"
                "      - {audioClipName: track_c, audioClipReference: \"audio/clips#hit\"}\n");
  std::string playlist = "template:\n  name: Playlist\n  components:\n    - type: Lumo::Audio::SceneMusic\n";
  // `names` goes into the yaml unchanged, so it has to be a bracketed list such as `[track_a,
  // track_b]`, or `[]` for none.
  playlist += "      musicNames: " + names + "\n";
  playlist += std::string("      loopMusic: ") + (loopMusic ? "true" : "false") + "\n";
  content.Write("templates/test/playlist.yaml", playlist);
}

// Runs the real manager with the short tracks' library added to those it already has, so playlists
// can name shipped music and short tracks alike. WritePlaylist must have run first, since both the
// library and the template are looked up in the content.
struct PlaylistWorld {
  explicit PlaylistWorld(const AudioContent& content) : w(content.Path()) {
    w.Manager().audioLibraries.push_back(w.world.Engine().GetContent().Asset<AudioLibrary>("ShortTracks"));
  }
  SceneMusic& Instantiate() {
    engine::Engine& e = w.world.Engine();
    return *e.Instantiate(*e.GetContent().FindTemplate("templates/test/playlist")).GetComponent<SceneMusic>();
  }
  /// The current track's id and name, or -1.
  std::pair<int32_t, std::string> Current() {
    // Sounds and tracks that are already stopping are passed over, so while one track gives way to
    // another the new one is reported.
    for (const auto& [id, entry] : w.Manager().SourceMedia())
      if (entry.IsMusic && !entry.Stopping) return {id, entry.AudioClipName};
    return {-1, {}};
  }
  AudioWorld w;
};

TEST(SceneMusicTest, ALoopingPlaylistMovesOnToADifferentTrackEachTimeOneEnds) {
  AudioContent content;
  WritePlaylist(content, "[track_a, track_b, track_c]", true);
  PlaylistWorld p(content);
  SceneMusic& playlist = p.Instantiate();
  p.w.Step(2);  // start, then the first track's clip arrives
  auto first = p.Current();
  ASSERT_GE(first.first, 0) << "the first track starts without delay when none plays";
  EXPECT_EQ(first.second, playlist.LastClipName());
  EXPECT_FALSE(p.w.Source(first.first)->loop) << "each track plays once, so that the list can move on";

  std::vector<std::string> played = {first.second};
  int32_t lastId = first.first;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    p.w.Step();
    auto now = p.Current();
    // A change is recognised by the play's id and not by its name, so a track that followed itself
    // would be recorded and fail the check below. Frames between two tracks give -1 and are
    // skipped.
    if (now.first >= 0 && now.first != lastId) {
      lastId = now.first;
      played.push_back(now.second);
    }
  }
  ASSERT_GE(played.size(), 6u) << "a short track ends within a second check or two";
  // Only neighbours must differ; a track may return after one other. The count of distinct names
  // below rules out a list that merely swaps between two tracks.
  for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "track " << i;
  std::set<std::string> distinct(played.begin(), played.end());
  EXPECT_EQ(distinct.size(), 3u);

  playlist.SetEnabled(false);
  const size_t before = played.size();
  for (int frame = 0; frame < 60 * 4; ++frame) {
    p.w.Step();
    auto now = p.Current();
    if (now.first >= 0 && now.first != lastId) {
      lastId = now.first;
      played.push_back(now.second);
    }
  }
  EXPECT_EQ(played.size(), before) << "a disabled playlist no longer listens";
}

TEST(SceneMusicTest, APlaylistKeepsATrackOfItsOwnThatAlreadyPlays) {
  AudioContent content;
  WritePlaylist(content, "[music_battle, music_menu]", false);
  PlaylistWorld p(content);
  // Starts the second name of the playlist, so keeping it shows that the playlist looks beyond its
  // first entry.
  int menu = p.w.Manager().PlayMusicClip("music_menu");
  p.w.Step();
  SceneMusic& playlist = p.Instantiate();
  p.w.Step(3);
  EXPECT_EQ(p.Current().first, menu);
  EXPECT_EQ(playlist.LastClipName(), "music_menu");
  EXPECT_TRUE(p.w.Source(menu)->loop);
}

TEST(SceneMusicTest, AnEmptyPlaylistWarns) {
  AudioContent content;
  WritePlaylist(content, "[]", true);
  PlaylistWorld p(content);
  engine::LogCapture capture;
  p.Instantiate();
  p.w.Step();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "SceneMusic: Next music track not found"));
  EXPECT_EQ(p.Current().first, -1);
}

TEST(SceneMusicTest, ShuffleKeepsEveryTrack) {
  AudioContent content;
  WritePlaylist(content, "[track_a, track_b, track_c]", false);
  PlaylistWorld p(content);
  SceneMusic& playlist = p.Instantiate();
  // Compared with sorted copies below, which works only because the names were written in
  // alphabetical order.
  std::vector<std::string> before = playlist.musicNames;
  std::set<std::vector<std::string>> orders;
  for (int i = 0; i < 20; ++i) {
    playlist.ShuffleTracks();
    std::vector<std::string> sorted = playlist.musicNames;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, before);
    orders.insert(playlist.musicNames);
  }
  // Three tracks have six possible orders. If all were equally likely, 20 shuffles would give two
  // or fewer different ones less than once in a hundred million runs, so chance hardly ever fails
  // this check.
  EXPECT_GT(orders.size(), 2u);
}

}  // namespace
