// Clip libraries: clips load lazily through the counted asset loader and are handed out at once
// once pooled; requests made during a load wait for it; pooled clips are released by lifetime and
// name list; references match by their asset identifier; loads and the pool find their items
// after the lists grow; and a load under way at tear-down is freed with the engine.

#include "audio/audio_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "audio_world.h"
#include "engine/base/log.h"
#include "engine/content/addressables.h"
#include "engine/sound/audio_clip.h"

namespace {

using Lumo::Audio::AudioClipItem;
using Lumo::Audio::AudioClipLifeTime;
using Lumo::Audio::AudioLibrary;
using vantor::test::AudioContent;
using vantor::test::AudioWorld;
using vantor::test::Reference;
using Clip = std::shared_ptr<engine::AudioClip>;

/// Records what a request delivered and whether it came inside the call.
struct Delivery {
  // Together with `clip` this tells three outcomes apart: 0 is no answer yet, 1 with an empty clip
  // is a refusal, and 1 with a clip is a success.
  int count = 0;
  Clip clip;
  // The returned function captures `this`, so the Delivery must outlive a load that may still call
  // it. It also keeps a shared copy of the clip, which a test has to reset before it can check
  // that the clip was freed.
  Lumo::Audio::AudioClipCallback Callback() {
    return [this](const Clip& c) {
      ++count;
      clip = c;
    };
  }
};

// Counts instead of stopping at the first match, so that an item pooled twice shows up as 2. A
// slot is no item itself: the library resolves it, and one that resolves to null is passed over.
int PooledCount(const AudioLibrary& library, const std::string& name) {
  int n = 0;
  for (const auto& slot : library.audioPool) {
    const AudioClipItem* item = library.Item(slot);
    n += item && item->audioClipName == name;
  }
  return n;
}

bool Pooled(const AudioLibrary& library, const std::string& name) { return PooledCount(library, name) > 0; }

TEST(AudioLibraryTest, AClipLoadsOnFirstRequestAndIsThenHandedOutAtOnce) {
  AudioContent content;
  AudioWorld w(content.Path());
  AudioLibrary& library = w.Library();
  Delivery first;
  library.GetSoundClip("coin", first.Callback());
  EXPECT_EQ(first.count, 0) << "a load completes on a later frame, never inside the request";
  EXPECT_FALSE(Pooled(library, "coin"));
  w.Step();
  ASSERT_EQ(first.count, 1);
  ASSERT_TRUE(first.clip);
  EXPECT_EQ(first.clip->Name(), "coin");
  EXPECT_TRUE(Pooled(library, "coin"));
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#coin"), 1);

  Delivery second;
  library.GetSoundClip("coin", second.Callback());
  EXPECT_EQ(second.count, 1) << "a pooled clip arrives inside the request";
  EXPECT_EQ(second.clip, first.clip);
  // Still 1: serving from the pool takes no further load, so a single release is enough however
  // many requests were served.
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#coin"), 1);

  Delivery unknown;
  // An unknown name is answered inside the call with an empty clip, so a caller is never left
  // waiting for it.
  library.GetSoundClip("no_such_sound", unknown.Callback());
  EXPECT_EQ(unknown.count, 1);
  EXPECT_FALSE(unknown.clip);
}

TEST(AudioLibraryTest, RequestsDuringALoadShareItAndOneReleaseBalancesIt) {
  AudioContent content;
  AudioWorld w(content.Path());
  AudioLibrary& library = w.Library();
  Delivery a, b;
  library.GetSoundClip("hit", a.Callback());
  // No frame has run since the first request, so this one meets a load that is still in flight and
  // has to join it.
  library.GetSoundClip("hit", b.Callback());
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#hit"), 1) << "one load in flight per item";
  w.Step();
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
  EXPECT_TRUE(a.clip);
  EXPECT_EQ(a.clip, b.clip);
  EXPECT_EQ(PooledCount(library, "hit"), 1);

  // A weak pointer watches the clip without owning it. Both deliveries hold shared copies, and
  // either one would keep the clip alive past the release and fail the last check.
  std::weak_ptr<engine::AudioClip> watched = a.clip;
  a.clip.reset();
  b.clip.reset();
  library.DestroyPoolItemsExceptList(AudioClipLifeTime::DestroyOnSceneChange);
  EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#hit"), 0);
  EXPECT_TRUE(watched.expired()) << "nothing holds the released clip any more";
}

TEST(AudioLibraryTest, LoadsAndThePoolFollowTheirItemsWhenTheListsGrow) {
  AudioContent content;
  AudioWorld w(content.Path());
  AudioLibrary& library = w.Library();
  Delivery pooled, loading;
  library.GetSoundClip("coin", pooled.Callback());
  w.Step();
  ASSERT_TRUE(pooled.clip);
  library.GetSoundClip("hit", loading.Callback());  // under way while the lists grow
  auto grow = [](std::vector<AudioClipItem>& items) {
    // Pushes capacity + 2 items, as the loop includes `room` itself: with a capacity of 16, `room`
    // is 17 and 18 items are added. That exceeds the capacity whatever the size was, so the vector
    // must reallocate and every pointer to an old item goes stale.
    const size_t room = items.capacity() + 1;
    for (size_t i = 0; i <= room; ++i) items.push_back(AudioClipItem{.audioClipName = "extra" + std::to_string(i)});
  };
  grow(library.sounds);
  grow(library.music);
  w.Step();
  ASSERT_EQ(loading.count, 1);
  ASSERT_TRUE(loading.clip);
  EXPECT_EQ(loading.clip->Name(), "hit");
  for (const char* name : {"coin", "hit"}) {
    // Searched for only after the growth, since an iterator taken earlier would be invalid by now.
    auto item = std::find_if(library.sounds.begin(), library.sounds.end(),
                             [&](const AudioClipItem& i) { return i.audioClipName == name; });
    ASSERT_NE(item, library.sounds.end());
    EXPECT_TRUE(item->audioClip) << name << ": the item in the list, where it is now, holds its clip";
    EXPECT_EQ(PooledCount(library, name), 1) << name;
  }
  Delivery again;
  library.GetSoundClip("coin", again.Callback());
  EXPECT_EQ(again.count, 1);
  EXPECT_EQ(again.clip, pooled.clip);
}

TEST(AudioLibraryTest, TearingDownWhileAClipLoadsLeavesNoLoadBehind) {
  AudioContent content;
  // Held by pointer so that the whole world can be torn down in the middle of the test, while the
  // content folder and the delivery still exist. `library` dangles after the reset and is not used
  // again.
  auto w = std::make_unique<AudioWorld>(content.Path());
  AudioLibrary& library = w->Library();
  Delivery d;
  library.GetSoundClip("coin", d.Callback());
  // Watches the load's record without keeping it alive; a shared pointer here would itself prevent
  // the freeing that is checked below.
  std::weak_ptr<engine::LoadOperation> load;
  for (const AudioClipItem& item : library.sounds)
    if (item.audioClipName == "coin") load = item.asyncOperationHandle.Operation();
  // Shows that a record existed before the tear-down. Without this, a weak pointer that was never
  // set would pass the final check too.
  ASSERT_FALSE(load.expired());
  w.reset();
  EXPECT_TRUE(load.expired()) << "the record of a load that never completed is freed with the engine";
  EXPECT_EQ(d.count, 0);
}

TEST(AudioLibraryTest, ReleasesPooledItemsByLifetimeAndNameList) {
  AudioContent content;
  AudioWorld w(content.Path());
  AudioLibrary& library = w.Library();
  // Two of each lifetime: hit and pickup go at a scene change, plane_falling and explosion_big
  // after their play, coin and button_click never.
  const std::vector<std::string> names = {"hit", "pickup", "plane_falling", "explosion_big", "coin", "button_click"};
  Delivery d;
  // All six requests share one Delivery, so its count reaches 6 and its clip is merely the last
  // one delivered.
  for (const std::string& n : names) library.GetSoundClip(n, d.Callback());
  w.Step();
  ASSERT_EQ(d.count, 6);
  d.clip.reset();

  // `released` names only what this case newly frees. The cases run in order on one library, so
  // each starts from the pool that the previous one left.
  struct Case {
    const char* what;
    AudioClipLifeTime lifeTime;
    bool inList;
    std::vector<std::string> list;
    std::vector<std::string> released;
  } cases[] = {
      {"scene change sparing a listed name", AudioClipLifeTime::DestroyOnSceneChange, false, {"pickup"}, {"hit"}},
      {"after play, empty list", AudioClipLifeTime::DestroyAfterPlay, true, {}, {}},
      {"after play, listed name",
       AudioClipLifeTime::DestroyAfterPlay,
       true,
       {"explosion_big", "hit"},
       {"explosion_big"}},
      {"never, except a missing list", AudioClipLifeTime::DontDestroy, false, {}, {"coin", "button_click"}},
  };
  std::vector<std::string> gone;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The two calls read an empty list in opposite ways: the first then releases nothing, the
    // second every pooled item of that lifetime. The lifetime must match as well, so `hit` in the
    // third case's list has no effect there.
    if (c.inList) {
      library.DestroyPoolItemsInList(c.lifeTime, c.list);
    } else {
      library.DestroyPoolItemsExceptList(c.lifeTime, c.list);
    }
    // Adds up over the cases: hit, then nothing new, then explosion_big, then coin and
    // button_click. At the end only pickup and plane_falling are still pooled, each with its one
    // load outstanding.
    gone.insert(gone.end(), c.released.begin(), c.released.end());
    for (const std::string& n : names) {
      bool released = std::find(gone.begin(), gone.end(), n) != gone.end();
      EXPECT_EQ(Pooled(library, n), !released) << n;
      EXPECT_EQ(engine::Addressables::OutstandingLoads("audio/clips#" + n), released ? 0 : 1) << n;
    }
  }
  // The kept handle means that an existing operation does not prove that a clip is loaded; the
  // empty `audioClip` is what marks the item as released.
  for (const AudioClipItem& item : library.sounds) {
    if (item.audioClipName != "coin") continue;
    EXPECT_FALSE(item.audioClip);
    EXPECT_TRUE(item.asyncOperationHandle.Operation()) << "a released item keeps the handle of its last load";
  }

  Delivery again;
  library.GetSoundClip("coin", again.Callback());
  EXPECT_EQ(again.count, 0) << "a released item loads again";
  w.Step();
  EXPECT_TRUE(again.clip);
}

TEST(AudioLibraryTest, ReferencesMatchByAssetIdentifierAndThePoolServesMusicToo) {
  AudioContent content;
  AudioWorld w(content.Path());
  AudioLibrary& library = w.Library();
  // Reference() builds a new object on each call, so a match here cannot rest on object identity.
  EXPECT_TRUE(library.ContainSoundReference(Reference("audio/clips#engine_drone")));
  EXPECT_FALSE(library.ContainSoundReference(Reference("audio/clips#music_menu"))) << "a music item is no sound";
  EXPECT_FALSE(library.ContainSoundReference(engine::AssetReference{}));
  Delivery missing;
  // An empty reference is answered like an unknown name: at once, and without a clip.
  library.GetSoundClip(engine::AssetReference{}, missing.Callback());
  EXPECT_EQ(missing.count, 1);
  EXPECT_FALSE(missing.clip);

  Delivery byReference;
  library.GetSoundClip(Reference("audio/clips#engine_drone"), byReference.Callback());
  w.Step();
  ASSERT_TRUE(byReference.clip);
  Delivery byOtherCopy;
  library.GetSoundClip(Reference("audio/clips#engine_drone"), byOtherCopy.Callback());
  EXPECT_EQ(byOtherCopy.count, 1) << "another reference object to the same asset finds the pooled item";
  EXPECT_EQ(byOtherCopy.clip, byReference.clip);

  EXPECT_FALSE(library.ContainSoundName("music_menu"));
  EXPECT_TRUE(library.ContainMusic("music_menu"));
  Delivery music;
  library.GetMusicClip("music_menu", music.Callback());
  w.Step();
  ASSERT_TRUE(music.clip);
  Delivery throughSounds;
  // The name is served although ContainSoundName has just denied it, so the pool lookup does not
  // ask which list an item came from.
  library.GetSoundClip("music_menu", throughSounds.Callback());
  EXPECT_EQ(throughSounds.count, 1);
  EXPECT_EQ(throughSounds.clip, music.clip) << "the pool is shared by sounds and music";
}

TEST(AudioLibraryTest, AnItemThatPointsAtNoClipIsReportedAndPlaysNothing) {
  AudioContent content;
  // The reference is well formed and its target exists, but that is a mixer and not a clip asset.
  // The fault therefore lies in the target's type, unlike an item that has no reference at all.
  content.Write("audio/broken_library.yaml",
                "assets:\n"
                "  - type: Lumo::Audio::AudioLibrary\n"
                "    name: BrokenLibrary\n"
                "    sounds:\n"
                "      - {audioClipName: mixer, audioClipReference: \"audio/mixer#AudioMixer\"}\n");
  // Starts before the world is built, because the error is logged during that construction.
  engine::LogCapture capture;
  AudioWorld w(content.Path());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "`sounds[0].audioClipReference` (`mixer`)"));
  AudioLibrary& library = *w.world.Engine().GetContent().Asset<AudioLibrary>("BrokenLibrary");
  Delivery d;
  library.GetSoundClip("mixer", d.Callback());
  w.Step();
  // The failed item still calls back once, with an empty clip, so whoever asked is not left
  // waiting.
  EXPECT_EQ(d.count, 1);
  EXPECT_FALSE(d.clip);
  Delivery again;
  library.GetSoundClip("mixer", again.Callback());
  EXPECT_EQ(again.count, 1) << "the item is pooled without a clip until it is released";
  EXPECT_FALSE(again.clip);
}

TEST(AudioLibraryTest, AnItemWithoutNameOrReferenceIsAContentError) {
  AudioContent content;
  content.Write("audio/bad_library.yaml",
                "assets:\n"
                "  - type: Lumo::Audio::AudioLibrary\n"
                "    name: BadLibrary\n"
                "    sounds:\n"
                "      - {audioClipName: lonely}\n"
                "      - {audioClipReference: \"audio/clips#coin\"}\n");
  engine::LogCapture capture;
  vantor::test::TestWorld world(content.Path());
  std::vector<std::string> texts;
  for (const auto& e : world.Engine().GetContent().Errors()) texts.push_back(e.Text());
  // Exactly two also means that the shipped content copied beside this file adds no error of its
  // own. It is an assertion because the checks below index both texts.
  ASSERT_EQ(texts.size(), 2u);
  // The 5 and 6 count rows of the yaml text above: four rows come before the first item, so a row
  // added there shifts both expectations.
  EXPECT_NE(texts[0].find("bad_library.yaml:5: `Lumo::Audio::AudioLibrary.sounds[0]`"), std::string::npos) << texts[0];
  EXPECT_NE(texts[0].find("needs an `audioClipReference`"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("bad_library.yaml:6: `Lumo::Audio::AudioLibrary.sounds[1]`"), std::string::npos) << texts[1];
}

}  // namespace
