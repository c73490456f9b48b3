#pragma once
// A clip library: a data asset that names the game's sound effects and music tracks and loads
// their clips lazily through the asset-by-address loader. A loaded clip stays in the library's
// pool, and is handed out at once, inside the request, until the sound manager releases it by
// lifetime: after its play ended, at a change of the active scene, or never. Only the sound
// manager asks a library for clips.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/addressables.h"
#include "engine/content/asset_reference.h"
#include "engine/content/data_asset.h"

namespace engine {
class AudioClip;
}

namespace Lumo::Audio {

/// When a loaded clip is let go again.
enum class AudioClipLifeTime : int32_t {
  DestroyOnSceneChange = 0,  ///< at the next change of the active scene, unless a playing music track uses it
  DestroyAfterPlay = 1,      ///< when a play of that clip name is found ended
  DontDestroy = 2,           ///< never
};

using AudioClipCallback = std::function<void(const std::shared_ptr<engine::AudioClip>&)>;

/// One clip of a library: the name callers use, its lifetime and the address of its asset, with
/// the loaded clip and the handle of its last load.
struct AudioClipItem {
  static void Describe(engine::Fields<AudioClipItem>& f) {
    f.Edit("audioClipName", &AudioClipItem::audioClipName)
        .Edit("lifeTime", &AudioClipItem::lifeTime)
        .Edit("audioClipReference", &AudioClipItem::audioClipReference);
  }
  std::string ContentProblem() const;

  std::string audioClipName;
  AudioClipLifeTime lifeTime = AudioClipLifeTime::DestroyOnSceneChange;
  engine::AssetReference audioClipReference;

  /// Empty until loaded, and again after a release.
  std::shared_ptr<engine::AudioClip> audioClip;
  engine::AsyncHandle asyncOperationHandle;

  /// A load is under way: requests made meanwhile wait for it instead of starting another.
  bool loading = false;
  std::vector<AudioClipCallback> waiting;
};

/// Where an item of a library sits: in its music or its sounds, at a position. The pool and the
/// loads under way hold these rather than addresses, which a list that grows would move.
struct AudioClipSlot {
  bool music = false;
  size_t index = 0;
  friend bool operator==(const AudioClipSlot&, const AudioClipSlot&) = default;
};

class AudioLibrary final : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<AudioLibrary>& f) {
    f.Edit("sounds", &AudioLibrary::sounds).Edit("music", &AudioLibrary::music);
  }

  std::vector<AudioClipItem> sounds;
  std::vector<AudioClipItem> music;
  /// Items whose load has completed, in completion order; shared by sounds and music.
  std::vector<AudioClipSlot> audioPool;

  /// The item at a slot; null when the list no longer reaches that far.
  AudioClipItem* Item(const AudioClipSlot& slot);
  const AudioClipItem* Item(const AudioClipSlot& slot) const;

  bool ContainSoundName(const std::string& soundName) const;
  /// False for a reference without an address.
  bool ContainSoundReference(const engine::AssetReference& clipReference) const;
  bool ContainMusic(const std::string& musicName) const;

  /// `callback` gets the clip (or nothing): inside this call when the clip is pooled or no item
  /// holds the name, otherwise when its load completes on a later frame.
  void GetSoundClip(const std::string& soundName, AudioClipCallback callback);
  void GetSoundClip(const engine::AssetReference& clipReference, AudioClipCallback callback);
  void GetMusicClip(const std::string& musicName, AudioClipCallback callback);

  /// Releases every pooled item of `lifeTime` whose name is not among `clipNames`.
  void DestroyPoolItemsExceptList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames = {});
  /// Releases every pooled item of `lifeTime` whose name is among `clipNames`.
  void DestroyPoolItemsInList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames = {});

  /// Checks that every item points at a clip asset.
  void OnLoaded() override;

 private:
  void GetAudioClip(const std::string& clipName, std::vector<AudioClipItem>& items, AudioClipCallback onComplete);
  void GetAudioClip(const engine::AssetReference& clipReference, std::vector<AudioClipItem>& items,
                    AudioClipCallback onComplete);
  /// The clip of the first pooled item that `matches`, else the load of the first such item of
  /// `items`, else nothing.
  template <class Match>
  void FindOrLoad(std::vector<AudioClipItem>& items, Match matches, AudioClipCallback onComplete);
  void Load(AudioClipSlot slot, AudioClipCallback onComplete);
  void Complete(AudioClipSlot slot, const engine::AsyncHandle& handle);
  void DestroyPoolItems(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames, bool inList);
};

}  // namespace Lumo::Audio
